#pragma once
// "Einstellungen": the settings dialog of the main program. Twelve pages on the right,
// one shown at a time, the page selector on the left, a banner with the page's
// description above and OK / Abbrechen below. Ausfüllen copies the settings record into
// the pages, Auslesen copies them back; OK reads back, saves the configuration and tells
// the reminder program and the main window.
//
// The dialog is one instance, loaded at first use and kept while hidden; its close box
// unloads it.
#include <QDialog>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QAction;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class FormSenderUmbenennen;

// The banner: the look's header picture with its tiles to the right.
class EinstellungenBanner : public QWidget {
public:
    explicit EinstellungenBanner(QWidget* eltern);
    QPixmap Bild;
    QPixmap Kachel;         // the tile source (PictureInfoBannerRepeat)
    QString Tag;            // the width at the first widening (modern look)
    QList<int> Kacheln;     // x of each painted tile
protected:
    void paintEvent(QPaintEvent* e) override;
};

// The help balloon: a pale box with the text and two edge lines on the right and bottom.
class EinstellungenTooltipp : public QWidget {
public:
    explicit EinstellungenTooltipp(QWidget* eltern);
    QLabel* LabelTooltipp;
protected:
    void paintEvent(QPaintEvent* e) override;
};

// The surface of the special-button list: paints the row bands.
class EinstellungenButtonliste : public QWidget {
public:
    explicit EinstellungenButtonliste(QWidget* eltern);
    struct Band {
        QRect rechteck;
        QColor farbe;
    };
    std::vector<Band> Baender;
    std::function<void(int y)> MausGedrueckt;
    std::function<void(int taste)> TasteGedrueckt;
protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

class FormEinstellungen : public QDialog {
public:
    explicit FormEinstellungen(QWidget* parent = nullptr);
    ~FormEinstellungen() override;

    // The one instance (loaded at first use) and whether it is loaded.
    static FormEinstellungen& Instanz();
    static bool Geladen();
    // What the openers do: fills the pages unless the dialog is visible, shows the page
    // (0: the page last shown) and brings the dialog to the front.
    static void Zeigen(int FrameIndex);

    // What the dialog does outside itself; tests put recorders in. An empty entry does
    // the program's own thing.
    struct Werkzeuge {
        std::function<void()> Neustart;                               // ProgrammNeuStarten
        std::function<bool(const QString& zeile)> NudgebellSenden;    // SteuertextAnNudgebellSenden
        std::function<void(const QString& datei, const QString& parameter, int stil)> DateiStarten;
        std::function<bool(const QString& programm)> ProzessLaeuft;
        std::function<void(const QString& pfad)> DatenbankReparieren;
        std::function<bool()> UhrStellenErlaubt;                      // may this program set the clock
        std::function<int(FormSenderUmbenennen& dialog)> UmbenennenZeigen;  // modal; QDialog result
        std::function<QString(const QString& filter, const QString& start, const QString& name)> DateiAuswaehlen;
        std::function<void(const QString& datei)> WaveAbspielen;
        std::function<void(int& x, int& y)> Mausposition;             // screen pixels
        std::function<void()> KonfigurationSpeichern;
        std::function<bool(QWidget*)> Exportieren;
        std::function<bool(QWidget*)> Importieren;                    // true: settings were read in
        std::function<bool(QWidget*)> SchaltflaecheHinzufuegen;
        std::function<bool(QWidget*, int)> SchaltflaecheEditieren;
        std::function<bool(int)> SchaltflaecheEntfernen;
    };
    static Werkzeuge werkzeuge;

    // --- frame ------------------------------------------------------------------------
    void Form_Load();
    void Form_Resize();
    void ShowFrame(int FrameIndex);
    // The page shown (0 when none).
    int AktuelleSeite() const;
    void Ausfüllen();
    // False when a section failed: the record is then unchanged.
    bool Auslesen();
    void cmdOK_Click();
    void cmdAbbrechen_Click();
    void cmdEinstellungenGrundstellen_Click();
    void cmdExport_Click();
    void cmdImport_Click();

    // Page numbers in the order of ShowFrame, and the page texts.
    static const std::array<int, 12> Seitennummern;
    static QString Seitenbeschreibung(int FrameIndex, const QString& look);

    // --- help balloon ---------------------------------------------------------------
    void TooltippAnzeigen(const QString& Text);
    void TooltippAusblenden();
    void TimerToolTipp_Timer();
    // What a mouse move over the control does: its help text, hide, or nothing.
    void MausBewegt(QWidget* steuerelement);
    // The help text of a control by its name (application name put in); empty when none.
    QString Hilfetext(const QString& name) const;

    // --- favourite channels -----------------------------------------------------------
    QString FavoritenSchlüsselliste() const;
    QStringList GetSenderGruppen();
    void cmdFavoritHinzu_Click();
    void cmdFavoritHinzuAlle_Click();
    void cmdFavoritEntfernen_Click();
    void cmdFavoritEntfernenAlle_Click();
    void cmdFavoritNachOben_Click();
    void cmdFavoritNachUnten_Click();
    void cmdFavoritNummerieren_Click();
    void cmdFavoritUmbenennen_Click();
    void popupFavoritHinzuAlleSender_Click();
    void popupFavoritHinzuGruppe_Click(int Index);
    void popupFavoritHinzuFreeSender_Click();
    void ListViewAlleSender_ColumnClick();

    // --- data page ------------------------------------------------------------------------
    void cmdSetzteNetzwerkPfade_Click();
    void CacheLöschen_Click();
    void cmdDatenbankKomprimieren_Click();

    // --- other handlers ------------------------------------------------------------------
    void CheckDatumZeitSynchronisieren_Click();
    void CheckDownloadFilmbilder_Click();
    void CheckLiveUpdateAktiv_Click();
    void LabelLiveUpdateIntervall_Click(int Index);
    void OptionDownloadFilmbilderNurBesteLabel_Click();
    void cmbDFUEVerbindung_GotFocus();
    void TextLiveUpdateUhrzeit_LostFocus();
    void TextDarstellungsUhrzeit_LostFocus();
    void ComboTagesLeisteAnzeigeTage_LostFocus();
    void ComboZeitZone_Click();
    void CheckTVAufzeichnungAktivieren_Click();
    void cmdTVApplikationHinzu_Click();
    void cmdTVAppPfadSuchen_Click();
    void cmdWeckoraEigeneWaveDurchsuchen_Click();
    void CheckTermineInsVCSFormat_Click();
    void cmdOutlookFeldliste_Click();
    void OutlookFeldEinfügen(const QString& Feldtext);
    void TextBetreff_GotFocus();
    void TextInhalt_GotFocus();
    void TextInhalt_LostFocus();
    void ListViewGUIs_ItemClick();
    void ListViewGUIs_DblClick();
    void TVAufzeichnungFreigeben(bool Aktiviert, bool SkriptGewählt);

    // --- special buttons --------------------------------------------------------------
    void SpezialButtonListeAufbauen(int16_t AuswahlIndex);
    void SpezialButton_Click(int Index);
    void PictureButtons_MouseDown(int y);
    void VScroll_Change();
    void CommandNeu_Click();
    void CommandEdit_Click();
    void CommandLöschen_Click();

    // --- flags -------------------------------------------------------------------------
    bool EreignisseUnterdrücken = false;
    bool FavoritenGeändert = false;
    bool SpezialButtonsGeändert = false;
    bool ErinnerungseinstellungenGeändert = false;
    bool NeustartNötig = false;
    int16_t SpezialButtonAuswahl = 0;
    // Sections of the last Ausfüllen that failed; Auslesen leaves their settings alone.
    QSet<QString> FehlgeschlageneAbschnitte;

    // --- frame controls -------------------------------------------------------------
    EinstellungenBanner* PictureInfoBanner;
    QLabel* LabelBeschreibung;
    QFrame* LinieInfo;
    QLabel* PictureTamselLinkerFuss;
    QLabel* PictureTamselRechterFuss;
    QWidget* FrameEinstellungsbereich;
    QWidget* FrameButtons;
    QPushButton* cmdOK;
    QPushButton* cmdAbbrechen;
    QMap<int, QWidget*> Seiten;          // page picture boxes by page number
    QMap<int, QRadioButton*> Optionen;   // their option buttons
    QWidget *FrameOberfläche, *FrameInternetVerbindung, *FrameFreshKick, *FrameDatenbestand, *FrameFavoritensender,
        *FrameImportExport, *FrameOutlook, *FrameSpezialButtons, *FrameErscheinungsbild, *FrameSendungsoptionen,
        *FrameWeckora, *FrameTVAufzeichnung;
    EinstellungenTooltipp* FrameTooltipp;
    QLabel* LabelTooltipp;
    QTimer* TimerToolTipp;

    // --- page 1 "Programmoberfläche" --------------------------------------------------
    QComboBox *ComboBootWindow, *ComboProgrammstart, *TextDarstellungsUhrzeit, *TextDarstellungsEndzeit,
        *ComboTagesLeisteAnzeigeTage, *ComboZeitZone, *ComboMaximaleSuchergebnisse;
    QCheckBox *CheckStartMaximiert, *CheckEndeZeitAnzeigen, *CheckHyperlinksUnterstreichen, *CheckSuchbegriffeMarkieren,
        *CheckIEKontextMenü, *CheckSenderlogoAnzeigen, *chkSendungsOptionenInKurzform, *CheckShowViewCodesZeigen,
        *CheckShowViewVPSCodesZeigen, *CheckDatumstrennlinieAnzeigen, *chkSendungsOptionenMassenaktionen,
        *chkSendungsOptionenTabellarischeUebersicht, *chkTagesleisteMitHeuteBeginnen, *CheckAnzeigeAktualisieren;
    QLabel *LabelStartFenster, *LabelProgrammstart, *LabelZeitdarstellung, *LabelTageInTagesleiste, *LabelZeitzone;

    // --- page 2 "Internetverbindung" ---------------------------------------------------
    QRadioButton *optEinwahlWindows, *optEinwahlSelbst;
    QComboBox* cmbDFUEVerbindung;

    // --- page 3 "TV-Update" ------------------------------------------------------------
    QCheckBox *CheckTippsBeimDownload, *CheckDatumZeitSynchronisieren, *CheckDownloadOKBestätigung,
        *CheckDownloadFilmbilder, *CheckLiveUpdateAktiv, *CheckLiveUpdateShowFreshKick;
    QWidget* FrameDownloadFilmbilder;
    QRadioButton *OptionDownloadFilmbilderAlles, *OptionDownloadFilmbilderNurBeste;
    QLabel* OptionDownloadFilmbilderNurBesteLabel;
    std::array<QRadioButton*, 4> OptionLiveUpdateIntervall{};
    std::array<QLabel*, 4> LabelLiveUpdateIntervall{};
    std::array<QCheckBox*, 7> CheckLiveUpdateWochentag{};
    QLabel *LabelLiveUpdateIntervallWochentag, *LabelLiveUpdateIntervallStartzeit, *LabelLiveUpdateIntervallStartzeitUhr;
    // Shown where NetworkManager is missing: the two dial-up rules can never start then.
    QLabel* LabelLiveUpdateNetworkManager = nullptr;
    QLineEdit* TextLiveUpdateUhrzeit;

    // --- page 4 "Datenbestand" ----------------------------------------------------------
    QCheckBox *CheckVersucheBeiZugriffskollision, *CheckDatenLöschenArchiv, *CheckDatenLöschenFavoritenliste,
        *CheckDatenLöschenVergangenheit, *CheckDatenLöschenZukunft, *CheckDatenAlterBegrenzen;
    QLineEdit *TextVersucheBeiZugriffskollision, *TextMaximalesDatenAlter;
    QLabel *LabelVersucheBeiZugriffskollision, *PictureCacheLöschen;
    QPushButton *cmdDatenbankKomprimieren, *CacheLöschen, *cmdSetzteNetzwerkPfade;
    QRadioButton *DatenLokal, *DatenImNetzwerk;

    // --- page 5 "Senderauswahl" ----------------------------------------------------------
    QTreeWidget *ListViewAlleSender, *ListViewFavoritenSender;
    QWidget *FrameFavoritenFavoritenbuttons, *FrameFavoritenSenderbuttons;
    QPushButton *cmdFavoritHinzu, *cmdFavoritHinzuAlle, *cmdFavoritEntfernen, *cmdFavoritEntfernenAlle,
        *cmdFavoritNachOben, *cmdFavoritNachUnten, *cmdFavoritNummerieren, *cmdFavoritUmbenennen;
    QMenu* popupFavoritHinzu;
    QAction *popupFavoritHinzuFreeSender, *popupFavoritHinzuAlleSender;
    QList<QAction*> popupFavoritHinzuGruppe;   // element n at index n - 1
    bool AlleSenderSortiert = false;

    // --- page 6 "Import+Export" ----------------------------------------------------------
    QPushButton *cmdEinstellungenGrundstellen, *cmdExport, *cmdImport;

    // --- page 7 "Outlook-Termine" ---------------------------------------------------------
    QLineEdit* TextBetreff;
    QPlainTextEdit* TextInhalt;
    QPushButton* cmdOutlookFeldliste;
    QMenu* popupOutlookFeldliste;
    QComboBox *ComboStatus, *ComboPrivat, *ComboReminder;
    QCheckBox* CheckTermineInsVCSFormat;
    QWidget* LetztesOutlookTextfeld = nullptr;

    // --- page 8 "Schaltflächen" ---------------------------------------------------------
    QWidget* PictureRahmenButtons;
    EinstellungenButtonliste* PictureButtons;
    QScrollBar* VScroll;
    QList<QLabel*> PictureSpezialButton;   // element i at index i - 1
    QList<QLabel*> LabelSpezialButton;
    QWidget* FrameSpezialButtonButtons;
    QPushButton *CommandNeu, *CommandEdit, *CommandLöschen;

    // --- page 9 "Erscheinungsbild" ------------------------------------------------------
    QListWidget* ListViewGUIs;
    QLabel* LabelAktuellesErscheinungsbild;
    QString LabelAktuellesErscheinungsbildTag;

    // --- page 10 "Sendungsoptionen" -----------------------------------------------------
    std::array<QCheckBox*, 9> CheckSendungsoption{};   // elements 1 to 8
    QRadioButton *OptionSendungsoptionenKurz, *OptionSendungsoptionenAusführlich;

    // --- page 12 "Erinnerungen" ---------------------------------------------------------
    QComboBox* ComboStandardTerminVorlauf;
    QLineEdit* TextWeckoraEigeneWave;
    QPushButton* cmdWeckoraEigeneWaveDurchsuchen;
    QLabel *LabelWaveDateiBeiErinnerung, *LabelErinnerungsvorlauf, *LabelWeitereErinnerungseinstellungen;
    QRadioButton *OptionErinnerungstyp0, *OptionErinnerungstyp1, *OptionErinnerungstyp2;
    QCheckBox *CheckDauererinnerungenAlleZeigen, *CheckDoppelPunktimTitelRegelAnwenden, *CheckFavoritenlisteSofortBereinigen,
        *CheckWeckoraMitDoppelklickZumQuintaro, *CheckWeckoraTagesTippAnzeigen, *CheckWeckoraTerminePassivAnzeigen,
        *CheckWeckoraStartMitSystemstart, *CheckWeckoraBalkenAnzeigen;

    // --- page 13 "TV-Aufzeichnung" ------------------------------------------------------
    QCheckBox* CheckTVAufzeichnungAktivieren;
    QLabel* TextTVApplikation;
    QString TextTVApplikationTag;
    QPushButton *cmdTVApplikationHinzu, *cmdTVAppPfadSuchen;
    QLineEdit* TextTVApplikationPfad;
    QComboBox *ComboTVAufzeichnungVorlauf, *ComboTVAufzeichnungNachlauf;
    QCheckBox *CheckTVAufzeichnungStumm, *CheckTVAufzeichnungHinweis, *CheckTVAufzeichnungUmschalten,
        *CheckTVAufzeichnungDebugInfo, *CheckTVAufzeichnungenVerbinden;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void reject() override;

private:
    enum class Maus { Nichts, Zeigen, Ausblenden };
    struct Mausregel {
        Maus art = Maus::Nichts;
        QString name;   // the control whose help text shows
    };

    // ProgrammNeuStarten; a failed start is reported, the settings are saved by then.
    void Neustarten();
    // The settings file written, and a program started in a normal window: through the
    // werkzeuge entry where one is set, else the program's own call.
    static void KonfigurationSchreiben();
    static void ProgrammStarten(const QString& datei, const QString& parameter);
    void SeitenAufbauen();
    void Seite1();
    void Seite2();
    void Seite3();
    void Seite4();
    void Seite5();
    void Seite6();
    void Seite7();
    void Seite8();
    void Seite9();
    void Seite10();
    void Seite12();
    void Seite13();
    void HandlerVerbinden();
    void MausregelnSetzen();
    void MausregelnVervollstaendigen();
    void Hilfe(QWidget* w, const QString& name);
    void Ausblenden(QWidget* w);
    void BalloneinPlatzieren(bool groesseAuchSetzen);

    // Runs one section; a run-time error is shown with the section's label.
    bool Abschnitt(const QString& Fehlerort, const std::function<void()>& arbeit);
    void FavoritenFuellen();
    // Writes the favourites list into table Sender (one transaction) and the channel lists.
    void FavoritenZurueckschreiben(const QString& dbDatei);
    static void OptionSetzen(QRadioButton* option, bool wert);
    void AlleSenderFuellen();
    QTreeWidgetItem* FavoritZeileAnfuegen(const QString& key);
    QTreeWidgetItem* FavoritZeile(const QString& key) const;
    // The last favourite row, when there is one, becomes the current row, in view.
    void LetzteFavoritZeileWaehlen();
    void FavoritenZeilenTauschen(int von, int nach);
    void LooksFuellen();
    void ZahlfeldFreigeben(QCheckBox* check, QLineEdit* feld);
    void BeschreibungZentrieren();
    void DFUEFreigeben();

    QMap<QWidget*, Mausregel> m_mausregeln;
    QMap<QString, QString> m_hilfetexte;   // "\x01" stands for the application name
    qint64 m_letzteMaus = -1;
    QPoint m_letzteMausPos;
    bool m_geladen = false;
};
