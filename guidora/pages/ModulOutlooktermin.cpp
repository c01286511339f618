#include "ModulOutlooktermin.h"

#include "guidora/core/ModulMain.h"
#include "platform/core/AtomareDatei.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Datum.h"
#include "platform/core/DeutschesFormat.h"
#include "platform/core/Uhr.h"
#include "shared/ModulSystem.h"

#include <QDateTime>
#include <QFile>
#include <QTimeZone>

namespace ModulOutlooktermin {
namespace {

std::function<QString(const QString&)> g_oeffner;

QString Utc(double lokal)
{
    QDateTime dt = Plattform::ZuQDateTime(lokal);
    return dt.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
}

// Quoted-printable as the calendar reads it: "=" and every CR and LF coded, so that a
// line break inside a listing text never ends the property.
QString Kodiert(QString s)
{
    s.replace(u'=', QLatin1String("=3D"));
    s.replace(u'\r', QLatin1String("=0D"));
    s.replace(u'\n', QLatin1String("=0A"));
    return s;
}

QString RegistriertOeffnen(const QString& datei)
{
    const QString programm = ModulSystem::GetVerknuepftesProgramm(datei);
    if (programm.isEmpty())
        return QStringLiteral("Für Kalenderdateien (.vcs) ist kein Programm eingerichtet.");
    if (!ModulSystem::OhneWartenStarten({programm, datei}))
        return QStringLiteral("Beim Starten der folgenden Datei ist ein Fehler aufgetreten:\n\n") + datei;
    return {};
}

QString Eintragen(const Termin& t, int nummer)
{
    const QString name = nummer <= 1 ? QStringLiteral("temp.vcs") : QStringLiteral("temp%1.vcs").arg(nummer);
    const QString datei = ModulMain::ProgrammPath + name;
    QFile f(datei);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QStringLiteral("(75) ") + f.errorString();
    f.write(Plattform::ZuCp1252(VCalendarText(t, nummer)));
    f.close();
    return g_oeffner ? g_oeffner(datei) : RegistriertOeffnen(datei);
}

}  // namespace

void KalenderOeffnerSetzen(std::function<QString(const QString&)> oeffner) { g_oeffner = std::move(oeffner); }

QString VCalendarText(const Termin& t, int nummer)
{
    const double ende = t.Ende >= 0 ? t.Ende : Plattform::DatumAddieren(QStringLiteral("n"), std::max(t.Dauer, 0), t.Beginn);
    const QString zeile = QStringLiteral("\r\n");
    return QStringLiteral("BEGIN:VCALENDAR") + zeile + QStringLiteral("VERSION:1.0") + zeile + QStringLiteral("BEGIN:VEVENT") +
           zeile + QStringLiteral("DTSTART:") + Utc(t.Beginn) + zeile + QStringLiteral("DTEND:") + Utc(ende) + zeile +
           QStringLiteral("UID:") + Plattform::FormatDatum(Plattform::Jetzt(), QStringLiteral("yyyymmddhhnnss")) +
           QStringLiteral("%1").arg(nummer, 3, 10, QLatin1Char('0')) + zeile +
           QStringLiteral("DESCRIPTION;ENCODING=QUOTED-PRINTABLE:") + Kodiert(t.Inhalt) + zeile +
           QStringLiteral("SUMMARY;ENCODING=QUOTED-PRINTABLE:") + Kodiert(t.Betreff) + zeile + QStringLiteral("PRIORITY:3") +
           zeile + QStringLiteral("END:VEVENT") + zeile + QStringLiteral("END:VCALENDAR") + zeile;
}

QString OutlookTerminEintragen(const QString& betreff, double beginn, const QString& inhalt, double ende, int32_t dauer,
                               int32_t, const QString&, int32_t, bool, bool, bool, bool)
{
    return Eintragen(Termin{betreff, beginn, inhalt, ende, dauer}, 1);
}

QString OutlookTerminlisteEintragen(const std::vector<Termin>& termine, int32_t, const QString&, int32_t, bool, bool,
                                    bool, bool)
{
    int nummer = 0;
    for (const Termin& t : termine) {
        const QString fehler = Eintragen(t, ++nummer);
        if (!fehler.isEmpty())
            return fehler;
    }
    return {};
}

}
