#pragma once
// The text helpers of the pages, in one place: escaping, the extra text of a broadcast,
// search-word marking, the hex form of search words, the recommendation link, search
// expressions and the scaled pictures.
#include "guidora/pages/ModulSuchausdruck.h"
#include "platform/dao/Dao.h"
#include "shared/Collection.h"
#include <QString>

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

// The same condition, asked on db, the connection the caller's query then runs on: where
// the index finds few broadcasts, the numbers of their index rows stand in the condition, so
// the index is read once; several words are first looked up by a few trigrams of each. Until Freigeben db keeps the read snapshot those numbers were read in; the
// caller opens its query before and then lets go, so that both see the same rows.
class Suchbedingung {
public:
    Suchbedingung() = default;
    Suchbedingung(const QString& ausdruck, const QString& felder, Dao::Database& db);
    Suchbedingung(const ModulSuchausdruck::Suchausdruck& ausdruck, Dao::Database& db);
    const QString& Sql() const { return m_sql; }
    void Freigeben();

private:
    QString m_sql;
    Dao::Zeilenleser m_stand;
};

// A scaled copy of the picture in the temporary folder (by width when hoehe < 1).
QString BildVerkleinern(const QString& quelle, int breite, int hoehe);

}
