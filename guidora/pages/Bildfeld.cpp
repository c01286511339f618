#include "guidora/pages/Bildfeld.h"
#include <QMouseEvent>
#include <QPainter>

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

bool Bildfeld::BildLaden(const QString& datei)
{
    QPixmap bild;
    const bool ok = bild.load(datei);
    BildSetzen(ok ? bild : QPixmap());
    return ok;
}

void Bildfeld::HintergrundSetzen(const QColor& farbe)
{
    m_hintergrund = farbe;
    update();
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
