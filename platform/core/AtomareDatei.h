#pragma once
// Files the programs write for themselves are written whole to a temporary file and
// renamed over the old one; several programs that write one file take its lock first.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <span>
#include <sys/stat.h>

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

// Writes the bytes to a temporary file and renames it over pfad (over the file a link
// there names). False (with a text in fehler) when any write, the flush to disk or the
// rename fails (a folder that cannot be written, a full disk, a size limit); the old file
// then stays as it was. The temporary file is hidden, ".<name>.schreibt-" and six letters
// or digits (for a name too long for that, its hash in the name's place); such files of
// this path that an earlier write left behind (a kill between its steps) and that are
// older than a minute are removed first, and no other file.
bool AtomarSchreiben(const QString& pfad, const QByteArray& inhalt, QString* fehler = nullptr);

// Writes all of inhalt to fd; 0, or the reason (errno) of the write that failed.
int AllesSchreiben(int fd, const QByteArray& inhalt);

// The reason of a failed file operation (errno) in German where the user can act on it,
// else sonst, else as the system words it.
QString Dateifehlergrund(int nummer, const QString& sonst = {});

// Called first in every program: a file-size limit (ulimit -f) then fails the write with
// EFBIG, which takes the failure path above, instead of ending the program by SIGXFSZ.
void SchreibgrenzeAlsFehler();

// For files made anew whenever they are shown (the pages): written under a temporary name
// that then takes pfad's place, without waiting for the disk. A reader sees the old file
// or the new one whole; a power cut may lose the newest.
bool ErsetzenOhneSync(const QString& pfad, const QByteArray& inhalt, QString* fehler = nullptr);

// The same for a page written again and again under one name, its bytes given in pieces:
// the file the new one replaced is kept under a hidden name of this program beside it and
// takes the next build's bytes, as long as no one holds it open any more; otherwise it is
// removed and a new one made. The kept files go at every end of the program that runs code
// (Endaufgaben.h; a page write that begins after it is left out, as the process goes);
// those of a program that ended without that (a kill) go at the first page of that name
// made after it, and at a start that calls VerwaisteSeitenEntfernen. vorher: the page's
// lstat that the caller took just now, if it has one; nachher: the new page's state once
// written (st_ino 0 when it is not known).
bool SeiteErsetzen(const QString& pfad, std::span<const QByteArrayView> teile, QString* fehler = nullptr,
                   const struct stat* vorher = nullptr, struct stat* nachher = nullptr);

// The kept files of the pages in ordner (".<name>.html.tmp<pid>") whose program has ended:
// no process has that number any more, or one of another program. Files of a program that
// still runs, and every other file, stay.
void VerwaisteSeitenEntfernen(const QString& ordner);

// For tests: makes AtomarSchreiben refuse writes below this folder (CI runs as root,
// so a read-only folder cannot be made by permissions alone). Empty turns it off.
void SchreibschutzSimulieren(const QString& ordner);
bool SchreibenVerweigert(const QString& pfad);

// The SHA-256 of a file's content in hex; empty when it cannot be read.
QByteArray DateiPruefsumme(const QString& pfad);

}
