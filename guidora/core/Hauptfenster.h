#pragma once
// The main-window interface: the public procedures that both main windows (classic
// FormOberfläche4, modern FormOberfläche5) offer under the same names. The rest of the
// program reaches the current main window only through FormOberfläche() and calls these
// members; a look that lacks a feature keeps the empty default. The window library
// registers a factory per look, so the core does not depend on it.
#include <QList>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <memory>

#include "shared/Collection.h"

class Browser;
class Menuefeld;
class QAction;
class QWidget;

class Hauptfenster {
public:
    virtual ~Hauptfenster() = default;

    // While true the window ignores its resize events (the start-up sets the saved
    // position and size).
    bool NoEvent = false;

    // The window itself (caption, state, position, showing).
    virtual QWidget* Fenster() = 0;
    // The main browser; the banner browser and the preview pane's browser where the look
    // has them.
    virtual Browser* WebBrowser() = 0;
    virtual Browser* WerbeWebBrowser() { return nullptr; }
    virtual Browser* WebbrowserVorschau() { return nullptr; }

    // Window parts the core fills; nullptr where the look has none.
    virtual Menuefeld* MenueFinder() { return nullptr; }          // finder items, item 0 from the start
    virtual QAction* TrennleisteFinderliste() { return nullptr; }  // separator before the finders
    virtual QAction* mnuAddOns() { return nullptr; }               // the add-on menu as a whole
    virtual Menuefeld* mnuAddOn() { return nullptr; }              // its items
    virtual Menuefeld* PopupBrowserSOAddon() { return nullptr; }   // add-on items of the page popup
    virtual QWidget* LabelDPIMessung() { return nullptr; }        // a label whose height follows the system font

    // Layout, bars and repaint.
    virtual void MenueBitmapsSetzen() {}
    virtual void OberflächeOrdnen() {}
    virtual void RefreshForm() {}
    virtual void PanelStripAktualisieren() {}
    // The side panel's hourglass (modern look).
    virtual void PanelStripSanduhr(bool /*ein*/) {}
    virtual void TagesLeisteAktualisieren(bool /*GewähltenTagZeigen*/ = true) {}
    virtual void FavoritenLeisteAktualisieren() {}
    virtual void FavoritenLeisteZurücksetzen() {}
    virtual void PrimeTimeLeisteAktualisieren() {}
    virtual void PrimeTimeLeisteZurücksetzen() {}
    virtual void PrimeTimeLeisteButtonDruecken(const QString& /*ButtonKey*/) {}
    virtual void ToolBarsAuffrischen(bool /*FavoritenLeiste*/ = true, bool /*PrimeTimeLeiste*/ = true) {}
    virtual void SpezialButtonsDarstellen() {}
    virtual void SenderButtonDruecken(int16_t /*SenderNr*/) {}
    virtual QVariant PopupSenderHinzuAktualisieren() { return {}; }
    virtual void SubClassingEin() {}
    virtual void SubClassingAus() {}
    // The window's hot keys; sets both to 0 for a key it consumed.
    virtual void Form_KeyDown(int16_t& /*KeyCode*/, int16_t& /*Shift*/) {}
    // Classic look: hides the back button.
    virtual void BackButtonVerbergen() {}
    // End of the start: the page browser and the day-bar frame visible, the browser as
    // high as its frame plus 4 (modern look).
    virtual void WebbrowserZeigen() {}

    // Menu commands called from outside.
    virtual void MenueDownloadSuche_Click() {}
    virtual void MenueFavoritenliste_Click() {}
    virtual void MenueFinderDefinieren_Click() {}
    virtual void MenueProgrammUpdate_Click();
    virtual void MenueUpdate_Click() {}
    virtual void MenueSichtTabellarisch_Click() {}
    virtual void PopupBrowserNeuesFenster_Click() {}
    virtual void PopupFavoritenLeisteEinstellungen_Click() {}

    // Pages. Each writes its file into the program folder and shows it (SeiteAnzeigen).
    virtual void ShowUebersicht(double /*Datum*/, bool /*VorschauAuchSetzen*/ = false) {}
    virtual void ShowTabelle(double /*AnzeigeDatum*/) {}
    virtual void ShowAktuell(int16_t /*SenderNr*/, double /*Datum*/) {}
    virtual void ShowPrimetime(double /*DatumUhrzeit*/, int16_t /*Modus*/) {}
    virtual void ShowTagestipps(double /*Datum*/) {}
    virtual void ShowBereich(double /*UhrzeitVon*/, double /*UhrzeitBis*/, double /*Datum*/) {}
    virtual void ShowFavoriten() {}
    virtual void ShowArchiv() {}
    virtual bool ShowSuche(const QString& /*Suchtext*/, const QString& /*EigeneWhereBedingung*/ = {},
                           const QString& /*EigenerBeschriftungstext*/ = {},
                           const QString& /*Suchfelder*/ = AlleSuchfelder())
    {
        return false;
    }
    virtual void ShowSendungsDetails(int32_t /*pos*/, bool /*NavigationUnterdrücken*/,
                                     const TextListe* /*BegriffeZuMarkieren*/ = nullptr,
                                     const QString& /*Dateiname*/ = QStringLiteral("sendung.html"),
                                     const QString& /*TiteltextBeiNeuemFenster*/ = {},
                                     bool /*NeuesFensterErzwingen*/ = false)
    {
    }
    virtual void ShowVorschauseite(int32_t /*SendungPos*/) {}
    virtual void ShowDownloadsuche() {}
    virtual bool ShowFilter(const TextListe& /*colKeywords*/) { return false; }
    virtual bool ShowFinder(const QString& /*Findername*/, const QString& /*FinderBeschreibung*/,
                            const QString& /*FinderSQLCode*/)
    {
        return false;
    }
    // Re-renders the page the window shows, for the chosen day.
    virtual void SeiteDarstellen() {}
    // "#rrggbb" of a day (weekday colour of the pages).
    virtual QString GetHTMLTagesfarbe(double /*Datum*/) { return QStringLiteral("#FFFFFF"); }

    // The default fields of a search: every searchable field.
    static QString AlleSuchfelder()
    {
        return QStringLiteral("Sendung,Originaltitel,Kategorietext,Kurzbeschreibung,Beschreibung,Regie,Darsteller,Bezeichnung");
    }
};

// The current main window (nullptr before the start-up has made it).
Hauptfenster* FormOberfläche();
// Takes ownership of the window (nullptr deletes the current one).
void FormOberflächeSetzen(std::unique_ptr<Hauptfenster> fenster);
// Gives the current window up without deleting it (its widget was closed and deletes itself).
Hauptfenster* FormOberflächeFreigeben();

// Factories by look ("quintaro4", "quintaro5"), registered by the window libraries.
using HauptfensterFabrik = std::function<std::unique_ptr<Hauptfenster>()>;
bool HauptfensterRegistrieren(const QString& look, HauptfensterFabrik fabrik);
// The factory of the look; without one, the other look's, else none.
HauptfensterFabrik HauptfensterFabrikFuer(const QString& look);
// The factories are static objects in the window libraries; the program links those
// libraries whole, so this one line in any .cpp there is enough:
//   static const bool registriert = HauptfensterRegistrieren("quintaro5", [] { return std::make_unique<FormOberfläche5>(); });
