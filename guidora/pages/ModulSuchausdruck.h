#pragma once
// A user's search text as the condition of a Where clause over the listings query.
#include "shared/Collection.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace ModulSuchausdruck {

// A search text and its field list, split once: the words with their quotes (as the
// conditions read them) and the column names. The condition, the index query and the
// marking of the words on a page all take the same split.
struct Suchausdruck {
    Suchausdruck() = default;
    Suchausdruck(const QString& suchausdruck, const QString& felder);
    TextListe woerter;
    QStringList namen;   // see SuchausdruckZuSQL
    // The words as the pages mark them: without their quotes, "-" kept.
    TextListe Markierwoerter() const;
};

// The condition (Jet SQL, without "Where") that matches every word of the expression in
// the blank-joined text of the listed columns ("Sendung" stands for "Titel";
// "Kategorietext" brings "Genre" along). Words in double quotes match as whole words
// only, a leading "-" negates a word; "*", "?", "#" and "[…]" typed by the user are
// patterns. A column that is Null counts as empty. The empty text when the expression
// holds no word: callers then choose their own condition. Names in the field list that
// are no plain column names are left out. Never raises.
QString SuchausdruckZuSQL(const QString& suchausdruck, const QString& felder);
QString SuchausdruckZuSQL(const Suchausdruck& ausdruck);

// The same condition through the text index SendungenSuche, which finds the same rows: the
// index answers the words it can answer exactly, the others keep their condition. With
// nachBeginn the index is only looked up per row, so that a query ordered by start can read
// in that order and stop early; without it, the index's rows drive the query. The empty
// text when no word goes through the index or a listed column is not in it. kandidaten:
// the index rows (rowid of SendungenSuche) the index query (TextindexAusdruck) finds, read
// just before in the same read snapshot; they then stand in the condition in place of that
// query.
// ohneSendernamen: no channel's name holds a word the index answers (SendernamenAbfrage
// found no row, in the same read snapshot); the channel's half of each index query is then
// left out, since it matches no row. vorauswahl: kandidaten are what TextindexVorauswahl
// found, more than the words' rows; each word the index answers then keeps its own
// condition beside them. Where a channel's name may hold a word they are not used.
QString SuchausdruckMitTextindex(const QString& suchausdruck, const QString& felder, bool nachBeginn,
                                 const QList<qint64>* kandidaten = nullptr, bool ohneSendernamen = false,
                                 bool vorauswahl = false);
QString SuchausdruckMitTextindex(const Suchausdruck& ausdruck, bool nachBeginn, const QList<qint64>* kandidaten = nullptr,
                                 bool ohneSendernamen = false, bool vorauswahl = false);

// A query for one channel whose name holds one of the words the index answers, where the
// channel's name is a listed field and the condition through the index tests it; empty
// when it is none.
QString SendernamenAbfrage(const Suchausdruck& ausdruck);

// The index query (FTS5) for the words of the expression the index answers, to count the
// candidates; empty when there are none.
QString TextindexAusdruck(const QString& suchausdruck, const QString& felder);
QString TextindexAusdruck(const Suchausdruck& ausdruck);

// Where two words or more go through the index: an index query for every row that may hold
// them all, a few trigrams of each word in any order and column (more rows than
// TextindexAusdruck finds, at a fraction of its cost: the words' own conditions then tell
// their rows among them, which where several words must meet are few). Empty otherwise.
QString TextindexVorauswahl(const Suchausdruck& ausdruck);

}
