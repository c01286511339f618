#pragma once
// Deleting stored listings, marks and pictures by category (the settings dialog's page
// "Datenbestand"). The rows go in one transaction, so a failure or a cancel leaves the
// stored data whole; the pictures and the compaction follow once the rows are gone.
#include "platform/dao/Dao.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace ModulDatenLoeschen {

// Runs the statements of arbeit (db.Execute, db.OpenRecordset) as one transaction: any
// error rolls everything back and is raised. A lock collision asks Retry/Cancel and
// Retry runs the whole transaction again. (The database layer's own retry closes and
// reopens the connection, which would end an open transaction half-way.)
void InEinerTransaktion(Dao::Database& db, const std::function<void()>& arbeit);

struct Auswahl {
    bool Zukunft = false;          // today's and future broadcasts, not archived
    bool Vergangenheit = false;    // broadcasts before today, not archived
    bool Archiv = false;           // archived broadcasts
    bool Favoritenliste = false;   // this computer's marks
};

struct Ergebnis {
    bool Ok = false;               // the rows were deleted
    bool Abgebrochen = false;      // the user cancelled before the rows were deleted
    QString Fehler;                // German text when not Ok and not cancelled
    int BilderGeloescht = 0;
};

// Progress: percent (0..100) and the step text. Abbruch: asked between the steps; true
// stops the work (before the commit nothing is changed).
struct Rueckmeldung {
    std::function<void(int prozent, const QString& text)> Fortschritt;
    std::function<bool()> Abbruch;
};

// The rows of the ticked categories in the database file, then the broadcasts'
// downloaded pictures in the picture folder (only file names, only inside that folder;
// every file there when all three broadcast categories are ticked).
Ergebnis Loeschen(const QString& dbDatei, const QString& bilderOrdner, const Auswahl& auswahl, const Rueckmeldung& r = {});

}
