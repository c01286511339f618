#pragma once
// The run of the set-up program: brings the registry, the settings file, the listings
// database and the control registrations of an installation to the current version,
// whatever older state it finds, and can be repeated.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace ModulUpdate {

struct Laufzustand {
    QString Befehlszeile;
    QString Programmordner;  // with its trailing separator
    QString Computername;
    QString VersionAnz;      // installed version as the older main program wrote it
    QString Version;         // empty on a fresh installation
    int Schwelle = 0;
    QStringList Registrierfehler;  // control files that could not be registered
};
extern Laufzustand Lauf;

// "/firstrepair" anywhere in the command line, in any case.
bool ErsteReparaturVerlangt(const QString& befehlszeile);
// The largest of 50000 … 1000000 the count exceeds; 0 for none.
int Schwellenwert(qint64 anzahl);
QString Schwellenmeldung(int schwelle);

// The controls, their ProgIDs and what provides them here: the controls are built into
// the program that hosts them, the common controls are the widget library's own.
enum class Anbieter { Widgetbibliothek, Guidora };
struct Komponente {
    const char* datei;
    const char* progId;
    Anbieter anbieter;
};
const Komponente* Komponenten(int& anzahl);
// The file that provides the control: the running widget library, or the hosting
// program in the program folder; empty when it is not there.
QString Anbieterdatei(Anbieter anbieter);
// Records each ProgID with the path of what provides it (HKLM\Software\Classes\<ProgID>,
// value "Pfad"). Failures are silent for the run; the controls not recorded are returned.
QStringList KomponentenRegistrieren();

// The whole run; 0 when it ran to its end, 1 after abort, 2 when another run was active.
int Main(const QStringList& argumente);

}
