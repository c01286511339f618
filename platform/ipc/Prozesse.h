#pragma once
// Processes on Linux for the process list, program starts and waits: /proc, signals,
// direct starts from an argument list (never through a shell) and xdg-open for documents.
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class QProcess;

namespace Plattform {

struct ProzessInfo {
    qint64 pid = 0;
    QString pfad;  // the executable's full path
    unsigned uid = 0;
};

// The processes whose executable can be read, in ascending id order.
QList<ProzessInfo> LaufendeProzesse();

// Program names as the callers write them ("Nudgebell.exe") and as binaries are here
// ("nudgebell"): a trailing ".exe", in any case, is dropped on both sides.
QString OhneExe(const QString& name);

// Asks a process to end, and ends it hard when it is still there after a short wait.
bool ProzessEnden(qint64 pid);

// Splits a command line as the original platform does: a quoted program path, or the
// shortest run of words that names an existing program file; then the arguments, with
// double quotes grouping and removed.
QStringList BefehlszeileZerlegen(const QString& befehlszeile);

// The program file for a name: the path itself, the path without ".exe", or the name on PATH;
// empty when there is none.
QString ProgrammFinden(const QString& datei);

// Programs started from here get no open file or socket of this program beyond the standard
// channels: one that outlives it would keep them, and with them the helper processes of its
// web engine, which end only when the last holder of their sockets has gone.
// For a start() that this program waits for or ends itself. With mitDiesemEnden the program
// also ends when this one ends in any way (a signal, a lost display): for helpers such as a
// sound player, never for a program that does work of its own. Started from the main thread.
void OhneGeerbteDateien(QProcess& p, bool mitDiesemEnden = false);
// For a program that goes on alone: started as QProcess::startDetached() starts it (its own
// session, not a child of this one) with p's program, arguments, working folder and
// environment, and with nothing of this program's open. Standard output and error go to the
// null device with ohneAusgabe. False when it cannot be started.
bool LosgeloestStarten(const QProcess& p, bool ohneAusgabe = false, qint64* pid = nullptr);
// The same, but the program stays a child of this one, so that its end can be learnt with
// Prozessergebnis (it goes on when this one ends, and is then no longer waited for).
bool BegleitetStarten(const QProcess& p, qint64* pid);
// The end of a program started with BegleitetStarten: its exit code (128 + the signal when a
// signal ended it) once it has ended, after which it is gone; nothing while it runs; -1 when
// there is no such child (any more).
std::optional<int> Prozessergebnis(qint64 pid);

// Results of ShellAusfuehren, numbered as the original shell reports them.
namespace Shell {
constexpr int Erfolg = 42;
constexpr int DateiNichtGefunden = 2, PfadNichtGefunden = 3, ZugriffVerweigert = 5, KeinSpeicher = 8,
              UngueltigesProgramm = 11, KeineZuordnung = 31;
}

// Opens a file: a program file is started with the parameters split into arguments, in the
// working folder (empty: the current one); a document, folder or address goes to xdg-open.
// anzeige is the show command (0 hidden … 7 minimised without focus); started programs of
// this system read it through StartAnzeige(). Returns a result above 32 on success.
// With begleitet, a program file is started with BegleitetStarten and its pid stored there.
int ShellAusfuehren(const QString& datei, const QString& parameter, const QString& ordner, int anzeige,
                    qint64* begleitet = nullptr);

// Starts a program from its argument list and waits for its end, without yielding.
// Returns its exit code (128 + the signal when a signal ended it). Raises Laufzeitfehler
// 53 when there is no such program and 5 when it cannot be started or waited for.
int StartenUndWarten(const QStringList& argumente, int anzeige);

// The show command this program was started with; 1 (normal) when none was given.
int StartAnzeige();

// The kernel release ("6.1.0-18-amd64").
QString Kernelversion();

}
