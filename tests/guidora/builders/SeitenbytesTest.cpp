// A page's bytes written straight from stored UTF-8 and from numbers: the same bytes as the
// text way through QString, or nothing written where that way has to decide.
#include "guidora/builders/ModulSeitenrahmen.h"
#include "guidora/builders/Seitenbytes.h"
#include "guidora/builders/Seitentext.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Datum.h"

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

namespace {

using Plattform::ZuCp1252;

// Texts as the listings store them: plain, marked up, beyond the code page, broken.
const QByteArray Texte[] = {
    "",
    "Tatort",
    "A & B <i>x</i> 'q' \"z\"",
    "\xc3\x9c" "ml\xc3\xa4ut \xc3\x9f \xe2\x82\xac \xc5\x82 \xf0\x9f\x98\x80",   // Ümläut ß € ł 😀
    "  Leer \t\r\n",
    "\xc2\xa0" "Nbsp\xe2\x80\x83",    // no-break space, em space: trimmed by QString
    "\xef\xbb\xbf" "BOM",
    "kaputt \xff\xfe \xc3",
    "\xc3\xa4\xe2\x80\x9c\xe2\x80\x9d\xe2\x80\x93",   // ä, typographic quotes, dash
};

TEST(Seitenbytes, TexteWieUeberQString)
{
    for (const QByteArray& utf8 : Texte) {
        const QString text = QString::fromUtf8(utf8);
        const QByteArray vorher("vorn");
        {
            QByteArray ziel = vorher;
            Seitenbytes b(ziel);
            if (b.Utf8Escaped(utf8)) {
                b.Fertig();
                EXPECT_EQ(ziel, vorher + ZuCp1252(ModulSeitenrahmen::H(text))) << utf8.toHex().constData();
            } else {
                EXPECT_EQ(b.Fertig(), vorher) << utf8.toHex().constData();
            }
        }
        {
            QByteArray ziel = vorher;
            Seitenbytes b(ziel);
            qsizetype laenge = 3;
            bool spitz = false;
            if (b.Utf8Escaped(utf8, laenge, spitz)) {
                EXPECT_EQ(laenge, 3 + text.size()) << utf8.toHex().constData();
                EXPECT_EQ(spitz, text.contains(u'<')) << utf8.toHex().constData();
            }
        }
        {
            QByteArray ziel = vorher;
            Seitenbytes b(ziel);
            if (b.Utf8GetrimmtEscaped(utf8)) {
                b.Fertig();
                EXPECT_EQ(ziel, vorher + ZuCp1252(ModulSeitenrahmen::H(text.trimmed()))) << utf8.toHex().constData();
            } else {
                EXPECT_EQ(b.Fertig(), vorher) << utf8.toHex().constData();
            }
        }
    }
    // The common texts do not need the QString way.
    QByteArray ziel;
    Seitenbytes b(ziel);
    for (const QByteArray& utf8 : {Texte[1], Texte[2], Texte[4], Texte[8]})
        EXPECT_TRUE(b.Utf8Escaped(utf8) && b.Utf8GetrimmtEscaped(utf8)) << utf8.constData();
}

// Long texts go through eight bytes at a time: a character to escape or beyond ASCII at any
// place of such a run is still found.
TEST(Seitenbytes, JedesBesondereZeichenInLangenTexten)
{
    for (const QByteArray& besonders : {QByteArray("&"), QByteArray("<"), QByteArray(">"), QByteArray("\""), QByteArray("'"),
                                        QByteArray("\xc3\xa4"), QByteArray("\xe2\x82\xac"), QByteArray("\x7f"), QByteArray("\xff")})
        for (int stelle = 0; stelle <= 20; ++stelle) {
            const QByteArray utf8 = QByteArray(stelle, 'a') + besonders + QByteArray(20 - stelle, 'z');
            QByteArray ziel;
            Seitenbytes b(ziel);
            qsizetype laenge = 0;
            bool spitz = false;
            if (b.Utf8Escaped(utf8, laenge, spitz)) {
                b.Fertig();
                const QString text = QString::fromUtf8(utf8);
                EXPECT_EQ(ziel, ZuCp1252(ModulSeitenrahmen::H(text))) << utf8.toHex().constData();
                EXPECT_EQ(laenge, text.size()) << utf8.toHex().constData();
                EXPECT_EQ(spitz, besonders == "<") << utf8.toHex().constData();
            } else {
                EXPECT_EQ(besonders, "\xff") << utf8.toHex().constData();
                EXPECT_TRUE(b.Fertig().isEmpty());
            }
        }
}

TEST(Seitenbytes, ZurueckLaesstNurDasDavor)
{
    QByteArray ziel("a");
    Seitenbytes b(ziel);
    b.An("bc");
    const qsizetype stelle = b.Stelle();
    b.An(QByteArray(100000, 'x'));
    b.Zahl(-42);
    b.Zurueck(stelle);
    b.Zwei(7);
    b.Text(u"\u00e4\u20ac\u0142");
    EXPECT_EQ(b.Fertig(), QByteArray("abc07\xe4\x80?"));
    b.Zeichen('!');
    EXPECT_EQ(b.Fertig(), QByteArray("abc07\xe4\x80?!"));
}

TEST(Seitenbytes, KurztextWieUeberQString)
{
    const QByteArray lang = QByteArray("Ein Text mit \xc3\xa4 und & ").repeated(12);
    struct Fall {
        QByteArray genre, kurz, original;
        bool film, wiederholung;
    };
    const Fall faelle[] = {
        {"", "", "", false, false},
        {"Krimi", "Krimi, spannend", "", false, true},
        {"Krimi", "Krimi,Thriller", "", false, false},
        {"Krimi", "Kriminell gut", "", false, false},
        {"Drama", "Drama", "Orig 'T'", false, false},
        {"Spielfilm", "", "Original", true, true},
        {"Spielfilm", "", "Original", false, false},
        {"", "Nur Text <br> mit <B>B</B>", "O", false, true},
        {"Doku", lang, "", false, false},
        {"", lang.left(199), "", false, true},
        {"", lang.left(201), "", true, false},
        {"", QByteArray("Wort und ").repeated(30).left(200), "", false, false},   // 200 characters, the longest left whole
        {"", QByteArray("Wort und ").repeated(30).left(201), "", false, false},
        {"Krimi", "Krimi, " + QByteArray(193, 'k'), "", false, false},
        {"Ä", "\xc3\x84, \xc5\x82 \xf0\x9f\x98\x80", "\xe2\x82\xac", true, true},
        {"", "kaputt \xff", "", false, false},
    };
    for (const Fall& f : faelle) {
        const QByteArray erwartet = ZuCp1252(Seitentext::SendungKurztextHTML(QString::fromUtf8(f.genre), QString::fromUtf8(f.kurz),
                                                                             f.film, QString::fromUtf8(f.original), f.wiederholung));
        QByteArray ziel("vorn");
        Seitenbytes b(ziel);
        if (ModulSeitenrahmen::KurztextAnhaengen(b, f.genre, f.kurz, f.film, f.original, f.wiederholung))
            EXPECT_EQ(b.Fertig(), "vorn" + erwartet) << f.kurz.constData();
        else
            EXPECT_EQ(b.Fertig(), QByteArray("vorn")) << f.kurz.constData();
    }
}

TEST(Seitenbytes, ZeitenUndDatenWieFmt)
{
    using ModulSeitenrahmen::Fmt;
    const double faelle[] = {0,
                             Plattform::DateSerial(2014, 3, 2) + Plattform::TimeSerial(20, 15, 0),
                             Plattform::DateSerial(2014, 3, 2) + Plattform::TimeSerial(9, 5, 59),
                             Plattform::DateSerial(2014, 3, 2) + (86400 - 0.4) / 86400,   // rounds to the next day
                             Plattform::DateSerial(1899, 12, 29) + 0.25,
                             -700000.5,
                             Plattform::DateSerial(9999, 12, 31) + 0.999,
                             3000000.0};
    for (const double d : faelle) {
        QByteArray uhr, stunde, datum;
        {
            Seitenbytes b(uhr);
            ModulSeitenrahmen::UhrzeitAnhaengen(b, d);
        }
        {
            Seitenbytes b(stunde);
            ModulSeitenrahmen::StundeMinuteAnhaengen(b, d);
        }
        {
            Seitenbytes b(datum);
            ModulSeitenrahmen::DatumAnhaengen(b, d);
        }
        EXPECT_EQ(uhr, ZuCp1252(Fmt(d, QStringLiteral("h\\:nn")))) << d;
        EXPECT_EQ(stunde, ZuCp1252(Fmt(d, QStringLiteral("hh:nn")))) << d;
        EXPECT_EQ(datum, ZuCp1252(Fmt(d, QStringLiteral("dd\\.mm\\.yyyy")))) << d;
    }
}

}  // namespace
