#include "guidora/search/Dialoghilfen.h"

#include "guidora/core/Hauptfenster.h"
#include "shared/Hilfeseite.h"
#include "guidora/core/ModulMain.h"
#include "platform/core/OhneBenutzer.h"
#include "platform/core/Programmordner.h"
#include "shared/Bannerbild.h"
#include "shared/Einstellungen.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QThread>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace Dialoghilfen {

namespace {
bool ModernerLook()
{
    return Einstellungen.GUIName.compare(QStringLiteral("quintaro5"), Qt::CaseInsensitive) == 0;
}

QPixmap Gif(const QString& name)
{
    return QPixmap(QDir(Plattform::Programmordner()).filePath(QStringLiteral("gifs/") + name));
}

// The banner follows its width: the description takes it, the modern look's tile fills
// it beyond the picture, the line runs along its bottom edge.
class Bannertext : public QObject {
public:
    Bannertext(QLabel* banner, QLabel* text, QWidget* linie, const QPixmap& bild, const QPixmap& kachel)
        : QObject(text), m_banner(banner), m_text(text), m_linie(linie), m_bild(bild), m_kachel(kachel)
    {
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::Resize)
            return false;
        const int breite = m_banner->width();
        m_text->resize(std::max(0, breite - 49), m_text->height());
        m_linie->setGeometry(0, m_banner->height() - 1, breite, 1);
        if (!m_bild.isNull() && !m_kachel.isNull() && breite > m_bild.width())
            m_banner->setPixmap(BreitesBannerbild(m_bild, m_kachel, breite, m_banner->height()));
        return false;
    }

private:
    QLabel* m_banner;
    QLabel* m_text;
    QWidget* m_linie;
    QPixmap m_bild, m_kachel;
};
}

QLabel* BannerEinrichten(QWidget* dialog, const QString& beschreibung, int hoehe)
{
    auto* banner = new QLabel(dialog);
    banner->setObjectName(QStringLiteral("PictureInfoBanner"));
    banner->setAutoFillBackground(true);
    banner->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette p = banner->palette();
    p.setColor(QPalette::Window, QColor(0, 132, 198));
    banner->setPalette(p);
    if (Hauptfenster* h = FormOberfläche(); h && h->Fenster())
        dialog->setWindowIcon(h->Fenster()->windowIcon());
    const bool modern = ModernerLook();
    QPixmap bild, kachel;
    if (modern) {
        bild = Gif(QStringLiteral("velmora5_topgrafik-client.jpg"));
        kachel = Gif(QStringLiteral("velmora5_topgrafik-client-repeat.jpg"));
        if (!bild.isNull())
            banner->setPixmap(bild);
        hoehe = 46;
        const int links[] = {11, 26};
        for (int i = 0; i < 2; ++i) {
            auto* fuss = new QLabel(dialog);
            fuss->setObjectName(i == 0 ? QStringLiteral("PictureTamselLinkerFuss") : QStringLiteral("PictureTamselRechterFuss"));
            fuss->setPixmap(Fussbild());
            fuss->setGeometry(links[i], 46, fuss->pixmap().width(), fuss->pixmap().height());
            fuss->raise();
        }
    }
    banner->setFixedHeight(hoehe);
    auto* linie = new QFrame(banner);
    linie->setObjectName(QStringLiteral("LinieInfo"));
    linie->setFrameShape(QFrame::HLine);
    linie->setFrameShadow(QFrame::Plain);
    linie->setVisible(!modern);
    auto* text = new QLabel(beschreibung, banner);
    text->setObjectName(QStringLiteral("LabelBeschreibung"));
    QFont schrift(QStringLiteral("Verdana"));
    schrift.setPointSizeF(8.25);
    text->setFont(schrift);
    text->setWordWrap(true);
    QPalette tp = text->palette();
    tp.setColor(QPalette::WindowText, QColor(255, 255, 255));
    text->setPalette(tp);
    text->setGeometry(43, 3, 300, hoehe - 6);
    banner->installEventFilter(new Bannertext(banner, text, linie, bild, kachel));
    return text;
}

QPixmap BreitesBannerbild(const QPixmap& bild, const QPixmap& kachel, int breite, int hoehe)
{
    return Bannerbild::Verbreitert(bild, kachel, breite, hoehe);
}

QPixmap Fussbild()
{
    QPixmap bild(13, 6);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0x20, 0x20, 0x20));
    p.setBrush(QColor(0x40, 0x40, 0x40));
    p.drawRoundedRect(QRectF(0.5, 0.5, 12, 5), 3, 3);
    return bild;
}

QPixmap JetztSuchenBild()
{
    QPixmap bild(24, 24);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 90, 170), 3));
    p.setBrush(QColor(220, 235, 250));
    p.drawEllipse(QRectF(3, 3, 12, 12));
    p.setPen(QPen(QColor(30, 90, 170), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(14, 14), QPointF(21, 21));
    return bild;
}

QPixmap Wizardbild()
{
    // A tall blue panel with the mascot's round face.
    QPixmap bild(121, 229);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient verlauf(0, 0, 0, bild.height());
    verlauf.setColorAt(0, QColor(0, 132, 198));
    verlauf.setColorAt(1, QColor(20, 50, 110));
    p.fillRect(bild.rect(), verlauf);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 210, 60));
    p.drawEllipse(QPointF(60, 150), 30, 30);
    p.setBrush(QColor(0x20, 0x20, 0x20));
    p.drawEllipse(QPointF(50, 144), 3.5, 4.5);
    p.drawEllipse(QPointF(70, 144), 3.5, 4.5);
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(47, 148, 26, 16), 200 * 16, 140 * 16);
    p.drawLine(QPointF(50, 180), QPointF(50, 196));
    p.drawLine(QPointF(70, 180), QPointF(70, 196));
    return bild;
}

QPixmap Modussymbol(int modus)
{
    if (modus < 1 || modus > 3)
        return {};
    QPixmap bild(32, 32);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    if (modus == 1) {  // favourites list: a gold star
        QPolygonF stern;
        for (int i = 0; i < 10; ++i) {
            const double w = M_PI / 2 + i * M_PI / 5;
            const double r = i % 2 == 0 ? 15 : 6.5;
            stern << QPointF(16 - r * std::cos(w), 17 - r * std::sin(w));
        }
        p.setPen(QPen(QColor(150, 100, 0), 1));
        p.setBrush(QColor(250, 200, 40));
        p.drawPolygon(stern);
    } else if (modus == 2) {  // reminder: a bell
        p.setPen(QPen(QColor(90, 60, 0), 1.2));
        p.setBrush(QColor(240, 190, 50));
        QPainterPath glocke;
        glocke.moveTo(6, 24);
        glocke.cubicTo(9, 22, 8, 6, 16, 5);
        glocke.cubicTo(24, 6, 23, 22, 26, 24);
        glocke.closeSubpath();
        p.drawPath(glocke);
        p.drawEllipse(QPointF(16, 26.5), 3, 3);
    } else {  // recording: a red dot in a dark ring
        p.setPen(QPen(QColor(60, 60, 60), 2));
        p.setBrush(QColor(40, 40, 40));
        p.drawEllipse(QRectF(3, 3, 26, 26));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 30, 30));
        p.drawEllipse(QRectF(9, 9, 14, 14));
    }
    return bild;
}

QToolButton* JetztSuchenKnopf(QWidget* eltern)
{
    auto* k = new QToolButton(eltern);
    k->setObjectName(QStringLiteral("PictureJetztSuchen"));
    k->setIcon(JetztSuchenBild());
    k->setIconSize(QSize(24, 24));
    k->setAutoRaise(true);
    k->setFocusPolicy(Qt::NoFocus);
    return k;
}

void HilfeOeffnen()
{
    Hilfeseite::Oeffnen();
}

bool DialogAbwarten(QWidget* dialog, int ms)
{
    if (Plattform::FensterOhneBenutzerAbbrechen(dialog->windowTitle())) {
        dialog->hide();
        return false;
    }
    do {
        QCoreApplication::processEvents();
        if (!dialog->isVisible())
            return true;
        QThread::msleep(ulong(ms));
    } while (!ModulMain::AbbruchAngefordert);
    return !dialog->isVisible();
}

}
