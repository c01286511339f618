#include "TestHilfen.h"
#include "Testfenster.h"
#include "guidora/core/ModulTextfunktionen.h"
#include "guidora/core/cAddOn.h"
#include "guidora/pages/ModulLinkbefehle.h"
#include "shared/Einstellungen.h"
#include "shared/GemeinsamesModulSender.h"

#include <gtest/gtest.h>

using ModulBrowserSteuerzentrale::NavigationPruefen;

namespace {

class Dispatcher : public ::testing::Test {
protected:
    void SetUp() override
    {
        u.d.SenderAnlegen(QStringLiteral("ARD"), true, 1);
        u.d.SenderAnlegen(QStringLiteral("RTL II"), true, 2);
        GemeinsamesModul::FillAlleSenderUndFavoritenSender();
    }
    Befehlsumgebung u;
};

TEST_F(Dispatcher, Linktabelle)
{
    const QString prog = u.Adresse(QString());
    struct Fall {
        QString url;
        bool cancel;
        QStringList aufrufe;
    } faelle[] = {
        {"http:///", true, {}},
        {"HTTP:///", false, {}},
        {"file:///irgendwo/aktuell.html", false, {}},
        {"[ShowFavoritenliste]", false, {"ShowFavoriten"}},
        {"[zurfavoritenliste]", true, {"MenueFavoritenliste"}},
        {"[ZurDownloadsuche]", true, {"MenueDownloadSuche"}},
        {prog + "[StartFreshKick]", true, {"MenueUpdate"}},
        // Commands only from the program folder's own pages.
        {"http://fremd.example/sendung.html?[StartFreshKick]", false, {}},
        {"https://fremd.example/x?[AlleAusFavoritenListeEntfernen]", false, {}},
        {"file:///tmp/anderswo/sendung.html?[StartFreshKick]", false, {}},
        {"data:text/html,[StartFreshKick]", false, {}},
        {"/tmp/anderswo/sendung.html?[StartFreshKick]", false, {}},
        {"sendung.html?[StartFreshKick]", true, {"MenueUpdate"}},
        // Bad numbers and SQL in arguments do nothing beyond the cancel.
        {"[Wiederholungssuche:abc]", true, {}},
        {"[Wiederholungssuche:1 or 1=1]", true, {}},
        {"[Wiederholungssuche:0]", true, {}},
        {"[Wiederholungssuche:5", true, {}},
        {"[Weckora:5]", true, {}},
        {"[Favoritenliste:123]", true, {}},
        {"[ArchivEntfernen:123;ZumArchiv]", true, {}},
        {"[ArchivEntfernen:1);Delete from Sendungen;--]", true, {}},
        {"[AusFavoritenListeNichtErinnern:1 or 1=1]", true, {}},
        {"[Addon000:4711]", true, {}},
        {"[Addon001:0]", true, {}},
        {"[Addon001:4711]", true, {}},  // no add-on registered
        {"[GotoSenderWebseite:99]", true, {}},
        {"[GotoSenderWebseite:x]", true, {}},
        {"[ShowTagesprogramm:RTL%20II]", true, {QStringLiteral("ShowAktuell 2 %1").arg(u.d.Heute())}},
        {"[ShowTagesprogramm: rtl ii ]", true, {QStringLiteral("ShowAktuell 2 %1").arg(u.d.Heute())}},
        {"[ShowTagesprogramm:Unbekannt]", true, {}},
        {"[SucheRegie:Anna%20Quist%41]", true, {"ShowSuche Anna Quist%41|||Regie"}},
        {"[SucheDarsteller:O'Neill]", true, {"ShowSuche O'Neill|||Darsteller"}},
        {"[Find]", true, {"NavJob find 1"}},
        {"[SenderHinzufuegen]", true, {"FavoritenLeisteEinstellungen", "FavoritenLeisteZurücksetzen"}},
        {"[SortArchivNachTitel]", true, {"ShowArchiv"}},
        {"'Sendungsvorschau:7'", false, {"ShowVorschauseite 7"}},
        {"sendung.html?'Sendungsoptionen:5'", false, {"ShowSendungsDetails 5 "}},
        {"sendung.html?'Sendungsoptionen:5", false, {}},
        {"sendung.html?'Sendungsoptionen:x'", false, {}},
        // Several keywords in one address run every one of them.
        {"[ZurFavoritenliste][StartFreshKick]", true, {"MenueFavoritenliste", "MenueUpdate"}},
    };
    for (const Fall& f : faelle) {
        u.aufrufe.clear();
        EXPECT_EQ(u.Link(f.url), f.cancel) << f.url.toStdString();
        EXPECT_EQ(u.aufrufe, f.aufrufe) << f.url.toStdString();
    }
    EXPECT_TRUE(u.gestartet.isEmpty());
}

TEST_F(Dispatcher, NurGeklickteLinksDerEigenenSeiten)
{
    const QUrl befehl(u.Adresse(QStringLiteral("%5BZurFavoritenliste%5D")));
    EXPECT_FALSE(NavigationPruefen(&u.fenster->browser, befehl, false));
    EXPECT_TRUE(u.aufrufe.isEmpty());
    EXPECT_FALSE(NavigationPruefen(&u.fenster->browser, befehl, true));
    EXPECT_EQ(u.aufrufe, QStringList{"MenueFavoritenliste"});
    u.aufrufe.clear();
    // Other pages load as they are; no command runs.
    EXPECT_TRUE(NavigationPruefen(&u.fenster->browser, QUrl("http://fremd.example/?[ZurFavoritenliste]"), true));
    EXPECT_TRUE(NavigationPruefen(&u.fenster->browser, QUrl::fromLocalFile(ModulMain::ProgrammPath + "aktuell.html"), true));
    EXPECT_TRUE(u.aufrufe.isEmpty());
    // An uncancelled details link loads the details page.
    EXPECT_TRUE(NavigationPruefen(&u.fenster->browser, QUrl(u.Adresse("'Sendungsoptionen:5'")), true));
}

TEST_F(Dispatcher, DetaillinkMitBegriffenUndVorschau)
{
    const QString hex = ModulTextfunktionen::TextZuHex(QStringLiteral("Tatort;Krimi;"));
    EXPECT_FALSE(u.Link("sendung.html?'Sendungsoptionen:5;" + hex + "'"));
    EXPECT_EQ(u.aufrufe, QStringList{"ShowSendungsDetails 5 Tatort|Krimi"});

    int32_t gezeigt = 5;
    auto& a = ModulBrowserSteuerzentrale::Hauptfensteranbindung;
    a.VorschauSichtbar = [] { return true; };
    a.VorschauPos = [&] { return gezeigt; };
    u.aufrufe.clear();
    EXPECT_TRUE(u.Link("sendung.html?'Sendungsoptionen:7'"));
    EXPECT_EQ(u.aufrufe, QStringList{"ShowVorschauseite 7"});
    gezeigt = 7;
    u.aufrufe.clear();
    EXPECT_FALSE(u.Link("sendung.html?'Sendungsoptionen:7'"));
    EXPECT_EQ(u.aufrufe, QStringList{"ShowSendungsDetails 7 "});

    // The grid page of the modern look without preview and navigation bar: a second window.
    Einstellungen.VorschaufensterAnzeigen = false;
    Einstellungen.NavigationsleisteAnzeigen = false;
    u.Seite(QStringLiteral("tabelle.html"), {7});
    ModulBrowserSteuerzentrale::LetzterLinkText = QStringLiteral("sendung.html?'Sendungsoptionen:7'");
    u.aufrufe.clear();
    EXPECT_TRUE(u.Link("sendung.html?'Sendungsoptionen:7'"));
    EXPECT_EQ(u.aufrufe, QStringList{"NeuesFenster"});
}

TEST(Wiederholungssuche, Bedingungen)
{
    struct Fall {
        const char* titel;
        bool regel;
        const char* bedingung;
        const char* beschriftung;
    } faelle[] = {
        {"Tatort: Die Spur", true, "(Titel like 'Tatort:*' or Titel='Tatort') ", "Sendetermine der Sendung : \"Tatort\""},
        {"Tatort: Die Spur", false, "(Titel ='Tatort: Die Spur' or Titel like 'Tatort: Die Spur (*') ",
         "Sendetermine der Sendung : \"Tatort: Die Spur\""},
        {"Lindenstraße (12)", true, "(Titel ='Lindenstraße' or Titel like 'Lindenstraße (*') ",
         "Sendetermine der Sendung : \"Lindenstraße\""},
        {"Serie (US)", true, "(Titel ='Serie (US)' or Titel like 'Serie (US) (*') ", "Sendetermine der Sendung : \"Serie (US)\""},
        {"Rock'n'Roll", true, "(Titel ='Rock''n''Roll' or Titel like 'Rock''n''Roll (*') ",
         "Sendetermine der Sendung : \"Rock'n'Roll\""},
        {"Wer wird Millionär?", true, "(Titel ='Wer wird Millionär?' or Titel like 'Wer wird Millionär[?] (*') ",
         "Sendetermine der Sendung : \"Wer wird Millionär?\""},
    };
    for (const Fall& f : faelle) {
        Einstellungen.DoppelPunktimTitelRegelAnwenden = f.regel;
        QString b, t;
        ModulLinkbefehle::WiederholungsBedingung(QString::fromUtf8(f.titel), b, t);
        EXPECT_EQ(b, QString::fromUtf8(f.bedingung)) << f.titel;
        EXPECT_EQ(t, QString::fromUtf8(f.beschriftung)) << f.titel;
    }
    Einstellungen.DoppelPunktimTitelRegelAnwenden = true;
}

TEST_F(Dispatcher, WiederholungssucheFindetDieSerie)
{
    const int32_t pos = u.d.SendungAnlegen("ARD", u.d.Um(20, 15), u.d.Um(21, 45), QStringLiteral("Tatort: Die Spur"));
    u.d.SendungAnlegen("ARD", u.d.Um(20, 15, 1), u.d.Um(21, 45, 1), QStringLiteral("Tatort: Neu"));
    u.d.SendungAnlegen("ARD", u.d.Um(20, 15, 2), u.d.Um(21, 45, 2), QStringLiteral("Tatortreiniger"));
    EXPECT_TRUE(u.Link(QStringLiteral("[Wiederholungssuche:%1]").arg(pos)));
    ASSERT_EQ(u.aufrufe.size(), 1);
    const QString bedingung = u.aufrufe[0].section(u'|', 1, 1);
    EXPECT_EQ(u.d.Spalte("Select Titel from Sendungen Where " + bedingung + " Order by Titel"),
              (QStringList{"Tatort: Die Spur", "Tatort: Neu"}));
}

TEST_F(Dispatcher, FehlerImBefehlBeendetNichts)
{
    // A hex text that is no hex raises inside the command: shown, not passed on.
    EXPECT_NO_THROW(u.Link("sendung.html?'Sendungsoptionen:5;ZZ'"));
    EXPECT_FALSE(u.Meldungen().empty());
}

TEST_F(Dispatcher, NeuerTerminStartetNudgebell)
{
    EXPECT_TRUE(u.Link("sendung.html?[Weckora:CreateTermin]"));
    EXPECT_EQ(u.gestartet, QStringList{"nudgebell.exe /CreateTermin"});
    EXPECT_EQ(u.d.Anzahl("Markierungen"), 0);
}

TEST_F(Dispatcher, BefehlWaehrendEinDialogWartet)
{
    // The reminder dialog lets the event loop run; a command that arrives then runs too.
    const int32_t pos = u.d.SendungAnlegen("ARD", u.d.Um(22, 0), u.d.Um(23, 0), QStringLiteral("Spät"));
    bool innen = false;
    ModulBrowserSteuerzentrale::Dialogdienste.Erinnerung = [&](const ModulBrowserSteuerzentrale::ErinnerungsVorgabe&, int16_t) {
        innen = u.Link("[ZurFavoritenliste]");
        return ModulBrowserSteuerzentrale::ErinnerungsAuswahl{};
    };
    EXPECT_TRUE(u.Link(QStringLiteral("[Weckora:%1;]").arg(pos)));
    EXPECT_TRUE(innen);
    EXPECT_EQ(u.aufrufe, QStringList{"MenueFavoritenliste"});
}

TEST_F(Dispatcher, AddOnMitWebadresse)
{
    const int32_t pos = u.d.SendungAnlegen("ARD", u.d.Um(22, 0), u.d.Um(23, 0), QStringLiteral("Spät"));
    cAddOn a;
    a.AddOnName = QStringLiteral("Netz");
    a.ExeDateiname = QStringLiteral("netzaddon");
    a.ParameterFest = QStringLiteral("http://addon.example/?q=1");
    ModulMain::colAddOns.Add(a);
    a.AddOnName = QStringLiteral("Zahl");
    a.ParameterFest.clear();
    a.ParameterZusatz = 1;
    ModulMain::colAddOns.Add(a);
    // A command line holding a web address goes to the web browser as it is.
    EXPECT_TRUE(u.Link(QStringLiteral("[Addon001:%1]").arg(pos)));
    EXPECT_EQ(u.geoeffnet, QStringList{"netzaddon http://addon.example/?q=1"});
    EXPECT_TRUE(u.gestartet.isEmpty());
    EXPECT_TRUE(u.Link(QStringLiteral("[Addon002:%1]").arg(pos)));
    EXPECT_EQ(u.gestartet, QStringList{QStringLiteral("netzaddon %1").arg(pos)});
    ModulMain::colAddOns.Clear();
}

TEST_F(Dispatcher, SenderWebseiteNachHinweis)
{
    u.d.Ausfuehren("Update Sender Set Webseite='http://ard.example/' Where SenderKennung='ARD'");
    u.d.Ausfuehren("Update Sender Set Webseite='file:///etc/passwd' Where SenderKennung='RTL II'");
    GemeinsamesModul::FillAlleSenderUndFavoritenSender();
    u.d.Prompter().antworten = {Box::Cancel, Box::OK, Box::OK};
    u.Link("[GotoSenderWebseite:1]");
    EXPECT_TRUE(u.geoeffnet.isEmpty());
    u.Link("[GotoSenderWebseite:1]");
    EXPECT_EQ(u.geoeffnet, QStringList{"http://ard.example/"});
    u.Link("[GotoSenderWebseite:2]");
    EXPECT_EQ(u.geoeffnet.size(), 1);
}

TEST_F(Dispatcher, StatusTexte)
{
    using namespace ModulBrowserSteuerzentrale;
    int popups = 0;
    Hauptfensteranbindung.PopupBrowserZeigen = [&] { ++popups; };
    auto status = [&](const char* t) { StatusTextAuswerten(u.fenster, &u.fenster->browser, QString::fromUtf8(t)); };
    status("keydown65,true,false,false");
    status("");
    status("keydown65,false,true,TRUE");
    status("");
    status("keydown65,false");
    status("keydown66,wahr,falsch,falsch");
    EXPECT_EQ(u.aufrufe, (QStringList{"KeyDown 65 1", "KeyDown 65 6", "KeyDown 66 1"}));
    status("Rechtsklick(Tatort)");
    EXPECT_EQ(RechtsklickText, QStringLiteral("Tatort"));
    status("rechtsklick(a)b)");
    EXPECT_EQ(RechtsklickText, QStringLiteral("a"));
    status("rechtsklick(x");
    EXPECT_EQ(RechtsklickText, QString());
    EXPECT_EQ(popups, 3);

    status("file:///p/sendung.html?'Sendungsoptionen:4711'");
    status("");
    EXPECT_EQ(LetzterLinkText, QStringLiteral("file:///p/sendung.html?'Sendungsoptionen:4711'"));
    status("Fertig");
    EXPECT_EQ(LetzterLinkText, QStringLiteral("file:///p/sendung.html?'Sendungsoptionen:4711'"));
    bool cancel = false;
    u.aufrufe.clear();
    NeuesFensterAbfangen(cancel);
    EXPECT_TRUE(cancel);
    EXPECT_EQ(u.aufrufe, QStringList{"NeuesFenster"});
    status("");
    EXPECT_EQ(LetzterLinkText, QString());
    cancel = false;
    NeuesFensterAbfangen(cancel);
    EXPECT_FALSE(cancel);

    // A busy browser's texts are ignored.
    u.fenster->browser.Tag = QStringLiteral("busy");
    status("http://x/");
    EXPECT_EQ(LetzterLinkText, QString());
    u.fenster->browser.Tag.clear();
}

TEST(ShowViewText, Regeln)
{
    using ModulBrowserSteuerzentrale::ShowViewText;
    EXPECT_EQ(ShowViewText("12345", "12345", "20:15"), QStringLiteral("SV: 12345 | VPS: 20:15"));
    EXPECT_EQ(ShowViewText(" 1 ", "2", ""), QStringLiteral("SV: 1 | SV(VPS): 2"));
    EXPECT_EQ(ShowViewText("", "", ""), QString());
    EXPECT_EQ(ShowViewText("", "", " 20:15"), QStringLiteral("VPS:  20:15"));
}

}
