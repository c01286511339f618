#pragma once
// Marks (favourites-list entries, reminders, recording orders) of the running user,
// their options text and the placeholders of standing searches.
#include "shared/Collection.h"
#include <QString>
#include <cstdint>

class cSendung;

namespace GemeinsamesModul {

// Options text: blank-separated key=value pairs (Erinnerungszeit, Wiederkehrend,
// OhneWiederholung, SenderEgal). The key is found anywhere, without regard to case.
QString GetOptionWert(const QString& optionen, const QString& schluessel, const QString& vorgabe);
// Replaces the key's value, or appends " key=value" when the key is missing.
void SetOptionWert(QString& optionen, const QString& schluessel, const QString& wert);

// The owner of this machine's marks: the short host name in upper case, at most 15
// characters; empty when it cannot be read.
QString GetBenutzername();

// Marks the broadcasts of the condition for the user, replacing the user's mark of
// each. Posbedingung is "=<n>" or "in(<n>,<n>,…)" and nothing else (error 5
// otherwise). Erinnerung and Aufzeichnung: 1 set, 0 not, -1 take it from the
// user's existing mark of the first broadcast (written back as 0 or 1). A recurring
// mark also marks the later broadcasts of the series that the user has not marked.
void MarkierungSetzen(const QString& Posbedingung, bool Wiederkehrend, bool MitWiederholung, bool SenderEgal,
                      int16_t& Erinnerung, int16_t& Aufzeichnung);

// The Pos of every recording of the user that overlaps another one, each under the
// key "key<Pos>".
Collection<int32_t> GetAufzeichnungen();

// Asks for the value of each "[…]" placeholder, left to right, and puts the answer in
// as an SQL text (quotes doubled inside a literal of the text). False, with the text
// unchanged, when an answer is empty or cancelled.
bool FinderPlatzhalterErsetzen(QString& sql);

// Shared with the marks upkeep.
// " and Titel like '<title up to its first ':' (or a '/' before it)>*'" with the title
// rule on and such a separator present (wildcards of the title escaped), otherwise
// " and Titel=<title>"; with another column in place of Titel when one is given.
QString TitelBedingung(const QString& titel, bool doppelpunktRegel, const QString& spalte = QStringLiteral("Titel"));
// The insert of a favourites-list mark of the user for the broadcast.
QString MarkierungEinfuegenSQL(const QString& benutzer, const cSendung& sendung, bool erinnerung,
                               const QString& optionen, bool aufzeichnung);
// "yyyymmddhhnn"
QString Zeitstempel12(double datum);

}
