#pragma once
// The project's local listings and update server (scripts/listings-server) as a child
// process of a test, serving one folder on a free port of 127.0.0.1.
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QThread>

class Listingsserver {
public:
    // Starts serving the folder; Adresse() is empty when the server did not come up.
    explicit Listingsserver(const QString& ordner)
    {
        const QString urlDatei = m_tmp.filePath(QStringLiteral("url"));
        m_server.start(QStringLiteral(QUINTARO_SOURCE_DIR "/scripts/listings-server"),
                       {QStringLiteral("--ordner"), ordner, QStringLiteral("--port"), QStringLiteral("0"),
                        QStringLiteral("--dauer"), QStringLiteral("120"), QStringLiteral("--url-datei"), urlDatei});
        for (int i = 0; i < 1200 && m_adresse.isEmpty(); ++i) {  // up to 30 s on a loaded machine
            QFile f(urlDatei);
            if (f.open(QIODevice::ReadOnly))
                m_adresse = QString::fromUtf8(f.readAll()).trimmed();
            if (m_adresse.isEmpty())
                QThread::msleep(25);
        }
    }
    ~Listingsserver()
    {
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            m_server.waitForFinished(5000);
        }
    }
    Listingsserver(const Listingsserver&) = delete;
    Listingsserver& operator=(const Listingsserver&) = delete;

    // "http://127.0.0.1:<port>/"
    QString Adresse() const { return m_adresse; }

private:
    QTemporaryDir m_tmp;
    QProcess m_server;
    QString m_adresse;
};
