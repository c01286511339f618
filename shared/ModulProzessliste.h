#pragma once
// The running programs by executable file name: the list, the is-running test and ending
// a program by name. Names match without regard to case and with or without ".exe".
#include <QList>
#include <QString>
#include <QStringList>

struct ProzesslistenEintrag {
    QString Schluessel;  // file name in lower case, without ".exe"
    QString Text;        // "<full path>|<process id>"
};

// Ordered, keyed by file name; the first process of a file name holds its entry.
class Prozessliste {
public:
    QList<ProzesslistenEintrag> Eintraege;

    int Count() const { return int(Eintraege.size()); }
    bool Enthaelt(const QString& schluessel) const;
    // The entry's text; empty when there is none. Keys compare without regard to case and
    // with or without ".exe".
    QString Item(const QString& schluessel) const;
    // A key already present keeps its first entry.
    void Hinzufuegen(const QString& text, const QString& schluessel);
};

namespace ModulProzessliste {
Prozessliste GetProzessliste();
// True while a process runs from a program file of that bare file name ("nudgebell.exe");
// a name with a folder never matches.
bool ProzessLaeuft(const QString& programmdatei);
// True while a process of this user runs from a program file of that bare file name that
// lies directly in the folder: that folder's program, not one of the same name elsewhere.
bool ProzessLaeuftIn(const QString& programmdatei, const QString& ordner);
// Ends every process of this user that runs from that file name (not the calling program);
// false when none could be ended.
bool ProzessBeenden(const QString& programmdatei);
// The same, but only for processes whose program file lies directly in one of the folders,
// so that a package's removal leaves programs of that name in other folders running.
bool ProzessBeenden(const QString& programmdatei, const QStringList& ordner);
// The text up to its first zero character; the whole text when it holds none.
QString NullAbschneiden(const QString& text);
// Linux counts as the newest family of the original platform.
bool IstWindowsNT();
// The list key of a file name: lower case, without ".exe".
QString Schluessel(const QString& dateiname);
}
