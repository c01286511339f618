// What runs now, what comes next and the evening pick for the favourite channels.
#include "Datensatzhilfen.h"

#include "platform/core/Datum.h"
#include "shared/Einstellungen.h"
#include "shared/GemeinsamesModulAktuell.h"
#include "shared/GemeinsamesModulSender.h"

#include <QStringList>

using namespace GemeinsamesModul;

namespace {

// Now is 20:30 on 2 March 2014. ARD and ZDF and 3SAT are favourites, RTL is not.
class AktuellTest : public MitFernsehdaten {
protected:
    void SetUp() override
    {
        daten.SenderAnlegen(QStringLiteral("ARD"), true, 1);
        daten.SenderAnlegen(QStringLiteral("ZDF"), true, 2);
        daten.SenderAnlegen(QStringLiteral("3SAT"), true, 3);
        daten.SenderAnlegen(QStringLiteral("RTL"), false, 0, Variant(int32_t(30)));
    }
    int32_t Sendung(const char* sender, double beginn, double ende, const char* titel, Testdaten::Spalten mehr = {})
    {
        return daten.SendungAnlegen(QLatin1String(sender), beginn, ende, QString::fromUtf8(titel), mehr);
    }
    static cSender& Kanal(const char* key) { return *colFavoritenSender.Item(QLatin1String(key)); }
    static QString Temp(const char* key) { return Kanal(key).SendungTemp()->Titel; }
    void Jetzt(int modus) { AktuelleSendungenSetzen(Plattform::NurZeit(daten.Jetzt()), daten.Heute(), int16_t(modus)); }
};

TEST_F(AktuellTest, WithoutFavouritesNothingHappens)
{
    Einstellungen.DBDatei = daten.Ordner() + QStringLiteral("/fehlt.mdb");
    for (int modus = 1; modus <= 4; ++modus)
        Jetzt(modus);
    EXPECT_TRUE(daten.Prompter().gezeigt.empty());
    EXPECT_TRUE(AktuellPosListe.isEmpty());
    EXPECT_TRUE(AktuellZeitstempel.isEmpty());
}

TEST_F(AktuellTest, RunningBroadcastsAtTheMoment)
{
    Sendung("ARD", daten.Um(19, 0), daten.Um(20, 30), "endet jetzt");
    const int32_t ardJetzt = Sendung("ARD", daten.Um(20, 30), daten.Um(21, 15), "beginnt jetzt");
    const int32_t zdfLang = Sendung("ZDF", daten.Um(20, 0), daten.Um(22, 0), "lang");
    const int32_t zdfKurz = Sendung("ZDF", daten.Um(20, 15), daten.Um(20, 45), "kurz");
    Sendung("RTL", daten.Um(20, 0), daten.Um(21, 0), "kein Favorit");
    FillAlleSenderUndFavoritenSender();
    Kanal("3SAT").SendungTemp->Titel = QStringLiteral("alt");

    Jetzt(1);
    EXPECT_EQ(AktuellPosListe, QStringLiteral(";%1;%2;%3;").arg(ardJetzt).arg(zdfLang).arg(zdfKurz));
    EXPECT_EQ(AktuellZeitstempel, u"201403022030");
    EXPECT_EQ(Kanal("ARD").SendungAktuell()->Titel, u"beginnt jetzt");
    EXPECT_EQ(Temp("ARD"), u"beginnt jetzt");
    EXPECT_NE(Kanal("ARD").SendungAktuell().get(), Kanal("ARD").SendungTemp().get());
    EXPECT_EQ(Kanal("ZDF").SendungAktuell()->Pos, zdfKurz);   // the later start of two
    EXPECT_EQ(Kanal("3SAT").SendungAktuell()->Pos, 0);
    EXPECT_EQ(Temp("3SAT"), u"");
    EXPECT_TRUE(colAlleSender.Item(QStringLiteral("RTL"))->SendungAktuell.IstNichts());
}

TEST_F(AktuellTest, ABroadcastAcrossMidnightRunsAfterIt)
{
    const int32_t nacht = Sendung("ARD", daten.Um(23, 30), daten.Um(1, 0, 1), "Nachtfilm");
    FillAlleSenderUndFavoritenSender();
    AktuelleSendungenSetzen(Plattform::TimeSerial(0, 15, 0), daten.Heute() + 1, 1);
    EXPECT_EQ(Kanal("ARD").SendungAktuell()->Pos, nacht);
    EXPECT_EQ(AktuellPosListe, QStringLiteral(";%1;").arg(nacht));
}

TEST_F(AktuellTest, ASecondCallInTheSameMinuteOnlyCopies)
{
    const int32_t pos = Sendung("ARD", daten.Um(20, 0), daten.Um(21, 0), "läuft");
    FillAlleSenderUndFavoritenSender();
    Jetzt(1);
    daten.Ausfuehren(QStringLiteral("Delete from Sendungen"));
    Kanal("ARD").SendungTemp.Set(nullptr);
    // Another moment, same clock minute: no query.
    AktuelleSendungenSetzen(Plattform::TimeSerial(9, 0, 0), daten.Heute() - 3, 1);
    EXPECT_EQ(Kanal("ARD").SendungTemp()->Pos, pos);
    EXPECT_NE(Kanal("ARD").SendungTemp().get(), Kanal("ARD").SendungAktuell().get());
    EXPECT_EQ(AktuellPosListe, QStringLiteral(";%1;").arg(pos));

    // Reloaded channel lists are filled again in the same minute.
    FillAlleSenderUndFavoritenSender();
    Jetzt(1);
    EXPECT_EQ(Kanal("ARD").SendungAktuell()->Pos, 0);
    daten.SendungAnlegen(QStringLiteral("ARD"), daten.Um(20, 0), daten.Um(21, 0), QStringLiteral("neu geladen"));
    FillAlleSenderUndFavoritenSender();
    Jetzt(1);
    EXPECT_EQ(Temp("ARD"), u"neu geladen");

    daten.UhrStellen(daten.Um(20, 31));
    daten.Ausfuehren(QStringLiteral("Delete from Sendungen"));
    Jetzt(1);
    EXPECT_EQ(Kanal("ARD").SendungAktuell()->Pos, 0);
    EXPECT_EQ(AktuellPosListe, u";");
    EXPECT_EQ(AktuellZeitstempel, u"201403022031");
}

TEST_F(AktuellTest, NextBroadcastAtOrAfterTheMoment)
{
    const int32_t genau = Sendung("ARD", daten.Um(20, 30), daten.Um(21, 15), "genau jetzt");
    const int32_t danach = Sendung("ARD", daten.Um(21, 15), daten.Um(22, 0), "danach");
    Sendung("ZDF", daten.Um(20, 0), daten.Um(21, 0), "schon begonnen");
    Sendung("ZDF", daten.Um(0, 5, 2), daten.Um(1, 0, 2), "jenseits des Fensters");
    Sendung("RTL", daten.Um(21, 0), daten.Um(22, 0), "kein Favorit");
    FillAlleSenderUndFavoritenSender();
    Kanal("ZDF").SendungTemp->Titel = QStringLiteral("alt");

    Jetzt(2);
    EXPECT_EQ(Kanal("ARD").SendungTemp()->Pos, genau);
    EXPECT_EQ(Temp("ZDF"), u"alt");   // no hit keeps what was there
    EXPECT_EQ(Temp("3SAT"), u"");
    Jetzt(3);
    EXPECT_EQ(Kanal("ARD").SendungTemp()->Pos, danach);
    EXPECT_EQ(Temp("ZDF"), u"alt");
    // Neither touches the running broadcasts.
    EXPECT_TRUE(AktuellPosListe.isEmpty());
    EXPECT_TRUE(Kanal("ARD").SendungAktuell.IstNichts());
}

TEST_F(AktuellTest, AChannelNoLongerFavouriteInTheTableTakesPartInModeOneOnly)
{
    Sendung("ZDF", daten.Um(20, 0), daten.Um(21, 0), "läuft");
    Sendung("ZDF", daten.Um(21, 0), daten.Um(23, 0), "Abendfilm", {{"KzFilm", Variant(true)}});
    FillAlleSenderUndFavoritenSender();
    daten.Ausfuehren(QStringLiteral("Update Sender Set Favorit=false Where SenderKennung='ZDF'"));
    Jetzt(1);
    EXPECT_EQ(Temp("ZDF"), u"läuft");
    Jetzt(3);
    EXPECT_EQ(Temp("ZDF"), u"läuft");
    Jetzt(4);
    EXPECT_EQ(Temp("ZDF"), u"");
}

TEST_F(AktuellTest, EveningPickPrefersFilmsThenTheLowestDurationText)
{
    Sendung("ARD", daten.Um(21, 0), daten.Um(22, 0), "kein Film");
    Sendung("ARD", daten.Um(21, 30), daten.Um(23, 10), "Film", {{"KzFilm", Variant(true)}});
    Sendung("ZDF", daten.Um(20, 59), daten.Um(21, 30), "zu früh", {{"KzFilm", Variant(true)}});
    Sendung("ZDF", daten.Um(23, 30), daten.Um(2, 15, 1), "endet zu spät", {{"KzFilm", Variant(true)}});
    Sendung("ZDF", daten.Um(22, 0), daten.Um(23, 0), "übrig");
    Sendung("3SAT", daten.Um(21, 0), daten.Um(22, 40), "hundert", {{"KzFilm", Variant(true)}});
    Sendung("3SAT", daten.Um(21, 30), daten.Um(23, 5), "fünfundneunzig", {{"KzFilm", Variant(true)}});
    Sendung("RTL", daten.Um(21, 0), daten.Um(22, 0), "kein Favorit", {{"KzFilm", Variant(true)}});
    FillAlleSenderUndFavoritenSender();
    Kanal("ARD").SendungTemp->Titel = QStringLiteral("alt");

    Jetzt(4);
    EXPECT_EQ(Temp("ARD"), u"Film");
    EXPECT_EQ(Temp("ZDF"), u"übrig");
    EXPECT_EQ(Temp("3SAT"), u"hundert");   // Dauer "100" before "95"
    EXPECT_EQ(Kanal("3SAT").SendungTemp()->Dauer, u"100");

    // A day without evening broadcasts empties every slot.
    AktuelleSendungenSetzen(0, daten.Heute() + 1, 4);
    for (const char* k : {"ARD", "ZDF", "3SAT"})
        EXPECT_EQ(Temp(k), u"") << k;
}

// Dauer is compared as the text it is stored as, whichever row the table holds first.
TEST_F(AktuellTest, EveningPickOrdersDurationsAsText)
{
    FillAlleSenderUndFavoritenSender();
    const struct {
        const char* erste;
        const char* zweite;
        const char* gewinnt;
    } faelle[] = {
        {"100", "95", "100"}, {"95", "100", "100"}, {"9", "10", "10"}, {"120", "20", "120"}, {"090", "10", "090"},
    };
    for (const auto& f : faelle) {
        daten.Ausfuehren(QStringLiteral("Delete from Sendungen"));
        for (const char* dauer : {f.erste, f.zweite})
            Sendung("3SAT", daten.Um(21, 30), daten.Um(23, 0), dauer,
                    {{"KzFilm", Variant(true)}, {"Dauer", Variant(QString::fromLatin1(dauer))}});
        Jetzt(4);
        EXPECT_EQ(Temp("3SAT"), QLatin1String(f.gewinnt)) << f.erste << " / " << f.zweite;
    }
}

TEST_F(AktuellTest, AnUnknownModeChangesNothing)
{
    Sendung("ARD", daten.Um(20, 0), daten.Um(21, 0), "läuft");
    FillAlleSenderUndFavoritenSender();
    Kanal("ARD").SendungTemp->Titel = QStringLiteral("alt");
    for (int modus : {0, 5, -1}) {
        Jetzt(modus);
        EXPECT_EQ(Temp("ARD"), u"alt");
    }
    EXPECT_TRUE(AktuellPosListe.isEmpty());
}

// The next minute's run gives each channel the records a new read gives, whatever was
// done meanwhile to the last run's: changed in place, held elsewhere (which keeps its
// values), its row changed under the same number, its broadcast ended.
TEST_F(AktuellTest, EachMinuteGivesTheRecordsOfANewRead)
{
    const int32_t ard = Sendung("ARD", daten.Um(20, 0), daten.Um(21, 0), "läuft", {{"Genre", Variant("Krimi")}});
    const int32_t zdf = Sendung("ZDF", daten.Um(20, 15), daten.Um(20, 45), "zdf");
    const int32_t sat = Sendung("3SAT", daten.Um(20, 0), daten.Um(20, 32), "endet gleich");
    FillAlleSenderUndFavoritenSender();
    Jetzt(1);
    cSendung& ardAktuell = *Kanal("ARD").SendungAktuell();
    ardAktuell.Titel = QStringLiteral("verändert");
    ardAktuell.TempInfo = QStringLiteral("frei");
    ardAktuell.AufnahmeBeginn = 1;
    ardAktuell.SetBeschreibung(QStringLiteral("B"));
    Kanal("ARD").SendungTemp()->Genre = QStringLiteral("anders");
    Kanal("ARD").SendungTemp()->AufnahmeEnde = 2;
    const std::shared_ptr<cSendung> zdfGehalten = Kanal("ZDF").SendungAktuell();
    const std::shared_ptr<cSendung> satGehalten = Kanal("3SAT").SendungTemp();
    daten.Ausfuehren(QStringLiteral("Update Sendungen Set Titel='zdf neu', KzLive=true Where Pos=%1").arg(zdf));

    daten.UhrStellen(daten.Um(20, 31));
    Jetzt(1);
    for (const auto& [key, pos] : {std::pair{"ARD", ard}, std::pair{"ZDF", zdf}, std::pair{"3SAT", sat}}) {
        cSendung neu;
        neu.FillAusDatenbank1(pos);
        EXPECT_EQ(Alles(*Kanal(key).SendungAktuell()), Alles(neu)) << key;
        EXPECT_EQ(Alles(*Kanal(key).SendungTemp()), Alles(*neu.GenerateCopy())) << key;
        EXPECT_NE(Kanal(key).SendungAktuell().get(), Kanal(key).SendungTemp().get()) << key;
    }
    EXPECT_EQ(Kanal("ZDF").SendungAktuell()->Titel, u"zdf neu");
    EXPECT_EQ(zdfGehalten->Titel, u"zdf");
    EXPECT_FALSE(zdfGehalten->KzLive);
    EXPECT_EQ(satGehalten->Titel, u"endet gleich");
    EXPECT_NE(Kanal("3SAT").SendungTemp().get(), satGehalten.get());
    EXPECT_EQ(AktuellPosListe, QStringLiteral(";%1;%2;%3;").arg(sat).arg(ard).arg(zdf));   // by key

    daten.UhrStellen(daten.Um(20, 33));
    Jetzt(1);
    EXPECT_TRUE(Kanal("3SAT").SendungAktuell.IstNichts());
    EXPECT_TRUE(Kanal("3SAT").SendungTemp.IstNichts());
    EXPECT_EQ(satGehalten->Titel, u"endet gleich");
    EXPECT_EQ(AktuellPosListe, QStringLiteral(";%1;%2;").arg(ard).arg(zdf));
}

// What the now-and-next pages call empties every working slot first, also where what
// runs now fills them itself and the database then cannot be opened.
TEST_F(AktuellTest, ForThePagesNoOldWorkingSlotStaysEvenWhenTheDatabaseFails)
{
    Sendung("ARD", daten.Um(20, 0), daten.Um(21, 0), "läuft");
    const int32_t danach = Sendung("ARD", daten.Um(21, 0), daten.Um(22, 0), "danach");
    FillAlleSenderUndFavoritenSender();
    Kanal("ZDF").SendungTemp->Titel = QStringLiteral("alt");
    SendungenFuerSeiteSetzen(Plattform::NurZeit(daten.Jetzt()), daten.Heute(), 2);
    EXPECT_EQ(Kanal("ARD").SendungTemp()->Pos, danach);
    EXPECT_TRUE(Kanal("ZDF").SendungTemp.IstNichts());
    SendungenFuerSeiteSetzen(Plattform::NurZeit(daten.Jetzt()), daten.Heute(), 1);
    EXPECT_EQ(Temp("ARD"), u"läuft");
    EXPECT_EQ(Temp("ZDF"), u"");

    Einstellungen.DBDatei = daten.Ordner() + QStringLiteral("/fehlt.mdb");
    AktuellZeitstempel.clear();
    for (const int modus : {1, 2}) {
        for (const char* k : {"ARD", "ZDF", "3SAT"})
            Kanal(k).SendungTemp->Titel = QStringLiteral("alt");
        EXPECT_NE(FehlernummerVon([&] { SendungenFuerSeiteSetzen(Plattform::NurZeit(daten.Jetzt()), daten.Heute(), int16_t(modus)); }), 0);
        for (const char* k : {"ARD", "ZDF", "3SAT"})
            EXPECT_TRUE(Kanal(k).SendungTemp.IstNichts()) << k << " " << modus;
    }
}

}  // namespace
