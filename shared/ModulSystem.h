#pragma once
// Opening addresses in the user's web browser, the program associated with a file, and the
// German texts of Qt's own dialogs.
#include <QIcon>
#include <QString>
#include <QStringList>

namespace ModulSystem {
// Opens an address (or a local page) in the program associated with web pages. True when
// such a program was found and started. The address is passed as one argument, never
// through a shell; xdg-open starts it where present, otherwise the program itself.
bool URLImStandardbrowserOeffnen(const QString& adresse);
// The program and arguments that open the address; empty when no browser is associated.
QStringList Browseraufruf(const QString& adresse);

// Path of the program associated with an existing file by the desktop's file associations
// (mimeapps.list, then the installed handlers); empty when there is none.
QString GetVerknuepftesProgramm(const QString& datei);

// The command of the program associated with a MIME type, split into its arguments as the
// desktop entry gives them (field codes left in place); empty when there is none.
QStringList VerknuepfterAufruf(const QString& mimeTyp);
// That command with the file put in for its field codes; empty when there is none.
QStringList AufrufMitDatei(const QString& mimeTyp, const QString& datei);

// Starts the program (first entry) with its arguments, without a shell and without waiting;
// its output is discarded. True when it was started.
bool OhneWartenStarten(const QStringList& befehl);

// Installs the German translation of Qt's own texts (file dialogs, message-box buttons).
// True when it is installed; loading it twice installs it once.
bool DeutscheQtTexteLaden();

// The program's icon "de.velmora.<name>" in every size the build rendered below the
// program file's folder (or ordner) in share/icons/hicolor/, else from the desktop's icon
// theme (a system installation puts them there); null when there is none.
QIcon Programmsymbol(const QString& name, const QString& ordner = {});
// Sets it as the icon of every window of the application.
void ProgrammsymbolSetzen(const QString& name);
// "--help" or "-h" among a program's arguments: prints the text (its switches, in
// German) and returns true, so the program ends with 0 before it starts anything.
bool HilfeAusgeben(int argc, char** argv, const char* text);

// What a terminal asks of a program, by the first argument that asks: "-h" or "--help" its
// switches, "--version" its version; any other argument that begins with "--" is a switch
// it does not know (Schalter receives it). The program's own switches begin with "/".
enum class Terminalfrage { Keine, Hilfe, Version, Unbekannt };
Terminalfrage TerminalfrageFinden(const QStringList& Argumente, QString* Schalter = nullptr);
// Answers that before the program starts anything: the help text (its switches, in
// German), or "<name> (Velmora Quintaro) <version>", on standard output, exit code 0; an
// unknown switch is named, with the help text, on standard error, exit code 2. -1 when the
// arguments ask nothing, and the program starts.
int TerminalfrageBeantworten(int argc, char** argv, const char* name, const char* version, const char* hilfe);

}
