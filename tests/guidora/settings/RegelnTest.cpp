#include "TestHilfen.h"
#include "guidora/settings/ModulEinstellungsregeln.h"

#include <gtest/gtest.h>

using namespace ModulEinstellungsregeln;

TEST(Einstellungsregeln, FuehrendeZahlUndGrenzen)
{
    const struct {
        const char* text;
        int32_t zahl;
    } faelle[] = {{"15 min", 15}, {"7 min eher beginnen", 7}, {"x", 0}, {"", 0}, {" 60 min", 60}, {"2.5", 2}, {"3.5 min", 4}};
    for (const auto& f : faelle)
        EXPECT_EQ(FuehrendeZahlLong(QString::fromUtf8(f.text)), f.zahl) << f.text;
    EXPECT_EQ(FuehrendeZahlInteger(QStringLiteral("99999999")), 32767);

    // Day bar: a numeric text is taken and clamped; another text keeps the stored number, clamped.
    EXPECT_EQ(TagesLeisteTage(QStringLiteral("30"), 14), 21);
    EXPECT_EQ(TagesLeisteTage(QStringLiteral("0"), 14), 1);
    EXPECT_EQ(TagesLeisteTage(QStringLiteral("abc"), 40), 21);
    EXPECT_EQ(TagesLeisteTage(QStringLiteral("abc"), 7), 7);
    EXPECT_EQ(TagesLeisteTextBegrenzen(QStringLiteral("25")), QStringLiteral("21"));
    EXPECT_EQ(TagesLeisteTextBegrenzen(QString()), QStringLiteral("1"));
    EXPECT_EQ(TagesLeisteTextBegrenzen(QStringLiteral("0")), QStringLiteral("1"));
    EXPECT_EQ(TagesLeisteTextBegrenzen(QStringLiteral("14")), QStringLiteral("14"));

    // Collision retries: 1 to 99, -1 for none.
    EXPECT_EQ(Zugriffsversuche(true, QStringLiteral("10")), 10);
    EXPECT_EQ(Zugriffsversuche(true, QStringLiteral("0")), 1);
    EXPECT_EQ(Zugriffsversuche(true, QStringLiteral("150")), 99);
    EXPECT_EQ(Zugriffsversuche(true, QStringLiteral("98")), 98);
    EXPECT_EQ(Zugriffsversuche(true, QStringLiteral("99")), 99);
    EXPECT_EQ(Zugriffsversuche(false, QStringLiteral("10")), -1);
}

TEST(Einstellungsregeln, LiveUpdatePlanUndUhrzeit)
{
    const QString moBisFr = QStringLiteral("011111018:30");
    const auto tage = LiveUpdateTage(moBisFr);
    EXPECT_FALSE(tage[0]);
    EXPECT_TRUE(tage[1]);
    EXPECT_TRUE(tage[5]);
    EXPECT_FALSE(tage[6]);
    EXPECT_EQ(LiveUpdateUhrzeit(moBisFr), QStringLiteral("18:30"));
    EXPECT_EQ(LiveUpdateStartZeiten(tage, LiveUpdateUhrzeit(moBisFr)), moBisFr);
    EXPECT_EQ(LiveUpdateStartZeiten(tage, QStringLiteral("8:05")), QStringLiteral("011111008:05"));
    EXPECT_EQ(LiveUpdateStartZeiten({}, QStringLiteral("abc")), QStringLiteral("000000000:00"));

    for (const char* gut : {"20:15", "0:00", "23:59"})
        EXPECT_TRUE(LiveUpdateUhrzeitGueltig(QString::fromUtf8(gut))) << gut;
    for (const char* schlecht : {"20.15", "abc", "", "25:99"})
        EXPECT_FALSE(LiveUpdateUhrzeitGueltig(QString::fromUtf8(schlecht))) << schlecht;
    EXPECT_EQ(ZeitText(5.0 / 24), QStringLiteral("05:00"));
    EXPECT_EQ(ZeitText(20.25 / 24 + 3), QStringLiteral("20:15"));
    EXPECT_DOUBLE_EQ(ZeitAusText(QStringLiteral("25:99"), 0.5), 0.5);
}

TEST(Einstellungsregeln, WavedateiUndOrdner)
{
    const QString pp = QStringLiteral("/opt/quintaro/");
    EXPECT_EQ(WaveAnzeige(pp + QStringLiteral("moviesound.wav"), pp), QStringLiteral("moviesound.wav"));
    EXPECT_EQ(WaveAnzeige(QStringLiteral("/home/a/klang.wav"), pp), QStringLiteral("/home/a/klang.wav"));
    EXPECT_EQ(WaveAnzeige(QString(), pp), QString());
    EXPECT_EQ(WaveSpeichern(QStringLiteral(" moviesound.wav "), pp), pp + QStringLiteral("moviesound.wav"));
    EXPECT_EQ(WaveSpeichern(QStringLiteral("/home/a/klang.wav"), pp), QStringLiteral("/home/a/klang.wav"));
    EXPECT_EQ(WaveSpeichern(QStringLiteral("   "), pp), QString());

    EXPECT_EQ(OhneEndtrenner(QStringLiteral("/opt/tv/")), QStringLiteral("/opt/tv"));
    EXPECT_EQ(OhneEndtrenner(QStringLiteral("/opt/tv")), QStringLiteral("/opt/tv"));
    EXPECT_EQ(OhneEndtrenner(QStringLiteral("C:\\TV\\")), QStringLiteral("C:\\TV"));
    EXPECT_EQ(OhneEndtrenner(QString()), QString());
}

TEST(Einstellungsregeln, SenderUndLoeschbedingung)
{
    EXPECT_EQ(NummerUndName(QStringLiteral("3"), QStringLiteral("ARD")), QStringLiteral("3 ARD"));
    EXPECT_EQ(NummerUndName(QString(), QStringLiteral("ARD")), QStringLiteral("ARD"));
    // A quote in a name stays inside the literal.
    const QString sql = SenderUpdateSQL(2, QStringLiteral("O'TV"), true, QStringLiteral("1 Rock'n'Roll"), QStringLiteral("1 R'R"), 1);
    EXPECT_TRUE(sql.contains(QStringLiteral("Bezeichnung='1 Rock''n''Roll'")));
    EXPECT_TRUE(sql.contains(QStringLiteral("Where SenderKennung='O''TV'")));
    EXPECT_TRUE(sql.contains(QStringLiteral("KzBezeichnungSchützen=1")));
    EXPECT_TRUE(SenderUpdateSQL(1, QStringLiteral("X"), false, {}, {}, 1).contains(QStringLiteral("KzBezeichnungSchützen=0")));

    EXPECT_TRUE(InKommaliste(QStringLiteral("rtl"), QStringLiteral("ARD,ZDF,RTL")));
    EXPECT_FALSE(InKommaliste(QStringLiteral("RT"), QStringLiteral("ARD,ZDF,RTL")));
    EXPECT_TRUE(InKommaliste(QStringLiteral("RTL II"), QStringLiteral("RTL2,RTL II,VOX")));

    EXPECT_EQ(LoeschBedingung(false, false, false), QString());
    EXPECT_EQ(LoeschBedingung(false, true, false),
              QStringLiteral("((Sendungen.Beginn<date() and Sendungen.KzImArchiv=false)) "));
    EXPECT_EQ(LoeschBedingung(true, false, true),
              QStringLiteral("((Sendungen.Beginn>=date() and Sendungen.KzImArchiv=false) or Sendungen.KzImArchiv=true) "));
    const QStringList zonen = ZeitzonenEintraege();
    ASSERT_EQ(zonen.size(), 25);
    EXPECT_EQ(zonen.first(), QStringLiteral("GMT-12"));
    EXPECT_EQ(zonen[13], QStringLiteral("GMT+1"));
    EXPECT_EQ(zonen.last(), QStringLiteral("GMT+12"));
}
