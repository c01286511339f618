#pragma once
// Running the user's own finder SQL: the day placeholder, the bracket questions, the
// wizard's test count and the repairs of old source names. The statement runs as one
// read-only query; the engine refuses anything else.
#include "platform/dao/Dao.h"
#include <QString>

namespace ModulFinderLauf {

// The six-line text a new finder starts from.
QString FinderVorlage();
// Every "DateAnz()" (any case) as the Jet date literal of the day.
QString DateAnzErsetzen(const QString& sql, double datum);
// DateAnzErsetzen, then the bracket questions; false when a question was left empty.
bool FinderSQLVorbereiten(QString& sql, double datum);
// "Select * from TVDaten" → "Select * from FinderBasis".
QString QuelleReparieren(const QString& sql);
// "Order by Datum,Uhrzeit,Sendersorter" → "Order by Datum,Uhrzeit".
QString SortierungReparieren(const QString& sql);

// The count of the rows the statement yields, or -1 with the reason "(n) text" when the
// database refuses it (action statements and second statements included).
struct Zaehlung {
    long Anzahl = -1;
    QString Grund;
};
Zaehlung SQLZaehlen(const QString& sql);

// The wizard's "Testen": checks, day and bracket placeholders, the count and its message.
// Returns the count shown (-2 when it stopped before counting).
long SQLTesten(const QString& text, double datum);

}

