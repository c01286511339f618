#pragma once
// The self-update program. Started under its own name it copies itself to "selfrenew_"
// and starts the copy with the same arguments; the copy loads its settings, shows its
// window and runs the update: it fetches the version's update.inf, lets the listings
// update's command processor fetch the files, and runs the processor's steps in their
// fixed order with a log line before each.
#include <QString>
#include <QStringList>
#include <functional>

class FormIUpdate;

namespace ModulSelfrenew {

struct Programmzustand {
    QString Programmordner;  // with a trailing "/"
    QString Kommandozeile;
    QString Downloadverfahren;
    QString Version;
    QString DBDatei;
    QString Konfigurationsdatei;
    QString Basisadresse;  // with a trailing "/"
};
extern Programmzustand Zustand;

// The whole program. Returns true when the window stays open for the user (the copy after
// its run); false when the program ends now.
bool Main(const QStringList& Argumente);
// The exit code once Main and the window are done: 1 when the settings could not be read
// or the update failed (its command file could not be fetched or was refused, a step
// failed), 0 otherwise, also after a stop by the user or by the file's own stop keys.
int Rueckgabewert();

// Fills the settings, asking where needed; false when an answer was left empty. Raises the
// settings file's error and error 53 for a missing configuration file.
bool EinstellungenLaden();

// The update run inside the window.
void UpdateDurchfuehren(FormIUpdate& form);

// Starts a program from its argument list without waiting; tests replace it (empty: the
// default start).
void StarterSetzen(std::function<bool(const QString& Programm, const QStringList& Argumente)> f);

// The program files that are running from the program folder; an update waits for them.
// Tests replace the lookup (empty: /proc).
void LaufendeProgrammeSetzen(std::function<QStringList(const QString& Ordner)> f);

}
