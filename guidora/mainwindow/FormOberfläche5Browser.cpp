// Browser hosting: navigation events, header read-back, deferred jobs, page refresh
// and the page builders the window offers.
#include "guidora/pages/Bildfeld.h"
#include "guidora/pages/ModulBrowserSteuerzentrale.h"
#include "guidora/mainwindow/FormOberfläche5.h"
#include "guidora/mainwindow/ModulFensterregeln.h"
#include "guidora/pages/ModulTagesfarben.h"
#include "guidora/pages/Seitenbrowser.h"
#include "guidora/pages/Suchleiste.h"
#include "platform/core/Uhr.h"
#include "shared/ModulGrundbefehle.h"
#include <QApplication>
#include <QCursor>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QWebEngineHistory>

using Anbindung::E;
using Anbindung::Z;

void FormOberfläche5::BrowserVerbinden(Seitenbrowser* browser, bool hauptbrowser)
{
    // Both browsers hand their links to the dispatcher with the main browser.
    browser->VorNavigation = [this](const QString& url) { return Anbindung::BrowserNavigationSteuern(Hauptbrowser, url); };
    browser->StatusTextChange = [this, browser](const QString& text) { Anbindung::StatusTextAuswerten(this, browser, text); };
    browser->FokusErhalten = [browser] { Z().AktiverWebBrowser = browser; };
    if (hauptbrowser) {
        browser->NeuesFenster = [browser] { return Anbindung::NeuesFensterAbfangen(browser); };
        connect(browser, &Seitenbrowser::NavigateComplete, this, [this](const QString& url) { WebBrowser_NavigateComplete2(url); });
        connect(browser, &Seitenbrowser::DownloadComplete, this, [this] {
            ZurückMöglich = Hauptbrowser->history()->canGoBack();
            if (!Hauptbrowser->isVisible())
                TimerWebbrowserReVisible.start(100);
        });
    } else {
        connect(browser, &Seitenbrowser::NavigateComplete, this, [this](const QString& url) { WebbrowserVorschau_NavigateComplete2(url); });
    }
}

void FormOberfläche5::SteuerzentraleAnbinden()
{
    auto& a = ModulBrowserSteuerzentrale::Hauptfensteranbindung;
    a.PopupBrowserZeigen = [this] { PopupBrowser->popup(QCursor::pos()); };
    a.NavJobSetzen = [this](const QString& tag, bool starten) {
        TimerNavJobTag = tag;
        if (starten)
            TimerNavJob.start();
        else
            TimerNavJob.stop();
    };
    a.FokusTimerStarten = [this] { TimerWebbrowserFocus.start(10); };
    a.PanelTextboxHatFokus = [this] {
        // The panel's only text input is its search box.
        const auto* f = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        return f && PanelStrip1 && PanelStrip1->isAncestorOf(f);
    };
    a.VorschauSichtbar = [this] { return StandardFrameWebbrowserVorschau->isVisibleTo(this); };
    a.VorschauPos = [this] { return static_cast<int32_t>(Plattform::Val(StandardFrameWebbrowserVorschau->Tag)); };
    Anbindung::DialogeAnbinden();
}

QString FormOberfläche5::Hauptseitenname() const
{
    return Anbindung::GetSeitenname(Hauptbrowser->LocationURL()).toLower();
}

void FormOberfläche5::WebBrowser_NavigateComplete2(const QString& url)
{
    TimerWebbrowserFocus.start(10);
    ZurückMöglich = Hauptbrowser->history()->canGoBack();
    const QString seite = ModulGrundbefehle::TextVorTrennzeichen(Hauptseitenname(), QStringLiteral("?"));
    if (!seite.isEmpty()) {
        const QString datei = Z().ProgrammPath + seite;
        // Only the program's own pages carry a header to read back.
        const bool eigen = Seitenbrowser::IstEigeneSeite(Hauptbrowser->url(), Hauptbrowser->Programmordner());
        if (eigen && QFileInfo::exists(datei)) {
            const auto kopf = ModulFensterregeln::SeitenkopfLesen(datei);
            if (!kopf.Titel.isEmpty() && !kopf.Titel.startsWith(QLatin1Char('<'))) {
                StandardFrameTiteltext1->setText(kopf.Titel);
                StandardFrameTiteltext2->setText(kopf.Titel);
                int32_t farbe = 0;
                if (ModulFensterregeln::FarbzeileLesen(kopf.Farbzeile, farbe)) {
                    StandardFrameLeisteOben->HintergrundSetzen(ModulTagesfarben::RGBZuFarbe(farbe));
                    StandardFrameLeisteRechts->HintergrundSetzen(ModulTagesfarben::RGBZuFarbe(farbe));
                }
            }
        } else {
            StandardFrameTiteltext1->clear();
            StandardFrameTiteltext2->clear();
        }
    }
    ZurückButtonSetzen(url);
    if (!StandardFrameWebbrowserVorschau->isVisibleTo(this)
        && !Hauptbrowser->LocationURL().contains(QLatin1String("sendung.html"), Qt::CaseInsensitive) && E().VorschaufensterAnzeigen) {
        StandardFrameWebbrowserVorschau->setVisible(true);
        OberflächeOrdnen();
    }
    Z().SeiteNavigiert = true;
    if (!Hauptbrowser->isVisible())
        Hauptbrowser->setVisible(true);
}

void FormOberfläche5::WebbrowserVorschau_NavigateComplete2(const QString&)
{
    TimerWebbrowserFocus.start(10);
    if (!StandardFrameWebbrowserVorschau->isVisibleTo(this)
        && !Hauptbrowser->LocationURL().contains(QLatin1String("sendung.html"), Qt::CaseInsensitive) && E().VorschaufensterAnzeigen) {
        StandardFrameWebbrowserVorschau->setVisible(true);
        OberflächeOrdnen();
    }
}

void FormOberfläche5::AuftragEinreihen(const QString& auftrag)
{
    TimerNavJobTag = auftrag;
    TimerNavJob.start();
}

void FormOberfläche5::TimerNavJob_Timer()
{
    TimerNavJob.stop();
    if (TimerNavJobTag == QLatin1String("show2015")) {
        TimerNavJobTag.clear();
        Aktion(QStringLiteral("MenueSendungen2015"))->trigger();
        return;
    }
    if (TimerNavJobTag == QLatin1String("vorschaueinaus")) {
        TimerNavJobTag.clear();
        QAction* a = Aktion(QStringLiteral("MenueVorschauEinAus"));
        a->setChecked(!a->isChecked());
        MenueVorschauEinAus_Click();
        return;
    }
    if (TimerNavJobTag == QLatin1String("menuesenderliste")) {
        TimerNavJobTag.clear();
        MenueSenderliste->popup(QCursor::pos());
        return;
    }
    Seitenbrowser* b = AktiverBrowser();
    Anbindung::BrowserNavigationSteuern(b, TimerNavJobTag);
    Anbindung::WartenBisBrowserBereit(b);
    ZurückButtonSetzen(b->LocationURL());
    const bool favoritenseite = Anbindung::GetSeitenname(b->LocationURL()).toLower() == QLatin1String("favoriten.html");
    if (TimerNavJobTag.left(9).toLower() == QLatin1String("[weckora:") && favoritenseite)
        ShowFavoriten();
    if (TimerNavJobTag.left(19).toLower() == QLatin1String("[aufzeichnunghinzu:") && favoritenseite)
        ShowFavoriten();
    if (TimerNavJobTag == QLatin1String("find")) {
        TimerNavJobTag.clear();
        // What Ctrl+F does in the browser: its find bar.
        Suchleiste::Von(b)->Oeffnen();
        QCoreApplication::processEvents();
    } else {
        TimerNavJobTag.clear();
    }
}

void FormOberfläche5::TimerSeiteRefresh_Timer()
{
    ++SeiteRefreshZähler;
    if (SeiteRefreshZähler < 30)
        return;
    if (QApplication::activeWindow() != this) {
        SeiteRefreshZähler = 29;
        return;
    }
    SeiteRefreshZähler = 0;
    if (!E().AnzeigeRegelmässigAktualisieren)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Z().AktuelleSendungenZaehler = 0;
    Anbindung::AktuelleSendungenSetzen(Plattform::Jetzt(), Plattform::Heute(), 1);
    const QString seite = Hauptseitenname();
    const double d = Z().GewähltesDatum;
    if (seite == QLatin1String("tabelle.html"))
        ShowTabelle(d);
    else if (seite == QLatin1String("tagestipps.html"))
        ShowTagestipps(d);
    else if (seite == QLatin1String("startseite.html"))
        ShowUebersicht(d, true);
    else if (seite == QLatin1String("bereich.html"))
        ShowBereich(Z().BereichUhrzeitVon, Z().BereichUhrzeitBis, d);
    else if (seite == QLatin1String("aktuell.html"))
        ShowAktuell(Z().GewählteSenderNr, d);
    else if (seite.startsWith(QLatin1String("primetime.html"))) {
        const QString name = ModulGrundbefehle::TextVorTrennzeichen(seite, QStringLiteral("?"));
        const QString datei = Z().ProgrammPath + name;
        if (!name.isEmpty() && QFileInfo::exists(datei)) {
            const int modus = ModulFensterregeln::SeitenzeileLesen(datei, 5).trimmed().toInt();
            ShowPrimetime(Plattform::Jetzt(), static_cast<int16_t>(modus));
        }
    }
    QApplication::restoreOverrideCursor();
}

void FormOberfläche5::SeiteDarstellen()
{
    TagesLeisteAktualisieren(true);
    const QString seite = Hauptseitenname();
    const double d = Z().GewähltesDatum;
    if (seite == QLatin1String("tabelle.html"))
        ShowTabelle(d);
    else if (seite == QLatin1String("tagestipps.html"))
        ShowTagestipps(d);
    else if (seite == QLatin1String("bereich.html"))
        ShowBereich(Z().BereichUhrzeitVon, Z().BereichUhrzeitBis, d);
    else if (seite == QLatin1String("aktuell.html"))
        ShowAktuell(Z().GewählteSenderNr, d);
    else
        ShowUebersicht(d, false);
}

// ---- the page builders of the modern look

void FormOberfläche5::ShowAktuell(int16_t SenderNr, double Datum)
{
    if (Bauer.ShowAktuell)
        Bauer.ShowAktuell(SenderNr, Datum);
}
void FormOberfläche5::ShowVorschauseite(int32_t SendungPos)
{
    if (Bauer.ShowVorschauseite)
        Bauer.ShowVorschauseite(SendungPos);
}
void FormOberfläche5::ShowPrimetime(double DatumUhrzeit, int16_t Modus)
{
    if (Bauer.ShowPrimetime)
        Bauer.ShowPrimetime(DatumUhrzeit, Modus);
}
void FormOberfläche5::ShowFavoriten()
{
    if (Bauer.ShowFavoriten)
        Bauer.ShowFavoriten();
}
void FormOberfläche5::ShowSendungsDetails(int32_t pos, bool NavigationUnterdrücken, const TextListe* BegriffeZuMarkieren,
                                          const QString& Dateiname, const QString& TiteltextBeiNeuemFenster, bool NeuesFensterErzwingen)
{
    if (Bauer.ShowSendungsDetails)
        Bauer.ShowSendungsDetails(pos, NavigationUnterdrücken, BegriffeZuMarkieren, Dateiname, TiteltextBeiNeuemFenster,
                                  NeuesFensterErzwingen);
}
bool FormOberfläche5::ShowSuche(const QString& Suchtext, const QString& EigeneWhereBedingung, const QString& EigenerBeschriftungstext,
                                const QString& Suchfelder)
{
    return Bauer.ShowSuche && Bauer.ShowSuche(Suchtext, EigeneWhereBedingung, EigenerBeschriftungstext, Suchfelder);
}
void FormOberfläche5::ShowArchiv()
{
    if (Bauer.ShowArchiv)
        Bauer.ShowArchiv();
}
void FormOberfläche5::ShowDownloadsuche()
{
    if (Bauer.ShowDownloadsuche)
        Bauer.ShowDownloadsuche();
}
bool FormOberfläche5::ShowFilter(const TextListe& colKeywords)
{
    return Bauer.ShowFilter && Bauer.ShowFilter(colKeywords);
}
bool FormOberfläche5::ShowFinder(const QString& Findername, const QString& FinderBeschreibung, const QString& FinderSQLCode)
{
    return Bauer.ShowFinder && Bauer.ShowFinder(Findername, FinderBeschreibung, FinderSQLCode);
}
void FormOberfläche5::ShowTabelle(double AnzeigeDatum)
{
    if (Bauer.ShowTabelle)
        Bauer.ShowTabelle(AnzeigeDatum);
}
void FormOberfläche5::ShowTagestipps(double Datum)
{
    if (Bauer.ShowTagestipps)
        Bauer.ShowTagestipps(Datum);
}
void FormOberfläche5::ShowBereich(double UhrzeitVon, double UhrzeitBis, double Datum)
{
    if (Bauer.ShowBereich)
        Bauer.ShowBereich(UhrzeitVon, UhrzeitBis, Datum);
}
void FormOberfläche5::ShowUebersicht(double Datum, bool VorschauAuchSetzen)
{
    if (Bauer.ShowUebersicht)
        Bauer.ShowUebersicht(Datum, VorschauAuchSetzen);
}
