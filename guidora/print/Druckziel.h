#pragma once
// What the replay of print commands draws on: the printer or the preview's page picture.
// All lengths are millimetres from the page's top left corner; texts are measured on the
// target itself, so the preview lays out exactly as the printer.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>
#include <cstdint>

class QPaintDevice;
class QPainter;

// A colour as the programs store it: red + green * 256 + blue * 65536.
QColor FarbeAusRGB(int32_t farbe);
constexpr int32_t RGBWert(int rot, int gruen, int blau) { return rot + gruen * 256 + blau * 65536; }

class Druckziel {
public:
    virtual ~Druckziel() = default;

    virtual double ScaleWidth() const = 0;
    virtual double ScaleHeight() const = 0;

    double CurrentX = 0;
    double CurrentY = 0;
    int32_t ForeColor = 0;

    virtual void SetFontName(const QString& name) = 0;
    virtual void SetFontSize(double punkte) = 0;
    virtual void SetFontBold(bool fett) = 0;

    // Width and height of a text in the current font.
    virtual double TextWidth(const QString& text) const = 0;
    virtual double TextHeight(const QString& text) const = 0;

    // A line, a rectangle outline or a filled rectangle.
    virtual void Line(double x1, double y1, double x2, double y2, int32_t farbe, bool box, bool fuellen) = 0;
    // The text at the print position in ForeColor; the position moves behind it, or with
    // a line end to x 0 one line lower.
    virtual void Print(const QString& text, bool zeilenende) = 0;
    virtual void PaintPicture(const QImage& bild, double x, double y, double breite, double hoehe) = 0;
};

// A target over a QPainter on any paint device (printer, image). Millimetres are
// converted to the device's pixels; the painter must stay active while it is used.
class MalerDruckziel : public Druckziel {
public:
    MalerDruckziel(QPainter& maler, QPaintDevice& geraet);

    double ScaleWidth() const override;
    double ScaleHeight() const override;
    void SetFontName(const QString& name) override;
    void SetFontSize(double punkte) override;
    void SetFontBold(bool fett) override;
    double TextWidth(const QString& text) const override;
    double TextHeight(const QString& text) const override;
    void Line(double x1, double y1, double x2, double y2, int32_t farbe, bool box, bool fuellen) override;
    void Print(const QString& text, bool zeilenende) override;
    void PaintPicture(const QImage& bild, double x, double y, double breite, double hoehe) override;

    const QFont& Schrift() const { return m_schrift; }

private:
    double PxX(double mm) const { return mm * m_dpiX / 25.4; }
    double PxY(double mm) const { return mm * m_dpiY / 25.4; }

    QPainter& m_maler;
    QPaintDevice& m_geraet;
    double m_dpiX, m_dpiY;
    QFont m_schrift;
};
