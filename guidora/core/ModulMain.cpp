#include "guidora/core/ModulMain.h"

#include "guidora/core/Aufrufe.h"
#include "guidora/core/Browser.h"
#include "guidora/core/FormSplashScreen.h"
#include "guidora/core/Hauptfenster.h"
#include "guidora/core/ModulAddOns.h"
#include "guidora/core/ModulKonfiguration.h"
#include "guidora/core/ModulNachschlagen.h"
#include "guidora/core/ModulProgrammUpdate.h"
#include "guidora/core/ModulSeitenanzeige.h"
#include "guidora/core/ModulSpezialButtons.h"
#include "guidora/core/ModulSteuerelemente.h"
#include "guidora/core/ModulSteuertextAuswerten.h"
#include "guidora/core/Sanduhr.h"
#include "guidora/core/Startmarke.h"
#include "platform/core/AtomareDatei.h"
#include "platform/core/Datum.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/OhneBenutzer.h"
#include "platform/core/Programmordner.h"
#include "platform/core/Prompter.h"
#include "platform/core/Sitzungsende.h"
#include "platform/core/Uhr.h"
#include "platform/ipc/LokalerKanal.h"
#include "platform/ipc/Open.h"
#include "shared/Bildschirmplatz.h"
#include "shared/Einstellungen.h"
#include "shared/FormSysFehler.h"
#include "shared/GemeinsamesModul.h"
#include "shared/GemeinsamesModulAktuell.h"
#include "shared/GemeinsamesModulMarkierungen.h"
#include "shared/GemeinsamesModulMarkierungspflege.h"
#include "shared/GemeinsamesModulSender.h"
#include "shared/ModulBetriebssystem.h"
#include "shared/ModulDateiStarten.h"
#include "shared/ModulDatenbankzugriff.h"
#include "shared/ModulEinstellungsarray.h"
#include "shared/ModulGrundbefehle.h"
#include "shared/ModulInfDatei.h"
#include "shared/ModulRunas.h"
#include "shared/ModulShellWait.h"
#include "shared/ModulSteuertext.h"
#include "shared/ModulSystem.h"
#include "shared/Twips.h"

#include <QApplication>
#include <QDir>
#include <QSessionManager>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <future>
#include <memory>

namespace ModulMain {

QString Kommandozeile;
QString ProgrammPath;
QString TempPath;
bool ProgrammStartLaeuft = false;
bool AbbruchAngefordert = false;
bool ServiceModus = false;
bool KeinSubclassing = false;
Browser* AktiverBrowser = nullptr;
int16_t GewählteSenderNr = 0;
int16_t AnsichtSenderNr = 0;
int16_t AnsichtsModus = 0;
int16_t SeitenModus = 0;
double AnzeigeDatum = 0;
double ErsterTagInTagesLeiste = 0;
double DatenVerfügbarVonDatum = 0;
double DatenVerfügbarBisDatum = 0;
bool ZusatzHTMLCodeVorhanden = false;
bool SeitenwechselSeitUpdate = false;
double ZeitfensterVon = 0;
double ZeitfensterBis = 0;
double ZeitfensterUhrzeit = 0;
int32_t DialogHintergrundFarbe = static_cast<int32_t>(0x8000000F);
int32_t TippIndex = 0;
int32_t AktuelleSendungenZaehler = 0;

SpezialButtonListe colSpezialButtons;
SpezialButtonGrafikListe colSpezialButtonGrafiken;
SuchbegriffListe colSuchbegriffe;
TextListe colSuchtexte;
FinderListe colFinder;
AddOnSammlung colAddOns;

QString AppName()
{
    return ModulInfDatei::Konfiguration.appname;
}

namespace {

QString g_schritt;
bool g_startAbgebrochen = false;  // a start-up error ended the start
bool g_beendenGespeichert = false;  // the exit has saved the settings
void BeendenOhneFenster();
std::unique_ptr<Ipc::OpenServer> g_server;
std::unique_ptr<Ipc::KanalServer> g_instanz;

const QString kCRLF = QStringLiteral("\r\n");

void Log(const QString& text)
{
    if (ServiceModus)
        GemeinsamesModul::LogZeileSchreiben(QStringLiteral("guidora.log"), text, true, true);
}

void Schritt(const QString& name)
{
    g_schritt = name;
    Startmarke::Schritt(name);
}

void EreignisseEinmal()
{
    QApplication::processEvents();
}

QString Auswahlzeilen()
{
    return QStringLiteral("1=Datenbankdatei überprüfen und reparieren lassen") + kCRLF +
           QStringLiteral("2=Auf neue Programmversion des Quintaros prüfen") + kCRLF +
           QStringLiteral("3=Alle Einstellungen auf \"Standard\" zurückstellen") + kCRLF +
           QStringLiteral("9=Programmstart abbrechen") + kCRLF;
}

QString Hilfetext()
{
    const QChar tab(9);
    return QStringLiteral("/noinitwindow") + tab + QStringLiteral("zeigt kein Statusfenster beim Laden") + kCRLF +
           QStringLiteral("/service     ") + tab + QStringLiteral("startet mit Service-Funktionen") + kCRLF +
           QStringLiteral("/instanz     ") + tab + QStringLiteral("läßt das Starten einer Instanz zu") + kCRLF +
           QStringLiteral("/?") + tab + tab + QStringLiteral("zeigt diese Hilfe");
}

QString Servicetext()
{
    return QStringLiteral("Service-Modus:") + kCRLF +
           QStringLiteral("Dieses Programm wird jetzt im Servicemodus gestartet.") + kCRLF +
           QStringLiteral("In diesem Modus stehen Ihnen folgende Programmfunktionen zur Verfügung:") + kCRLF + kCRLF +
           QStringLiteral("- Der Bootvorgang wird detailiert in der \"guidora.log\" protokolliert.") + kCRLF +
           QStringLiteral("- Der TV-Update wird in der \"freshkick.log\" protokolliert.") + kCRLF +
           QStringLiteral("- Dateidownloads werden in der \"download.log\" protokolliert.") + kCRLF +
           QStringLiteral("- Heruntergeladene Dateien werden zusätzlich in Textdateien gespeichert.") + kCRLF;
}

bool Klassisch()
{
    return Einstellungen.GUIName.toLower() == QStringLiteral("quintaro4");
}

// Choice 2 of the start-up boxes: through the main window when there is one.
void ProgrammUpdateAusStart()
{
    if (Hauptfenster* f = FormOberfläche())
        f->MenueProgrammUpdate_Click();
    else
        ModulProgrammUpdate::ProgrammUpdateStarten();
}

// The database box after a failed test. True: go on; false: the program ends.
bool DatenbankAuswahl()
{
    const QString frage = QStringLiteral("Die Datenbankdatei kann nicht geöffnet werden.") + kCRLF +
                          QStringLiteral("Wie möchten Sie vorgehen ?") + kCRLF + kCRLF + Auswahlzeilen();
    const QString antwort = Plattform::InputBox(frage, QStringLiteral("Datenbankzugriff"), QStringLiteral("1")).trimmed();
    // After a repair or a reset the start goes on; a database that still cannot be used
    // fails in a later step, whose error offers the same choices.
    if (antwort == QStringLiteral("1")) {
        // The repair needs the database to itself: drop our idle connections first.
        Dao::DBEngine::Idle();
        ModulShellWait::ProzessendeAbwarten(ProgrammPath + QStringLiteral("baseforge.exe /firstrepair"), 1);
        return true;
    }
    if (antwort == QStringLiteral("2")) {
        ProgrammUpdateAusStart();
        return false;
    }
    if (antwort == QStringLiteral("3")) {
        ModulKonfiguration::Voreinstellungen();
        Einstellungen.NochUnbenutzt = false;
        return true;
    }
    return false;
}

void FensterZustandSetzen(Hauptfenster& f)
{
    QWidget* w = f.Fenster();
    Log(QStringLiteral("Nächster Befehl: FormOberfläche.WindowState = StartWindowState"));
    // A restart (the look switch) brings the window back in the state it left.
    int zustand = Einstellungen.StartWindowState;
    if (KommandozeileEnthaelt(QStringLiteral("/fenstermaximiert")))
        zustand = 2;
    else if (KommandozeileEnthaelt(QStringLiteral("/fensternormal")))
        zustand = 0;
    if (zustand == 1)
        w->setWindowState(Qt::WindowMinimized);
    else if (zustand == 2)
        w->setWindowState(Qt::WindowMaximized);
    else
        w->setWindowState(Qt::WindowNoState);
    if (zustand == 0 && Einstellungen.FormOberflächeWidth >= 100) {
        f.NoEvent = true;
        QRect r = w->geometry();
        if (Einstellungen.FormOberflächeLeft >= 0)
            r.moveLeft(Twips::ZuPixel(Einstellungen.FormOberflächeLeft, w));
        if (Einstellungen.FormOberflächeTop >= 0)
            r.moveTop(Twips::ZuPixel(Einstellungen.FormOberflächeTop, w));
        if (Einstellungen.FormOberflächeWidth >= 100)
            r.setWidth(Twips::ZuPixel(Einstellungen.FormOberflächeWidth, w));
        if (Einstellungen.FormOberflächeHeight >= 100)
            r.setHeight(Twips::ZuPixel(Einstellungen.FormOberflächeHeight, w));
        w->setGeometry(r);
        // Saved on a screen that is gone or smaller now: back onto this one.
        Bildschirmplatz::AufBildschirmHalten(w);
        f.NoEvent = false;
    }
    Log(QStringLiteral("Nächster Befehl: FormOberfläche.Show"));
    w->show();
    try {
        f.RefreshForm();
        AktiverBrowser = f.WebBrowser();
    } catch (...) {
    }
}

void StartseiteDarstellen(Hauptfenster& f)
{
    AnsichtSenderNr = GewählteSenderNr;
    AnsichtsModus = Einstellungen.ModusTabellarischeSicht ? 1 : 0;
    Log(QStringLiteral("Nächster Befehl: Downloadsuchergebnis anzeigen, falls gewünscht"));
    const bool klassisch = Klassisch();
    auto klassischNeuZeigen = [] { Aufrufe::Rufen(Aufrufe::AnsichtDarstellen); };
    if (KommandozeileEnthaelt(QStringLiteral("opensendungdbpos="))) {
        if (klassisch && Einstellungen.ModusTabellarischeSicht) {
            AnsichtsModus = 1;
            klassischNeuZeigen();
        }
        return;
    }
    if (Einstellungen.DownloadSucheBeiStart) {
        if (Aufrufe::DownloadsucheAnzeigen)
            Aufrufe::DownloadsucheAnzeigen();
        else
            f.ShowDownloadsuche();
        if (klassisch && Einstellungen.ModusTabellarischeSicht) {
            AnsichtsModus = 1;
            klassischNeuZeigen();
        }
        f.FavoritenLeisteZurücksetzen();
    } else if (Einstellungen.JetztAnsichtBeiStart || Einstellungen.FavoritenListeBeiStart) {
        if (Einstellungen.JetztAnsichtBeiStart)
            f.ShowPrimetime(Plattform::Jetzt(), 1);
        else
            f.ShowFavoriten();
        if (klassisch && Einstellungen.ModusTabellarischeSicht)
            klassischNeuZeigen();
        f.FavoritenLeisteZurücksetzen();
    } else if (Einstellungen.TabSichtBeiStart) {
        if (klassisch) {
            Einstellungen.ModusTabellarischeSicht = true;
            AnsichtsModus = 1;
            klassischNeuZeigen();
            f.BackButtonVerbergen();
        } else {
            f.PanelStripSanduhr(true);
            f.ShowTabelle(AnzeigeDatum);
            f.PanelStripSanduhr(false);
            ModulSeitenanzeige::WartenBisBrowserBereit(f.WebBrowser());
            f.FavoritenLeisteZurücksetzen();
        }
    } else if (klassisch) {
        AnsichtsModus = Einstellungen.ModusTabellarischeSicht ? 1 : 0;
        klassischNeuZeigen();
        f.BackButtonVerbergen();
    } else {
        f.ShowUebersicht(AnzeigeDatum, true);
        ModulSeitenanzeige::WartenBisBrowserBereit(f.WebBrowser());
        f.FavoritenLeisteZurücksetzen();
    }
}

// The one error handler of Main.
Startergebnis Startfehler(long nummer, const QString& beschreibung)
{
    Sanduhr::Aus();
    g_startAbgebrochen = true;
    FormSysFehler::ShowFehler(beschreibung, nummer, g_schritt, beschreibung, QString(), QStringLiteral("Fehler"), false,
                              true, false);
    const QString frage = QStringLiteral("Wie möchten Sie vorgehen ?") + kCRLF + kCRLF + Auswahlzeilen();
    const QString antwort =
        Plattform::InputBox(frage, QStringLiteral("Fehler beim Programmstart"), QStringLiteral("1")).trimmed();
    if (antwort == QStringLiteral("1")) {
        try {
            Dao::DBEngine::Idle();
            ModulDateiStarten::DateiStarten(ProgrammPath + QStringLiteral("baseforge.exe"), QStringLiteral("/firstrepair"), 1);
        } catch (const Laufzeitfehler& e) {
            Plattform::MsgBox(e.Beschreibung, Box::Exclamation, AppName());
        }
        EreignisseEinmal();
        return Startergebnis::Beenden;
    }
    if (antwort == QStringLiteral("2")) {
        try {
            ProgrammUpdateAusStart();
        } catch (...) {
        }
        return Startergebnis::Beenden;
    }
    if (antwort == QStringLiteral("3")) {
        g_startAbgebrochen = false;
        ModulKonfiguration::Voreinstellungen();
        Einstellungen.NochUnbenutzt = false;
        return Startergebnis::Zurueckgesetzt;
    }
    return Startergebnis::Beenden;
}

Startergebnis Ablauf(const QStringList& argumente)
{
    Schritt(QStringLiteral("App.Ole"));
    // Pending outgoing calls have no setting here: the control-line client has its own time-out.

    Schritt(QStringLiteral("Nothings"));
    ProgrammStartLaeuft = true;
    colSpezialButtons.Clear();
    colSpezialButtonGrafiken.Clear();
    colSuchbegriffe.Clear();
    colSuchtexte.Clear();
    colFinder.Clear();  // the saved finders are added to it while the configuration loads
    colAddOns.Clear();
    GemeinsamesModul::colAlleSender.Clear();
    GemeinsamesModul::colFavoritenSender.Clear();
    Kommandozeile = argumente.join(QLatin1Char(' '));
    Sanduhr::Ein();
    AbbruchAngefordert = false;
    ProgrammPath = ModulGrundbefehle::BackslashAnhaengen(Plattform::Programmordner());
    KeinSubclassing = false;
    const bool instanz = KommandozeileEnthaelt(QStringLiteral("/instanz"));
    if (instanz)
        QThread::msleep(3000);
    const bool allein = EinzigeInstanzSichern();
    // Only this user's own guidora of this folder ends the start without a word; a name held
    // by another account, or no folder for the sockets, is said and ends the start as failed.
    const auto eigene = Ipc::KanalServer::Zustand::EigeneInstanz;
    const QString belegt = !allein && !instanz && g_instanz->Stand() != eigene ? g_instanz->Fehlertext()
                           : !g_server->Aktiv() && g_server->Stand() != eigene  ? g_server->Fehlertext()
                                                                                 : QString();
    if (!belegt.isEmpty()) {
        Sanduhr::Aus();
        g_startAbgebrochen = true;
        Plattform::MsgBox(belegt, Box::Critical, AppName());
        return Startergebnis::Beenden;
    }
    if (!allein && !instanz)
        return Startergebnis::Beenden;
    // What a guide of this folder that was killed left of its pages; a running one's stay.
    Plattform::VerwaisteSeitenEntfernen(Plattform::Programmordner());
    EreignisseEinmal();

    Schritt(QStringLiteral("SetzeArbeitsOrdner"));
    ModulGrundbefehle::SetzeArbeitsOrdner();
    if (KommandozeileEnthaelt(QStringLiteral("/?"))) {
        Sanduhr::Aus();
        Plattform::MsgBox(Hilfetext(), Box::OKOnly, AppName());
        return Startergebnis::Beenden;
    }
    if (KommandozeileEnthaelt(QStringLiteral("/service"))) {
        ServiceModus = true;
        Plattform::ServiceModusSetzen(true);
        if (!KommandozeileEnthaelt(QStringLiteral("/noservicenag")))
            Plattform::MsgBox(Servicetext(), Box::OKOnly, AppName());
        Log(QStringLiteral("Guidora im Servicemodus gestartet."));
    } else {
        ServiceModus = false;
    }
    // The account's rights are one cause; a file where a folder belongs or a full disk is
    // another, and no other account would help there.
    if (QString grund; ModulRunas::SchreibrechteTesten(&grund))
        throw Laufzeitfehler(1,
                             grund.isEmpty()
                                 ? QStringLiteral("Das Benutzerkonto ist eingeschränkt. Bitte starten Sie den Velmora Quintaro "
                                                  "über einen Rechtsklick auf das Symbol und \"Als Administrator öffnen\", um "
                                                  "dennoch einen Start zu ermöglichen.")
                                 : QStringLiteral("Der Quintaro kann in seinem Programmordner nicht schreiben und startet "
                                                  "nicht: ") + grund,
                             QStringLiteral("Main"));
    if (ModulBetriebssystem::GetBetriebssystemName().toLower().left(10) == QStringLiteral("windows 95") ||
        KommandozeileEnthaelt(QStringLiteral("/NoSubclassing")))
        KeinSubclassing = true;

    Schritt(QStringLiteral("Voreinstellungen"));
    Log(QStringLiteral("Nächster Befehl: Call Voreinstellungen"));
    ModulKonfiguration::Voreinstellungen();

    Schritt(QStringLiteral("Konfigurationseinstellungen einladen"));
    Log(QStringLiteral("Nächster Befehl: Call KonfigurationLaden"));
    Einstellungen.KonfigINFDatei = QStringLiteral("velmora.cfg");
    ModulKonfiguration::KonfigurationLaden();
    if (!ModulGrundbefehle::OrdnerVorhanden(TempPath))
        QDir().mkpath(TempPath);

    // The window's first browser sets the web engine up on this thread, which takes a few
    // hundred milliseconds; a worker opens the database meanwhile, so that the check below
    // finds its connection ready. It is waited for before the check, whose error path may
    // hand the file to the repair.
    std::future<void> datenbankVorab = ModulDatenbankzugriff::DatenbankVorbereiten(Einstellungen.DBDatei);
    const bool mitSplash = !KommandozeileEnthaelt(QStringLiteral("/noinitwindow")) && Einstellungen.BootWindow == 1;
    if (mitSplash)
        FormSplashScreen::BildVorlesen();

    Schritt(QStringLiteral("Oberfläche laden"));
    Log(QStringLiteral("Nächster Befehl: Load FormOberfläche"));
    if (Einstellungen.GUIName != QStringLiteral("quintaro4") && Einstellungen.GUIName != QStringLiteral("quintaro5"))
        Einstellungen.GUIName = QStringLiteral("quintaro5");
    const HauptfensterFabrik fabrik = HauptfensterFabrikFuer(Einstellungen.GUIName.toLower());
    if (!fabrik)
        throw Laufzeitfehler(1, QStringLiteral("Für das Erscheinungsbild \"%1\" ist kein Hauptfenster vorhanden.")
                                    .arg(Einstellungen.GUIName),
                             QStringLiteral("Main"));
    FormOberflächeSetzen(fabrik());
    Hauptfenster& f = *FormOberfläche();
    Log(QStringLiteral("Nächster Befehl: FormOberfläche.WebBrowser.Silent = True"));
    if (Browser* b = f.WebBrowser()) {
        b->SetSilent(true);
        if (Startmarke::Aktiv()) {
            b->BeiLadeende(f.Fenster(), [b] { Startmarke::NachLadeende(b->Widget()); });
            Startmarke::SeitenfolgeVorbereiten(f, *b);
        }
    }
    const bool klassisch = Klassisch();

    Schritt(QStringLiteral("Spezialbutton-Grafiken setzen"));
    if (klassisch)
        ModulSpezialButtons::SpezialButtonGrafikenSetzen4();
    else
        ModulSpezialButtons::SpezialButtonGrafikenSetzen5();

    Schritt(QStringLiteral("Splashscreen"));
    Log(QStringLiteral("Nächster Befehl: Splashscreen anzeigen"));
    std::unique_ptr<FormSplashScreen> splash;
    if (!KommandozeileEnthaelt(QStringLiteral("/noinitwindow"))) {
        Log(QStringLiteral("Nächster Befehl: Call Splashscreen"));
        if (Einstellungen.BootWindow == 1) {
            splash = std::make_unique<FormSplashScreen>();
            splash->resize(437, 299);
            splash->show();
            splash->repaint();
            EreignisseEinmal();
        }
    }

    Schritt(QStringLiteral("Quelldateien prüfen"));
    Log(QStringLiteral("Nächster Befehl: Quelldateien prüfen"));
    if (datenbankVorab.valid())
        datenbankVorab.wait();
    if (!ModulDatenbankzugriff::DatenbankTesten() && !DatenbankAuswahl()) {
        g_startAbgebrochen = true;
        return Startergebnis::Beenden;
    }

    Schritt(QStringLiteral("Quelldateien auslesen"));
    Log(QStringLiteral("Nächster Befehl: Call InfDateiAuslesen(ProgrammPath & KonfigINFDatei)"));
    ModulInfDatei::InfDateiAuslesen(ProgrammPath + Einstellungen.KonfigINFDatei);
    Log(QStringLiteral("Nächster Befehl: Call FillAlleSenderUndFavoritenSender"));
    GemeinsamesModul::FillAlleSenderUndFavoritenSender();
    if (Einstellungen.NochUnbenutzt)
        ModulSteuerelemente::TVAnwendungButtonAnlegen();

    Schritt(QStringLiteral("Finder anlegen falls nötig"));
    if (colFinder.IstLeer())
        colFinder = ModulFinder::StandardFinderAnlegen();

    Schritt(QStringLiteral("Steuerelemente anpassen"));
    Log(QStringLiteral("Nächster Befehl: Call SteuerelementeAnpassen"));
    ModulSteuerelemente::SteuerelementeAnpassen();

    Schritt(QStringLiteral("Ersten Sender setzen"));
    Log(QStringLiteral("Nächster Befehl: GewählteSenderNr = ErsteGewählteSenderNr"));
    GewählteSenderNr = ModulNachschlagen::ErsteGewählteSenderNr();

    Schritt(QStringLiteral("DatenVerfügbarVonBisDatum"));
    Log(QStringLiteral("Nächster Befehl: Call SetDatenVerfügbarVonBisDaten"));
    ModulSeitenanzeige::SetDatenVerfügbarVonBisDaten();
    if (DatenVerfügbarBisDatum != 0)
        Einstellungen.NochUnbenutzt = false;

    Schritt(QStringLiteral("AddOns einlesen"));
    ModulAddOns::AddOnsEinlesen();

    Schritt(QStringLiteral("Erster anzuzeigenden Tag ermitteln"));
    const Anzeigetage tage = ErsteAnzeigetage(Plattform::Jetzt(), klassisch);
    AnzeigeDatum = tage.AnzeigeDatum;
    ErsterTagInTagesLeiste = tage.ErsterTagInTagesLeiste;

    Schritt(QStringLiteral("Favoritenliste bei geändertem Computername anpassen"));
    const QString benutzer = GemeinsamesModul::GetBenutzername();
    if (!Einstellungen.ComputerNameBisher.isEmpty() && Einstellungen.ComputerNameBisher != benutzer) {
        Dao::Database db = ModulDatenbankzugriff::DatenbankOeffnen(Einstellungen.DBDatei);
        ModulDatenbankzugriff::SQLAusfuehren(db, QStringLiteral("Update Markierungen Set User=") +
                                                     ModulGrundbefehle::SQLText(benutzer) + QStringLiteral(" Where User=") +
                                                     ModulGrundbefehle::SQLText(Einstellungen.ComputerNameBisher));
        ModulDatenbankzugriff::DBObjektSchliessen(db);
    }

    Schritt(QStringLiteral("Favoritenliste aktualisieren"));
    GemeinsamesModul::FavoritenPosListe.clear();
    GemeinsamesModul::ErinnerungPosListe.clear();
    GemeinsamesModul::AufzeichnungPosListe.clear();
    GemeinsamesModul::LetzteMaxPos = 0;
    GemeinsamesModul::MarkierungenAktualisieren(true, false);

    Schritt(QStringLiteral("Elemente des Frontends aufbauen"));
    Log(QStringLiteral("Nächster Befehl: Elemente des Frontends aufbauen"));
    f.TagesLeisteAktualisieren();
    f.FavoritenLeisteAktualisieren();
    f.PrimeTimeLeisteAktualisieren();
    f.SpezialButtonsDarstellen();
    f.PanelStripAktualisieren();

    Schritt(QStringLiteral("Was läuft jetzt suchen"));
    Log(QStringLiteral("Nächster Befehl: Call AktuelleSendungenSetzen(Time, Date, 1)"));
    GemeinsamesModul::AktuelleSendungenSetzen(Plattform::Zeit(), Plattform::Heute(), 1);

    Schritt(QStringLiteral("ZusatzHTMLCode vorhanden?"));
    ZusatzHTMLCodeVorhanden = ModulGrundbefehle::DateiVorhanden(ProgrammPath + QStringLiteral("zusatz.html"));
    Schritt(QStringLiteral("Splashscreen entladen"));
    splash.reset();

    Schritt(QStringLiteral("Leere Seiten anzeigen"));
    Log(QStringLiteral("Nächster Befehl: Call BlankHTMLerstellen"));
    Aufrufe::Rufen(Aufrufe::BlankHTMLerstellen);

    Schritt(QStringLiteral("Windowstate und Show"));
    FensterZustandSetzen(f);
    Schritt(QStringLiteral("Menuebitmaps setzen"));
    f.MenueBitmapsSetzen();

    Schritt(QStringLiteral("Start-Seite darstellen"));
    StartseiteDarstellen(f);

    Schritt(QStringLiteral("Startup-Sendung übergeben?"));
    const QString steuertext = StartSteuertext(Kommandozeile);
    if (!steuertext.isEmpty())
        ModulSteuertextAuswerten::SteuertextAuswerten(steuertext);

    Schritt(QStringLiteral("Meldungen des internen Bowsers einschalten"));
    if (Browser* b = f.WebBrowser())
        b->SetSilent(false);
    if (Browser* b = f.WerbeWebBrowser())
        b->SetSilent(false);

    Schritt(QStringLiteral("Subclassing der Elemente aktivieren"));
    if (!KeinSubclassing)
        f.SubClassingEin();

    Schritt(QStringLiteral("Zum ersten mal gestartet?"));
    Log(QStringLiteral("Nächster Befehl: 'Zum ersten mal gestartet ?"));
    if (Einstellungen.NochUnbenutzt) {
        ModulKonfiguration::KonfigurationSpeichernGemeldet(QStringLiteral("Main"));
        QString parameter = QStringLiteral("/m");
        if (KommandozeileEnthaelt(QStringLiteral("/differentuser")))
            parameter += QStringLiteral(" /differentuser");
        // A reminder program that cannot be started must not stop the main program's start.
        try {
            ModulDateiStarten::DateiStarten(ProgrammPath + QStringLiteral("nudgebell.exe"), parameter, 1);
        } catch (const Laufzeitfehler& e) {
            GemeinsamesModul::LogZeileSchreiben(QStringLiteral("guidora.log"), e.Beschreibung.simplified(), true, false);
        }
        EreignisseEinmal();
        Sanduhr::Aus();
    } else if (!ModulEinstellungsarray::EinstellungsdateiVorhanden()) {
        ModulKonfiguration::KonfigurationSpeichernGemeldet(QStringLiteral("Main"));
    }
    Log(QStringLiteral("Bootvorgang abgeschlossen."));

    Schritt(QStringLiteral("Webbrowser zeigen"));
    if (!klassisch)
        f.WebbrowserZeigen();

    Sanduhr::Aus();
    ProgrammStartLaeuft = false;
    SeitenwechselSeitUpdate = false;
    return Startergebnis::Laeuft;
}

}

namespace {

// All that a page or a save takes from one channel, in the list's order.
QStringList Senderstand(const SenderListe& liste)
{
    QStringList stand;
    for (const auto& s : liste)
        stand << QStringList{s->Key, s->Bezeichnung, s->BezeichnungKurz, QString::number(s->KzBezeichnungSchützen),
                             s->SenderDatenNr, s->SenderZeichen, s->SenderWebseite, QString::number(s->GueltigAb, 'g', 17),
                             QString::number(s->GueltigBis, 'g', 17), s->Favorit ? QStringLiteral("1") : QStringLiteral("0"),
                             s->Gruppe}
                         .join(QChar(0x1f));
    return stand;
}

}

bool SenderNeuEinlesen()
{
    using GemeinsamesModul::colAlleSender;
    using GemeinsamesModul::colFavoritenSender;
    const SenderListe alleVorher = colAlleSender;
    const SenderListe favoritenVorher = colFavoritenSender;
    const auto keyVon = [&](int16_t nr) { return nr >= 1 && nr <= alleVorher.Count() ? alleVorher(nr)->Key : QString(); };
    const QString gewählt = keyVon(GewählteSenderNr);
    const QString ansicht = keyVon(AnsichtSenderNr);
    const auto zurueck = [&] {
        colAlleSender = alleVorher;
        colFavoritenSender = favoritenVorher;
    };
    try {
        GemeinsamesModul::FillAlleSenderUndFavoritenSender();
    } catch (...) {
        zurueck();
        throw;
    }
    if (!alleVorher.IstLeer()) {
        // Favourites first, each group with the known channels in this run's order before the new ones.
        for (const auto& alt : alleVorher)
            if (colAlleSender.Enthaelt(alt->Key))
                colAlleSender(alt->Key)->Favorit = alt->Favorit;
        SenderListe neu;
        for (const bool favorit : {true, false}) {
            for (const auto& alt : alleVorher)
                if (alt->Favorit == favorit && colAlleSender.Enthaelt(alt->Key) && !neu.Enthaelt(alt->Key))
                    neu.Add(colAlleSender(alt->Key), alt->Key);
            for (const auto& s : colAlleSender)
                if (s->Favorit == favorit && !alleVorher.Enthaelt(s->Key))
                    neu.Add(s, s->Key);
        }
        colAlleSender = neu;
        ModulNachschlagen::FavoritenSenderNeuAufbauen();
    }
    if (Senderstand(colAlleSender) == Senderstand(alleVorher)) {
        zurueck();
        return false;
    }

    const int16_t neuGewählt = gewählt.isEmpty() ? 0 : int16_t(ModulNachschlagen::SenderIndexErmitteln(gewählt));
    GewählteSenderNr = neuGewählt != 0 ? neuGewählt : ModulNachschlagen::ErsteGewählteSenderNr();
    const int16_t neuAnsicht = ansicht.isEmpty() ? 0 : int16_t(ModulNachschlagen::SenderIndexErmitteln(ansicht));
    AnsichtSenderNr = neuAnsicht != 0 ? neuAnsicht : GewählteSenderNr;
    if (Hauptfenster* f = FormOberfläche()) {
        f->FavoritenLeisteAktualisieren();
        f->PanelStripAktualisieren();
    }
    GemeinsamesModul::AktuelleSendungenSetzen(Plattform::Zeit(), Plattform::Heute(), 1);
    return true;
}

bool KommandozeileEnthaelt(const QString& text)
{
    return Kommandozeile.contains(text, Qt::CaseInsensitive);
}

QString StartSteuertext(const QString& kommandozeile)
{
    const qsizetype p = kommandozeile.indexOf(QStringLiteral("CommandText"), 0, Qt::CaseInsensitive);
    if (p < 0)
        return {};
    const qsizetype q1 = kommandozeile.indexOf(QLatin1Char('"'), p);
    if (q1 < 0)
        return {};
    const qsizetype q2 = kommandozeile.indexOf(QLatin1Char('"'), q1 + 1);
    if (q2 < 0)
        return {};
    return kommandozeile.mid(q1 + 1, q2 - q1 - 1);
}

Anzeigetage ErsteAnzeigetage(double jetzt, bool klassisch)
{
    using namespace Plattform;
    const double heute = NurTag(jetzt);
    const double start = heute + Einstellungen.DarstellungsStartzeit;
    const double ende = Einstellungen.DarstellungsStartzeit < Einstellungen.DarstellungsEndzeit
                            ? heute + Einstellungen.DarstellungsEndzeit
                            : heute + 1 + Einstellungen.DarstellungsEndzeit;
    Anzeigetage t{};
    t.AnzeigeDatum = heute;
    if (jetzt < start)
        t.AnzeigeDatum = heute - 1;
    if (jetzt > ende - 1)
        t.AnzeigeDatum = heute;
    if (klassisch) {
        const double montag = ModulGrundbefehle::GetWochenanfang(heute);
        t.ErsterTagInTagesLeiste = Wochentag(heute, 2) == 1 ? montag - 7 : montag;
    } else if (Einstellungen.TagesleisteMitHeuteBeginnen) {
        t.ErsterTagInTagesLeiste = NurZeit(jetzt) < Einstellungen.DarstellungsStartzeit ? heute - 1 : heute;
    } else {
        t.ErsterTagInTagesLeiste = ModulGrundbefehle::GetWochenanfang(t.AnzeigeDatum);
    }
    return t;
}

Startergebnis Main(const QStringList& argumente)
{
    try {
        return Ablauf(argumente);
    } catch (const ModulKonfiguration::SofortBeenden&) {
        // The user refused a missing database or pictures folder: the start failed.
        Sanduhr::Aus();
        g_startAbgebrochen = true;
        return Startergebnis::Beenden;
    } catch (const Laufzeitfehler& e) {
        return Startfehler(e.Nummer, e.Beschreibung);
    } catch (const std::exception& e) {
        return Startfehler(1, QString::fromLocal8Bit(e.what()));
    }
}

int Programmlauf(const QStringList& argumente)
{
    ModulSystem::DeutscheQtTexteLaden();
    g_startAbgebrochen = false;
    Startergebnis e = Main(argumente);
    while (e == Startergebnis::Zurueckgesetzt) {
        try {
            ModulKonfiguration::KonfigurationSpeichern();
        } catch (const Laufzeitfehler&) {
        }
        FormOberflächeSetzen(nullptr);
        e = Main(argumente);
    }
    int rc = g_startAbgebrochen ? 1 : 0;
    if (e == Startergebnis::Laeuft) {
        if (qEnvironmentVariableIsSet("QUINTARO_NACH_START_BEENDEN"))
            QTimer::singleShot(0, [] { ProgrammBeenden(); });
        g_beendenGespeichert = false;
        // Every end of the session saves what the menu's exit saves.
        Plattform::EndeSignaleAbfangen(qApp, [] {
            // An exit under way (the menu's, an earlier signal's) goes on as it is.
            if (g_beendenGespeichert)
                return;
            // Ended from outside (a log-out, kill, Ctrl+C): nobody may be there to answer.
            Plattform::VersteckterLaufSetzen(true);
            ProgrammBeenden();
        });
        // The session manager asks before the desktop session ends; its end then quits
        // the event loop, which may not close the windows the exit's way.
        QObject::connect(qApp, &QGuiApplication::commitDataRequest, qApp, [](QSessionManager&) {
            // A failed save keeps no log-out waiting for an answer: its text goes to the log.
            const bool versteckt = Plattform::VersteckterLauf();
            Plattform::VersteckterLaufSetzen(true);
            EinstellungenSichern();
            Plattform::VersteckterLaufSetzen(versteckt);
        });
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [] {
            if (!g_beendenGespeichert)
                BeendenOhneFenster();
        });
        // When the X server goes, Qt's X11 plugin leaves by exit() from inside the event
        // loop: the settings are saved then and the instance's channels given back; the
        // windows stay, as the process ends right after.
        const Plattform::LaufSichern sicherung([] {
            Plattform::VersteckterLaufSetzen(true);
            if (!g_beendenGespeichert)
                BeendenOhneFenster();
            EinzigeInstanzFreigeben();
        });
        rc = QApplication::exec();
    }
    FormOberflächeSetzen(nullptr);
    FormSysFehler::Entladen();
    EinzigeInstanzFreigeben();
    return rc;
}

QString Schrittname()
{
    return g_schritt;
}

QString InstanzKanal()
{
    return QStringLiteral("Guidora.Instanz-") + ModulSteuertext::ProgrammordnerKennung();
}

bool EinzigeInstanzSichern()
{
    if (!g_instanz || !g_instanz->Aktiv())
        g_instanz = std::make_unique<Ipc::KanalServer>(InstanzKanal(), [](QLocalSocket*, const QStringList&) {});
    // The control lines of this folder's programs go to this folder's guidora.
    if (!g_server || !g_server->Aktiv())
        g_server = std::make_unique<Ipc::OpenServer>(ModulSteuertext::GuidoraDienst(), [](const QString& steuertext) {
            ModulSteuertextAuswerten::SteuertextAuswerten(steuertext);
        });
    return g_instanz->Aktiv();
}

void EinzigeInstanzFreigeben()
{
    g_server.reset();
    g_instanz.reset();
}

namespace {

// The program's windows that the exit closes first, in this order.
const char* const kFensterReihenfolge[] = {
    "FormEinstellungen", "FormStatus",   "FormSuchen",      "FormDownloadSuche",       "FormFiltersuche",
    "FormInfo",          "FormSendCommand", "FormFinderDefinieren", nullptr /* the main window */,
    "FormDrucken",       "FormVorschau", "FormErinnerung",  "FormAufzeichnungsskript", "FormFavoritenlisteHinzu",
    "Steuerelemente",
};

QWidget* OffenesFenster(const QString& name)
{
    const QString gesucht = name.trimmed().toLower();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName().trimmed().toLower() == gesucht)
            return w;
    return nullptr;
}

void FensterSchliessen(QWidget* w)
{
    w->close();
    w->hide();
}

}

bool FormGeladen(const QString& name)
{
    return OffenesFenster(name) != nullptr;
}

void EinstellungenSichern()
{
    try {
        ModulKonfiguration::KonfigurationSpeichern();
    } catch (const Laufzeitfehler& e) {
        FormSysFehler::ShowFehler(e.Beschreibung, e.Nummer, QStringLiteral("ProgrammBeenden"), e.Beschreibung, QString(),
                                  QStringLiteral("Fehler"), false, true, false);
    }
}

namespace {
// What the exit does besides closing the windows, for the ends that do not go through it.
void BeendenOhneFenster()
{
    EinstellungenSichern();
    g_beendenGespeichert = true;
    Aufrufe::Rufen(Aufrufe::TempBilderLoeschen);
}
}

void ProgrammBeenden()
{
    Sanduhr::Ein();
    // The exit goes on when the save fails: a half-finished exit would leave the program
    // running without the user's wish, and a restart would never happen.
    EinstellungenSichern();
    g_beendenGespeichert = true;
    AbbruchAngefordert = true;
    Hauptfenster* haupt = FormOberfläche();
    if (!KeinSubclassing && haupt)
        haupt->SubClassingAus();
    EreignisseEinmal();
    for (const char* name : kFensterReihenfolge) {
        if (!name) {
            if (haupt && haupt->Fenster())
                FensterSchliessen(haupt->Fenster());
            continue;
        }
        while (QWidget* w = OffenesFenster(QString::fromUtf8(name)))
            FensterSchliessen(w);
    }
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName().toLower().startsWith(QStringLiteral("formoberfläche")))
            FensterSchliessen(w);
    Aufrufe::Rufen(Aufrufe::TempBilderLoeschen);
    Sanduhr::Aus();
    // The process ends when no window is left, also when the last one was hidden before.
    bool offen = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        offen = offen || w->isVisible();
    if (!offen)
        QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
}

QString NeustartParameter(const QString& kommandozeile, const QWidget* hauptfenster)
{
    QString p = QStringLiteral("/instanz");
    if (kommandozeile.contains(QStringLiteral("/differentuser"), Qt::CaseInsensitive))
        p += QStringLiteral(" /differentuser");
    if (hauptfenster && hauptfenster->isVisible() && !hauptfenster->isMinimized())
        p += hauptfenster->isMaximized() ? QStringLiteral(" /fenstermaximiert") : QStringLiteral(" /fensternormal");
    return p;
}

void ProgrammNeuStarten()
{
    // Asked before the window closes.
    Hauptfenster* haupt = FormOberfläche();
    const QString parameter = NeustartParameter(Kommandozeile, haupt ? haupt->Fenster() : nullptr);
    ProgrammBeenden();
    // The new process must be able to take over the single-instance guard.
    EinzigeInstanzFreigeben();
    ModulDateiStarten::DateiStarten(ProgrammPath + Plattform::ProgrammDateiname() + QStringLiteral(".exe"), parameter, 1);
}

}
