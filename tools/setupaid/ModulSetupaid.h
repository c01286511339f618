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

// Ending the programs of a file name; tests replace it (empty: ModulProzessliste).
void BeenderSetzen(std::function<void(const QString& Programm)> f);

}
