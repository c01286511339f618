#pragma once
// The print preview: one page of the listings printout at a time, drawn by the same
// commands as on the printer, with paging, a page field and printing of the page shown.
#include <QImage>
#include <QPoint>
#include <QWidget>
#include <cstdint>

class QLabel;
class QLineEdit;
class QScrollBar;
class QToolButton;

class FormVorschau : public QWidget {
    Q_OBJECT
public:
    explicit FormVorschau(QWidget* parent = nullptr);
    ~FormVorschau() override;

    // The preview window, created on first need; nullptr while there is none.
    static FormVorschau* Instanz(bool anlegen);

    int32_t Seite = 1;

    void Anzeigen(int32_t StartSeite);
    void cmdVor_Click();
    void cmdZurück_Click();
    void cmdDrucken_Click();
    void TextSeite_GotFocus();
    // Enter jumps to the typed page; true when the key was Enter.
    bool TextSeite_KeyPress(int KeyAscii);
    void HScroll1_Change();
    void VScroll1_Change();

    // The page picture as last drawn.
    const QImage& Seitenbild() const { return m_seite; }

    QWidget* PictureButtons;
    QToolButton* cmdZurück;
    QToolButton* cmdVor;
    QToolButton* cmdDrucken;
    QLabel* LabelSeite;
    QLineEdit* TextSeite;
    QLabel* LabelVonSeiten;
    QWidget* PictureVorschauFrame;
    QLabel* PictureVorschau;
    QScrollBar* HScroll1;
    QScrollBar* VScroll1;

protected:
    void resizeEvent(QResizeEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;
    // Escape closes the window, as its close box does; Bild↑/Bild↓ and Pos1/Ende scroll the
    // page through all its sheets.
    void keyPressEvent(QKeyEvent* ereignis) override;
    // The page field's focus and Enter; the wheel over the page scrolls it.
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void Form_Resize();
    void PagingButtons();
    // The first showing: as large as the page with its grey edge needs, centred over the
    // window that opened it and kept on that screen.
    void Platzieren();
    // Builds the page on the picture; failures go to the error window.
    bool SeiteZeigen(bool sanduhr);
    // The page picture into its box, the box as large as the picture.
    void BildZeigen();
    void Rad(QWheelEvent* ereignis);

    QImage m_seite;
    QString m_textBeiFokus;
    bool m_platziert = false;
    QPoint m_radRest;   // wheel turns short of a notch
};
