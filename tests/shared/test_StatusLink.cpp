// The status window as seen from another program over the status link "TVStatus".
#include "IpcHilfen.h"
#include "platform/ipc/Dde.h"

#include <gtest/gtest.h>

namespace {

class StatusLink : public ::testing::Test {
protected:
    void Starten(bool beenden)
    {
        QStringList args{programm};
        if (beenden)
            args << "beenden";
        ASSERT_TRUE(quelle.Starten(STATUSQUELLE, args));
        ASSERT_TRUE(quelle.WartenAufZeile("bereit"));
        ASSERT_TRUE(code.Verknuepfen(programm + "|TVStatus", "StatusCode"));
        ASSERT_TRUE(label.Verknuepfen(programm + "|TVStatus", "StatusLabel"));
    }
    void Senden(const QString& zeile)
    {
        const qsizetype vorher = quelle.zeilen.count("gesetzt");
        quelle.Schreiben(zeile);
        ASSERT_TRUE(IpcTest::WartenBis([&] { return quelle.zeilen.count("gesetzt") > vorher; }));
    }
    bool Zeigt(const Ipc::DdeLink& link, const QString& text)
    {
        return IpcTest::WartenBis([&] { return link.Text() == text; });
    }

    const QString programm = IpcTest::EinzigerName("listfetch");
    IpcTest::Helfer quelle;
    Ipc::DdeLink code, label;
};

TEST_F(StatusLink, LeserSehenJedeAenderungUndBeimVerknuepfenDenStand)
{
    Starten(false);
    EXPECT_EQ(code.LinkMode(), 1);
    EXPECT_EQ(code.Text(), "");

    Senden("code=0");
    EXPECT_TRUE(Zeigt(code, "0"));
    Senden("aktualisieren=Lade Senderliste..");
    EXPECT_TRUE(Zeigt(label, "Lade Senderliste.."));

    // A reader that links later gets the current values at once.
    Ipc::DdeLink spaeter;
    ASSERT_TRUE(spaeter.Verknuepfen(programm + "|TVStatus", "StatusCode"));
    EXPECT_EQ(spaeter.Text(), "0");

    // Readers cannot write.
    EXPECT_FALSE(Ipc::DdePoke(programm + "|TVStatus", "StatusCode", "-98"));
    Senden("abbrechen");
    EXPECT_TRUE(Zeigt(code, "-99"));
    EXPECT_TRUE(Zeigt(label, "Moment.."));
}

// The listings update ends on cancel; its readers still get "-99" first.
TEST_F(StatusLink, AbbrechenBeendetDieQuelleNachDemMinus99)
{
    Starten(true);
    Senden("code=0");
    ASSERT_TRUE(Zeigt(code, "0"));
    quelle.Schreiben("abbrechen");
    ASSERT_TRUE(quelle.WartenAufEnde());
    EXPECT_EQ(quelle.prozess->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(quelle.prozess->exitCode(), 0);
    EXPECT_TRUE(Zeigt(code, "-99"));
    EXPECT_TRUE(Zeigt(label, "Moment.."));
    EXPECT_TRUE(IpcTest::WartenBis([&] { return code.LinkMode() == 0; }));
}

}
