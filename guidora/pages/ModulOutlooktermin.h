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

// Writes the entry as "temp.vcs" (further entries of a list "temp2.vcs" …) in the
// program folder and opens it. "" on success, otherwise the German error text, also when
// no program is registered for calendar files.
QString OutlookTerminEintragen(const QString& betreff, double beginn, const QString& inhalt, double ende,
                               int32_t dauer, int32_t erinnerungMinuten, const QString& kategorie, int32_t status,
                               bool bearbeiten, bool privat, bool erinnerung, bool alsVCS);
QString OutlookTerminlisteEintragen(const std::vector<Termin>& termine, int32_t erinnerungMinuten,
                                    const QString& kategorie, int32_t status, bool bearbeiten, bool privat,
                                    bool erinnerung, bool alsVCS);

// Opens a written file; "" or an error text. Tests set a fake; empty restores the
// registered program.
void KalenderOeffnerSetzen(std::function<QString(const QString& datei)> oeffner);

}
