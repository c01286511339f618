// The classic window's bars: the day bar and its popup, the favourite channels with
// their popup, drag and drop and channel menus, and the prime-time bar.
#include "Fenster4Hilfen.h"
#include "controls/Datestrip/Datestrip.h"
#include "guidora/core/Menuefeld.h"
#include "guidora/pages/Bildfeld.h"
#include "platform/core/Laufzeitfehler.h"
#include <QFileInfo>

using namespace ModulMain;
using Plattform::DateSerial;

TEST_F(Fenster4Test, TagesleisteUebernimmtDenTagUndDieAnsicht)
{
    const Datestrip* t = fenster->TagesButtonLeiste;
    EXPECT_EQ(t->TagesLeisteAnzahlTage, 14);
    EXPECT_EQ(t->ErsterTagInTagesLeiste, DateSerial(2014, 2, 24));
    EXPECT_EQ(t->GewählterTag, daten.Heute());
    EXPECT_EQ(t->WochenBeschriftungPosY, -1);

    // A right click changes nothing of the program's day.
    fenster->TagesButtonLeiste->GewählterTag = daten.Heute() + 2;
    fenster->TagesButtonLeiste_TagFeldClick(8, 2);
    EXPECT_EQ(GewähltesDatum, daten.Heute());
    EXPECT_TRUE(seiten.isEmpty());

    // One channel's day: the day changes, the channel's button is pressed again.
    AnsichtsModus = 0;
    AnsichtSenderNr = 2;
    GewählteSenderNr = 2;
    fenster->TagesButtonLeiste->GewählterTag = daten.Heute() + 2;
    fenster->TagesButtonLeiste_TagFeldClick(8, 1);
    EXPECT_EQ(GewähltesDatum, daten.Heute() + 2);
    EXPECT_EQ(seiten, QStringList{QStringLiteral("Aktuell 2 04.03.2014")});
    EXPECT_EQ(Gedrueckt(fenster->SidebarFavoriten), QStringList{QStringLiteral("zdf")});

    // A time window: the matching prime-time button, the favourites released.
    seiten.clear();
    AnsichtsModus = 3;
    ZeitfensterUhrzeit = Plattform::TimeSerial(0, 0, 0);
    fenster->TagesButtonLeiste_TagFeldClick(8, 1);
    EXPECT_EQ(seiten, QStringList{QStringLiteral("Bereich 00:00:00-04:59:59 05.03.2014")});
    EXPECT_EQ(Gedrueckt(fenster->SidebarPrimeTimes), QStringList{QStringLiteral("PrimeTime2400")});
    EXPECT_TRUE(Gedrueckt(fenster->SidebarFavoriten).isEmpty());
}

TEST_F(Fenster4Test, TagesklickAufDerTabelleOrdnetDasFenster)
{
    SeiteLaden(QStringLiteral("tabelle.html"));
    fenster->TagesButtonLeiste->GewählterTag = daten.Heute() + 1;
    fenster->TagesButtonLeiste_TagFeldClick(7, 1);
    EXPECT_EQ(seiten, QStringList{QStringLiteral("Tabelle 03.03.2014")});
}

TEST_F(Fenster4Test, TagesleistePopupUndHeute)
{
    fenster->TagesButtonLeiste_WocheFeldMouseUp(1, 0);
    EXPECT_TRUE(aufrufe.isEmpty());
    for (auto [tage, vorgabe] : {std::pair{7, "PopupTagesLeiste7Tage"}, std::pair{21, "PopupTagesLeiste21Tage"}, std::pair{10, "-"}}) {
        aufrufe.clear();
        Einstellungen.TagesLeisteAnzeigeTage = static_cast<int16_t>(tage);
        fenster->TagesButtonLeiste_WocheFeldMouseUp(2, 0);
        EXPECT_EQ(aufrufe, QStringList{QStringLiteral("Popup PopupTagesLeiste %1").arg(QLatin1String(vorgabe))}) << tage;
    }
    // "Heute zeigen": this week's Monday, with 21 days the Monday before.
    struct Fall {
        int tage;
        double erster;
    };
    for (const Fall f : {Fall{14, DateSerial(2014, 2, 24)}, Fall{21, DateSerial(2014, 2, 17)}, Fall{7, DateSerial(2014, 2, 24)}}) {
        seiten.clear();
        Einstellungen.TagesLeisteAnzeigeTage = static_cast<int16_t>(f.tage);
        GewähltesDatum = daten.Heute() + 3;
        AnsichtsModus = 2;
        fenster->PopupTagesLeisteHeute_Click();
        EXPECT_EQ(ErsterTagDerTagesleiste, f.erster) << f.tage;
        EXPECT_EQ(GewähltesDatum, daten.Heute()) << f.tage;
        EXPECT_EQ(seiten, QStringList{QStringLiteral("Tagestipps 02.03.2014")}) << f.tage;
    }
    fenster->Aktion(QStringLiteral("PopupTagesLeisteEinstellungen"))->trigger();
    EXPECT_TRUE(aufrufe.contains(QStringLiteral("Einstellungen 0")));
}

TEST_F(Fenster4Test, TageswechselVerschiebtDieLeisteNicht)
{
    AnsichtsModus = 2;
    fenster->Aktion(QStringLiteral("MenueNächsterTag"))->trigger();
    fenster->Aktion(QStringLiteral("MenueNächsterTag"))->trigger();
    EXPECT_EQ(seiten, (QStringList{QStringLiteral("Tagestipps 03.03.2014"), QStringLiteral("Tagestipps 04.03.2014")}));
    EXPECT_EQ(fenster->TagesButtonLeiste->ErsterTagInTagesLeiste, DateSerial(2014, 2, 24));
    fenster->Aktion(QStringLiteral("MenueVorherigerTag"))->trigger();
    EXPECT_EQ(GewähltesDatum, DateSerial(2014, 3, 3));
}

TEST_F(Fenster4Test, ZuVieleTageAusEinerEinstellungsdateiScheitern)
{
    // 30 days cannot be shown: the bar's own error, with the values written.
    Einstellungen.TagesLeisteAnzeigeTage = 30;
    try {
        fenster->TagesLeisteAktualisieren();
        ADD_FAILURE() << "no error";
    } catch (const Laufzeitfehler& e) {
        EXPECT_EQ(e.Nummer, 340);
        EXPECT_TRUE(e.Beschreibung.contains(QLatin1String(",30,"))) << e.Beschreibung.toStdString();
    }
    EXPECT_EQ(Einstellungen.TagesLeisteAnzeigeTage, 30);

    // 0 days is no error and leaves the bar as wide as it was.
    Einstellungen.TagesLeisteAnzeigeTage = 14;
    fenster->TagesLeisteAktualisieren();
    const int breite = fenster->TagesButtonLeiste->width();
    Einstellungen.TagesLeisteAnzeigeTage = 0;
    EXPECT_EQ(FehlernummerVon([&] { fenster->TagesLeisteAktualisieren(); }), 0);
    EXPECT_EQ(fenster->TagesButtonLeiste->width(), breite);
}

TEST_F(Fenster4Test, FavoritenleisteAusDerSenderliste)
{
    const Sidebar* s = fenster->SidebarFavoriten;
    QStringList alle;
    for (const auto& b : s->Buttons)
        alle << QStringLiteral("%1:%2:%3").arg(b->Key).arg(b->Visible).arg(b->Tag.ToString());
    EXPECT_EQ(alle.join(u' '), QStringLiteral("ard:1:1 zdf:1:2 3sat:1:3 arte:0: mehr:1:"));
    EXPECT_EQ(s->Buttons(QStringLiteral("zdf"))->TooltipText, QStringLiteral("ZDF Fernsehen"));
    EXPECT_EQ(s->Buttons(QStringLiteral("mehr"))->TooltipText, QStringLiteral("Sender hinzufügen/entfernen"));
    // Channel list: three favourites, "(kein)" hidden; the add submenu offers arte only.
    const Menuefeld* liste = fenster->MenueSenderlisteSender;
    EXPECT_FALSE(liste->Item(0)->isVisible());
    EXPECT_EQ(liste->Item(3)->text(), QStringLiteral("3SAT Fernsehen"));
    EXPECT_EQ(liste->Tag(3), QStringLiteral("3sat"));
    const Menuefeld* hinzu = fenster->PopupFavoritenLeisteHinzuSender;
    QStringList angeboten;
    for (int i = 0; i <= hinzu->UBound(); ++i)
        if (hinzu->Item(i)->isVisible())
            angeboten << hinzu->Item(i)->text();
    EXPECT_EQ(angeboten, QStringList{QStringLiteral("ARTE Fernsehen")});

    // Without favourites only "mehr.." stays; with every channel a favourite the add
    // submenu shows its disabled "(kein)".
    for (const auto& c : GemeinsamesModul::colAlleSender)
        c->Favorit = false;
    Einstellungen.MehrSenderButtonAnzeigen = true;
    fenster->FavoritenLeisteAktualisieren();
    EXPECT_EQ(SichtbareFavoriten(), QStringList{QStringLiteral("mehr")});
    EXPECT_TRUE(liste->Item(0)->isVisible());
    EXPECT_FALSE(liste->Item(1)->isVisible());
    for (const auto& c : GemeinsamesModul::colAlleSender)
        c->Favorit = true;
    fenster->FavoritenLeisteAktualisieren();
    EXPECT_TRUE(hinzu->Item(0)->isVisible());
    EXPECT_FALSE(hinzu->Item(0)->isEnabled());
}

TEST_F(Fenster4Test, FavoritHinzufuegenVorDemButtonUnterDemZeiger)
{
    fenster->SidebarFavoriten->LastMouseOverButtonKey = QStringLiteral("3sat");
    int arte = 0;
    for (int i = 1; i <= fenster->PopupFavoritenLeisteHinzuSender->UBound(); ++i)
        if (fenster->PopupFavoritenLeisteHinzuSender->Tag(i) == QLatin1String("arte"))
            arte = i;
    ASSERT_GT(arte, 0);
    fenster->PopupFavoritenLeisteHinzuSender_Click(arte);
    EXPECT_EQ(SichtbareFavoriten().join(u','), QStringLiteral("ard,zdf,arte,3sat,mehr"));
    EXPECT_EQ(Senderreihe().join(u','), QStringLiteral("ard,zdf,arte,3sat"));
    EXPECT_EQ(GemeinsamesModul::colFavoritenSender.Count(), 4);
    EXPECT_FALSE(fenster->PopupFavoritenLeisteHinzuSender->Item(arte)->isVisible());
    EXPECT_EQ(fenster->SidebarFavoriten->Buttons(QStringLiteral("arte"))->Tag.ToString(), QStringLiteral("3"));

    // Removing on "mehr.." does nothing; on a favourite it goes back to the add submenu.
    fenster->SidebarFavoriten->LastMouseOverButtonKey = QStringLiteral("mehr");
    fenster->PopupFavoritenLeisteEntf_Click();
    EXPECT_EQ(GemeinsamesModul::colFavoritenSender.Count(), 4);
    fenster->SidebarFavoriten->LastMouseOverButtonKey = QStringLiteral("zdf");
    fenster->PopupFavoritenLeisteEntf_Click();
    EXPECT_FALSE(GemeinsamesModul::colAlleSender(QStringLiteral("zdf"))->Favorit);
    EXPECT_FALSE(GemeinsamesModul::colFavoritenSender.Enthaelt(QStringLiteral("zdf")));
    EXPECT_EQ(SichtbareFavoriten().join(u','), QStringLiteral("ard,arte,3sat,mehr"));
}

TEST_F(Fenster4Test, FavoritHinzufuegenOhneZeigerGehtAnsEnde)
{
    ASSERT_TRUE(fenster->SidebarFavoriten->LastMouseOverButtonKey.isEmpty());
    for (int i = 1; i <= fenster->PopupFavoritenLeisteHinzuSender->UBound(); ++i)
        if (fenster->PopupFavoritenLeisteHinzuSender->Tag(i) == QLatin1String("arte"))
            fenster->PopupFavoritenLeisteHinzuSender_Click(i);
    EXPECT_EQ(SichtbareFavoriten().join(u','), QStringLiteral("ard,zdf,3sat,arte,mehr"));
    EXPECT_TRUE(GemeinsamesModul::colFavoritenSender.Enthaelt(QStringLiteral("arte")));
}

TEST_F(Fenster4Test, ZiehenUnterMehrBleibtFavorit)
{
    Sidebar* s = fenster->SidebarFavoriten;
    fenster->SidebarFavoriten_DragAndDropStart(QStringLiteral("ard"), 0, 0, 3, 3, s->ButtonWidth, s->ButtonHeight);
    EXPECT_TRUE(fenster->PictureDuD->isVisibleTo(fenster));
    EXPECT_EQ(fenster->PictureDuD->size(), QSize(s->ButtonWidth + 2, s->ButtonHeight + 2));
    // The bar put ard behind "mehr" and hid zdf (dropped outside).
    auto b = s->Buttons(QStringLiteral("ard"));
    s->Buttons.Remove(QStringLiteral("ard"));
    s->Buttons.Add(b, QStringLiteral("ard"));
    s->Buttons(QStringLiteral("zdf"))->Visible = false;
    fenster->SidebarFavoriten_DragAndDropStop();
    EXPECT_FALSE(fenster->PictureDuD->isVisibleTo(fenster));
    EXPECT_EQ(Senderreihe().join(u','), QStringLiteral("zdf,3sat,arte,ard"));
    EXPECT_TRUE(GemeinsamesModul::colAlleSender(QStringLiteral("ard"))->Favorit);
    EXPECT_FALSE(GemeinsamesModul::colAlleSender(QStringLiteral("zdf"))->Favorit);
    QStringList fav;
    for (const auto& c : GemeinsamesModul::colFavoritenSender)
        fav << c->Key;
    EXPECT_EQ(fav.join(u','), QStringLiteral("3sat,ard"));
}

TEST_F(Fenster4Test, NaechsterUndVorherigerSender)
{
    // Without a chosen channel nothing happens.
    fenster->Aktion(QStringLiteral("MenueNächsterSender"))->trigger();
    EXPECT_TRUE(seiten.isEmpty());
    fenster->SidebarFavoriten->ClickButton(Variant(QStringLiteral("zdf")));
    EXPECT_EQ(GewählteSenderNr, 2);
    seiten.clear();
    // Hidden buttons are skipped, there is no wrap-around, and after the last favourite
    // "mehr.." opens the settings on the favourite channels.
    fenster->Aktion(QStringLiteral("MenueNächsterSender"))->trigger();
    EXPECT_EQ(seiten, QStringList{QStringLiteral("Aktuell 3 02.03.2014")});
    fenster->Aktion(QStringLiteral("MenueNächsterSender"))->trigger();
    EXPECT_TRUE(aufrufe.contains(QStringLiteral("Einstellungen 5")));
    GewählteSenderNr = 1;
    seiten.clear();
    fenster->Aktion(QStringLiteral("MenueVorherigerSender"))->trigger();
    EXPECT_TRUE(seiten.isEmpty());
}

TEST_F(Fenster4Test, SenderlisteSchaltetDieTabelleAb)
{
    fenster->MenueSichtTabellarisch_Click();
    ASSERT_TRUE(Einstellungen.ModusTabellarischeSicht);
    seiten.clear();
    fenster->MenueSenderlisteSender_Click(3);
    EXPECT_FALSE(Einstellungen.ModusTabellarischeSicht);
    EXPECT_EQ(seiten.last(), QStringLiteral("Aktuell 3 02.03.2014"));
    EXPECT_EQ(Gedrueckt(fenster->SidebarFavoriten), QStringList{QStringLiteral("3sat")});
    seiten.clear();
    fenster->MenueSenderlisteSender_Click(0);  // "(kein)" has no key
    EXPECT_TRUE(seiten.isEmpty());
}

TEST_F(Fenster4Test, FavoritenleistePopupUndZuruecksetzen)
{
    fenster->SidebarFavoriten_MouseUp(1, 0, 3, 3);
    EXPECT_TRUE(aufrufe.isEmpty());
    fenster->SidebarFavoriten_MouseUp(2, 0, 3, 3);
    EXPECT_EQ(aufrufe, QStringList{QStringLiteral("Popup PopupFavoritenLeiste PopupFavoritenLeisteEinstellungen")});
    fenster->SenderButtonDruecken(4);  // arte, hidden: marked, nothing visible changes
    fenster->SenderButtonDruecken(99);
    EXPECT_EQ(Gedrueckt(fenster->SidebarFavoriten), QStringList{QStringLiteral("arte")});
    fenster->FavoritenLeisteZurücksetzen();
    EXPECT_TRUE(Gedrueckt(fenster->SidebarFavoriten).isEmpty());
}

TEST_F(Fenster4Test, PrimeTimeLeiste)
{
    QStringList keys;
    for (const auto& b : fenster->SidebarPrimeTimes->Buttons)
        keys << b->Key;
    EXPECT_EQ(keys.join(u','), QStringLiteral("PrimeTimeJetzt,PrimeTimeGleich,PrimeTime0500,PrimeTime1000,PrimeTime1400,"
                                              "PrimeTime1800,PrimeTime2015,PrimeTime2200,PrimeTime2400"));
    // The 20:15 button shows the icon named 2000.
    const QString ersatz = ProgrammPath + QStringLiteral("Temp/ersatzbilder/");
    EXPECT_TRUE(QFileInfo::exists(ersatz + QStringLiteral("velmora4_primetime2000.gif.png")));
    EXPECT_FALSE(QFileInfo::exists(ersatz + QStringLiteral("velmora4_primetime2015.gif.png")));

    struct Fall {
        const char* key;
        const char* seite;
    };
    const Fall faelle[] = {
        {"PrimeTime2400", "Bereich 00:00:00-04:59:59 03.03.2014"},
        {"PrimeTime1800", "Bereich 18:00:00-20:14:59 02.03.2014"},
        {"PrimeTime2015", "Bereich 20:15:00-21:59:59 02.03.2014"},
        {"PrimeTimeJetzt", "Primetime 1 20:30:00"},
        {"PrimeTimeGleich", "Primetime 2 20:31:00"},
    };
    for (const Fall& f : faelle) {
        seiten.clear();
        fenster->SidebarFavoriten->ClickButton(Variant(QStringLiteral("ard")));
        seiten.clear();
        fenster->SidebarPrimeTimes->ClickButton(Variant(QString::fromLatin1(f.key)));
        EXPECT_EQ(seiten, QStringList{QString::fromLatin1(f.seite)}) << f.key;
        EXPECT_EQ(GewähltesDatum, daten.Heute()) << f.key;
        EXPECT_EQ(Gedrueckt(fenster->SidebarPrimeTimes), QStringList{QString::fromLatin1(f.key)}) << f.key;
        EXPECT_TRUE(Gedrueckt(fenster->SidebarFavoriten).isEmpty()) << f.key;
    }
    // "JETZT" moves the day bar to today; with 21 days it begins a week earlier.
    Einstellungen.TagesLeisteAnzeigeTage = 21;
    GewähltesDatum = daten.Heute() + 4;
    fenster->SidebarPrimeTimes->ClickButton(Variant(QStringLiteral("PrimeTimeJetzt")));
    EXPECT_EQ(ErsterTagDerTagesleiste, DateSerial(2014, 2, 17));
    EXPECT_EQ(GewähltesDatum, daten.Heute());

    fenster->PrimeTimeLeisteButtonDruecken(QStringLiteral("  primetime2015 "));
    EXPECT_EQ(Gedrueckt(fenster->SidebarPrimeTimes), QStringList{QStringLiteral("PrimeTime2015")});
    fenster->PrimeTimeLeisteButtonDruecken(QStringLiteral("PrimeTime1900"));
    EXPECT_TRUE(Gedrueckt(fenster->SidebarPrimeTimes).isEmpty());
}
