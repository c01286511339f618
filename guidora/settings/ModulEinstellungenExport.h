#pragma once
// Export and import of the settings to a key=value file ("Quintaro Exportdatei 1.0"):
// most settings of the record Einstellungen, the user's special buttons, the new-data
// search terms, the finders and the favourite channels. Both work on the record and
// the lists in memory; guidora.cfg and table Sender are written by the next save of the
// configuration (the restart after an import does that).
//
// The settings dialog's cmdExport_Click / cmdImport_Click call Exportieren / Importieren;
// the rest works without a window (tests, other callers).
#include <QByteArray>
#include <QString>
#include <functional>

namespace ModulEinstellungenExport {

// --- what the settings dialog calls --------------------------------------------------

// cmdExport_Click: refuses under /differentuser (message), asks for the file (save
// dialog in the program folder, "standard.ini" proposed), then calls auslesen (the
// dialog's Auslesen, so that unconfirmed page values are exported and stay in the
// record), writes the file and says "Einstellungen exportiert.". A write error is
// reported in German. True only when the file was written; false for a refusal, a
// cancelled dialog or an error.
bool Exportieren(const std::function<void()>& auslesen);

enum class Importergebnis {
    NichtsGeaendert,  // refused, cancelled, unknown format or a failed import (reported);
                      // the record and the lists are as they were before
    Eingelesen,       // the record and the lists hold the file's settings
};

// cmdImport_Click: refuses under /differentuser, asks for the file (open dialog in the
// program folder), reads it and reports every failure itself. A failed import restores
// the settings and lists held before it began.
// On Eingelesen the caller restarts the program (ModulMain::ProgrammNeuStarten(), which
// saves and shows the imported settings); unconfirmed page values are not taken over,
// so a caller that does not restart must fill its pages again (Ausfüllen).
Importergebnis Importieren();

// The form's flag reading: true exactly for "wahr", "true", "ja", "-1", "1" in any
// letter case; nothing is trimmed.
bool GetTrueFalse(const QString& Wert);

// --- without a window ------------------------------------------------------------------

// The file's content for the current record and lists: Windows-1252, CR LF lines.
QByteArray ExportdateiInhalt();

// Writes ExportdateiInhalt() whole (temporary file renamed over the target). False with
// a German text in fehler when the file cannot be written; an old file then stays.
bool ExportdateiSchreiben(const QString& datei, QString* fehler = nullptr);

// The outcome of reading a file.
struct Leseergebnis {
    bool Ok = false;
    bool UnbekanntesFormat = false;  // first line is not the header: nothing read
    long Fehlernummer = 0;           // otherwise, when not Ok: the error
    QString Beschreibung;            // German description, with the line where it stopped
    QString Quelle;                  // the title of the error message
};

// Reads the file's content into the record and the lists, converting the values of
// older versions. The database and hyperlink paths are checked; a missing one is
// reported (message box) and replaced by the program folder's own. Any error ends the
// reading and puts the record and the lists back as they were before.
Leseergebnis ExportdateiLesen(const QByteArray& inhalt);
// The same for a file (too large, unreadable: an error, nothing changed).
Leseergebnis ExportdateiEinlesen(const QString& datei);

// The conversion of a finder's SQL text of older versions (markers, old table names,
// the fixed texts of the overview finders and the science-fiction finder).
QString FinderTextUmwandeln(const QString& Name, const QString& SQLCode);

// Tests: answers the file dialogs (speichern: the save dialog; ordner: the folder it
// would open in) with the returned path, "" for a cancel. Empty: the real dialogs.
void DateiauswahlFuerTests(std::function<QString(bool speichern, const QString& ordner)> wahl);

// Largest file the import reads, and most entries of one list section.
constexpr qint64 MaximaleDateigroesse = 4 * 1024 * 1024;
constexpr int MaximaleListeneintraege = 1000;

}
