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

// Makes the per-user copy of the program folder (every plain file, and the files of "gifs"
// and "Hyperlinks"), or brings an existing one to the installation's state: a file whose
// name, size and time differ from the installed one, and whose content differs too, is
// replaced; the files the programs write (database, settings, logs, pages, the listings
// update's files, and the Hyperlinks files they wrote) never are. Returns the names of the
// plain files replaced.
// A file that cannot be refreshed stays as it was, and Fehler receives it with its reason;
// a program file keeps every program file at its old version. Without Fehler that raises
// instead. Raises when a new copy cannot be made whole, or when a program file could be
// put in while another could not.
// velmora.cfg is a configuration file: the installation's changed file replaces the copy's
// only while the user has not changed that; otherwise it goes beside it as "velmora.cfg.neu"
// and Daneben receives its name. A copy's file the copy never took from the installation
// (the installation's first, say) is the user's.
QStringList BenutzerkopieAbgleichen(const QString& Programmordner, const QString& Kopie, QStringList* Fehler = nullptr,
                                    QStringList* Daneben = nullptr);

// The whole program; raises the errors it shows (the caller shows them and ends).
// Aufrufname is the name it was called by: "guidora", "nudgebell" or "listfetch" (the
// links on the PATH) run that program with the arguments as they are. A start while
// another launcher of this user runs (it may be making the copy) waits for it and then
// goes on; it gives up with error 1 once the other one has shown no progress for a minute.
// A program's help, version or a switch it does not know, asked through its link, goes to
// the installation's program at once.
void Main(const QStringList& Argumente, const QString& Aufrufname = {});
// Tests shorten that minute; 0 restores it.
void WartegrenzeSetzen(int Millisekunden);

// Starting a program from its argument list; tests replace it (empty: start it detached).
// Raises Laufzeitfehler 1 with the reason and the file when the start fails.
void StarterSetzen(std::function<void(const QString& Programm, const QStringList& Argumente)> f);
void Starten(const QString& Programm, const QStringList& Argumente);
// Runs a program in place of this one (the same hook in tests).
void Ersetzen(const QString& Programm, const QStringList& Argumente);

}
