#include "TestHilfen.h"
#include "fixtures/Fernsehdaten.h"
#include "guidora/pages/ModulHTML.h"
#include "guidora/pages/ModulHTMLFragmente.h"
#include "platform/core/Cp1252.h"
#include "shared/ModulInfDatei.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ModulHTMLFragmente;
using ModulHTML::HTMLBereinigen;
using ModulHTML::HTMLText;

namespace {

const QString kDreiPunkte = QStringLiteral("<img align=baseline src='gifs\\velmora_symbol-dreipunkte.gif' alt='...");

TEST(HTMLText, MaskiertAlleSonderzeichen)
{
    EXPECT_EQ(HTMLText(QStringLiteral("a<b>&\"c'd")), QStringLiteral("a&lt;b&gt;&amp;&quot;c&#39;d"));
    EXPECT_EQ(ModulHTML::HTMLTextMitFormat(QStringLiteral("x<BR>y<b>z</B><script>")),
              QStringLiteral("x<br>y<b>z</b>&lt;script&gt;"));
}

TEST(HTMLBereinigen, FeindlichesHTML)
{
    struct Fall {
        const char* ein;
        const char* aus;
    } faelle[] = {
        {"<p>Text <b>fett</b></p>", "<p>Text <b>fett</b></p>"},
        {"a<script>alert(1)</script>b", "ab"},
        {"a<SCRIPT src=x></SCRIPT >b", "ab"},
        {"<img src=x onerror=alert(1)>", "<img src=\"x\">"},
        {"<img src='bilder/a.jpg' alt=\"it's\">", "<img src=\"bilder/a.jpg\" alt=\"it&#39;s\">"},
        {"<a href=\"javascript:alert(1)\">x</a>", "<a>x</a>"},
        {"<a href=\"jav&#x61;script:alert(1)\">x</a>", "<a>x</a>"},
        {"<a href=\" JaVaScRiPt:x\">x</a>", "<a>x</a>"},
        {"<a href=\"sendung.html?[Addon001:1]\">x</a>", "<a>x</a>"},
        {"<a href=\"http://h/sendung.html?[StartFreshKick]\">x</a>", "<a>x</a>"},
        {"<a href=\"x.html?'Sendungsoptionen:5'\">x</a>", "<a>x</a>"},
        {"<a href=\"https://example.org/a?b=1&amp;c=2\" target=_blank>x</a>",
         "<a href=\"https://example.org/a?b=1&amp;c=2\">x</a>"},
        {"<div style=\"background:url(javascript:x)\" class=k>y</div>", "<div class=\"k\">y</div>"},
        {"<iframe src=http://x></iframe>z", "z"},
        {"<meta http-equiv=refresh content=0>z", "z"},
        {"<!-- <script>x</script> -->z", "z"},
        {"1 < 2 & 3 > 2 &amp; &uuml;", "1 &lt; 2 &amp; 3 &gt; 2 &amp; &uuml;"},
        {"<b onclick=\"x\" onmouseover='y'>t</b>", "<b>t</b>"},
        {"<img src=\"file:///etc/passwd\">", "<img>"},
        {"<b>offen", "<b>offen"},
        {"x<b attr=\"unclosed", "x"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(HTMLBereinigen(QString::fromUtf8(f.ein)), QString::fromUtf8(f.aus)) << f.ein;
}

TEST(SendungKurztextHTML, Regeln)
{
    struct Fall {
        const char* g;
        const char* k;
        bool film;
        const char* o;
        bool wdh;
        const char* erwartet;
    } faelle[] = {
        {"Krimi", "Krimi", false, "", true, "Krimi"},
        {"Krimi", "Krimi, D 2010", false, "", true, "Krimi, D 2010"},
        {"Krimi", "Spannend", false, "", true, "Krimi, Wiederholung, Spannend"},
        {"Krimi", "Spannend", false, "", false, "Krimi, Spannend"},
        {"Krimi", "", false, "Blue", true, "Krimi, Wiederholung, 'Blue'"},
        // Our quotes stand bare; the title's own characters are escaped.
        {"Rock & Pop", "", false, "Rock 'n' <Roll>", false, "Rock &amp; Pop, 'Rock &#39;n&#39; &lt;Roll&gt;'"},
        {"Krimi", "", true, "Blue", true, "Krimi, Wiederholung"},
        {"", "Spannend", false, "Blue", true, "Wiederholung, Spannend"},
        {"", "", false, "Blue", true, ""},
        {"Show", "Tom & <i>Jerry</i><br>neu", false, "", false, "Show, Tom &amp; &lt;i&gt;Jerry&lt;/i&gt;<br>neu"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(SendungKurztextHTML(QString::fromUtf8(f.g), QString::fromUtf8(f.k), f.film, QString::fromUtf8(f.o),
                                      f.wdh),
                  QString::fromUtf8(f.erwartet))
            << f.g << "/" << f.k;
}

TEST(SendungKurztextHTML, Laengenschnitt)
{
    const QString genau200(200, u'x');
    EXPECT_EQ(SendungKurztextHTML({}, genau200, false, {}, false), genau200);

    const QString ohneBlank(201, u'x');
    EXPECT_EQ(SendungKurztextHTML({}, ohneBlank, false, {}, false), QString(200, u'x') + kDreiPunkte + "x'>");

    // A blank at 195: the cut is there; the rest loses its formatting tags and is escaped.
    const QString text = QString(194, u'a') + u' ' + QStringLiteral("bbbbb<b>c</b><br>d'e\" f");
    EXPECT_EQ(SendungKurztextHTML({}, text, false, {}, false),
              QString(194, u'a') + kDreiPunkte + QStringLiteral("bbbbb c  d&#39;e&quot; f'>"));

    // The visible part keeps its tags; a tag cut in two is shown as text, not as markup.
    const QString ganz = QString(196, u'a') + QStringLiteral("<b>c") + QString(10, u'z');
    EXPECT_EQ(SendungKurztextHTML({}, ganz, false, {}, false),
              QString(196, u'a') + QStringLiteral("<b>c") + kDreiPunkte + QString(10, u'z') + "'>");
    const QString geteilt = QString(198, u'a') + QStringLiteral("<b>c") + QString(10, u'z');
    EXPECT_EQ(SendungKurztextHTML({}, geteilt, false, {}, false),
              QString(198, u'a') + QStringLiteral("&lt;b") + kDreiPunkte + QStringLiteral("&gt;c") + QString(10, u'z') + "'>");

    // A title cut in two: our opening quote stays bare in the visible part, the closing one
    // goes into the alt attribute escaped, where a bare one would end the attribute.
    const QString genre(190, u'g');
    EXPECT_EQ(SendungKurztextHTML(genre, {}, false, QStringLiteral("Blue 'Moon' & Sun"), false),
              genre + QStringLiteral(", 'Blue") + kDreiPunkte + QStringLiteral("&#39;Moon&#39; &amp; Sun&#39;'>"));
    // Both quotes in the attribute; a title without a blank cut before its last letter.
    EXPECT_EQ(SendungKurztextHTML(QString(197, u'g'), {}, false, QString(10, u'o'), false),
              QString(197, u'g') + QStringLiteral(",") + kDreiPunkte + QStringLiteral("&#39;") + QString(10, u'o') +
                  QStringLiteral("&#39;'>"));
    EXPECT_EQ(SendungKurztextHTML(QString(186, u'g'), {}, false, QString(12, u'o'), false),
              QString(186, u'g') + QStringLiteral(", '") + QString(11, u'o') + kDreiPunkte + QStringLiteral("o&#39;'>"));
}

TextListe Woerter(std::initializer_list<const char*> w)
{
    TextListe l;
    for (const char* s : w)
        l.Add(QString::fromUtf8(s));
    return l;
}

QString Gelb(const QString& s) { return QStringLiteral("<span style='background-color: #FFFF00'>") + s + "</span>"; }

TEST(SuchbegriffeHervorheben, Regeln)
{
    const TextListe leer;
    EXPECT_EQ(SuchbegriffeHervorheben(QStringLiteral("Krimi"), nullptr, true), QStringLiteral("Krimi"));
    EXPECT_EQ(SuchbegriffeHervorheben(QStringLiteral("Krimi"), &leer, true), QStringLiteral("Krimi"));
    const TextListe krimi = Woerter({"krimi"});
    EXPECT_EQ(SuchbegriffeHervorheben(QStringLiteral("Krimi"), &krimi, false), QStringLiteral("Krimi"));

    // Plain text: the word shows as typed.
    EXPECT_EQ(SuchbegriffeHervorheben(QStringLiteral("Ein Krimi, KRIMI"), &krimi, true),
              QStringLiteral("Ein ") + Gelb("krimi") + ", " + Gelb("krimi"));
    // HTML: only outside tags, the text's own letters kept, to the end of the text.
    EXPECT_EQ(SuchbegriffeHervorheben(QStringLiteral("<a title='Krimi'>Krimi</a> Krimi"), &krimi, true),
              QStringLiteral("<a title='Krimi'>") + Gelb("Krimi") + "</a> " + Gelb("Krimi"));

    // The numeric rule of plain text, in both word orders.
    const TextListe zweiKrimi = Woerter({"2", "Krimi"});
    EXPECT_EQ(SuchbegriffeHervorheben(QStringLiteral("2 Krimi"), &zweiKrimi, true), QStringLiteral("2 ") + Gelb("Krimi"));
    const TextListe krimiZwei = Woerter({"Krimi", "2"});
    EXPECT_EQ(SuchbegriffeHervorheben(QStringLiteral("2 Krimi"), &krimiZwei, true),
              Gelb("2") + " " + Gelb("Krimi"));
    const TextListe vier = Woerter({"4", "a", "b"});
    EXPECT_EQ(SuchbegriffeHervorheben(QStringLiteral("x4"), &vier, true), QStringLiteral("x") + Gelb("4"));
    // A negative number is no word either; a spelled-out infinity is one.
    const TextListe minusEins = Woerter({"-1", "x"});
    EXPECT_EQ(SuchbegriffeHervorheben(QStringLiteral("-1 x"), &minusEins, true), QStringLiteral("-1 ") + Gelb("x"));
    const TextListe unendlich = Woerter({"-inf", "x"});
    EXPECT_EQ(SuchbegriffeHervorheben(QStringLiteral("-inf x"), &unendlich, true), Gelb("-inf") + " " + Gelb("x"));

    // An empty word marks nothing, also in HTML.
    const TextListe mitLeer = Woerter({"", "x"});
    EXPECT_EQ(SuchbegriffeHervorheben(QStringLiteral("<b>x</b>"), &mitLeer, true), QStringLiteral("<b>") + Gelb("x") + "</b>");
}

TEST(SuchbegriffeHervorheben, EntitaetenUndMarkupImWort)
{
    // Entities stay whole; a typed "&" finds the escaped one.
    const TextListe amp = Woerter({"amp"});
    EXPECT_EQ(SuchbegriffeHervorheben(QStringLiteral("Tom &amp; Jerry"), &amp, true), QStringLiteral("Tom &amp; Jerry"));
    const TextListe und = Woerter({"&"});
    EXPECT_EQ(SuchbegriffeHervorheben(QStringLiteral("Tom &amp; Jerry"), &und, true),
              QStringLiteral("Tom ") + Gelb("&amp;") + " Jerry");
    // A word with markup in it is inserted as text.
    const TextListe boese = Woerter({"<img src=x onerror=alert(1)>"});
    const QString ergebnis = SuchbegriffeHervorheben(QStringLiteral("nichts"), &boese, true);
    EXPECT_EQ(ergebnis, QStringLiteral("nichts"));
    const QString mitTreffer =
        SuchbegriffeHervorheben(QStringLiteral("&lt;img src=x onerror=alert(1)&gt;"), &boese, true);
    EXPECT_FALSE(mitTreffer.contains(QStringLiteral("<img")));
}

TEST(SuchbegriffeHervorheben, InDerCodepageWieAlsText)
{
    const char* const texte[] = {
        "Ein Krimi, KRIMI und kRiMi",     "Krimi<br>mit <b>Krimi</b> Krimi", "<a title='Krimi'>Krimi</a> Krimi",
        "Tom &amp; Jerry &amp;amp; &#39;", "Straße, STRASSE, straße",        "Ärzte ärzte ÄRZTE",
        "2 Krimis, 12 Krimis",            "Krimikrimikrimi",                 "&lt;b&gt;Krimi&lt;/b&gt;",
        "x &krimi; Krimi",                "Kr<i>imi</i> Krim",               "",
        "Ωmega Ω ω",                      "Krimi <[mark]> Krimi",            "&amp",
        "-inf und -INF, 1 und -1",
    };
    const char* const woerter[] = {"krimi", "KRIMI", "Krimi", "&", "amp", "straße", "ärzte", "2", "12", "krimikrimi",
                                   "<b>", "i", "Ω", "ω", "mark", "", "'", "-inf", "1", "-1"};
    for (const bool markieren : {true, false})
        for (const char* t : texte)
            for (const char* w : woerter) {
                const QString text = QString::fromUtf8(t);
                TextListe liste;
                liste.Add(QString::fromUtf8(w));
                QByteArray bytes("vorn:");
                SuchbegriffeHervorhebenAnhaengen(bytes, text, &liste, markieren);
                EXPECT_EQ(bytes, "vorn:" + Plattform::ZuCp1252(SuchbegriffeHervorheben(text, &liste, markieren)))
                    << t << " / " << w << " / " << markieren;
            }
    // Several words, and none.
    TextListe zwei;
    zwei.Add(QStringLiteral("krimi"));
    zwei.Add(QStringLiteral("ein"));
    QByteArray bytes;
    SuchbegriffeHervorhebenAnhaengen(bytes, QStringLiteral("Ein Krimi"), &zwei, true);
    EXPECT_EQ(bytes, Plattform::ZuCp1252(SuchbegriffeHervorheben(QStringLiteral("Ein Krimi"), &zwei, true)));
    bytes.clear();
    SuchbegriffeHervorhebenAnhaengen(bytes, QStringLiteral("Krimi"), nullptr, true);
    EXPECT_EQ(bytes, "Krimi");
}

// The marking on a text's bytes against the QString marking of the same text, over every
// pair of a tricky text and a set of words: cases, umlauts and the code page's other
// letters, entities and tags, overlapping and adjacent words, numbers, empty words.
TEST(SuchbegriffeHervorheben, AufDenBytesWieAlsText)
{
    const char* const texte[] = {
        "Ein Krimi, KRIMI und kRiMi",
        "KrimiKrimi aaa aaaa",
        "Krimi<br>mit <b>Krimi</b> Krimi",
        "<FONT FACE=Verdana Size = 2> Krimi, Ein krimi",
        "<a title='Krimi'>Krimi</a> Krimi <img alt=krimi>",
        "Tom &amp; Jerry &amp;amp; &#39;quote&#39; 39",
        "Katz &amp; Maus: amp, AMP &amp; Co.",
        "&lt;b&gt; lt gt &LT; &#x41;x41 &#X4a; &#12345678; 123 &#; &; & ;",
        "&a234567890123456789012345678901; &a2345678901234567890123456789012; a23",
        "Straße, STRASSE, straße, ß",
        "Ärger, ÄRGER, ärger, aRGER",
        "Œuvre und œuvre, Šafarík, ŠAFARÍK, ŸŸ ÿÿ, µ-Welt, € ‚ …",
        "2 Fälle, 1 Krimi, 12 Krimis, 2,0 und 20",
        "Wer weiß? ? ?? krimi?",
        "krimi<",
        "a<b a>b",
        "a>b Krimi> kkrimi, Kkrimi",
        "",
        "[mark] krimi",
        "Krimi <[MARK]> Krimi",
        "-inf und -INF, 1 und -1, x",
    };
    const std::initializer_list<const char*> woerter[] = {
        {"krimi"}, {"KRIMI", "krimi"}, {"Krimi", "ein"}, {"aa"}, {"a", "aa"}, {"aa", "a"}, {"amp"}, {"&"}, {"amp;"}, {"lt"},
        {"39"}, {"x41"}, {"a23"}, {"ärger"}, {"ÄRGER", "ß"}, {"strasse"}, {"œuvre", "ÿ", "µ"}, {"š", "Ÿ"}, {"2"},
        {"krimi", "2"}, {"2", "krimi"}, {"1", "krimi", "2"}, {"2,0", "x"}, {"a", "b"}, {"b", "a"}, {"img"}, {"<b>"},
        {"\"x\""}, {"'"}, {""}, {"", "krimi"}, {"mark"}, {"k", "kr", "kri"}, {"€"}, {"?"}, {"weiß?"}, {"Kommissar", "Flensburg"},
        {";"}, {"#"}, {"-inf", "x"}, {"-1", "x"},
    };
    const QByteArray eigene("[mark]");
    int markiert = 0;
    for (const bool markieren : {true, false})
        for (const auto& w : woerter) {
            const TextListe liste = Woerter(w);
            const Bytemarkierung m(&liste, markieren);
            EXPECT_EQ(m.Leer(), !markieren) << *w.begin();
            for (const char* t : texte) {
                const QString text = QString::fromUtf8(t);
                const QByteArray bytes = Plattform::ZuCp1252(text);
                ASSERT_EQ(Plattform::AusCp1252(bytes), text) << t;
                const QByteArray erwartet = Plattform::ZuCp1252(SuchbegriffeHervorheben(text, &liste, markieren));
                QByteArray ziel("alt");
                const auto e = m.Markieren(bytes, ziel);
                const char* wort = *w.begin();
                if (e == Bytemarkierung::Ergebnis::Offen) {
                    // Only for the marks' own form in the text.
                    EXPECT_TRUE(bytes.toLower().contains(eigene)) << t << " / " << wort;
                    continue;
                }
                if (e == Bytemarkierung::Ergebnis::Markiert) {
                    ++markiert;
                    EXPECT_EQ(ziel, erwartet) << t << " / " << wort << " / " << markieren;
                } else {
                    EXPECT_EQ(bytes, erwartet) << t << " / " << wort << " / " << markieren;
                }
            }
        }
    EXPECT_GT(markiert, 100);

    // A word the code page lacks leaves every text to the characters' way.
    const TextListe omega = Woerter({"ω", "krimi"});
    QByteArray ziel;
    EXPECT_EQ(Bytemarkierung(&omega, true).Markieren("Krimi", ziel), Bytemarkierung::Ergebnis::Offen);
    const TextListe krimi = Woerter({"krimi"});
    const Bytemarkierung km(&krimi, true);
    EXPECT_TRUE(km.Fuer(&krimi, true));
    EXPECT_FALSE(km.Fuer(&krimi, false));
    EXPECT_FALSE(km.Fuer(&omega, true));
    EXPECT_FALSE(km.Fuer(nullptr, true));
    EXPECT_TRUE(Bytemarkierung().Fuer(nullptr, true));
}

TEST(URLKodieren, ZeichenUndMailto)
{
    EXPECT_EQ(URLKodieren(QStringLiteral("Hallo")), QStringLiteral("%48allo"));
    EXPECT_EQ(URLKodieren(QStringLiteral("ü (a) \n")), QStringLiteral("%FC%20(a)%20%0A"));
    // Every byte of the code page's form, two upper-case digits; a character it lacks as its stand-in.
    EXPECT_EQ(URLKodieren(QStringLiteral("Zz9~\x7f\x01€ß\u2192\u00a0")), QStringLiteral("%5Az9%7E%7F%01%80%DF%3F%A0"));
    ModulInfDatei::Konfiguration.wwwsendungdetailsweb = QStringLiteral(" http://t.de/s? ");
    EXPECT_EQ(GetEmpfehlungsMailto(QStringLiteral("  Ein sehr langer Titel der abgeschnitten wird "), QStringLiteral("42 ")),
              QStringLiteral("mailto:?subject=%54%56%2D%45mpfehlung&body=%48allo%0D%0A%0D%0A") +
                  URLKodieren(QStringLiteral("Mein TV-Tipp: \"Ein sehr langer Titel der\"")) + "%0D%0A" +
                  URLKodieren(QStringLiteral("http://t.de/s? 42")) + "%0D%0A");
    ModulInfDatei::Konfiguration.Zuruecksetzen();
}

TEST(Seitenhilfen, PositionenDerSeite)
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("aktuell.html"));
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Plattform::ZuCp1252(QStringLiteral(
        "<a href=\"sendung.html?'Sendungsoptionen:12'\">ä</a>"
        "<a href=\"sendung.html?'SENDUNGSOPTIONEN:7;4142'\">"
        "<a href=\"sendung.html?'Sendungsoptionen:12'\">"
        "<a href=\"sendung.html?'Sendungsoptionen:0'\">"
        "<a href=\"sendung.html?'Sendungsoptionen:1 or 1=1'\">"
        "<a href=\"sendung.html?'Sendungsoptionen:99999999999'\">"
        "<a href=\"sendung.html?'Sendungsoptionen:8")));
    f.close();
    EXPECT_EQ(GetSendungPositionenDerSeite(pfad), (std::vector<int32_t>{12, 7, 12}));
    EXPECT_TRUE(GetSendungPositionenDerSeite(dir.filePath(QStringLiteral("fehlt.html"))).empty());
}

TEST(Seitenhilfen, SendungsoptionenPos)
{
    struct Fall {
        const char* link;
        int32_t pos;
    } faelle[] = {
        {"file:///p/sendung.html?'Sendungsoptionen:5'", 5},
        {"sendung.html?'sendungsoptionen:5;41'", 5},
        {"sendung.html?Sendungsoptionen:5'", 0},
        {"sendung.html?'Sendungsoptionen:5", 0},
        {"sendung.html?'Sendungsoptionen:-5'", 0},
        {"sendung.html?'Sendungsoptionen:5 or 1=1'", 0},
        {"sendung.html?'Sendungsoptionen:'", 0},
        {"", 0},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(SendungsoptionenPosAusLink(QString::fromUtf8(f.link)), f.pos) << f.link;

    Testdaten::Fernsehdaten d;
    d.SenderAnlegen(QStringLiteral("ARD"), true);
    const int32_t pos = d.SendungAnlegen("ARD", d.Um(20, 15), d.Um(21, 45), QStringLiteral("Tatort"));
    const auto gefunden = GetSendungsoptionenPos(QStringLiteral("x?'Sendungsoptionen:%1'").arg(pos));
    ASSERT_TRUE(gefunden);
    EXPECT_EQ(gefunden->Pos, pos);
    EXPECT_EQ(gefunden->Titel, QStringLiteral("Tatort"));
    const auto fehlt = GetSendungsoptionenPos(QStringLiteral("x?'Sendungsoptionen:%1'").arg(pos + 100));
    ASSERT_TRUE(fehlt);
    EXPECT_EQ(fehlt->Pos, 0);
    ASSERT_TRUE(GetSendungsoptionenPos(QString()));
}

TEST(Seitenhilfen, SeitennameUndZeilen)
{
    EXPECT_EQ(GetSeitenname(QStringLiteral("C:\\Programme\\Guidora\\Aktuell.HTML#jetzt")), QStringLiteral("aktuell.html"));
    EXPECT_EQ(GetSeitenname(QStringLiteral("file:///opt/g/Tabelle.html")), QStringLiteral("tabelle.html"));
    EXPECT_EQ(GetSeitenname(QStringLiteral("file:///opt/g/sendung.html?x")), QStringLiteral("sendung.html?x"));
    EXPECT_EQ(GetZeilenSchluessel(QStringLiteral(" \tSpannung = \"3\"")), QStringLiteral("Spannung"));
    EXPECT_EQ(GetZeilenWert(QStringLiteral(" \tSpannung = \"3\"")), QStringLiteral("3"));
    EXPECT_EQ(GetZeilenWert(QStringLiteral("a=\"3")), QStringLiteral("3"));
    EXPECT_EQ(GetZeilenWert(QStringLiteral("a=b=c")), QStringLiteral("b=c"));
    EXPECT_EQ(GetZeilenSchluessel(QStringLiteral("kein")), QString());
    EXPECT_EQ(GetZeilenWert(QStringLiteral("kein")), QString());
}

}
