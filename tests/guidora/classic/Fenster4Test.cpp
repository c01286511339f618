// The classic main window: layout, banner tiles, resize and close box, hot keys, the
// back button, deferred jobs, the page refresh and the banner browser's keywords.
#include "Fenster4Hilfen.h"
#include "controls/Datestrip/Datestrip.h"
#include "controls/GlossKnob/GlossKnob.h"
#include "guidora/pages/Bildfeld.h"
#include "guidora/core/ModulSpezialButtons.h"
#include "platform/core/Uhr.h"
#include "shared/FormSysFehler.h"
#include "shared/Twips.h"
#include <QLabel>
#include <QPlainTextEdit>
#include <QApplication>
#include <QFileInfo>
#include <QPainter>

using namespace ModulMain;

TEST_F(Fenster4Test, LayoutMitUndOhneLeisten)
{
    struct Fall {
        int w, h;
        bool tabelle, beschaeftigt, tabBeiStart;
        bool leisten;
    };
    const Fall faelle[] = {
        {1024, 700, false, false, false, true},
        {1024, 700, true, false, false, false},
        {900, 600, false, true, true, false},   // start-up in the table view: bars hidden
        {900, 600, false, false, true, true},   // after start-up they show
        {800, 500, false, true, false, true},
    };
    for (const Fall& f : faelle) {
        Einstellungen.ModusTabellarischeSicht = f.tabelle;
        Einstellungen.TabSichtBeiStart = f.tabBeiStart;
        ProgrammBeschäftigt = f.beschaeftigt;
        fenster->centralWidget()->resize(f.w, f.h);
        fenster->OberflächeOrdnen();
        const int oben = fenster->PictureTopbanner->height();
        const int unten = fenster->PictureBottomA->height();
        const int links = fenster->PictureLeftBanner->width();
        const auto* fav = fenster->SidebarFavoriten;
        const auto* prime = fenster->SidebarPrimeTimes;
        EXPECT_EQ(fenster->PictureTopBannerFrame->geometry(), QRect(0, 0, f.w, oben)) << f.w;
        EXPECT_EQ(fenster->PictureBottomFrame->geometry(), QRect(0, f.h - unten, f.w, unten)) << f.w;
        EXPECT_EQ(fav->isVisibleTo(fenster), f.leisten) << f.w;
        EXPECT_EQ(prime->isVisibleTo(fenster), f.leisten) << f.w;
        EXPECT_EQ(fav->geometry(), QRect(links, oben, f.leisten ? fav->ButtonWidth : 0, f.h - unten - oben)) << f.w;
        // No right banner picture: the prime-time bar touches the right edge.
        EXPECT_EQ(prime->x() + prime->width(), f.w) << f.w;
        const QRect browser = fenster->Hauptbrowser->geometry();
        if (f.leisten)
            EXPECT_EQ(browser, QRect(links + fav->ButtonWidth, oben - 2, prime->x() - links - fav->ButtonWidth, f.h - oben - unten + 5));
        else
            EXPECT_EQ(browser, QRect(links - 2, oben - 2, f.w + 2 - (links - 2), f.h - oben - unten + 5));
        EXPECT_EQ(fenster->BackButton->pos(), browser.topLeft() + QPoint(3, 3));
        EXPECT_FALSE(fenster->Werbebrowser->isVisibleTo(fenster));
    }
}

TEST_F(Fenster4Test, ZuKleinesFensterGibtKeineNegativenMasse)
{
    fenster->centralWidget()->resize(120, 60);
    fenster->OberflächeOrdnen();
    EXPECT_EQ(fenster->Hauptbrowser->width(), 0);
    EXPECT_EQ(fenster->Hauptbrowser->height(), 5);
    EXPECT_EQ(fenster->SidebarFavoriten->height(), 0);
    EXPECT_EQ(fenster->PictureLeftBanner->height(), 0);
    EXPECT_GE(fenster->PictureBottomA->width(), 0);
}

TEST_F(Fenster4Test, BannerKachelnAbDerErstenBreite)
{
    // A banner of 200 and a tile of 56 whose first column is red.
    QPixmap banner(200, 46);
    banner.fill(Qt::blue);
    fenster->PictureTopbanner->BildSetzen(banner);
    fenster->PictureTopbanner->resize(200, 46);
    fenster->PictureTopbanner->Tag.clear();
    QPixmap kachel(56, 46);
    kachel.fill(Qt::white);
    QPainter(&kachel).fillRect(0, 0, 1, 46, Qt::red);
    fenster->PictureTopbannerRepeat->BildSetzen(kachel);
    fenster->PictureTopbannerRepeat->resize(56, 46);

    fenster->centralWidget()->resize(500, 600);
    fenster->OberflächeOrdnen();
    EXPECT_EQ(fenster->PictureTopbanner->width(), 500);
    EXPECT_EQ(fenster->PictureTopbanner->Tag, QStringLiteral("200"));
    const QImage bild = fenster->PictureTopbanner->Bild().toImage();
    for (int x : {200, 256, 312, 368, 424, 480})
        EXPECT_EQ(bild.pixelColor(x, 10), QColor(Qt::red)) << x;
    EXPECT_EQ(bild.pixelColor(199, 10), QColor(Qt::blue));
    EXPECT_EQ(bild.pixelColor(201, 10), QColor(Qt::white));

    // Only widened: a narrower window keeps the last width.
    fenster->centralWidget()->resize(400, 600);
    fenster->OberflächeOrdnen();
    EXPECT_EQ(fenster->PictureTopbanner->width(), 500);
}

TEST_F(Fenster4Test, UntereLeisteMitUndOhneSpezialbuttons)
{
    const int breiteB = fenster->PictureBottomB->width();
    fenster->centralWidget()->resize(1024, 700);
    fenster->OberflächeOrdnen();
    EXPECT_EQ(fenster->PictureBottomB->width(), breiteB);
    EXPECT_EQ(fenster->PictureBottomB->x(), 1024 - breiteB);

    for (const char* wort : {"download", "tabelle", "suchen"}) {
        cSpezialButton b;
        b.Programmfunktion = QString::fromLatin1(wort);
        b.Grafik = QString::fromLatin1(wort == QLatin1String("download") ? "downloadzeichen" : wort);
        SpezialButtons.Add(b, b.Schluessel());
    }
    ModulSpezialButtons::SpezialButtonGrafikenSetzen4();
    fenster->SpezialButtonsDarstellen();
    fenster->OberflächeOrdnen();
    ASSERT_EQ(fenster->cmdSpezialButton.size(), 4);
    const int w1 = fenster->cmdSpezialButton[1]->width();
    ASSERT_GT(w1, 0);
    EXPECT_EQ(fenster->PictureBottomB->width(), (w1 + 6) * 3 + fenster->SidebarPrimeTimes->width());
    EXPECT_EQ(fenster->PictureBottomB->x(), 1024 - fenster->PictureBottomB->width());
    EXPECT_EQ(fenster->PictureBottomA->width(), 1024 - fenster->PictureBottomB->width());
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(fenster->cmdSpezialButton[i]->y(), 10) << i;
}

TEST_F(Fenster4Test, SchriftgradHaekchenUndTabellensicht)
{
    for (int wert : {-1, 0, 1}) {
        Einstellungen.SchriftKorrektur = static_cast<int16_t>(wert);
        fenster->OberflächeOrdnen();
        EXPECT_EQ(fenster->Aktion(QStringLiteral("MenueSchriftKlein"))->isChecked(), wert == -1);
        EXPECT_EQ(fenster->Aktion(QStringLiteral("MenueSchriftNormal"))->isChecked(), wert == 0);
        EXPECT_EQ(fenster->Aktion(QStringLiteral("MenueSchriftGroß"))->isChecked(), wert == 1);
    }
    // An unknown step leaves the ticks as they were.
    Einstellungen.SchriftKorrektur = 2;
    fenster->OberflächeOrdnen();
    EXPECT_TRUE(fenster->Aktion(QStringLiteral("MenueSchriftGroß"))->isChecked());

    Einstellungen.ShowSOOutlook = false;
    fenster->OberflächeOrdnen();
    EXPECT_FALSE(fenster->Aktion(QStringLiteral("PopupBrowserSONachOutlookUebertragen"))->isVisible());
    EXPECT_TRUE(fenster->Aktion(QStringLiteral("PopupBrowserSOAnSendeterminErinnern"))->isVisible());
}

TEST_F(Fenster4Test, GroesseOhneEreignisUndSchliessfeld)
{
    fenster->NoEvent = true;
    Einstellungen.FormOberflächeWidth = 4711;
    fenster->Form_Resize();
    EXPECT_EQ(Einstellungen.FormOberflächeWidth, 4711);
    fenster->NoEvent = false;
    fenster->resize(800, 600);
    fenster->Form_Resize();
    EXPECT_EQ(Einstellungen.FormOberflächeWidth, Twips::AusPixel(800, fenster));

    ProgrammBeschäftigt = true;
    EXPECT_TRUE(fenster->Form_QueryUnload(0));
    EXPECT_FALSE(fenster->Form_QueryUnload(1));
}

TEST_F(Fenster4Test, TastenkuerzelDerFavoritenUndAuftraege)
{
    struct Fall {
        int taste, shift;
        int codeDanach;
        const char* seite;   // nullptr: none
        const char* auftrag;
    };
    // Ctrl+1 presses the first favourite, Ctrl+Shift+3 the third; Ctrl+0 finds no tenth
    // and is still swallowed.
    const Fall faelle[] = {
        {49, 2, 0, "Aktuell 1 02.03.2014", ""},
        {51, 3, 0, "Aktuell 3 02.03.2014", ""},
        {48, 2, 0, nullptr, ""},
        {117, 3, 0, nullptr, "show2015"},
        {119, 3, 0, nullptr, "menuesenderliste"},
        {117, 2, 117, nullptr, ""},
        {27, 0, 27, nullptr, ""},
    };
    for (const Fall& f : faelle) {
        seiten.clear();
        fenster->TimerNavigateTag.clear();
        int16_t code = static_cast<int16_t>(f.taste), shift = static_cast<int16_t>(f.shift);
        fenster->Form_KeyDown(code, shift);
        EXPECT_EQ(code, f.codeDanach) << f.taste;
        EXPECT_EQ(seiten.join(u'|'), f.seite ? QString::fromUtf8(f.seite) : QString()) << f.taste;
        EXPECT_EQ(fenster->TimerNavigateTag, QString::fromLatin1(f.auftrag)) << f.taste;
    }
    // The numbers follow the bar: after a drag zdf is the first favourite.
    fenster->SidebarFavoriten->SetButtonPos(QStringLiteral("zdf"), QStringLiteral("ard"));
    fenster->SidebarFavoriten_DragAndDropStop();
    seiten.clear();
    int16_t code = 49, shift = 2;
    fenster->Form_KeyDown(code, shift);
    EXPECT_EQ(seiten, QStringList{QStringLiteral("Aktuell 1 02.03.2014")});
    EXPECT_EQ(Senderreihe().first(), QStringLiteral("zdf"));
}

TEST_F(Fenster4Test, ZurueckknopfNachSeite)
{
    struct Fall {
        const char* url;
        bool zurueck;
        bool sichtbar;
    };
    const Fall faelle[] = {
        {"file:///p/favoriten.html", true, true},  {"file:///p/favoriten.html", false, false},
        {"file:///p/TABELLE-b.html", true, false}, {"file:///p/aktuell.html", true, false},
        {"file:///p/blank.html", true, false},     {"file:///p/sendung.html#oben", true, true},
    };
    for (const Fall& f : faelle) {
        fenster->ZurückMöglich = f.zurueck;
        fenster->BackButtonAktualisieren(QString::fromLatin1(f.url));
        EXPECT_EQ(fenster->BackButton->isVisibleTo(fenster), f.sichtbar) << f.url << f.zurueck;
    }
    // Esc: pressed face on key down, back on key up; nothing while the button is hidden.
    fenster->ZurückMöglich = true;
    fenster->BackButtonAktualisieren(QStringLiteral("file:///p/favoriten.html"));
    int16_t code = 27, shift = 0;
    fenster->Form_KeyDown(code, shift);
    EXPECT_EQ(fenster->BackButton->Bild().toImage(), fenster->BackButtonGedrückt.toImage());
    fenster->Form_KeyUp(27, 0);
    EXPECT_EQ(fenster->BackButton->Bild().toImage(), fenster->BackButtonNormal.toImage());
}

TEST_F(Fenster4Test, AuftraegeUnterscheidenGrossKlein)
{
    fenster->AuftragEinreihen(QStringLiteral("show2015"));
    fenster->TimerNavigate_Timer();
    EXPECT_EQ(seiten, QStringList{QStringLiteral("Bereich 20:15:00-21:59:59 02.03.2014")});
    EXPECT_TRUE(fenster->TimerNavigateTag.isEmpty());
    EXPECT_FALSE(fenster->TimerNavigate.isActive());

    // Any other text is a link command for the dispatcher and stays in the slot.
    seiten.clear();
    fenster->AuftragEinreihen(QStringLiteral("[ZurFavoritenliste]"));
    fenster->TimerNavigate_Timer();
    EXPECT_EQ(seiten, QStringList{QStringLiteral("Favoriten")});
    EXPECT_EQ(fenster->TimerNavigateTag, QStringLiteral("[ZurFavoritenliste]"));
    seiten.clear();
    fenster->AuftragEinreihen(QStringLiteral("Show2015"));
    fenster->TimerNavigate_Timer();
    EXPECT_TRUE(seiten.isEmpty());
}

TEST_F(Fenster4Test, SeitenauffrischungNurImAktivenFenster)
{
    SeiteLaden(QStringLiteral("aktuell.html"));
    GewählteSenderNr = 2;
    fenster->SeiteRefreshZähler = 29;
    fenster->TimerSeiteRefresh_Timer();  // another window is active
    EXPECT_EQ(fenster->SeiteRefreshZähler, 29);
    EXPECT_TRUE(seiten.isEmpty());

    fenster->show();
    QApplication::setActiveWindow(fenster);
    ASSERT_EQ(QApplication::activeWindow(), fenster);
    Einstellungen.AnzeigeRegelmässigAktualisieren = false;
    fenster->TimerSeiteRefresh_Timer();
    EXPECT_EQ(fenster->SeiteRefreshZähler, 0);
    EXPECT_TRUE(seiten.isEmpty());

    Einstellungen.AnzeigeRegelmässigAktualisieren = true;
    AktuelleSendungenZähler = 17;
    fenster->SeiteRefreshZähler = 29;
    fenster->TimerSeiteRefresh_Timer();
    EXPECT_EQ(seiten, QStringList{QStringLiteral("Aktuell 2 02.03.2014")});
    EXPECT_EQ(AktuelleSendungenZähler, 0);

    // A page outside the table is left as it is.
    SeiteLaden(QStringLiteral("suche.html"));
    seiten.clear();
    fenster->SeiteRefreshZähler = 29;
    fenster->TimerSeiteRefresh_Timer();
    EXPECT_TRUE(seiten.isEmpty());
    fenster->hide();
}

TEST_F(Fenster4Test, BannerbrowserSchluesselwoerter)
{
    daten.Prompter().gezeigt.clear();
    EXPECT_TRUE(fenster->WerbeWebBrowser_BeforeNavigate2(QStringLiteral("http://x.example/[FRESHKICK]")));
    EXPECT_EQ(aufrufe.filter(QStringLiteral("Start ")).join(u'|'), QStringLiteral("Start %1listfetch.exe|").arg(ProgrammPath));
    aufrufe.clear();
    // Both keywords: the listings update first, then the program update's question.
    EXPECT_TRUE(fenster->WerbeWebBrowser_BeforeNavigate2(QStringLiteral("x.html?[prgupdate][freshkick]")));
    EXPECT_EQ(aufrufe.filter(QStringLiteral("Start ")).size(), 1);
    ASSERT_EQ(daten.Prompter().gezeigt.size(), 1u);
    EXPECT_EQ(daten.Prompter().gezeigt[0].titel, QStringLiteral("Programm-Update"));
    EXPECT_FALSE(fenster->WerbeWebBrowser_BeforeNavigate2(QStringLiteral("https://www.example.org/werbung.html")));

    // Links of a page from elsewhere never reach the handler.
    const QUrl fremd(QStringLiteral("https://werbung.example/banner.html"));
    EXPECT_NE(Seitenbrowser::NavigationPruefen(fremd, QUrl(QStringLiteral("https://werbung.example/[freshkick]")),
                                               QWebEnginePage::NavigationTypeLinkClicked, ProgrammPath),
              Seitenbrowser::Entscheid::Befehl);
}

TEST_F(Fenster4Test, LeereSeitenDiesesErscheinungsbilds)
{
    fenster->ShowUebersicht(daten.Heute(), true);
    fenster->ShowVorschauseite(12);
    fenster->PanelStripAktualisieren();
    EXPECT_TRUE(seiten.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(ProgrammPath + QStringLiteral("startseite.html")));
    for (double d : {daten.Heute() + 1, daten.Heute()})  // a Monday and a Sunday
        EXPECT_EQ(fenster->GetHTMLTagesfarbe(d), QStringLiteral("#007FBB"));
}

TEST_F(Fenster4Test, IstDasKlassischeErscheinungsbild)
{
    const auto fabrik = HauptfensterFabrikFuer(QStringLiteral("Quintaro4"));
    ASSERT_TRUE(fabrik);
    FormOberflächeSetzen(nullptr);
    FormOberflächeSetzen(fabrik());
    fenster = dynamic_cast<FormOberfläche4*>(FormOberfläche());
    ASSERT_NE(fenster, nullptr);
    EXPECT_EQ(fenster->objectName(), QStringLiteral("FormOberfläche4"));
    EXPECT_EQ(fenster->TagesButtonLeiste->pos(), QPoint(209, 11));
    // At the screen's usual 96 dpi the measuring label says: no large fonts.
    if (fenster->logicalDpiY() == 96) {
        EXPECT_FALSE(fenster->GrosseSchriftAktiv());
    }
    EXPECT_TRUE(fenster->SidebarFavoriten->DragUndDropErlauben);
    EXPECT_FALSE(fenster->SidebarPrimeTimes->DragUndDropErlauben);
}

TEST_F(Fenster4Test, FehlerEinesHandlersWirdGezeigt)
{
    fenster->Bauer.ShowAktuell = [](int16_t, double) { throw Laufzeitfehler(3021, QStringLiteral("Kein aktueller Datensatz.")); };
    QString text, details;
    QTimer::singleShot(0, qApp, [&] {
        text = FormSysFehler::Instanz().LabelText->text();
        details = FormSysFehler::Instanz().TextDetails->toPlainText();
        FormSysFehler::Instanz().cmdOK_Click();
    });
    fenster->SidebarFavoriten->ClickButton(Variant(QStringLiteral("zdf")));
    EXPECT_EQ(text, QStringLiteral("Bei der Ausführung ist ein Fehler aufgetreten."));
    EXPECT_TRUE(details.contains(QStringLiteral("(3021) Kein aktueller Datensatz."))) << details.toStdString();
    EXPECT_EQ(GewählteSenderNr, 2);
    FormSysFehler::Entladen();
}

TEST_F(Fenster4Test, NachDemLadenBekommtDieSeiteDieTasten)
{
    auto* browser = fenster->Hauptbrowser;
    fenster->BackButton->setFocusPolicy(Qt::StrongFocus);
    fenster->BackButton->setFocus();
    browser->setUrl(QUrl(QStringLiteral("about:blank")));
    fenster->TimerWebbrowserFocus_Timer();
    const QWidget* w = fenster->focusWidget();
    EXPECT_TRUE(w == browser || browser->isAncestorOf(w));
}
