#pragma once
// The launcher: starts the main program, the reminder program or the database set-up from
// the program folder, chosen by its command line. When the program folder cannot be
// written by this user, it runs from the user's own copy of the program folder instead.
#include <QString>
#include <QStringList>
#include <functional>

namespace ModulLaunchgate {

struct Ziel {
    QString Programm;   // file name in the program folder
    QString Schalter;   // "/m /pcstart" and the like; empty for none
};
// The command line compared exactly (case and blanks count).
Ziel ZielBestimmen(const QString& Kommandozeile);

// The current user's application-data folder (XDG data home) without a trailing "/";
// empty when there is none.
QString GetSonderOrdnerAnwendungsdaten();
// The per-user copy of the program folder, "<application data>/Velmora/Velmora Quintaro/".
QString Benutzerordner();

// Copies the program folder into the per-user folder: every plain file, and the files of
// "gifs" and "Hyperlinks". Made once: a copy that holds its launcher is left as it is.
// Raises on a file that cannot be copied.
void BenutzerkopieAnlegen(const QString& Programmordner, const QString& Kopie);

// The whole program; raises the errors it shows (the caller shows them and ends).
void Main(const QStringList& Argumente);

// Starting a program from its argument list; tests replace it (empty: start it detached).
// Raises Laufzeitfehler 1 with the reason and the file when the start fails.
void StarterSetzen(std::function<void(const QString& Programm, const QStringList& Argumente)> f);
void Starten(const QString& Programm, const QStringList& Argumente);

}
