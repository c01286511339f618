#include "ModulKalenderexport.h"

#include "ModulBefehlsteile.h"
#include "ModulBrowserSteuerzentrale.h"
#include "ModulHTML.h"
#include "ModulHTMLFragmente.h"
#include "ModulLinkbefehle.h"
#include "ModulOutlooktermin.h"
#include "guidora/core/ModulNachschlagen.h"
#include "guidora/core/Sanduhr.h"
#include "platform/core/DeutschesFormat.h"
#include "platform/core/Prompter.h"
#include "platform/core/Uhr.h"
#include "platform/dao/Dao.h"
#include "shared/Einstellungen.h"
#include "shared/ModulDatenbankzugriff.h"
#include "shared/ModulJokerErsetzen.h"

using namespace ModulBefehlsteile;
namespace Zugriff = ModulDatenbankzugriff;

namespace ModulKalenderexport {

QString VorlageFuellen(const QString& vorlage, const Dao::Recordset& rs, bool mitDarsteller)
{
    auto t = [&](const char* feld) { return Spaltentext(rs, QLatin1String(feld)); };
    auto flag = [&](const char* feld) {
        const Variant v = rs.Fields(QLatin1String(feld)).Value();
        return !v.IstNull() && v.ToBool();
    };
    const double beginn = rs.Fields(QStringLiteral("Beginn")).Value().ToDouble();
    const QString zeile = QStringLiteral("\r\n");
    // A calendar shows no markup: the data's own tags and references become plain text, and
    // the short text stays whole (the pages' cut with its three-dots picture is for a page).
    const QString beschreibung = ModulHTML::Klartext(t("Beschreibung").trimmed());
    QString darsteller = t("Darsteller");
    darsteller.replace(u';', zeile);
    const std::pair<const char*, QString> werte[] = {
        {"[Titel]", t("Titel").trimmed()},
        {"[Sender]", ModulNachschlagen::GetSenderBezeichnung(t("SenderKennung")).trimmed()},
        {"[Datum]", Plattform::FormatDatum(beginn, QStringLiteral("dd.mm.yyyy"))},
        {"[Uhrzeit]", Plattform::FormatDatum(beginn, QStringLiteral("hh:nn"))},
        {"[Kurzbeschreibung]", ModulHTML::Klartext(ModulHTMLFragmente::SendungKurztext(
                                   t("Genre"), t("KurzBeschreibung"), flag("KzFilm"), t("Originaltitel"), flag("KzWiederholung")))},
        {"[Langbeschreibung]", beschreibung},
        {"[Hyperlink]", t("HTMLSeite").trimmed()},
        {"[Originaltitel]", t("Originaltitel").trimmed()},
        {"[Showview]", ModulBrowserSteuerzentrale::ShowViewText(rs)},
        {"[Regie]", t("Regie").trimmed()},
        {"[Land]", t("Herstellungsland").trimmed()},
        {"[Jahr]", t("Herstellungsjahr").trimmed()},
        {"[Darsteller]", zeile + darsteller},
    };
    QString s = vorlage;
    for (const auto& [platzhalter, wert] : werte) {
        if (!mitDarsteller && QLatin1String(platzhalter) == QLatin1String("[Darsteller]"))
            continue;
        s = ModulJokerErsetzen::JokerErsetzen(s, QLatin1String(platzhalter), wert);
    }
    return s;
}

}

namespace ModulLinkbefehle {

namespace {
const QString kAbfrage = QStringLiteral(
    "Select Sendungen.*,SendungenDetails.Beschreibung,SendungenDetails.Darsteller,SendungenDetails.HTMLSeite from "
    "Sendungen Left Join SendungenDetails On Sendungen.Pos=SendungenDetails.Pos Where Sendungen.Pos=");

ModulOutlooktermin::Termin TerminAus(const Dao::Recordset& rs)
{
    ModulOutlooktermin::Termin t;
    t.Betreff = ModulKalenderexport::VorlageFuellen(Einstellungen.OutlookTerminBetreff, rs, false);
    t.Inhalt = ModulKalenderexport::VorlageFuellen(Einstellungen.OutlookTerminInhalt, rs, true);
    t.Beginn = rs.Fields(QStringLiteral("Beginn")).Value().ToDouble();
    t.Dauer = FuehrendeZahl(Spaltentext(rs, QStringLiteral("Dauer")).trimmed());
    return t;
}
}  // namespace

void Kalenderexport(Browser* browser, const ModulBefehlsteile::Befehl& befehl)
{
    QString arg;
    if (!EinArgument(befehl, arg))
        return;
    Sanduhr::Ein();
    const auto& e = Einstellungen;
    if (arg.compare(QLatin1String("seite"), Qt::CaseInsensitive) == 0) {
        const auto positionen = SeitenPositionen(browser);
        if (!positionen.empty() &&
            Frage(QStringLiteral("Möchten Sie ") + Anzahlwort(positionen.size(), QStringLiteral(" Sendung "), QStringLiteral(" Sendungen ")) +
                      QStringLiteral("an Microsoft Outlook übertragen ?"),
                  QStringLiteral("Microsoft Outlook"))) {
            std::vector<ModulOutlooktermin::Termin> termine;
            Dao::Database db = Zugriff::DatenbankOeffnen(e.DBDatei);
            const double jetzt = Plattform::Jetzt();
            for (const int32_t pos : positionen) {
                Dao::Recordset rs = Zugriff::RecordsetOeffnen(db, kAbfrage + QString::number(pos), Dao::dbOpenSnapshot, Dao::dbForwardOnly);
                if (!rs.Eof() && rs.Fields(QStringLiteral("Beginn")).Value().ToDouble() >= jetzt)
                    termine.push_back(TerminAus(rs));
                Zugriff::DBObjektSchliessen(rs);
            }
            Zugriff::DBObjektSchliessen(db);
            const QString fehler = ModulOutlooktermin::OutlookTerminlisteEintragen(
                termine, e.StandardTerminVorlauf, QStringLiteral("TV"), e.OutlookTerminStatus, false, e.OutlookTerminPrivat,
                e.OutlookTerminReminder, e.OutlookTermineInsVCSFormat);
            Sanduhr::Aus();
            if (!fehler.isEmpty())
                Plattform::MsgBox(QStringLiteral("Beim Übertragen der Termine in Ihr Kalenderprogramm, trat ein Fehler auf.\n\n") + fehler,
                                  Box::Critical, QStringLiteral("Termine übertragen"));
            else
                Plattform::MsgBox(Anzahlwort(termine.size(), QStringLiteral(" Termin"), QStringLiteral(" Termine")) +
                                      QStringLiteral(" übertragen."),
                                  Box::Information, QStringLiteral("Termine übertragen"));
        }
        Sanduhr::Aus();
        return;
    }
    const int32_t pos = ModulHTMLFragmente::PositiveZahl(arg);
    if (pos > 0) {
        Dao::Database db = Zugriff::DatenbankOeffnen(e.DBDatei);
        Dao::Recordset rs = Zugriff::RecordsetOeffnen(db, kAbfrage + QString::number(pos), Dao::dbOpenSnapshot, Dao::dbForwardOnly);
        if (!rs.Eof()) {
            const ModulOutlooktermin::Termin t = TerminAus(rs);
            Zugriff::DBObjektSchliessen(rs);
            Zugriff::DBObjektSchliessen(db);
            const QString fehler = ModulOutlooktermin::OutlookTerminEintragen(
                t.Betreff, t.Beginn, t.Inhalt, -1, t.Dauer, e.StandardTerminVorlauf, QStringLiteral("TV"),
                e.OutlookTerminStatus, false, e.OutlookTerminPrivat, e.OutlookTerminReminder, e.OutlookTermineInsVCSFormat);
            Sanduhr::Aus();
            if (fehler.isEmpty())
                Plattform::MsgBox(QStringLiteral("Der Termin wurde erfolgreich an\nIhr Kalenderprogramm übertragen."),
                                  Box::Information, QStringLiteral("Termin übertragen"));
            else
                Plattform::MsgBox(QStringLiteral("Der Termin konnte nicht übertragen werden.\nMöglicherweise ist Ihr "
                                                 "Kalenderprogramm nicht korrekt installiert.\n\n") + fehler,
                                  Box::Critical, QStringLiteral("Fehler"));
        }
        Zugriff::DBObjektSchliessen(rs);
        Zugriff::DBObjektSchliessen(db);
    }
    Sanduhr::Aus();
}

}
