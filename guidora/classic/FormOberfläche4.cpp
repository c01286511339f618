// Controls, load, layout, resize, close box, hot keys, menu pictures, the page builders'
// frame and the page calls.
#include "guidora/classic/FormOberfläche4.h"
#include "controls/Datestrip/Datestrip.h"
#include "controls/GlossKnob/GlossKnob.h"
#include "controls/Sidebar/Sidebar.h"
#include "guidora/core/ModulMain.h"
#include "guidora/core/ModulSeitenanzeige.h"
#include "guidora/core/ModulSteuerelemente.h"
#include "guidora/core/Sanduhr.h"
#include "guidora/pages/Bildfeld.h"
#include "guidora/pages/ModulBlankseiten.h"
#include "guidora/pages/ModulBrowserSteuerzentrale.h"
#include "guidora/pages/ModulErsatzbilder.h"
#include "guidora/pages/ModulTastencodes.h"
#include "guidora/pages/Seitenbrowser.h"
#include "platform/core/Laufzeitfehler.h"
#include "shared/Einstellungen.h"
#include "shared/GemeinsamesModul.h"
#include "shared/ModulMenueBitmaps.h"
#include "shared/Twips.h"
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>

using namespace ModulMain;

namespace {
int NN(int wert)
{
    return wert < 0 ? 0 : wert;
}

void Spur(const QString& text)
{
    if (ServiceModus)
        GemeinsamesModul::LogZeileSchreiben(ProgrammPath + QStringLiteral("guidora.log"), text, true, true);
}
}

FormOberfläche4::FormOberfläche4(QWidget* eltern) : QMainWindow(eltern)
{
    setObjectName(QStringLiteral("FormOberfläche4"));
    setWindowTitle(AppName().isEmpty() ? QStringLiteral("Velmora Quintaro") : AppName());
    Bauer.ShowAktuell = [this](int16_t nr, double d) { m_bauer.ShowAktuell(nr, d); };
    Bauer.ShowSuche = [this](const QString& t, const QString& w, const QString& b, const QString& f) {
        return m_bauer.ShowSuche(t, w, b, f);
    };
    Bauer.ShowPrimetime = [this](double d, int16_t m) { m_bauer.ShowPrimetime(d, m); };
    Bauer.ShowDownloadsuche = [this] { m_bauer.ShowDownloadsuche(); };
    Bauer.ShowTagestipps = [this](double d) { m_bauer.ShowTagestipps(d); };
    Bauer.ShowBereich = [this](double v, double b, double d) { m_bauer.ShowBereich(v, b, d); };
    Bauer.ShowTabelle = [this](double d) { m_bauer.ShowTabelle(d); };
    Bauer.ShowSendungsDetails = [this](int32_t pos, bool n, const TextListe* w, const QString& datei, const QString& titel,
                                       bool neu) { m_bauer.ShowSendungsDetails(pos, n, w, datei, titel, neu); };
    Bauer.ShowFavoriten = [this] { m_bauer.ShowFavoriten(); };
    Bauer.ShowArchiv = [this] { m_bauer.ShowArchiv(); };
    Bauer.ShowFilter = [this](const TextListe& k) { return m_bauer.ShowFilter(k); };
    Bauer.ShowFinder = [this](const QString& n, const QString& b, const QString& s) { return m_bauer.ShowFinder(n, b, s); };
    PopupZeigen = [](QMenu* menue, QAction* vorgabe) {
        menue->setDefaultAction(vorgabe);
        menue->popup(QCursor::pos());
    };
    SteuerelementeAnlegen();
    MenuesAnlegen();
    Form_Load();
    SteuerzentraleAnbinden();
    // The design size; the start-up sets the saved size or the window state.
    resize(1024, 740);
}

FormOberfläche4::~FormOberfläche4()
{
    if (ModulMain::AktiverBrowser == Hauptbrowser)
        ModulMain::AktiverBrowser = nullptr;
    ModulBrowserSteuerzentrale::Hauptfensteranbindung = {};
}

void FormOberfläche4::Ereignis(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const Laufzeitfehler& e) {
        Sanduhr::Aus();
        FehlerAnzeigen(QStringLiteral("Bei der Ausführung ist ein Fehler aufgetreten."), e);
    } catch (const std::exception& e) {
        Sanduhr::Aus();
        FehlerAnzeigen(QStringLiteral("Bei der Ausführung ist ein Fehler aufgetreten."),
                       Laufzeitfehler(1, QString::fromLocal8Bit(e.what()), QStringLiteral("FormOberfläche4")));
    }
}

QImage FormOberfläche4::Bild(const QString& name) const
{
    return ModulErsatzbilder::Bild(ProgrammPath, name);
}

void FormOberfläche4::SteuerelementeAnlegen()
{
    m_innen = new QWidget(this);
    m_innen->setObjectName(QStringLiteral("Innenbereich"));
    setCentralWidget(m_innen);
    m_innen->installEventFilter(this);
    const auto bildfeld = [this](QWidget* in, const char* name, const char* datei) {
        auto* b = new Bildfeld(in, QString::fromUtf8(name));
        if (datei) {
            const QImage bild = Bild(QString::fromUtf8(datei));
            b->BildSetzen(QPixmap::fromImage(bild));
            if (!bild.isNull())
                b->resize(bild.size());
        }
        return b;
    };

    Hauptbrowser = new Seitenbrowser(m_innen, QStringLiteral("WebBrowser"), ProgrammPath);
    Werbebrowser = new Seitenbrowser(m_innen, QStringLiteral("WerbeWebBrowser"), ProgrammPath);
    Werbebrowser->hide();

    PictureTopBannerFrame = bildfeld(m_innen, "PictureTopBannerFrame", nullptr);
    PictureTopbanner = bildfeld(PictureTopBannerFrame, "PictureTopbanner", "velmora4_topbanner.gif");
    PictureTopbannerRepeat = bildfeld(m_innen, "PictureTopbannerRepeat", "velmora4_topbanner-repeat.gif");
    PictureTopbannerRepeat->hide();
    PictureTopBannerFrame->resize(1000, PictureTopbanner->height());

    PictureBottomFrame = bildfeld(m_innen, "PictureBottomFrame", nullptr);
    PictureBottomA = bildfeld(PictureBottomFrame, "PictureBottomA", "velmora4_bottom-a.gif");
    PictureBottomARepeat = bildfeld(PictureBottomFrame, "PictureBottomARepeat", "velmora4_bottom-a-repeat.gif");
    PictureBottomARepeat->hide();
    PictureBottomB = bildfeld(PictureBottomFrame, "PictureBottomB", "velmora4_bottom-b.gif");
    PictureAnschlussSpezialbuttonsRechts = bildfeld(PictureBottomFrame, "PictureAnschlussSpezialbuttonsRechts",
                                                    "velmora4_bottom-anschluss.gif");
    PictureAnschlussSpezialbuttonsRechts->hide();
    PictureBottomFrame->resize(1000, PictureBottomA->height());

    PictureLeftBanner = bildfeld(m_innen, "PictureLeftBanner", "velmora4_leftbanner.gif");
    PictureRightBanner = bildfeld(m_innen, "PictureRightBanner", nullptr);
    PictureDuD = bildfeld(m_innen, "PictureDuD", nullptr);
    PictureDuD->hide();
    PictureDPIMessungFrame = bildfeld(m_innen, "PictureDPIMessungFrame", nullptr);
    LabelDPIMessungLabel = new QLabel(QStringLiteral("DPI"), PictureDPIMessungFrame);
    LabelDPIMessungLabel->setObjectName(QStringLiteral("LabelDPIMessung"));
    // A fixed point size, so the label grows with the screen's dpi only (large fonts).
    QFont dpiSchrift(QStringLiteral("MS Sans Serif"));
    dpiSchrift.setPointSize(8);
    LabelDPIMessungLabel->setFont(dpiSchrift);
    LabelDPIMessungLabel->adjustSize();
    PictureDPIMessungFrame->resize(LabelDPIMessungLabel->size());
    PictureDPIMessungFrame->hide();

    SidebarFavoriten = new Sidebar(m_innen);
    SidebarFavoriten->setObjectName(QStringLiteral("SidebarFavoriten"));
    SidebarPrimeTimes = new Sidebar(m_innen);
    SidebarPrimeTimes->setObjectName(QStringLiteral("SidebarPrimeTimes"));
    TagesButtonLeiste = new Datestrip(m_innen);
    TagesButtonLeiste->setObjectName(QStringLiteral("TagesButtonLeiste"));

    auto* vorlage = new GlossKnob(PictureBottomB);
    vorlage->setObjectName(QStringLiteral("cmdSpezialButton"));
    vorlage->hide();
    cmdSpezialButton << vorlage;

    BackButtonNormal = QPixmap::fromImage(Bild(QStringLiteral("velmora4_back-normal.gif")));
    BackButtonGedrückt = QPixmap::fromImage(Bild(QStringLiteral("velmora4_back-gedrueckt.gif")));
    BackButton = new Bildfeld(m_innen, QStringLiteral("BackButton"));
    BackButton->setToolTip(QStringLiteral("zurück [ESC]"));
    BackButton->resize(BackButtonNormal.isNull() ? QSize(24, 24) : BackButtonNormal.size());
    BackButton->setCursor(Qt::PointingHandCursor);
    BackButton->hide();

    connect(SidebarFavoriten, &Sidebar::ButtonClick, this,
            [this](const QString& k, const QString& t) { Ereignis([&] { SidebarFavoriten_ButtonClick(k, t); }); });
    connect(SidebarFavoriten, &Sidebar::MouseUp, this,
            [this](int16_t b, int16_t s, float x, float y) { Ereignis([&] { SidebarFavoriten_MouseUp(b, s, x, y); }); });
    connect(SidebarFavoriten, &Sidebar::DragAndDropStart, this,
            [this](const QString& k, int32_t x, int32_t y, int32_t dx, int32_t dy, int32_t w, int32_t h) {
                Ereignis([&] { SidebarFavoriten_DragAndDropStart(k, x, y, dx, dy, w, h); });
            });
    connect(SidebarFavoriten, &Sidebar::DragAndDropMouseMove, this,
            [this](const QString& k, int32_t x, int32_t y, int32_t rx, int32_t ry) {
                Ereignis([&] { SidebarFavoriten_DragAndDropMouseMove(k, x, y, rx, ry); });
            });
    connect(SidebarFavoriten, &Sidebar::DragAndDropStop, this, [this] { Ereignis([&] { SidebarFavoriten_DragAndDropStop(); }); });
    connect(SidebarPrimeTimes, &Sidebar::ButtonClick, this,
            [this](const QString& k, const QString& t) { Ereignis([&] { SidebarPrimeTimes_ButtonClick(k, t); }); });
    connect(SidebarPrimeTimes, &Sidebar::DragAndDropStart, this,
            [this](const QString& k, int32_t x, int32_t y, int32_t dx, int32_t dy, int32_t w, int32_t h) {
                Ereignis([&] { SidebarPrimeTimes_DragAndDropStart(k, x, y, dx, dy, w, h); });
            });
    connect(SidebarPrimeTimes, &Sidebar::DragAndDropMouseMove, this,
            [this](const QString& k, int32_t x, int32_t y, int32_t rx, int32_t ry) {
                Ereignis([&] { SidebarPrimeTimes_DragAndDropMouseMove(k, x, y, rx, ry); });
            });
    connect(SidebarPrimeTimes, &Sidebar::DragAndDropStop, this, [this] { Ereignis([&] { SidebarPrimeTimes_DragAndDropStop(); }); });
    connect(TagesButtonLeiste, &Datestrip::TagFeldClick, this,
            [this](int16_t i, int16_t b) { Ereignis([&] { TagesButtonLeiste_TagFeldClick(i, b); }); });
    connect(TagesButtonLeiste, &Datestrip::WocheFeldMouseUp, this,
            [this](int16_t b, int16_t s) { Ereignis([&] { TagesButtonLeiste_WocheFeldMouseUp(b, s); }); });
    BackButton->MausRunter = [this](int b, int s, int x, int y) { Ereignis([&] { BackButton_MouseDown(b, s, x, y); }); };
    BackButton->MausHoch = [this](int b, int s, int x, int y) { Ereignis([&] { BackButton_MouseUp(b, s, x, y); }); };

    BrowserVerbinden();
    if (!ModulMain::AktiverBrowser)
        ModulMain::AktiverBrowser = Hauptbrowser;

    AktuelleSendungenTimer.setInterval(10000);
    connect(&AktuelleSendungenTimer, &QTimer::timeout, this, [this] { Ereignis([&] { AktuelleSendungenTimer_Timer(); }); });
    TimerSeiteRefresh.setInterval(10000);
    connect(&TimerSeiteRefresh, &QTimer::timeout, this, [this] { Ereignis([&] { TimerSeiteRefresh_Timer(); }); });
    TimerNavigate.setInterval(10);
    connect(&TimerNavigate, &QTimer::timeout, this, [this] { Ereignis([&] { TimerNavigate_Timer(); }); });
    TimerWebbrowserFocus.setInterval(10);
    connect(&TimerWebbrowserFocus, &QTimer::timeout, this, [this] { Ereignis([&] { TimerWebbrowserFocus_Timer(); }); });
    AktuelleSendungenTimer.start();
    TimerSeiteRefresh.start();
}

void FormOberfläche4::Form_Load()
{
    SidebarFavoriten->DragUndDropErlauben = true;
    SidebarPrimeTimes->DragUndDropErlauben = false;
    TagesButtonLeiste->move(209, 11);
    BackButton->BildSetzen(BackButtonNormal);
    PictureTopBannerFrame->HintergrundSetzen(QColor(100, 132, 198));
    PictureBottomFrame->HintergrundSetzen(QColor(0, 132, 198));
    PictureBottomB->HintergrundSetzen(PictureBottomFrame->Hintergrund());
    PictureBottomA->HintergrundSetzen(PictureBottomFrame->Hintergrund());
    Hauptbrowser->lower();
    for (QWidget* w : std::initializer_list<QWidget*>{PictureBottomFrame, PictureTopBannerFrame, TagesButtonLeiste, SidebarFavoriten,
                                                      SidebarPrimeTimes, PictureAnschlussSpezialbuttonsRechts, PictureDuD})
        w->raise();
    BackButton->raise();
    // A browser's first page gives the window its drawing surface; a window shown before
    // that is made anew on the first page and comes back without its maximised state.
    Werbebrowser->Navigate(ProgrammPath + QStringLiteral("blank.html"));
}

void FormOberfläche4::OberflächeOrdnen()
{
    Spur(QStringLiteral("Start          : ModulDarstellung.OberflächeOrdnen"));
    const bool leisten = !Einstellungen.ModusTabellarischeSicht && !(ProgrammBeschäftigt && Einstellungen.TabSichtBeiStart);
    const int W = m_innen->width();
    const int H = m_innen->height();
    const int links = PictureLeftBanner->HatBild() ? PictureLeftBanner->width() : 0;
    const int rechts = PictureRightBanner->HatBild() ? PictureRightBanner->width() : 0;
    PictureLeftBanner->setVisible(links != 0);
    PictureRightBanner->setVisible(rechts != 0);
    Spur(QStringLiteral("Nächster Befehl: 'Hauptelemente ordnen"));

    PictureTopBannerFrame->setGeometry(0, 0, NN(W), PictureTopbanner->height());
    const int unten = PictureBottomA->height();
    PictureBottomFrame->setGeometry(0, H - unten, NN(W), unten);
    PictureAnschlussSpezialbuttonsRechts->move(PictureBottomFrame->width() - PictureAnschlussSpezialbuttonsRechts->width(), 0);
    PictureAnschlussSpezialbuttonsRechts->setVisible(PictureAnschlussSpezialbuttonsRechts->HatBild());
    const int T = PictureTopBannerFrame->y() + PictureTopBannerFrame->height();
    const int untenTop = PictureBottomFrame->y();
    PictureLeftBanner->setGeometry(0, T, PictureLeftBanner->width(), NN(untenTop - T));
    PictureRightBanner->setGeometry(W - rechts, T, PictureRightBanner->width(), NN(untenTop - T));

    SidebarFavoriten->setGeometry(PictureLeftBanner->x() + links, T, leisten ? SidebarFavoriten->ButtonWidth : 0, NN(untenTop - T));
    SidebarFavoriten->setVisible(leisten);
    SidebarFavoriten->Paint();
    const int primeBreite = leisten ? SidebarPrimeTimes->ButtonWidth : 0;
    SidebarPrimeTimes->setGeometry(PictureRightBanner->x() - primeBreite, T, primeBreite, NN(untenTop - T));
    SidebarPrimeTimes->setVisible(leisten);
    SidebarPrimeTimes->Paint();

    const int bLinks = SidebarFavoriten->x() + (leisten ? SidebarFavoriten->width() : -2);
    const int bRechts = leisten ? SidebarPrimeTimes->x() : W + 2;
    Hauptbrowser->setGeometry(bLinks, T - 2, NN(bRechts - bLinks), NN(H - T - PictureBottomFrame->height()) + 5);
    Werbebrowser->setVisible(false);
    Spur(QStringLiteral("Nächster Befehl: 'Unterelemente ordnen"));

    PictureTopbanner->move(0, 0);
    if (PictureTopbanner->width() < PictureTopBannerFrame->width())
        PictureTopbanner->Kacheln(*PictureTopbannerRepeat, PictureTopBannerFrame->width());
    const int anzahl = SpezialButtons.Count();
    PictureBottomB->setGeometry(PictureBottomB->x(), 0, PictureBottomB->width(), PictureBottomFrame->height());
    if (cmdSpezialButton.size() > 1)
        PictureBottomB->resize((cmdSpezialButton[1]->width() + 6) * anzahl + SidebarPrimeTimes->width(), PictureBottomB->height());
    PictureBottomB->move(PictureBottomFrame->width() - PictureBottomB->width(), 0);
    PictureBottomA->move(0, 0);
    const int platzA = NN(PictureBottomFrame->width() - PictureBottomB->width());
    if (PictureBottomA->width() < platzA)
        PictureBottomA->Kacheln(*PictureBottomARepeat, platzA);
    BackButton->move(Hauptbrowser->x() + 3, Hauptbrowser->y() + 3);
    if (cmdSpezialButton.size() > 1)
        for (int i = 1; i <= anzahl && i < cmdSpezialButton.size(); ++i)
            cmdSpezialButton[i]->move(cmdSpezialButton[i]->x(), 10);

    const int16_t schrift = Einstellungen.SchriftKorrektur;
    if (schrift >= -1 && schrift <= 1) {
        Aktion(QStringLiteral("MenueSchriftKlein"))->setChecked(schrift == -1);
        Aktion(QStringLiteral("MenueSchriftNormal"))->setChecked(schrift == 0);
        Aktion(QStringLiteral("MenueSchriftGroß"))->setChecked(schrift == 1);
    }
    Aktion(QStringLiteral("MenueSichtTabellarisch"))->setChecked(Einstellungen.ModusTabellarischeSicht);
    Aktion(QStringLiteral("PopupBrowserSOWiederholungSuchen"))->setVisible(Einstellungen.ShowSOWiederholung);
    Aktion(QStringLiteral("PopupBrowserSOAnSendeterminErinnern"))->setVisible(Einstellungen.ShowSOErinnern);
    Aktion(QStringLiteral("PopupBrowserSONachOutlookUebertragen"))->setVisible(Einstellungen.ShowSOOutlook);
    Aktion(QStringLiteral("PopupBrowserSOZurFavoritenlisteHinzufuegen"))->setVisible(Einstellungen.ShowSOFavoritenliste);
    Aktion(QStringLiteral("PopupBrowserSOSendungWeiterempfehlen"))->setVisible(Einstellungen.ShowSOEmpfehlung);
    Aktion(QStringLiteral("PopupBrowserSOSendungArchivieren"))->setVisible(Einstellungen.ShowSOArchivieren);
    Aktion(QStringLiteral("PopupBrowserSOSendungAufzeichnen"))->setVisible(Einstellungen.ShowSOAufzeichnen);
    Aktion(QStringLiteral("PopupBrowserSOSendungsoptionenVerwalten"))->setVisible(Einstellungen.ShowSOSendungoptionen);
    Spur(QStringLiteral("Ende           : ModulDarstellung.OberflächeOrdnen"));
}

void FormOberfläche4::Form_Resize()
{
    if (NoEvent)
        return;
    if (isMinimized())
        return;
    OberflächeOrdnen();
    if (!isMaximized() && !isFullScreen()) {
        Einstellungen.FormOberflächeLeft = Twips::AusPixel(x(), this);
        Einstellungen.FormOberflächeTop = Twips::AusPixel(y(), this);
        Einstellungen.FormOberflächeWidth = Twips::AusPixel(width(), this);
        Einstellungen.FormOberflächeHeight = Twips::AusPixel(height(), this);
    }
}

bool FormOberfläche4::eventFilter(QObject* o, QEvent* e)
{
    if (o == m_innen && e->type() == QEvent::Resize)
        Form_Resize();
    return QMainWindow::eventFilter(o, e);
}

bool FormOberfläche4::Form_QueryUnload(int UnloadMode)
{
    if (UnloadMode != 0)
        return false;
    if (ProgrammBeschäftigt)
        return true;
    hide();
    repaint();
    m_beendet = true;
    ProgrammBeenden();
    return false;
}

void FormOberfläche4::closeEvent(QCloseEvent* e)
{
    // The exit procedure closes the window itself; only the user's close box is asked.
    if (m_beendet || !e->spontaneous()) {
        e->accept();
        return;
    }
    if (Form_QueryUnload(0))
        e->ignore();
    else
        e->accept();
}

void FormOberfläche4::keyPressEvent(QKeyEvent* e)
{
    // A key the page did not use comes on to the window; the program's own pages have
    // already reported it through their status text.
    if (QWidget* fokus = QApplication::focusWidget();
        fokus && (fokus == Hauptbrowser || Hauptbrowser->isAncestorOf(fokus) || fokus == Hauptbrowser->focusProxy()) && Seitenbrowser::IstEigeneSeite(Hauptbrowser->url(), Hauptbrowser->Programmordner())) {
        QMainWindow::keyPressEvent(e);
        return;
    }
    int16_t code = static_cast<int16_t>(ModulTastencodes::VirtuellerTastencode(e->key(), e->modifiers()));
    int16_t umschalt = static_cast<int16_t>(ModulTastencodes::Umschaltwert(e->modifiers()));
    if (code == 0) {
        QMainWindow::keyPressEvent(e);
        return;
    }
    Ereignis([&] { Form_KeyDown(code, umschalt); });
    e->setAccepted(code == 0);
}

void FormOberfläche4::keyReleaseEvent(QKeyEvent* e)
{
    if (e->isAutoRepeat()) {
        QMainWindow::keyReleaseEvent(e);
        return;
    }
    const auto code = static_cast<int16_t>(ModulTastencodes::VirtuellerTastencode(e->key(), e->modifiers()));
    const auto umschalt = static_cast<int16_t>(ModulTastencodes::Umschaltwert(e->modifiers()));
    Ereignis([&] { Form_KeyUp(code, umschalt); });
    QMainWindow::keyReleaseEvent(e);
}

void FormOberfläche4::Form_KeyDown(int16_t& KeyCode, int16_t& Shift)
{
    if (KeyCode == 27 && BackButton->isVisibleTo(this))
        BackButton_MouseDown(1, 0, 0, 0);
    if (KeyCode == 83 && Shift == 2)
        MenueSuchergebnisZeigen_Click();
    if (KeyCode >= 48 && KeyCode <= 57 && (Shift == 2 || Shift == 3)) {
        FavoritTastenKlick(KeyCode == 48 ? 10 : KeyCode - 48);
        KeyCode = 0;
        Shift = 0;
    }
    if (KeyCode == 117 && Shift == 3) {
        KeyCode = 0;
        Shift = 0;
        QCoreApplication::processEvents();
        AuftragEinreihen(QStringLiteral("show2015"));
    }
    if (KeyCode == 119 && Shift == 3) {
        KeyCode = 0;
        Shift = 0;
        QCoreApplication::processEvents();
        AuftragEinreihen(QStringLiteral("menuesenderliste"));
    }
}

void FormOberfläche4::Form_KeyUp(int16_t KeyCode, int16_t)
{
    if (KeyCode == 27 && BackButton->isVisibleTo(this))
        BackButton_MouseUp(1, 0, 0, 0);
}

void FormOberfläche4::FavoritTastenKlick(int nummer)
{
    // The channel buttons carry their favourite's number in the Tag.
    const auto& knoepfe = SidebarFavoriten->Buttons;
    for (int i = 1; i <= knoepfe.Count(); ++i) {
        const Variant& tag = knoepfe(i)->Tag;
        if (!tag.IstNull() && !tag.IstEmpty() && !tag.ToString().isEmpty() && Plattform::Val(tag.ToString()) == nummer) {
            SidebarFavoriten->ClickButton(Variant(int32_t(i)));
            return;
        }
    }
}

void FormOberfläche4::MenueBitmapsSetzen()
{
    struct Eintrag {
        const char* schluessel;
        int menue, position;
    };
    static const Eintrag tabelle[] = {
        {"freshkick", 0, 0}, {"erinnerung", 0, 2}, {"jetzt", 1, 4}, {"tamsel", 1, 6}, {"textsuche", 2, 0},
    };
    for (const auto& e : tabelle) {
        const QPixmap bild = QPixmap::fromImage(Bild(QStringLiteral("velmora4_menue-%1.gif").arg(QLatin1String(e.schluessel))));
        if (!bild.isNull())
            ModulMenueBitmaps::MenueEintragBitmapSetzen(this, e.menue, e.position, bild);
    }
}

void FormOberfläche4::ToolBarsAuffrischen(bool FavoritenLeiste, bool PrimeTimeLeiste)
{
    if (FavoritenLeiste)
        SidebarFavoriten->Redraw();
    if (PrimeTimeLeiste)
        SidebarPrimeTimes->Redraw();
}

void FormOberfläche4::RefreshForm()
{
    repaint();
    PictureTopBannerFrame->repaint();
    PictureBottomFrame->repaint();
}

void FormOberfläche4::SubClassingEin()
{
    SidebarFavoriten->SubclassingEin();
    SidebarPrimeTimes->SubclassingEin();
    TagesButtonLeiste->SubclassingEin();
}

void FormOberfläche4::SubClassingAus()
{
    // The exit goes on whatever a control says.
    try {
        TagesButtonLeiste->SubclassingAus();
        SidebarPrimeTimes->SubclassingAus();
        SidebarFavoriten->SubclassingAus();
        for (GlossKnob* k : cmdSpezialButton)
            k->SubclassingAus();
    } catch (...) {
    }
}

void FormOberfläche4::BackButtonVerbergen()
{
    BackButton->hide();
}

Browser* FormOberfläche4::WebBrowser()
{
    return Hauptbrowser;
}

Browser* FormOberfläche4::WerbeWebBrowser()
{
    return Werbebrowser;
}

QWidget* FormOberfläche4::LabelDPIMessung()
{
    return LabelDPIMessungLabel;
}

Browser* FormOberfläche4::Arbeitsbrowser() const
{
    return ModulMain::AktiverBrowser ? ModulMain::AktiverBrowser : Hauptbrowser;
}

// ---- the page builders' frame

void FormOberfläche4::BrowserVerbergen()
{
    Seitenrahmen4::BrowserVerbergen();
    Hauptbrowser->hide();
}

void FormOberfläche4::BrowserZeigen()
{
    Seitenrahmen4::BrowserZeigen();
    Hauptbrowser->show();
}

int FormOberfläche4::BrowserBreite() const
{
    return Hauptbrowser->width();
}

void FormOberfläche4::BrowserNavigieren(const QString& pfad)
{
    Seitenrahmen4::BrowserNavigieren(pfad);
    Hauptbrowser->Navigate(pfad);
    ModulSeitenanzeige::WartenBisBrowserBereit(Hauptbrowser);
}

void FormOberfläche4::SeiteAnzeigen(const QString& pfad, const QString& titelNeuesFenster, bool neuesFenster)
{
    KlassischeSeiteAnzeigen(pfad, false, titelNeuesFenster, neuesFenster);
}

void FormOberfläche4::KlassischeSeiteAnzeigen(const QString& pfad, bool leistenFreigeben, const QString& titelNeuesFenster,
                                              bool neuesFensterErzwingen)
{
    if (FormOberfläche() == this) {
        ModulSeitenanzeige::SeiteAnzeigen(pfad, leistenFreigeben, titelNeuesFenster, neuesFensterErzwingen);
        return;
    }
    // A window that is not the program's current one shows its pages itself.
    if (neuesFensterErzwingen)
        return;
    BrowserNavigieren(pfad);
    if (leistenFreigeben && !ProgrammWirdBeendet) {
        FavoritenLeisteZurücksetzen();
        PrimeTimeLeisteZurücksetzen();
    }
}

void FormOberfläche4::SeiteRefreshZaehlerNull()
{
    SeiteRefreshZähler = 0;
}

void FormOberfläche4::RahmenNeuOrdnen()
{
    OberflächeOrdnen();
}

bool FormOberfläche4::GrosseSchriftAktiv() const
{
    return ModulSteuerelemente::GrosseSchriftAktiv(const_cast<FormOberfläche4*>(this));
}

void FormOberfläche4::FenstertitelSetzen(const QString& text)
{
    Seitenrahmen4::FenstertitelSetzen(text);
    setWindowTitle(text);
}

bool FormOberfläche4::DownloadSucheFormGeladen() const
{
    return ModulMain::FormGeladen(QStringLiteral("FormDownloadSuche"));
}

void FormOberfläche4::DownloadSucheTitelSetzen(const QString& text)
{
    Seitenrahmen4::DownloadSucheTitelSetzen(text);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("FormDownloadSuche"))
            w->setWindowTitle(text);
}

QString FormOberfläche4::GetHTMLTagesfarbe(double) const
{
    return QStringLiteral("#007FBB");
}

QString FormOberfläche4::GetHTMLTagesfarbe(double Datum)
{
    return std::as_const(*this).GetHTMLTagesfarbe(Datum);
}

// ---- pages

void FormOberfläche4::SeiteDarstellen()
{
    if (FormOberfläche() == this)
        ModulDarstellung::AnsichtDarstellen();
}

void FormOberfläche4::ShowAktuell(int16_t SenderNr, double Datum)
{
    if (Bauer.ShowAktuell)
        Bauer.ShowAktuell(SenderNr, Datum);
}
bool FormOberfläche4::ShowSuche(const QString& Suchtext, const QString& EigeneWhereBedingung, const QString& EigenerBeschriftungstext,
                                const QString& Suchfelder)
{
    return Bauer.ShowSuche && Bauer.ShowSuche(Suchtext, EigeneWhereBedingung, EigenerBeschriftungstext, Suchfelder);
}
void FormOberfläche4::ShowPrimetime(double DatumUhrzeit, int16_t Modus)
{
    if (Bauer.ShowPrimetime)
        Bauer.ShowPrimetime(DatumUhrzeit, Modus);
}
void FormOberfläche4::ShowDownloadsuche()
{
    if (Bauer.ShowDownloadsuche)
        Bauer.ShowDownloadsuche();
}
void FormOberfläche4::ShowTagestipps(double Datum)
{
    if (Bauer.ShowTagestipps)
        Bauer.ShowTagestipps(Datum);
}
void FormOberfläche4::ShowBereich(double UhrzeitVon, double UhrzeitBis, double Datum)
{
    if (Bauer.ShowBereich)
        Bauer.ShowBereich(UhrzeitVon, UhrzeitBis, Datum);
}
void FormOberfläche4::ShowTabelle(double AnzeigeDatum)
{
    if (Bauer.ShowTabelle)
        Bauer.ShowTabelle(AnzeigeDatum);
}
void FormOberfläche4::ShowSendungsDetails(int32_t pos, bool NavigationUnterdrücken, const TextListe* BegriffeZuMarkieren,
                                          const QString& Dateiname, const QString& TiteltextBeiNeuemFenster, bool NeuesFensterErzwingen)
{
    if (Bauer.ShowSendungsDetails)
        Bauer.ShowSendungsDetails(pos, NavigationUnterdrücken, BegriffeZuMarkieren, Dateiname, TiteltextBeiNeuemFenster,
                                  NeuesFensterErzwingen);
}
void FormOberfläche4::ShowFavoriten()
{
    if (Bauer.ShowFavoriten)
        Bauer.ShowFavoriten();
}
void FormOberfläche4::ShowArchiv()
{
    if (Bauer.ShowArchiv)
        Bauer.ShowArchiv();
}
bool FormOberfläche4::ShowFilter(const TextListe& colKeywords)
{
    return Bauer.ShowFilter && Bauer.ShowFilter(colKeywords);
}
bool FormOberfläche4::ShowFinder(const QString& Findername, const QString& FinderBeschreibung, const QString& FinderSQLCode)
{
    return Bauer.ShowFinder && Bauer.ShowFinder(Findername, FinderBeschreibung, FinderSQLCode);
}

namespace {
const bool Registriert = HauptfensterRegistrieren(QStringLiteral("quintaro4"), [] { return std::make_unique<FormOberfläche4>(); });
}
