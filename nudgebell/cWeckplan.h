#pragma once
// The reminder schedule below the window: what is due at a moment, what was raised, and
// what a rebuild of the reminder list keeps. It works on the program's own appointments
// and reminders as they are held in their lists, so every reader of those lists sees it.
//
// A reminder is raised once: raising switches it off (`Aktiv` False), and a rebuild from
// the database drops a reminder whose time has passed only when it was raised or was
// never listed. One that fell due while the machine slept, or while the clock jumped,
// and was still waiting when a rebuild came first, stays and is raised at the next tick.
#include "nudgebell/cTermin.h"

#include <QString>

class cWeckplan {
public:
    cWeckplan(TerminListe& termine, TerminListe& erinnerungen);

    // Collects everything due at `jetzt` below `text` (what the popup still shows, or
    // empty): the heading once, each appointment's line, then an empty line and the
    // reminders. What fired is switched off (reminders, single appointments) or moved past
    // `jetzt` (recurring appointments). True when anything was due.
    bool FaelligeSammeln(double jetzt, QString& text);

    // Replaces the reminder list by the entries read from the database, whatever their
    // time, in their order: kept is what is due at `jetzt` or later, and what is past but
    // was listed and not yet raised.
    void ErinnerungenErsetzen(const TerminListe& gelesen, double jetzt);

    static const QString Kopfzeile;

private:
    TerminListe& m_termine;
    TerminListe& m_erinnerungen;
};
