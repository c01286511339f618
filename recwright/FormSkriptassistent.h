#pragma once
// The script wizard's window: the recording scripts of the program folder with their
// descriptions, the TV application's folder, the mute option and a test recording.
// OK stores the choice in guidora.cfg; Abbrechen stores nothing.
#include "recwright/ModulSkriptassistent.h"
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class FormSkriptassistent : public QDialog {
public:
    explicit FormSkriptassistent(QWidget* parent = nullptr);
    ~FormSkriptassistent() override;

    QTreeWidget* ListeSkripte;
    QLineEdit* TextAnwendungsordner;
    QPushButton* cmdOrdnerWaehlen;
    QPushButton* cmdOrdnerLaufend;
    QCheckBox* CheckStummschalten;
    QLineEdit* TextKanal;
    QPushButton* cmdTestaufnahme;
    QLabel* LabelHinweis;
    QPushButton* cmdOK;
    QPushButton* cmdAbbrechen;

    // Fills the list again from the program folder, keeping the chosen script.
    void SkripteAnzeigen(const QString& auswahl);
    // The choice the window shows.
    ModulSkriptassistent::Auswahl AktuelleAuswahl() const;
    bool TestaufnahmeLaeuft() const { return m_test.Laeuft(); }

    void cmdOK_Click();
    void cmdAbbrechen_Click();
    void cmdTestaufnahme_Click();
    void cmdOrdnerLaufend_Click();
    void cmdOrdnerWaehlen_Click();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void TestaufnahmeBeenden();
    void TestknopfBeschriften();
    ModulSkriptassistent::cTestaufnahme m_test;
};
