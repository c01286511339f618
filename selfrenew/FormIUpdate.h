#pragma once
// The self-update's window: a banner, the log of the run and one button that cancels the
// run while it lasts and closes the window afterwards.
#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;

class FormIUpdate : public QWidget {
    Q_OBJECT
public:
    FormIUpdate();

    // Appends one log entry (its text and CR LF) and repaints the log.
    void Protokoll(const QString& eintrag);
    QString ProtokollText() const;
    // The run is over: the button reads "&OK" and closes the window.
    void LaufBeendet();

    void CmdAbbrechen_Click();
    // Set when the user chose to end the program during the run; the run stops at its
    // next check and the program then ends.
    bool BeendenAngefordert() const { return m_beenden; }

    QLabel* WizardPicture;
    QLabel* StatusLabel;
    QFrame* Linie0;
    QFrame* Linie1;
    QPushButton* CmdAbbrechen;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Anhalten();
    bool m_beenden = false;
};
