#pragma once
// What the small picture controls share: the platform's mouse and shift codes, the
// pointing-hand cursor, the picture loader with the platform's errors, and hover
// notifications for one child window.
#include <QCursor>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>

namespace Steuerhilfen {

// Mouse-button codes: left 1, right 2, middle 4 (several may be combined for moves).
int16_t TastenCode(Qt::MouseButtons tasten);
// Shift-state bits: Shift 1, Ctrl 2, Alt 4.
int16_t UmschaltCode(Qt::KeyboardModifiers tasten);

// A 32 x 32 monochrome pointing hand with its hot spot at the finger tip (12, 5).
const QCursor& Zeigehand();

// Loads a picture file (BMP, GIF, JPEG, PNG, icon). A missing file raises 53, a file
// that is no picture 481; the result is never a null image.
QImage BildLaden(const QString& datei);

// Hover notifications for one widget: MouseOver when the pointer comes onto it and on
// every move there, MouseOut when it leaves. Setting nullptr stops tracking.
class Schwebemelder : public QObject {
    Q_OBJECT
public:
    explicit Schwebemelder(QObject* eltern = nullptr);
    ~Schwebemelder() override;
    void TrackObject(QWidget* w);
    QWidget* TrackObject() const { return m_ziel; }

signals:
    void MouseOver();
    void MouseOut();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QPointer<QWidget> m_ziel;
};

}
