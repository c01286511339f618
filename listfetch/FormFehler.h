#pragma once
// The result window of the listings update: an icon, one result text and OK. Modeless;
// the update goes on while it stands. A text that does not fit the window's layout makes
// it taller by what the text needs, so its last line is never cut.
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
    // Shows the text with the error symbol for a failure, the information symbol else.
    void TextSetzen(const QString& text, bool fehler);
    // The symbol shown is the error symbol.
    bool ZeigtFehler() const { return m_fehler; }

    QLabel* Picture1;
    QLabel* FehlerLabel;
    QFrame* Line1;
    QPushButton* Fehlerok;

private:
    FormFehler();
    void Anordnen();
    bool m_zentriert = false;
    bool m_fehler = false;
    friend void FensterZeigen(FormFehler&);
};
