#include "guidora/search/ModulDownloadsucheLauf.h"

#include "guidora/core/Hauptfenster.h"
#include "guidora/core/ModulDownloadsuche.h"
#include "guidora/core/ModulMain.h"
#include "guidora/core/Sanduhr.h"

#include <QTreeWidget>

namespace ModulDownloadsuche {

void DownloadsucheAnzeigen()
{
    Sanduhr::Ein();
    if (Hauptfenster* f = FormOberfläche())
        f->ShowDownloadsuche();
    Sanduhr::Aus();
}

QString SuchfelderAnzeige(const QString& felder)
{
    return SuchfelderGleich(felder, AlleSuchfelder()) ? QStringLiteral("(alle)") : felder;
}

void SuchbegriffeAusListeLesen(QTreeWidget* liste)
{
    SuchbegriffListe neu;
    for (int i = 0; i < liste->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* z = liste->topLevelItem(i);
        cSuchbegriff b;
        b.Suchtext = z->text(0);
        b.Suchfelder = z->text(1) == QStringLiteral("(alle)") ? AlleSuchfelder() : z->text(1);
        b.Anzeigen = z->text(2).toInt() != 0;
        b.Favoritenliste = z->text(3).toInt() != 0;
        b.Erinnerung = z->text(4).toInt() != 0;
        b.Aufzeichnung = z->text(5).toInt() != 0;
        neu.Add(b);
    }
    ModulMain::colSuchbegriffe = neu;
}

void ListeAusSuchbegriffenFuellen(QTreeWidget* liste)
{
    liste->clear();
    const auto eins = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
    for (int i = 1; i <= ModulMain::colSuchbegriffe.Count(); ++i) {
        const cSuchbegriff& b = ModulMain::colSuchbegriffe(i);
        auto* z = new QTreeWidgetItem(liste);
        z->setText(0, b.Suchtext);
        z->setText(1, SuchfelderAnzeige(b.Suchfelder));
        z->setText(2, eins(b.Anzeigen));
        z->setText(3, eins(b.Favoritenliste));
        z->setText(4, eins(b.Erinnerung));
        z->setText(5, eins(b.Aufzeichnung));
    }
}

}
