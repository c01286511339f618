#pragma once
// The two looks' special-button tables: the 18 picture sets and the built-in buttons,
// and the "start" button both looks share.
#include <QString>
#include <functional>

namespace ModulSpezialButtons {
// Rebuild colSpezialButtonGrafiken; when colSpezialButtons is empty also add the look's
// built-in buttons (classic ten, modern nine).
void SpezialButtonGrafikenSetzen4();
void SpezialButtonGrafikenSetzen5();

// What a "start" button names. An address (http://, https://, www.) or a document goes to
// the desktop's handler; a file with the execute bit (in the program folder when the name
// has no folder) or a program on PATH runs as a program. A missing file whose name ends in
// a program extension is still meant as a program, so that its failed start says so.
struct Startziel {
    bool Programm = false;
    QString Datei;  // the program to run, or the address or document to open
};
Startziel StartzielBestimmen(const QString& Parameter, const QString& ProgrammPath);

// How a look reports a document that does not open: the error's description (modern) or
// the command text of the associated program and the document (classic).
enum class Dokumentmeldung { Beschreibung, Befehlstext };

// Runs a "start" button. A program is started after the configuration is saved, a
// failure shown in the error window; a document or address is opened, a failure shown in a
// message box. `starten` starts one file (default: the shell start in a normal window).
void Starten(const QString& Parameter, const QString& ProgrammPath, Dokumentmeldung meldung,
             const std::function<void(const QString& datei)>& starten = {});
}
