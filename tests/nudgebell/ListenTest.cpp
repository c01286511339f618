// The reminder and recording lists from the database, the next due entry and the daily tip.
#include "NudgebellHilfen.h"

#include "shared/GemeinsamesModulMarkierungen.h"

using namespace ModulNudgebell;
using namespace ModulErinnerungen;

namespace {

class ListenTest : public MitWeckora {};

TEST_F(ListenTest, RemindersOfFavouriteChannelsAtTheirOwnMoment)
{
    // The moment of the options counts, whatever the standard lead time says.
    Einstellungen.StandardTerminVorlauf = 5;
    Erinnerung("ZDF", daten.Um(22, 0), "Spät", daten.Um(21, 45));
    Erinnerung("ARD", daten.Um(21, 0), "Früh", daten.Um(20, 50));
    Erinnerung("ARD", daten.Um(21, 0), "Früh", daten.Um(20, 50));          // a twin: one entry
    Erinnerung("RTL", daten.Um(21, 0), "kein Favorit", daten.Um(20, 50));
    Erinnerung("ARD", daten.Um(21, 30), "ausgeblendet", daten.Um(21, 20), 1);
    Erinnerung("ARD", daten.Um(21, 30), "fremd", daten.Um(21, 20), 0, QStringLiteral("ANDERER"));
    Erinnerung("ARD", daten.Um(20, 45), "genau jetzt", daten.Jetzt());
    Erinnerung("ARD", daten.Um(20, 45), "eben vorbei", daten.Um(20, 29));
    Testdaten::Markierung ohne;
    ohne.sendung = QStringLiteral("ohne Zeit");
    ohne.senderKennung = QStringLiteral("ARD");
    ohne.beginn = daten.Um(23, 0);
    ohne.erinnerung = true;
    daten.MarkierungAnlegen(ohne);

    ErinnerungenLaden();
    QStringList texte;
    for (const auto& t : colErinnerungen) {
        texte << t->WeckText;
        EXPECT_EQ(t->Typ, 1);
        EXPECT_TRUE(t->Aktiv);
    }
    EXPECT_EQ(texte, (QStringList{QStringLiteral("20:45 genau jetzt (Das Erste)"), QStringLiteral("21:00 Früh (Das Erste)"),
                                  QStringLiteral("22:00 Spät (12 ZDF)")}));
    EXPECT_DOUBLE_EQ(colErinnerungen(3)->WeckZeit, daten.Um(21, 45));
}

TEST_F(ListenTest, AReminderMomentRollsOverLikeADateSerial)
{
    double zeit = 0;
    ASSERT_TRUE(Erinnerungszeit(QStringLiteral("Wiederkehrend=0 Erinnerungszeit=201403022475"), zeit));
    EXPECT_DOUBLE_EQ(zeit, Plattform::DateSerial(2014, 3, 3) + Plattform::TimeSerial(1, 15, 0));
    ASSERT_TRUE(Erinnerungszeit(QStringLiteral("Erinnerungszeit=2014xx0220"), zeit));
    EXPECT_DOUBLE_EQ(zeit, Plattform::DateSerial(2014, 0, 2) + Plattform::TimeSerial(20, 0, 0));
    EXPECT_FALSE(Erinnerungszeit(QStringLiteral("Wiederkehrend=0"), zeit));
}

TEST_F(ListenTest, WithoutFavouritesBothListsStayEmpty)
{
    daten.Ausfuehren(QStringLiteral("Update Sender Set Favorit=false"));
    GemeinsamesModul::FillAlleSenderUndFavoritenSender();
    Erinnerung("ARD", daten.Um(21, 0), "Früh", daten.Um(20, 50));
    Aufzeichnung("ARD", daten.Um(21, 0), 60, "Film");
    colErinnerungen.Add(Termin(daten.Um(21, 0), QStringLiteral("alt")));
    ErinnerungenLaden();
    AufzeichnungenLaden();
    EXPECT_EQ(colErinnerungen.Count(), 0);
    EXPECT_EQ(colAufzeichnungen.Count(), 0);
    EXPECT_TRUE(daten.Prompter().gezeigt.empty());
}

TEST_F(ListenTest, RecordingsMeetInTheMiddleAndJoinOnOneChannel)
{
    TVAnwendungVorlaufzeit = 5;
    TVAnwendungNachlaufzeit = 10;
    Aufzeichnung("ARD", daten.Um(21, 45), 75, "Zweiter");
    Aufzeichnung("ZDF", daten.Um(20, 15), 90, "Erster");
    Aufzeichnung("ARD", daten.Um(19, 0), 60, "vorbei");   // ended at 20:00, trail still open

    AufzeichnungenLaden();
    ASSERT_EQ(colAufzeichnungen.Count(), 2);
    const cSendung& a = *colAufzeichnungen(1);
    const cSendung& b = *colAufzeichnungen(2);
    EXPECT_EQ(a.Titel, QStringLiteral("Erster"));
    EXPECT_DOUBLE_EQ(a.AufnahmeBeginn, daten.Um(20, 10));
    EXPECT_DOUBLE_EQ(a.AufnahmeEnde, daten.Um(21, 47));
    EXPECT_DOUBLE_EQ(b.AufnahmeBeginn, daten.Um(21, 47));
    EXPECT_DOUBLE_EQ(b.AufnahmeEnde, daten.Um(23, 10));
    EXPECT_TRUE(a.TempInfo.isEmpty());

    // Both on one channel and joining switched on: one recording 20:10 to 23:10.
    daten.Ausfuehren(QStringLiteral("Update Markierungen Set SenderKennung='ARD'"));
    TVAufzeichnungenVerbinden = true;
    AufzeichnungenLaden();
    ASSERT_EQ(colAufzeichnungen.Count(), 1);
    EXPECT_EQ(colAufzeichnungen(1)->Titel, QStringLiteral("Erster+Zweiter"));
    EXPECT_DOUBLE_EQ(colAufzeichnungen(1)->AufnahmeBeginn, daten.Um(20, 10));
    EXPECT_DOUBLE_EQ(colAufzeichnungen(1)->AufnahmeEnde, daten.Um(23, 10));
    EXPECT_DOUBLE_EQ(colAufzeichnungen(1)->Ende, daten.Um(23, 0));
}

TEST_F(ListenTest, NextDueEntryPrefersTheAppointmentOnATie)
{
    auto termin = Termin(daten.Um(21, 0), QStringLiteral("eigen"));
    auto erinnerung = Termin(daten.Um(21, 0), QStringLiteral("Sendung"));
    colTermine.Add(Termin(daten.Jetzt(), QStringLiteral("genau jetzt")));
    colTermine.Add(Termin(daten.Um(20, 40), QStringLiteral("inaktiv"), 0, false));
    colTermine.Add(termin);
    colErinnerungen.Add(Termin(daten.Um(22, 0), QStringLiteral("später")));
    colErinnerungen.Add(erinnerung);
    EXPECT_EQ(GetNaechsterTermin(), termin);
    colTermine.Remove(3);
    EXPECT_EQ(GetNaechsterTermin(), erinnerung);
    colTermine.Clear();
    colErinnerungen.Clear();
    EXPECT_EQ(GetNaechsterTermin(), nullptr);
}

TEST_F(ListenTest, DailyTipIsTheDaysBroadcastRatedFour)
{
    Sendung("ARD", daten.Um(20, 15), daten.Um(21, 45), "gut", {{"Bewertung", Variant(int16_t(3))}});
    EXPECT_EQ(GetTagestipp(daten.Heute()), nullptr);
    Sendung("ZDF", daten.Um(22, 0, 1), daten.Um(23, 0, 1), "morgen", {{"Bewertung", Variant(int16_t(4))}});
    const int32_t pos = Sendung("ZDF", daten.Um(21, 0), daten.Um(22, 0), "Tipp", {{"Bewertung", Variant(int16_t(4))}});
    const auto tipp = GetTagestipp(daten.Heute());
    ASSERT_NE(tipp, nullptr);
    EXPECT_EQ(tipp->Pos, pos);
    EXPECT_EQ(tipp->Titel, QStringLiteral("Tipp"));
}

}
