#pragma once
// "Neudaten-Suche": the editor of the new-data search terms. Its rows are a working
// copy; OK, "Jetzt suchen" and the close box copy them into colSuchbegriffe, Cancel and
// Escape throw them away.
#include <QDialog>

class QCloseEvent;
class QTreeWidget;
class QTreeWidgetItem;

class FormDownloadSuche : public QDialog {
public:
    explicit FormDownloadSuche(QWidget* parent = nullptr);
    static FormDownloadSuche& Instanz();
    static bool Geladen();

    void cmdHinzufügen_Click();
    void cmdEditieren_Click();
    void cmdEntfernen_Click();
    void cmdNachOben_Click();
    void cmdNachUnten_Click();
    void cmdSortieren_Click();
    void cmdok_Click();
    void cmdDownloadsucheJetzt_Click();
    void cmdAbbrechen_Click();

    QTreeWidget* ListViewSuchbegriffe;

    void reject() override;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void ZeileSetzen(QTreeWidgetItem* z);
    void Verschieben(int um);
};
