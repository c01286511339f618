#pragma once
// Small text pieces the page builders, the link dispatcher and the popup menus share.
#include "shared/Collection.h"
#include "shared/cSendung.h"

#include <QString>
#include <QVariant>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace ModulHTMLFragmente {

// The one-line extra text under a broadcast's title (genre, repeat note, original title,
// short description), as HTML: the listings' texts are escaped, their "<br>", "<b>" and
// "</b>" kept. Over 200 characters it is cut at a blank from position 200 down to 190
// and ends in a three-dots picture whose tooltip holds the rest.
QString SendungKurztextHTML(const QString& genre, const QString& kurzbeschreibung, bool kzFilm,
                            const QString& originaltitel, bool kzWiederholung);
// The same text whole and as plain text, for targets that are no page (the calendar).
QString SendungKurztext(const QString& genre, const QString& kurzbeschreibung, bool kzFilm, const QString& originaltitel,
                        bool kzWiederholung);

// Every occurrence of each word outside tags and entities, without regard to case,
// enclosed in a yellow span. The text is HTML (listing texts already escaped); the words
// are plain text as typed. Unchanged for no words or with SuchbegriffeMarkieren off.
QString SuchbegriffeHervorheben(const QString& text, const TextListe* woerter);
QString SuchbegriffeHervorheben(const QString& text, const TextListe* woerter, bool markieren);
// The same in the pages' code page, appended to ziel: one word is marked while the bytes
// are written, without the text built anew.
void SuchbegriffeHervorhebenAnhaengen(QByteArray& ziel, const QString& text, const TextListe* woerter, bool markieren);

// SuchbegriffeHervorheben on a text's bytes in the pages' code page, made once for a set of
// words. It holds where the bytes stand for the text one character each: a text with a
// character the code page lacks (written as "?") must take the QString way.
class Bytemarkierung {
public:
    Bytemarkierung() = default;
    Bytemarkierung(const TextListe* woerter, bool markieren);
    // Marks nothing in any text: no words, or marking off.
    bool Leer() const { return m_woerter.empty(); }
    enum class Ergebnis { Unveraendert, Markiert, Offen };
    // Unveraendert: the text stays as it is. Markiert: its marked bytes are in ziel (which is
    // overwritten). Offen: the bytes cannot tell (a word or the text outside what they show
    // alike, or the marks' own form in the text).
    Ergebnis Markieren(QByteArrayView text, QByteArray& ziel) const;
    // The words this was made for, to tell whether it fits another page's.
    bool Fuer(const TextListe* woerter, bool markieren) const;

private:
    struct Wort {
        QByteArray bytes;
        bool markiertImText = true;   // false: a plain text leaves it out (empty, or a number the rule skips)
        std::array<bool, 256> erstes{};   // the bytes it can begin with, by their folded character
        std::array<bool, 256> halt{};     // those and the bytes of a tag's edge or an entity's start
    };
    std::vector<Wort> m_woerter;
    std::array<bool, 256> m_erstesIrgendeines{};
    // Those bytes themselves where they are two at most (a word's letter in both cases).
    std::array<unsigned char, 2> m_ersteWenige{};
    int m_ersteZahl = 0;
    QStringList m_roh;
    bool m_markieren = false;
    bool m_entscheidbar = true;
};

// "mailto:?subject=…&body=…" recommending the broadcast.
QString GetEmpfehlungsMailto(const QString& titel, const QString& sendungID);
// Lower-case letters, digits and "()" stay; everything else becomes %XX of its
// Windows-1252 code.
QString URLKodieren(const QString& text);

// The Pos of every "sendungsoptionen:<Pos>" link of a page file, in file order,
// duplicates kept; empty for a missing file.
std::vector<int32_t> GetSendungPositionenDerSeite(const QString& pfad);
// The broadcast behind a "'Sendungsoptionen:<Pos>…'" link, loaded from the database;
// an empty record (Pos 0) when the link holds none. Never null.
std::shared_ptr<cSendung> GetSendungsoptionenPos(const QString& linktext);
// The Pos of such a link without loading it; 0 when it holds none.
int32_t SendungsoptionenPosAusLink(const QString& linktext);

// The file part of a location, lower case, cut before "#" (a query stays).
QString GetSeitenname(const QString& location);

// Key and value of one "key=value" entry, blanks and tabs trimmed; the value without
// one leading and one trailing double quote.
QString GetZeilenSchluessel(const QString& zeile);
QString GetZeilenWert(const QString& zeile);

// Whole decimal digits only (no sign, no blanks) that fit a positive 32-bit number; 0
// otherwise. Numbers taken from links go through this before they reach SQL.
int32_t PositiveZahl(const QString& text);

}
