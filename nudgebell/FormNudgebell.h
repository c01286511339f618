#pragma once
// The reminder program's main window "Weckora": the list of everything it will raise, the
// live-update line, the tray icon, the one-second timer cycle that raises reminders, runs
// recordings and starts scheduled updates, and the control lines in both directions.
#include "nudgebell/ModulMenue.h"
#include "nudgebell/cTermin.h"

#include <QIcon>
#include <QList>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class FormTermin;
class Laufzeitfehler;
class QFrame;
class QLabel;
class QMenu;
class QAction;
class QPushButton;
class QStatusBar;
class QSystemTrayIcon;
class QTimer;
class QTreeWidget;
namespace ModulNetworkManager {
class Waechter;
}
namespace Ipc {
class DdeLink;
class OpenServer;
}

class FormNudgebell : public QWidget, public ModulMenue::Aktionen {
    Q_OBJECT
public:
    FormNudgebell();
    ~FormNudgebell() override;
    // The running program's window; nullptr before it is made.
    static FormNudgebell* Aktuell();

    // The whole program after the application object: the start wait, the instance check,
    // the window and its event loop, with every way out keeping the own appointments
    // (signals TERM, INT and HUP, the end of the desktop session). `geladen` runs once the
    // window has loaded. Returns the exit code.
    static int Programm(const QStringList& argumente, const std::function<void(FormNudgebell&)>& geladen = {});

    // Start-up after the instance check: settings, lists, menu, icon, timer. False when the
    // program is to end (help box shown, or the user refused a missing database or folder).
    bool Form_Load();
    // Whether the window may close: the close box asks through WeckerBeenden; any other
    // reason saves the own appointments and lets it close.
    bool Form_QueryUnload(bool schliessfeld);

    // Control lines in.
    enum class Steuerbefehl { Keiner, TerminUpdate, ShowNudgebell, RefreshTVDaten, RefreshKonfig, CreateTermin };
    static Steuerbefehl SteuerzeileDeuten(const QString& steuertext);
    void SteuerzeileEmpfangen(const QString& Steuertext);
    // Control lines out: to a running main program, or by starting it.
    void SteuertextAnGuidoraUebergeben(const QString& steuertext) override;
    // guidora's program and arguments when it has to be started for a line.
    static QStringList GuidoraAufruf(const QString& steuertext);
    // This user's processes that run this program folder's guidora: the only ones whose
    // window a line is for (another folder's has the same title but serves its own lines).
    static QList<qint64> GuidoraDiesesOrdners();
    // The window of one of these processes whose title is titel, else one whose title begins
    // with it; empty when there is none, or no xdotool or display.
    static QString GuidoraFensterSuchen(const QString& titel, const QList<qint64>& prozesse);

    // The list.
    void Ausfüllen();
    void RefreshTVDaten() override;
    int MarkierterEintrag() const;
    void TerminBearbeiten();
    void NeuerTermin();
    void TerminLoeschen();
    void HauptfensterAnzeigen() override;
    void KurzZeitWeckerAktivieren(int16_t Minuten) override;
    bool WeckerBeenden(bool Nachfragen) override;
    const TerminListe& Listeneintraege() const { return m_eintraege; }
    // Column texts.
    static QString NochText(double jetzt, double weckZeit);
    static QString LiveUpdateText(bool liveupdate, int intervall, const QString& startZeiten);

    // Tray icon.
    static QString TooltipText(const cTermin* termin, double jetzt);
    void TaskBarIconAktualisieren();
    void TaskbarUpdateIcon(const QIcon& icon, const QString& Tooltiptext);
    void TrayIconBlinken();
    void TrayDoppelklick();
    void TrayRechtsklick();
    QString Tag;   // the tooltip text

    // The timer cycle and its parts.
    void WeckTimer_Timer();
    void AufnahmeSteuern(double jetzt);
    void LiveUpdateSteuern(double jetzt);
    void LiveUpdateLinkSteuern();
    void StatusCode_Change();
    void StatusLabel_Change();
    void LiveUpdateStartLink_MouseUp();

    // State other parts read.
    bool NoEvent = false;
    double LetzterMenueAufbau = 0;
    bool WeckTimerBeschäftigt = false;
    QString LetzterAufnahmeHinweis;
    QString AktuelleAufnahme;
    int LiveUpdateStatus = 0;
    int LiveUpdateCountdown = 0;
    bool LiveUpdateGestartet = false;
    bool LiveUpdateErledigt = false;
    bool LiveUpdateZeitErreicht = false;
    bool Blinkphase = false;

    // Test hooks: the waits (before the popup, for the main program's control-line server),
    // the error window, the appointment editor, the window activation by title among the
    // given processes and the active dial-up connection.
    static void SchlaeferSetzen(std::function<void(int ms)> f);
    static void FehlerAnzeigeSetzen(std::function<void(const QString& text, long nummer, const QString& quelle)> f);
    static void TerminEditorSetzen(std::function<std::shared_ptr<cTermin>(const cTermin*)> f);
    static void FensterAktivierenSetzen(std::function<bool(const QString& titel, const QList<qint64>& prozesse)> f);
    static void DFUEVerbindungSetzen(std::function<QString()> f);
    static QString GetAktiveDFUEVerbindung();
    // Whether the desktop has a notification area to hold the icon; tests set the answer.
    static void InfobereichSetzen(std::function<bool()> f);
    // Without a notification area the user is told once that the reminders come as
    // windows all the same; the notice goes once a notification area takes the icon. True
    // when told now.
    bool OhneInfobereichHinweisen();
    // The editor for a new appointment when the command line asks for it ("/CreateTermin");
    // run from the event loop after the start.
    void StartterminAnlegen();

    // Controls.
    QLabel* PictureInfoBanner = nullptr;
    QLabel* LabelBeschreibung = nullptr;
    QTreeWidget* ListViewTermineListe = nullptr;
    QFrame* FrameButtons = nullptr;
    QLabel* Picture1 = nullptr;
    QLabel* LabelAnzLiveUpdateEinstellungen = nullptr;
    QLabel* LabelAnzLiveUpdateEinstellungenStartLink = nullptr;
    QFrame* Linie1 = nullptr;
    QFrame* Linie2 = nullptr;
    QPushButton* cmdAusblenden = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QMenu* PopupTerminliste = nullptr;
    QAction* mnuNeuTermin = nullptr;
    QAction* mnuNeuAufzeichnung = nullptr;
    QAction* mnuEditieren = nullptr;
    QAction* mnuLöschen = nullptr;
    QTimer* WeckTimer = nullptr;
    QSystemTrayIcon* Tray = nullptr;
    Ipc::DdeLink* ReceivedFreshKickStatuslabel = nullptr;
    Ipc::DdeLink* ReceivedFreshKickStatusCode = nullptr;
    // The dial-up connections NetworkManager reports, for the live-update rules 0 and 1.
    ModulNetworkManager::Waechter* DFUEWaechter = nullptr;
    QIcon IconPicture[2];
    // The list's row symbols by entry type: 0 "terminuhr2", 1 "terminuhr1", 2 "terminaufz".
    QIcon ImageListSymbole[3];

protected:
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Form_Resize();
    void MenueZeigen(bool fehlerIgnorieren);
    void Favoritenhinweis(int typ);
    // A line a running main program did not take: said; when it ended meanwhile, started with it.
    void SteuertextNichtAngenommen(const QString& steuertext);
    void GuidoraMitZeileStarten(const QString& steuertext);
    void EnablingAktualisieren();
    std::shared_ptr<cTermin> TerminEditieren(const cTermin* termin);
    void Fehler(const Laufzeitfehler& e);
    // The settings read, an error that ends their reading shown; false when the program is
    // to end.
    bool EinstellungenAbgesichertLaden();
    void LiveUpdateZeile(const QString& text);
    void ListfetchStarten(bool regel01);
    // Takes the end of the listfetch runs the cycle started, as soon as they have ended.
    void ListfetchBeobachten();
    // Saves the own appointments once they were loaded; a failure goes to the error window
    // when the user is ending the program, else to the log.
    void TermineSichern(bool melden);
    void BeendenSignaleAbfangen();
    bool m_beendet = false;
    bool m_termineGeladen = false;
    // The start ended on the settings (damaged, or a missing database or folder refused).
    bool m_startFehlgeschlagen = false;
    bool m_ohneInfobereichGemeldet = false;
    // The listfetch the cycle started last while it runs (0: none), its exit code once it has
    // ended, and earlier ones still running.
    qint64 m_listfetch = 0;
    std::optional<int> m_listfetchErgebnis;
    QList<qint64> m_listfetchFrueher;
    TerminListe m_eintraege;
};
