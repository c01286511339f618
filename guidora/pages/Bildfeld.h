#pragma once
// A picture box of the window: a background colour, an optional picture drawn at the
// top-left corner in its own size, a Tag text, and the pointer events with the button
// and modifier values the handlers compare (1 left, 2 right, 4 middle; 1 Shift, 2 Ctrl, 4 Alt).
#include <QPixmap>
#include <QWidget>
#include <functional>

class Bildfeld : public QWidget {
    Q_OBJECT
public:
    explicit Bildfeld(QWidget* eltern = nullptr, const QString& name = {});

    void BildSetzen(const QPixmap& bild);
    // Loads the file; false (and no picture) when it cannot be read.
    bool BildLaden(const QString& datei);
    // Starts reading the file on a worker thread; the next BildLaden of that file takes the
    // picture from there. For large pictures the window loads while the main thread is busy.
    static void Vorlesen(const QString& datei);
    const QPixmap& Bild() const { return m_bild; }
    bool HatBild() const { return !m_bild.isNull(); }
    void HintergrundSetzen(const QColor& farbe);
    QColor Hintergrund() const { return m_hintergrund; }
    // Widens the box to breite: its picture up to the width the box had at the first
    // call (kept in the Tag), then the tile's picture repeated, on the background colour
    // (black without one).
    void Kacheln(const Bildfeld& kachel, int breite);

    QString Tag;

    // Button 1/2/4, Shift 1/2/4, position in the box.
    std::function<void(int, int, int, int)> MausRunter, MausBewegt, MausHoch;
    std::function<void()> Doppelklick;

    static int Knopfwert(Qt::MouseButton knopf);
    static int Knopfmaske(Qt::MouseButtons knoepfe);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    QPixmap m_bild;
    QColor m_hintergrund;
};

