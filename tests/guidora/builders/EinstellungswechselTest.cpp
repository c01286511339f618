// Pages built one after another under changing settings, add-ons and channel names: each
// page is the one its present state makes, whatever pages came before it.
#include "Seitenhilfen.h"

#include "guidora/core/cAddOn.h"
#include "platform/core/Datum.h"
#include "shared/Einstellungen.h"
#include "shared/GemeinsamesModulAktuell.h"
#include "shared/GemeinsamesModulSender.h"

#include <functional>

using Testdaten::Sender;

namespace {

class Einstellungswechsel : public Seitentest {
protected:
    void SetUp() override
    {
        daten.SenderAnlegen(Sender::Favorit(QStringLiteral("ard"), 1, QStringLiteral("Das Erste")));
        SenderLaden();
        laufend = daten.SendungAnlegen(QStringLiteral("ard"), daten.Um(20, 0), daten.Um(21, 0), QStringLiteral("Laeuft"),
                                       {{"Showview", QStringLiteral("1234")}, {"ShowviewVPS", QStringLiteral("5678")},
                                        {"Genre", QStringLiteral("Krimi")}, {"Kurzbeschreibung", QStringLiteral("Krimi, spannend")}});
        daten.SendungAnlegen(QStringLiteral("ard"), daten.Um(21, 0), daten.Um(22, 0), QStringLiteral("Danach"),
                             {{"Bewertung", Variant(int32_t(3))}, {"KzFilm", Variant(true)}});
        GemeinsamesModul::AktuelleSendungenSetzen(Plattform::NurZeit(daten.Jetzt()), daten.Heute(), 1);
        vorher = Einstellungen;
    }
    void TearDown() override
    {
        Einstellungen = vorher;
        ModulMain::colAddOns.Clear();
    }
    int32_t laufend = 0;
    Einstellungssatz vorher;
};

// The channel's names in both lists.
void Umbenennen(const QString& name, const QString& kurz)
{
    for (const auto& kanal : {GemeinsamesModul::colAlleSender(1), GemeinsamesModul::colFavoritenSender(1)}) {
        kanal->Bezeichnung = name;
        kanal->BezeichnungKurz = kurz;
    }
}

void AddOnHinzu(const char* text)
{
    cAddOn a;
    a.EinbindungsModus = 2;
    a.KurzBeschreibung = QString::fromUtf8(text);
    ModulMain::colAddOns.Add(a);
}

TEST_F(Einstellungswechsel, JedeSeiteFolgtDemStandVonJetzt)
{
    struct Fall {
        const char* seite;
        std::function<void()> wechsel;
        const char* darin;   // a piece of the page after the change
        std::function<void()> grund = [] {};   // the state before, beside the defaults
    };
    const Fall faelle[] = {
        {"aktuell", [] { Einstellungen.SchriftKorrektur = 2; }, "<font face=Verdana size=3>"},
        {"aktuell", [] { Einstellungen.HyperlinksUnterstreichen = true; }, "'Sendungsoptionen:"},
        {"aktuell", [] { Einstellungen.ShowViewCodesInÜbersichtZeigen = true; }, "1234 "},
        {"aktuell", [] { Einstellungen.ShowViewVPSCodesInÜbersichtZeigen = true; }, "(VPS:5678)"},
        {"aktuell", [] { Einstellungen.IEKontextMenü = false; }, "onContextmenu=", [] { Einstellungen.IEKontextMenü = true; }},
        {"sendung", [] { Einstellungen.SchriftKorrektur = 1; }, "size=2"},
        {"sendung", [] { Einstellungen.HyperlinksUnterstreichen = true; }, "[Wiederholungssuche:"},
        {"sendung", [] { Einstellungen.ShowSOErinnern = false; }, "[Wiederholungssuche:"},
        {"sendung", [] { Einstellungen.ShowSOEmpfehlung = false; }, "[Wiederholungssuche:"},
        {"sendung", [] { AddOnHinzu("Zum Brenner"); }, "Zum&nbsp;Brenner"},
        {"sendung", [] { ModulMain::colAddOns.Item(1).KurzBeschreibung = QStringLiteral("Anders"); }, "Anders", [] { AddOnHinzu("Zum Brenner"); }},
        {"jetzt", [] { Einstellungen.SchriftKorrektur = 2; }, "size=3"},
        {"jetzt", [] { Einstellungen.HyperlinksUnterstreichen = true; }, "[ShowTagesprogramm:ard]\">"},
        {"jetzt", [] { Umbenennen(QStringLiteral("Erstes Neu"), QStringLiteral("E1")); }, "<b>Erstes Neu</b>"},
        {"suche", [] { Einstellungen.SchriftKorrektur = 2; }, "velmora_space.gif' width=280 "},
        {"suche", [] { Einstellungen.ShowSOOutlook = false; }, "Sendungen&nbsp;archivieren", [] { Einstellungen.ShowSOMehrfachOptionen = true; }},
        {"suche", [] { Einstellungen.ShowSOArchivieren = false; }, "[Outlook:seite]", [] { Einstellungen.ShowSOMehrfachOptionen = true; }},
        {"suche", [] { Einstellungen.HyperlinksUnterstreichen = true; }, "[Find]'\"><b>", [] { Einstellungen.ShowSOMehrfachOptionen = true; }},
        {"suche", [] { Einstellungen.ShowSOFavoritenliste = false; }, "[Find]", [] { Einstellungen.ShowSOMehrfachOptionen = true; }},
        {"suche", [] { Einstellungen.ShowSOErinnern = false; }, "[Find]", [] { Einstellungen.ShowSOMehrfachOptionen = true; }},
        {"start", [] { Einstellungen.SchriftKorrektur = 2; }, "size=3"},
        {"start", [] { Umbenennen(QStringLiteral("Erstes Neu"), QStringLiteral("Erstes Kurz")); }, ">Erstes Kurz</font>"},
    };
    const QString name = GemeinsamesModul::colAlleSender(1)->Bezeichnung;
    const QString kurz = GemeinsamesModul::colAlleSender(1)->BezeichnungKurz;
    for (const Fall& f : faelle) {
        const QString seite = QString::fromLatin1(f.seite);
        auto bauen = [&] {
            if (seite == u"aktuell")
                bauer.ShowAktuell(1, daten.Heute());
            else if (seite == u"sendung")
                bauer.ShowSendungsDetails(laufend, false);
            else if (seite == u"jetzt")
                bauer.ShowPrimetime(daten.Jetzt(), 1);
            else if (seite == u"suche")
                bauer.ShowSuche(QStringLiteral("Krimi"), QString(), QString(), QStringLiteral("Sendung,Kurzbeschreibung"));
            else
                bauer.ShowUebersicht(daten.Heute(), false);
            const QString datei = seite == u"jetzt" ? QStringLiteral("primetime.html")
                                  : seite == u"start" ? QStringLiteral("startseite.html")
                                                       : seite + QStringLiteral(".html");
            return Seite(datei);
        };
        auto zurueck = [&] {
            Einstellungen = vorher;
            ModulMain::colAddOns.Clear();
            Umbenennen(name, kurz);
            f.grund();
        };
        zurueck();
        const QString vor = bauen();
        f.wechsel();
        const QString nach = bauen();
        EXPECT_NE(nach, vor) << f.seite << " " << f.darin;
        EXPECT_TRUE(nach.contains(QString::fromUtf8(f.darin))) << f.seite << " " << f.darin;
        zurueck();
        EXPECT_EQ(bauen(), vor) << f.seite << " " << f.darin;
        f.wechsel();
        EXPECT_EQ(bauen(), nach) << f.seite << " " << f.darin;
        EXPECT_TRUE(rahmen.fehlertexte.isEmpty()) << rahmen.fehlertexte.join(QLatin1Char('\n')).toStdString();
    }
    Umbenennen(name, kurz);
}

}  // namespace
