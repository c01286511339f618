#include "guidora/builders/Seitendatei.h"

#include "platform/core/AtomareDatei.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Programmordner.h"

#include <QDir>
#include <QHash>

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

namespace {
// The size each page had when it was last written: the next build of it gathers its text
// without growing the buffer step by step.
QHash<QString, qsizetype>& Groessen()
{
    static QHash<QString, qsizetype> groessen;
    return groessen;
}
}  // namespace

Seitendatei::Seitendatei(const QString& dateiname) : m_pfad(PfadImProgrammordner(dateiname))
{
    const qsizetype zuletzt = Groessen().value(m_pfad);
    if (zuletzt > 0)
        m_daten.reserve(zuletzt + zuletzt / 8);
}

Seitendatei::~Seitendatei() = default;

Seitendatei& Seitendatei::Schreiben(const QString& text)
{
    Plattform::ZuCp1252Anhaengen(m_daten, text);
    return *this;
}

Seitendatei& Seitendatei::Zeile(const QString& text)
{
    Plattform::ZuCp1252Anhaengen(m_daten, text);
    m_daten += "\r\n";
    return *this;
}

Seitendatei& Seitendatei::ZeileCp1252(const QByteArray& text)
{
    m_daten += text;
    m_daten += "\r\n";
    return *this;
}

QString Seitendatei::Inhalt() const { return Plattform::AusCp1252(m_daten); }

Seitendatei& Seitendatei::ZahlZeile(long long zahl) { return Zeile(ZahlAlsZeile(zahl)); }

void Seitendatei::Schliessen()
{
    if (!m_offen)
        return;
    m_offen = false;
    Groessen().insert(m_pfad, m_daten.size());
    QString fehler;
    if (!Plattform::ErsetzenOhneSync(m_pfad, m_daten, &fehler))
        throw Laufzeitfehler(75, QStringLiteral("Fehler beim Zugriff auf Pfad/Datei: ") + m_pfad, QStringLiteral("Seitendatei"));
}
