// Frame, layout, resizing, splitter, closing, hot keys and the running-now timer.
#include "guidora/mainwindow/FormOberfläche5.h"
#include "controls/GlossKnob/GlossKnob.h"
#include "guidora/pages/Bildfeld.h"
#include "guidora/pages/ModulErsatzbilder.h"
#include "guidora/mainwindow/ModulFensterregeln.h"
#include "guidora/pages/ModulTagesfarben.h"
#include "guidora/pages/Seitenbrowser.h"
#include "platform/core/Datum.h"
#include "platform/core/Uhr.h"
#include "shared/GemeinsamesModul.h"
#include "shared/GemeinsamesModulSender.h"
#include "shared/ModulMenueBitmaps.h"
#include "shared/Twips.h"
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QMenuBar>

using Anbindung::E;
using Anbindung::Z;

namespace {
int NN(int wert)
{
    return wert < 0 ? 0 : wert;
}

}

FormOberfläche5::FormOberfläche5(std::unique_ptr<Seitenleiste> panel, QWidget* eltern)
    : QMainWindow(eltern), m_panel(std::move(panel))
{
    setObjectName(QStringLiteral("FormOberfläche5"));
    setWindowTitle(QStringLiteral("Velmora Quintaro"));
    // The first browser below sets the web engine up on this thread; the large background
    // is read meanwhile.
    Bildfeld::Vorlesen(Gif(QStringLiteral("velmora5_background-full.jpg")));
    Bauer = Anbindung::SeitenbauerFuer(this);
    SteuerelementeAnlegen();
    MenuesAnlegen();
    Form_Load();
    SteuerzentraleAnbinden();
    // The design size; the start-up sets the saved size or the maximised state.
    resize(1024, 740);
}

FormOberfläche5::~FormOberfläche5()
{
    if (Z().AktiverWebBrowser == Hauptbrowser || Z().AktiverWebBrowser == Vorschaubrowser)
        Z().AktiverWebBrowser = nullptr;
    Anbindung::SteuerzentraleLoesen();
}

QString FormOberfläche5::Gif(const QString& name) const
{
    return ModulErsatzbilder::Bildpfad(Z().ProgrammPath, name);
}

void FormOberfläche5::SteuerelementeAnlegen()
{
    m_innen = new QWidget(this);
    m_innen->setObjectName(QStringLiteral("Innenbereich"));
    setCentralWidget(m_innen);
    m_innen->installEventFilter(this);
    const QString ordner = Z().ProgrammPath;

    PictureTopBannerFrame = new Bildfeld(m_innen, QStringLiteral("PictureTopBannerFrame"));
    PictureTopbanner = new Bildfeld(PictureTopBannerFrame, QStringLiteral("PictureTopbanner"));
    PictureTopbanner->setGeometry(0, 0, 870, 47);
    PictureTopbanner2 = new Bildfeld(PictureTopBannerFrame, QStringLiteral("PictureTopbanner2"));
    PictureTopbanner2->setGeometry(620, 0, 250, 47);
    PictureTopbannerRepeat = new Bildfeld(m_innen, QStringLiteral("PictureTopbannerRepeat"));
    PictureTopbannerRepeat->setGeometry(0, 0, 32, 47);
    PictureTopbannerRepeat->hide();
    PictureTopbanner->BildLaden(Gif(QStringLiteral("velmora5_topbanner.jpg")));
    PictureTopbanner2->BildLaden(Gif(QStringLiteral("velmora5_topbanner2.jpg")));
    PictureTopbannerRepeat->BildLaden(Gif(QStringLiteral("velmora5_topbanner-repeat.jpg")));
    PictureTopBannerFrame->resize(1000, 47);

    PictureLeftBanner = new Bildfeld(m_innen, QStringLiteral("PictureLeftBanner"));
    PictureLeftBanner->BildLaden(Gif(QStringLiteral("velmora5_leftbanner.jpg")));
    PictureLeftBanner->resize(PictureLeftBanner->HatBild() ? PictureLeftBanner->Bild().width() : 15, 1600);

    if (m_panel) {
        PanelStrip1 = m_panel->Steuerelement();
        PanelStrip1->setParent(m_innen);
        m_panel->EreignisseVerbinden(this);
    } else {
        auto* ersatz = new Bildfeld(m_innen);
        ersatz->HintergrundSetzen(QColor(0, 0, 60));
        PanelStrip1 = ersatz;
    }
    PanelStrip1->setObjectName(QStringLiteral("PanelStrip1"));
    PanelStrip1->resize(166, 400);

    StandardFrame = new Bildfeld(m_innen, QStringLiteral("StandardFrame"));
    StandardFrame->HintergrundSetzen(Qt::white);
    StandardFrameLeisteOben = new Bildfeld(StandardFrame, QStringLiteral("StandardFrameLeisteOben"));
    StandardFrameLeisteOben->resize(600, 28);
    StandardFrameLeisteOben->HintergrundSetzen(QColor(0, 127, 187));
    QFont titelschrift(QStringLiteral("Verdana"));
    titelschrift.setPointSizeF(14.25);
    titelschrift.setBold(true);
    StandardFrameTiteltext2 = new QLabel(StandardFrameLeisteOben);
    StandardFrameTiteltext2->setObjectName(QStringLiteral("StandardFrameTiteltext2"));
    StandardFrameTiteltext2->setFont(titelschrift);
    StandardFrameTiteltext2->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    StandardFrameTiteltext2->setGeometry(9, 3, 2000, 24);
    StandardFrameTiteltext1 = new QLabel(StandardFrameLeisteOben);
    StandardFrameTiteltext1->setObjectName(QStringLiteral("StandardFrameTiteltext1"));
    StandardFrameTiteltext1->setFont(titelschrift);
    StandardFrameTiteltext1->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    StandardFrameTiteltext1->setGeometry(8, 2, 2000, 24);
    StandardFrameTiteltext1->setMouseTracking(true);
    StandardFrameTiteltext1->installEventFilter(this);
    StandardFrameLeisteRechts = new Bildfeld(StandardFrame, QStringLiteral("StandardFrameLeisteRechts"));
    StandardFrameLeisteRechts->resize(9, 400);
    StandardFrameLeisteRechts->HintergrundSetzen(QColor(0, 127, 187));
    StandardFrameWebbrowser = new Bildfeld(StandardFrame, QStringLiteral("StandardFrameWebbrowser"));
    StandardFrameWebbrowser->HintergrundSetzen(Qt::white);
    Hauptbrowser = new Seitenbrowser(StandardFrameWebbrowser, QStringLiteral("WebBrowser"), ordner);

    auto* tag0 = new Bildfeld(StandardFrame, QStringLiteral("StandardFrameLeisteTag"));
    tag0->resize(28, 28);
    StandardFrameLeisteTag << tag0;
    StandardFrameLeisteTagHeute = new Bildfeld(StandardFrame, QStringLiteral("StandardFrameLeisteTagHeute"));
    StandardFrameLeisteTagHeute->resize(18, 2);
    StandardFrameLeisteTagHeute->HintergrundSetzen(Qt::white);
    StandardFrameLeisteTagHeute->hide();
    StandardFrameLeisteTagWocheZurück = new Bildfeld(StandardFrame, QStringLiteral("StandardFrameLeisteTagWocheZurück"));
    StandardFrameLeisteTagWocheVor = new Bildfeld(StandardFrame, QStringLiteral("StandardFrameLeisteTagWocheVor"));
    for (auto* woche : {StandardFrameLeisteTagWocheZurück, StandardFrameLeisteTagWocheVor}) {
        woche->resize(9, 6);
        woche->BildLaden(Gif(woche == StandardFrameLeisteTagWocheVor ? QStringLiteral("velmora5_tagesleiste-wochevor.gif")
                                                                     : QStringLiteral("velmora5_tagesleiste-wochezurueck.gif")));
    }
    StandardFrameLeisteTagWocheVor->Tag = QStringLiteral("0");

    StandardFrameWebbrowserVorschau = new Bildfeld(StandardFrame, QStringLiteral("StandardFrameWebbrowserVorschau"));
    StandardFrameWebbrowserVorschau->HintergrundSetzen(Qt::white);
    WebBrowserVorschauTitel = new Bildfeld(StandardFrameWebbrowserVorschau, QStringLiteral("WebBrowserVorschauTitel"));
    WebBrowserVorschauTitel->resize(400, 21);
    WebBrowserVorschauTitelText = new QLabel(QStringLiteral("Vorschau"), WebBrowserVorschauTitel);
    WebBrowserVorschauTitelText->setObjectName(QStringLiteral("WebBrowserVorschauTitelText"));
    WebBrowserVorschauTitelText->setStyleSheet(QStringLiteral("color: white; font-weight: bold; background: transparent;"));
    WebBrowserVorschauTitelText->setGeometry(6, 2, 300, 17);
    WebBrowserVorschauTitelText->installEventFilter(this);
    cmdVorschauMinMax = new GlossKnob(WebBrowserVorschauTitel);
    cmdVorschauMinMax->setObjectName(QStringLiteral("cmdVorschauMinMax"));
    connect(cmdVorschauMinMax, &GlossKnob::Click, this, [this] { cmdVorschauMinMax_Click(); });
    Vorschaubrowser = new Seitenbrowser(StandardFrameWebbrowserVorschau, QStringLiteral("WebbrowserVorschau"), ordner);

    PictureDuD = new Bildfeld(m_innen, QStringLiteral("PictureDuD"));
    PictureDuD->hide();
    PictureTamselLinkerFuss = new Bildfeld(m_innen, QStringLiteral("PictureTamselLinkerFuss"));
    PictureTamselLinkerFuss->resize(8, 3);
    PictureTamselRechterFuss = new Bildfeld(m_innen, QStringLiteral("PictureTamselRechterFuss"));
    PictureTamselRechterFuss->resize(7, 3);
    PictureTamselLinkerFuss->BildLaden(Gif(QStringLiteral("velmora5_tamsel-linkerfuss.gif")));
    PictureTamselRechterFuss->BildLaden(Gif(QStringLiteral("velmora5_tamsel-rechterfuss.gif")));

    // Handlers of the frame and the day bar.
    StandardFrame->MausRunter = [this](int b, int s, int x, int y) { StandardFrame_MouseDown(b, s, x, y); };
    StandardFrame->MausBewegt = [this](int b, int s, int x, int y) { StandardFrame_MouseMove(b, s, x, y); };
    StandardFrame->MausHoch = [this](int b, int s, int x, int y) { StandardFrame_MouseUp(b, s, x, y); };
    tag0->MausHoch = [this](int b, int, int, int) { StandardFrameLeisteTag_MouseUp(0, b); };
    StandardFrameLeisteTagHeute->MausHoch = [this](int b, int, int, int) {
        if (!StandardFrameLeisteTagHeute->Tag.isEmpty())
            StandardFrameLeisteTag_MouseUp(StandardFrameLeisteTagHeute->Tag.toInt(), b);
    };
    StandardFrameLeisteTagWocheVor->MausRunter = [this](int, int, int, int) { Wochenblättern(1); };
    StandardFrameLeisteTagWocheVor->Doppelklick = [this] { Wochenblättern(1); Wochenblättern(1); };
    StandardFrameLeisteTagWocheZurück->MausRunter = [this](int, int, int, int) { Wochenblättern(-1); };
    StandardFrameLeisteTagWocheZurück->Doppelklick = [this] { Wochenblättern(-1); Wochenblättern(-1); };
    WebBrowserVorschauTitel->Doppelklick = [this] { WebBrowserVorschauTitel_DblClick(); };
    WebBrowserVorschauTitel->MausBewegt = [this](int, int, int, int) { StandardFrame->unsetCursor(); };

    BrowserVerbinden(Hauptbrowser, true);
    BrowserVerbinden(Vorschaubrowser, false);
    if (!Z().AktiverWebBrowser)
        Z().AktiverWebBrowser = Hauptbrowser;

    AktuelleSendungenTimer.setInterval(10000);
    connect(&AktuelleSendungenTimer, &QTimer::timeout, this, [this] { AktuelleSendungenTimer_Timer(); });
    TimerSeiteRefresh.setInterval(10000);
    connect(&TimerSeiteRefresh, &QTimer::timeout, this, [this] { TimerSeiteRefresh_Timer(); });
    TimerNavJob.setInterval(10);
    connect(&TimerNavJob, &QTimer::timeout, this, [this] { TimerNavJob_Timer(); });
    TimerWebbrowserFocus.setInterval(10);
    connect(&TimerWebbrowserFocus, &QTimer::timeout, this, [this] {
        TimerWebbrowserFocus.stop();
        // A page without a document simply ignores the call.
        AktiverBrowser()->page()->runJavaScript(QStringLiteral("try{window.focus();}catch(e){}"));
    });
    TimerWebbrowserReVisible.setInterval(100);
    connect(&TimerWebbrowserReVisible, &QTimer::timeout, this, [this] {
        TimerWebbrowserReVisible.stop();
        Hauptbrowser->setVisible(true);
    });
    AktuelleSendungenTimer.start();
    TimerSeiteRefresh.start();
}

void FormOberfläche5::Form_Load()
{
    StandardFrameTiteltext1->clear();
    StandardFrameTiteltext2->clear();
    StandardFrame->BildLaden(Gif(QStringLiteral("velmora5_background-full.jpg")));
    StandardFrameWebbrowser->BildLaden(Gif(QStringLiteral("velmora5_background-offset.jpg")));
    Hauptbrowser->lower();
    PictureTopBannerFrame->raise();
    PanelStrip1->raise();
    PictureTamselLinkerFuss->move(26, 47);
    PictureTamselRechterFuss->move(41, 47);
    PictureTamselLinkerFuss->raise();
    PictureTamselRechterFuss->raise();
    PictureDuD->raise();
    Vorschaubrowser->Navigate(Z().ProgrammPath + QStringLiteral("blank.html"));
    BannerAufbauen();
    cmdVorschauMinMax->LoadPictureNormal(Gif(QStringLiteral("velmora5_pstrip-button-maximize-normal.gif")));
    cmdVorschauMinMax->LoadPictureMouseDown(Gif(QStringLiteral("velmora5_pstrip-button-maximize-mousedown.gif")));
    cmdVorschauMinMax->LoadPictureMouseOver(Gif(QStringLiteral("velmora5_pstrip-button-maximize-mouseover.gif")));
    WebBrowserVorschauTitel->HintergrundSetzen(ModulTagesfarben::RGBZuFarbe(GetRGBTagesfarbe(Z().GewähltesDatum)));
    StandardFrameWebbrowserVorschau->resize(StandardFrameWebbrowserVorschau->width(), E().VorschauHeight);
    StandardFrameWebbrowserVorschau->setVisible(E().VorschaufensterAnzeigen);
    PanelStrip1->setVisible(E().NavigationsleisteAnzeigen);
    Aktion(QStringLiteral("MenueVorschauEinAus"))->setChecked(E().VorschaufensterAnzeigen);
    Aktion(QStringLiteral("MenueNavigationsleisteEinAus"))->setChecked(E().NavigationsleisteAnzeigen);
    ShowVorschauseite(0);
}

int32_t FormOberfläche5::GetRGBTagesfarbe(double Datum) const
{
    return ModulTagesfarben::RGBTagesfarbe(Datum, Z().DatenVerfügbarVon, Z().DatenVerfügbarBis);
}

QString FormOberfläche5::GetHTMLTagesfarbe(double Datum)
{
    return ModulTagesfarben::HTMLTagesfarbe(Datum, Z().DatenVerfügbarVon, Z().DatenVerfügbarBis);
}

void FormOberfläche5::OberflächeOrdnen()
{
    const QString log = Z().ProgrammPath + QStringLiteral("guidora.log");
    const bool spur = Z().ServiceModusAktiv;
    if (spur)
        GemeinsamesModul::LogZeileSchreiben(log, QStringLiteral("Start          : ModulDarstellung.OberflächeOrdnen"));
    const int W = m_innen->width();
    const int H = m_innen->height();

    const int linksBreite = PictureLeftBanner->HatBild() ? PictureLeftBanner->width() : 0;
    PictureLeftBanner->setVisible(linksBreite != 0);
    if (spur)
        GemeinsamesModul::LogZeileSchreiben(log, QStringLiteral("Nächster Befehl: 'Hauptelemente ordnen"));
    const int bannerH = PictureTopbanner->height();
    PictureTopBannerFrame->setGeometry(0, 0, NN(W), bannerH);
    const int bannerUnten = bannerH;
    PictureLeftBanner->setGeometry(0, bannerUnten, PictureLeftBanner->width(), NN(H - bannerUnten));
    PanelStrip1->setVisible(E().NavigationsleisteAnzeigen);
    PanelStrip1->setGeometry(PictureLeftBanner->x() + linksBreite, bannerUnten, 166, NN(H - bannerUnten));
    const int frameLinks = PanelStrip1->isVisibleTo(this) ? PanelStrip1->x() + PanelStrip1->width()
                                                         : PictureLeftBanner->x() + linksBreite;
    StandardFrame->setGeometry(frameLinks, bannerUnten - 2, NN(W - frameLinks), NN(H - bannerUnten) + 5);
    const int fw = StandardFrame->width(), fh = StandardFrame->height();
    Bildfeld* tag0 = StandardFrameLeisteTag.first();
    StandardFrameLeisteOben->setGeometry(12, 12, NN(fw - 24 - tag0->width() - StandardFrameLeisteRechts->width()), 28);
    Bildfeld* vorschau = StandardFrameWebbrowserVorschau;
    const bool vorschauSichtbar = vorschau->isVisibleTo(this);
    // A pane higher than the frame allows is lowered, and so is the stored height; a window
    // not yet shown has no size of its own yet, so it lowers only the pane.
    if (vorschauSichtbar && E().VorschauHeight >= 24 && vorschau->height() > fh - 120) {
        const int hoehe = std::max(24, fh - 120);
        if (isVisible())
            E().VorschauHeight = hoehe;
        vorschau->resize(vorschau->width(), hoehe);
    }
    const int obenBreite = StandardFrameLeisteOben->width();
    vorschau->setGeometry(12, NN(fh - 12 - vorschau->height()), obenBreite + 1, vorschau->height());
    const int rechtsTop = StandardFrameLeisteOben->y();
    const int rechtsLinks = StandardFrameLeisteOben->x() + obenBreite;
    const int rechtsH = vorschauSichtbar ? NN(vorschau->y() - 12 - rechtsTop) : NN(fh - 12 - rechtsTop);
    StandardFrameLeisteRechts->setGeometry(rechtsLinks, rechtsTop, StandardFrameLeisteRechts->width(), rechtsH);
    StandardFrameWebbrowser->setGeometry(StandardFrameLeisteOben->x(), rechtsTop + StandardFrameLeisteOben->height(),
                                         obenBreite, NN(rechtsH - StandardFrameLeisteOben->height()));
    for (int i = 0; i < StandardFrameLeisteTag.size(); ++i)
        StandardFrameLeisteTag[i]->move(rechtsLinks + StandardFrameLeisteRechts->width(), i * tag0->height() + rechtsTop);
    const bool montag = Plattform::Wochentag(Plattform::Heute(), 2) == 1;
    StandardFrameLeisteTagHeute->move(tag0->x() + (montag ? 4 : 5), StandardFrameLeisteTagHeute->y());
    StandardFrame->update();
    Hauptbrowser->setGeometry(-2, -2, StandardFrameWebbrowser->width() + 4,
                            Z().ProgrammBeschäftigt ? 1 : StandardFrameWebbrowser->height() + 4);
    WebBrowserVorschauTitel->setGeometry(0, 0, vorschau->width(), WebBrowserVorschauTitel->height());
    cmdVorschauMinMax->move(NN(WebBrowserVorschauTitel->width() - cmdVorschauMinMax->width() - 1), 1);
    Vorschaubrowser->setGeometry(-2, WebBrowserVorschauTitel->height() - 2, vorschau->width() + 4,
                                    NN(vorschau->height() - WebBrowserVorschauTitel->height() + 4));

    PictureTopbanner2->move(NN(PictureTopBannerFrame->width() - PictureTopbanner2->width()), 0);
    PictureTopbanner->move(0, 0);
    const int platz = NN(PictureTopBannerFrame->width() - PictureTopbanner2->width());
    if (PictureTopbanner->width() < platz)
        PictureTopbanner->Kacheln(*PictureTopbannerRepeat, platz);
    if (spur)
        GemeinsamesModul::LogZeileSchreiben(log, QStringLiteral("Nächster Befehl: 'Unterelemente ordnen"));
    for (int i = BannerButton.size() - 1; i >= 0; --i) {
        GlossKnob* k = BannerButton[i];
        const int links = i == BannerButton.size() - 1 ? PictureTopbanner2->width() - k->width() - 10
                                                        : BannerButton[i + 1]->x() - k->width() - 1;
        k->move(links, k->y());
    }
    PictureTopbanner2->update();
    const int16_t schrift = E().SchriftKorrektur;
    if (schrift >= 0 && schrift <= 2) {
        Aktion(QStringLiteral("MenueSchriftKlein"))->setChecked(schrift == 0);
        Aktion(QStringLiteral("MenueSchriftNormal"))->setChecked(schrift == 1);
        Aktion(QStringLiteral("MenueSchriftGroß"))->setChecked(schrift == 2);
    }
    Aktion(QStringLiteral("MenueVorschauEinAus"))->setChecked(E().VorschaufensterAnzeigen);
    Aktion(QStringLiteral("MenueNavigationsleisteEinAus"))->setChecked(E().NavigationsleisteAnzeigen);
    Aktion(QStringLiteral("PopupBrowserSOWiederholungSuchen"))->setVisible(E().ShowSOWiederholung);
    Aktion(QStringLiteral("PopupBrowserSOAnSendeterminErinnern"))->setVisible(E().ShowSOErinnern);
    Aktion(QStringLiteral("PopupBrowserSONachOutlookUebertragen"))->setVisible(E().ShowSOOutlook);
    Aktion(QStringLiteral("PopupBrowserSOZurFavoritenlisteHinzufuegen"))->setVisible(E().ShowSOFavoritenliste);
    Aktion(QStringLiteral("PopupBrowserSOSendungWeiterempfehlen"))->setVisible(E().ShowSOEmpfehlung);
    Aktion(QStringLiteral("PopupBrowserSOSendungArchivieren"))->setVisible(E().ShowSOArchivieren);
    Aktion(QStringLiteral("PopupBrowserSOSendungAufzeichnen"))->setVisible(E().ShowSOAufzeichnen);
    Aktion(QStringLiteral("PopupBrowserSOSendungsoptionenVerwalten"))->setVisible(E().ShowSOSendungoptionen);

    if (!Z().ProgrammBeschäftigt) {
        StandardFrameLeisteTagWocheVor->Tag = QStringLiteral("0");
        const int tage = std::min<int>(E().TagesLeisteAnzeigeTage, StandardFrameLeisteTag.size());
        const int rechtsUnten = StandardFrameLeisteRechts->y() + StandardFrameLeisteRechts->height();
        for (int i = 0; i < tage; ++i) {
            Bildfeld* f = StandardFrameLeisteTag[i];
            const bool passt = f->y() + f->height() < rechtsUnten;
            f->setVisible(passt);
            if (passt)
                StandardFrameLeisteTagWocheVor->Tag = QString::number(i);
        }
        StandardFrameLeisteTagWocheZurück->move(tag0->x() + 1, NN(tag0->y() - StandardFrameLeisteTagWocheZurück->height()));
        const int k = StandardFrameLeisteTagWocheVor->Tag.toInt();
        if (StandardFrameLeisteTag.size() >= 2 && k > 0 && tage > 0) {
            Bildfeld* letzter = StandardFrameLeisteTag[k];
            StandardFrameLeisteTagWocheVor->move(StandardFrameLeisteTag[tage - 1]->x() + 1,
                                                 NN(letzter->y() + letzter->height()));
        }
        StandardFrameLeisteTagWocheZurück->show();
        StandardFrameLeisteTagWocheVor->show();
        StandardFrame->update();
    }
    if (spur)
        GemeinsamesModul::LogZeileSchreiben(log, QStringLiteral("Ende           : ModulDarstellung.OberflächeOrdnen"));
}

void FormOberfläche5::Form_Resize()
{
    if (NoEvent)
        return;
    if (isMinimized())
        return;
    OberflächeOrdnen();
    if (!isMaximized() && !isFullScreen()) {
        E().FormOberflächeLeft = Twips::AusPixel(x(), this);
        E().FormOberflächeTop = Twips::AusPixel(y(), this);
        E().FormOberflächeWidth = Twips::AusPixel(width(), this);
        E().FormOberflächeHeight = Twips::AusPixel(height(), this);
    }
}

bool FormOberfläche5::eventFilter(QObject* o, QEvent* e)
{
    if (o == m_innen && e->type() == QEvent::Resize) {
        Form_Resize();
    } else if (o == StandardFrameTiteltext1) {
        if (e->type() == QEvent::MouseMove) {
            const int x = static_cast<QMouseEvent*>(e)->position().toPoint().x();
            const bool link = TitelSenderUnterZeiger(x) > 0;
            if (link != (StandardFrameTiteltext1->cursor().shape() == Qt::PointingHandCursor))
                StandardFrameTiteltext1->setCursor(link ? Qt::PointingHandCursor : Qt::ArrowCursor);
        } else if (e->type() == QEvent::MouseButtonRelease) {
            StandardFrameTiteltext1_MouseUp(static_cast<QMouseEvent*>(e)->position().toPoint().x());
        }
    } else if (o == WebBrowserVorschauTitelText && e->type() == QEvent::MouseButtonDblClick) {
        WebBrowserVorschauTitel_DblClick();
        return true;
    }
    return QMainWindow::eventFilter(o, e);
}

bool FormOberfläche5::Form_QueryUnload(int UnloadMode)
{
    if (UnloadMode != 0)
        return false;
    if (Z().ProgrammBeschäftigt)
        return true;
    hide();
    repaint();
    m_beendet = true;
    Anbindung::ProgrammBeenden();
    return false;
}

void FormOberfläche5::closeEvent(QCloseEvent* e)
{
    if (m_beendet || !e->spontaneous()) {
        e->accept();
        return;
    }
    if (Form_QueryUnload(0))
        e->ignore();
    else
        e->accept();
}

void FormOberfläche5::cmdVorschauMinMax_Click()
{
    Bildfeld* vorschau = StandardFrameWebbrowserVorschau;
    const QString art = vorschau->height() == 23 ? QStringLiteral("maximize") : QStringLiteral("minimize");
    if (vorschau->height() == 23) {
        if (E().VorschauHeight < 24)
            E().VorschauHeight = 24;
        vorschau->resize(vorschau->width(), E().VorschauHeight);
        Vorschaubrowser->setVisible(true);
    } else {
        vorschau->resize(vorschau->width(), 23);
        Vorschaubrowser->setVisible(false);
    }
    cmdVorschauMinMax->LoadPictureNormal(Gif(QStringLiteral("velmora5_pstrip-button-%1-normal.gif").arg(art)));
    cmdVorschauMinMax->LoadPictureMouseDown(Gif(QStringLiteral("velmora5_pstrip-button-%1-mousedown.gif").arg(art)));
    cmdVorschauMinMax->LoadPictureMouseOver(Gif(QStringLiteral("velmora5_pstrip-button-%1-mouseover.gif").arg(art)));
    OberflächeOrdnen();
}

namespace {
bool AufTrenner(const FormOberfläche5& f, int X, int Y)
{
    const QWidget* v = f.StandardFrameWebbrowserVorschau;
    const QWidget* b = f.StandardFrameWebbrowser;
    return v->isVisibleTo(&f) && v->height() > 23 && X >= v->x() && X <= v->x() + v->width()
        && Y > b->y() + b->height() && Y < v->y();
}
}

void FormOberfläche5::StandardFrame_MouseDown(int Button, int, int X, int Y)
{
    if (Button == 1 && AufTrenner(*this, X, Y))
        VorschauZiehenStartY = Y;
}

void FormOberfläche5::StandardFrame_MouseMove(int Button, int, int X, int Y)
{
    if (Button == 0) {
        if (AufTrenner(*this, X, Y))
            StandardFrame->setCursor(Qt::SizeVerCursor);
        else
            StandardFrame->unsetCursor();
        return;
    }
    if (Button == 1 && VorschauZiehenStartY >= 1) {
        StandardFrame->setCursor(Qt::SizeVerCursor);
        int hoehe = VorschauZiehenStartY - Y + E().VorschauHeight;
        if (hoehe < 24)
            hoehe = 24;
        if (hoehe > StandardFrame->height() - 120)
            hoehe = StandardFrame->height() - 120;
        StandardFrameWebbrowserVorschau->resize(StandardFrameWebbrowserVorschau->width(), hoehe);
        OberflächeOrdnen();
    }
}

void FormOberfläche5::StandardFrame_MouseUp(int Button, int, int, int)
{
    if (Button == 1) {
        const bool zog = VorschauZiehenStartY >= 1;
        VorschauZiehenStartY = 0;
        if (zog)
            E().VorschauHeight = StandardFrameWebbrowserVorschau->height();
        OberflächeOrdnen();
    } else if (Button == 2) {
        VorschauZiehenStartY = 0;
        StandardFrameWebbrowserVorschau->resize(StandardFrameWebbrowserVorschau->width(), E().VorschauHeight);
        OberflächeOrdnen();
    }
}

void FormOberfläche5::MenueBitmapsSetzen()
{
    struct Eintrag {
        const char* datei;
        int menue, position;
    };
    static const Eintrag tabelle[] = {
        {"menue-freshkick.gif", 0, 0}, {"menue-erinnerung.gif", 0, 2}, {"menue-jetzt.gif", 1, 11},
        {"menue-tamsel.gif", 1, 13},   {"menue-textsuche.gif", 2, 0},
    };
    for (const auto& e : tabelle) {
        const QPixmap bild(Gif(QString::fromLatin1(e.datei)));
        if (!bild.isNull())
            ModulMenueBitmaps::MenueEintragBitmapSetzen(this, e.menue, e.position, bild);
    }
}

void FormOberfläche5::SubClassingEin()
{
    if (m_panel)
        m_panel->SubclassingEin();
    cmdVorschauMinMax->SubclassingEin();
    for (auto* k : BannerButton)
        k->SubclassingEin();
}

void FormOberfläche5::SubClassingAus()
{
    // Program exit goes on whatever a control says.
    try {
        if (m_panel)
            m_panel->SubclassingAus();
        cmdVorschauMinMax->SubclassingAus();
        for (auto* k : BannerButton)
            k->SubclassingAus();
    } catch (...) {
    }
}

void FormOberfläche5::RefreshForm()
{
    repaint();
    PictureTopBannerFrame->repaint();
}

void FormOberfläche5::AktuelleSendungenTimer_Timer()
{
    Anbindung::AktuelleSendungenPruefen();
}

void FormOberfläche5::keyPressEvent(QKeyEvent* e)
{
    int16_t code = static_cast<int16_t>(ModulFensterregeln::VirtuellerTastencode(e->key(), e->modifiers()));
    int16_t umschalt = static_cast<int16_t>(ModulFensterregeln::Umschaltwert(e->modifiers()));
    if (code == 0) {
        QMainWindow::keyPressEvent(e);
        return;
    }
    Form_KeyDown(code, umschalt);
    e->setAccepted(code == 0);
}

void FormOberfläche5::Form_KeyDown(int16_t& KeyCode, int16_t& Shift)
{
    const auto w = ModulFensterregeln::TasteAuswerten(KeyCode, Shift);
    switch (w.Aktion) {
    case ModulFensterregeln::Tastenaktion::Keine:
        break;
    case ModulFensterregeln::Tastenaktion::Suchergebnis:
        MenueSuchergebnisZeigen_Click();
        break;
    case ModulFensterregeln::Tastenaktion::Favorit:
        try {
            auto& favoriten = GemeinsamesModul::colFavoritenSender;
            if (w.FavoritNr <= favoriten.Count() && m_panel)
                m_panel->ClickProgrammeItem(QStringLiteral("sender"), favoriten(w.FavoritNr)->Key);
        } catch (...) {
        }
        break;
    case ModulFensterregeln::Tastenaktion::Auftrag:
        KeyCode = 0;
        Shift = 0;
        QCoreApplication::processEvents();
        AuftragEinreihen(w.Auftrag);
        break;
    case ModulFensterregeln::Tastenaktion::Esc:
        if (PictureDuD->isVisible())
            PictureDuD->hide();
        if (ZurückMöglich)
            BannerButton_Click(0);
        break;
    }
    if (w.Verbraucht) {
        KeyCode = 0;
        Shift = 0;
    }
}

Browser* FormOberfläche5::WebBrowser()
{
    return Hauptbrowser;
}

Browser* FormOberfläche5::WebbrowserVorschau()
{
    return Vorschaubrowser;
}

Seitenbrowser* FormOberfläche5::AktiverBrowser() const
{
    auto* b = dynamic_cast<Seitenbrowser*>(Z().AktiverWebBrowser);
    return b ? b : Hauptbrowser;
}

void FormOberfläche5::PanelStripSanduhr(bool ein)
{
    if (m_panel)
        m_panel->SetMousecursorSanduhr(ein);
}

void FormOberfläche5::WebbrowserZeigen()
{
    // The start-up is over: the layout may now fit the day bar and give the browser its height.
    const bool beschäftigt = Z().ProgrammBeschäftigt;
    Z().ProgrammBeschäftigt = false;
    OberflächeOrdnen();
    TagesLeisteAktualisieren(true);
    Z().ProgrammBeschäftigt = beschäftigt;
    StandardFrameWebbrowser->show();
    Hauptbrowser->show();
    Hauptbrowser->setGeometry(-2, -2, StandardFrameWebbrowser->width() + 4, StandardFrameWebbrowser->height() + 4);
}

std::unique_ptr<FormOberfläche5> FormOberfläche5Erzeugen()
{
    return std::make_unique<FormOberfläche5>(Anbindung::PanelErzeugen());
}

namespace {
const bool Registriert = HauptfensterRegistrieren(QStringLiteral("quintaro5"), [] { return FormOberfläche5Erzeugen(); });
}
