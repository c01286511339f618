#pragma once
// The self-update's window: a banner, the log of the run and one button that cancels the
// run while it lasts and closes the window afterwards.
#include <QWidget>
#include <functional>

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

    // "&OK" closes the window; "&Abbrechen" asks and, on Yes, ends the program at once.
    void CmdAbbrechen_Click();
    // Tests replace ending the program (empty: the process ends).
    static void BeendenSetzen(std::function<void()> f);

    QLabel* WizardPicture;
    QLabel* StatusLabel;
    QFrame* Linie0;
    QFrame* Linie1;
    QPushButton* CmdAbbrechen;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    bool Fertig() const;
    static void Beenden();
};
