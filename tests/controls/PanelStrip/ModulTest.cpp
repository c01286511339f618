// Word wrap, text element heights, the Monday of a week and the quoted list splitter.
#include "PanelFixture.h"

#include "controls/PanelStrip/PanelStripIntern.h"
#include "controls/PanelStrip/PanelStripModul.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Vorlesen.h"

#include <QFile>

namespace {
std::vector<QString> Liste(const Collection<QString>& c)
{
    return std::vector<QString>(c.begin(), c.end());
}
// Every character 6 pixels wide.
double Breite(const QString& s)
{
    return 6.0 * s.size();
}
}

TEST(PanelStripModul, ZeilenUmbrechen)
{
    struct Fall {
        QString text;
        double breite;
        std::vector<QString> zeilen;
    };
    const std::vector<Fall> faelle = {
        {"", 100, {}},
        // The first line carries a leading blank while it is built: " Fernseh-" is 54 wide.
        {"Fernseh-Programm heute", 54, {"Fernseh-", "Programm", "heute"}},
        {"Fernseh-Programm heute", 53, {"Fernseh-", "Programm", "heute"}},
        {"ab cd ef", 6 * 6, {"ab cd", "ef"}},
        // A word wider than the line stands alone, the next word starts a new line.
        {"Donaudampfschiff ab", 30, {"Donaudampfschiff", "ab"}},
        {"ab Donaudampfschiff cd", 30, {"ab", "Donaudampfschiff", "cd"}},
        // Two blanks give an empty piece, which adds a blank to the line.
        {"ab  cd", 42, {"ab  cd"}},
        {"ab cd", 0, {"ab", "cd"}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Liste(PanelStripModul::ZeilenUmbrechen(f.text, Breite, f.breite)), f.zeilen)
            << f.text.toStdString() << " / " << f.breite;
}

TEST(PanelStripModul, MontagDerWoche)
{
    const double montag = Plattform::DateSerial(2010, 2, 1);
    EXPECT_EQ(PanelStripModul::MontagDerWoche(montag), montag);
    EXPECT_EQ(PanelStripModul::MontagDerWoche(montag + 6), montag);
    EXPECT_EQ(PanelStripModul::MontagDerWoche(montag + 7.5), montag + 7.5);
    EXPECT_DOUBLE_EQ(PanelStripModul::MontagDerWoche(montag + 3.25), montag + 0.25);
}

TEST(PanelStripModul, TextZeile2Collection)
{
    struct Fall {
        QString text, trenner, trenner2;
        std::vector<QString> felder;
    };
    const std::vector<Fall> faelle = {
        {" a, b , c ", ",", "", {"a", "b", "c"}},
        {"\"x,y\",z", ",", "", {"x,y", "z"}},
        {"a,b,", ",", "", {"a", "b", ""}},
        {"   ", ",", "", {}},
        {"a;b,c", ",", ";", {"a", "b", "c"}},
        {"\"ab\"cd,e", ",", "", {"ab", "d", "e"}},
        {"3,4", ",", "", {"3", "4"}},
        {"a,\nb", ",", "", {"a", "b"}},
        {"\"abc", ",", "", {"", "abc"}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Liste(PanelStripModul::TextZeile2Collection(f.text, f.trenner, f.trenner2, true)), f.felder)
            << f.text.toStdString();
    // A quote that opens a later field and is never closed.
    EXPECT_EQ(FehlernummerVon([] { PanelStripModul::TextZeile2Collection("a,\"b", ",", "", true); }), 5);
}

TEST_F(PanelTest, TextelementHoeheAusZeilenzahlUndSchrifthoehe)
{
    panel->Paint();
    const QFont f = PanelStripModul::Schrift();
    const int L = qRound(QFontMetricsF(f).height());
    const QString text = "Heute im Programm: Nachrichten, Wetter und der große Abendfilm mit Pause";
    const int n = PanelStripModul::ZeilenUmbrechen(text, f, panel->PanelBreite() - 6).Count();
    ASSERT_GT(n, 1);
    panel->AddElement("text", 1, Textelement(text));
    panel->AddElement("leer", 1, Textelement(""));
    EXPECT_EQ(E(1).FullHeight, 16 + n * (L + 1) + 2);
    EXPECT_EQ(E(2).FullHeight, 16 + 2);
}

// A picture read ahead is the one the file gives, taken once: the next load reads the file
// as it is then. A file gone since is still reported.
TEST(PanelStripModul, VorgeleseneBilder)
{
    QTemporaryDir tmp;
    const QString a = tmp.filePath("a.png"), b = tmp.filePath("b.png");
    QImage rot(4, 3, QImage::Format_RGB32);
    rot.fill(Qt::red);
    ASSERT_TRUE(rot.save(a) && rot.save(b));
    Plattform::BilderVorlesen({a, b, tmp.filePath("fehlt.png")});
    QImage gruen(4, 3, QImage::Format_RGB32);
    gruen.fill(Qt::green);
    const QImage erstes = PanelStripIntern::BildLaden(a);
    EXPECT_EQ(erstes.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(erstes.format(), QImage::Format_ARGB32_Premultiplied);
    ASSERT_TRUE(gruen.save(a));
    EXPECT_EQ(PanelStripIntern::BildLaden(a).pixelColor(0, 0), QColor(Qt::green));
    ASSERT_TRUE(QFile::remove(b));
    EXPECT_THROW(PanelStripIntern::BildLaden(b), Laufzeitfehler);
}
