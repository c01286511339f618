#include "shared/FormStatus.h"

#include "platform/core/Programmordner.h"
#include "platform/ipc/Dde.h"
#include "shared/ModulInfDatei.h"
#include "shared/ModulStatus.h"
#include "shared/Twips.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace {
// Client area: the outer width of 6285 twips less the frame.
constexpr int Breite = 6285 - 2 * Twips::Rahmen;
constexpr int BannerHoehe = 735;
constexpr int TippsHoehe = 1550;
constexpr int StatusHoehe = 990;

const QColor BannerOben(0x1E, 0x4E, 0x8C);
const QColor BannerUnten(0x5A, 0x8F, 0xD0);
const QColor Maskottchen(0xF2, 0xA9, 0x1E);

// The banner with the mascot, a small television on two feet.
class Banner : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QLinearGradient verlauf(0, 0, width(), 0);
        verlauf.setColorAt(0, BannerOben);
        verlauf.setColorAt(1, BannerUnten);
        p.fillRect(rect(), verlauf);
        p.setRenderHint(QPainter::Antialiasing);
        const double s = Twips::Dpi(this) / 96.0;
        // antenna
        p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.5 * s));
        p.drawLine(QPointF(22 * s, 9 * s), QPointF(15 * s, 2 * s));
        p.drawLine(QPointF(24 * s, 9 * s), QPointF(31 * s, 2 * s));
        // body and screen
        p.setPen(QPen(QColor(0x60, 0x40, 0x00), 1 * s));
        p.setBrush(Maskottchen);
        p.drawRoundedRect(QRectF(7 * s, 9 * s, 32 * s, 28 * s), 5 * s, 5 * s);
        p.setBrush(QColor(0xFF, 0xF6, 0xE0));
        p.drawRoundedRect(QRectF(11 * s, 13 * s, 24 * s, 17 * s), 3 * s, 3 * s);
        // eyes and smile
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x20, 0x20, 0x20));
        p.drawEllipse(QPointF(19 * s, 20 * s), 1.8 * s, 2.2 * s);
        p.drawEllipse(QPointF(27 * s, 20 * s), 1.8 * s, 2.2 * s);
        p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1.2 * s, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(18 * s, 21 * s, 10 * s, 6 * s), 200 * 16, 140 * 16);
        // legs down to the feet
        p.setPen(QPen(QColor(0x30, 0x30, 0x30), 2 * s));
        p.drawLine(QPointF(17 * s, 37 * s), QPointF(17 * s, 46 * s));
        p.drawLine(QPointF(31 * s, 37 * s), QPointF(31 * s, 46 * s));
    }
};

QPixmap Fuss(const QWidget* w)
{
    const double s = Twips::Dpi(w) / 96.0;
    QPixmap bild(qRound(13 * s), qRound(6 * s));
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1));
    p.setBrush(QColor(0x40, 0x40, 0x40));
    p.drawRoundedRect(QRectF(0.5, 0.5, bild.width() - 1.0, bild.height() - 1.0), 3 * s, 3 * s);
    return bild;
}

QWidget* Tafel(QWidget* eltern, const QColor& farbe)
{
    auto* t = new QWidget(eltern);
    t->setAutoFillBackground(true);
    QPalette pal = t->palette();
    pal.setColor(QPalette::Window, farbe);
    t->setPalette(pal);
    return t;
}
}

StatusBalken::StatusBalken(QWidget* eltern) : QFrame(eltern)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
}

int StatusBalken::InnenBreite() const
{
    return contentsRect().width();
}

void StatusBalken::Fuellen(int laenge)
{
    m_fuellung = laenge;
    repaint();
}

void StatusBalken::paintEvent(QPaintEvent* e)
{
    QFrame::paintEvent(e);
    QPainter p(this);
    const QRect innen = contentsRect();
    p.fillRect(innen, Qt::white);
    if (m_fuellung > 0)
        p.fillRect(QRect(innen.left(), innen.top(), qMin(m_fuellung, innen.width()), innen.height()), Qt::black);
}

FormStatus& FormStatus::Instanz()
{
    static FormStatus* instanz = new FormStatus;
    return *instanz;
}

FormStatus::FormStatus()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName("FormStatus");
    setWindowTitle("Download - Status");

    PictureInfoBanner = new Banner(this);
    PictureInfoBanner->setGeometry(Twips::Rechteck(0, 0, Breite, BannerHoehe, this));
    LabelBeschreibung = new QLabel(PictureInfoBanner);
    LabelBeschreibung->setGeometry(Twips::Rechteck(840, 60, Breite - 960, BannerHoehe - 120, this));
    LabelBeschreibung->setWordWrap(true);
    LabelBeschreibung->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont fett = LabelBeschreibung->font();
    fett.setBold(true);
    LabelBeschreibung->setFont(fett);
    LabelBeschreibung->setStyleSheet("color: white;");

    PictureTipps = Tafel(this, QColor(0xFF, 0xFD, 0xF2));
    PictureTipps->setGeometry(Twips::Rechteck(0, 0, Breite, TippsHoehe, this));
    TipText = new QPlainTextEdit(PictureTipps);
    TipText->setGeometry(Twips::Rechteck(120, 105, Breite - 240, TippsHoehe - 240, this));
    TipText->setReadOnly(true);
    TipText->setFrameShape(QFrame::NoFrame);
    TipText->setFocusPolicy(Qt::NoFocus);
    TipText->setStyleSheet("background: transparent;");
    Linie1 = new QFrame(PictureTipps);
    Linie1->setFrameShape(QFrame::HLine);
    Linie1->setFrameShadow(QFrame::Sunken);
    Linie1->setGeometry(Twips::Rechteck(120, TippsHoehe - 90, Breite - 240, 30, this));

    PictureStatus = new QWidget(this);
    PictureStatus->setGeometry(Twips::Rechteck(0, 0, Breite, StatusHoehe, this));
    StatusLabel = new QLabel(PictureStatus);
    StatusLabel->setGeometry(Twips::Rechteck(120, 75, 4560, 255, this));
    StatusLabel->setTextFormat(Qt::PlainText);
    StatusPicture = new StatusBalken(PictureStatus);
    StatusPicture->setGeometry(Twips::Rechteck(120, 375, 4560, 255, this));
    StatusAbbrechen = new QPushButton("&Abbrechen", PictureStatus);
    StatusAbbrechen->setGeometry(Twips::Rechteck(4800, 315, 1275, 375, this));
    CheckOfflinegehen = new QCheckBox("Nach dem Download Verbindung &trennen", PictureStatus);
    CheckOfflinegehen->setGeometry(Twips::Rechteck(105, 690, 4575, 255, this));
    // The code is for the linked program, not for the eye.
    StatusCode = new QLabel(PictureStatus);
    StatusCode->setGeometry(Twips::Rechteck(4800, 720, 1275, 225, this));
    StatusCode->setVisible(false);

    PictureTamselLinkerFuss = new QLabel(this);
    PictureTamselLinkerFuss->setPixmap(Fuss(this));
    PictureTamselLinkerFuss->resize(PictureTamselLinkerFuss->pixmap().size());
    PictureTamselRechterFuss = new QLabel(this);
    PictureTamselRechterFuss->setPixmap(Fuss(this));
    PictureTamselRechterFuss->resize(PictureTamselRechterFuss->pixmap().size());

    TipsTimer = new QTimer(this);
    TipsTimer->setInterval(30000);
    connect(TipsTimer, &QTimer::timeout, this, &FormStatus::TipsTimer_Timer);
    connect(StatusAbbrechen, &QPushButton::clicked, this, &FormStatus::StatusAbbrechen_Click);

    setFixedSize(Twips::ZuPixel(Breite, this), Twips::ZuPixel(BannerHoehe + StatusHoehe, this));
    PictureTipps->setVisible(false);
    StatusLinkOeffnen();
    Form_Resize();
}

void FormStatus::StatusLinkOeffnen()
{
    // Readers only read; a second copy of the program finds the name taken and publishes
    // nothing, while its own window still works.
    m_link = new Ipc::DdeQuelle(Plattform::ProgrammDateiname(), LinkTopic, {ItemStatusLabel, ItemStatusCode}, this);
}

void FormStatus::StatusLabelSetzen(const QString& text)
{
    StatusLabel->setText(text);
    StatusLabel->repaint();
    m_link->WertSetzen(ItemStatusLabel, text);
    emit StatusItemGeaendert(ItemStatusLabel, text);
}

void FormStatus::StatusCodeSetzen(const QString& code)
{
    StatusCode->setText(code);
    StatusCode->repaint();
    m_link->WertSetzen(ItemStatusCode, code);
    emit StatusItemGeaendert(ItemStatusCode, code);
}

bool FormStatus::LinkAktiv() const
{
    return m_link->Aktiv();
}

QString FormStatus::StatusLabelText() const
{
    return StatusLabel->text();
}

QString FormStatus::StatusCodeText() const
{
    return StatusCode->text();
}

void FormStatus::Form_Resize()
{
    if (isMinimized()) {
        if (!m_minimiert) {
            m_tag = windowTitle();
            m_minimiert = true;
        }
        setWindowTitle(StatusLabel->text());
    } else {
        if (m_minimiert && !m_tag.isEmpty())
            setWindowTitle(m_tag);
        m_tag.clear();
        m_minimiert = false;
        PictureInfoBanner->move(0, 0);
        int oben = PictureInfoBanner->height();
        if (!PictureTipps->isHidden()) {
            PictureTipps->move(0, oben);
            oben += PictureTipps->height();
        }
        PictureStatus->move(0, oben);
    }
    const double s = Twips::Dpi(this) / 96.0;
    PictureTamselLinkerFuss->move(qRound(11 * s), qRound(46 * s));
    PictureTamselRechterFuss->move(qRound(26 * s), qRound(46 * s));
    PictureTamselLinkerFuss->raise();
    PictureTamselRechterFuss->raise();
    PictureTamselLinkerFuss->setVisible(true);
    PictureTamselRechterFuss->setVisible(true);
}

void FormStatus::TipsTimer_Timer()
{
    ++ModulStatus::TippIndex;
    const QStringList& tipps = ModulInfDatei::Konfiguration.tips;
    if (ModulStatus::TippIndex > tipps.size())
        ModulStatus::TippIndex = 1;
    if (tipps.isEmpty())
        return;
    ModulStatus::TippAnzeigen(tipps.at(ModulStatus::TippIndex - 1));
}

void FormStatus::StatusAbbrechen_Click()
{
    ModulStatus::Abbrechen = true;
    StatusLabelSetzen("Moment..");
    StatusCodeSetzen("-99");
    if (ModulStatus::AbbrechenBeendetProgramm)
        ModulStatus::ProgrammBeenden();
}

void FormStatus::closeEvent(QCloseEvent* e)
{
    if (e->spontaneous()) {
        e->ignore();
        StatusAbbrechen_Click();
        return;
    }
    e->accept();
}

void FormStatus::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    Form_Resize();
}

void FormStatus::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange)
        Form_Resize();
}
