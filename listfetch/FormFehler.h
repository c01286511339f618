#pragma once
// The result window of the listings update: an icon, one result text and OK. Modeless;
// the update goes on while it stands.
#include <QDialog>

class QLabel;
class QFrame;
class QPushButton;

class FormFehler : public QDialog {
    Q_OBJECT
public:
    // Created at first use and kept for the life of the program.
    static FormFehler& Instanz();
    // True once the window was created.
    static bool Vorhanden();

    void Fehlerok_Click();

    QLabel* Picture1;
    QLabel* FehlerLabel;
    QFrame* Line1;
    QPushButton* Fehlerok;

private:
    FormFehler();
    bool m_zentriert = false;
    friend void FensterZeigen(FormFehler&);
};
