#include "platform/core/Laufzeitfehler.h"
#include "shared/Collection.h"
#include "shared/ModulJokerErsetzen.h"
#include "shared/ModulTextZeile2CollectionArray.h"
#include <QStringList>
#include <gtest/gtest.h>

using namespace ModulTextZeile2CollectionArray;
using namespace ModulJokerErsetzen;

namespace {

QStringList Liste(const TextListe& t)
{
    QStringList l;
    for (const QString& s : t)
        l << s;
    return l;
}

struct Teilung {
    const char* text;
    const char* trenn;
    const char* trenn2;
    bool zitate, trimmen, behalten;
    QStringList erwartet;
};

TEST(TextZeile2Collection, Tabelle)
{
    const Teilung faelle[] = {
        {"a,,b", ",", "", true, true, false, {"a", "", "b"}},
        {"abc,", ",", "", true, true, false, {"abc", ""}},
        {"", ",", "", true, true, false, {}},
        {"    ", ",", "", true, true, false, {}},
        {"  a ,  b  , c ", ",", "", true, true, false, {"a", "b", "c"}},
        {"a , ", ",", "", true, true, false, {"a", ""}},
        {"  a ,  b ", ",", "", true, false, false, {"  a ", "  b "}},
        {"Krimi \"Der Alte\" -\"Tatort Wien\"", " ", "", true, true, true,
         {"Krimi", "\"Der Alte\"", "-\"Tatort Wien\""}},
        {"Krimi \"Der Alte\" -\"Tatort Wien\"", " ", "", true, true, false, {"Krimi", "Der Alte", "-Tatort Wien"}},
        // An unclosed quote runs to the end and keeps its opening quote.
        {"a,\"b,c", ",", "", true, true, false, {"a", "\"b,c"}},
        // Letters behind a closing quote are dropped up to the next separator.
        {"\"wort\"mehr,zweites", ",", "", true, true, false, {"wort", "zweites"}},
        {"a -\"\"", " ", "", true, true, false, {"a", "-"}},
        {"\"a,b\",c", ",", "", true, true, false, {"a,b", "c"}},
        {"\"a,b\",c", ",", "", false, true, false, {"\"a", "b\"", "c"}},
        {"\" a \",x", ",", "", true, true, true, {"\" a \"", "x"}},
        {"ZDF;ARD;", ";", "", true, true, false, {"ZDF", "ARD", ""}},
        // The nearer separator ends a field; the first wins a tie.
        {"a;b|c;d", ";", "|", true, true, false, {"a", "b", "c", "d"}},
        {"a;b|", ";", "|", true, true, false, {"a", "b", ""}},
        {"z1\r\nz2\nz3\r\n", "\r\n", "\n", true, true, false, {"z1", "z2", "z3", ""}},
        {"x<>y", "<>", "<", true, true, false, {"x", "y"}},
        {"nur", ",", "", true, true, false, {"nur"}},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Liste(TextZeile2Collection(f.text, f.trenn, f.trenn2, f.zitate, f.trimmen, f.behalten)), f.erwartet)
            << "\"" << f.text << "\" at \"" << f.trenn << "\"";
}

TEST(TextZeile2Collection, HilfenUndVerbinden)
{
    EXPECT_EQ(AnfuehrungszeichenEntfernen("\"a\""), "a");
    EXPECT_EQ(AnfuehrungszeichenEntfernen("\"\""), "");
    EXPECT_EQ(AnfuehrungszeichenEntfernen("\""), "\"");
    EXPECT_EQ(AnfuehrungszeichenEntfernen("\"a"), "\"a");
    EXPECT_EQ(ErstesNichtLeerzeichen("  a", 1), 3);
    EXPECT_EQ(ErstesNichtLeerzeichen("  a", 4), 0);
    EXPECT_EQ(ErstesNichtLeerzeichen("   ", 1), 0);
    EXPECT_EQ(ErstesNichtLeerzeichen("\ta", 1), 1);  // a tab is no blank

    TextListe l;
    l.Add("a");
    l.Add("b");
    EXPECT_EQ(Collection2TextZeile(l, ";", false), "a;b");
    EXPECT_EQ(Collection2TextZeile(l, ";", true), "\"a\";\"b\"");
    EXPECT_EQ(Collection2TextZeile(nullptr, ";", true), "");
    EXPECT_EQ(Collection2TextZeile(TextListe(), ";", true), "");
    const QString zeile = "eins, \"zwei, drei\",vier";
    EXPECT_EQ(Collection2TextZeile(TextZeile2Collection(zeile, ",", "", true, true, true), ",", false),
              "eins,\"zwei, drei\",vier");
}

TEST(JokerErsetzen, Tabelle)
{
    struct {
        const char* text;
        const char* suche;
        const char* ersatz;
        const char* erwartet;
    } const faelle[] = {
        {"Film: [TITEL] auf [Sender]", "[Titel]", "Tatort", "Film: Tatort auf [Sender]"},
        {"aaa", "aa", "X", "Xa"},
        {"it's Joe's", "'", "''", "it''s Joe''s"},
        {"Zeile<br>zwei<BR>", "<br>", "\r\n", "Zeile\r\nzwei\r\n"},
        {"Krimi und krimi", "krimi", "<[mark]>Krimi</[mark]>", "<[mark]>Krimi</[mark]> und <[mark]>Krimi</[mark]>"},
        {"nichts", "x", "y", "nichts"},
        {"Straße STRASSE", "straße", "S", "S STRASSE"},
        {"ÄRGER ärger", "ärger", "x", "x x"},
        {"abc", "", "x", "abc"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(JokerErsetzen(f.text, f.suche, f.ersatz), QString(f.erwartet)) << f.text;

    EXPECT_EQ(AnzahlVorkommen("aaaa", "aa"), 3);
    EXPECT_EQ(AnzahlVorkommen("A\"b\"'c", "\""), 2);
    EXPECT_EQ(AnzahlVorkommen("Titel TITEL", "titel"), 2);
    EXPECT_EQ(AnzahlVorkommen("abc", "x"), 0);
    EXPECT_EQ(AnzahlVorkommen("abc", ""), 0);
}

TEST(Collection, SchluesselOhneGrossKleinschreibung)
{
    Collection<int> c;
    c.Add(1, "TV München");
    c.Add(2, "ZDF");
    c.Add(3);
    EXPECT_EQ(c.Count(), 3);
    EXPECT_EQ(c.Item("tv MÜNCHEN"), 1);
    EXPECT_EQ(c("zdf"), 2);
    EXPECT_EQ(c(3), 3);
    EXPECT_EQ(c.IndexVon("ZdF"), 2);
    EXPECT_EQ(c.Schluessel(1), "TV München");

    auto nummer = [](auto&& f) {
        try {
            f();
        } catch (const Laufzeitfehler& e) {
            return e.Nummer;
        }
        return 0L;
    };
    EXPECT_EQ(nummer([&] { c.Add(9, "zdf"); }), 457);
    EXPECT_EQ(nummer([&] { c.Item("ARD"); }), 5);
    EXPECT_EQ(nummer([&] { c.Item(0); }), 9);
    EXPECT_EQ(nummer([&] { c.Item(4); }), 9);
    EXPECT_EQ(c.Count(), 3);

    c.Add(0, "ARD", 1);      // before the first
    c.Add(5, "Arte", 0, 2);  // after the second
    std::vector<int> werte(c.begin(), c.end());
    EXPECT_EQ(werte, (std::vector<int>{0, 1, 5, 2, 3}));
    EXPECT_EQ(c("zdf"), 2);
    c.Remove("tv münchen");
    c.Remove(1);
    werte.assign(c.begin(), c.end());
    EXPECT_EQ(werte, (std::vector<int>{5, 2, 3}));
    EXPECT_EQ(c.IndexVon("arte"), 1);
    EXPECT_FALSE(c.Enthaelt("ARD"));
}

}
