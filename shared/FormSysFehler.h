#pragma once
// The one error window of the programs: a message, an expandable details area with the
// error number, description and place, and the buttons OK, Retry (optional) and Details.
#include "platform/core/Variant.h"

#include <QDialog>
#include <QString>

class Laufzeitfehler;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class FormSysFehler : public QDialog {
    Q_OBJECT
public:
    // Results.
    static constexpr int KeineAntwort = 0, Ok = 1, Wiederholen = 2;

    // The program's shared window, created at first use.
    static FormSysFehler& Instanz();

    // Shows the error and, unless NurAnzeigenUndStehenLassen is set, waits for the answer:
    // 1 for OK (also Enter, Escape and the close box), 2 for Retry, 0 when only shown.
    // In a run without a user nothing is shown: the error goes to the program's log and
    // the answer is OK (0 when only shown).
    static int ShowFehler(const QString& Fehlertext, const Variant& ErrNumber, const QString& ErrSource,
                          const QString& ErrDescription, const QString& DetailText,
                          const QString& FensterCaption, bool ButtonWiederholen, bool DetailsAufklappen,
                          bool NurAnzeigenUndStehenLassen);
    static int ShowFehler(const QString& Fehlertext, long ErrNumber, const QString& ErrSource,
                          const QString& ErrDescription, const QString& DetailText,
                          const QString& FensterCaption, bool ButtonWiederholen, bool DetailsAufklappen,
                          bool NurAnzeigenUndStehenLassen);
    // A caught run-time error: its number, source and description.
    static int ShowFehler(const QString& Fehlertext, const Laufzeitfehler& fehler, const QString& DetailText,
                          const QString& FensterCaption, bool ButtonWiederholen, bool DetailsAufklappen,
                          bool NurAnzeigenUndStehenLassen);

    // Hides the shared window and puts it back into its first state (programs do it on exit).
    static void Entladen();

    // The details text: "(<n>) <description>" CR LF "Fehlerort: <source>" CR LF CR LF when
    // the number is not 0 or empty, then the trimmed detail text.
    static QString DetailsBilden(const Variant& ErrNumber, const QString& ErrSource,
                                 const QString& ErrDescription, const QString& DetailText);

    // 0 while no answer was given, 1 for OK or close, 2 for Retry.
    int Ergebnis() const { return m_ergebnis; }
    // The details button's tag: "ausgeklappt" while the details are open.
    QString DetailsTag() const { return m_tag; }

    void cmdOK_Click();
    void cmdWiederholen_Click();
    void cmdDetails_Click();

    QLabel* PictureAnimation;
    QLabel* LabelText;
    QPushButton* cmdOK;
    QPushButton* cmdWiederholen;
    QPushButton* cmdDetails;
    QFrame* LinieDunkel;
    QFrame* LinieHell;
    QLabel* LabelDetails;
    QPlainTextEdit* TextDetails;

public slots:
    // Escape and the close box answer OK.
    void reject() override;

private:
    FormSysFehler();
    int Anzeigen(const QString& Fehlertext, const Variant& ErrNumber, const QString& ErrSource,
                 const QString& ErrDescription, const QString& DetailText, const QString& FensterCaption,
                 bool ButtonWiederholen, bool DetailsAufklappen, bool NurAnzeigenUndStehenLassen);
    void Form_Load();
    void HoeheSetzen(int twips);
    void TextAnordnen();

    int m_ergebnis = KeineAntwort;
    int m_mehr = 0;  // twips the text needs beyond its label
    QString m_tag;
    bool m_wartet = false;
    bool m_steht = false;
};
