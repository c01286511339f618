#pragma once
// The listings update's state: one record per process with the mode flags, the cancel
// flag, the program folder, the user agent and the settings fields taken from guidora.cfg,
// and the two settings procedures. Every module of the update reads and changes it directly.
#include <QString>
#include <cstdint>

namespace ModulZustand {

inline const QString Versionsnummer = QStringLiteral("530");
inline const QString Logdatei = QStringLiteral("freshkick.log");

// 3 August 1976, the "never" of the update dates.
double Nie();

struct Programmzustand {
    QString Kommandozeile;
    bool Servicemodus = false;
    bool Versteckt = false;
    bool FehlerfensterVerstecken = false;
    bool LiveUpdate = false;
    bool KeinInstallCount = false;
    // The cancel flag and the hidden status window are the status window's own
    // (ModulStatus::Abbrechen, ModulStatus::StatusfensterVerstecken). A cancel ends the
    // program when this is set, but only at the run's next check, never inside an import.
    bool AbbrechenBeendetProgramm = true;
    bool EinstellungenAktualisiert = false;
    // Failures of this run: they make the program's exit code non-zero.
    int FehlgeschlageneSender = 0;
    bool EinstellungsUpdateFehlgeschlagen = false;
    bool LaufFehlgeschlagen = false;   // index, channel list or the run itself
    QString ProgrammOrdner;  // with a trailing separator
    QString KonfigDateiname = QStringLiteral("velmora.cfg");
    QString Browserkennung;

    // Settings fields (the array index in brackets).
    QString DBDatei;                            // 1
    QString DownloadVerfahren;                  // 3
    QString ProgrammHyperlinksPath;             // 6
    bool FilmvorschauDownload = false;          // 81
    bool DownloadOKBestaetigung = false;        // 83
    bool TippsBeimDownload = true;              // 84
    bool DatenAlterBegrenzen = false;           // 86
    int16_t MaximalesDatenAlter = 0;            // 87
    int16_t EinwahlArt = 0;                     // 88
    QString EinwahlDFUEVerbindung;              // 89
    bool DownloadDatumZeitSynchronisieren = false;  // 97
    int16_t AktuellerTippIndex = 0;             // 120
    bool Counterflag = false;                   // 121
    double LetztesFreshKick = Nie();            // 122
    double LetztesEinstellungsUpdate = Nie();   // 123
    int16_t ZeitZone = 0;                       // 130
    bool FilmvorschauDownloadNurBeste = false;  // 134

    // Back to the values before anything was read (tests).
    void Zuruecksetzen() { *this = Programmzustand(); }
};

extern Programmzustand Zustand;

// Fills the settings fields from the settings file. An entry of the wrong type keeps the
// field's value and the rest is read on.
void EinstellungenLesen();
// Writes entries 120 to 123 into a fresh copy of the settings file, keeping every other
// entry as it stands there. Raises when the settings file is missing.
void EinstellungenSpeichern();

// Writes entry 123 (LetztesEinstellungsUpdate) alone; raises as EinstellungenSpeichern does.
void EinstellungsUpdateSpeichern();

// A trace line in freshkick.log with date, time and free memory.
void Log(const QString& text);
// The same, only in service mode.
void ServiceLog(const QString& text);
// A file in the program folder.
QString ImProgrammordner(const QString& name);

}
