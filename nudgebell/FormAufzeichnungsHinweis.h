#pragma once
// The notice shown one minute before a recording starts.
#include <QWidget>

class QPushButton;

class FormAufzeichnungsHinweis : public QWidget {
    Q_OBJECT
public:
    static FormAufzeichnungsHinweis& Instanz();
    static bool Geladen();
    static void Entladen();
    void cmdOK_Click();
    QPushButton* cmdOK;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    FormAufzeichnungsHinweis();
};
