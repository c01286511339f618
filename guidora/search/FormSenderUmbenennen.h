#pragma once
// "Bezeichnung ändern": number, name and short name of a channel. The caller sets the
// three texts, calls Fill and shows the dialog modally; OK copies the boxes back,
// cancel and the close box leave the caller's values.
#include <QDialog>
#include <QString>

class QLineEdit;

class FormSenderUmbenennen : public QDialog {
public:
    explicit FormSenderUmbenennen(QWidget* parent = nullptr);

    QString Nummerierung;
    QString Bezeichnung;
    QString Kurzbezeichnung;

    void Fill();
    void cmdOk_Click();
    void cmdAbbrechen_Click();

    QLineEdit* TextNummerierung;
    QLineEdit* TextBezeichnung;
    QLineEdit* TextKurzbezeichnung;
};
