#pragma once
// "Finder definieren": the list of finders as a working copy of colFinder, with add,
// edit and remove through the finder wizard; OK copies the list back.
#include "shared/ModulFinder.h"
#include <QDialog>

class QPushButton;
class QTreeWidget;
class QWidget;
class QCloseEvent;

class FormFinderDefinieren : public QDialog {
public:
    explicit FormFinderDefinieren(QWidget* parent = nullptr);
    static FormFinderDefinieren& Instanz();
    static bool Geladen();

    void SetFinderInListview();
    void GetFinderVonListview();
    // Edits the finder in the wizard; an empty Name creates one. Finishing overwrites
    // the three fields, cancelling leaves them. True when finished.
    bool FinderDefinieren(cFinder& FinderX);

    void cmdOK_Click();
    void cmdAbbrechen_Click();
    void cmdHinzufügen_Click();
    void cmdEditieren_Click();
    void cmdEntfernen_Click();

    QTreeWidget* ListViewFinder;
    QWidget* FrameDisableling;
    QPushButton *cmdEditieren, *cmdEntfernen;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Sortieren();
};
