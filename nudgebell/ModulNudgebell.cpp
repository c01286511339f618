#include "nudgebell/ModulNudgebell.h"

#include "platform/core/Cp1252.h"
#include "platform/core/Datum.h"
#include "platform/core/DeutschesFormat.h"
#include "platform/core/Programmordner.h"
#include "platform/core/Prompter.h"
#include "platform/core/Uhr.h"
#include "recwright/script/ModulAufzeichnungsskript.h"
#include "shared/Einstellungen.h"
#include "shared/FormSysFehler.h"
#include "shared/ModulEinstellungsarray.h"
#include "shared/ModulGrundbefehle.h"
#include "shared/ModulInfDateiGrundbefehle.h"
#include "shared/ModulRegistrierung.h"
#include "shared/ModulTextZeile2CollectionArray.h"
#include "shared/ModulWaveAbspielen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace ModulNudgebell {

QString ProgrammHyperlinksPath;
bool TVAnwendungNutzen = false;
int32_t TVAnwendungVorlaufzeit = 0;
int32_t TVAnwendungNachlaufzeit = 0;
bool TVAnwendungPCMute = false;
bool TVAnwendungHinweis = false;
bool Liveupdate = false;
int16_t LiveUpdateIntervall = 1;
QString LiveUpdateStartZeiten = QStringLiteral("000000000:00");
bool ShowFreshKick = false;
QString EigeneWaveDatei;
bool MitDoppelklickZumQuintaro = false;
bool TagesTippAnzeigen = true;
bool TerminePassivAnzeigen = true;
bool WeckoraStartmitSystemstart = true;
bool WeckoraBalkenAnzeigen = true;
double LetztesFreshKick = 0;
bool TVAufzeichnungenVerbinden = false;
QString EinwahlDFUEVerbindung;

QString ProgrammPath;
QString Kommandozeile;
QString KonfigDatei = QStringLiteral("velmora.cfg");
QString AppName;

TerminListe colTermine;
TerminListe colErinnerungen;
SendungListe colAufzeichnungen;

namespace {
const Variant& Feld(const Variant& a, int i)
{
    return a(i);
}
bool Leer(const Variant& v)
{
    return v.IstEmpty() || v.IstNull();
}
QString Text(const Variant& v)
{
    return Leer(v) ? QString() : v.ToString();
}
}

bool Schalter(const QString& schalter)
{
    return Kommandozeile.contains(schalter, Qt::CaseInsensitive);
}

bool SchalterExakt(const QString& schalter)
{
    return Kommandozeile.contains(schalter, Qt::CaseSensitive);
}

void StandardwerteSetzen()
{
    ProgrammPath = ModulGrundbefehle::BackslashAnhaengen(Plattform::Programmordner());
    Einstellungen.DBDatei = ProgrammPath + QStringLiteral("tvdaten.mdb");
    Einstellungen.StandardTerminVorlauf = 5;
    Einstellungen.FavoritenlisteSofortBereinigen = false;
    Einstellungen.MaximalesDatenAlter = 14;
    ProgrammHyperlinksPath.clear();
    TVAnwendungNutzen = false;
    ModulAufzeichnungsskript::SkriptDateiname.clear();
    ModulAufzeichnungsskript::TVAnwendungPfadProgramm.clear();
    ModulAufzeichnungsskript::TVAnwendungPfadAufzeichnungen.clear();
    TVAnwendungVorlaufzeit = 0;
    TVAnwendungNachlaufzeit = 0;
    TVAnwendungPCMute = false;
    TVAnwendungHinweis = false;
    ModulAufzeichnungsskript::TVAnwendungUmschalten = false;
    ModulAufzeichnungsskript::TVAnwendungDebugInfo = false;
    Liveupdate = false;
    LiveUpdateIntervall = 1;
    LiveUpdateStartZeiten = QStringLiteral("000000000:00");
    ShowFreshKick = false;
    EigeneWaveDatei.clear();
    MitDoppelklickZumQuintaro = false;
    TagesTippAnzeigen = true;
    TerminePassivAnzeigen = true;
    WeckoraStartmitSystemstart = true;
    WeckoraBalkenAnzeigen = true;
    LetztesFreshKick = 0;
    TVAufzeichnungenVerbinden = false;
    EinwahlDFUEVerbindung.clear();
    KonfigDatei = QStringLiteral("velmora.cfg");
}

bool EinstellungenLaden()
{
    namespace S = ModulAufzeichnungsskript;
    if (!ModulEinstellungsarray::EinstellungsdateiVorhanden())
        return true;
    const Variant a = ModulEinstellungsarray::GetEinstellungsarray();

    QString db = Text(Feld(a, Slot::DBDatei));
    if (db.endsWith(QString(QChar(0)) + QLatin1Char(' ')))
        db.chop(2);
    if (!ModulGrundbefehle::DateiVorhanden(db)) {
        const int antwort = Plattform::MsgBox(
            QStringLiteral("Die Datenbankdatei \"") + db + QStringLiteral("\" kann nicht gefunden werden.\r\n") +
                QStringLiteral("Möchten Sie stattdessen die lokale Datenbankdatei verwenden?"),
            Box::YesNo | Box::Exclamation, QStringLiteral("Datenbankdatei"));
        if (antwort != Box::Yes)
            return false;
        db = ProgrammPath + QStringLiteral("tvdaten.mdb");
    }
    Einstellungen.DBDatei = db;

    QString hyperlinks = Text(Feld(a, Slot::ProgrammHyperlinksPath));
    if (!ModulGrundbefehle::OrdnerVorhanden(hyperlinks)) {
        const int antwort = Plattform::MsgBox(
            QStringLiteral("Der Hyperlinks-Ordner \"") + hyperlinks + QStringLiteral("\" kann nicht gefunden werden.\r\n") +
                QStringLiteral("Möchten Sie stattdessen den lokalen Ordner verwenden?"),
            Box::YesNo | Box::Exclamation, QStringLiteral("Hyperlinks-Ordner"));
        if (antwort != Box::Yes)
            return false;
        hyperlinks = ProgrammPath + QStringLiteral("Hyperlinks/");
    }
    ProgrammHyperlinksPath = hyperlinks;

    Einstellungen.StandardTerminVorlauf = Feld(a, Slot::StandardTerminVorlauf).ToLong();
    TVAnwendungNutzen = Feld(a, Slot::TVAnwendungNutzen).ToBool();
    S::SkriptDateiname = Text(Feld(a, Slot::SkriptDateiname));
    if (!S::SkriptDateiname.isEmpty())
        S::SkriptEinladen();
    else
        S::SkriptEntladen();
    S::TVAnwendungPfadProgramm = Text(Feld(a, Slot::TVAnwendungPfadProgramm));
    S::TVAnwendungPfadAufzeichnungen = Text(Feld(a, Slot::TVAnwendungPfadAufzeichnungen));
    TVAnwendungVorlaufzeit = Feld(a, Slot::TVAnwendungVorlaufzeit).ToLong();
    TVAnwendungNachlaufzeit = Feld(a, Slot::TVAnwendungNachlaufzeit).ToLong();
    TVAnwendungPCMute = Feld(a, Slot::TVAnwendungPCMute).ToBool();
    TVAnwendungHinweis = Feld(a, Slot::TVAnwendungHinweis).ToBool();
    S::TVAnwendungUmschalten = Feld(a, Slot::TVAnwendungUmschalten).ToBool();
    S::TVAnwendungDebugInfo = Feld(a, Slot::TVAnwendungDebugInfo).ToBool();
    Einstellungen.FavoritenlisteSofortBereinigen = Feld(a, Slot::FavoritenlisteSofortBereinigen).ToBool();
    Einstellungen.MaximalesDatenAlter = Feld(a, Slot::MaximalesDatenAlter).ToInteger();
    Liveupdate = Feld(a, Slot::Liveupdate).ToBool();
    LiveUpdateIntervall = Feld(a, Slot::LiveUpdateIntervall).ToInteger();
    ShowFreshKick = Feld(a, Slot::ShowFreshKick).ToBool();
    EigeneWaveDatei = Text(Feld(a, Slot::EigeneWaveDatei));
    EinwahlDFUEVerbindung = Text(Feld(a, Slot::EinwahlDFUEVerbindung));
    LiveUpdateStartZeiten = Text(Feld(a, Slot::LiveUpdateStartZeiten));
    MitDoppelklickZumQuintaro = Feld(a, Slot::MitDoppelklickZumQuintaro).ToBool();
    TagesTippAnzeigen = Feld(a, Slot::TagesTippAnzeigen).ToBool();
    TerminePassivAnzeigen = Feld(a, Slot::TerminePassivAnzeigen).ToBool();
    WeckoraStartmitSystemstart = Feld(a, Slot::WeckoraStartmitSystemstart).ToBool();
    WeckoraBalkenAnzeigen = Feld(a, Slot::WeckoraBalkenAnzeigen).ToBool();
    const Variant letztes = ModulEinstellungsarray::GetEinstellung(Slot::LetztesFreshKick);
    LetztesFreshKick = Leer(letztes) ? 0 : letztes.ToDatum();

    const Variant anzahl = Feld(a, Slot::AnzahlTermine);
    if (!Leer(anzahl)) {
        colTermine.Clear();
        const int n = anzahl.ToLong();
        const Variant& tabelle = Feld(a, Slot::Termine);
        for (int i = 1; i <= n; ++i) {
            auto t = std::make_shared<cTermin>();
            t->WeckZeit = tabelle(1, i).ToDatum();
            t->WeckText = Text(tabelle(2, i));
            t->Intervall = tabelle(3, i).ToLong();
            t->Aktiv = tabelle(4, i).ToBool();
            t->Typ = 0;
            colTermine.Add(t);
        }
    }
    if (!Leer(Feld(a, Slot::TVAufzeichnungenVerbinden)))
        TVAufzeichnungenVerbinden = Feld(a, Slot::TVAufzeichnungenVerbinden).ToBool();
    return true;
}

void AppNameLesen(const QString& dateipfad)
{
    QFile datei(dateipfad);
    // Opened for writing as well, so a missing file is created empty; a folder that cannot be
    // written still lets an existing file be read.
    if (!datei.open(QIODevice::ReadWrite) && !datei.open(QIODevice::ReadOnly))
        return;
    const QString text = Plattform::AusCp1252(datei.read(1024 * 1024));
    const TextListe zeilen =
        ModulTextZeile2CollectionArray::TextZeile2Collection(text, QStringLiteral("\r\n"), {}, false, false, false);
    for (const QString& roh : zeilen) {
        const QString zeile = ModulInfDateiGrundbefehle::InfKommentarAbschneiden(roh);
        if (zeile.trimmed().isEmpty())
            continue;
        if (ModulInfDateiGrundbefehle::GetInfSchluessel(zeile) == QStringLiteral("appname")) {
            AppName = ModulInfDateiGrundbefehle::GetInfWert(zeile);
            return;
        }
    }
}

QString AutostartText()
{
    return QStringLiteral("\"") + ProgrammPath + QStringLiteral("launchgate.exe\" nudgebell pcstart");
}

void AutostartEintragSetzen(bool setzen)
{
    const QString schluessel = QString::fromLatin1(RunSchluessel);
    const QString wertname = QStringLiteral("Nudgebell");
    if (setzen) {
        if (!ModulRegistrierung::RegSchluesselVorhanden(HKEY_CURRENT_USER, schluessel))
            ModulRegistrierung::RegSchluesselAnlegen(HKEY_CURRENT_USER, schluessel, {});
        const QString text = AutostartText();
        ModulRegistrierung::RegWertSchreiben(HKEY_CURRENT_USER, schluessel, wertname, Variant(text));
        Variant gelesen{QString()};
        ModulRegistrierung::RegWertLesen(HKEY_CURRENT_USER, schluessel, wertname, gelesen);
        if (Text(gelesen) != text)
            Plattform::MsgBox(QStringLiteral("Der Run-Eintrag konnte nicht gesetzt werden."), Box::Exclamation,
                              QStringLiteral("Start bei Systemstart"));
    } else {
        ModulRegistrierung::RegWertLoeschen(HKEY_CURRENT_USER, schluessel, wertname);
    }
    ModulRegistrierung::RegWertLoeschen(HKEY_LOCAL_MACHINE, schluessel, wertname);
}

bool BeendenNachfragen()
{
    if (!WeckoraStartmitSystemstart) {
        AutostartEintragSetzen(false);
        return true;
    }
    int antwort = Box::No;
    if (!Schalter(QStringLiteral("/differentuser")))
        antwort = Plattform::MsgBox(QStringLiteral("Möchten Sie, dass der Weckora beim nächsten Booten\r\nwieder gestartet wird?"),
                                    Box::YesNoCancel | Box::Exclamation, QStringLiteral("Weckora schließen"));
    if (antwort == Box::Yes) {
        AutostartEintragSetzen(true);
        return true;
    }
    if (antwort == Box::No) {
        AutostartEintragSetzen(false);
        return true;
    }
    return false;
}

bool SoundkarteVorhanden()
{
    return ModulWaveAbspielen::AusgabeVorhanden();
}

QString AufnahmeSchluessel(const cSendung& s)
{
    return Plattform::AllgemeinesDatum(s.Beginn) + QLatin1Char('|') + s.SenderKennung;
}

std::shared_ptr<cSendung> LaufendeAufnahme(bool NurNeue)
{
    const double jetzt = Plattform::Jetzt();
    for (const auto& s : colAufzeichnungen) {
        if (s->AufnahmeBeginn < jetzt && jetzt < s->AufnahmeEnde && (!NurNeue || s->TempInfo.isEmpty()))
            return s;
    }
    return nullptr;
}

std::shared_ptr<cSendung> AufnahmeZuSchluessel(const QString& schluessel)
{
    for (const auto& s : colAufzeichnungen) {
        if (AufnahmeSchluessel(*s) == schluessel)
            return s;
    }
    return nullptr;
}

std::shared_ptr<cSendung> AufnahmeInEinerMinute()
{
    const double jetzt = Plattform::Jetzt();
    for (const auto& s : colAufzeichnungen) {
        if (Plattform::DatumDifferenz(QStringLiteral("n"), jetzt, s->AufnahmeBeginn) == 1)
            return s;
    }
    return nullptr;
}

void DoEvents()
{
    QCoreApplication::processEvents();
}

namespace {
std::function<void(const QString&, long, const QString&)> g_fehlerAnzeige;
}

void FehlerAnzeigeSetzen(std::function<void(const QString&, long, const QString&)> f)
{
    g_fehlerAnzeige = std::move(f);
}

void FehlerMelden(const Laufzeitfehler& e)
{
    if (g_fehlerAnzeige) {
        g_fehlerAnzeige(e.Beschreibung, e.Nummer, e.Quelle);
        return;
    }
    FormSysFehler::ShowFehler(e.Beschreibung, e, QString(), QStringLiteral("Fehler"), false, false, false);
}

}
