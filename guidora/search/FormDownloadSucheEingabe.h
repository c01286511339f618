#pragma once
// "Suchtext eingeben": one new-data search term. Shown without blocking; the caller
// waits until it hides and reads Tag ("ok" after accepting), the results and the four
// action boxes.
#include <QDialog>
#include <QString>
#include <array>

class QCheckBox;
class QComboBox;
class QCloseEvent;

class FormDownloadSucheEingabe : public QDialog {
public:
    explicit FormDownloadSucheEingabe(QWidget* parent = nullptr);
    static FormDownloadSucheEingabe& Instanz();

    void FillAndShow(const QString& VoreingestellterSuchtext, const QString& VoreingestellteSuchfelder);
    void cmdUebernehmen_Click();
    void cmdAbbrechen_Click();
    void reject() override;

    QString Tag;
    QString ErgebnisSuchtext;
    QString ErgebnisSuchfelder;

    QComboBox* Suchtext;
    std::array<QCheckBox*, 8> Felder{};  // order of the field list
    QCheckBox *CheckAnzeigen, *CheckFavoritenliste, *CheckFavoritenlisteErinnerung, *CheckFavoritenlisteAufzeichnung;

protected:
    void closeEvent(QCloseEvent* e) override;
    // Each activation: focus to the text, the recording box's enable rule.
    bool event(QEvent* e) override;
};
