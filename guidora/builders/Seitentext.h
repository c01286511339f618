#pragma once
// The text helpers of the pages, in one place: escaping, the extra text of a broadcast,
// search-word marking, the hex form of search words, the recommendation link, search
// expressions and the scaled pictures.
#include "shared/Collection.h"
#include <QString>

namespace Dao {
class Database;
}

namespace Seitentext {

QString HTMLText(const QString& text);
QString HTMLTextMitFormat(const QString& text);
// Each of the first six characters a blank as "&nbsp;", then a blank second-to-last.
QString LeerzeichenZuNbsp(const QString& text);
// The one-line extra text, escaped.
QString SendungKurztextHTML(const QString& genre, const QString& kurzbeschreibung, bool kzFilm,
                            const QString& originaltitel, bool kzWiederholung);
// Marks the words in (escaped) text; unchanged without words or with marking off.
QString SuchbegriffeHervorheben(const QString& text, const TextListe* woerter);
QString TextZuHex(const QString& text);
QString GetEmpfehlungsMailto(const QString& titel, const QString& sendungID);
QString SuchausdruckZuSQL(const QString& ausdruck, const QString& felder);
// The same, asking the text index on db, a connection the caller keeps open for its query.
QString SuchausdruckZuSQL(const QString& ausdruck, const QString& felder, Dao::Database& db);
// A scaled copy of the picture in the temporary folder (by width when hoehe < 1).
QString BildVerkleinern(const QString& quelle, int breite, int hoehe);

}
