#pragma once
// The program folder: the folder of the running program file, where the database,
// guidora.cfg, velmora.cfg, the logs, the pages and Temp live. Tests point it elsewhere.
#include <QString>

namespace Plattform {
// The running program's file as it was when the process began, fixed before main: a file
// replaced while the program runs (an update) changes nothing for it.
QString Programmdatei();
// The program file a process runs, from its link "/proc/<pid>/exe"; a file replaced or
// removed since (an update) keeps its name. Empty, with errno, when the link cannot be read.
QString ProgrammdateiDesProzesses(qint64 pid);
// Without a trailing separator. Order: the value set by ProgrammordnerSetzen, the
// environment variable QUINTARO_PROGRAMMORDNER, the folder of the running program's file.
QString Programmordner();
void ProgrammordnerSetzen(const QString& ordner);
// The running program's file name without folder and extension ("guidora").
QString ProgrammDateiname();
void ProgrammDateinameSetzen(const QString& name);
// Set when the program was started with /service.
bool ServiceModus();
void ServiceModusSetzen(bool an);
}
