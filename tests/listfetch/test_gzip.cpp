#include "ZipTesthilfen.h"
#include "listfetch/ModulGZEntpacken.h"
#include "platform/core/Laufzeitfehler.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using ZipTest::Lesen;
using ZipTest::Schreiben;

namespace {

class Gzip : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable("gzip").isEmpty())
            GTEST_SKIP() << "gzip tool missing";
    }
    QString P(const QString& rel) const { return tmp.filePath(rel); }
    // Packs the content with the gzip tool; mitName keeps the stored file name.
    QByteArray Packen(const QByteArray& inhalt, bool mitName = true)
    {
        Schreiben(P("roh.txt"), inhalt);
        QProcess p;
        p.start("gzip", {mitName ? "-c" : "-cn", P("roh.txt")});
        p.waitForFinished(30000);
        return p.readAllStandardOutput();
    }
    // The error the unpacking raises; the file must stay unchanged.
    QString Fehler(const QByteArray& datei)
    {
        Schreiben(P("f.gz"), datei);
        try {
            ModulGZEntpacken::GZDateiDekomprimieren(P("f.gz"), false);
        } catch (const Laufzeitfehler& f) {
            EXPECT_EQ(Lesen(P("f.gz")), datei) << "a refused file stays as it was";
            return QString::number(f.Nummer) + " " + f.Beschreibung;
        }
        return "kein Fehler";
    }
    QTemporaryDir tmp;
};

TEST_F(Gzip, RoundTripsWithAndWithoutStoredName)
{
    const QByteArray text = "Zeile 1\r\n  innen  Blanks \r\nEnde\r\n";
    for (bool mitName : {true, false}) {
        const QByteArray gz = Packen(text, mitName);
        ASSERT_EQ(uint8_t(gz[3]), mitName ? 8 : 0);
        Schreiben(P("t.gz"), gz);
        ModulGZEntpacken::GZDateiDekomprimieren(P("t.gz"), false);
        EXPECT_EQ(Lesen(P("t.gz")), text);
    }
}

TEST_F(Gzip, TextLosesOuterBlanksBinaryStaysWhole)
{
    Schreiben(P("t.gz"), Packen("  mitte  "));
    ModulGZEntpacken::GZDateiDekomprimieren(P("t.gz"));
    EXPECT_EQ(Lesen(P("t.gz")), "mitte");

    QByteArray binaer("  \x00\x01\xFF bild  ", 13);
    for (int i = 0; i < 5000; ++i)
        binaer += char(i * 7);
    binaer += "  ";
    Schreiben(P("b.gz"), Packen(binaer));
    ModulGZEntpacken::GZDateiDekomprimieren(P("b.gz"));
    EXPECT_EQ(Lesen(P("b.gz")), binaer);

    Schreiben(P("e.gz"), Packen(""));
    ModulGZEntpacken::GZDateiDekomprimieren(P("e.gz"));
    EXPECT_EQ(Lesen(P("e.gz")), "");
}

TEST_F(Gzip, RefusalsLeaveTheFileUnchanged)
{
    const QByteArray gut = Packen(QByteArray(20000, 'x') + "ende");
    QByteArray textFlag = gut;
    textFlag[3] = 1;
    QByteArray kommentar = gut;
    kommentar[3] = 24;
    QByteArray kaputt = gut;
    kaputt[gut.size() / 2] = char(kaputt[gut.size() / 2] ^ 0x55);
    QByteArray crc = gut;
    crc[crc.size() - 8] = char(crc[crc.size() - 8] ^ 1);
    QByteArray riesig = gut;
    riesig[riesig.size() - 1] = 0x7F;  // length field far above the bound
    QByteArray ohneNull = gut.left(10) + "name-ohne-ende";
    ohneNull[3] = 8;

    struct Fall {
        const char* was;
        QByteArray datei;
        const char* fehler;
    } faelle[] = {
        {"zip", "PK\x03\x04rest", "1 GZ-Datei hat ungültige Dateikennung."},
        {"text", "einfacher Text", "1 GZ-Datei hat ungültige Dateikennung."},
        {"text flag", textFlag, "1 Eintrittspunkt in GZ-Datei nicht gefunden."},
        {"name and comment", kommentar, "1 Eintrittspunkt in GZ-Datei nicht gefunden."},
        {"corrupt data", kaputt, "1 GZ-Datei ist beschädigt."},
        {"wrong crc", crc, "1 GZ-Datei ist beschädigt (Prüfsumme falsch)."},
        {"size above bound", riesig, "1 GZ-Datei ist zu groß (mehr als 256 MB entpackt)."},
        {"truncated", gut.left(gut.size() - 30), nullptr},
        {"name without end", ohneNull, "1 GZ-Datei ist unvollständig."},
        {"too short", "\x1F\x8B", nullptr},
    };
    for (const Fall& f : faelle) {
        const QString e = Fehler(f.datei);
        if (f.fehler)
            EXPECT_EQ(e, QString::fromUtf8(f.fehler)) << f.was;
        else
            EXPECT_NE(e, "kein Fehler") << f.was;
    }
    EXPECT_TRUE(Fehler("\x1F\x8B").startsWith("5 ")) << "a file ending before its flags";
}

}
