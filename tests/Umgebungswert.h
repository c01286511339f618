#pragma once
#include <QByteArray>
#include <QtGlobal>

// An environment variable set for a scope, restored after it.
class Umgebungswert {
public:
    Umgebungswert(const char* name, const QByteArray& wert)
        : m_name(name), m_alt(qgetenv(name)), m_gesetzt(qEnvironmentVariableIsSet(name))
    {
        Setzen(wert);
    }
    ~Umgebungswert()
    {
        if (m_gesetzt)
            qputenv(m_name, m_alt);
        else
            qunsetenv(m_name);
    }
    void Setzen(const QByteArray& wert) const
    {
        if (wert.isNull())
            qunsetenv(m_name);
        else
            qputenv(m_name, wert);
    }

private:
    const char* m_name;
    QByteArray m_alt;
    bool m_gesetzt;
};
