#include "FormNeuesFenster.h"

#include "ModulBrowserSteuerzentrale.h"
#include "ModulErsatzbilder.h"
#include "controls/Steuerhilfen/Steuerhilfen.h"
#include "ModulHTMLFragmente.h"
#include "guidora/core/Aufrufe.h"
#include "guidora/core/Browser.h"
#include "guidora/core/Hauptfenster.h"
#include "guidora/core/ModulMain.h"
#include "shared/Einstellungen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <cmath>

std::function<Browser*(QWidget*, FormNeuesFenster*)> FormNeuesFenster::BrowserErzeugen;

namespace {
QPixmap Bild(const QString& name) { return QPixmap::fromImage(ModulErsatzbilder::Bild(ModulMain::ProgrammPath, name)); }
}  // namespace

FormNeuesFenster::FormNeuesFenster(QWidget* eltern) : QWidget(eltern, Qt::Window)
{
    setObjectName(QStringLiteral("FormNeuesFenster"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(569, 549);
    setAutoFillBackground(true);
    QPalette hintergrund = palette();
    hintergrund.setColor(QPalette::Window, Steuerhilfen::Farbe(ModulMain::DialogHintergrundFarbe));
    setPalette(hintergrund);
    m_banner = new QLabel(this);
    m_banner->setGeometry(5, 1, 157, 47);
    m_kachel = new QLabel(this);
    m_kachel->setGeometry(164, 1, 32, 47);
    m_kachel->hide();
    m_fussLinks = new QLabel(this);
    m_fussLinks->setObjectName(QStringLiteral("PictureTamselLinkerFuss"));
    m_fussLinks->setGeometry(26, 47, 8, 3);
    m_fussLinks->setPixmap(Bild(QStringLiteral("velmora5_tamsel-linkerfuss.gif")));
    m_fussRechts = new QLabel(this);
    m_fussRechts->setObjectName(QStringLiteral("PictureTamselRechterFuss"));
    m_fussRechts->setGeometry(41, 47, 7, 3);
    m_fussRechts->setPixmap(Bild(QStringLiteral("velmora5_tamsel-rechterfuss.gif")));
    m_back = new QLabel(this);
    m_back->resize(29, 26);
    m_back->setToolTip(QStringLiteral("zurück [ESC]"));
    m_back->installEventFilter(this);
    m_back->hide();
    m_schliessen = new QPushButton(QStringLiteral("&Schließen"), this);
    m_schliessen->setGeometry(0, 7, 109, 30);
    connect(m_schliessen, &QPushButton::clicked, this, &QWidget::close);

    const QString look = Einstellungen.GUIName.toLower();
    if (look == u"quintaro4") {
        m_banner->setPixmap(Bild(QStringLiteral("velmora4_topgrafik-nw.gif")));
        m_kachel->setPixmap(Bild(QStringLiteral("velmora4_topgrafikrepeat-nw.gif")));
        m_fussLinks->hide();
        m_fussRechts->hide();
    } else if (look == u"quintaro5") {
        m_banner->setPixmap(Bild(QStringLiteral("velmora5_topgrafik-nw.jpg")));
        m_kachel->setPixmap(Bild(QStringLiteral("velmora5_topgrafikrepeat.jpg")));
        m_fussLinks->show();
        m_fussRechts->show();
    }
    m_fussLinks->raise();
    m_fussRechts->raise();
    if (BrowserErzeugen)
        m_browser = BrowserErzeugen(this, this);
    m_browserWidget = m_browser ? m_browser->Widget() : nullptr;
    m_back->raise();
}

FormNeuesFenster::~FormNeuesFenster()
{
    if (ModulMain::AktiverBrowser == m_browser)
        ModulMain::AktiverBrowser = FormOberfläche() ? FormOberfläche()->WebBrowser() : nullptr;
}

FormNeuesFenster::Platz FormNeuesFenster::Platzieren(bool hauptMinimiert, const QRect& h, const QSize& schirm, int breite,
                                                     const std::vector<QPoint>& andere)
{
    Platz p;
    if (hauptMinimiert) {
        p.oben = 32;
        p.hoehe = std::max(0, schirm.height() - 64);
        p.links = std::max(0, schirm.width() - breite - 32);
    } else {
        p.oben = std::max(0, h.top()) + 32;
        const int ueberOben = h.top() < 0 ? 2 * -h.top() : 0;
        const int ueberLinks = h.left() < 0 ? 2 * -h.left() : 0;
        p.hoehe = std::max(0, h.height() - ueberOben - 64);
        p.links = std::max(0, h.left() + h.width() - breite) - ueberLinks - 32;
    }
    for (bool treffer = true; treffer;) {
        treffer = false;
        for (const QPoint& o : andere)
            if (o.x() == p.links && o.y() == p.oben) {
                p.links += 10;
                treffer = true;
                break;
            }
    }
    return p;
}

bool FormNeuesFenster::ZurueckZeigen(const QString& p, int h, bool zurueckMoeglich)
{
    if (p.startsWith(u"startseite") || p == u"aktuell.html" || p == u"primetime.html" || p == u"bereich.html" ||
        p == u"blank.html" || p.startsWith(u"tabelle") || (h == 0 && p.startsWith(u"sendung")))
        return false;
    return zurueckMoeglich;
}

void FormNeuesFenster::NavigateAndShow(const QString& HTMLSeite, const QString& Fenstertitel)
{
    // The back button's faces (up and pressed), as the main windows' back button has them.
    m_backNormal = Bild(QStringLiteral("velmora4_back-normal.gif"));
    m_backGedrueckt = Bild(QStringLiteral("velmora4_back-gedrueckt.gif"));
    m_back->setPixmap(m_backNormal);
    setWindowTitle(Fenstertitel);
    m_kachelStart = m_banner->width();
    Hauptfenster* haupt = FormOberfläche();
    QWidget* hw = haupt ? haupt->Fenster() : nullptr;
    // The banner is as high as the main window's.
    if (const QWidget* band = hw ? hw->findChild<QWidget*>(QStringLiteral("PictureTopbanner")) : nullptr)
        m_banner->resize(m_banner->width(), band->height());
    if (m_browser) {
        m_browser->SetSilent(true);
        m_browser->Navigate(HTMLSeite);
    }
    const QScreen* schirm = hw && hw->screen() ? hw->screen() : QGuiApplication::primaryScreen();
    const QSize groesse = schirm ? schirm->size() : QSize(1024, 768);
    std::vector<QPoint> andere;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->objectName().toLower() == u"formneuesfenster" && w->isVisible())
            andere.push_back(w->pos());
    const Platz p = Platzieren(hw && hw->isMinimized(), hw ? hw->frameGeometry() : QRect(0, 0, groesse.width(), groesse.height()),
                               groesse, width(), andere);
    move(p.links, p.oben);
    resize(width(), p.hoehe);
    show();
    QCoreApplication::processEvents();
    // A reload while the first page still loads would abort it and leave the window blank.
    if (m_browser && m_browser->ReadyState() == Browser::Fertig)
        m_browser->Refresh();
}

void FormNeuesFenster::BannerKacheln()
{
    m_banner->move(0, 0);
    if (m_banner->width() >= width())
        return;
    const QPixmap kachel = m_kachel->pixmap();
    const QPixmap alt = m_banner->pixmap();
    QPixmap neu(width(), m_banner->height());
    neu.fill(QColor(100, 132, 198));
    QPainter maler(&neu);
    if (!alt.isNull())
        maler.drawPixmap(0, 0, alt);
    const int w = m_kachel->width();
    if (!kachel.isNull() && w > 0) {
        const int n = static_cast<int>(std::nearbyint(double(width() - m_kachelStart) / w));
        for (int k = 0; k <= n; ++k)
            maler.drawPixmap(m_kachelStart + k * w, 0, kachel);
    }
    maler.end();
    m_banner->resize(width(), m_banner->height());
    m_banner->setPixmap(neu);
}

void FormNeuesFenster::resizeEvent(QResizeEvent*)
{
    BannerKacheln();
    const int oben = std::max(0, m_banner->y() + m_banner->height() - 2);
    if (m_browserWidget)
        m_browserWidget->setGeometry(-2, oben, width() + 4, std::max(0, height() - oben + 2));
    m_schliessen->move(std::max(0, width() - m_schliessen->width() - 6), 7);
    m_back->move(0, oben + 2);
    m_back->raise();
    m_schliessen->raise();
}

void FormNeuesFenster::Zurueck()
{
    if (!m_browser)
        return;
    if (m_browser->ReadyState() == 1)
        m_browser->Stop();
    else
        m_browser->HistoryGo(-1);
    BackButtonPruefen(m_browser->LocationURL());
}

void FormNeuesFenster::BackDruecken()
{
    m_back->setPixmap(m_backGedrueckt);
}

void FormNeuesFenster::BackLoslassen()
{
    m_back->setPixmap(m_backNormal);
    Zurueck();
}

bool FormNeuesFenster::eventFilter(QObject* o, QEvent* e)
{
    if (o == m_back && e->type() == QEvent::MouseButtonPress)
        BackDruecken();
    else if (o == m_back && e->type() == QEvent::MouseButtonRelease)
        BackLoslassen();
    return QWidget::eventFilter(o, e);
}

void FormNeuesFenster::keyPressEvent(QKeyEvent* e)
{
    if (e->key() != Qt::Key_Escape)
        QWidget::keyPressEvent(e);
    else if (m_back->isVisible() && !e->isAutoRepeat())
        BackDruecken();
}

void FormNeuesFenster::keyReleaseEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape && m_back->isVisible()) {
        if (!e->isAutoRepeat())
            BackLoslassen();
    } else {
        QWidget::keyReleaseEvent(e);
    }
}

void FormNeuesFenster::closeEvent(QCloseEvent* e)
{
    ModulMain::AktiverBrowser = FormOberfläche() ? FormOberfläche()->WebBrowser() : nullptr;
    QWidget::closeEvent(e);
}

bool FormNeuesFenster::BrowserVorNavigation(const QString& befehl)
{
    bool cancel = false;
    ModulBrowserSteuerzentrale::BrowserNavigationSteuern(m_browser, befehl, cancel);
    return cancel;
}

void FormNeuesFenster::BrowserStatusText(const QString& text)
{
    ModulBrowserSteuerzentrale::StatusTextAuswerten(nullptr, m_browser, text);
}

bool FormNeuesFenster::BrowserNeuesFenster()
{
    bool cancel = false;
    ModulBrowserSteuerzentrale::NeuesFensterAbfangen(cancel);
    return cancel;
}

void FormNeuesFenster::BrowserNavigationFertig(const QString& url)
{
    ModulBrowserSteuerzentrale::WebbrowserFokusTimerStarten();
    BackButtonPruefen(url);
}

void FormNeuesFenster::BrowserZurueckMoeglich(bool moeglich) { m_zurueckMoeglich = moeglich; }

void FormNeuesFenster::BrowserFokus() { ModulMain::AktiverBrowser = m_browser; }

void FormNeuesFenster::BackButtonPruefen(const QString& url)
{
    const int h = m_browser ? m_browser->HistoryLength() : 0;
    m_back->setVisible(ZurueckZeigen(ModulHTMLFragmente::GetSeitenname(url), h, m_zurueckMoeglich));
}

bool FormNeuesFenster::BackButtonSichtbar() const { return m_back->isVisible(); }

QPixmap FormNeuesFenster::BackButtonBild() const { return m_back->pixmap(); }

int FormNeuesFenster::BannerHoehe() const { return m_banner->height(); }

namespace {
void Eintragen()
{
    Aufrufe::NeuesFensterNavigateAndShow = [](const QString& datei, const QString& titel) -> Browser* {
        auto* f = new FormNeuesFenster();
        f->NavigateAndShow(datei, titel);
        return f->WebBrowserNeuesFenster();
    };
}
}  // namespace
Q_COREAPP_STARTUP_FUNCTION(Eintragen)
