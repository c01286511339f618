#pragma once
// The progress window of long actions: banner with a one-line description, progress bar,
// status text, cancel button and, during a listings update, a rotating tip. Its two items
// StatusLabel and StatusCode are published on the status link "<program>|TVStatus": every
// change goes to the linked readers, who get the current values when they link.
#include <QFrame>
#include <QString>
#include <QWidget>

namespace Ipc {
class DdeQuelle;
}
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;

// The progress bar: white, filled black from the left up to a given length.
class StatusBalken : public QFrame {
    Q_OBJECT
public:
    explicit StatusBalken(QWidget* eltern);
    int InnenBreite() const;
    int Fuellung() const { return m_fuellung; }
    // Clears the bar, fills it up to `laenge` pixels and repaints it at once.
    void Fuellen(int laenge);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int m_fuellung = 0;
};

class FormStatus : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* LinkTopic = "TVStatus";
    static constexpr const char* ItemStatusLabel = "StatusLabel";
    static constexpr const char* ItemStatusCode = "StatusCode";

    // The program's one status window, created at first use and kept.
    static FormStatus& Instanz();

    // The only way the two link items change: sets the label, repaints it at once and
    // passes the new value to the link.
    void StatusLabelSetzen(const QString& text);
    void StatusCodeSetzen(const QString& code);
    QString StatusLabelText() const;
    QString StatusCodeText() const;
    // True while the window publishes its items as "<program>|TVStatus".
    bool LinkAktiv() const;

    void Form_Resize();
    void TipsTimer_Timer();
    void StatusAbbrechen_Click();
    // The caption kept while the window is minimized.
    QString Tag() const { return m_tag; }

    QLabel* PictureTamselRechterFuss;
    QLabel* PictureTamselLinkerFuss;
    QWidget* PictureInfoBanner;
    QLabel* LabelBeschreibung;
    QTimer* TipsTimer;
    QWidget* PictureStatus;
    QCheckBox* CheckOfflinegehen;
    StatusBalken* StatusPicture;
    QPushButton* StatusAbbrechen;
    QLabel* StatusLabel;
    QWidget* PictureTipps;
    QPlainTextEdit* TipText;
    QFrame* Linie1;
    QLabel* StatusCode;

signals:
    // Every change of an item (ItemStatusLabel or ItemStatusCode), for the status link.
    void StatusItemGeaendert(const QString& item, const QString& wert);

protected:
    // The close box counts as the cancel button and the window stays; closing by the
    // program goes ahead.
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    FormStatus();
    void StatusLinkOeffnen();

    Ipc::DdeQuelle* m_link = nullptr;
    QString m_tag;
    bool m_minimiert = false;
};
