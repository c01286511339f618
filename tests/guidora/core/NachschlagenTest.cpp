#include "KernTesthilfe.h"

#include "guidora/core/ModulDownloadsuche.h"
#include "guidora/core/ModulNachschlagen.h"
#include "guidora/core/ModulSenderVoreinstellungen.h"
#include "guidora/core/ModulSeitenanzeige.h"
#include "guidora/core/ModulSpezialButtons.h"
#include "guidora/core/ModulSteuerelemente.h"

#include <QAction>

using namespace ModulNachschlagen;
using namespace ModulMain;

namespace {
std::shared_ptr<cSender> Sender(const char* key, const char* name, const char* kurz = nullptr, const char* gruppe = "",
                                bool favorit = false)
{
    auto s = std::make_shared<cSender>();
    s->Key = QString::fromUtf8(key);
    s->Bezeichnung = QString::fromUtf8(name);
    s->BezeichnungKurz = QString::fromUtf8(kurz ? kurz : name);
    s->Gruppe = QString::fromUtf8(gruppe);
    s->Favorit = favorit;
    return s;
}
}

TEST(Nachschlagen, SenderNummerTrennen)
{
    struct Fall {
        const char *name, *kurz, *nr, *n, *k;
    };
    const Fall faelle[] = {
        {"12 ZDF", "12 ZDF", "12", "ZDF", "ZDF"},
        {"3sat", "3sat", "", "3sat", "3sat"},
        {"1 ARD", "ARD", "", "1 ARD", "ARD"},
        {"Das Erste", "Das Erste", "", "Das Erste", "Das Erste"},
    };
    for (const Fall& f : faelle) {
        const auto e = SenderNummerTrennen(*Sender("k", f.name, f.kurz));
        EXPECT_EQ(e[0], QString::fromUtf8(f.nr)) << f.name;
        EXPECT_EQ(e[1], QString::fromUtf8(f.n)) << f.name;
        EXPECT_EQ(e[2], QString::fromUtf8(f.k)) << f.name;
    }
}

TEST_F(KernTest, SenderSuchenUndSortieren)
{
    auto& alle = GemeinsamesModul::colAlleSender;
    alle.Add(Sender("bbc", "BBC", nullptr, "Auslandssender"), QStringLiteral("bbc"));
    alle.Add(Sender("ard", "ARD", nullptr, " HauptSender ", true), QStringLiteral("ard"));
    alle.Add(Sender("abc", "ABC", nullptr, "Auslandssender"), QStringLiteral("abc"));
    alle.Add(Sender("zdf", "ZDF", nullptr, "hauptsender", true), QStringLiteral("zdf"));
    EXPECT_EQ(SenderIndexErmitteln(QStringLiteral(" ARD ")), 2);
    EXPECT_EQ(SenderIndexErmitteln(QStringLiteral("rtl")), 0);
    EXPECT_EQ(GetSenderBezeichnung(QStringLiteral("ZDF")), QStringLiteral("ZDF"));
    EXPECT_EQ(GetSenderBezeichnung(QStringLiteral("XYZ")), QStringLiteral("XYZ"));
    EXPECT_EQ(ErsteGewählteSenderNr(), 2);
    FavoritenSenderNeuAufbauen();
    ASSERT_EQ(GemeinsamesModul::colFavoritenSender.Count(), 2);
    EXPECT_EQ(GemeinsamesModul::colFavoritenSender(2)->Key, QStringLiteral("zdf"));

    auto keys = [](const SenderListe& l) {
        QStringList k;
        for (const auto& s : l)
            k << s->Key;
        return k;
    };
    EXPECT_EQ(keys(SenderSortieren(alle, true)), (QStringList{"ard", "zdf", "abc", "bbc"}));
    EXPECT_EQ(keys(SenderSortieren(alle, false)), (QStringList{"abc", "ard", "bbc", "zdf"}));
    {
        // Of equal names the earlier channel stays first.
        SenderListe gleich;
        gleich.Add(Sender("b2", "Kanal", "K"), QStringLiteral("b2"));
        gleich.Add(Sender("a1", "kanal", "k"), QStringLiteral("a1"));
        gleich.Add(Sender("a0", "Anfang", "A"), QStringLiteral("a0"));
        EXPECT_EQ(keys(SenderSortieren(gleich, false)), (QStringList{"a0", "b2", "a1"}));
    }
    EXPECT_FALSE(SenderlisteNummeriert());
    alle.Clear();
    EXPECT_EQ(ErsteGewählteSenderNr(), 0);
    alle.Add(Sender("zdf", "2 ZDF", "2 ZDF"), QStringLiteral("zdf"));
    EXPECT_TRUE(SenderlisteNummeriert());
}

TEST_F(KernTest, DatenbankLesen)
{
    daten.SenderAnlegen(QStringLiteral("ARD"), true, 1);
    ModulSeitenanzeige::SetDatenVerfügbarVonBisDaten();
    EXPECT_EQ(DatenVerfügbarVonDatum, Plattform::DateSerial(1976, 8, 3));
    EXPECT_EQ(DatenVerfügbarBisDatum, 0);

    const int32_t pos = daten.SendungAnlegen(QStringLiteral("ARD"), daten.Um(20, 0, -2), daten.Um(21, 0, -2), QStringLiteral("A"));
    daten.SendungAnlegen(QStringLiteral("ARD"), daten.Um(2, 30, 3), daten.Um(3, 0, 3), QStringLiteral("Nacht"));
    ModulSeitenanzeige::SetDatenVerfügbarVonBisDaten();
    EXPECT_EQ(DatenVerfügbarVonDatum, daten.Heute() - 2);
    EXPECT_EQ(DatenVerfügbarBisDatum, daten.Heute() + 2);  // 02:30 belongs to the day before
    EXPECT_EQ(GetSenderkennungVonPos(pos), QStringLiteral("ARD"));
    EXPECT_EQ(GetSenderkennungVonPos(987654), QString());
}

TEST_F(KernTest, SpezialButtonTabellen)
{
    ModulSpezialButtons::SpezialButtonGrafikenSetzen4();
    EXPECT_EQ(colSpezialButtonGrafiken.Count(), 18);
    EXPECT_EQ(colSpezialButtons.Count(), 10);
    const cSpezialButtonGrafik* g = GetSpezialButtonGrafik(QStringLiteral("DownloadZeichen"));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->GrafikDatei1, QStringLiteral("velmora4_spezial-download1.gif"));
    EXPECT_EQ(g->GrafikDatei4, QStringLiteral("velmora5_spezial-download4.gif"));
    EXPECT_EQ(GetSpezialButtonGrafik(QStringLiteral("gibtsnicht")), nullptr);
    EXPECT_EQ(SpezialButtonGrafikIndexErmitteln(QStringLiteral(" Einstellung ")), 7);
    // A filled collection keeps its buttons.
    ModulSpezialButtons::SpezialButtonGrafikenSetzen5();
    EXPECT_EQ(colSpezialButtons.Count(), 10);
    colSpezialButtons.Clear();
    ModulSpezialButtons::SpezialButtonGrafikenSetzen5();
    ASSERT_EQ(colSpezialButtons.Count(), 9);
    EXPECT_EQ(colSpezialButtons(3).Tooltiptext, QStringLiteral("Suche über alles"));
}

TEST_F(KernTest, FinderMenue)
{
    FakeHauptfenster& f = Fenster();
    ModulSteuerelemente::FinderMenueAufbauen();
    EXPECT_FALSE(f.trenner->isVisible());
    colFinder = ModulFinder::StandardFinderAnlegen();
    ModulSteuerelemente::FinderMenueAufbauen();
    EXPECT_TRUE(f.trenner->isVisible());
    ASSERT_EQ(f.menueFinder.UBound(), 6);
    EXPECT_TRUE(f.menueFinder.Item(1)->isVisible());
    EXPECT_FALSE(f.menueFinder.Item(5)->isVisible());  // the overview finders
    EXPECT_EQ(f.menueFinder.Tag(1), colFinder(1).SQLCode);
    EXPECT_EQ(FinderIndexErmitteln(QStringLiteral(" ACTION-finder ")), 1);
    colFinder.Remove(1);
    colFinder.Remove(1);
    ModulSteuerelemente::FinderMenueAufbauen();
    EXPECT_EQ(f.menueFinder.UBound(), 6);  // items stay loaded
    EXPECT_FALSE(f.menueFinder.Item(5)->isVisible());
    EXPECT_FALSE(f.menueFinder.Item(6)->isVisible());
}

TEST(Nachschlagen, StandardFavoritenUndSuchfelder)
{
    using ModulSenderVoreinstellungen::IstStandardFavorit;
    EXPECT_TRUE(IstStandardFavorit(QStringLiteral("rtl ii")));
    EXPECT_TRUE(IstStandardFavorit(QStringLiteral("Rtl")));
    EXPECT_FALSE(IstStandardFavorit(QStringLiteral("RTL I")));
    using ModulDownloadsuche::SuchfelderGleich;
    EXPECT_TRUE(SuchfelderGleich(QStringLiteral("Titel,Regie"), QStringLiteral("sendung,Regie")));
    EXPECT_FALSE(SuchfelderGleich(QStringLiteral("Titel,Regie"), QStringLiteral("Regie,Titel")));
    EXPECT_TRUE(SuchfelderGleich(
        QStringLiteral("Titel,Originaltitel,Kategorietext,Kurzbeschreibung,Beschreibung,Regie,Darsteller,Bezeichnung"),
        ModulDownloadsuche::AlleSuchfelder()));
}
