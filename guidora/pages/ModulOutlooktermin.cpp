#include "ModulOutlooktermin.h"

#include "guidora/core/ModulMain.h"
#include "platform/core/AtomareDatei.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Datum.h"
#include "platform/core/DeutschesFormat.h"
#include "platform/core/Uhr.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Prompter.h"
#include "shared/ModulDateiStarten.h"
#include "shared/ModulSystem.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTimeZone>

namespace ModulOutlooktermin {
namespace {

std::function<QStringList(const QString&, bool)> g_suche;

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

QStringList Programm(const QString& datei, bool alsVCS)
{
    if (g_suche)
        return g_suche(datei, alsVCS);
    if (alsVCS) {
        const QString programm = ModulSystem::GetVerknuepftesProgramm(datei);
        return programm.isEmpty() ? QStringList{} : QStringList{programm, datei};
    }
    QStringList aufruf = ModulSystem::AufrufMitDatei(QStringLiteral("text/calendar"), datei);
    if (aufruf.isEmpty())
        aufruf = ModulSystem::AufrufMitDatei(QStringLiteral("text/x-vcalendar"), datei);
    return aufruf;
}

QString Eintragen(const Termin& t, int nummer, bool alsVCS)
{
    const QString ordner = nummer <= 1 ? ModulMain::ProgrammPath : ModulMain::TempPath + QStringLiteral("termin%1/").arg(nummer);
    if (!QDir().mkpath(ordner))
        return QStringLiteral("(76) Pfad nicht gefunden: ") + ordner;
    const QString datei = ordner + QStringLiteral("temp.vcs");
    QFile f(datei);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QStringLiteral("(75) ") + f.errorString();
    f.write(Plattform::ZuCp1252(VCalendarText(t, nummer)));
    f.close();
    const QStringList befehl = Programm(datei, alsVCS);
    if (befehl.isEmpty())
        return alsVCS ? QString() : QStringLiteral("Es ist keine kompatible Version von MS Outlook installiert.");
    QStringList argumente;
    for (const QString& a : befehl.mid(1))
        argumente << u'"' + a + u'"';
    try {
        ModulDateiStarten::DateiStarten(befehl.first(), argumente.join(u' '), 1);
    } catch (const Laufzeitfehler& e) {
        Plattform::MsgBox(QStringLiteral("Beim Starten der folgenden Datei ist ein Fehler aufgetreten:\r\n\r\n(") +
                              QString::number(e.Nummer) + u')' + e.Beschreibung,
                          Box::Critical, QStringLiteral("Fehler"));
    }
    return {};
}

}  // namespace

void KalenderprogrammSetzen(std::function<QStringList(const QString&, bool)> suche) { g_suche = std::move(suche); }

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
                               int32_t, const QString&, int32_t, bool, bool, bool, bool alsVCS)
{
    return Eintragen(Termin{betreff, beginn, inhalt, ende, dauer}, 1, alsVCS);
}

QString OutlookTerminlisteEintragen(const std::vector<Termin>& termine, int32_t, const QString&, int32_t, bool, bool,
                                    bool, bool alsVCS)
{
    int nummer = 0;
    for (const Termin& t : termine) {
        const QString fehler = Eintragen(t, ++nummer, alsVCS);
        if (!fehler.isEmpty())
            return fehler;
    }
    return {};
}

}
