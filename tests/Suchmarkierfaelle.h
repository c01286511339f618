#pragma once
// Broadcasts and searches for the search pages' marked words, the same for both looks:
// umlauts and other letters of the code page in both cases, words of different case,
// several words, adjacent and overlapping matches, texts to escape, a character outside
// the code page, a text holding the marks' own form, symbols, marks and past rows.
#include "fixtures/Fernsehdaten.h"

#include <functional>

namespace Suchmarkierfaelle {

// anlegen(sender, h, m, dauer, titel, more columns): the broadcast's Pos.
using Anleger = std::function<int32_t(const char*, int, int, int, const QString&, Testdaten::Spalten)>;

struct Gemerkt {
    int32_t favorit = 0, aufgezeichnet = 0, erinnert = 0;
};

inline Gemerkt Anlegen(const Anleger& anlegen)
{
    Gemerkt g;
    g.favorit = anlegen("ard", 21, 0, 60, QStringLiteral("Müller & Söhne: KRIMI-Abend"),
                        {{"Genre", Variant(QStringLiteral("Krimi"))},
                         {"KurzBeschreibung", Variant(QStringLiteral("Ein krimi für <Groß> und Klein, MÜLLER ermittelt"))},
                         {"Bewertung", Variant(int32_t(3))},
                         {"Kurzkritik", Variant(QStringLiteral("Spannend"))},
                         {"KzFilm", Variant(true)},
                         {"KzHDTV", Variant(true)},
                         {"KzUntertitel", Variant(true)}});
    g.aufgezeichnet = anlegen("zdf", 21, 15, 45, QStringLiteral("Kommissar Flensburg: KrimiKrimi"),
                              {{"Genre", Variant(QStringLiteral("Krimi"))},
                               {"KurzBeschreibung", Variant(QStringLiteral("kommissar trifft FLENSBURGER; 2 Fälle, aaa"))},
                               {"Originaltitel", Variant(QStringLiteral("Flensburg Files"))},
                               {"KzWiederholung", Variant(true)},
                               {"Aktualisierung", Variant(int32_t(2))},
                               {"Showview", Variant(QStringLiteral("4711"))}});
    g.erinnert = anlegen("ard", 22, 30, 30, QStringLiteral("Tom &amp; Jerry <b>krimi</b>"),
                         {{"Genre", Variant(QStringLiteral("Trick"))},
                          {"KurzBeschreibung", Variant(QStringLiteral("Katz & Maus: amp, AMP & Co."))},
                          {"Bewertung", Variant(int32_t(5))}});
    anlegen("zdf", 22, 0, 30, QStringLiteral("Ärger, ÄRGER, ärger auf der Straße"),
            {{"KurzBeschreibung", Variant(QStringLiteral("Œuvre und œuvre, Šafařík, ŸŸ ÿÿ, µ-Welt"))}, {"Kz16zu9", Variant(true)}});
    anlegen("ard", 23, 0, 30, QStringLiteral("Wer weiß? Krimi-Quiz"),
            {{"Genre", Variant(QStringLiteral("Quiz"))}, {"KurzBeschreibung", Variant(QStringLiteral("WEISS oder weiß, Ωmega krimi"))}});
    anlegen("zdf", 23, 30, 30, QStringLiteral("[MARK] krimi aa"), {{"KurzBeschreibung", Variant(QStringLiteral("mark und <[mark]> krimi"))}});
    // Past and running at 20:30.
    anlegen("ard", 18, 0, 60, QStringLiteral("Krimi von gestern 2"),
            {{"Genre", Variant(QStringLiteral("Krimi"))}, {"Bewertung", Variant(int32_t(1))}, {"KzDolby", Variant(true)}});
    anlegen("zdf", 20, 0, 60, QStringLiteral("Krimi läuft: Flensburg"), {{"KurzBeschreibung", Variant(QStringLiteral("Jetzt, 1 Krimi & 2 Kommissare"))}});
    anlegen("ard", 21, 0, 30, QStringLiteral("Kein Treffer"), {{"KurzBeschreibung", Variant(QStringLiteral("Nichts"))}});
    return g;
}

// The searches: words as typed, in the title, short text, genre and original title.
struct Suche {
    const char* fall;
    const char* text;
};
inline constexpr Suche Suchen[] = {
    {"krimi", "krimi"},         {"zwei", "Kommissar Flensburg"}, {"umlaut", "ärger"},   {"amp", "amp"},
    {"zahl", "krimi 2"},        {"zeichen", "œuvre ÿ µ"},        {"und", "Müller & Söhne"}, {"mark", "mark"},
    {"weiss", "weiß"},          {"paar", "aa Krimi"},           {"gross", "KRIMI krimi"},
};
inline const QString Felder = QStringLiteral("Sendung,Kurzbeschreibung,Kategorietext,Originaltitel");

}  // namespace Suchmarkierfaelle
