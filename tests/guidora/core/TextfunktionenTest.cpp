#include "guidora/core/ModulTextfunktionen.h"
#include "platform/core/Laufzeitfehler.h"

#include <gtest/gtest.h>

using namespace ModulTextfunktionen;

TEST(Textfunktionen, HexHinUndZurueck)
{
    EXPECT_EQ(TextZuHex(QString()), QString());
    EXPECT_EQ(TextZuHex(QStringLiteral("abc")), QStringLiteral("616263"));
    EXPECT_EQ(TextZuHex(QStringLiteral("ä\n")), QStringLiteral("E40A"));
    EXPECT_EQ(HexZuText(QStringLiteral("E40A")), QStringLiteral("ä\n"));
    EXPECT_EQ(HexZuText(QStringLiteral("e4")), QStringLiteral("ä"));
    EXPECT_THROW(HexZuText(QStringLiteral("G1")), Laufzeitfehler);
    EXPECT_THROW(HexZuText(QStringLiteral("+1")), Laufzeitfehler);
}

TEST(Textfunktionen, TrennstelleSuchen)
{
    const QString t = QStringLiteral("TV-Tipp heute");
    int32_t pos = 1;
    EXPECT_EQ(TrennstelleSuchen(t, pos), QStringLiteral("TV-"));
    EXPECT_EQ(TrennstelleSuchen(t, pos), QStringLiteral("Tipp "));
    EXPECT_EQ(TrennstelleSuchen(t, pos), QStringLiteral("heute"));
    EXPECT_EQ(pos, t.size() + 1);
    pos = 3;  // a break character at Pos itself does not end the piece
    EXPECT_EQ(TrennstelleSuchen(t, pos), QStringLiteral("-Tipp "));
}

TEST(Textfunktionen, TextUmbrechen)
{
    const Textbreite zeichen = [](const QString& s) { return double(s.size()); };
    auto zeilen = [&](const char* text, float breite) {
        QStringList l;
        for (const QString& z : TextUmbrechen(QString::fromUtf8(text), zeichen, breite))
            l << z;
        return l;
    };
    EXPECT_TRUE(zeilen("", 10).isEmpty());
    EXPECT_EQ(zeilen("ein kurzer Satz", 20), QStringList{QStringLiteral("ein kurzer Satz")});
    EXPECT_EQ(zeilen("ein kurzer Satz", 10), (QStringList{"ein kurzer", "Satz"}));
    EXPECT_EQ(zeilen("ein kurzer Satz", 9), (QStringList{"ein", "kurzer", "Satz"}));
    // An over-wide word is cut by characters; the last piece stays in the line.
    EXPECT_EQ(zeilen("Donaudampfschiff fährt", 6), (QStringList{"Donaud", "ampfsc", "hiff", "fährt"}));
    EXPECT_EQ(zeilen("Nord-Süd-Verbindung", 9), (QStringList{"Nord-Süd-", "Verbindun", "g"}));
}

TEST(Textfunktionen, NbspSeitennameAnfuehrungszeichen)
{
    EXPECT_EQ(LeerzeichenZuNbsp(QStringLiteral("20:15 Tagesschau")), QStringLiteral("20:15&nbsp;Tagesschau"));
    EXPECT_EQ(LeerzeichenZuNbsp(QStringLiteral("1 A b")), QStringLiteral("1&nbsp;A&nbsp;b"));
    EXPECT_EQ(LeerzeichenZuNbsp(QStringLiteral("Das ist x y")), QStringLiteral("Das&nbsp;ist x&nbsp;y"));
    EXPECT_EQ(LeerzeichenZuNbsp(QString()), QString());
    EXPECT_EQ(GetSeitenname(QStringLiteral("file:///p/Tabelle.HTML#a")), QStringLiteral("tabelle.html"));
    EXPECT_EQ(GetSeitenname(QStringLiteral("C:\\p\\sendung.html?'x'")), QStringLiteral("sendung.html?'x'"));
    EXPECT_EQ(AnfuehrungszeichenEntfernen(QStringLiteral("\"")), QStringLiteral("\""));
    EXPECT_EQ(AnfuehrungszeichenEntfernen(QStringLiteral("\"a b\"")), QStringLiteral("a b"));
}
