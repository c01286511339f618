#include "nudgebell/FormNudgebell.h"

#include "nudgebell/FormAufzeichnungsHinweis.h"
#include "nudgebell/FormHinweis.h"
#include "nudgebell/FormOrnavelMenue.h"
#include "nudgebell/FormTermin.h"
#include "nudgebell/ModulErinnerungen.h"
#include "nudgebell/ModulNudgebell.h"
#include "nudgebell/ModulTermine.h"
#include "nudgebell/cWeckplan.h"
#include "platform/core/Datum.h"
#include "platform/core/DeutschesFormat.h"
#include "platform/core/Fensterbesitzer.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Prompter.h"
#include "platform/core/XFenster.h"
#include "platform/core/Uhr.h"
#include "platform/ipc/Dde.h"
#include "platform/ipc/Open.h"
#include "platform/ipc/Prozesse.h"
#include "recwright/script/FormAufzeichnungsskript.h"
#include "recwright/script/ModulAufzeichnungsskript.h"
#include "recwright/script/ModulStummschaltung.h"
#include "shared/FormStatus.h"
#include "shared/FormSysFehler.h"
#include "shared/GemeinsamesModulAktuell.h"
#include "shared/GemeinsamesModulMarkierungspflege.h"
#include "shared/GemeinsamesModulSender.h"
#include "shared/Hilfeseite.h"
#include "shared/ModulDateiStarten.h"
#include "shared/ModulEinstellungsarray.h"
#include "platform/core/Programmordner.h"
#include "shared/ModulForceFore.h"
#include "shared/ModulGrundbefehle.h"
#include "shared/ModulListviewZusatz.h"
#include "platform/core/Sitzungsende.h"
#include "shared/ModulNetworkManager.h"
#include "shared/ModulMausCursorPosition.h"
#include "shared/ModulProzessliste.h"
#include "shared/ModulRAS_GLB.h"
#include "shared/ModulSteuertext.h"
#include "shared/ModulWaveAbspielen.h"

#include <algorithm>
#include <QApplication>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QShortcut>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>

#include <cerrno>
#include <csignal>
#include <unistd.h>

using namespace ModulNudgebell;
namespace Skript = ModulAufzeichnungsskript;

namespace {
FormNudgebell* g_aktuell = nullptr;
std::function<void(int)> g_schlaefer;
std::function<std::shared_ptr<cTermin>(const cTermin*)> g_terminEditor;
std::function<bool(const QString&, const QList<qint64>&)> g_fensterAktivieren;
std::function<QString()> g_dfue;
std::function<bool()> g_infobereich;

const QString CRLF = QStringLiteral("\r\n");

// How long a main program whose window is there is waited for to take control lines.
constexpr int kGuidoraWarteschrittMs = 100;
constexpr int kGuidoraWarteschritte = 100;

// Waits with this thread's events running: the tick, the tray menu and control lines go on.
void EreignisseWarten(int ms)
{
    QDeadlineTimer frist(ms);
    QTimer wecker;
    wecker.setSingleShot(true);
    wecker.setTimerType(Qt::PreciseTimer);
    while (!frist.hasExpired()) {
        wecker.start(int(std::max<qint64>(frist.remainingTime(), 1)));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

// The bell in two phases: the installed picture, else drawn here.
QIcon Glocke(bool anders)
{
    const QPixmap datei(Plattform::Programmordner() + (anders ? QStringLiteral("/gifs/nudgebell-blinken.png") : QStringLiteral("/gifs/nudgebell-normal.png")));
    if (!datei.isNull())
        return QIcon(datei);
    QPixmap bild(16, 16);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(90, 60, 0));
    p.setBrush(anders ? QColor(255, 120, 40) : QColor(240, 200, 40));
    p.drawEllipse(QRectF(3.5, 2, 9, 11));
    p.drawRect(QRectF(2.5, 11, 11, 2));
    p.setBrush(QColor(90, 60, 0));
    p.drawEllipse(QRectF(7, 13, 2, 2));
    return QIcon(bild);
}

// A picture of the program folder's "gifs", else the stand-in.
QIcon Bild(const char* name, const QIcon& ersatz)
{
    const QPixmap datei(Plattform::Programmordner() + QStringLiteral("/gifs/") + QLatin1String(name));
    return datei.isNull() ? ersatz : QIcon(datei);
}

bool StandardFensterAktivieren(const QString& titel, const QList<qint64>& prozesse)
{
    const QString fenster = FormNudgebell::GuidoraFensterSuchen(titel, prozesse);
    if (fenster.isEmpty())
        return false;
    return QProcess::execute(QStandardPaths::findExecutable(QStringLiteral("xdotool")), {QStringLiteral("windowactivate"), fenster}) == 0;
}
}

QList<qint64> FormNudgebell::GuidoraDiesesOrdners()
{
    QList<qint64> pids;
    const QString ordner = QDir(ProgrammPath).canonicalPath();
    if (ordner.isEmpty())
        return pids;
    for (const Plattform::ProzessInfo& p : Plattform::LaufendeProzesse()) {
        const QFileInfo datei(p.pfad);
        if (p.uid == unsigned(geteuid()) && datei.absolutePath() == ordner &&
            ModulProzessliste::Schluessel(datei.fileName()) == QStringLiteral("guidora"))
            pids << p.pid;
    }
    return pids;
}

QString FormNudgebell::GuidoraFensterSuchen(const QString& titel, const QList<qint64>& prozesse)
{
    if (titel.isEmpty() || prozesse.isEmpty())
        return {};
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty() || qEnvironmentVariableIsEmpty("DISPLAY"))
        return {};
    // The exact title first, then one that begins with it; only windows of these processes.
    for (const QString& muster : {QLatin1Char('^') + QRegularExpression::escape(titel) + QLatin1Char('$'),
                                  QLatin1Char('^') + QRegularExpression::escape(titel)}) {
        for (qint64 pid : prozesse) {
            const QString fenster = Plattform::XFensterSuchen({QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--limit"),
                                                               QStringLiteral("1"), QStringLiteral("--pid"), QString::number(pid),
                                                               QStringLiteral("--name"), muster},
                                                              3000);
            if (!fenster.isEmpty())
                return fenster;
        }
    }
    return {};
}

FormNudgebell* FormNudgebell::Aktuell()
{
    return g_aktuell;
}

void FormNudgebell::BeendenSignaleAbfangen()
{
    Plattform::EndeSignaleAbfangen(this, [this] {
        // Ended from outside (a log-out, kill, Ctrl+C): no question, nobody may be there.
        if (!m_beendet)
            WeckerBeenden(false);
    });
}

int FormNudgebell::Programm(const QStringList& argumente, const std::function<void(FormNudgebell&)>& geladen)
{
    Kommandozeile = argumente.join(QLatin1Char(' '));
    if (Schalter(QStringLiteral("/pcstart"))) {
        // Give the desktop a minute to settle after log-on.
        const double beginn = Plattform::Jetzt();
        while (Plattform::DatumDifferenz(QStringLiteral("s"), beginn, Plattform::Jetzt()) <= 60) {
            QCoreApplication::processEvents();
            QThread::msleep(1000);
        }
    }

    FormNudgebell* fenster = nullptr;
    Ipc::OpenServer open(QStringLiteral("Nudgebell.Open"), [&fenster](const QString& steuertext) {
        if (fenster)
            fenster->SteuerzeileEmpfangen(steuertext);
    });
    if (!open.Aktiv()) {
        if (open.Stand() == Ipc::KanalServer::Zustand::EigeneInstanz)
            return 0;  // another instance runs; it is not told
        // A name held by another account, or no folder for it: said, never taken for a running instance.
        ModulNudgebell::FehlerMelden(Laufzeitfehler(1, open.Fehlertext(), QStringLiteral("Programm")));
        return 1;
    }
    FormNudgebell form;
    fenster = &form;
    if (!form.Form_Load())
        return form.m_startFehlgeschlagen ? 1 : 0;
    form.BeendenSignaleAbfangen();
    // The session manager asks before the desktop session ends; quitting by any other route
    // than WeckerBeenden still leaves through aboutToQuit.
    connect(qApp, &QGuiApplication::commitDataRequest, &form, [&form](QSessionManager&) { form.TermineSichern(false); });
    connect(qApp, &QCoreApplication::aboutToQuit, &form, [&form] {
        if (!form.m_beendet)
            form.TermineSichern(false);
    });
    if (geladen)
        geladen(form);
    // When the X server goes, Qt's X11 plugin leaves by exit() from inside the event loop.
    const Plattform::LaufSichern sicherung([&form] {
        if (!form.m_beendet)
            form.TermineSichern(false);
    });
    // Said once the event loop runs, with every way out already kept, and without waiting
    // for OK: reminders, the window and the session's end go on while it stands. The editor
    // of "/CreateTermin" waits for its answer; opened from here, every end while it stands
    // is an ordinary one.
    QTimer::singleShot(0, &form, [&form] { form.OhneInfobereichHinweisen(); });
    QTimer::singleShot(0, &form, [&form] { form.StartterminAnlegen(); });
    return QApplication::exec();
}

void FormNudgebell::SchlaeferSetzen(std::function<void(int)> f)
{
    g_schlaefer = std::move(f);
}
void FormNudgebell::FehlerAnzeigeSetzen(std::function<void(const QString&, long, const QString&)> f)
{
    ModulNudgebell::FehlerAnzeigeSetzen(std::move(f));
}
void FormNudgebell::TerminEditorSetzen(std::function<std::shared_ptr<cTermin>(const cTermin*)> f)
{
    g_terminEditor = std::move(f);
}
void FormNudgebell::FensterAktivierenSetzen(std::function<bool(const QString&, const QList<qint64>&)> f)
{
    g_fensterAktivieren = std::move(f);
}
void FormNudgebell::DFUEVerbindungSetzen(std::function<QString()> f)
{
    g_dfue = std::move(f);
}
void FormNudgebell::InfobereichSetzen(std::function<bool()> f)
{
    g_infobereich = std::move(f);
}

bool FormNudgebell::OhneInfobereichHinweisen()
{
    const auto vorhanden = [] { return g_infobereich ? g_infobereich() : QSystemTrayIcon::isSystemTrayAvailable(); };
    if (vorhanden() || m_ohneInfobereichGemeldet)
        return false;
    m_ohneInfobereichGemeldet = true;
    // A tray that comes later takes the icon (Qt docks it then): the notice is no longer true.
    Plattform::Hinweis(QStringLiteral("Der Infobereich der Taskleiste ist auf diesem Desktop nicht verfügbar, daher erscheint "
                                      "das Glockensymbol des Weckoras dort nicht.\r\n"
                                      "Der Weckora läuft trotzdem: Ihre Erinnerungen und Termine erscheinen weiterhin als "
                                      "Fenster."),
                       Box::Information | Box::OKOnly, QStringLiteral("Weckora"), vorhanden);
    return true;
}

QString FormNudgebell::GetAktiveDFUEVerbindung()
{
    if (g_dfue)
        return g_dfue();
    if (g_aktuell && g_aktuell->DFUEWaechter)
        return g_aktuell->DFUEWaechter->AktiveWaehlverbindung();
    return ModulRAS_GLB::AktiveDFUEVerbindung();
}

FormNudgebell::FormNudgebell() : QWidget(nullptr)
{
    g_aktuell = this;
    // Its dialogs and boxes belong to this window while it is shown; with it hidden they
    // stand alone.
    Plattform::DialogeAnFensterBinden([] { return static_cast<QWidget*>(FormNudgebell::Aktuell()); });
    ModulMenue::AktionenSetzen(this);
    setObjectName(QStringLiteral("FormNudgebell"));
    setWindowTitle(QStringLiteral("Weckora"));
    // Its help is the family's help page, as in the guide (the section on reminders is there).
    auto* hilfe = new QShortcut(QKeySequence::HelpContents, this);
    connect(hilfe, &QShortcut::activated, this, [] { Hilfeseite::Oeffnen(); });
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPointSizeF(8.25);
    IconPicture[0] = Glocke(false);
    IconPicture[1] = Glocke(true);
    setWindowIcon(IconPicture[0]);
    ImageListSymbole[0] = Bild("nudgebell-terminuhr2.png", IconPicture[0]);
    ImageListSymbole[1] = Bild("nudgebell-terminuhr1.png", IconPicture[0]);
    ImageListSymbole[2] = Bild("nudgebell-terminaufz.png", style()->standardIcon(QStyle::SP_MediaPlay));

    PictureInfoBanner = new QLabel(this);
    PictureInfoBanner->setAutoFillBackground(true);
    PictureInfoBanner->setStyleSheet(QStringLiteral("background-color: #1c3f8c;"));
    PictureInfoBanner->setFixedHeight(56);
    PictureInfoBanner->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PictureInfoBanner->setPixmap(QPixmap(Plattform::Programmordner() + QStringLiteral("/gifs/nudgebell-banner.png")));
    PictureInfoBanner->installEventFilter(this);
    LabelBeschreibung = new QLabel(
        QStringLiteral("Dieses Programm erinnert an alle Sendungen, die zur Erinnerung markiert sind, und überwacht die Aufnahme von "
                       "aufzuzeichnenden Sendungen. Zusätzlich führt dieses Programm das Live-Update durch, falls diese Funktion "
                       "aktiviert ist."),
        PictureInfoBanner);
    LabelBeschreibung->setFont(verdana);
    LabelBeschreibung->setWordWrap(true);
    LabelBeschreibung->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    LabelBeschreibung->setGeometry(8, 4, 490, 48);

    ListViewTermineListe = new QTreeWidget(this);
    ListViewTermineListe->setFont(verdana);
    ListViewTermineListe->setRootIsDecorated(false);
    ListViewTermineListe->setHeaderLabels({QStringLiteral("Erinnerung"), QStringLiteral("Tag"), QStringLiteral("Noch"), QStringLiteral("Termin")});
    const int breiten[] = {120, 50, 66, 256};
    for (int i = 0; i < 4; ++i)
        ListViewTermineListe->setColumnWidth(i, breiten[i]);
    ListViewTermineListe->setSortingEnabled(false);
    ListViewTermineListe->setContextMenuPolicy(Qt::NoContextMenu);
    ListViewTermineListe->installEventFilter(this);
    ListViewTermineListe->viewport()->installEventFilter(this);
    connect(ListViewTermineListe, &QTreeWidget::itemSelectionChanged, this, &FormNudgebell::EnablingAktualisieren);
    connect(ListViewTermineListe, &QTreeWidget::itemDoubleClicked, this, [this] {
        EnablingAktualisieren();
        Abgesichert([this] { TerminBearbeiten(); });
    });

    FrameButtons = new QFrame(this);
    Picture1 = new QLabel(FrameButtons);
    Picture1->setPixmap(IconPicture[0].pixmap(16, 16));
    Picture1->setGeometry(0, 2, 16, 16);
    LabelAnzLiveUpdateEinstellungen = new QLabel(FrameButtons);
    LabelAnzLiveUpdateEinstellungen->setFont(verdana);
    LabelAnzLiveUpdateEinstellungen->setGeometry(22, 2, 380, 16);
    LabelAnzLiveUpdateEinstellungenStartLink = new QLabel(QStringLiteral("Jetzt starten"), FrameButtons);
    LabelAnzLiveUpdateEinstellungenStartLink->setFont(verdana);
    LabelAnzLiveUpdateEinstellungenStartLink->setStyleSheet(QStringLiteral("color: blue;"));
    LabelAnzLiveUpdateEinstellungenStartLink->setCursor(Qt::PointingHandCursor);
    LabelAnzLiveUpdateEinstellungenStartLink->installEventFilter(this);
    FrameButtons->resize(500, 20);
    Linie1 = new QFrame(this);
    Linie1->setFrameShape(QFrame::HLine);
    Linie1->setStyleSheet(QStringLiteral("color: #808080;"));
    Linie2 = new QFrame(this);
    Linie2->setFrameShape(QFrame::HLine);
    Linie2->setStyleSheet(QStringLiteral("color: white;"));
    cmdAusblenden = new QPushButton(QStringLiteral("&Ausblenden"), this);
    cmdAusblenden->resize(100, 26);
    connect(cmdAusblenden, &QPushButton::clicked, this, [this] {
        showMinimized();
        hide();
        TaskBarIconAktualisieren();
    });
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(false);

    PopupTerminliste = new QMenu(this);
    QMenu* neu = PopupTerminliste->addMenu(QStringLiteral("&Neu"));
    mnuNeuTermin = neu->addAction(QStringLiteral("manueller Termin.."));
    mnuNeuAufzeichnung = neu->addAction(QStringLiteral("manuelle Aufzeichnung.."));
    mnuNeuAufzeichnung->setVisible(false);
    PopupTerminliste->addSeparator();
    mnuEditieren = PopupTerminliste->addAction(QStringLiteral("&Editieren.."));
    PopupTerminliste->addSeparator();
    mnuLöschen = PopupTerminliste->addAction(QStringLiteral("&Löschen"));
    connect(mnuNeuTermin, &QAction::triggered, this, [this] { Abgesichert([this] { NeuerTermin(); }); });
    connect(mnuEditieren, &QAction::triggered, this, [this] { Abgesichert([this] { TerminBearbeiten(); }); });
    connect(mnuLöschen, &QAction::triggered, this, [this] {
        if (mnuLöschen->isEnabled())
            Abgesichert([this] { TerminLoeschen(); });
    });
    connect(PopupTerminliste, &QMenu::aboutToShow, this, &FormNudgebell::EnablingAktualisieren);

    WeckTimer = new QTimer(this);
    connect(WeckTimer, &QTimer::timeout, this, &FormNudgebell::WeckTimer_Timer);

    ReceivedFreshKickStatuslabel = new Ipc::DdeLink(this);
    ReceivedFreshKickStatusCode = new Ipc::DdeLink(this);
    connect(ReceivedFreshKickStatuslabel, &Ipc::DdeLink::Change, this, &FormNudgebell::StatusLabel_Change);
    connect(ReceivedFreshKickStatusCode, &Ipc::DdeLink::Change, this, &FormNudgebell::StatusCode_Change);

    Tag = QStringLiteral("Weckora");
    resize(514, 462);
}

FormNudgebell::~FormNudgebell()
{
    // The children go after this body; focus moving between them must not reach the handlers.
    for (QObject* o : std::initializer_list<QObject*>{ListViewTermineListe, ListViewTermineListe->viewport(), PictureInfoBanner,
                                                      LabelAnzLiveUpdateEinstellungenStartLink})
        o->removeEventFilter(this);
    if (Tray)
        Tray->hide();
    ModulMenue::AktionenSetzen(nullptr);
    if (g_aktuell == this)
        g_aktuell = nullptr;
}

bool FormNudgebell::Form_Load()
{
    if (SchalterExakt(QStringLiteral("/?"))) {
        Plattform::MsgBox(QStringLiteral("Folgende Parameter können verwendet werden:\r\n") +
                              QStringLiteral("/m\t\t minimiert das Fenster\r\n") +
                              QStringLiteral("/d:31.12.98\t setzt das Weckdatum\r\n") +
                              QStringLiteral("/z:20:15\t\t setzt die Weckzeit\r\n") +
                              QStringLiteral("/notrayreaction\t (reserviert für Programmierer)\r\n") +
                              QStringLiteral("/?\t\t zeigt diese Hilfe\r\n"),
                          Box::Information, QStringLiteral("Mögliche Startparameter"));
        WeckerBeenden(false);
        return false;
    }
    try {
        ModulGrundbefehle::SetzeArbeitsOrdner();
    } catch (const Laufzeitfehler&) {
        // A program folder that cannot be entered still has its files by full path.
    }
    NoEvent = true;
    if (const QScreen* s = screen())
        move((s->geometry().width() - width()) / 2, (s->geometry().height() - height()) / 2);
    NoEvent = false;
    StandardwerteSetzen();
    LiveUpdateZeitErreicht = false;
    LiveUpdateErledigt = false;
    if (!EinstellungenAbgesichertLaden()) {
        m_startFehlgeschlagen = true;
        return false;
    }
    m_termineGeladen = true;
    DFUEWaechter = new ModulNetworkManager::Waechter(EinwahlDFUEVerbindung, this);
    AppNameLesen(ProgrammPath + KonfigDatei);
    try {
        GemeinsamesModul::FillAlleSenderUndFavoritenSender();
        ModulTermine::TermineWeiterschalten();
        GemeinsamesModul::MarkierungenAktualisieren(false, false);
        ModulErinnerungen::ErinnerungenLaden();
        ModulErinnerungen::AufzeichnungenLaden();
        Ausfüllen();
        ModulMenue::MenueAufbauen();
        ModulMenue::MenueSendungenSetzen(false);
        LetzterMenueAufbau = Plattform::Jetzt();
    } catch (const Laufzeitfehler& e) {
        Fehler(e);
    }

    Tray = new QSystemTrayIcon(IconPicture[0], this);
    Tray->setToolTip(QStringLiteral("Weckora"));
    if (!SchalterExakt(QStringLiteral("/notrayreaction"))) {
        connect(Tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason grund) {
            if (grund == QSystemTrayIcon::DoubleClick)
                Abgesichert([this] { TrayDoppelklick(); });
            else if (grund == QSystemTrayIcon::Context)
                TrayRechtsklick();
        });
    }
    Tray->show();
    DoEvents();
    if (!Schalter(QStringLiteral("/m")))
        show();
    else
        hide();
    ModulListviewZusatz::ListviewZeilenauswahl(ListViewTermineListe);
    WeckTimer->start(1000);
    TaskBarIconAktualisieren();
    if (WeckoraStartmitSystemstart)
        AutostartEintragSetzen(true);
    // "/CreateTermin" opens its editor once the start is done (Programm).
    return true;
}

void FormNudgebell::StartterminAnlegen()
{
    if (Schalter(QStringLiteral("/CreateTermin")) && !m_beendet)
        Abgesichert([this] { NeuerTermin(); });
}

// ---- control lines -------------------------------------------------------------------

FormNudgebell::Steuerbefehl FormNudgebell::SteuerzeileDeuten(const QString& steuertext)
{
    const QString t = steuertext.toLower();
    if (t.isEmpty())
        return Steuerbefehl::Keiner;
    if (t == QStringLiteral("terminupdate"))
        return Steuerbefehl::TerminUpdate;
    if (t.startsWith(QStringLiteral("shownudgebell")))
        return Steuerbefehl::ShowNudgebell;
    if (t.startsWith(QStringLiteral("refreshtvdaten")))
        return Steuerbefehl::RefreshTVDaten;
    if (t.startsWith(QStringLiteral("refreshkonfig")))
        return Steuerbefehl::RefreshKonfig;
    if (t.startsWith(QStringLiteral("createtermin")))
        return Steuerbefehl::CreateTermin;
    return Steuerbefehl::Keiner;
}

void FormNudgebell::SteuerzeileEmpfangen(const QString& Steuertext)
{
    switch (SteuerzeileDeuten(Steuertext)) {
    case Steuerbefehl::Keiner:
        break;
    case Steuerbefehl::TerminUpdate:
        DoEvents();
        GemeinsamesModul::MarkierungenAktualisieren(false, false);
        ModulErinnerungen::ErinnerungenLaden();
        ModulErinnerungen::AufzeichnungenLaden();
        RefreshTVDaten();
        break;
    case Steuerbefehl::ShowNudgebell:
        DoEvents();
        HauptfensterAnzeigen();
        break;
    case Steuerbefehl::RefreshTVDaten:
        DoEvents();
        RefreshTVDaten();
        break;
    case Steuerbefehl::RefreshKonfig:
        DoEvents();
        ModulTermine::TermineSpeichern();
        ModulMenue::MenuesEntladen();
        if (!EinstellungenAbgesichertLaden()) {
            WeckerBeenden(false);
            return;
        }
        if (DFUEWaechter)
            DFUEWaechter->GewaehltSetzen(EinwahlDFUEVerbindung);
        AppNameLesen(ProgrammPath + KonfigDatei);
        GemeinsamesModul::FillAlleSenderUndFavoritenSender();
        ModulTermine::TermineWeiterschalten();
        GemeinsamesModul::MarkierungenAktualisieren(false, false);
        ModulErinnerungen::ErinnerungenLaden();
        ModulErinnerungen::AufzeichnungenLaden();
        Ausfüllen();
        ModulMenue::MenueAufbauen();
        ModulMenue::MenueSendungenSetzen(false);
        LetzterMenueAufbau = Plattform::Jetzt();
        TaskBarIconAktualisieren();
        break;
    case Steuerbefehl::CreateTermin:
        DoEvents();
        HauptfensterAnzeigen();
        ModulForceFore::ForceForeground(this);
        DoEvents();
        NeuerTermin();
        DoEvents();
        break;
    }
    DoEvents();
}

QStringList FormNudgebell::GuidoraAufruf(const QString& steuertext)
{
    // The line travels as one argument; a quote inside it could not end the quoted text early.
    QString zeile = steuertext;
    zeile.remove(QLatin1Char('"'));
    return {ProgrammPath + QStringLiteral("guidora"), QStringLiteral("/commandtext=\"") + zeile + QLatin1Char('"')};
}

void FormNudgebell::SteuertextAnGuidoraUebergeben(const QString& steuertext)
{
    bool aktiviert = false;
    try {
        aktiviert = (g_fensterAktivieren ? g_fensterAktivieren : StandardFensterAktivieren)(AppName, GuidoraDiesesOrdners());
    } catch (...) {
        aktiviert = false;
    }
    if (aktiviert) {
        if (steuertext.isEmpty())
            return;
        // Its window can be there before its control-line server (a start or a restart under
        // way): the line goes once the server answers, or the program has ended meanwhile.
        for (int versuch = 0; versuch < kGuidoraWarteschritte && !Ipc::OpenErreichbar(ModulSteuertext::GuidoraDienst()) &&
                              !GuidoraDiesesOrdners().isEmpty();
             ++versuch) {
            if (g_schlaefer)
                g_schlaefer(kGuidoraWarteschrittMs);
            else
                EreignisseWarten(kGuidoraWarteschrittMs);
            // Ended while it waited (its menu, a log-out): nothing more is sent or started.
            if (m_beendet)
                return;
        }
        // An error of the line itself is the main program's and ignored; a line it never got is
        // not, nor one that waited there behind a running one and never ran.
        QPointer<FormNudgebell> selbst(this);
        const auto nieGelaufen = [selbst, steuertext](Ipc::Zustellung z, const QString&) {
            if (selbst && !selbst->m_beendet && z == Ipc::Zustellung::NichtZugestellt)
                selbst->SteuertextNichtAngenommen(steuertext);
        };
        if (ModulSteuertext::SteuertextAnGuidoraZustellen(steuertext, nieGelaufen) != Ipc::Zustellung::NichtZugestellt)
            return;
        SteuertextNichtAngenommen(steuertext);
        return;
    }
    GuidoraMitZeileStarten(steuertext);
}

void FormNudgebell::SteuertextNichtAngenommen(const QString& steuertext)
{
    if (!GuidoraDiesesOrdners().isEmpty()) {
        Plattform::MsgBox(QStringLiteral("Die Steuerzeile „%1“ konnte nicht an „%2“ übergeben werden: Das Programm läuft, "
                                         "nimmt sie aber nicht an.")
                              .arg(steuertext, AppName),
                          Box::Critical, QStringLiteral("Fehler"));
        return;
    }
    // It ended meanwhile: started with the line, as when its window is not there.
    GuidoraMitZeileStarten(steuertext);
}

void FormNudgebell::GuidoraMitZeileStarten(const QString& steuertext)
{
    const QStringList aufruf = GuidoraAufruf(steuertext);
    const QString programm = Plattform::ProgrammFinden(aufruf.first());
    if (programm.isEmpty() || !QProcess::startDetached(programm, aufruf.mid(1), ProgrammPath))
        Plattform::MsgBox(QStringLiteral("Die folgende Datei kann nicht gestartet werden:\r\n") + ProgrammPath +
                              QStringLiteral("guidora.exe ") + aufruf.at(1),
                          Box::Critical, QStringLiteral("Fehler"));
}

// ---- the list ------------------------------------------------------------------------

QString FormNudgebell::NochText(double jetzt, double weckZeit)
{
    if (weckZeit < jetzt)
        return QStringLiteral("läuft");
    const qint64 m = Plattform::DatumDifferenz(QStringLiteral("n"), jetzt, weckZeit);
    if (m < 60)
        return QString::number(m) + QStringLiteral(" min");
    const qint64 h = Plattform::DatumDifferenz(QStringLiteral("h"), jetzt, weckZeit);
    if (h < 24)
        return QString::number(h) + QStringLiteral(" h");
    return QString::number(Plattform::DatumDifferenz(QStringLiteral("d"), jetzt, weckZeit)) + QStringLiteral(" Tage");
}

QString FormNudgebell::LiveUpdateText(bool liveupdate, int intervall, const QString& startZeiten)
{
    if (!liveupdate)
        return QStringLiteral("Das Live-Update ist momentan deaktiviert.");
    if (intervall != 2)
        return QStringLiteral("Das Live-Update ist aktiviert.");
    const QString maske = startZeiten.left(7);
    const QString zeit = startZeiten.mid(7).trimmed();
    const QString ende = QStringLiteral(" um ") + zeit + QStringLiteral(" Uhr.");
    static const char* tage[] = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
    if (maske == QStringLiteral("0111110"))
        return QStringLiteral("Das Live-Update startet Werktags") + ende;
    if (maske == QStringLiteral("1111111"))
        return QStringLiteral("Das Live-Update startet jeden Tag") + ende;
    for (int i = 0; i < 7; ++i) {
        QString einer(7, QLatin1Char('0'));
        einer[i] = QLatin1Char('1');
        if (maske == einer)
            return QStringLiteral("Das Live-Update startet jeden ") + QString::fromUtf8(tage[i]) + ende;
    }
    static const char* kurz[] = {"So,", "Mo,", "Di,", "Mi,", "Do,", "Fr,", "Sa,"};
    QString liste;
    for (int i = 0; i < 7 && i < maske.size(); ++i)
        if (maske[i] == QLatin1Char('1'))
            liste += QString::fromLatin1(kurz[i]);
    if (liste.endsWith(QLatin1Char(',')))
        liste.chop(1);
    return QStringLiteral("Das Live-Update startet ") + liste + ende;
}

void FormNudgebell::Ausfüllen()
{
    m_eintraege.Clear();
    auto einfuegen = [this](const std::shared_ptr<cTermin>& t) {
        for (int i = 1; i <= m_eintraege.Count(); ++i) {
            if (m_eintraege(i)->WeckZeit > t->WeckZeit) {
                m_eintraege.Add(t, {}, i);
                return;
            }
        }
        m_eintraege.Add(t);
    };
    for (const auto& t : colErinnerungen)
        if (t->Aktiv)
            einfuegen(t);
    for (const auto& t : colTermine)
        if (t->Aktiv)
            einfuegen(t);
    const double jetzt = Plattform::Jetzt();
    for (const auto& s : colAufzeichnungen) {
        if (s->Ende < jetzt)
            continue;
        auto t = std::make_shared<cTermin>();
        t->Typ = 2;
        t->Intervall = 0;
        t->Aktiv = true;
        t->WeckZeit = s->Beginn;
        t->WeckText = Plattform::FormatDatum(s->Beginn, QStringLiteral("hh:nn")) + QLatin1Char(' ') + s->Titel +
                      QStringLiteral(" (Aufzeichnung ") + Plattform::FormatDatum(s->AufnahmeBeginn, QStringLiteral("hh:nn")) +
                      QStringLiteral(" bis ") + Plattform::FormatDatum(s->AufnahmeEnde, QStringLiteral("hh:nn")) + QLatin1Char(')');
        einfuegen(t);
    }
    int markiert = MarkierterEintrag();
    ListViewTermineListe->clear();
    for (const auto& t : m_eintraege) {
        auto* zeile = new QTreeWidgetItem(ListViewTermineListe);
        zeile->setText(0, Plattform::FormatDatum(t->WeckZeit, QStringLiteral("dd\\.mm\\.yy hh\\:nn")));
        zeile->setText(1, Plattform::FormatDatum(t->WeckZeit, QStringLiteral("ddd")));
        zeile->setText(2, NochText(jetzt, t->WeckZeit));
        zeile->setText(3, t->WeckText);
        zeile->setData(0, Qt::UserRole, t->Typ);
        const QIcon& icon = ImageListSymbole[std::clamp(int(t->Typ), 0, 2)];
        zeile->setIcon(0, t->Typ == 0 ? icon : QIcon(icon.pixmap(16, 16, QIcon::Disabled)));
    }
    markiert = std::min(markiert, ListViewTermineListe->topLevelItemCount());
    if (markiert >= 1) {
        QTreeWidgetItem* z = ListViewTermineListe->topLevelItem(markiert - 1);
        ListViewTermineListe->setCurrentItem(z);
        z->setSelected(true);
    }
    LabelAnzLiveUpdateEinstellungen->setText(LiveUpdateText(Liveupdate, LiveUpdateIntervall, LiveUpdateStartZeiten));
    LabelAnzLiveUpdateEinstellungen->repaint();
    Form_Resize();
}

int FormNudgebell::MarkierterEintrag() const
{
    if (ListViewTermineListe->topLevelItemCount() == 0)
        return 0;
    QTreeWidgetItem* z = ListViewTermineListe->currentItem();
    if (!z || !z->isSelected())
        return 0;
    return ListViewTermineListe->indexOfTopLevelItem(z) + 1;
}

std::shared_ptr<cTermin> FormNudgebell::TerminEditieren(const cTermin* termin)
{
    if (g_terminEditor)
        return g_terminEditor(termin);
    FormTermin editor;
    return editor.ShowAndGetTermin(termin);
}

void FormNudgebell::Favoritenhinweis(int typ)
{
    const bool termin = typ == 1;
    const QString text = (termin ? QStringLiteral("Dieser Termin wird über die Favoritenliste im ")
                                 : QStringLiteral("Diese Aufzeichnung wird über die Favoritenliste im ")) +
                         AppName + QStringLiteral(" gesteuert.\r\nMöchten Sie jetzt dorthin wechseln ?");
    if (Plattform::MsgBox(text, Box::YesNo | Box::Information, termin ? QStringLiteral("Termin") : QStringLiteral("Aufzeichnung")) ==
        Box::Yes)
        SteuertextAnGuidoraUebergeben(QStringLiteral("ShowFavoritenliste"));
}

void FormNudgebell::TerminBearbeiten()
{
    const int i = MarkierterEintrag();
    if (i == 0 || i > m_eintraege.Count())
        return;
    const std::shared_ptr<cTermin> eintrag = m_eintraege(i);
    if (eintrag->Typ == 0) {
        const auto neu = TerminEditieren(eintrag.get());
        if (neu) {
            eintrag->WeckZeit = neu->WeckZeit;
            eintrag->WeckText = neu->WeckText;
            eintrag->Intervall = neu->Intervall;
            eintrag->Aktiv = true;
            Ausfüllen();
            ModulTermine::TermineSpeichern();
        }
    } else {
        Favoritenhinweis(eintrag->Typ);
    }
}

void FormNudgebell::NeuerTermin()
{
    const auto neu = TerminEditieren(nullptr);
    if (!neu)
        return;
    colTermine.Add(neu);
    Ausfüllen();
    ModulTermine::TermineSpeichern();
}

void FormNudgebell::TerminLoeschen()
{
    const int i = MarkierterEintrag();
    if (i == 0 || i > m_eintraege.Count())
        return;
    const std::shared_ptr<cTermin> eintrag = m_eintraege(i);
    if (eintrag->Typ != 0) {
        Favoritenhinweis(eintrag->Typ);
        return;
    }
    if (Plattform::MsgBox(QStringLiteral("Möchten Sie den markierten Termin wirklich löschen ?"), Box::YesNo | Box::Question,
                          QStringLiteral("Termin löschen")) != Box::Yes)
        return;
    for (int k = 1; k <= colTermine.Count(); ++k) {
        if (colTermine(k)->WeckZeit == eintrag->WeckZeit && colTermine(k)->WeckText == eintrag->WeckText) {
            colTermine.Remove(k);
            break;
        }
    }
    Ausfüllen();
    ModulTermine::TermineSpeichern();
}

void FormNudgebell::HauptfensterAnzeigen()
{
    if (windowState() & Qt::WindowMinimized)
        setWindowState(Qt::WindowNoState);
    show();
    setVisible(true);
    repaint();
    DoEvents();
}

void FormNudgebell::RefreshTVDaten()
{
    // The listings changed: what runs now is read anew, even within the minute it was read.
    GemeinsamesModul::AktuellZeitstempel.clear();
    ModulMenue::MenueSendungenSetzen(false);
    LetzterMenueAufbau = Plattform::Jetzt();
    ModulTermine::TermineWeiterschalten();
    Ausfüllen();
    TaskBarIconAktualisieren();
}

void FormNudgebell::KurzZeitWeckerAktivieren(int16_t Minuten)
{
    ModulTermine::KurzZeitTerminAnlegen(Minuten);
    Ausfüllen();
    TaskBarIconAktualisieren();
}

bool FormNudgebell::WeckerBeenden(bool Nachfragen)
{
    if (Nachfragen && !BeendenNachfragen())
        return false;
    m_beendet = true;
    WeckTimer->stop();
    TermineSichern(Nachfragen);
    FormHinweis::Entladen();
    hide();
    FormAufzeichnungsHinweis::Entladen();
    FormSysFehler::Entladen();
    FormAufzeichnungsskript::Entladen();
    ModulMenue::MenuesEntladen();
    if (Tray)
        Tray->hide();
    QTimer::singleShot(0, qApp, [] { QApplication::quit(); });
    return true;
}

void FormNudgebell::EnablingAktualisieren()
{
    const bool an = MarkierterEintrag() >= 1;
    mnuEditieren->setEnabled(an);
    mnuLöschen->setEnabled(an);
}

// ---- tray icon -----------------------------------------------------------------------

QString FormNudgebell::TooltipText(const cTermin* termin, double jetzt)
{
    if (!termin)
        return QStringLiteral("Weckora");
    const qint64 d = Plattform::DatumDifferenz(QStringLiteral("d"), jetzt, termin->WeckZeit);
    QString tag;
    if (d == 0)
        tag = QStringLiteral("heute");
    else if (d == 1)
        tag = QStringLiteral("morgen");
    else if (d >= 2 && d <= 6)
        tag = Plattform::FormatDatum(termin->WeckZeit, QStringLiteral("ddd"));
    else
        tag = Plattform::FormatDatum(termin->WeckZeit, QStringLiteral("dd\\.mm\\."));
    if (termin->WeckText.toLower() == QStringLiteral("(kurzzeiterinnerung)"))
        return tag + QLatin1Char(' ') + Plattform::FormatDatum(termin->WeckZeit, QStringLiteral("hh\\:nn")) +
               QStringLiteral(" Kurzzeiterinnerung");
    return tag + QLatin1Char(' ') + termin->WeckText;
}

void FormNudgebell::TaskBarIconAktualisieren()
{
    const auto t = ModulErinnerungen::GetNaechsterTermin();
    Tag = TooltipText(t.get(), Plattform::Jetzt());
    TaskbarUpdateIcon(IconPicture[0], Tag);
}

void FormNudgebell::TaskbarUpdateIcon(const QIcon& icon, const QString& Tooltiptext)
{
    if (!Tray)
        return;
    Tray->setIcon(icon);
    // The notification area holds 63 characters and the end mark.
    Tray->setToolTip(Tooltiptext.left(63));
}

void FormNudgebell::TrayIconBlinken()
{
    TaskbarUpdateIcon(IconPicture[Blinkphase ? 0 : 1], Tag);
    Blinkphase = !Blinkphase;
}

void FormNudgebell::TrayDoppelklick()
{
    if (FormHinweis::Geladen() && FormHinweis::Instanz().isVisible())
        return;
    if (MitDoppelklickZumQuintaro)
        SteuertextAnGuidoraUebergeben(QStringLiteral("Aktivieren"));
    else
        HauptfensterAnzeigen();
}

void FormNudgebell::TrayRechtsklick()
{
    if (FormHinweis::Geladen() && FormHinweis::Instanz().isVisible())
        return;
    try {
        MenueZeigen(true);
    } catch (...) {
        // The menu stays hidden; nothing to tell the user.
    }
}

void FormNudgebell::MenueZeigen(bool)
{
    ModulMenue::MenueSendungenSetzen(true);
    int32_t x = 0, y = 0;
    ModulMausCursorPosition::GetMausCursorPosition(x, y);
    FormOrnavelMenue* h = ModulMenue::HauptMenue();
    h->move(x, y);
    FormOrnavelMenue::IntervallSetzen(h->TimerUnload, 100);
    h->PaintMenue(0, 0);
    h->show();
    h->activateWindow();
}

// ---- layout and events ---------------------------------------------------------------

void FormNudgebell::Form_Resize()
{
    if (NoEvent)
        return;
    const int breite = width();
    const int hoehe = height();
    auto nn = [](int v) { return std::max(v, 0); };
    PictureInfoBanner->setGeometry(0, 0, breite, PictureInfoBanner->height());
    StatusBar1->setGeometry(0, nn(hoehe - 20), breite, 20);
    const int knopfOben = nn(hoehe - StatusBar1->height() - cmdAusblenden->height());
    cmdAusblenden->move(nn((breite - cmdAusblenden->width()) / 2), knopfOben);
    Linie1->setGeometry(0, nn(knopfOben - 14), breite, 1);
    Linie2->setGeometry(0, nn(knopfOben - 13), breite, 1);
    FrameButtons->move(nn((breite - FrameButtons->width()) / 2), nn(Linie1->y() - FrameButtons->height()));
    const int listeOben = PictureInfoBanner->y() + PictureInfoBanner->height();
    ListViewTermineListe->setGeometry(0, listeOben, breite, nn(FrameButtons->y() - listeOben - 3));
    const int textBreite = LabelAnzLiveUpdateEinstellungen->fontMetrics().horizontalAdvance(LabelAnzLiveUpdateEinstellungen->text());
    LabelAnzLiveUpdateEinstellungen->setFixedWidth(textBreite + 2);
    LabelAnzLiveUpdateEinstellungenStartLink->adjustSize();
    LabelAnzLiveUpdateEinstellungenStartLink->move(LabelAnzLiveUpdateEinstellungen->x() + LabelAnzLiveUpdateEinstellungen->width() + 8,
                                                   LabelAnzLiveUpdateEinstellungen->y());
}

void FormNudgebell::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    Form_Resize();
}

void FormNudgebell::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized) && !NoEvent) {
        QTimer::singleShot(0, this, [this] {
            hide();
            setWindowState(Qt::WindowNoState);
            TaskBarIconAktualisieren();
        });
    } else if (e->type() == QEvent::ActivationChange && isActiveWindow()) {
        ListViewTermineListe->viewport()->update();
    }
}

bool FormNudgebell::Form_QueryUnload(bool schliessfeld)
{
    if (m_beendet)
        return true;
    if (schliessfeld)
        return WeckerBeenden(true);
    TermineSichern(false);
    return true;
}

void FormNudgebell::closeEvent(QCloseEvent* e)
{
    // Only the window system's close box arrives spontaneously.
    if (Form_QueryUnload(e->spontaneous()))
        e->accept();
    else
        e->ignore();
}

void FormNudgebell::TermineSichern(bool melden)
{
    // Before the settings were read the list is not the stored one: saving it would wipe them.
    if (!m_termineGeladen)
        return;
    try {
        ModulTermine::TermineSpeichern();
    } catch (const Laufzeitfehler& e) {
        qWarning("Weckora: Termine nicht gespeichert: %s", qPrintable(e.Beschreibung));
        if (melden && colTermine.Count() > 0)
            Fehler(e);
    }
}

bool FormNudgebell::eventFilter(QObject* o, QEvent* e)
{
    if (!ListViewTermineListe || !LabelAnzLiveUpdateEinstellungenStartLink)
        return QWidget::eventFilter(o, e);
    if (o == ListViewTermineListe && e->type() == QEvent::FocusIn) {
        EnablingAktualisieren();
    } else if (o == ListViewTermineListe && e->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(e)->key();
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            Abgesichert([this] { TerminBearbeiten(); });
            return true;
        }
    } else if (o == ListViewTermineListe && e->type() == QEvent::KeyRelease) {
        if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete)
            Abgesichert([this] { TerminLoeschen(); });
        EnablingAktualisieren();
    } else if (o == ListViewTermineListe->viewport() && e->type() == QEvent::MouseButtonRelease) {
        auto* m = static_cast<QMouseEvent*>(e);
        EnablingAktualisieren();
        if (m->button() == Qt::RightButton) {
            PopupTerminliste->setDefaultAction(MarkierterEintrag() >= 1 ? mnuEditieren : nullptr);
            PopupTerminliste->popup(m->globalPosition().toPoint());
        }
    } else if (o == PictureInfoBanner && e->type() == QEvent::MouseButtonRelease) {
        auto* m = static_cast<QMouseEvent*>(e);
        const auto alle = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
        if (m->button() == Qt::RightButton && (m->modifiers() & alle) == alle)
            Abgesichert([this] { MenueZeigen(false); });
    } else if (o == LabelAnzLiveUpdateEinstellungenStartLink && e->type() == QEvent::MouseButtonRelease) {
        LiveUpdateStartLink_MouseUp();
    }
    return QWidget::eventFilter(o, e);
}

void FormNudgebell::Fehler(const Laufzeitfehler& e)
{
    FehlerMelden(e);
}

bool FormNudgebell::EinstellungenAbgesichertLaden()
{
    try {
        return EinstellungenLaden();
    } catch (const Laufzeitfehler& e) {
        // A damaged settings file is left as it is for its repair; the program cannot run on it.
        Fehler(e);
        return false;
    }
}

// ---- the timer cycle -----------------------------------------------------------------

void FormNudgebell::WeckTimer_Timer()
{
    if (WeckTimerBeschäftigt || m_beendet)
        return;
    try {
        const double jetzt = Plattform::Jetzt();
        const bool fuenf = Plattform::Minute(jetzt) % 5 == 0 && Plattform::Sekunde(jetzt) == 0;
        const bool ueberfaellig = LetzterMenueAufbau != 0 && Plattform::DatumDifferenz(QStringLiteral("n"), LetzterMenueAufbau, jetzt) > 5;
        if ((fuenf || ueberfaellig) && !ModulProzessliste::ProzessLaeuft(QStringLiteral("listfetch.exe"))) {
            WeckTimerBeschäftigt = true;
            ModulMenue::MenueSendungenSetzen(false);
            LetzterMenueAufbau = jetzt;
            WeckTimerBeschäftigt = false;
        }
        if (Plattform::Sekunde(jetzt) == 0) {
            WeckTimerBeschäftigt = true;
            ModulTermine::TermineWeiterschalten();
            Ausfüllen();
            TaskBarIconAktualisieren();
            WeckTimerBeschäftigt = false;
        }

        QString text;
        FormHinweis* hinweis = FormHinweis::Geladen() ? &FormHinweis::Instanz() : nullptr;
        if (hinweis && hinweis->isVisible()) {
            text = hinweis->LabelHinweisText->text();
            if (!text.endsWith(CRLF))
                text += CRLF;
        }
        const bool gefeuert = cWeckplan(colTermine, colErinnerungen).FaelligeSammeln(jetzt, text);

        if (gefeuert) {
            WeckTimerBeschäftigt = true;
            if (g_schlaefer)
                g_schlaefer(1200);
            else
                QThread::msleep(1200);
            FormHinweis& h = FormHinweis::Instanz();
            h.LabelHinweisTitel->setText(QStringLiteral("Termin"));
            h.setWindowTitle(QStringLiteral("Termin"));
            if (text.endsWith(CRLF))
                text.chop(2);
            h.LabelHinweisText->setText(text);
            h.Fit();
            if (TerminePassivAnzeigen) {
                h.setAttribute(Qt::WA_ShowWithoutActivating, true);
                h.setVisible(true);
            } else {
                h.setAttribute(Qt::WA_ShowWithoutActivating, false);
                h.setWindowFlag(Qt::WindowStaysOnTopHint, true);
                h.show();
                ModulForceFore::ForceForeground(&h);
            }
            try {
                const QString wave = EigeneWaveDatei.trimmed();
                if (wave.isEmpty()) {
                    ModulWaveAbspielen::Systemton();
                } else if (!SoundkarteVorhanden()) {
                    ModulWaveAbspielen::SystemtonStatt(QStringLiteral("Kein Tonausgabegerät gefunden"), wave);
                    ModulWaveAbspielen::Systemton();
                } else
                    ModulWaveAbspielen::WaveAbspielen(wave);
            } catch (...) {
                ModulWaveAbspielen::Systemton();
            }
            QApplication::setOverrideCursor(Qt::WaitCursor);
            try {
                ModulMenue::MenueSendungenSetzen(false);
                LetzterMenueAufbau = jetzt;
                GemeinsamesModul::MarkierungenAktualisieren(false, false);
                ModulErinnerungen::ErinnerungenLaden();
                ModulErinnerungen::AufzeichnungenLaden();
                Ausfüllen();
                TaskBarIconAktualisieren();
                ModulTermine::TermineSpeichern();
            } catch (...) {
                QApplication::restoreOverrideCursor();
                throw;
            }
            QApplication::restoreOverrideCursor();
            WeckTimerBeschäftigt = false;
        }

        AufnahmeSteuern(jetzt);
        LiveUpdateSteuern(jetzt);
        LiveUpdateLinkSteuern();
    } catch (const Laufzeitfehler& e) {
        WeckTimerBeschäftigt = false;
        Fehler(e);
    } catch (const std::exception& e) {
        WeckTimerBeschäftigt = false;
        Fehler(Laufzeitfehler(5, QString::fromLocal8Bit(e.what()), QStringLiteral("WeckTimer_Timer")));
    }
}

void FormNudgebell::AufnahmeSteuern(double jetzt)
{
    if (Skript::SkriptDateiname.isEmpty() || !TVAnwendungNutzen)
        return;
    WeckTimerBeschäftigt = true;
    try {
        if (AktuelleAufnahme.isEmpty()) {
            if (TVAnwendungHinweis) {
                if (const auto bald = AufnahmeInEinerMinute()) {
                    const QString marke = Plattform::FormatDatum(bald->Beginn, QStringLiteral("yyyymmddhhnnss"));
                    if (marke != LetzterAufnahmeHinweis) {
                        LetzterAufnahmeHinweis = marke;
                        FormAufzeichnungsHinweis::Instanz().show();
                    }
                }
            }
            if (const auto aufnahme = LaufendeAufnahme(true)) {
                FormAufzeichnungsHinweis::Entladen();
                AktuelleAufnahme = AufnahmeSchluessel(*aufnahme);
                Skript::AufnahmeTitel = aufnahme->Titel;
                Skript::AufnahmeKanal = ModulMenue::KanalWert(aufnahme->SenderKennung);
                if (!Skript::TVAnwendungLaeuft()) {
                    if (TVAnwendungPCMute)
                        ModulStummschaltung::PCStummSchalten();
                    Skript::AnwendungStartenAusfuehren();
                }
                if (Skript::TVAnwendungLaeuft()) {
                    if (!Skript::AufnahmeKanal.isEmpty())
                        Skript::KanalWechselnAusfuehren();
                    if (Skript::TVAnwendungLaeuft())
                        Skript::AufnahmeStartenAusfuehren();
                }
                aufnahme->TempInfo = QStringLiteral("InAufnahme");
            }
        } else if (!Skript::TVAnwendungLaeuft()) {
            AktuelleAufnahme.clear();
        } else if (const auto aufnahme = AufnahmeZuSchluessel(AktuelleAufnahme); !aufnahme) {
            AktuelleAufnahme.clear();
        } else if (aufnahme->AufnahmeEnde < jetzt) {
            if (Plattform::DatumDifferenz(QStringLiteral("n"), aufnahme->AufnahmeEnde, jetzt) <= 2) {
                if (Skript::TVAnwendungLaeuft())
                    Skript::AufnahmeBeendenAusfuehren();
                if (Skript::TVAnwendungLaeuft()) {
                    Skript::AnwendungBeendenAusfuehren();
                    if (TVAnwendungPCMute)
                        ModulStummschaltung::PCStummschaltungZuruecksetzen();
                }
            }
            AktuelleAufnahme.clear();
        }
    } catch (...) {
        WeckTimerBeschäftigt = false;
        throw;
    }
    WeckTimerBeschäftigt = false;
}

// ---- the scheduled live update -------------------------------------------------------

void FormNudgebell::LiveUpdateZeile(const QString& text)
{
    LabelAnzLiveUpdateEinstellungen->setText(text);
    LabelAnzLiveUpdateEinstellungen->repaint();
}

void FormNudgebell::ListfetchStarten(bool regel01)
{
    QString parameter;
    if (regel01)
        parameter = ShowFreshKick ? QStringLiteral("/liveupdate /onlyuseWinConnection")
                                  : QStringLiteral("/hidden /liveupdate /onlyuseWinConnection");
    else
        parameter = ShowFreshKick ? QString() : QStringLiteral("/hidden");
    qint64 pid = 0;
    ModulDateiStarten::DateiStarten(ModulGrundbefehle::BackslashAnhaengen(ProgrammPath) + QStringLiteral("listfetch.exe"), parameter,
                                    ShowFreshKick ? 6 : 1, &pid);
    if (m_listfetch > 0)
        m_listfetchFrueher << m_listfetch;
    m_listfetch = pid;
    m_listfetchErgebnis.reset();
}

void FormNudgebell::ListfetchBeobachten()
{
    m_listfetchFrueher.removeIf([](qint64 pid) { return Plattform::Prozessergebnis(pid).has_value(); });
    if (m_listfetch <= 0)
        return;
    if (const std::optional<int> ergebnis = Plattform::Prozessergebnis(m_listfetch)) {
        m_listfetch = 0;
        if (*ergebnis >= 0)
            m_listfetchErgebnis = ergebnis;
    }
}

void FormNudgebell::LiveUpdateSteuern(double jetzt)
{
    ListfetchBeobachten();
    if (!Liveupdate)
        return;
    // Without a link, listfetch either does not serve its status yet (it is starting) and the
    // link is tried again on the next tick, or it has ended already (a quick run): then its
    // exit code tells whether it finished or failed.
    auto ohneLink = [this] {
        ListfetchBeobachten();
        if (m_listfetch > 0)
            return;
        LiveUpdateStatus = !m_listfetchErgebnis ? 99 : *m_listfetchErgebnis == 0 ? 4 : 5;
        m_listfetchErgebnis.reset();
    };
    auto linkAufbauen = [this, &ohneLink] {
        const QString thema = QStringLiteral("listfetch|") + QString::fromLatin1(FormStatus::LinkTopic);
        if (ReceivedFreshKickStatuslabel->LinkMode() == 0 &&
            !ReceivedFreshKickStatuslabel->Verknuepfen(thema, QString::fromLatin1(FormStatus::ItemStatusLabel))) {
            ohneLink();
            return;
        }
        if (ReceivedFreshKickStatusCode->LinkMode() == 0 &&
            !ReceivedFreshKickStatusCode->Verknuepfen(thema, QString::fromLatin1(FormStatus::ItemStatusCode)))
            ohneLink();
    };
    auto ende = [this](const QString& zeile) {
        LiveUpdateGestartet = false;
        LiveUpdateStatus = 0;
        TaskBarIconAktualisieren();
        LiveUpdateZeile(zeile);
        Form_Resize();
    };
    auto wirdGestartet = [this] {
        LabelAnzLiveUpdateEinstellungenStartLink->hide();
        LiveUpdateZeile(QStringLiteral("Das Live-Update wird gestartet."));
    };

    if (LiveUpdateIntervall == 0 || LiveUpdateIntervall == 1) {
        if (GetAktiveDFUEVerbindung().isEmpty())
            LiveUpdateErledigt = false;
        if (!GetAktiveDFUEVerbindung().isEmpty() && !LiveUpdateErledigt) {
            switch (LiveUpdateStatus) {
            case 0: {
                const Variant letztes = ModulEinstellungsarray::GetEinstellung(Slot::LetztesFreshKick);
                LetztesFreshKick = letztes.IstEmpty() || letztes.IstNull() ? 0 : letztes.ToDatum();
                if (LiveUpdateIntervall == 0 ||
                    Plattform::FormatDatum(LetztesFreshKick, QStringLiteral("dd\\.mm\\.yyyy")) !=
                        Plattform::FormatDatum(jetzt, QStringLiteral("dd\\.mm\\.yyyy"))) {
                    LiveUpdateCountdown = 60;
                    LiveUpdateStatus = 1;
                } else {
                    LiveUpdateErledigt = true;
                    LiveUpdateGestartet = false;
                    LiveUpdateStatus = 0;
                }
                break;
            }
            case 1:
                if (--LiveUpdateCountdown <= 0) {
                    LiveUpdateStatus = 2;
                    Tag = QStringLiteral("Live-Update gestartet");
                    wirdGestartet();
                    TaskbarUpdateIcon(IconPicture[0], Tag);
                }
                break;
            case 2:
                TrayIconBlinken();
                LiveUpdateGestartet = true;
                ListfetchStarten(true);
                LiveUpdateStatus = 3;
                break;
            case 3:
                TrayIconBlinken();
                linkAufbauen();
                break;
            case 4:
                ende(QStringLiteral("Das Live-Update ist abgeschlossen."));
                LiveUpdateCountdown = 60;
                LiveUpdateErledigt = true;
                break;
            case 5:
            case 99:
                ende(QStringLiteral("Das Live-Update ist abgebrochen."));
                LiveUpdateCountdown = 60;
                LiveUpdateErledigt = false;
                break;
            default:
                break;
            }
        } else if (LiveUpdateGestartet) {
            LiveUpdateGestartet = false;
            LiveUpdateCountdown = 0;
            LiveUpdateStatus = 0;
            TaskBarIconAktualisieren();
        }
        return;
    }

    if (LiveUpdateIntervall == 2 || (LiveUpdateIntervall == 3 && LiveUpdateStatus > 0)) {
        const int wt = Plattform::Wochentag(jetzt);
        bool passt = false;
        if (LiveUpdateStartZeiten.size() >= wt && LiveUpdateStartZeiten[wt - 1] == QLatin1Char('1')) {
            double zeit = 0;
            if (Plattform::TextZuDatumLokal(LiveUpdateStartZeiten.mid(7, 5), zeit))
                passt = Plattform::FormatDatum(jetzt, QStringLiteral("hh\\:nn")) == Plattform::FormatDatum(zeit, QStringLiteral("hh\\:nn"));
        }
        if (passt) {
            if (!LiveUpdateZeitErreicht) {
                LiveUpdateStatus = 1;
                LiveUpdateZeitErreicht = true;
                wirdGestartet();
                Form_Resize();
            }
        } else {
            LiveUpdateZeitErreicht = false;
        }
        switch (LiveUpdateStatus) {
        case 1:
            TrayIconBlinken();
            LiveUpdateGestartet = true;
            ListfetchStarten(false);
            LiveUpdateStatus = 3;
            break;
        case 3:
            TrayIconBlinken();
            linkAufbauen();
            break;
        case 4:
            ende(QStringLiteral("Das Live-Update ist abgeschlossen."));
            break;
        case 5:
        case 99:
            ende(QStringLiteral("Das Live-Update ist abgebrochen."));
            break;
        default:
            break;
        }
    }

    if (LiveUpdateIntervall == 3) {
        const qint64 stunden = LetztesFreshKick == 0 ? 12 : Plattform::DatumDifferenz(QStringLiteral("h"), LetztesFreshKick, jetzt);
        if (stunden >= 12 && LiveUpdateStatus == 0 && !LiveUpdateGestartet) {
            LiveUpdateStatus = 1;
            LiveUpdateZeitErreicht = true;
            wirdGestartet();
            LetztesFreshKick = jetzt;
        }
    }
}

void FormNudgebell::LiveUpdateLinkSteuern()
{
    QLabel* link = LabelAnzLiveUpdateEinstellungenStartLink;
    if (!link->isHidden() && (LiveUpdateStatus > 0 || LiveUpdateGestartet)) {
        link->hide();
        LabelAnzLiveUpdateEinstellungen->repaint();
    } else if (link->isHidden() && LiveUpdateStatus == 0 && !LiveUpdateGestartet) {
        link->show();
        LabelAnzLiveUpdateEinstellungen->repaint();
    }
}

void FormNudgebell::StatusCode_Change()
{
    const QString code = ReceivedFreshKickStatusCode->Text();
    if (code == QStringLiteral("-99"))
        LiveUpdateStatus = 4;
    else if (code == QStringLiteral("-98"))
        LiveUpdateStatus = 5;
    WeckTimer_Timer();
}

void FormNudgebell::StatusLabel_Change()
{
    Tag = ReceivedFreshKickStatuslabel->Text();
    TaskbarUpdateIcon(IconPicture[0], Tag);
}

void FormNudgebell::LiveUpdateStartLink_MouseUp()
{
    try {
        ModulDateiStarten::DateiStarten(ProgrammPath + QStringLiteral("listfetch.exe"), QString(), 1);
    } catch (const Laufzeitfehler& e) {
        Fehler(e);
    }
}
