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
    // One unit per character.
    const Textbreite zeichen = [](const QString& s) { return double(s.size()); };
    struct Fall {
        const char* text;
        float breite;
        QStringList zeilen;
    } faelle[] = {
        {"", 10, {}},
        {"   ", 10, {}},
        {"ein kurzer Satz", 20, {"ein kurzer Satz"}},
        {"ein kurzer Satz", 10, {"ein kurzer", "Satz"}},
        {"ein kurzer Satz", 9, {"ein", "kurzer", "Satz"}},
        // Every line trimmed, the last one too; leading blanks make no line.
        {"ein  kurzer   Satz ", 10, {"ein", "kurzer", "Satz"}},
        {"  Frühstücksfernsehen", 10, {"Frühstücks", "fernsehen"}},
        // An over-wide word alone is cut by characters; the last piece stays in the line.
        {"Donaudampfschifffahrt", 7, {"Donauda", "mpfschi", "fffahrt"}},
        {"Donaudampfschiff fährt", 6, {"Donaud", "ampfsc", "hiff", "fährt"}},
        // Also behind other words and before more, without a hyphen of its own.
        {"Das Frühstücksfernsehen heute", 10, {"Das", "Frühstücks", "fernsehen", "heute"}},
        {"Der Nachmittagstalk am Montag", 12, {"Der", "Nachmittagst", "alk am", "Montag"}},
        // Cut after "/" and "-", which stay at the end of their line.
        {"Nord-Süd-Verbindung", 9, {"Nord-Süd-", "Verbindun", "g"}},
        {"ARD/ZDF-Morgenmagazin live", 8, {"ARD/ZDF-", "Morgenma", "gazin", "live"}},
        {"Wetter/Verkehr", 8, {"Wetter/", "Verkehr"}},
        // No room at all: one character a line.
        {"ab c", 0, {"a", "b", "c"}},
    };
    for (const Fall& f : faelle) {
        QStringList zeilen;
        for (const QString& z : TextUmbrechen(QString::fromUtf8(f.text), zeichen, f.breite))
            zeilen << z;
        EXPECT_EQ(zeilen, f.zeilen) << f.text << " at " << f.breite << ": " << zeilen.join(QStringLiteral(" | ")).toStdString();
    }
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
