#include "guidora/print/Druckziel.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

QColor FarbeAusRGB(int32_t farbe)
{
    return QColor(farbe & 0xFF, (farbe >> 8) & 0xFF, (farbe >> 16) & 0xFF);
}

MalerDruckziel::MalerDruckziel(QPainter& maler, QPaintDevice& geraet)
    : m_maler(maler), m_geraet(geraet), m_dpiX(geraet.logicalDpiX()), m_dpiY(geraet.logicalDpiY())
{
    m_schrift.setPointSizeF(8);
}

double MalerDruckziel::ScaleWidth() const { return m_geraet.width() * 25.4 / m_dpiX; }
double MalerDruckziel::ScaleHeight() const { return m_geraet.height() * 25.4 / m_dpiY; }

void MalerDruckziel::SetFontName(const QString& name) { m_schrift.setFamily(name); }
void MalerDruckziel::SetFontSize(double punkte) { m_schrift.setPointSizeF(punkte); }
void MalerDruckziel::SetFontBold(bool fett) { m_schrift.setBold(fett); }

double MalerDruckziel::TextWidth(const QString& text) const
{
    return QFontMetricsF(m_schrift, &m_geraet).horizontalAdvance(text) * 25.4 / m_dpiX;
}

double MalerDruckziel::TextHeight(const QString&) const
{
    return QFontMetricsF(m_schrift, &m_geraet).height() * 25.4 / m_dpiY;
}

void MalerDruckziel::Line(double x1, double y1, double x2, double y2, int32_t farbe, bool box, bool fuellen)
{
    const QColor c = FarbeAusRGB(farbe);
    QPen stift(c);
    stift.setWidthF(std::max(1.0, PxX(0.2)));
    m_maler.setPen(stift);
    if (!box) {
        m_maler.setBrush(Qt::NoBrush);
        m_maler.drawLine(QPointF(PxX(x1), PxY(y1)), QPointF(PxX(x2), PxY(y2)));
        return;
    }
    const QRectF r = QRectF(QPointF(PxX(x1), PxY(y1)), QPointF(PxX(x2), PxY(y2))).normalized();
    if (fuellen)
        m_maler.fillRect(r, c);
    m_maler.setBrush(Qt::NoBrush);
    m_maler.drawRect(r);
}

void MalerDruckziel::Print(const QString& text, bool zeilenende)
{
    m_maler.setFont(QFont(m_schrift, &m_geraet));
    m_maler.setPen(FarbeAusRGB(ForeColor));
    const QFontMetricsF fm(m_schrift, &m_geraet);
    m_maler.drawText(QPointF(PxX(CurrentX), PxY(CurrentY) + fm.ascent()), text);
    if (zeilenende) {
        CurrentX = 0;
        CurrentY += TextHeight(text);
    } else {
        CurrentX += TextWidth(text);
    }
}

void MalerDruckziel::PaintPicture(const QImage& bild, double x, double y, double breite, double hoehe)
{
    m_maler.drawImage(QRectF(PxX(x), PxY(y), PxX(breite), PxY(hoehe)), bild);
}
