#include "guidora/builders/Seitendatei.h"

#include "platform/core/AtomareDatei.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Programmordner.h"

#include <QDir>

QString ZahlAlsZeile(long long zahl)
{
    return (zahl < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + QString::number(zahl < 0 ? -zahl : zahl)
           + QLatin1Char(' ');
}

QString Seitendatei::PfadImProgrammordner(const QString& dateiname)
{
    if (QDir::isAbsolutePath(dateiname))
        return dateiname;
    return QDir(Plattform::Programmordner()).filePath(dateiname);
}

Seitendatei::Seitendatei(const QString& dateiname) : m_pfad(PfadImProgrammordner(dateiname)) {}

Seitendatei::~Seitendatei() = default;

Seitendatei& Seitendatei::Schreiben(const QString& text)
{
    m_text += text;
    return *this;
}

Seitendatei& Seitendatei::Zeile(const QString& text)
{
    m_text += text;
    m_text += QLatin1String("\r\n");
    return *this;
}

Seitendatei& Seitendatei::ZahlZeile(long long zahl) { return Zeile(ZahlAlsZeile(zahl)); }

void Seitendatei::Schliessen()
{
    if (!m_offen)
        return;
    m_offen = false;
    QString fehler;
    if (!Plattform::Cp1252AtomarSchreiben(m_pfad, m_text, &fehler))
        throw Laufzeitfehler(75, QStringLiteral("Fehler beim Zugriff auf Pfad/Datei: ") + m_pfad, QStringLiteral("Seitendatei"));
}
