#pragma once
// Synthesised pointer input and small pictures for the control tests.
#include <QApplication>
#include <QColor>
#include <QEnterEvent>
#include <QImage>
#include <QMouseEvent>
#include <QString>
#include <QThread>
#include <QWidget>

namespace Maus {

inline void Senden(QWidget* w, QEvent::Type typ, QPointF pos, Qt::MouseButton taste, Qt::MouseButtons gedrueckt,
                   Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    QMouseEvent e(typ, pos, w->mapToGlobal(pos), taste, gedrueckt, mod);
    QApplication::sendEvent(w, &e);
}

inline void Druck(QWidget* w, QPointF pos, Qt::MouseButton taste = Qt::LeftButton, Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    Senden(w, QEvent::MouseButtonPress, pos, taste, taste, mod);
}

inline void Los(QWidget* w, QPointF pos, Qt::MouseButton taste = Qt::LeftButton, Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    Senden(w, QEvent::MouseButtonRelease, pos, taste, Qt::NoButton, mod);
}

// The pointer rests a moment, so that the hover trackers' rest timers run.
inline void Ruhen()
{
    QThread::msleep(3);
    QCoreApplication::processEvents();
}

inline void Bewegen(QWidget* w, QPointF pos, Qt::MouseButtons gedrueckt = Qt::NoButton)
{
    Senden(w, QEvent::MouseMove, pos, Qt::NoButton, gedrueckt);
    Ruhen();
}

inline void Betreten(QWidget* w)
{
    QEnterEvent e(QPointF(1, 1), QPointF(1, 1), w->mapToGlobal(QPointF(1, 1)));
    QApplication::sendEvent(w, &e);
    Ruhen();
}

inline void Verlassen(QWidget* w)
{
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(w, &e);
}

}

inline QImage Einfarbig(int b, int h, const QColor& farbe)
{
    QImage bild(b, h, QImage::Format_RGB32);
    bild.fill(farbe);
    return bild;
}
