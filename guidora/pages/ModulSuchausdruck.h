#pragma once
// A user's search text as the condition of a Where clause over the listings query.
#include <QString>

namespace ModulSuchausdruck {

// The condition (Jet SQL, without "Where") that matches every word of the expression in
// the blank-joined text of the listed columns ("Sendung" stands for "Titel";
// "Kategorietext" brings "Genre" along). Words in double quotes match as whole words
// only, a leading "-" negates a word; "*", "?", "#" and "[…]" typed by the user are
// patterns. A column that is Null counts as empty. The empty text when the expression
// holds no word: callers then choose their own condition. Names in the field list that
// are no plain column names are left out. Never raises.
QString SuchausdruckZuSQL(const QString& suchausdruck, const QString& felder);

// A narrowing of the same search through the text index SendungenSuche: a condition on
// Sendungen.Pos that every broadcast the condition above finds also meets, to be joined
// to it with "and". The empty text when the index cannot narrow it (a column outside
// the index, or no word of three characters or more without patterns or blanks).
QString SuchausdruckVorauswahl(const QString& suchausdruck, const QString& felder);

}
