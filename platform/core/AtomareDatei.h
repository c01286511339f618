#pragma once
// Files the programs write for themselves are written whole to a temporary file and
// renamed over the old one; several programs that write one file take its lock first.
#include <QByteArray>
#include <QString>

namespace Plattform {

// An exclusive lock on a file, kept in a hidden side file ".<name>.lock" beside it,
// held across read-modify-write. Blocks until the lock is free.
class DateiSperre {
public:
    explicit DateiSperre(const QString& pfad);
    ~DateiSperre();
    DateiSperre(const DateiSperre&) = delete;
    DateiSperre& operator=(const DateiSperre&) = delete;
    bool Gesperrt() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

// Writes the bytes to "<pfad>.tmp…" and renames it over pfad. False (with a text in
// fehler) when the folder cannot be written; the old file then stays as it was.
bool AtomarSchreiben(const QString& pfad, const QByteArray& inhalt, QString* fehler = nullptr);

// For files made anew whenever they are shown (the pages): written under a temporary name
// that then takes pfad's place, without waiting for the disk. A reader sees the old file
// or the new one whole; a power cut may lose the newest.
bool ErsetzenOhneSync(const QString& pfad, const QByteArray& inhalt, QString* fehler = nullptr);

// For tests: makes AtomarSchreiben refuse writes below this folder (CI runs as root,
// so a read-only folder cannot be made by permissions alone). Empty turns it off.
void SchreibschutzSimulieren(const QString& ordner);
bool SchreibenVerweigert(const QString& pfad);

}
