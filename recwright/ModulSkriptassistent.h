#pragma once
// What the script wizard chooses and where it goes: the recording scripts (".qrx") of the
// program folder, the choice in guidora.cfg (index 10 the script's file name, 11 the TV
// application's folder, 15 the mute option) and a test recording through the script engine.
#include <QList>
#include <QString>

namespace ModulSkriptassistent {

struct Skripteintrag {
    QString Datei;         // file name in the program folder
    QString Beschreibung;  // the script's "Beschreibung"; empty when it has none
};

// The scripts of the program folder, sorted by file name without regard to case.
QList<Skripteintrag> SkripteAuflisten();

struct Auswahl {
    QString Skript;                 // file name
    QString Anwendungsordner;       // the TV application's folder ("[TVSoftwarePfad]")
    bool Stummschalten = true;      // mute the PC while recording
};

// The present choice from guidora.cfg; the defaults when the file or a value is missing.
Auswahl AuswahlLesen();
// Checks a choice: an empty text when it can be stored, else a German message (no script
// chosen, the script cannot be read or is malformed, the folder does not exist).
QString AuswahlPruefen(const Auswahl& a);
// Writes indices 10, 11 and 15. Raises Laufzeitfehler (German description) when the
// settings file is missing or cannot be written.
void AuswahlSpeichern(const Auswahl& a);

// The folder of the running program of that file name ("tvapp.exe" matches "tvapp"),
// from the process list; empty when it does not run.
QString OrdnerDerLaufendenAnwendung(const QString& programmdatei);

// A test recording with the chosen script: Starten mutes (when chosen), starts the TV
// application unless it runs, switches to the channel (when one is given) and starts the
// recording; Beenden ends the recording and the application and puts the mute back.
// Both raise Laufzeitfehler with the engine's German message; a failed start leaves the
// mute as it was.
class cTestaufnahme {
public:
    ~cTestaufnahme();
    void Starten(const Auswahl& a, const QString& kanal);
    void Beenden();
    bool Laeuft() const { return m_laeuft; }

private:
    bool m_laeuft = false;
    bool m_stumm = false;
};

}
