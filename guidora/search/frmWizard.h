#pragma once
// The main program's page wizard: one page per Show… call, shown without blocking; the
// call waits (10 ms passes) until a button ends the page or the program's cancel flag
// is set. Callers set the button flags before a page and read the pressed flags after it.
#include <QDialog>
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>

class QCheckBox;
class QLabel;
class QRadioButton;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

class frmWizard : public QDialog {
public:
    explicit frmWizard(QWidget* parent = nullptr);
    ~frmWizard() override;

    bool blnAbbrechenUnSichtbar = false, blnZurückUnSichtbar = false, blnWeiterUnSichtbar = false,
         blnFertigstellenUnSichtbar = false;
    bool blnAbbrechenAusgegraut = false, blnZurückAusgegraut = false, blnWeiterAusgegraut = false,
         blnFertigstellenAusgegraut = false;
    bool blnBenutzerWeiterGedrückt = false, blnBenutzerZurückGedrückt = false, blnBenutzerAbbrechenGedrückt = false,
         blnBenutzerFertigstellenGedrückt = false;
    bool blnBenutzerFertig = false;
    int32_t ShapeTopNormal = 150;
    int32_t ShapeLeftNormal = 5;
    QLabel* WizardPicture;

    QString ShowShapeDateiAuswählen(const QString& BeschriftungsText, const QString& VorgabeDateiname,
                                   const QString& Fensterbeschriftung, const QString& DateisuchParameter,
                                   bool NurOrdnerAuswählen, bool AuswahlIstZwingend = false,
                                   const QString& Überschrift = {});
    QString ShowShapeTextzeileEingeben(const QString& BeschriftungsText, const QString& VorgabeText,
                                       const QString& Fensterbeschriftung, bool AuswahlIstZwingend = false);
    QString ShowShapeSQLTextEingeben(const QString& VorgabeText, const QString& Fensterbeschriftung);
    QString ShowShapeAusListeAuswählen(const QString& BeschriftungsText, const QString& Listeinträge,
                                       const QString& Fensterbeschriftung, const QString& VorgabeSelectionsIndexe,
                                       bool AuswahlIstZwingend = false, bool MehrfacheAuswahlIstMöglich = false);
    bool ShowShapeHäkchenSetzen(const QString& BeschriftungsText, const QString& CheckBoxText, bool VorgabeHäkchen,
                                const QString& Fensterbeschriftung, bool AuswahlIstZwingend = false);
    // Up to ten options from the CR-separated texts (blank ones skipped); the chosen number.
    int16_t ShowShapeOptionAuswählen(const QString& BeschriftungsText, const QString& Optionstexte,
                                     const QString& Fensterbeschriftung, int16_t VorAuswahlIndex);
    void ShowShapeNurAnzeige(const QString& BeschriftungsText, const QString& Fensterbeschriftung,
                             const QString& Überschrifttext = {});

    // The piece before the separator; the piece and one character after it leave the text.
    static QString StringStück(QString& GanzerString, const QString& Trennzeichen, bool chr10raustrimmen);

    // Page controls (tests fill them and press the buttons).
    QLineEdit* ShapeDateinameAuswählenDateiname;
    QPlainTextEdit* ShapeSQLText;
    QString ShapeSQLTextTag;  // what "Neu" restores
    QListWidget* ShapeAusListeauswählenListe;
    QLabel* ShapeNurAnzeigeÜberschrift;
    QLabel* ShapeNurAnzeigeLabel;
    QCheckBox* ShapeHäkchenSetzenCheck;
    QList<QRadioButton*> ShapeOptionAuswählenOption;
    QPushButton *cmdAbbrechen, *cmdZurück, *cmdWeiter, *cmdFertigstellen;

    void ShapecmdSQLNeu_Click();
    void ShapecmdSQLTesten_Click();
    void ShapecmdSQLExtern_Click();

    // Tests: called once each page is shown, before the wait.
    static std::function<void(frmWizard&)> Seitenbeobachter;

    void ShapeDateinameAuswählenDurchsuchen_Click();
    // Escape: the same as "Abbrechen" while that button is offered.
    void reject() override;

protected:
    // The close box ends the page as "Abbrechen".
    void closeEvent(QCloseEvent* e) override;

private:
    void AlsAbbrechenBeenden();
    void DateiseiteOrdnen();
    void Knopfeinrichtung();
    void Eingaberegel();
    void SeiteBeginnen(int seite, const QString& caption);
    void Warten();
    QStackedWidget* m_seiten;
    QLabel* m_dateiLabel;
    QLabel* m_dateiLabel2;
    QPushButton* m_durchsuchen;
    QLabel* m_listeLabel;
    QLabel* m_haekchenLabel;
    QLabel* m_optionLabel;
    QWidget* m_optionSeite;
    bool m_zwingend = false;
    bool m_nurOrdner = false;
    bool m_mehrfach = false;
    QString m_filter;
};
