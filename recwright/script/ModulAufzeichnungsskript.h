#pragma once
// The recording-script engine: loads a script file (".qrx") into its five command lists and
// runs them against the user's TV application.
//
// A script is a text of key=value lines (the shared line grammar: the line ends before its
// first apostrophe outside double quotes, keys without regard to case). Keys:
//   Beschreibung=<text>              what the script is for
//   TVAnwendungDatei=<file name>     the TV application's program file (for the is-running test)
//   AnwendungStarten=<command>       one line per command, in order, for each of the five lists
//   KanalWechseln=<command>
//   AufnahmeStarten=<command>
//   AufnahmeBeenden=<command>
//   AnwendungBeenden=<command>
// Commands: anwendungstarten "<program>" [<parameters>], fensteraktivieren "<window title>",
// tastensenden "<keys>", warten <seconds>, terminieren "<program file>", beep.
// Placeholders in the arguments: [Kanal], [Titel], [TVSoftwarePfad], [TVAufzeichnungenPfad].
// Keys: plain characters are typed; {ENTER}, {TAB}, {ESC}, {F1}…, {UP}… name one key; ^ % +
// hold Ctrl, Alt, Shift for the next key.
// A file that breaks any of these rules is refused whole: nothing of it is loaded or run.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace ModulAufzeichnungsskript {

constexpr qint64 MaxDateigroesse = 64 * 1024;
constexpr int MaxZeilenlaenge = 1000;
constexpr int MaxBefehleJeListe = 100;
constexpr int MaxWarteSekunden = 600;

enum class Befehlsart { AnwendungStarten, FensterAktivieren, TastenSenden, Warten, Terminieren, Beep };

struct Befehl {
    Befehlsart Art = Befehlsart::Beep;
    QString Argument;   // program, title, keys or program file, placeholders still in place
    QString Parameter;  // anwendungstarten: the program's parameters
    int Sekunden = 0;   // warten
    int Zeile = 0;      // line in the file
};

struct Skript {
    QString Beschreibung;
    QString TVAnwendungDatei;
    std::vector<Befehl> BefehlAnwendungStarten;
    std::vector<Befehl> BefehlKanalWechseln;
    std::vector<Befehl> BefehlAufnahmeStarten;
    std::vector<Befehl> BefehlAufnahmeBeenden;
    std::vector<Befehl> BefehlAnwendungBeenden;
};

// Program-wide values the host program loads from its settings and sets before a list runs.
extern QString SkriptDateiname;                 // settings index 10
extern QString TVAnwendungPfadProgramm;         // index 11, "[TVSoftwarePfad]"
extern QString TVAnwendungPfadAufzeichnungen;   // index 12, "[TVAufzeichnungenPfad]"
extern bool TVAnwendungUmschalten;              // index 17: the channel-switch list runs only then
extern bool TVAnwendungDebugInfo;               // index 18: the report switch
extern QString AufnahmeKanal;                   // "[Kanal]"
extern QString AufnahmeTitel;                   // "[Titel]", filtered when put in

// The loaded script; empty lists and no application while none is loaded.
const Skript& GeladenesSkript();
bool SkriptGeladen();

// The script file of a settings value: its file-name part in the program folder.
QString SkriptPfad(const QString& dateiname);

// Reads and checks a script file. Raises Laufzeitfehler (source "SkriptEinladen") with a
// German message naming the file and line when the file is missing, too large or malformed.
Skript SkriptDateiLesen(const QString& pfad);
// Reads a script from its text; the name appears in the messages.
Skript SkriptTextLesen(const QString& text, const QString& name);

// Loads the script of SkriptDateiname. A failure is shown in a message box (title
// "Aufzeichnungsskript") and leaves no script loaded; the result says whether one is.
bool SkriptEinladen();
// Forgets the loaded script.
void SkriptEntladen();

// The five lists. Each runs its commands in order; a failing command raises Laufzeitfehler
// with the list's text, CR LF and the command's error. Without a loaded script they raise too.
void AnwendungStartenAusfuehren();
void KanalWechselnAusfuehren();   // runs only while TVAnwendungUmschalten is set
void AufnahmeStartenAusfuehren();
void AufnahmeBeendenAusfuehren();
void AnwendungBeendenAusfuehren();

// Runs one command with the placeholders put in.
void BefehlAusführen(const Befehl& befehl);
// The argument with every placeholder put in.
QString PlatzhalterErsetzen(const QString& text);
// The title with only letters, digits, blanks and - _ . , ! ? ( ) kept.
QString TitelFiltern(const QString& titel);
// The report line of a command ("Starte \"…\"", "Warte 5 Sekunden" …).
QString Berichtstext(const Befehl& befehl, const QString& argument);

// True while a process of the script's TV application runs.
bool TVAnwendungLaeuft();

// The keys of a tastensenden text as xdotool key names; raises Laufzeitfehler 5 for a
// bracketed name it does not know.
QStringList TastenZuXdotool(const QString& tasten);

// The value of a key in a script file of the program folder; the empty text when no line
// holds it. Raises error 53 when the file cannot be opened.
QString SkriptWertLesen(const QString& skriptdatei, const QString& schluessel);

// What the commands do outside the program; tests put recorders in, an empty function
// restores the default (xdotool where present; a missing xdotool is an error of the command).
struct Werkzeuge {
    std::function<void(const QString& titel)> FensterAktivieren;
    std::function<void(const QStringList& xdotoolTasten)> TastenSenden;
    std::function<void(int sekunden)> Warten;   // default: waits while window events run
    std::function<void()> Beep;
    // Reports while TVAnwendungDebugInfo is on: before each command and after its success
    // (default: the status box FormAufzeichnungsskript).
    std::function<void(const QString& aktion)> Bericht;
    std::function<void()> BerichtOk;
};
void WerkzeugeSetzen(const Werkzeuge& w);

}
