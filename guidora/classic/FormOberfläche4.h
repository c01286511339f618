#pragma once
// The main window of the classic look: top banner with the day bar, the favourite
// channels on the left, the prime-time bar on the right, the page browser between them,
// the bottom bar with the special buttons, menus and timers. The rest of the program
// reaches it through the main-window interface; its page builders see it as their
// Seitenrahmen4. Handlers are public so that the controls and the tests call them as the
// window does.
#include "guidora/classic/Seitenrahmen4.h"
#include "guidora/classic/cSeitenbauer4.h"
#include "guidora/core/Hauptfenster.h"
#include <QImage>
#include <QList>
#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <memory>

class Bildfeld;
class Datestrip;
class GlossKnob;
class Menuefeld;
class QAction;
class QLabel;
class QMenu;
class Seitenbrowser;
class Sidebar;

class FormOberfläche4 : public QMainWindow, public Hauptfenster, public Seitenrahmen4 {
    // No Q_OBJECT: the meta-object compiler cannot read the class name; lambdas connect.
public:
    explicit FormOberfläche4(QWidget* eltern = nullptr);
    ~FormOberfläche4() override;

    // ---- main-window interface
    QWidget* Fenster() override { return this; }
    Browser* WebBrowser() override;
    Browser* WerbeWebBrowser() override;
    Menuefeld* MenueFinder() override { return m_menueFinder; }
    QAction* TrennleisteFinderliste() override;
    QAction* mnuAddOns() override;
    Menuefeld* mnuAddOn() override { return m_mnuAddOn; }
    Menuefeld* PopupBrowserSOAddon() override { return m_popupBrowserSOAddon; }
    QWidget* LabelDPIMessung() override;
    void MenueBitmapsSetzen() override;
    void OberflächeOrdnen() override;
    void RefreshForm() override;
    void PanelStripAktualisieren() override {}
    void TagesLeisteAktualisieren(bool GewähltenTagZeigen = true) override;
    void FavoritenLeisteAktualisieren() override;
    void FavoritenLeisteZurücksetzen() override;
    void PrimeTimeLeisteAktualisieren() override;
    void PrimeTimeLeisteZurücksetzen() override;
    void PrimeTimeLeisteButtonDruecken(const QString& ButtonKey) override;
    void ToolBarsAuffrischen(bool FavoritenLeiste = true, bool PrimeTimeLeiste = true) override;
    void SpezialButtonsDarstellen() override;
    void SenderButtonDruecken(int16_t SenderNr) override;
    QVariant PopupSenderHinzuAktualisieren() override;
    void SubClassingEin() override;
    void SubClassingAus() override;
    void Form_KeyDown(int16_t& KeyCode, int16_t& Shift) override;
    void BackButtonVerbergen() override;

    void MenueDownloadSuche_Click() override;
    void MenueFavoritenliste_Click() override;
    void MenueFinderDefinieren_Click() override;
    void MenueProgrammUpdate_Click() override;
    void MenueUpdate_Click() override;
    void MenueSichtTabellarisch_Click() override;
    void PopupBrowserNeuesFenster_Click() override;
    void PopupFavoritenLeisteEinstellungen_Click() override;

    void ShowUebersicht(double, bool = false) override {}
    void ShowTabelle(double AnzeigeDatum) override;
    void ShowAktuell(int16_t SenderNr, double Datum) override;
    void ShowPrimetime(double DatumUhrzeit, int16_t Modus) override;
    void ShowTagestipps(double Datum) override;
    void ShowBereich(double UhrzeitVon, double UhrzeitBis, double Datum) override;
    void ShowFavoriten() override;
    void ShowArchiv() override;
    bool ShowSuche(const QString& Suchtext, const QString& EigeneWhereBedingung = {},
                   const QString& EigenerBeschriftungstext = {}, const QString& Suchfelder = AlleSuchfelder()) override;
    void ShowSendungsDetails(int32_t pos, bool NavigationUnterdrücken, const TextListe* BegriffeZuMarkieren = nullptr,
                             const QString& Dateiname = QStringLiteral("sendung.html"),
                             const QString& TiteltextBeiNeuemFenster = {}, bool NeuesFensterErzwingen = false) override;
    void ShowVorschauseite(int32_t) override {}
    void ShowDownloadsuche() override;
    bool ShowFilter(const TextListe& colKeywords) override;
    bool ShowFinder(const QString& Findername, const QString& FinderBeschreibung, const QString& FinderSQLCode) override;
    void SeiteDarstellen() override;
    QString GetHTMLTagesfarbe(double Datum) override;

    // ---- the page builders' frame
    void BrowserVerbergen() override;
    void BrowserZeigen() override;
    int BrowserBreite() const override;
    void BrowserNavigieren(const QString& pfad) override;
    void SeiteAnzeigen(const QString& pfad, const QString& titelNeuesFenster, bool neuesFenster) override;
    void KlassischeSeiteAnzeigen(const QString& pfad, bool leistenFreigeben, const QString& titelNeuesFenster,
                                 bool neuesFensterErzwingen) override;
    void SeiteRefreshZaehlerNull() override;
    void RahmenNeuOrdnen() override;
    bool GrosseSchriftAktiv() const override;
    void FenstertitelSetzen(const QString& text) override;
    bool DownloadSucheFormGeladen() const override;
    void DownloadSucheTitelSetzen(const QString& text) override;
    QString GetHTMLTagesfarbe(double datum) const override;

    // The page builders the window calls; by default its cSeitenbauer4, tests put
    // recorders in their place.
    struct Seitenbauer {
        std::function<void(int16_t, double)> ShowAktuell;
        std::function<bool(const QString&, const QString&, const QString&, const QString&)> ShowSuche;
        std::function<void(double, int16_t)> ShowPrimetime;
        std::function<void()> ShowDownloadsuche;
        std::function<void(double)> ShowTagestipps;
        std::function<void(double, double, double)> ShowBereich;
        std::function<void(double)> ShowTabelle;
        std::function<void(int32_t, bool, const TextListe*, const QString&, const QString&, bool)> ShowSendungsDetails;
        std::function<void()> ShowFavoriten;
        std::function<void()> ShowArchiv;
        std::function<bool(const TextListe&)> ShowFilter;
        std::function<bool(const QString&, const QString&, const QString&)> ShowFinder;
    };
    Seitenbauer Bauer;

    // ---- controls, by their names
    Seitenbrowser* Hauptbrowser = nullptr;     // WebBrowser
    Seitenbrowser* Werbebrowser = nullptr;     // WerbeWebBrowser, hidden in this layout
    Sidebar* SidebarFavoriten = nullptr;
    Sidebar* SidebarPrimeTimes = nullptr;
    Datestrip* TagesButtonLeiste = nullptr;
    QList<GlossKnob*> cmdSpezialButton;        // element 0: the invisible template
    Bildfeld* BackButton = nullptr;
    Bildfeld* PictureTopBannerFrame = nullptr;
    Bildfeld* PictureTopbanner = nullptr;
    Bildfeld* PictureTopbannerRepeat = nullptr;
    Bildfeld* PictureBottomFrame = nullptr;
    Bildfeld* PictureBottomA = nullptr;
    Bildfeld* PictureBottomARepeat = nullptr;
    Bildfeld* PictureBottomB = nullptr;
    Bildfeld* PictureAnschlussSpezialbuttonsRechts = nullptr;
    Bildfeld* PictureLeftBanner = nullptr;
    Bildfeld* PictureRightBanner = nullptr;
    Bildfeld* PictureDuD = nullptr;
    Bildfeld* PictureDPIMessungFrame = nullptr;
    QLabel* LabelDPIMessungLabel = nullptr;
    QTimer AktuelleSendungenTimer, TimerSeiteRefresh, TimerNavigate, TimerWebbrowserFocus;
    QString TimerNavigateTag;  // the one deferred job

    // ---- window state
    bool ZurückMöglich = false;
    int32_t SeiteRefreshZähler = 0;
    // The faces of the back button.
    QPixmap BackButtonNormal, BackButtonGedrückt;

    // ---- menus; an item by its control name
    QAction* Aktion(const QString& name) const;
    QMenu* PopupBrowser = nullptr;
    QMenu* PopupFavoritenLeiste = nullptr;
    QMenu* PopupTagesLeiste = nullptr;
    QMenu* PopupSpezialButtons = nullptr;
    QMenu* MenueSenderliste = nullptr;
    Menuefeld* MenueSenderlisteSender = nullptr;
    Menuefeld* PopupFavoritenLeisteHinzuSender = nullptr;
    // Where the bar popups open; tests replace it to read the menu instead of showing it.
    std::function<void(QMenu*, QAction* vorgabe)> PopupZeigen;

    // ---- handlers: window
    void Form_Resize();
    bool Form_QueryUnload(int UnloadMode);  // true: the close is refused
    void Form_KeyUp(int16_t KeyCode, int16_t Shift);

    // ---- handlers: timers, browser, back button
    void AktuelleSendungenTimer_Timer();
    void TimerSeiteRefresh_Timer();
    void TimerNavigate_Timer();
    void TimerWebbrowserFocus_Timer();
    void AuftragEinreihen(const QString& auftrag);
    bool WebBrowser_BeforeNavigate2(const QString& URL);  // true: cancelled
    void WebBrowser_NavigateComplete2(const QString& URL);
    void WebBrowser_CommandStateChange(int Command, bool Enable);
    // The banner browser's navigation; true: cancelled.
    bool WerbeWebBrowser_BeforeNavigate2(const QString& URL);
    void BackButton_MouseDown(int Button, int Shift, int x, int y);
    void BackButton_MouseUp(int Button, int Shift, int x, int y);
    void BackButtonAktualisieren(const QString& URL);

    // ---- handlers: day bar
    void TagesButtonLeiste_TagFeldClick(int16_t Index, int16_t Button);
    void TagesButtonLeiste_WocheFeldMouseUp(int16_t Button, int16_t Shift);
    void PopupTagesLeisteTage_Click(int16_t tage);
    void PopupTagesLeisteHeute_Click();
    void MenueTageswechsel(int schritt);  // -1 previous, +1 next day
    void MenueHeutigerTag_Click();

    // ---- handlers: favourites bar and channel menus
    void SidebarFavoriten_ButtonClick(const QString& ButtonKey, const QString& ButtonTag);
    void SidebarFavoriten_MouseUp(int16_t Button, int16_t Shift, float x, float y);
    void SidebarFavoriten_DragAndDropStart(const QString& ButtonKey, int32_t ButtonX, int32_t ButtonY, int32_t MausDiffX,
                                           int32_t MausDiffY, int32_t ButtonWidth, int32_t ButtonHeight);
    void SidebarFavoriten_DragAndDropMouseMove(const QString& ButtonKey, int32_t x, int32_t y, int32_t RefX, int32_t RefY);
    void SidebarFavoriten_DragAndDropStop();
    void PopupFavoritenLeisteHinzuSender_Click(int Index);
    void PopupFavoritenLeisteEntf_Click();
    void MenueSenderlisteSender_Click(int Index);
    void MenueNächsterSender_Click();
    void MenueVorherigerSender_Click();

    // ---- handlers: prime-time bar
    void SidebarPrimeTimes_ButtonClick(const QString& ButtonKey, const QString& ButtonTag);
    void SidebarPrimeTimes_DragAndDropStart(const QString& ButtonKey, int32_t ButtonX, int32_t ButtonY, int32_t MausDiffX,
                                            int32_t MausDiffY, int32_t ButtonWidth, int32_t ButtonHeight);
    void SidebarPrimeTimes_DragAndDropMouseMove(const QString& ButtonKey, int32_t x, int32_t y, int32_t RefX, int32_t RefY);
    void SidebarPrimeTimes_DragAndDropStop();

    // Starts a program file of the family with its parameters; tests record instead.
    std::function<void(const QString& datei, const QString& parameter)> DateiStarten;

    // ---- handlers: special buttons
    void cmdSpezialButton_Click(int Index);
    void cmdSpezialButton_MouseUp(int Index, int16_t Button, int16_t Shift);
    void PopupSpezialButtonsEditieren_Click();
    void PopupSpezialButtonsEinstellungen_Click();
    // "start": a program from the list of arguments, a document or address through the desktop.
    void SpezialButtonStarten(const QString& Parameter);

    // ---- handlers: menus
    void MenueNudgebell_Click();
    void MenueDrucken_Click();
    void MenueEinstellungen_Click();
    // The settings dialog on a page (0: the page it shows).
    void MenueEinstellungenSeite(int seite);
    void MenueBeenden_Click();
    void MenueErscheinungsbildQR5_Click();
    void MenueSchriftgrad_Click(int16_t wert);
    void MenueSendungen_Click(int stunde, int minute);
    void MenueSendungenjetztzeigen_Click();
    void MenueSendungenGleich_Click();
    void MenueTagestipsZeigen_Click();
    void MenueSuchergebnisZeigen_Click();
    void MenueDownloadSuchergebniszeigen_Click();
    void MenueArchivierteSendungen_Click();
    void MenueFinder_Click(int Index);
    void mnuAddOn_Click(int Index);

    // ---- handlers: page popup
    void PopupBrowser_Click();  // the enabled states, before the menu shows
    void PopupBrowserOeffnen_Click();
    void PopupBrowserKopieren_Click();
    void PopupBrowserDrucken_Click();
    void PopupBrowserSODirekt(const QString& befehl);
    void PopupBrowserSOVerzoegert(const QString& befehlsanfang);
    void PopupBrowserSOSendungWeiterempfehlen_Click();
    void PopupBrowserSOAddon_Click(int Index);
    // "[Addon<nnn>:<Pos>]": the add-on's place with at least three digits.
    static QString AddonBefehl(int tag, int32_t pos);

    // The browser the user works in (the main browser or the second window's).
    Browser* Arbeitsbrowser() const;
    // The first day of the day bar when it goes back to today.
    static double ErsterTagFuerHeute(double heute, int16_t tage);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // Runs an event's handler; an error it raises is shown instead of ending the program.
    void Ereignis(const std::function<void()>& handler);
    void SteuerelementeAnlegen();
    void MenuesAnlegen();
    void Form_Load();
    void BrowserVerbinden();
    void SteuerzentraleAnbinden();
    QImage Bild(const QString& name) const;  // a picture of the folder "gifs", or its stand-in
    QString Hauptseitenname() const;
    void NachFavoritenAenderung();
    void FavoritenNummernSetzen();
    void FavoritTastenKlick(int nummer);
    void FavoritNachbarDruecken(int16_t SenderNr, bool naechster);
    void ZiehbildZeigen(Sidebar* leiste, const QString& key, int32_t x, int32_t y);
    void FokusAufBrowser();
    void HeuteZeigen();

    Menuefeld* m_menueFinder = nullptr;
    Menuefeld* m_mnuAddOn = nullptr;
    Menuefeld* m_popupBrowserSOAddon = nullptr;
    QWidget* m_innen = nullptr;
    cSeitenbauer4 m_bauer{*this};
    bool m_beendet = false;
};
