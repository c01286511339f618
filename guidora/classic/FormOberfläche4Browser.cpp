// Browser events, the back button, the deferred jobs, the page refresh and the banner
// browser's keywords.
#include "guidora/classic/FormOberfläche4.h"
#include "guidora/core/ModulMain.h"
#include "guidora/core/ModulSeitenanzeige.h"
#include "guidora/pages/Bildfeld.h"
#include "guidora/pages/FormNeuesFenster.h"
#include "guidora/pages/ModulBrowserSteuerzentrale.h"
#include "guidora/pages/ModulHTMLFragmente.h"
#include "guidora/pages/Seitenbrowser.h"
#include "guidora/pages/Suchleiste.h"
#include "guidora/search/Suchdialoge.h"
#include "platform/core/Uhr.h"
#include "shared/Einstellungen.h"
#include "shared/GemeinsamesModulAktuell.h"
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QWebEngineHistory>

using namespace ModulMain;

void FormOberfläche4::BrowserVerbinden()
{
    Hauptbrowser->VorNavigation = [this](const QString& url) { return WebBrowser_BeforeNavigate2(url); };
    Hauptbrowser->StatusTextChange = [this](const QString& text) {
        ModulBrowserSteuerzentrale::StatusTextAuswerten(this, Hauptbrowser, text);
    };
    Hauptbrowser->FokusErhalten = [this] { ModulMain::AktiverBrowser = Hauptbrowser; };
    Hauptbrowser->NeuesFenster = [] {
        bool abbrechen = false;
        ModulBrowserSteuerzentrale::NeuesFensterAbfangen(abbrechen);
        return abbrechen;
    };
    connect(Hauptbrowser, &Seitenbrowser::NavigateComplete, this, [this](const QString& url) { Ereignis([&] { WebBrowser_NavigateComplete2(url); }); });
    connect(Hauptbrowser, &Seitenbrowser::DownloadComplete, this,
            [this] { Ereignis([&] { WebBrowser_CommandStateChange(2, Hauptbrowser->history()->canGoBack()); }); });
    // The banner browser runs its keywords only for links of the program's own pages; the
    // page browser's own rule already keeps foreign pages from reaching this handler.
    Werbebrowser->VorNavigation = [this](const QString& url) { return WerbeWebBrowser_BeforeNavigate2(url); };
}

void FormOberfläche4::SteuerzentraleAnbinden()
{
    auto& a = ModulBrowserSteuerzentrale::Hauptfensteranbindung;
    a = {};
    a.PopupBrowserZeigen = [this] { PopupBrowser->popup(QCursor::pos()); };
    a.NavJobSetzen = [this](const QString& tag, bool starten) {
        TimerNavigateTag = tag;
        if (starten)
            TimerNavigate.start();
        else
            TimerNavigate.stop();
    };
    a.FokusTimerStarten = [this] { TimerWebbrowserFocus.start(10); };
    a.VorschauSichtbar = [] { return false; };
    a.VorschauPos = [] { return 0; };
    FormNeuesFenster::BrowserErzeugen = [](QWidget* eltern, FormNeuesFenster* fenster) -> Browser* {
        return Seitenbrowser::FuerNeuesFenster(eltern, fenster, ModulMain::ProgrammPath);
    };
    ModulBrowserSteuerzentrale::Dialogdienste.FavoritenlisteHinzu = Suchdialoge::FavoritenlisteHinzuAbfragen;
}

QString FormOberfläche4::Hauptseitenname() const
{
    return ModulHTMLFragmente::GetSeitenname(Hauptbrowser->LocationURL()).toLower();
}

bool FormOberfläche4::WebBrowser_BeforeNavigate2(const QString& URL)
{
    bool abbrechen = false;
    ModulBrowserSteuerzentrale::BrowserNavigationSteuern(Hauptbrowser, URL, abbrechen);
    return abbrechen;
}

void FormOberfläche4::WebBrowser_CommandStateChange(int Command, bool Enable)
{
    if (Command == 2)
        ZurückMöglich = Enable;
}

void FormOberfläche4::WebBrowser_NavigateComplete2(const QString& URL)
{
    TimerWebbrowserFocus.start(10);
    WebBrowser_CommandStateChange(2, Hauptbrowser->history()->canGoBack());
    BackButtonAktualisieren(URL);
    SeiteNavigiert = true;
}

bool FormOberfläche4::WerbeWebBrowser_BeforeNavigate2(const QString& URL)
{
    bool abbrechen = false;
    if (URL.contains(QLatin1String("[freshkick]"), Qt::CaseInsensitive)) {
        abbrechen = true;
        MenueUpdate_Click();
    }
    if (URL.contains(QLatin1String("[prgupdate]"), Qt::CaseInsensitive)) {
        abbrechen = true;
        MenueProgrammUpdate_Click();
    }
    return abbrechen;
}

void FormOberfläche4::BackButton_MouseDown(int, int, int, int)
{
    BackButton->BildSetzen(BackButtonGedrückt);
}

void FormOberfläche4::BackButton_MouseUp(int, int, int, int)
{
    BackButton->BildSetzen(BackButtonNormal);
    try {
        if (Hauptbrowser->ReadyState() == 1)
            Hauptbrowser->Stop();
        else
            Hauptbrowser->HistoryGo(-1);
    } catch (...) {
    }
    BackButtonAktualisieren(Hauptbrowser->LocationURL());
}

void FormOberfläche4::BackButtonAktualisieren(const QString& URL)
{
    const QString seite = ModulHTMLFragmente::GetSeitenname(URL).toLower();
    const bool ansicht = seite == QLatin1String("blank.html") || seite == QLatin1String("bereich.html")
        || seite == QLatin1String("primetime.html") || seite == QLatin1String("aktuell.html")
        || seite.left(7) == QLatin1String("tabelle");
    BackButton->setVisible(!ansicht && ZurückMöglich);
}

void FormOberfläche4::AktuelleSendungenTimer_Timer()
{
    ModulSeitenanzeige::AktuelleSendungenPruefen();
}

void FormOberfläche4::TimerSeiteRefresh_Timer()
{
    ++SeiteRefreshZähler;
    if (SeiteRefreshZähler < 30)
        return;
    if (QApplication::activeWindow() != this) {
        // Asked again at the next tick instead of in another five minutes.
        SeiteRefreshZähler = 29;
        return;
    }
    SeiteRefreshZähler = 0;
    if (!Einstellungen.AnzeigeRegelmässigAktualisieren)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    AktuelleSendungenZähler = 0;
    GemeinsamesModul::AktuelleSendungenSetzen(Plattform::Zeit(), Plattform::Heute(), 1);
    const QString seite = Hauptseitenname();
    if (seite == QLatin1String("tabelle.html"))
        ShowTabelle(GewähltesDatum);
    else if (seite == QLatin1String("tagestipps.html"))
        ShowTagestipps(GewähltesDatum);
    else if (seite == QLatin1String("startseite.html"))
        ShowUebersicht(GewähltesDatum, true);
    else if (seite == QLatin1String("bereich.html"))
        ShowBereich(BereichUhrzeitVon, BereichUhrzeitBis, GewähltesDatum);
    else if (seite == QLatin1String("aktuell.html"))
        ShowAktuell(GewählteSenderNr, GewähltesDatum);
    else if (seite == QLatin1String("primetime.html"))
        ShowPrimetime(Plattform::Jetzt(), 1);
    QApplication::restoreOverrideCursor();
}

void FormOberfläche4::AuftragEinreihen(const QString& auftrag)
{
    TimerNavigateTag = auftrag;
    TimerNavigate.start();
}

void FormOberfläche4::TimerNavigate_Timer()
{
    TimerNavigate.stop();
    if (TimerNavigateTag == QLatin1String("show2015")) {
        TimerNavigateTag.clear();
        Aktion(QStringLiteral("MenueSendungen2015"))->trigger();
        return;
    }
    if (TimerNavigateTag == QLatin1String("menuesenderliste")) {
        TimerNavigateTag.clear();
        MenueSenderliste->popup(QCursor::pos());
        return;
    }
    if (TimerNavigateTag == QLatin1String("find")) {
        TimerNavigateTag.clear();
        // What Ctrl+F does in the browser: its find bar.
        if (auto* b = dynamic_cast<Seitenbrowser*>(Arbeitsbrowser()))
            Suchleiste::Von(b)->Oeffnen();
        QCoreApplication::processEvents();
        return;
    }
    Browser* b = Arbeitsbrowser();
    bool abbrechen = false;
    ModulBrowserSteuerzentrale::BrowserNavigationSteuern(b, TimerNavigateTag, abbrechen);
    if (!ProgrammWirdBeendet)
        BackButtonAktualisieren(Arbeitsbrowser()->LocationURL());
}

void FormOberfläche4::TimerWebbrowserFocus_Timer()
{
    TimerWebbrowserFocus.stop();
    // A page without a document simply ignores the call.
    if (auto* b = dynamic_cast<Seitenbrowser*>(Arbeitsbrowser()); b && !b->url().isEmpty()) {
        // Keys go to the page, as a focused document receives them.
        b->setFocus(Qt::OtherFocusReason);
        b->page()->runJavaScript(QStringLiteral("try{window.focus();}catch(e){}"));
    }
}
