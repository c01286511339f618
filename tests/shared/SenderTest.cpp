// The channel lists: load order, the filter, keys without regard to case, positions and
// the user's new order.
#include "Datensatzhilfen.h"

#include "shared/GemeinsamesModulSender.h"

#include <QStringList>
#include <functional>

using namespace GemeinsamesModul;

namespace {

QStringList Schluessel(const SenderListe& liste)
{
    QStringList k;
    for (const auto& s : liste)
        k << s->Key;
    return k;
}

class SenderTest : public MitFernsehdaten {};

TEST_F(SenderTest, FavouritesComeFirstInTheUsersOrderAndMissingSortNumbersLast)
{
    daten.SenderAnlegen(QStringLiteral("RTL"), false, 0, Variant(int32_t(30)));
    daten.SenderAnlegen(QStringLiteral("Neu"), false, 0, Variant::Null());
    daten.SenderAnlegen(QStringLiteral("ZDF"), true, 1, Variant(int32_t(20)));
    daten.SenderAnlegen(QStringLiteral("ARD"), true, 2, Variant(int32_t(10)));
    daten.SenderAnlegen(QStringLiteral("3SAT"), true, 2, Variant::Null());
    daten.SenderAnlegen(QStringLiteral("VOX"), false, 0, Variant(int32_t(100)));
    daten.SenderAnlegen(QStringLiteral("Kabel"), false, 0, Variant(int32_t(80)));
    FillAlleSenderUndFavoritenSender();
    EXPECT_EQ(Schluessel(colAlleSender), QStringList({"ZDF", "ARD", "3SAT", "RTL", "Kabel", "VOX", "Neu"}));
    EXPECT_EQ(Schluessel(colFavoritenSender), QStringList({"ZDF", "ARD", "3SAT"}));
    // One set of objects: a change through one list shows in the other.
    EXPECT_EQ(colAlleSender.Item(QStringLiteral("ard")).get(), colFavoritenSender.Item(QStringLiteral("ARD")).get());
    colFavoritenSender.Item(QStringLiteral("ZDF"))->Bezeichnung = QStringLiteral("Zweites");
    EXPECT_EQ(colAlleSender.Item(1)->Bezeichnung, u"Zweites");
}

TEST_F(SenderTest, RecordMembersComeFromTheRow)
{
    Testdaten::Sender s;
    s.key = QStringLiteral("TV München");
    s.favorit = true;
    s.bezeichnung = QStringLiteral("TV München Eins");
    s.zeichen = Variant(QStringLiteral("  "));
    s.gueltigAb = daten.Heute() - 100;
    s.gueltigBis = daten.Heute() - 1;   // ended yesterday: still listed
    daten.SenderAnlegen(s);
    daten.Ausfuehren(QStringLiteral("Update Sender Set KzBezeichnungSchützen=Null, Gruppe=Null"));
    FillAlleSenderUndFavoritenSender();
    ASSERT_EQ(colFavoritenSender.Count(), 1);
    const cSender& m = *colAlleSender.Item(QStringLiteral("tv münchen"));
    EXPECT_EQ(m.Key, u"TV München");
    EXPECT_EQ(m.Bezeichnung, u"TV München Eins");
    EXPECT_EQ(m.BezeichnungKurz, u"TV Münch");
    EXPECT_EQ(m.SenderDatenNr, u"001");
    EXPECT_EQ(m.SenderZeichen, u"velmora_sender32x32_unbekannt.gif");
    EXPECT_EQ(daten.Wert(QStringLiteral("Select Zeichen from Sender")).ToString(), u"  ");
    EXPECT_EQ(m.SenderWebseite, u"http://www.example.org/TV München");
    EXPECT_EQ(m.GueltigAb, daten.Heute() - 100);
    EXPECT_EQ(m.GueltigBis, daten.Heute() - 1);
    EXPECT_FALSE(m.GueltigAm(daten.Heute()));
    EXPECT_TRUE(m.GueltigAm(daten.Heute() - 1));
    EXPECT_EQ(m.KzBezeichnungSchützen, 0);
    EXPECT_EQ(m.Gruppe, u"");
    // Slots read as empty records, never as nothing.
    EXPECT_EQ(m.SendungAktuell()->Titel, u"");
    EXPECT_EQ(m.colPrimetime3()->Count(), 0);
}

TEST_F(SenderTest, AFilterWithoutTheKeyOrWithAnEmptyEntryTurnsAFavouriteOff)
{
    for (const char* k : {"ARD", "ZDF", "RTL"})
        daten.SenderAnlegen(QLatin1String(k), true, 1);
    TextListe filter;
    filter.Add(QStringLiteral("x"), QStringLiteral("ard"));
    filter.Add(QString(), QStringLiteral("RTL"));
    FillAlleSenderUndFavoritenSender(&filter);
    EXPECT_EQ(Schluessel(colAlleSender), QStringList({"ARD", "ZDF", "RTL"}));
    EXPECT_EQ(Schluessel(colFavoritenSender), QStringList({"ARD"}));
    EXPECT_FALSE(colAlleSender.Item(QStringLiteral("ZDF"))->Favorit);
    EXPECT_EQ(daten.Anzahl(QStringLiteral("Sender"), QStringLiteral("Favorit=true")), 3);
}

TEST_F(SenderTest, ASecondKeyDifferingOnlyInCaseEndsTheLoad)
{
    daten.SenderAnlegen(QStringLiteral("ARD"), true, 1);
    daten.SenderAnlegen(QStringLiteral("Ärger"), false, 0, Variant(int32_t(1)));
    daten.SenderAnlegen(QStringLiteral("äRGER"), false, 0, Variant(int32_t(2)));
    EXPECT_EQ(FehlernummerVon([] { FillAlleSenderUndFavoritenSender(); }), 457);
    EXPECT_EQ(Schluessel(colAlleSender), QStringList({"ARD", "Ärger"}));
}

TEST_F(SenderTest, AnEmptyTableGivesEmptyLists)
{
    colAlleSender.Add(std::make_shared<cSender>(), QStringLiteral("alt"));
    FillAlleSenderUndFavoritenSender();
    EXPECT_EQ(colAlleSender.Count(), 0);
    EXPECT_EQ(colFavoritenSender.Count(), 0);
    EXPECT_EQ(GetSenderIndex(QStringLiteral("ARD")), 0);
    SenderReihenfolgeSetzen(QStringLiteral("ARD;ZDF"));
    EXPECT_EQ(colAlleSender.Count(), 0);
}

class Reihenfolge : public MitFernsehdaten {
protected:
    void SetUp() override
    {
        daten.SenderAnlegen(QStringLiteral("ARD"), true, 1);
        daten.SenderAnlegen(QStringLiteral("ZDF"), true, 2);
        daten.SenderAnlegen(QStringLiteral("RTL"), false, 0, Variant(int32_t(30)));
        FillAlleSenderUndFavoritenSender();
    }
};

TEST_F(Reihenfolge, PositionsMatchKeysInLowerCaseOnly)
{
    EXPECT_EQ(GetSenderIndex(QStringLiteral("zdf")), 2);
    EXPECT_EQ(GetSenderIndex(QStringLiteral("RTL")), 3);
    EXPECT_EQ(GetSenderIndex(QStringLiteral(" ZDF")), 0);
    EXPECT_EQ(GetSenderIndex(QStringLiteral("ORF")), 0);
}

TEST_F(Reihenfolge, NamedChannelsFirstThenTheRestInTheirOrder)
{
    const std::pair<const char*, QStringList> faelle[] = {
        {"zdf;ORF;ard", {"ZDF", "ARD", "RTL"}},
        {";ZDF;", {"ZDF", "ARD", "RTL"}},
        {" ZDF ; ARD ", {"ZDF", "ARD", "RTL"}},
        {"ZDF;zdf;ARD", {"ZDF", "ARD", "RTL"}},
        {"RTL", {"RTL", "ARD", "ZDF"}},
        {"", {"ARD", "ZDF", "RTL"}},
        {";", {"ARD", "ZDF", "RTL"}},
    };
    for (const auto& [liste, erwartet] : faelle) {
        FillAlleSenderUndFavoritenSender();
        SenderReihenfolgeSetzen(QString::fromUtf8(liste));
        EXPECT_EQ(Schluessel(colAlleSender), erwartet) << liste;
        EXPECT_EQ(Schluessel(colFavoritenSender), QStringList({"ARD", "ZDF"})) << liste;
    }
    // Same objects as before, still found by key.
    EXPECT_EQ(colAlleSender.Item(QStringLiteral("ard")).get(), colFavoritenSender.Item(1).get());
}

// The favourites' places follow every change of the list: a key added, removed, the list
// emptied, loaded again, or another list put in its place (a copy, a moved one). Each
// change moves a place already looked up.
TEST_F(Reihenfolge, FavoritenplaetzeFolgenJederAenderungDerListe)
{
    const auto platz = [](const char* key) { return Favoritenstand::Aktuell().Position(QByteArrayView(key)); };
    EXPECT_EQ(platz("ZDF"), 2);
    EXPECT_EQ(platz("RTL"), 0);
    const auto rtl = colAlleSender.Item(QStringLiteral("RTL"));
    const SenderListe vorher = colFavoritenSender;
    struct Fall {
        const char* was;
        std::function<void()> aendern;
        int ard, zdf, rtl;
    };
    const Fall faelle[] = {
        {"a favourite put first", [&] { colFavoritenSender.Add(rtl, rtl->Key, 1); }, 2, 3, 1},
        {"one removed", [] { colFavoritenSender.Remove(1); }, 1, 2, 0},
        {"another removed", [] { colFavoritenSender.Remove(QStringLiteral("ard")); }, 0, 1, 0},
        {"the list emptied", [] { colFavoritenSender.Clear(); }, 0, 0, 0},
        {"loaded again", [] { FillAlleSenderUndFavoritenSender(); }, 1, 2, 0},
        {"a copy put in its place", [&] {
             SenderListe l;
             l.Add(rtl, rtl->Key);
             colFavoritenSender = l;
         }, 0, 0, 1},
        {"an older copy back", [&] { colFavoritenSender = vorher; }, 1, 2, 0},
        {"a moved list", [&] {
             SenderListe l;
             l.Add(rtl, rtl->Key);
             colFavoritenSender = std::move(l);
             EXPECT_TRUE(l.IstLeer());
             l.Add(rtl, rtl->Key);
         }, 0, 0, 1},
    };
    for (const Fall& f : faelle) {
        f.aendern();
        EXPECT_EQ(platz("ARD"), f.ard) << f.was;
        EXPECT_EQ(platz("ZDF"), f.zdf) << f.was;
        EXPECT_EQ(platz("RTL"), f.rtl) << f.was;
    }
    // Read and copied, a list keeps its stand; the copy has its own.
    const auto stand = colFavoritenSender.Stand();
    (void)colFavoritenSender.Item(1);
    const SenderListe kopie = colFavoritenSender;
    EXPECT_EQ(colFavoritenSender.Stand(), stand);
    EXPECT_NE(kopie.Stand(), stand);
}

}  // namespace
