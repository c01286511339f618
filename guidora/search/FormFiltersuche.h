#pragma once
// "Kategorie-Suche": the categories (keywords) with check boxes; OK shows the broadcasts
// of the checked ones, "Finder erstellen.." turns them into a finder.
#include "shared/ModulFinder.h"
#include <QDialog>
#include <QStringList>

class QListWidget;

class FormFiltersuche : public QDialog {
public:
    explicit FormFiltersuche(QWidget* parent = nullptr);
    static FormFiltersuche& Instanz();

    void cmdOK_Click();
    void cmdAbbrechen_Click();
    void cmdKeinenMarkieren_Click();
    void cmdFinderErstellen_Click();

    QStringList Markiert() const;
    // The finder of the keywords: name, description and SQL text.
    static cFinder KategorieFinder(const QStringList& keywords);

    QListWidget* ListKeywords;
};
