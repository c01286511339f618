#include "guidora/print/FormVorschau.h"
#include "guidora/print/ModulDrucken.h"

#include "guidora/core/Sanduhr.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Variant.h"
#include "shared/Bildschirmplatz.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace {

QPointer<FormVorschau> g_vorschau;
constexpr int StreifenHoehe = 28;

void FehlerZeigen(const Laufzeitfehler& f) { ModulDrucken::FehlerAnzeigen(f); }

// The print button's printer: a sheet in the feed, the body, the printed sheet coming out.
QIcon Druckerbild()
{
    QPixmap bild(20, 20);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(110, 110, 110));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(5.5, 1.5, 9, 6));
    p.setPen(QColor(60, 60, 70));
    QLinearGradient verlauf(0, 7, 0, 15);
    verlauf.setColorAt(0, QColor(170, 176, 190));
    verlauf.setColorAt(1, QColor(96, 102, 118));
    p.setBrush(verlauf);
    p.drawRoundedRect(QRectF(1.5, 6.5, 17, 8), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 200, 60));
    p.drawEllipse(QRectF(14.5, 8.5, 2, 2));
    p.setPen(QColor(110, 110, 110));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 12.5, 11, 6));
    p.setPen(QColor(150, 150, 150));
    p.drawLine(QPointF(6.5, 15), QPointF(13.5, 15));
    p.drawLine(QPointF(6.5, 17), QPointF(11.5, 17));
    return QIcon(bild);
}

}

// A dialog window, so that the window system keeps it above the window it belongs to, as
// the print dialog it opens from. It minimises with that window; the page may take the
// whole screen.
FormVorschau::FormVorschau(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormVorschau"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Druckvorschau"));

    PictureButtons = new QWidget(this);
    PictureButtons->setGeometry(0, 0, 400, StreifenHoehe);
    const auto knopf = [this](const QIcon& bild, const QString& tipp, int x) {
        auto* b = new QToolButton(PictureButtons);
        b->setIcon(bild);
        b->setToolTip(tipp);
        b->setAutoRaise(true);
        b->setGeometry(x, 2, 24, 24);
        return b;
    };
    cmdZurück = knopf(style()->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("Seite zurück"), 4);
    cmdVor = knopf(style()->standardIcon(QStyle::SP_ArrowForward), QStringLiteral("Nächste Seite"), 30);
    cmdDrucken = knopf(Druckerbild(), QStringLiteral("Diese Seite drucken"), 60);
    LabelSeite = new QLabel(QStringLiteral("Seite :"), PictureButtons);
    LabelSeite->setGeometry(96, 6, 40, 16);
    TextSeite = new QLineEdit(QStringLiteral("1"), PictureButtons);
    TextSeite->setGeometry(138, 4, 40, 20);
    TextSeite->installEventFilter(this);
    LabelVonSeiten = new QLabel(QStringLiteral("von "), PictureButtons);
    LabelVonSeiten->setGeometry(184, 6, 100, 16);

    PictureVorschauFrame = new QWidget(this);
    PictureVorschauFrame->setAutoFillBackground(true);
    QPalette grau = PictureVorschauFrame->palette();
    grau.setColor(QPalette::Window, QColor(128, 128, 128));
    PictureVorschauFrame->setPalette(grau);
    m_seite = ModulDrucken::LeereVorschauseite();
    PictureVorschau = new QLabel(PictureVorschauFrame);
    PictureVorschau->setFrameShape(QFrame::Box);
    PictureVorschau->setGeometry(10, 10, m_seite.width() + 2, m_seite.height() + 2);
    PictureVorschau->setPixmap(QPixmap::fromImage(m_seite));
    // The page takes the keys when the window opens and when it is clicked, so that the
    // paging and scrolling keys reach it.
    PictureVorschauFrame->setFocusPolicy(Qt::StrongFocus);
    PictureVorschauFrame->setFocus();
    PictureVorschau->installEventFilter(this);
    PictureVorschauFrame->installEventFilter(this);
    HScroll1 = new QScrollBar(Qt::Horizontal, PictureVorschauFrame);
    VScroll1 = new QScrollBar(Qt::Vertical, PictureVorschauFrame);
    for (QScrollBar* s : {HScroll1, VScroll1}) {
        s->setSingleStep(10);
        s->setPageStep(100);
        s->setMinimum(0);
    }

    connect(cmdVor, &QToolButton::clicked, this, &FormVorschau::cmdVor_Click);
    connect(cmdZurück, &QToolButton::clicked, this, &FormVorschau::cmdZurück_Click);
    connect(cmdDrucken, &QToolButton::clicked, this, &FormVorschau::cmdDrucken_Click);
    connect(HScroll1, &QScrollBar::valueChanged, this, &FormVorschau::HScroll1_Change);
    connect(VScroll1, &QScrollBar::valueChanged, this, &FormVorschau::VScroll1_Change);
    resize(860, 700);
}

void FormVorschau::Platzieren()
{
    if (!m_platziert) {
        m_platziert = true;
        const int rand = 2 * 10;
        resize(PictureVorschau->width() + rand + VScroll1->sizeHint().width(),
               StreifenHoehe + PictureVorschau->height() + rand + HScroll1->sizeHint().height());
        QWidget* oeffner = QApplication::activeWindow();
        Bildschirmplatz::UeberFensterZentrieren(this, oeffner != this ? oeffner : nullptr);
    }
    Bildschirmplatz::AufBildschirmHalten(this);
}

void FormVorschau::showEvent(QShowEvent* ereignis)
{
    // Owned by the window that owns the print dialog (the main window), not by the print
    // dialog itself: the preview stays in front when that closes.
    if (QWindow* fenster = windowHandle()) {
        QWindow* besitzer = fenster->transientParent();
        while (besitzer && besitzer->transientParent())
            besitzer = besitzer->transientParent();
        fenster->setTransientParent(besitzer);
    }
    QWidget::showEvent(ereignis);
}

FormVorschau::~FormVorschau()
{
    if (g_vorschau == this)
        g_vorschau = nullptr;
}

FormVorschau* FormVorschau::Instanz(bool anlegen)
{
    if (!g_vorschau && anlegen)
        g_vorschau = new FormVorschau;
    return g_vorschau;
}

void FormVorschau::PagingButtons()
{
    cmdZurück->setEnabled(Seite >= 2);
    cmdVor->setEnabled(Seite < ModulDrucken::DruckSeitenAnzahl());
}

bool FormVorschau::SeiteZeigen(bool sanduhr)
{
    if (sanduhr)
        Sanduhr::Ein();
    try {
        ModulDrucken::DruckseiteErstellen(Seite, &m_seite);
        BildZeigen();
        if (sanduhr)
            Sanduhr::Aus();
        return true;
    } catch (const Laufzeitfehler& f) {
        BildZeigen();
        Sanduhr::Aus();
        FehlerZeigen(f);
        return false;
    }
}

void FormVorschau::BildZeigen()
{
    PictureVorschau->setPixmap(QPixmap::fromImage(m_seite));
    // A page of several sheets shows them one below the other: the scroll range follows.
    const QSize groesse = m_seite.size() + QSize(2, 2);
    if (PictureVorschau->size() != groesse) {
        PictureVorschau->resize(groesse);
        Form_Resize();
    }
}

void FormVorschau::Anzeigen(int32_t StartSeite)
{
    try {
        Seite = StartSeite;
        TextSeite->setText(QString::number(Seite));
        PagingButtons();
        LabelVonSeiten->setText(QStringLiteral("von ") + QString::number(ModulDrucken::DruckSeitenAnzahl()));
    } catch (const Laufzeitfehler& f) {
        FehlerZeigen(f);
        return;
    }
    m_seite.fill(Qt::white);
    BildZeigen();
    if (!isVisible())
        Platzieren();
    show();
    raise();
    QApplication::processEvents();
    SeiteZeigen(true);
}

void FormVorschau::cmdVor_Click()
{
    try {
        if (Seite >= ModulDrucken::DruckSeitenAnzahl())
            return;
    } catch (const Laufzeitfehler& f) {
        FehlerZeigen(f);
        return;
    }
    ++Seite;
    SeiteZeigen(true);
    TextSeite->setText(QString::number(Seite));
    PagingButtons();
}

void FormVorschau::cmdZurück_Click()
{
    if (Seite <= 1)
        return;
    --Seite;
    SeiteZeigen(true);
    TextSeite->setText(QString::number(Seite));
    PagingButtons();
}

void FormVorschau::cmdDrucken_Click()
{
    Sanduhr::Ein();
    try {
        ModulDrucken::DruckseiteErstellen(Seite, nullptr);
        Sanduhr::Aus();
    } catch (const Laufzeitfehler& f) {
        Sanduhr::Aus();
        FehlerZeigen(f);
    }
}

void FormVorschau::TextSeite_GotFocus() { m_textBeiFokus = TextSeite->text(); }

bool FormVorschau::TextSeite_KeyPress(int KeyAscii)
{
    if (KeyAscii != 13)
        return false;
    const QString text = TextSeite->text();
    double zahl = 0;
    const bool gueltig = Plattform::TextZuZahl(text, zahl);
    if (gueltig)
        zahl = Plattform::Val(text);   // the leading number, "." as the decimal point
    if (gueltig) {
        const auto n = int32_t(Plattform::RundeGerade(zahl));
        int32_t anzahl = 0;
        try {
            anzahl = ModulDrucken::DruckSeitenAnzahl();
        } catch (const Laufzeitfehler&) {
        }
        if (n >= 1 && n <= anzahl) {
            Seite = n;
            PagingButtons();
            SeiteZeigen(false);
            return true;
        }
    }
    QApplication::beep();
    TextSeite->setText(m_textBeiFokus);
    return true;
}

void FormVorschau::HScroll1_Change()
{
    PictureVorschau->move(10 - HScroll1->value(), PictureVorschau->y());
}

void FormVorschau::VScroll1_Change()
{
    PictureVorschau->move(PictureVorschau->x(), 10 - VScroll1->value());
}

void FormVorschau::Form_Resize()
{
    const auto nn = [](int wert) { return std::max(0, wert); };
    PictureButtons->setGeometry(0, 0, width(), StreifenHoehe);
    PictureVorschauFrame->setGeometry(0, StreifenHoehe, width(), nn(height() - StreifenHoehe));
    const int innenB = PictureVorschauFrame->width(), innenH = PictureVorschauFrame->height();
    const int vb = VScroll1->sizeHint().width(), hh = HScroll1->sizeHint().height();
    VScroll1->setGeometry(nn(innenB - vb), 0, vb, innenH);
    HScroll1->setGeometry(0, nn(innenH - hh), nn(innenB - vb), hh);
    VScroll1->setMaximum(nn(PictureVorschau->height() + hh + 20 - innenH));
    HScroll1->setMaximum(nn(PictureVorschau->width() + vb + 20 - innenB));
    VScroll1->raise();
    HScroll1->raise();
}

void FormVorschau::resizeEvent(QResizeEvent* ereignis)
{
    QWidget::resizeEvent(ereignis);
    Form_Resize();
}

void FormVorschau::keyPressEvent(QKeyEvent* ereignis)
{
    if (ereignis->key() == Qt::Key_Escape && ereignis->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    const Qt::KeyboardModifiers zusatz = ereignis->modifiers() & ~Qt::KeypadModifier;
    if (zusatz == Qt::NoModifier || zusatz == Qt::ControlModifier) {
        // A page key moves by what the viewport shows, keeping a strip of it in view.
        const int sichtbar = PictureVorschauFrame->height() - HScroll1->height();
        const int schritt = std::max(VScroll1->pageStep(), sichtbar - 4 * VScroll1->singleStep());
        switch (ereignis->key()) {
        case Qt::Key_PageDown:
            VScroll1->setValue(VScroll1->value() + schritt);
            return;
        case Qt::Key_PageUp:
            VScroll1->setValue(VScroll1->value() - schritt);
            return;
        case Qt::Key_Home:
            VScroll1->setValue(VScroll1->minimum());
            return;
        case Qt::Key_End:
            VScroll1->setValue(VScroll1->maximum());
            return;
        default:
            break;
        }
    }
    QWidget::keyPressEvent(ereignis);
}

void FormVorschau::Rad(QWheelEvent* ereignis)
{
    // A notch moves as many arrow steps as the desktop's wheel lines; fine wheels add up
    // to notches. A wheel tilted sideways moves the page sideways.
    const QPoint winkel = ereignis->angleDelta();
    const bool quer = std::abs(winkel.x()) > std::abs(winkel.y());
    int& rest = quer ? m_radRest.rx() : m_radRest.ry();
    rest += quer ? winkel.x() : winkel.y();
    const int rasten = rest / QWheelEvent::DefaultDeltasPerStep;
    rest -= rasten * QWheelEvent::DefaultDeltasPerStep;
    QScrollBar* leiste = quer ? HScroll1 : VScroll1;
    leiste->setValue(leiste->value() - rasten * QApplication::wheelScrollLines() * leiste->singleStep());
    ereignis->accept();
}

bool FormVorschau::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if ((objekt == PictureVorschau || objekt == PictureVorschauFrame) && ereignis->type() == QEvent::Wheel) {
        Rad(static_cast<QWheelEvent*>(ereignis));
        return true;
    }
    if (objekt == TextSeite) {
        if (ereignis->type() == QEvent::FocusIn)
            TextSeite_GotFocus();
        else if (ereignis->type() == QEvent::KeyPress) {
            const auto* taste = static_cast<QKeyEvent*>(ereignis);
            if ((taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) && TextSeite_KeyPress(13))
                return true;
        }
    }
    return QWidget::eventFilter(objekt, ereignis);
}
