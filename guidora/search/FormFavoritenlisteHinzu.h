#pragma once
// "Sendung hinzufügen": finds the titles on favourite channels that match a search word;
// the caller reads the ticked titles and the three action boxes after it hides.
#include <QDialog>
#include <QStringList>

class QCheckBox;
class QCloseEvent;
class QLineEdit;
class QListWidget;
class QPushButton;

class FormFavoritenlisteHinzu : public QDialog {
public:
    explicit FormFavoritenlisteHinzu(QWidget* parent = nullptr);
    static FormFavoritenlisteHinzu& Instanz();

    bool Auswahlabgebrochen = true;

    void FillAndShow(const QString& VoreingestellterSuchtext);
    void cmdSuchen_Click();
    void cmdHinzufügen_Click();
    void cmdAbbrechen_Click();
    QStringList GewählteTitel() const;
    void reject() override;

    // The title query for a search word (empty when the word gives no condition).
    static QString TitelSQL(const QString& suchwort);
    // The Pos query of the chosen titles on favourite channels.
    static QString PosSQL(const QStringList& titel);

    QLineEdit* TextSuchbegriff;
    QListWidget* ListErgebnis;
    QCheckBox *CheckWiederholungen, *CheckErinnern, *CheckAufzeichnen;
    QPushButton *cmdSuchen, *cmdHinzufügen;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    bool event(QEvent* e) override;
};
