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

}
