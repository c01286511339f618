#include "guidora/pages/Bildfeld.h"

#include "platform/core/Vorlesen.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

Bildfeld::Bildfeld(QWidget* eltern, const QString& name) : QWidget(eltern)
{
    setObjectName(name);
    setMouseTracking(true);
}

void Bildfeld::BildSetzen(const QPixmap& bild)
{
    m_bild = bild;
    update();
}

void Bildfeld::Vorlesen(const QString& datei) { Plattform::BilderVorlesen({datei}); }

bool Bildfeld::BildLaden(const QString& datei)
{
    QPixmap bild;
    // What QPixmap::load does with the file, the reading done beforehand; a file the
    // worker could not read is tried here once more.
    const QImage gelesen = Plattform::VorgelesenesBild(datei);
    bool ok = !gelesen.isNull();
    if (ok)
        bild = QPixmap::fromImage(gelesen);
    else
        ok = bild.load(datei);
    BildSetzen(ok ? bild : QPixmap());
    return ok;
}

void Bildfeld::HintergrundSetzen(const QColor& farbe)
{
    m_hintergrund = farbe;
    update();
}

void Bildfeld::Kacheln(const Bildfeld& kachel, int breite)
{
    if (Tag.isEmpty())
        Tag = QString::number(width());
    // Whole numbers as the layout rounds them: to the nearest, halves to the even one.
    const int O = static_cast<int>(std::nearbyint(Tag.toDouble()));
    const int K = kachel.width();
    const QPixmap alt = m_bild;
    resize(breite, height());
    QPixmap neu(breite, std::max(1, height()));
    neu.fill(m_hintergrund.isValid() ? m_hintergrund : QColor(Qt::black));
    QPainter p(&neu);
    if (!alt.isNull())
        p.drawPixmap(0, 0, alt, 0, 0, std::min(O, alt.width()), alt.height());
    // Without a tile picture there is nothing to repeat; the box just grows.
    if (K >= 1 && kachel.HatBild()) {
        const int n = static_cast<int>(std::nearbyint(static_cast<double>(breite - O) / K));
        for (int i = 0; i <= n; ++i)
            p.drawPixmap(i * K + O, 0, kachel.Bild());
    }
    p.end();
    BildSetzen(neu);
}

int Bildfeld::Knopfwert(Qt::MouseButton knopf)
{
    switch (knopf) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

int Bildfeld::Knopfmaske(Qt::MouseButtons knoepfe)
{
    return ((knoepfe & Qt::LeftButton) ? 1 : 0) + ((knoepfe & Qt::RightButton) ? 2 : 0) + ((knoepfe & Qt::MiddleButton) ? 4 : 0);
}

namespace {
int Umschalt(const QMouseEvent* e)
{
    const auto m = e->modifiers();
    return ((m & Qt::ShiftModifier) ? 1 : 0) + ((m & Qt::ControlModifier) ? 2 : 0) + ((m & Qt::AltModifier) ? 4 : 0);
}
}

void Bildfeld::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (m_hintergrund.isValid())
        p.fillRect(rect(), m_hintergrund);
    if (!m_bild.isNull())
        p.drawPixmap(0, 0, m_bild);
}

void Bildfeld::mousePressEvent(QMouseEvent* e)
{
    if (MausRunter)
        MausRunter(Knopfwert(e->button()), Umschalt(e), e->position().toPoint().x(), e->position().toPoint().y());
}

void Bildfeld::mouseMoveEvent(QMouseEvent* e)
{
    if (MausBewegt)
        MausBewegt(Knopfmaske(e->buttons()), Umschalt(e), e->position().toPoint().x(), e->position().toPoint().y());
}

void Bildfeld::mouseReleaseEvent(QMouseEvent* e)
{
    if (MausHoch)
        MausHoch(Knopfwert(e->button()), Umschalt(e), e->position().toPoint().x(), e->position().toPoint().y());
}

void Bildfeld::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (Doppelklick)
        Doppelklick();
    else
        QWidget::mouseDoubleClickEvent(e);
}


#include "moc_Bildfeld.cpp"
