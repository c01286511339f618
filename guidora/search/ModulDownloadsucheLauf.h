#pragma once
// The start of a new-data search run and the moves of the term list between the
// editor's list view and colSuchbegriffe. The run itself, hits, marks and page, is the
// main window's ShowDownloadsuche.
#include "guidora/core/cSuchbegriff.h"
#include <QString>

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

}
