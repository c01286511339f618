#pragma once
// Picture boxes and image lists of the side panel, shared by its source files.
#include "controls/PanelStrip/PanelStrip.h"
#include "controls/PanelStrip/PanelStripModul.h"

#include <QColor>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>

// A hidden picture box: a persistent image with a font, a text colour and a current
// position for printing. Empty while its image is null and it is not filled.
struct PanelStrip::Bildkasten {
    QImage Bild;
    bool gefuellt = false;
    QFont Font = PanelStripModul::Schrift();
    QColor ForeColor = Qt::black;
    double CurrentX = 0;
    double CurrentY = 0;

    void Neu(int w, int h)
    {
        Bild = QImage(std::max(w, 1), std::max(h, 1), QImage::Format_ARGB32_Premultiplied);
        Bild.fill(Qt::transparent);
        gefuellt = false;
    }
    void Leeren()
    {
        Bild = QImage();
        gefuellt = false;
    }
    void Schrift(bool fett = false, bool kursiv = false) { Font = PanelStripModul::Schrift(fett, kursiv); }
    double TextWidth(const QString& s) const { return QFontMetricsF(Font).horizontalAdvance(s); }
    double TextHeight() const { return QFontMetricsF(Font).height(); }
    // Prints at the current position (its top-left corner), transparent.
    void Print(const QString& s)
    {
        if (s.isEmpty() || Bild.isNull())
            return;
        QPainter p(&Bild);
        p.setFont(Font);
        p.setPen(ForeColor);
        p.drawText(QPointF(CurrentX, CurrentY + QFontMetricsF(Font).ascent()), s);
    }
    // A box between two corner points, both included.
    void Box(int x1, int y1, int x2, int y2, const QColor& farbe, bool gefuellt_)
    {
        if (Bild.isNull())
            return;
        QPainter p(&Bild);
        const QRect r = QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized();
        if (gefuellt_) {
            p.fillRect(r, farbe);
        } else {
            p.setPen(QPen(farbe, 0));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRect(r.topLeft(), QSize(r.width() - 1, r.height() - 1)));
        }
    }
    void Linie(int x1, int y1, int x2, int y2, const QColor& farbe) { Box(x1, y1, x2, y2, farbe, true); }
    void Punkt(int x, int y, const QColor& farbe)
    {
        if (x >= 0 && y >= 0 && x < Bild.width() && y < Bild.height())
            Bild.setPixelColor(x, y, farbe);
    }
    // A picture at (x, y) in its own size, or stretched to w × h.
    void PaintPicture(const QImage& quelle, int x, int y, int w = -1, int h = -1)
    {
        if (quelle.isNull() || Bild.isNull())
            return;
        QPainter p(&Bild);
        if (w < 0)
            p.drawImage(QPoint(x, y), quelle);
        else
            p.drawImage(QRect(x, y, w, h), quelle);
    }
};

// An image list: images under unique keys (compared without regard to case), all of
// one size, and a free text tag.
struct PanelStrip::Bildliste {
    QHash<QString, QImage> bilder;
    QString Tag;
    QSize groesse;

    void Clear()
    {
        bilder.clear();
        groesse = QSize();
    }
    bool Enthaelt(const QString& key) const { return bilder.contains(key.toCaseFolded()); }
    void Add(const QString& key, const QImage& bild)
    {
        const QString k = key.toCaseFolded();
        if (bilder.contains(k))
            throw Laufzeitfehler(35602, QStringLiteral("Der Schlüssel ist nicht eindeutig."));
        if (bilder.isEmpty())
            groesse = bild.size();
        bilder.insert(k, bild);
    }
    const QImage& Item(const QString& key) const
    {
        const auto it = bilder.constFind(key.toCaseFolded());
        if (it == bilder.constEnd())
            throw Laufzeitfehler(35601, QStringLiteral("Element wurde nicht gefunden."));
        return *it;
    }
    int ImageWidth() const { return groesse.isValid() ? groesse.width() : 0; }
    int ImageHeight() const { return groesse.isValid() ? groesse.height() : 0; }
};

namespace PanelStripIntern {
// Loads a picture file; an empty name gives an empty picture.
QImage BildLaden(const QString& datei);
// Rounds halves to the even neighbour.
int Runden(double x);
}
