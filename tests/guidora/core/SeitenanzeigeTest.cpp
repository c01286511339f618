#include "KernTesthilfe.h"

#include "guidora/core/Aufrufe.h"
#include "guidora/core/ModulSeitenanzeige.h"

using namespace ModulMain;

namespace {
int g_pausen = 0;
void Zaehlen()
{
    ++g_pausen;
}

class SeitenanzeigeTest : public KernTest {
protected:
    void SetUp() override
    {
        KernTest::SetUp();
        g_pausen = 0;
        ModulSeitenanzeige::WartenSetzen(Zaehlen);
        f = &Fenster();
        Aufrufe::NeuesFensterNavigateAndShow = [this](const QString& datei, const QString& titel) {
            neueFenster << datei + QStringLiteral("|") + titel;
            return &zweiter;
        };
    }
    void TearDown() override
    {
        ModulSeitenanzeige::WartenSetzen(nullptr);
        Aufrufe::NeuesFensterNavigateAndShow = nullptr;
        KernTest::TearDown();
    }
    FakeHauptfenster* f = nullptr;
    FakeBrowser zweiter;
    QStringList neueFenster;
};
}

TEST_F(SeitenanzeigeTest, WartenIstBegrenzt)
{
    FakeBrowser b;
    b.Tag = QStringLiteral("eigen");
    ModulSeitenanzeige::WartenBisBrowserBereit(&b);
    EXPECT_EQ(g_pausen, 0);
    EXPECT_EQ(b.Tag, QStringLiteral("eigen"));
    b.bereit = 1;
    ModulSeitenanzeige::WartenBisBrowserBereit(&b);
    EXPECT_EQ(g_pausen, 11);
    EXPECT_EQ(b.Tag, QString());
}

TEST_F(SeitenanzeigeTest, SeiteAnzeigenWohin)
{
    struct Fall {
        const char* look;
        bool tabellarisch;
        const char* aktuell;
        const char* neu;
        bool erzwingen;
        bool neuesFenster;
    };
    const Fall faelle[] = {
        {"quintaro5", true, "", "/p/sendung.html", false, false},
        {"quintaro4", true, "file:///p/tabelle.html", "/p/sendung.html", false, true},
        {"quintaro4", true, "file:///p/tabelle.html", "/p/tabelle.html", false, false},
        {"quintaro4", false, "file:///p/tabelle.html", "/p/sendung.html", false, false},
        {"quintaro4", true, "file:///p/aktuell.html", "/p/sendung.html", false, false},
        {"quintaro5", false, "", "/p/tabelle.html", true, true},
    };
    ModulInfDatei::Konfiguration.appname = QStringLiteral("Velmora Quintaro");
    for (const Fall& fall : faelle) {
        Einstellungen.GUIName = QString::fromUtf8(fall.look);
        Einstellungen.ModusTabellarischeSicht = fall.tabellarisch;
        f->browser.url = QString::fromUtf8(fall.aktuell);
        f->browser.navigiert.clear();
        f->aufrufe.clear();
        neueFenster.clear();
        AktiverBrowser = &f->browser;
        ModulSeitenanzeige::SeiteAnzeigen(QString::fromUtf8(fall.neu), true, {}, fall.erzwingen);
        EXPECT_EQ(neueFenster.size(), fall.neuesFenster ? 1 : 0) << fall.aktuell << " " << fall.neu;
        EXPECT_EQ(AktiverBrowser, fall.neuesFenster ? static_cast<Browser*>(&zweiter) : &f->browser);
        if (fall.neuesFenster) {
            EXPECT_EQ(neueFenster[0], QString::fromUtf8(fall.neu) + QStringLiteral("|Velmora Quintaro"));
        } else {
            EXPECT_EQ(f->browser.navigiert, QStringList{QString::fromUtf8(fall.neu)});
            EXPECT_EQ(f->aufrufe, (QStringList{"FavoritenLeisteZurücksetzen", "PrimeTimeLeisteZurücksetzen"}));
        }
    }
}
