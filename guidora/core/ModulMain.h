#pragma once
// The main program's start-up, exit and restart, and the program state that all its
// parts share. The settings themselves are in the record Einstellungen (shared/Einstellungen.h);
// the channel lists are GemeinsamesModul::colAlleSender and colFavoritenSender.
//
// Some texts name the same state differently; the references below the variables carry
// those names, so either spelling reaches the one variable.
#include "guidora/core/cAddOn.h"
#include "guidora/core/cSpezialButton.h"
#include "guidora/core/cSuchbegriff.h"
#include "shared/Collection.h"
#include "shared/ModulFinder.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class Browser;
class QWidget;

namespace ModulMain {

// --- program state ---------------------------------------------------------------
extern QString Kommandozeile;          // the whole command line, arguments joined by blanks
extern QString ProgrammPath;           // program folder with its separator at the end
extern QString TempPath;               // temporary folder (default ProgrammPath + "Temp/")
extern bool ProgrammStartLaeuft;       // true while Main runs
extern bool AbbruchAngefordert;        // the global cancel flag; true once the exit began
extern bool ServiceModus;              // started with /service
extern bool KeinSubclassing;           // /NoSubclassing
extern Browser* AktiverBrowser;        // the browser used last
extern int16_t GewählteSenderNr;       // position in colAlleSender of the chosen channel, 0 none
extern int16_t AnsichtSenderNr;        // classic look's single-channel view
extern int16_t AnsichtsModus;          // classic look: 0 single channel, 1 table, 2 tips, 3 time window
extern int16_t SeitenModus;            // modern look's last main page: 0 start page, 1 channel day, 2 grid
extern double AnzeigeDatum;            // the day whose listings are shown
extern double ErsterTagInTagesLeiste;  // first day of the day bar
extern double DatenVerfügbarVonDatum;  // first day with listings
extern double DatenVerfügbarBisDatum;  // last day with listings; 0 (the zero date): none
extern bool ZusatzHTMLCodeVorhanden;   // "zusatz.html" lies in the program folder
extern bool SeitenwechselSeitUpdate;   // the main browser completed a navigation since the start or the last update
extern double ZeitfensterVon;          // time window of the last time-window page
extern double ZeitfensterBis;
extern double ZeitfensterUhrzeit;      // classic look's chosen time of the time-window view
extern int32_t DialogHintergrundFarbe; // the dialogs' background (a system colour number)
extern int32_t TippIndex;              // tip last shown by the status window
extern int32_t AktuelleSendungenZaehler;  // ticks of the now-running timer

// Collections of the running program.
extern SpezialButtonListe colSpezialButtons;
extern SpezialButtonGrafikListe colSpezialButtonGrafiken;
extern SuchbegriffListe colSuchbegriffe;  // new-data search terms
extern TextListe colSuchtexte;            // search history, newest first
extern FinderListe colFinder;             // keyed by Name
extern AddOnSammlung colAddOns;             // by position, no keys

// The program's display name from velmora.cfg (empty before it is read).
QString AppName();

// --- other names of the same state -----------------------------------------------
inline bool& ProgrammBeschäftigt = ProgrammStartLaeuft;
inline bool& ProgrammWirdBeendet = AbbruchAngefordert;
inline bool& ServiceModusAktiv = ServiceModus;
inline Browser*& AktiverWebBrowser = AktiverBrowser;
inline Browser*& AktuellerBrowser = AktiverBrowser;
inline Browser*& AktuellerWebBrowser = AktiverBrowser;
inline int16_t& LetzteAnsicht = SeitenModus;
inline int16_t& AktuelleAnsicht = SeitenModus;
inline double& GewähltesDatum = AnzeigeDatum;
inline double& AngezeigterTag = AnzeigeDatum;
inline double& GewaehlterTag = AnzeigeDatum;
inline double& AktuellesAnzeigeDatum = AnzeigeDatum;
inline double& ErsterTagDerTagesleiste = ErsterTagInTagesLeiste;
inline double& DatenVerfügbarVon = DatenVerfügbarVonDatum;
inline double& DatenVerfügbarBis = DatenVerfügbarBisDatum;
inline double& DatenbestandVon = DatenVerfügbarVonDatum;
inline double& DatenbestandBis = DatenVerfügbarBisDatum;
inline bool& SeiteNavigiert = SeitenwechselSeitUpdate;
inline double& BereichUhrzeitVon = ZeitfensterVon;
inline double& BereichUhrzeitBis = ZeitfensterBis;
inline int32_t& FormHintergrundfarbe = DialogHintergrundFarbe;
inline int32_t& Dialogfarbe = DialogHintergrundFarbe;
inline int32_t& AktuelleSendungenZähler = AktuelleSendungenZaehler;
inline SpezialButtonListe& SpezialButtons = colSpezialButtons;
inline SpezialButtonGrafikListe& SpezialButtonGrafiken = colSpezialButtonGrafiken;
inline TextListe& Suchtexte = colSuchtexte;
inline AddOnSammlung& AddOnListe = colAddOns;

// --- start-up, exit, restart -----------------------------------------------------

// What Main ends with.
enum class Startergebnis {
    Laeuft,          // the main window is shown; the event loop takes over
    Beenden,         // the program ends at once, nothing saved (second instance, /?, refusals)
    Zurueckgesetzt,  // the start-up error's choice 3: settings reset in memory, no window
};

// The start-up sequence. argumente are the program's arguments (without the program file).
// Runs every step named by its label; errors go to the one start-up error handler.
Startergebnis Main(const QStringList& argumente);

// The whole run of the program: Main, then the event loop until the last window has
// closed; the process's exit code (1 when a start-up error or an unusable database
// ended the start). After the start-up error's reset choice the settings
// are saved and the start is taken up again. With the environment variable
// QUINTARO_NACH_START_BEENDEN set, the program ends in order right after its start
// (smoke tests on machines without a display).
int Programmlauf(const QStringList& argumente);

// The step label of the running Main (for tests and the error handler).
QString Schrittname();

// True when the command line holds the text, without regard to case.
bool KommandozeileEnthaelt(const QString& text);
// The control line of /commandtext="…": the text between the first two double quotes
// after the first "CommandText"; empty when there is none or it is not closed.
QString StartSteuertext(const QString& kommandozeile);

// Takes table Sender again, as the start does, when a listings update has changed it: both
// channel lists, the chosen channel, the main window's favourites bar and side panel, and
// what runs now. The channels this run knew keep the choice and order they have here (the
// table may not have them yet); new ones come with the table's. True when anything changed;
// otherwise the lists stay as they were. A failed read leaves them as they were and raises.
bool SenderNeuEinlesen();

// The first day to show and the first day of the day bar, for the present moment.
struct Anzeigetage {
    double AnzeigeDatum;
    double ErsterTagInTagesLeiste;
};
Anzeigetage ErsteAnzeigetage(double jetzt, bool klassisch);

// Orderly exit: saves the configuration, sets the cancel flag, switches the hooks off,
// closes the program's windows (the named dialogs first, then every main window) and
// deletes the temporary pictures. The event loop ends with the last window.
void ProgrammBeenden();
// Saves the settings as the exit does; a failure is shown (without a user: logged).
void EinstellungenSichern();
// ProgrammBeenden, then starts the program file again with "/instanz" (and
// " /differentuser" when this run has it), and with the main window's state.
void ProgrammNeuStarten();
// The restart's parameters for a command line; with the main window shown, also
// " /fenstermaximiert" or " /fensternormal", which the start then takes in place of the
// stored window state.
QString NeustartParameter(const QString& kommandozeile, const QWidget* hauptfenster = nullptr);
// True when an open window's name equals the name (both trimmed, lower case).
bool FormGeladen(const QString& name);

// The single-instance guard: one guidora per program folder, as the original platform
// checks the program file. It also starts the class Open server when no other guidora of
// this user serves it. False when another instance of this program folder runs.
bool EinzigeInstanzSichern();
// The guard's channel name for the program folder.
QString InstanzKanal();
// Ends the guard (tests, restart).
void EinzigeInstanzFreigeben();

}
