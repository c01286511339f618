#include "platform/core/Datum.h"
#include "platform/core/Programmordner.h"
#include "shared/ModulEinstellungsarray.h"
#include "shared/ModulRegistrierung.h"
#include "tools/cfgdump/CfgDump.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class Ausgabe : public ::testing::Test {
protected:
    void SetUp() override { Plattform::ProgrammordnerSetzen(dir.path()); }
    void TearDown() override { Plattform::ProgrammordnerSetzen({}); }
    QTemporaryDir dir;
};

TEST_F(Ausgabe, EinstellungsdateiLesbar)
{
    Variant feld = ModulEinstellungsarray::NeuesEinstellungsarray();
    feld(1) = "/opt/q/tvdaten.mdb";
    feld(9) = Variant(true);
    feld(122) = Variant::Datum(Plattform::DateSerial(2014, 3, 2) + Plattform::TimeSerial(20, 15, 0));
    Variant finder = Variant::Array2(1, 3, 1, 1);
    finder(1, 1) = "Action-Finder";
    finder(3, 1) = "Select *\r\nfrom FinderBasis";
    feld(115) = finder;
    feld(300) = Variant(int32_t(7));
    ModulEinstellungsarray::SetEinstellungsarray(feld);
    const QString text = CfgDump::Einstellungsdatei(ModulEinstellungsarray::EinstellungsdateiPfad());
    EXPECT_TRUE(text.contains("  1 DBDatei [Text] = Text \"/opt/q/tvdaten.mdb\"\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("  9 TVAnwendungNutzen [Ja/Nein] = Boolean Wahr\n"));
    EXPECT_TRUE(text.contains("122 LetztesFreshKick [Datum] = Date 02.03.2014 20:15:00\n"));
    EXPECT_TRUE(text.contains("115 (Finder) [Texttabelle] = Array(1 To 3, 1 To 1)\n"
                              "      (1, 1) = Text \"Action-Finder\"\n"
                              "      (2, 1) = Empty\n"
                              "      (3, 1) = Text \"Select *\\r\\nfrom FinderBasis\"\n"));
    EXPECT_TRUE(text.contains("133 MaximalAnzahlDatensätze [Ganzzahl] = Empty\n"));
    EXPECT_TRUE(text.contains("300 (ohne Bedeutung) = Long 7\n"));
    EXPECT_FALSE(text.contains("301 "));
}

TEST_F(Ausgabe, RegistrierungsspeicherLesbar)
{
    using namespace ModulRegistrierung;
    const QString k = "Software\\Ornavel\\Guidora\\Gemeinsames";
    ASSERT_TRUE(RegSchluesselAnlegen(HKEY_LOCAL_MACHINE, k, "Anwendungsdaten"));
    RegWertSchreiben(HKEY_LOCAL_MACHINE, k, "DBDatei", Variant("/opt/q/tvdaten.mdb"));
    RegWertSchreiben(HKEY_LOCAL_MACHINE, k, "Versuche", Variant(int32_t(-1)));
    RegWertSchreiben(HKEY_LOCAL_MACHINE, k, "Aktiv", Variant(true));
    RegWertSchreiben(HKEY_LOCAL_MACHINE, k, "Am", Variant::Datum(Plattform::DateSerial(2014, 3, 2)));
    QString text;
    ASSERT_TRUE(CfgDump::Registrierungsspeicher(Plattform::RegSpeicherPfad(HKEY_LOCAL_MACHINE), text));
    EXPECT_TRUE(text.contains("[Software\\Ornavel\\Guidora\\Gemeinsames]  Klasse \"Anwendungsdaten\"\n"
                              "    DBDatei = REG_SZ \"/opt/q/tvdaten.mdb\"\n"
                              "    Versuche = REG_DWORD -1\n"
                              "    Aktiv = REG_SZ \"typboolean:true\"  (Ja/Nein: Wahr)\n"
                              "    Am = REG_SZ \"typdate:20140302000000\"  (Datum: 02.03.2014)\n"))
        << text.toStdString();
}

}
