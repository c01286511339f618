#pragma once
// The main window of the modern look: banner, side panel, page and preview browsers,
// day bar, title line, menus and timers. The rest of the program reaches it through
// the main-window interface; its menu and panel handlers are public so that the other
// controls and the tests can call them as the window does.
#include "guidora/core/Hauptfenster.h"
#include "guidora/mainwindow/Anbindung.h"
#include "guidora/mainwindow/Seitenleiste.h"
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <memory>

class Bildfeld;
class GlossKnob;
class Seitenbrowser;
class QAction;
class QLabel;
class QMenu;
class Menuefeld;

class FormOberfläche5 : public QMainWindow, public Hauptfenster {
    // No Q_OBJECT: the meta-object compiler cannot read the class name; lambdas connect.
public:
    // The panel is given by the start-up (nullptr: a plain strip in its place).
    explicit FormOberfläche5(std::unique_ptr<Seitenleiste> panel = nullptr, QWidget* eltern = nullptr);
    ~FormOberfläche5() override;

    // ---- main-window interface
    QWidget* Fenster() override { return this; }
    Browser* WebBrowser() override;
    Browser* WebbrowserVorschau() override;
    Menuefeld* MenueFinder() override { return m_menueFinder; }
    QAction* TrennleisteFinderliste() override;
    QAction* mnuAddOns() override;
    Menuefeld* mnuAddOn() override { return m_mnuAddOn; }
    Menuefeld* PopupBrowserSOAddon() override { return m_popupBrowserSOAddon; }
    void MenueBitmapsSetzen() override;
    void OberflächeOrdnen() override;
    void Form_KeyDown(int16_t& KeyCode, int16_t& Shift) override;
    void PanelStripAktualisieren() override;
    void PanelStripSanduhr(bool ein) override;
    void RefreshForm() override;
    void SenderButtonDruecken(int16_t SenderNr) override;
    void SubClassingEin() override;
    void SubClassingAus() override;
    void WebbrowserZeigen() override;
    int32_t GetRGBTagesfarbe(double Datum) const;
    QString GetHTMLTagesfarbe(double Datum) override;
    void ShowAktuell(int16_t SenderNr, double Datum) override;
    void MenueDownloadSuche_Click() override;
    void MenueFavoritenliste_Click() override;
    void MenueFinderDefinieren_Click() override;
    void MenueProgrammUpdate_Click() override;
    void MenueUpdate_Click() override;
    void PopupBrowserNeuesFenster_Click() override;
    void ShowVorschauseite(int32_t SendungPos) override;
    void TagesLeisteAktualisieren(bool GewähltenTagZeigen = true) override;
    void ShowPrimetime(double DatumUhrzeit, int16_t Modus) override;
    void ShowFavoriten() override;
    void ShowSendungsDetails(int32_t pos, bool NavigationUnterdrücken, const TextListe* BegriffeZuMarkieren = nullptr,
                             const QString& Dateiname = QStringLiteral("sendung.html"),
                             const QString& TiteltextBeiNeuemFenster = {}, bool NeuesFensterErzwingen = false) override;
    bool ShowSuche(const QString& Suchtext, const QString& EigeneWhereBedingung = {},
                   const QString& EigenerBeschriftungstext = {}, const QString& Suchfelder = AlleSuchfelder()) override;
    void ShowArchiv() override;
    void ShowDownloadsuche() override;
    bool ShowFilter(const TextListe& colKeywords) override;
    bool ShowFinder(const QString& Findername, const QString& FinderBeschreibung, const QString& FinderSQLCode) override;
    void ShowTabelle(double AnzeigeDatum) override;
    void ShowTagestipps(double Datum) override;
    void ShowBereich(double UhrzeitVon, double UhrzeitBis, double Datum) override;
    void ShowUebersicht(double Datum, bool VorschauAuchSetzen = false) override;
    QVariant PopupSenderHinzuAktualisieren() override;
    void SeiteDarstellen() override;

    // ---- controls, by their names
    Bildfeld* PictureTopBannerFrame = nullptr;
    Bildfeld* PictureTopbanner = nullptr;
    Bildfeld* PictureTopbanner2 = nullptr;
    Bildfeld* PictureTopbannerRepeat = nullptr;
    Bildfeld* PictureLeftBanner = nullptr;
    QList<GlossKnob*> BannerButton;
    QStringList BannerButtonTag;  // each button's key
    QWidget* PanelStrip1 = nullptr;
    Bildfeld* StandardFrame = nullptr;
    Bildfeld* StandardFrameLeisteOben = nullptr;
    QLabel* StandardFrameTiteltext1 = nullptr;
    QLabel* StandardFrameTiteltext2 = nullptr;
    Bildfeld* StandardFrameLeisteRechts = nullptr;
    Bildfeld* StandardFrameWebbrowser = nullptr;
    Seitenbrowser* Hauptbrowser = nullptr;  // WebBrowser
    QList<Bildfeld*> StandardFrameLeisteTag;
    Bildfeld* StandardFrameLeisteTagHeute = nullptr;
    Bildfeld* StandardFrameLeisteTagWocheZurück = nullptr;
    Bildfeld* StandardFrameLeisteTagWocheVor = nullptr;
    Bildfeld* StandardFrameWebbrowserVorschau = nullptr;
    Bildfeld* WebBrowserVorschauTitel = nullptr;
    QLabel* WebBrowserVorschauTitelText = nullptr;
    GlossKnob* cmdVorschauMinMax = nullptr;
    Seitenbrowser* Vorschaubrowser = nullptr;  // WebbrowserVorschau
    Bildfeld* PictureDuD = nullptr;
    Bildfeld* PictureTamselLinkerFuss = nullptr;
    Bildfeld* PictureTamselRechterFuss = nullptr;
    QTimer AktuelleSendungenTimer, TimerSeiteRefresh, TimerNavJob, TimerWebbrowserFocus, TimerWebbrowserReVisible;
    QString TimerNavJobTag;  // the one deferred job

    // The browser that deferred jobs and menu items act on.
    Seitenbrowser* AktiverBrowser() const;

    // ---- window state
    bool ZurückMöglich = false;
    int32_t VorschauZiehenStartY = 0;
    int32_t SeiteRefreshZähler = 0;

    // ---- handlers (6.101, 6.106, 6.107, 6.108, 6.109, 6.110, 6.111, 6.112, 6.113)
    void Form_Resize();
    bool Form_QueryUnload(int UnloadMode);  // true: the close is refused
    void cmdVorschauMinMax_Click();
    void StandardFrame_MouseDown(int Button, int Shift, int X, int Y);
    void StandardFrame_MouseMove(int Button, int Shift, int X, int Y);
    void StandardFrame_MouseUp(int Button, int Shift, int X, int Y);
    void AktuelleSendungenTimer_Timer();

    void PanelStrip1_ClickOptionsItem(const QString& ElementName, int OptionsIndex);
    void PanelStrip1_ClickProgrammeItem(const QString& ElementName, const QString& Key);
    void PanelStrip1_ClickKalenderDatum(const QString& ElementName, double NeuesDatum);
    void PanelStrip1_ClickSuchbutton(const QString& ElementName, const QString& SuchText);
    void PanelStrip1_ClickButton(const QString& ElementName, const QString& Key, const QString& Befehl,
                                 const QString& Parameter);
    void PanelStrip1_ChangeElementPosition(const QString& NeueRehenfolge);
    void PanelStrip1_ChangeElementAufZu(const QString& NeueOffenenElemente);
    void PanelStrip1_ChangeElementHeight(const QString& ElementName, int NewHeight);
    void PanelStrip1_ChangeProgrammeItemPosition(const QString& ElementName, const QString& KeySwitch1,
                                                 const QString& KeySwitch2);
    void PanelStrip1_RemoveProgrammeItem(const QString& ElementName, const QString& Key);
    void PanelStrip1_MouseUp(int Button, int Shift, float x, float y);
    void PanelStrip1_MouseMove(int Button, int Shift, float x, float y);
    void PanelStrip1_DragAndDropStart(int Index, int Elementx, int ElementY, int ElementWidth, int ElementHeight);
    void PanelStrip1_DragAndDropStartBereich(int ElementIndex, int BereichIndex, int BereichX, int BereichY,
                                             int BereichWidth, int BereichHeight);
    void PanelStrip1_DragAndDropMouseMove(int x, int y, int RefX, int RefY);
    void PanelStrip1_DragAndDropStop();
    // The elements PanelStripAktualisieren hands to the panel, built from the settings.
    QList<Panelelement> PanelElementeBauen() const;

    void MenueSuchergebnisZeigen_Click();
    void MenueTageswechsel(int schritt);  // -1, +1; 0 today
    void MenueSenderwechsel(bool naechster);
    void MenueSchriftgrad(int16_t wert);
    void MenueNavigationsleisteEinAus_Click();
    void MenueVorschauEinAus_Click();
    void MenueErscheinungsbildQR4_Click();
    void MenueFinder_Click(int index);

    void PopupBrowser_Click();  // sets the enabled states when the menu opens
    void PopupBrowserSO(const QString& befehlsanfang, const QString& befehlsende);
    void PopupBrowserSOAddon_Click(int tag);
    void PopupBrowserKopieren_Click();
    void PopupBrowserDrucken_Click();
    void PopupPanelstrip_Click();
    void PopupPanelstripElement_Click(const QString& wort, bool imPanel);
    void PopupPanelstripSenderHinzu_Click(const QString& tag);
    void MenueSenderlisteSender_Click(const QString& tag);

    void AuftragEinreihen(const QString& auftrag);  // the deferred-job slot
    void TimerNavJob_Timer();
    void TimerSeiteRefresh_Timer();
    void WebBrowser_NavigateComplete2(const QString& url);
    void WebbrowserVorschau_NavigateComplete2(const QString& url);

    void ZurückButtonSetzen(const QString& url);
    void BannerButton_Click(int index);

    void StandardFrameLeisteTag_MouseUp(int Index, int Button);
    void Wochenblättern(int richtung);  // +1 forward a week, -1 back
    void TagesLeisteTageSetzen(int16_t tage);
    void TagesLeisteHeute();

    // Position of the linked channel under the pointer x of the title line, 0 when none.
    int TitelSenderUnterZeiger(int x) const;
    void StandardFrameTiteltext1_MouseUp(int x);
    void WebBrowserVorschauTitel_DblClick();

    // ---- menus
    QAction* Aktion(const QString& name) const;  // a menu item by its control name
    QMenu* PopupBrowser = nullptr;
    QMenu* PopupPanelstrip = nullptr;
    QMenu* PopupTagesLeiste = nullptr;
    QMenu* MenueSenderliste = nullptr;
    Menuefeld* MenueSenderlisteSender = nullptr;
    Menuefeld* PopupPanelstripSenderHinzuABCSender = nullptr;
    Menuefeld* PopupPanelstripSenderHinzuVelmoraSender = nullptr;

    Seitenleiste* Panel() const { return m_panel.get(); }
    // The page builders; tests put recorders in their place.
    Anbindung::Seitenbauer Bauer;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Form_Load();
    void SteuerelementeAnlegen();
    void MenuesAnlegen();
    void BannerAufbauen();
    void BrowserVerbinden(Seitenbrowser* browser, bool hauptbrowser);
    // Hands the link commands the parts of this window they reach past its interface.
    void SteuerzentraleAnbinden();
    void Beschäftigt(bool an, bool panel = false);
    QString Gif(const QString& name) const;
    QString Hauptseitenname() const;  // page name of the main browser, lower case
    void NachSeiteNeuBauen(const QString& seite, bool periodisch);
    void Tagesbild(Bildfeld* feld, const QString& schluessel);
    void ZurückZuHeute();
    void DateiOderProgrammStarten(const QString& parameter);

    std::unique_ptr<Seitenleiste> m_panel;
    Menuefeld* m_menueFinder = nullptr;
    Menuefeld* m_mnuAddOn = nullptr;
    Menuefeld* m_popupBrowserSOAddon = nullptr;
    QWidget* m_innen = nullptr;
    bool m_beendet = false;
};

// The window the start-up creates for the modern look, with its side panel control.
std::unique_ptr<FormOberfläche5> FormOberfläche5Erzeugen();
