#include "ModulLinkbefehle.h"

#include "ModulBefehlsteile.h"
#include "ModulBrowserSteuerzentrale.h"
#include "ModulHTMLFragmente.h"
#include "guidora/core/Aufrufe.h"
#include "guidora/core/Hauptfenster.h"
#include "guidora/core/ModulAddOns.h"
#include "guidora/core/ModulMain.h"
#include "guidora/core/ModulNachschlagen.h"
#include "guidora/core/Sanduhr.h"
#include "platform/core/Datum.h"
#include "platform/core/Prompter.h"
#include "platform/core/Uhr.h"
#include "shared/Einstellungen.h"
#include "shared/GemeinsamesModulMarkierungen.h"
#include "shared/GemeinsamesModulMarkierungspflege.h"
#include "shared/ModulDatenbankzugriff.h"
#include "shared/ModulGrundbefehle.h"
#include "shared/ModulInfDatei.h"
#include "shared/ModulSteuertext.h"
#include "shared/ModulSystem.h"
#include "shared/cSendung.h"

#include <QApplication>
#include <cmath>
#include <QWidget>

using namespace ModulBefehlsteile;
using ModulBrowserSteuerzentrale::Dialogdienste;
namespace Zugriff = ModulDatenbankzugriff;

namespace ModulLinkbefehle {
namespace {

const QString kZeile = QStringLiteral("\r\n");

Hauptfenster* Fenster() { return FormOberfläche(); }

void Favoriten()
{
    if (Fenster())
        Fenster()->ShowFavoriten();
}

void Starten(const QString& programm, const QStringList& argumente)
{
    if (Dialogdienste.ProgrammStarten)
        Dialogdienste.ProgrammStarten(programm, argumente);
    else
        ModulAddOns::AddOnStarten(programm, argumente, QString());
}

ModulBrowserSteuerzentrale::ErinnerungsAuswahl Erfragen(const ModulBrowserSteuerzentrale::ErinnerungsVorgabe& v)
{
    const int16_t automatisch = static_cast<int16_t>(Einstellungen.ErinnerungsTypDefault);
    if (Dialogdienste.Erinnerung)
        return Dialogdienste.Erinnerung(v, automatisch == 1 || automatisch == 2 ? automatisch : 0);
    ModulBrowserSteuerzentrale::ErinnerungsAuswahl a;
    if (automatisch == 1 || automatisch == 2)
        a = {automatisch, v.VorgabeMitWiederholung, v.VorgabeSenderEgal};
    return a;
}

ModulBrowserSteuerzentrale::ErinnerungsVorgabe Vorgabe(int16_t modus, const cSendung& s)
{
    ModulBrowserSteuerzentrale::ErinnerungsVorgabe v;
    v.AnzeigeModus = modus;
    v.Sendung = s.Titel;
    v.Sender = s.SenderKennung;
    v.VorgabeErinnerungstyp = s.KzFilm ? 1 : 2;
    v.Film = s.KzFilm;
    v.SenderBezeichnung = ModulNachschlagen::GetSenderBezeichnung(s.SenderKennung);
    return v;
}

// Runs one statement on the listings database.
void Ausfuehren(const QString& sql)
{
    Dao::Database db = Zugriff::DatenbankOeffnen(Einstellungen.DBDatei);
    Zugriff::SQLAusfuehren(db, sql);
    Zugriff::DBObjektSchliessen(db);
}

QString Benutzer() { return ModulGrundbefehle::SQLText(GemeinsamesModul::GetBenutzername()); }

}  // namespace

void WiederholungsBedingung(const QString& titelRoh, QString& bedingung, QString& beschriftung)
{
    QString titel = titelRoh.trimmed();
    const qsizetype a = titel.indexOf(u'(');
    const qsizetype b = a >= 0 ? titel.indexOf(u')', a) : -1;
    if (a >= 0 && b > a) {
        bool zahl = false;
        titel.mid(a + 1, b - a - 1).trimmed().toDouble(&zahl);
        if (zahl)
            titel = titel.left(a).trimmed();
    }
    auto quote = [](QString s) { return s.replace(u'\'', QLatin1String("''")); };
    // The title's own pattern characters match only themselves.
    auto muster = [&](const QString& s) { return quote(ModulGrundbefehle::LikeMaskieren(s)); };
    const qsizetype doppelpunkt = titel.indexOf(u':');
    if (doppelpunkt >= 0 && Einstellungen.DoppelPunktimTitelRegelAnwenden) {
        titel = titel.left(doppelpunkt + 1);
        const QString ohne = titel.left(titel.size() - 1);
        bedingung = QStringLiteral("(Titel like '") + muster(titel) + QStringLiteral("*' or Titel='") + quote(ohne) +
                    QStringLiteral("') ");
        beschriftung = QStringLiteral("Sendetermine der Sendung : \"") + ohne + u'"';
    } else {
        bedingung = QStringLiteral("(Titel ='") + quote(titel) + QStringLiteral("' or Titel like '") + muster(titel) +
                    QStringLiteral(" (*') ");
        beschriftung = QStringLiteral("Sendetermine der Sendung : \"") + titel + u'"';
    }
}

void Wiederholungssuche(const Befehl& befehl)
{
    QString arg;
    if (!EinArgument(befehl, arg))
        return;
    const int32_t pos = ModulHTMLFragmente::PositiveZahl(arg);
    if (pos < 1)
        return;
    Sanduhr::Ein();
    cSendung s;
    s.FillAusDatenbank1(pos);
    if (s.Pos != 0 && Fenster()) {
        QString bedingung, beschriftung;
        WiederholungsBedingung(s.Titel, bedingung, beschriftung);
        Fenster()->ShowSuche(QString(), bedingung, beschriftung);
    }
    Sanduhr::Aus();
}

void ErinnerungOderAufzeichnung(Browser* browser, const Befehl& befehl, bool aufzeichnung)
{
    QString erstes, dann;
    if (!ZweiArgumente(befehl, erstes, dann))
        return;
    if (aufzeichnung && (Einstellungen.SkriptDateiname.isEmpty() || !Einstellungen.TVAnwendungNutzen)) {
        const QString text = QStringLiteral("Der ") + ModulInfDatei::Konfiguration.appname +
                             QStringLiteral(" ist noch nicht für die Aufzeichnung von Sendungen konfiguriert.\nMöchten Sie "
                                            "jetzt in den Einstellungsbereich wechseln und dort alle nötigen Einstellungen "
                                            "hierzu vornehmen?");
        if (Plattform::MsgBox(text, Box::YesNo | Box::Exclamation, QStringLiteral("Sendung aufzeichnen")) == Box::Yes)
            Aufrufe::Rufen(Aufrufe::EinstellungenZeigen, 13);
        return;
    }
    QString bedingung;
    bool wiederkehrend = false, mitWiederholung = false, senderEgal = false;
    if (erstes.compare(QLatin1String("seite"), Qt::CaseInsensitive) == 0) {
        const auto pos = SeitenPositionen(browser);
        if (pos.empty())
            return;
        const QString frage =
            aufzeichnung ? QStringLiteral("Möchten Sie ") + Anzahlwort(pos.size(), " Sendung", " Sendungen") + " aufzeichnen?"
                         : QStringLiteral("Möchten Sie an ") + Anzahlwort(pos.size(), " Sendung", " Sendungen") +
                               " erinnert werden ?";
        if (!Frage(frage, aufzeichnung ? QStringLiteral("Aufzeichnung") : QStringLiteral("Termine")))
            return;
        bedingung = InBedingung(pos);
    } else {
        const int32_t pos = FuehrendeZahl(erstes);
        if (pos == 0)
            return;
        bedingung = u'=' + QString::number(pos);
        cSendung s;
        s.FillAusDatenbank1(pos);
        if (s.Pos == 0)
            return;  // a broadcast that is gone gets no mark and no empty dialog
        const double jetzt = Plattform::Jetzt();
        auto v = Vorgabe(aufzeichnung ? 3 : 2, s);
        if (s.Ende < jetzt)
            v.VorgabeErinnerungstyp = 2;
        const auto wahl = Erfragen(v);
        if (wahl.Erinnerungstyp > 0) {
            wiederkehrend = wahl.Erinnerungstyp == 2;
            mitWiederholung = wahl.WiederholungErinnern;
            senderEgal = wahl.SenderIstEgal;
            if (!wiederkehrend) {
                const QString titel = aufzeichnung ? QStringLiteral("Aufzeichnung") : QStringLiteral("Erinnerung");
                const QString zweite = aufzeichnung ? QStringLiteral("Eine Aufzeichnung für diesen Sendetermin ist nicht mehr möglich.")
                                                    : QStringLiteral("Eine Erinnerung für diesen Sendetermin ist nicht mehr möglich.");
                auto melden = [&](const QString& erste) {
                    Plattform::MsgBox(erste + u'\n' + zweite, Box::Information, titel);
                    bedingung.clear();
                };
                if (s.Ende < jetzt)
                    melden(QStringLiteral("Die Sendung liegt in der Vergangenheit."));
                else if (!aufzeichnung && s.Beginn <= jetzt && s.Ende >= jetzt)
                    melden(QStringLiteral("Die Sendung läuft bereits."));
                else if (!aufzeichnung && s.Beginn > jetzt &&
                         Plattform::DatumAddieren(QStringLiteral("n"), -Einstellungen.StandardTerminVorlauf, s.Beginn) <= jetzt)
                    melden(QStringLiteral("Die Sendung beginnt demnächst."));
            }
        } else {
            bedingung.clear();
        }
    }
    if (bedingung.isEmpty())
        return;
    Sanduhr::Ein();
    int16_t erinnerung = aufzeichnung ? -1 : 1, aufz = aufzeichnung ? 1 : -1;
    GemeinsamesModul::MarkierungSetzen(bedingung, wiederkehrend, mitWiederholung, senderEgal, erinnerung, aufz);
    GemeinsamesModul::MarkierungenAktualisieren(true, false);
    ModulBrowserSteuerzentrale::TerminUpdate(true);
    const bool zurListe = dann.contains(QLatin1String("zurfavoritenliste"), Qt::CaseInsensitive);
    if (!aufzeichnung) {
        if (zurListe)
            Favoriten();
        Sanduhr::Aus();
        return;
    }
    const int n = GemeinsamesModul::GetAufzeichnungen().Count();
    Sanduhr::Aus();
    bool zeigen = zurListe;
    if (n >= 1) {
        const QString text = QStringLiteral("Es befinden sich ") + QString::number(n) +
                             QStringLiteral(" Sendungen auf der Favoritenliste, die\nzur Aufzeichnung bestimmt sind, sich aber "
                                            "überschneiden.\n\nMöchten Sie die Favoritenliste einsehen?");
        zeigen = Plattform::MsgBox(text, Box::YesNo | Box::Exclamation, QStringLiteral("Aufzeichnungskonflikt")) == Box::Yes;
    }
    if (zeigen) {
        if (Einstellungen.GUIName.toLower() == u"quintaro5" && ModulBrowserSteuerzentrale::Hauptfensteranbindung.NavJobSetzen)
            ModulBrowserSteuerzentrale::Hauptfensteranbindung.NavJobSetzen(QString(), false);
        Favoriten();
    }
}

void TerminAnlegen()
{
    Sanduhr::Ein();
    const auto starten = [] {
        QStringList argumente{QStringLiteral("/CreateTermin")};
        if (ModulMain::KommandozeileEnthaelt(QStringLiteral("/differentuser")))
            argumente << QStringLiteral("/differentuser");
        Starten(ModulMain::ProgrammPath + QStringLiteral("nudgebell.exe"), argumente);
        QCoreApplication::processEvents();
    };
    ModulSteuertext::SteuertextAnNudgebellOderSonst(QStringLiteral("CreateTermin"), starten);
    Sanduhr::Aus();
}

void Favoritenbefehle(Browser* browser, const std::vector<Befehl>& befehle, bool& cancel)
{
    QString arg;
    if (Finden(befehle, "[ShowFavoritenliste]"))
        Favoriten();
    if (Finden(befehle, "[SortFavoritenListeNachTitel]")) {
        cancel = true;
        Einstellungen.FavoritenlisteNachTitelSortiert = true;
        Favoriten();
    }
    if (Finden(befehle, "[SortFavoritenListeNachBeginn]")) {
        cancel = true;
        Einstellungen.FavoritenlisteNachTitelSortiert = false;
        Favoriten();
    }
    if (Finden(befehle, "[SortArchivNachTitel]")) {
        cancel = true;
        ArchivSortieren(true);
    }
    if (Finden(befehle, "[SortArchivNachBeginn]")) {
        cancel = true;
        ArchivSortieren(false);
    }
    if (Finden(befehle, "[Favoritenliste:")) {
        cancel = true;
        QString erstes, dann;
        if (ZweiArgumente(*Finden(befehle, "[Favoritenliste:"), erstes, dann)) {
            QString bedingung;
            bool wiederkehrend = false, mitWiederholung = false, senderEgal = false;
            if (erstes.compare(QLatin1String("seite"), Qt::CaseInsensitive) == 0) {
                const auto pos = SeitenPositionen(browser);
                if (!pos.empty() &&
                    Frage(QStringLiteral("Möchten Sie ") + Anzahlwort(pos.size(), " Sendung ", " Sendungen ") +
                              QStringLiteral("zur Favoritenliste hinzufügen ?"),
                          QStringLiteral("Favoritenliste")))
                    bedingung = InBedingung(pos);
            } else if (const int32_t pos = FuehrendeZahl(erstes)) {
                cSendung s;
                s.FillAusDatenbank1(pos);
                if (s.Pos != 0) {
                    const auto wahl = Erfragen(Vorgabe(1, s));
                    if (wahl.Erinnerungstyp >= 1) {
                        bedingung = u'=' + QString::number(pos);
                        wiederkehrend = wahl.Erinnerungstyp == 2;
                        mitWiederholung = wahl.WiederholungErinnern;
                        senderEgal = wahl.SenderIstEgal;
                    }
                }
            }
            if (!bedingung.isEmpty()) {
                Sanduhr::Ein();
                int16_t e = -1, a = -1;
                GemeinsamesModul::MarkierungSetzen(bedingung, wiederkehrend, mitWiederholung, senderEgal, e, a);
                GemeinsamesModul::MarkierungenAktualisieren(true, false);
                if (dann.contains(QLatin1String("zurfavoritenliste"), Qt::CaseInsensitive))
                    Favoriten();
                Sanduhr::Aus();
            }
        }
    }
    if (Finden(befehle, "[NeuerSuchEintragInFavoritenListe]")) {
        cancel = true;
        const ModulBrowserSteuerzentrale::SuchEintragAuswahl wahl =
            Dialogdienste.FavoritenlisteHinzu ? Dialogdienste.FavoritenlisteHinzu() : ModulBrowserSteuerzentrale::SuchEintragAuswahl{};
        if (!wahl.Auswahlabgebrochen) {
            Sanduhr::Ein();
            QString sql = QStringLiteral(" Select Distinct Sendungen.Pos from (Sendungen Inner Join Sender On "
                                         "Sendungen.SenderKennung=Sender.SenderKennung) Inner Join SendungenDetails On "
                                         "Sendungen.Pos=SendungenDetails.Pos Where Titel in('---'");
            for (const QString& t : wahl.Titel)
                sql += u',' + ModulGrundbefehle::SQLText(t);
            sql += QStringLiteral(" ) and Sender.Favorit=true");
            QStringList positionen;
            Dao::Database db = Zugriff::DatenbankOeffnen(Einstellungen.DBDatei);
            Dao::Recordset rs = Zugriff::RecordsetOeffnen(db, sql, Dao::dbOpenSnapshot, Dao::dbForwardOnly);
            while (!rs.Eof()) {
                positionen << QString::number(rs.Fields(0).Value().ToLong());
                rs.MoveNext();
            }
            Zugriff::DBObjektSchliessen(rs);
            Zugriff::DBObjektSchliessen(db);
            if (!positionen.isEmpty()) {
                int16_t e = wahl.Erinnern ? 1 : 0, a = wahl.Aufzeichnen ? 1 : 0;
                GemeinsamesModul::MarkierungSetzen(QStringLiteral("in(") + positionen.join(u',') + u')', true,
                                                   wahl.Wiederholungen, false, e, a);
                GemeinsamesModul::MarkierungenAktualisieren(true, false);
                Favoriten();
                if (wahl.Erinnern || wahl.Aufzeichnen)
                    ModulBrowserSteuerzentrale::TerminUpdate(true);
            }
            Sanduhr::Aus();
        }
    }
    // The per-entry commands act on the running user's marks only.
    struct Schalter {
        const char* schluessel;
        const char* setzen;
        bool mitFallback;
    };
    for (const Schalter& sch : {Schalter{"[AusFavoritenListeErinnern:", nullptr, true},
                                Schalter{"[AusFavoritenListeNichtErinnern:", "Erinnerung=false", false},
                                Schalter{"[AusFavoritenListeAufzeichnen:", "Aufzeichnung=true", true},
                                Schalter{"[AusFavoritenListeNichtAufzeichnen:", "Aufzeichnung=false", false}}) {
        if (!Finden(befehle, sch.schluessel))
            continue;
        cancel = true;
        if (!EinArgument(*Finden(befehle, sch.schluessel), arg))
            continue;
        const int32_t id = ModulHTMLFragmente::PositiveZahl(arg);
        if (id < 1)
            continue;
        Sanduhr::Ein();
        const QString wo = QStringLiteral(" Where ID=") + QString::number(id) + QStringLiteral(" and User=") + Benutzer() + u';';
        if (sch.setzen) {
            Ausfuehren(QStringLiteral("Update Markierungen Set ") + QLatin1String(sch.setzen) + wo);
        } else {
            Dao::Database db = Zugriff::DatenbankOeffnen(Einstellungen.DBDatei);
            Dao::Recordset rs = Zugriff::RecordsetOeffnen(db, QStringLiteral(" Select * from Markierungen ") + wo,
                                                          Dao::dbOpenSnapshot, Dao::dbForwardOnly);
            if (!rs.Eof()) {
                QString optionen = Spaltentext(rs, QStringLiteral("Optionen"));
                const double beginn = ModulGrundbefehle::DatumMitZeit(rs.Fields(QStringLiteral("Datum")).Value().ToDouble(),
                                                                      rs.Fields(QStringLiteral("Uhrzeit")).Value().ToDouble());
                double vorlauf = Einstellungen.StandardTerminVorlauf;
                const QString zeit = GemeinsamesModul::GetOptionWert(optionen, QStringLiteral("Erinnerungszeit"), QString()).trimmed();
                if (zeit.size() >= 12) {
                    const double moment = Plattform::DateSerial(zeit.mid(0, 4).toInt(), zeit.mid(4, 2).toInt(), zeit.mid(6, 2).toInt()) +
                                          Plattform::TimeSerial(zeit.mid(8, 2).toInt(), zeit.mid(10, 2).toInt(), 0);
                    vorlauf = std::round((beginn - moment) * 24 * 60);
                }
                GemeinsamesModul::SetOptionWert(optionen, QStringLiteral("Erinnerungszeit"),
                                                GemeinsamesModul::Zeitstempel12(Plattform::DatumAddieren(QStringLiteral("n"), -vorlauf, beginn)));
                Zugriff::DBObjektSchliessen(rs);
                Zugriff::SQLAusfuehren(db, QStringLiteral("Update Markierungen Set Erinnerung=true, Optionen=") +
                                               ModulGrundbefehle::SQLText(optionen) + wo);
            } else {
                Zugriff::DBObjektSchliessen(rs);
            }
            Zugriff::DBObjektSchliessen(db);
        }
        GemeinsamesModul::MarkierungenAktualisieren(true, true);
        Favoriten();
        ModulBrowserSteuerzentrale::TerminUpdate(sch.mitFallback);
        Sanduhr::Aus();
    }
    if (Finden(befehle, "[AusFavoritenListeEntfernen:")) {
        cancel = true;
        int32_t id = 0;
        if (EinArgument(*Finden(befehle, "[AusFavoritenListeEntfernen:"), arg))
            id = ModulHTMLFragmente::PositiveZahl(arg);
        if (id >= 1) {
            Sanduhr::Ein();
            Dao::Database db = Zugriff::DatenbankOeffnen(Einstellungen.DBDatei);
            Dao::Recordset rs = Zugriff::RecordsetOeffnen(
                db, QStringLiteral(" Select * from Markierungen  Where User=") + Benutzer() + QStringLiteral(" and   ID=") +
                        QString::number(id) + u';',
                Dao::dbOpenDynaset);
            const QString loeschen = QStringLiteral("Delete from Markierungen Where ID=") + QString::number(id) + u';';
            if (!rs.Eof()) {
                const QString optionen = Spaltentext(rs, QStringLiteral("Optionen"));
                if (!optionen.contains(QLatin1String("Wiederkehrend=1"), Qt::CaseInsensitive)) {
                    Zugriff::DBObjektSchliessen(rs);
                    Zugriff::SQLAusfuehren(db, loeschen);
                    GemeinsamesModul::MarkierungenAktualisieren(true, false);
                    Favoriten();
                    ModulBrowserSteuerzentrale::TerminUpdate(false);
                } else {
                    const int antwort = Plattform::MsgBox(
                        QStringLiteral("Dieser Eintrag ist Teil eine Dauererinnerungsserie.\nMöchten Sie die ganze Serie löschen?\n"),
                        Box::YesNoCancel | Box::Question | Box::DefaultButton2, QStringLiteral("Serie löschen"));
                    if (antwort == Box::Yes) {
                        const QString titel = Spaltentext(rs, QStringLiteral("Sendung"));
                        Zugriff::DBObjektSchliessen(rs);
                        // The title rule of the marks; only the running user's marks go.
                        Zugriff::SQLAusfuehren(db, QStringLiteral("Delete from Markierungen Where User=") + Benutzer() +
                                                       GemeinsamesModul::TitelBedingung(
                                                           titel, Einstellungen.DoppelPunktimTitelRegelAnwenden, QStringLiteral("Sendung")) +
                                                       u';');
                        GemeinsamesModul::MarkierungenAktualisieren(true, false);
                        Favoriten();
                        ModulBrowserSteuerzentrale::TerminUpdate(false);
                    } else if (antwort == Box::No) {
                        const double ende = Plattform::DatumAddieren(
                            QStringLiteral("n"), FuehrendeZahl(Spaltentext(rs, QStringLiteral("Dauer")).trimmed()),
                            ModulGrundbefehle::DatumMitZeit(rs.Fields(QStringLiteral("Datum")).Value().ToDouble(),
                                                            rs.Fields(QStringLiteral("Uhrzeit")).Value().ToDouble()));
                        if (ende > Plattform::Jetzt()) {
                            rs.Edit();
                            rs.Fields(QStringLiteral("KzAusblenden")).SetValue(Variant(int32_t(1)));
                            Zugriff::RecordsetAktualisieren(rs);
                            Zugriff::DBObjektSchliessen(rs);
                            GemeinsamesModul::MarkierungenAktualisieren(false, false);
                        } else {
                            Zugriff::DBObjektSchliessen(rs);
                            Zugriff::SQLAusfuehren(db, loeschen);
                            GemeinsamesModul::MarkierungenAktualisieren(true, false);
                        }
                        Favoriten();
                        ModulBrowserSteuerzentrale::TerminUpdate(false);
                    }
                }
            }
            Zugriff::DBObjektSchliessen(rs);
            Zugriff::DBObjektSchliessen(db);
            Sanduhr::Aus();
        }
    }
    struct Leeren {
        const char* schluessel;
        const char* frage;
        const char* zusatz;
    };
    for (const Leeren& l :
         {Leeren{"[AlteAusFavoritenListeEntfernen]", "Möchten Sie die Einträge vergangener Tage\naus der individuellen Favoritenliste entfernen ?",
                 " and Favorit=true and Datum<Date();"},
          Leeren{"[AlleAusFavoritenListeEntfernen]", "Möchten Sie alle Einträge aus der\nindividuellen Favoritenliste entfernen ?",
                 " and Favorit=true;"}}) {
        if (!Finden(befehle, l.schluessel))
            continue;
        cancel = true;
        if (!Frage(QString::fromUtf8(l.frage), QStringLiteral("Favoritenliste")))
            continue;
        Sanduhr::Ein();
        Ausfuehren(QStringLiteral("Delete from Markierungen Where User=") + Benutzer() + QLatin1String(l.zusatz));
        GemeinsamesModul::MarkierungenAktualisieren(true, false);
        Favoriten();
        ModulBrowserSteuerzentrale::TerminUpdate(false);
        Sanduhr::Aus();
    }
}

void ArchivSortieren(bool nachTitel)
{
    Einstellungen.ArchivNachTitelSortiert = nachTitel;
    if (Fenster())
        Fenster()->ShowArchiv();
}

namespace {
// The condition for a first argument: "seite" after the question, or one Pos.
QString Archivbedingung(Browser* browser, const QString& erstes, const QString& frageAnfang, const QString& frageEnde,
                        const QString& titel)
{
    if (erstes.compare(QLatin1String("seite"), Qt::CaseInsensitive) == 0) {
        const auto pos = SeitenPositionen(browser);
        if (pos.empty() ||
            !Frage(frageAnfang + Anzahlwort(pos.size(), QStringLiteral(" Sendung "), QStringLiteral(" Sendungen ")) + frageEnde,
                   titel))
            return {};
        return InBedingung(pos);
    }
    const int32_t pos = ModulHTMLFragmente::PositiveZahl(erstes.trimmed());
    return pos >= 1 ? QStringLiteral("in(") + QString::number(pos) + u')' : QString();
}
}  // namespace

void ArchivHinzu(Browser* browser, const Befehl& b)
{
    const QString& befehl = b.text;
    const qsizetype c = befehl.indexOf(u':');
    const qsizetype s = befehl.indexOf(u';');
    const qsizetype e = befehl.indexOf(u']');
    const qsizetype ende = s >= 0 ? s : e;
    if (c < 0 || ende < c)
        return;
    const QString erstes = Argument(b, befehl.mid(c + 1, ende - c - 1));
    const QString dann = s >= 0 && e > s ? Argument(b, befehl.mid(s + 1, e - s - 1)) : QString();
    const QString bedingung = Archivbedingung(browser, erstes, QStringLiteral("Möchten Sie "),
                                              QStringLiteral("ins Archiv übertragen ?"), QStringLiteral("Sendungen archivieren"));
    if (bedingung.isEmpty())
        return;
    Sanduhr::Ein();
    Ausfuehren(QStringLiteral("Update Sendungen Set KzImArchiv=true Where Pos ") + bedingung + u';');
    if (dann.contains(QLatin1String("zumarchiv"), Qt::CaseInsensitive) && Fenster())
        Fenster()->ShowArchiv();
    Sanduhr::Aus();
}

void ArchivEntfernen(Browser* browser, const Befehl& befehl)
{
    QString arg;
    if (!EinArgument(befehl, arg))
        return;
    const QString bedingung = Archivbedingung(browser, arg, QStringLiteral("Möchten Sie "),
                                              QStringLiteral("aus dem Archiv entfernen ?"),
                                              QStringLiteral("Sendungen nicht mehr archivieren"));
    if (bedingung.isEmpty())
        return;
    Sanduhr::Ein();
    Ausfuehren(QStringLiteral("Update Sendungen Set KzImArchiv=false Where Pos ") + bedingung + u';');
    if (Fenster())
        Fenster()->ShowArchiv();
    Sanduhr::Aus();
}

void AddOnBefehl(const Befehl& b)
{
    const QString& befehl = b.text;
    const qsizetype c = befehl.indexOf(u':');
    const qsizetype e = befehl.indexOf(u']');
    if (c < 0 || e < c)
        return;
    const int32_t nummer = ModulHTMLFragmente::PositiveZahl(befehl.mid(6, 3));
    const int32_t pos = ModulHTMLFragmente::PositiveZahl(Argument(b, befehl.mid(c + 1, e - c - 1)));
    auto& liste = ModulMain::colAddOns;
    if (nummer < 1 || pos < 1 || nummer > liste.Count())
        return;
    Sanduhr::Ein();
    const cAddOn& a = liste.Item(nummer);
    const QStringList basis = ModulAddOns::AddOnBefehl(a.ExeDateiname, a.ParameterFest);
    auto start = [&](const QStringList& mehr) {
        if (Dialogdienste.ProgrammStarten)
            Dialogdienste.ProgrammStarten(basis.first(), basis.mid(1) + mehr);
        else
            ModulAddOns::AddOnStarten(basis.first(), basis.mid(1) + mehr, a.AddOnName);
    };
    // The attributes of the broadcast, key and value; every value one argument of its own.
    auto attribute = [&]() {
        QList<QPair<QString, QString>> werte;
        cSendung s;
        s.FillAusDatenbank1(pos);
        if (s.Pos == 0)
            return werte;
        const bool bild = !s.Bilddateiname.isEmpty() && s.KzBilddateiHeruntergeladen;
        werte << qMakePair(QStringLiteral("Pos"), QString::number(pos))
              << qMakePair(QStringLiteral("SendungID"), s.SendungID) << qMakePair(QStringLiteral("Sender"), s.SenderKennung)
              << qMakePair(QStringLiteral("Beginn"), GemeinsamesModul::Zeitstempel12(s.Beginn))
              << qMakePair(QStringLiteral("Dauer"), QString::number(FuehrendeZahl(s.Dauer.trimmed())))
              << qMakePair(QStringLiteral("Sendung"), s.Titel) << qMakePair(QStringLiteral("Genre"), s.Genre)
              << qMakePair(QStringLiteral("Bild"), bild ? s.Bildpfad(Einstellungen.ProgrammHyperlinksPath)
                                                        : QStringLiteral("gifs\\velmora4_defaultbild.jpg"));
        return werte;
    };
    const bool gequotet[] = {false, true, true, true, false, true, true, true};
    switch (a.ParameterZusatz) {
    case 0: {
        const QString zeile = (QStringList{a.ExeDateiname} + (a.ParameterFest.isEmpty() ? QStringList{} : QStringList{a.ParameterFest})).join(u' ');
        if (zeile.contains(QLatin1String("http://"), Qt::CaseInsensitive)) {
            // The web browser gets the text as one address, from an argument list.
            if (Dialogdienste.WebseiteOeffnen)
                Dialogdienste.WebseiteOeffnen(zeile);
            else
                ModulSystem::URLImStandardbrowserOeffnen(zeile);
        } else {
            start({});
        }
        break;
    }
    case 1:
        start({QString::number(pos)});
        break;
    case 2: {
        QStringList mehr;
        for (const auto& [k, w] : attribute())
            mehr << k + u'=' + w;
        start(mehr);
        break;
    }
    case 3: {
        start({});
        QString text;
        int i = 0;
        for (const auto& [k, w] : attribute()) {
            text += k + u'=' + (gequotet[i] ? u'"' + w + u'"' : w) + kZeile;
            ++i;
        }
        ModulSteuertext::SteuerTextAnAddOn(a.AddOnName, text);
        break;
    }
    default:
        break;
    }
    Sanduhr::Aus();
}

}
