#pragma once
// The reminder popup: what is due, and a choice to be reminded again later.
#include <QDialog>
#include <QString>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QTimer;

class FormHinweis : public QWidget {
    Q_OBJECT
public:
    static FormHinweis& Instanz();
    static bool Geladen();
    static void Entladen();

    // Lays the window out for its current text and selects "Termin schließen".
    void Fit();
    void cmdOK_Click();
    // The snooze minutes of a list index (0: none).
    static int Schlummerminuten(int index);
    // The text a snooze appointment takes from the popup text.
    static QString SchlummerText(const QString& hinweistext);

    QLabel* HinweisPicture;
    QLabel* LabelHinweisTitel;
    QLabel* LabelHinweisText;
    QFrame* FrameComboFunktion;
    QComboBox* ComboFunktion;
    QPushButton* cmdOK;
    QTimer* TimerOKErlaubt;
    QString TimerOKErlaubtTag;   // "ok" once OK is allowed

signals:
    void Geschlossen();

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    FormHinweis();
};
