#pragma once
// The install and uninstall helper: runs the installation's set-up script, or cleans up
// on uninstall (ends the reminder program, removes its autostart values, the pages of
// "Hyperlinks" and the user's own copy of the program folder).
#include <QString>
#include <QStringList>
#include <functional>

namespace ModulSetupaid {

enum class Schalter { Keiner, Skript, Aufraeumen };
// The whole command line, trimmed and in any case.
Schalter SchalterLesen(const QString& Kommandozeile);

// The uninstall clean-up.
void Aufraeumen();

void Main(const QStringList& Argumente);

// Set to "1" by the package's removal: the clean-up then ends only the programs that run
// from the program folder or from this user's copy of it.
inline constexpr char PaketentfernungVariable[] = "QUINTARO_PAKETENTFERNUNG";

// Ending the programs of a file name, in those folders only (empty: in every folder); tests
// replace it (empty: ModulProzessliste).
void BeenderSetzen(std::function<void(const QString& Programm, const QStringList& Ordner)> f);

}
