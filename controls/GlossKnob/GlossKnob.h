#pragma once
// Picture button with three faces (normal, pointer over, pressed), each loaded from a
// picture file; it takes the size of its normal face.
#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>

class QLabel;
class clsTrackMouse;

class GlossKnob : public QWidget {
    Q_OBJECT
public:
    explicit GlossKnob(QWidget* eltern = nullptr);
    ~GlossKnob() override;

    // Loading fails with the picture loader's error (53, 481); the face keeps its picture.
    void LoadPictureNormal(const QString& BildDatei);
    void LoadPictureMouseOver(const QString& BildDatei);
    void LoadPictureMouseDown(const QString& BildDatei);
    // Pointer tracking for the pointer-over face and the hand cursor.
    void SubclassingEin();
    void SubclassingAus();
    void SetTooltipptext(const QString& Tooltipptext);

    bool SubclassingAktiv() const { return m_subclassingAktiv; }
    // The face shown now, as the user sees it.
    QImage Bild() const { return m_gezeigt; }

signals:
    void Click();
    // Button: left 1, right 2, middle 4; Shift: Shift 1, Ctrl 2, Alt 4.
    void MouseUp(int16_t Button, int16_t Shift);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Zeigen(const QImage& bild);
    void Groesse();
    void MouseOverMelden();
    void MouseOutMelden();

    QLabel* m_pictureButton = nullptr;
    QImage m_pictureNormal, m_pictureMouseOver, m_pictureMouseDown;
    QImage m_gezeigt;
    bool m_mausGedrueckt = false;
    bool m_subclassingAktiv = false;
    std::unique_ptr<clsTrackMouse> m_subClassPictureButton;
};
