#pragma once
// The appointment editor: date, time, text and recurrence of one own appointment.
#include "nudgebell/cTermin.h"
#include <QDialog>
#include <memory>

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class FormTermin : public QWidget {
    Q_OBJECT
public:
    FormTermin();

    // Shows the editor for the appointment (nullptr: a new one) and waits while it is
    // visible, letting window events run; the result is a new entry, or nullptr on cancel.
    std::shared_ptr<cTermin> ShowAndGetTermin(const cTermin* termin);
    // Fills the fields (step 1 and 2 of showing) without showing.
    void Fuellen(const cTermin* termin);
    // The entry the fields describe (the fields must be valid).
    std::shared_ptr<cTermin> Ergebnis() const;

    void cmdOK_Click();
    void cmdCancel_Click();

    QFrame* FrameTermin;
    QLabel* PictureWizTermin;
    QLineEdit* TextDatum;
    QLineEdit* TextUhrzeit;
    QPlainTextEdit* TextInhalt;
    QRadioButton* OptionNichtWiederkehrend;
    QRadioButton* OptionTaeglichWiederkehrend;
    QRadioButton* OptionWerkTaeglichWiederkehrend;
    QRadioButton* OptionWoechentlichWiederkehrend;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    QString Tag;

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool m_schliessenErlaubt = false;
};
