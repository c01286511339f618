#pragma once
// The account dialog of the start under another account.
#include "tools/lowrights/ModulLowrights.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

// No Q_OBJECT: moc cannot read the umlaut in the class name, and the dialog needs no
// signals of its own.
class FormOberfläche : public QDialog {
public:
    explicit FormOberfläche(const ModulLowrights::Konto& konto);
    // Shows the dialog for the account; true with the account filled in when confirmed.
    static bool Abfragen(ModulLowrights::Konto& konto);
    ModulLowrights::Konto Werte() const;

    void cmdDurchsuchen_Click();

    QLineEdit* TextBenutzername;
    QLineEdit* TextPasswort;
    QLineEdit* TextDomäne;
    QLineEdit* TextExe;
    QPushButton* cmdDurchsuchen;
    QCheckBox* CheckAutoLogin;
    QPushButton* cmdOk;
    QPushButton* cmdAbbrechen;

protected:
    void showEvent(QShowEvent* e) override;
};
