#pragma once
// The run of the new-data search terms and the moves of the term list between the
// editor's list view and colSuchbegriffe. The page is written by the main window's
// ShowDownloadsuche, which takes the hits from DownloadsucheAusfuehren.
#include "guidora/core/cSuchbegriff.h"
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>

class QTreeWidget;

namespace ModulDownloadsuche {

// Hourglass, ShowDownloadsuche of the current main window, default pointer.
void DownloadsucheAnzeigen();

// colSuchbegriffe anew from the list view's rows (text, fields, four "0"/"1" columns).
void SuchbegriffeAusListeLesen(QTreeWidget* liste);
// The list view anew from colSuchbegriffe.
void ListeAusSuchbegriffenFuellen(QTreeWidget* liste);
// "(alle)" for the full field list, else the list itself.
QString SuchfelderAnzeige(const QString& felder);

// The first moment of the current TV day: today, or yesterday while the time of day is
// before the display start time; midnight of that day.
double TVTagBeginn();

// The hits of one term, in start order then channel order.
struct Suchergebnis {
    cSuchbegriff Begriff;
    QList<int32_t> Pos;
};

// The SQL that selects the Pos of a term's hits on favourite channels from ab on.
QString TrefferSQL(const cSuchbegriff& begriff, double ab);

// Runs every term in list order (terms without Anzeigen and Favoritenliste are
// skipped); terms with Favoritenliste mark each hit that has no mark of anybody yet.
// fortschritt gets (term number, count) before each term. Database errors pass on,
// with the failing term's text in Fehlerbegriff.
QList<Suchergebnis> DownloadsucheAusfuehren(const std::function<void(int, int)>& fortschritt = {},
                                            QString* Fehlerbegriff = nullptr);

}
