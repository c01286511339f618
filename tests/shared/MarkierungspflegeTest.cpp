// Upkeep of the marks: the lists, the early end, extension of recurring marks, expiry,
// marks whose broadcast left, their twins and the favourites flag of the broadcasts.
#include "Datensatzhilfen.h"

#include "platform/core/Datum.h"
#include "shared/Einstellungen.h"
#include "shared/GemeinsamesModulMarkierungen.h"
#include "shared/GemeinsamesModulMarkierungspflege.h"
#include "shared/ModulGrundbefehle.h"

#include <QStringList>

using namespace GemeinsamesModul;
using Testdaten::Markierung;

namespace {

const QString Einmalig = QStringLiteral("Wiederkehrend=0 OhneWiederholung=1 SenderEgal=0");

// Now is 20:30 on 2 March 2014.
class Pflege : public MitFernsehdaten {
protected:
    int32_t Sendung(const char* sender, double beginn, const char* titel, Testdaten::Spalten mehr = {})
    {
        return daten.SendungAnlegen(QLatin1String(sender), beginn, beginn + Plattform::TimeSerial(1, 0, 0),
                                    QString::fromUtf8(titel), mehr);
    }
    // A mark without broadcast row of its own.
    int32_t Marke(const char* titel, double beginn, const QString& optionen = Einmalig, int32_t pos = 0,
                  const char* user = "", const char* dauer = "60")
    {
        Markierung m;
        m.sendung = QString::fromUtf8(titel);
        m.senderKennung = QStringLiteral("ARD");
        m.beginn = beginn;
        m.optionen = optionen;
        m.pos = pos;
        m.user = QLatin1String(user);
        m.dauer = QLatin1String(dauer);
        return daten.MarkierungAnlegen(m);
    }
    QStringList Titel(const QString& bedingung = QStringLiteral("1=1"))
    {
        return daten.Spalte(QStringLiteral("Select Sendung from Markierungen Where ") + bedingung
                            + QStringLiteral(" Order by Sendung, Datum+Uhrzeit"));
    }
    QString Ich() const { return ModulGrundbefehle::SQLText(GetBenutzername()); }
};

TEST_F(Pflege, ListsHoldTheUsersFavouritesListMarks)
{
    const int32_t a = Sendung("ARD", daten.Um(21, 0), "A");
    const int32_t b = Sendung("ARD", daten.Um(22, 0), "B");
    const int32_t c = Sendung("ARD", daten.Um(23, 0), "C");
    daten.MarkierungFuer(b, Einmalig, false, true);
    daten.MarkierungFuer(a, Einmalig, true, false);
    daten.MarkierungFuer(c, Einmalig, true, true, QStringLiteral("NACHBAR"));
    Markierung keinFavorit;
    keinFavorit.pos = c;
    keinFavorit.sendung = QStringLiteral("C");
    keinFavorit.beginn = daten.Um(23, 0);
    keinFavorit.favorit = false;
    keinFavorit.erinnerung = true;
    daten.MarkierungAnlegen(keinFavorit);
    Marke("D", daten.Um(20, 0));

    MarkierungenAktualisieren(true, false);
    EXPECT_EQ(FavoritenPosListe, QStringLiteral("%1;%2;0").arg(a).arg(b));
    EXPECT_EQ(ErinnerungPosListe, QString::number(a));
    EXPECT_EQ(AufzeichnungPosListe, QString::number(b));
    EXPECT_EQ(LetzteMaxPos, c);
}

TEST_F(Pflege, WithoutNewBroadcastsAndWithoutForceNothingRuns)
{
    // An empty table brings no new data.
    FavoritenPosListe = QStringLiteral("alt");
    MarkierungenAktualisieren(false, false);
    EXPECT_EQ(FavoritenPosListe, u"alt");
    EXPECT_EQ(LetzteMaxPos, 0);

    const int32_t a = Sendung("ARD", daten.Um(21, 0), "A");
    daten.MarkierungFuer(a);
    MarkierungenAktualisieren(false, false);
    EXPECT_EQ(FavoritenPosListe, QString::number(a));

    Marke("Abgelaufen", daten.Um(20, 0, -30));
    daten.MarkierungFuer(a, Einmalig, true);
    MarkierungenAktualisieren(false, false);
    EXPECT_EQ(FavoritenPosListe, QString::number(a));
    EXPECT_EQ(daten.Anzahl(QStringLiteral("Markierungen")), 3);

    Sendung("ARD", daten.Um(22, 0), "neu");
    MarkierungenAktualisieren(false, false);
    EXPECT_EQ(Titel(), QStringList({"A", "A"}));   // the expired mark is gone
}

// A recurring mark of "Kommissar: Die Spur" at 21:00 today with a reminder 20 minutes
// before, and the broadcasts of a later update.
class Erweiterung : public Pflege {
protected:
    void SetUp() override
    {
        frueher = Sendung("ARD", daten.Um(21, 0, 1), "Kommissar: Früher gespeichert");
        vorlage = Sendung("ARD", daten.Um(21, 0), "Kommissar: Die Spur");
        Markierung m;
        m.pos = vorlage;
        m.sendung = QStringLiteral("Kommissar: Die Spur");
        m.senderKennung = QStringLiteral("ARD");
        m.beginn = daten.Um(21, 0);
        m.erinnerung = true;
        m.optionen = QStringLiteral("Erinnerungszeit=201403022040 Wiederkehrend=1 OhneWiederholung=1 SenderEgal=0");
        daten.MarkierungAnlegen(m);
        MarkierungenAktualisieren(true, false);

        neu = Sendung("ARD", daten.Um(21, 15, 1), "Kommissar: Neu");
        Sendung("ARD", daten.Um(21, 15, 2), "Kommissar: Wiederholung", {{"KzWiederholung", Variant(true)}});
        Sendung("ZDF", daten.Um(21, 15, 2), "Kommissar: Anderer Sender");
        Sendung("ARD", daten.Um(20, 0), "Kommissar: Schon vorbei");
        fremd = Sendung("ARD", daten.Um(21, 15, 3), "Kommissar: Fremd");
        daten.MarkierungFuer(fremd, Einmalig, false, false, QStringLiteral("NACHBAR"));
    }
    int32_t frueher = 0, vorlage = 0, neu = 0, fremd = 0;
};

TEST_F(Erweiterung, NewBroadcastsOfTheSeriesGainMarksWithTheTemplatesLeadTime)
{
    MarkierungenAktualisieren(false, false);
    EXPECT_EQ(Titel(QStringLiteral("User=") + Ich()), QStringList({"Kommissar: Die Spur", "Kommissar: Neu"}));
    Dao::Recordset rs = daten.Db().OpenRecordset(
        QStringLiteral("Select * from Markierungen Where Pos=%1").arg(neu), Dao::dbOpenSnapshot, Dao::dbForwardOnly);
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.Fields(QStringLiteral("Optionen")).Value().ToString(),
              u"Erinnerungszeit=201403032055 Wiederkehrend=1 OhneWiederholung=1 SenderEgal=0");
    EXPECT_TRUE(rs.Fields(QStringLiteral("Erinnerung")).Value().ToBool());
    EXPECT_EQ(rs.Fields(QStringLiteral("Datum")).Value().ToDatum(), daten.Heute() + 1);
    EXPECT_DOUBLE_EQ(rs.Fields(QStringLiteral("Uhrzeit")).Value().ToDatum(), Plattform::TimeSerial(21, 15, 0));
    EXPECT_EQ(rs.Fields(QStringLiteral("SendungID")).Value().ToString(), QStringLiteral("S%1").arg(neu));
    rs.Close();
    EXPECT_EQ(FavoritenPosListe, QStringLiteral("%1;%2").arg(vorlage).arg(neu));
    EXPECT_EQ(ErinnerungPosListe, FavoritenPosListe);
    EXPECT_TRUE(AufzeichnungPosListe.isEmpty());
    // The flags follow the new marks.
    EXPECT_TRUE(daten.Wert(QStringLiteral("Select KzInFavoritenliste from Sendungen Where Pos=%1").arg(neu)).ToBool());
}

TEST_F(Erweiterung, AnEarlierPlainMarkOfTheTitleStopsTheSeries)
{
    Marke("Kommissar: Die Spur", daten.Um(10, 0), Einmalig);
    MarkierungenAktualisieren(false, false);
    EXPECT_EQ(daten.Anzahl(QStringLiteral("Markierungen"), QStringLiteral("Pos=%1").arg(neu)), 0);
}

TEST_F(Pflege, AFavouritesEntryWithoutReminderPassesTheStandardLeadTime)
{
    const int32_t v = Sendung("ARD", daten.Um(21, 0), "Serie");
    daten.MarkierungFuer(v, QStringLiteral("Wiederkehrend=1 OhneWiederholung=0 SenderEgal=1"));
    MarkierungenAktualisieren(true, false);
    const int32_t w = Sendung("ZDF", daten.Um(21, 0, 1), "Serie", {{"KzWiederholung", Variant(true)}});
    Einstellungen.StandardTerminVorlauf = 7;
    MarkierungenAktualisieren(false, false);
    EXPECT_EQ(daten.Wert(QStringLiteral("Select Optionen from Markierungen Where Pos=%1").arg(w)).ToString(),
              u"Wiederkehrend=1 OhneWiederholung=0 SenderEgal=1 Erinnerungszeit=201403032053");
    EXPECT_FALSE(daten.Wert(QStringLiteral("Select Erinnerung from Markierungen Where Pos=%1").arg(w)).ToBool());
}

TEST_F(Pflege, AReminderMomentThatIsNoTimestampGivesTheStandardLeadTime)
{
    const int32_t v = Sendung("ARD", daten.Um(21, 0), "Serie: Eins");
    daten.MarkierungFuer(v, QStringLiteral("Erinnerungszeit=2014030220 Wiederkehrend=1 OhneWiederholung=1 SenderEgal=0"),
                         true);
    MarkierungenAktualisieren(true, false);
    const int32_t w = Sendung("ARD", daten.Um(21, 0, 1), "Serie: Zwei");
    MarkierungenAktualisieren(false, false);
    EXPECT_EQ(daten.Wert(QStringLiteral("Select Optionen from Markierungen Where Pos=%1").arg(w)).ToString(),
              u"Erinnerungszeit=201403032055 Wiederkehrend=1 OhneWiederholung=1 SenderEgal=0");
}

TEST_F(Pflege, PlainMarksExpireByTheirEndOrByAge)
{
    const QString serie = QStringLiteral("Wiederkehrend=1 OhneWiederholung=1 SenderEgal=0");
    struct Fall {
        bool sofort;
        int16_t alter;
        QStringList bleiben;
    } const faelle[] = {
        {true, 14, {"fremd", "läuft noch", "Serie"}},
        {false, 0, {"alt 14", "beendet", "fremd", "läuft noch", "Serie"}},
        {false, 20, {"alt 14", "alt 15", "beendet", "fremd", "läuft noch", "Serie"}},
    };
    for (const Fall& f : faelle) {
        daten.Ausfuehren(QStringLiteral("Delete from Markierungen"));
        Marke("beendet", daten.Um(19, 0), Einmalig, 0, "", "89");
        Marke("läuft noch", daten.Um(19, 0), Einmalig, 0, "", "91 Min.");
        Marke("alt 14", daten.Um(23, 0, -14));
        Marke("alt 15", daten.Um(23, 0, -15));
        Marke("Serie", daten.Um(19, 0, -30), serie);
        Marke("fremd", daten.Um(19, 0, -30), Einmalig, 0, "NACHBAR");
        Einstellungen.FavoritenlisteSofortBereinigen = f.sofort;
        Einstellungen.MaximalesDatenAlter = f.alter;
        MarkierungenAktualisieren(true, false);
        EXPECT_EQ(Titel(), f.bleiben) << f.sofort << ' ' << f.alter;
    }
}

TEST_F(Pflege, TheNewestMarkOfARecurringSeriesStaysHoweverOld)
{
    const QString serie = QStringLiteral("Wiederkehrend=1 OhneWiederholung=1 SenderEgal=0");
    Marke("Serie", daten.Um(20, 0, -30), serie);
    Marke("Serie", daten.Um(20, 0, -20), serie);
    Marke("Serie", daten.Um(20, 0, -10), serie);
    Marke("Alte Serie", daten.Um(20, 0, -30), serie);
    Marke("Alte Serie", daten.Um(20, 0, -30), serie);   // same moment: one of them stays
    MarkierungenAktualisieren(true, false);
    EXPECT_EQ(Titel(), QStringList({"Alte Serie", "Serie"}));
    EXPECT_EQ(daten.Wert(QStringLiteral("Select Datum from Markierungen Where Sendung='Serie'")).ToDatum(),
              daten.Heute() - 10);
}

TEST_F(Pflege, MarksOfVanishedBroadcastsLoseTheirPosAndTheirTwins)
{
    const int32_t weg = Sendung("ARD", daten.Um(21, 0), "Weg");
    const int32_t da = Sendung("ARD", daten.Um(22, 0), "Da");
    daten.MarkierungFuer(weg);
    daten.MarkierungFuer(da);
    daten.MarkierungFuer(da, Einmalig, false, false, QStringLiteral("NACHBAR"));
    Marke("Da", daten.Um(22, 0), Einmalig, 0);                   // twin of my mark
    Marke("Da", daten.Um(22, 0), Einmalig, 0, "NACHBAR");        // twin of the neighbour's
    Marke("Da", daten.Um(22, 0), Einmalig, 0, "", "61");        // differs in Dauer
    daten.Ausfuehren(QStringLiteral("Delete from Sendungen Where Pos=%1").arg(weg));
    MarkierungenAktualisieren(true, false);
    EXPECT_EQ(daten.Spalte(QStringLiteral("Select Sendung & ':' & Pos & ':' & Dauer from Markierungen Order by ID")),
              QStringList({"Weg:0:60", QStringLiteral("Da:%1:60").arg(da), QStringLiteral("Da:%1:60").arg(da),
                           "Da:0:61"}));
}

TEST_F(Pflege, TheFavouritesFlagFollowsTheMarksOfAllUsers)
{
    const int32_t mein = Sendung("ARD", daten.Um(21, 0), "mein");
    const int32_t fremd = Sendung("ARD", daten.Um(22, 0), "fremd");
    const int32_t ohne = Sendung("ARD", daten.Um(23, 0), "ohne", {{"KzInFavoritenliste", Variant(true)}});
    daten.MarkierungFuer(mein);
    daten.MarkierungFuer(fremd, Einmalig, false, false, QStringLiteral("NACHBAR"));
    const auto flaggen = [&] {
        return daten.Spalte(QStringLiteral("Select KzInFavoritenliste from Sendungen Order by Pos"));
    };
    // New data without a found candidate and without force leaves the flags.
    MarkierungenAktualisieren(false, false);
    EXPECT_EQ(flaggen(), QStringList({"Falsch", "Falsch", "Wahr"}));
    MarkierungenAktualisieren(true, false);
    EXPECT_EQ(flaggen(), QStringList({"Wahr", "Wahr", "Falsch"}));
    (void)ohne;

    daten.Ausfuehren(QStringLiteral("Update Markierungen Set Pos=0"));
    MarkierungenAktualisieren(true, false);
    EXPECT_EQ(flaggen(), QStringList({"Falsch", "Falsch", "Falsch"}));
}

TEST_F(Pflege, ListsOnlyRebuildsTheListsAndRemovesTwins)
{
    const int32_t a = Sendung("ARD", daten.Um(21, 0), "A");
    daten.MarkierungFuer(a, QStringLiteral("Wiederkehrend=1 OhneWiederholung=0 SenderEgal=0"));
    Marke("A", daten.Um(21, 0), QStringLiteral("Wiederkehrend=1 OhneWiederholung=0 SenderEgal=0"));   // twin
    Marke("Abgelaufen", daten.Um(20, 0, -30));
    Sendung("ARD", daten.Um(21, 0, 1), "A");
    MarkierungenAktualisieren(true, true);
    QStringList liste = FavoritenPosListe.split(u';');
    liste.sort();
    EXPECT_EQ(liste, QStringList({"0", "0", QString::number(a)}));
    EXPECT_EQ(Titel(), QStringList({"A", "Abgelaufen"}));
}

}  // namespace
