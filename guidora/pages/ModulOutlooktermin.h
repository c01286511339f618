#pragma once
// Calendar entries as vCalendar 1.0 files opened with the program registered for them.
// There is no calendar automation on this platform: every entry takes the file route.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace ModulOutlooktermin {

struct Termin {
    QString Betreff;
    double Beginn = 0;       // local date and time
    QString Inhalt;          // lines separated by CR LF
    double Ende = -1;        // < 0: not given
    int32_t Dauer = -1;      // minutes; -1: not given
};

// The vCalendar text of one entry (lines ending in CR LF; the UID from the local time
// now and the entry's number from 1).
QString VCalendarText(const Termin& t, int nummer = 1);

// Writes the entry as "temp.vcs" in the program folder and opens it: as a vCalendar file
// (alsVCS) with the program registered for the file, nothing when there is none; in place
// of the calendar automation the platform lacks, with the calendar application the
// desktop has registered for calendar data. A program that fails to start is reported in
// a message box. "" on success, otherwise the error text.
QString OutlookTerminEintragen(const QString& betreff, double beginn, const QString& inhalt, double ende,
                               int32_t dauer, int32_t erinnerungMinuten, const QString& kategorie, int32_t status,
                               bool bearbeiten, bool privat, bool erinnerung, bool alsVCS);
// The entries one after the other, each opened as one entry; each file is named
// "temp.vcs", the first in the program folder, the others in folders of their own below
// the temporary folder, so that none is overwritten before its program has read it.
QString OutlookTerminlisteEintragen(const std::vector<Termin>& termine, int32_t erinnerungMinuten,
                                    const QString& kategorie, int32_t status, bool bearbeiten, bool privat,
                                    bool erinnerung, bool alsVCS);

// The command that opens a written file (empty: no program registered). Tests set a
// fake; empty restores the desktop's associations.
void KalenderprogrammSetzen(std::function<QStringList(const QString& datei, bool alsVCS)> suche);

}
