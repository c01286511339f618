// The page "Senderauswahl": both lists, the commands and the write-back into table Sender.
#include "Einstellungsumgebung.h"
#include "guidora/search/FormSenderUmbenennen.h"

#include <QAction>
#include <QLineEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using Testdaten::Fernsehdaten;

QStringList Zeilen(const QTreeWidget* l, int spalte = 0)
{
    QStringList z;
    for (int i = 0; i < l->topLevelItemCount(); ++i)
        z << l->topLevelItem(i)->text(spalte);
    return z;
}

QStringList Symbole(const QTreeWidget* l)
{
    QStringList z;
    for (int i = 0; i < l->topLevelItemCount(); ++i)
        z << l->topLevelItem(i)->data(0, Qt::UserRole + 2).toString();
    return z;
}

void Waehlen(QTreeWidget* l, const QString& text)
{
    for (int i = 0; i < l->topLevelItemCount(); ++i)
        if (l->topLevelItem(i)->text(0) == text)
            l->setCurrentItem(l->topLevelItem(i));
}

// ARD and ZDF favourites, "3 RTL" numbered, ARTE in the digital group, ALT no longer valid.
void Senderliste(Fernsehdaten& d)
{
    d.SenderAnlegen(QStringLiteral("ARD"), true, 1);
    d.SenderAnlegen(QStringLiteral("ZDF"), true, 2);
    Testdaten::Sender rtl;
    rtl.key = QStringLiteral("RTL");
    rtl.bezeichnung = QStringLiteral("3 RTL");
    rtl.sortNr = 3;
    d.SenderAnlegen(rtl);
    d.Ausfuehren(QStringLiteral("Update Sender Set BezeichnungKurz='3 RTL' Where SenderKennung='RTL'"));
    Testdaten::Sender alt;
    alt.key = QStringLiteral("ALT");
    alt.gueltigBis = d.Heute() - 1;
    alt.sortNr = 4;
    d.SenderAnlegen(alt);
    d.SenderAnlegen(QStringLiteral("ARTE"), false, 5);
    d.Ausfuehren(QStringLiteral("Update Sender Set Gruppe='Digitalsender' Where SenderKennung in ('ARTE','ALT')"));
}

}

TEST(FormEinstellungenSender, FuellenMitSymbolenUndGruppen)
{
    Einstellungsumgebung u;
    Senderliste(u.d);
    u.d.Ausfuehren(QStringLiteral("Update Sender Set Gruppe=' hauptsender ' Where SenderKennung='ZDF'"));
    FormEinstellungen& f = u.Geoeffnet();
    EXPECT_EQ(Zeilen(f.ListViewAlleSender), (QStringList{"ARD", "ZDF", "RTL", "ARTE", "ALT"}));
    EXPECT_EQ(Symbole(f.ListViewAlleSender), (QStringList{"tv3", "tv3", "tv1", "tv1", "tv2"}));
    EXPECT_EQ(Zeilen(f.ListViewFavoritenSender), (QStringList{"ARD", "ZDF"}));
    EXPECT_EQ(f.ListViewAlleSender->currentItem()->text(0), QStringLiteral("ARD"));
    // The number is split off the name; "Hauptsender" in another spelling is listed once, first.
    EXPECT_EQ(f.GetSenderGruppen(), (QStringList{"Hauptsender", "Digitalsender"}));
    ASSERT_GE(f.popupFavoritHinzuGruppe.size(), 2);
    EXPECT_EQ(f.popupFavoritHinzuGruppe[1]->text(), QStringLiteral("Alle Digitalsender"));

    // A group adds its valid channels only; "Alle Sender" adds the rest, once each.
    f.popupFavoritHinzuGruppe_Click(2);
    EXPECT_EQ(Zeilen(f.ListViewFavoritenSender), (QStringList{"ARD", "ZDF", "ARTE"}));
    EXPECT_EQ(Zeilen(f.ListViewFavoritenSender, 1), (QStringList{"", "", ""}));
    f.popupFavoritHinzuAlleSender_Click();
    EXPECT_EQ(Zeilen(f.ListViewFavoritenSender), (QStringList{"ARD", "ZDF", "ARTE", "RTL", "ALT"}));
    EXPECT_EQ(Zeilen(f.ListViewFavoritenSender, 1).at(3), QStringLiteral("3"));
    EXPECT_EQ(Symbole(f.ListViewFavoritenSender).at(4), QStringLiteral("tv2"));
    EXPECT_EQ(f.ListViewFavoritenSender->currentItem()->text(0), QStringLiteral("ALT"));

    // Adding one that is there only selects it.
    Waehlen(f.ListViewAlleSender, QStringLiteral("ZDF"));
    f.cmdFavoritHinzu_Click();
    EXPECT_EQ(f.ListViewFavoritenSender->topLevelItemCount(), 5);
    EXPECT_EQ(f.ListViewFavoritenSender->currentItem()->text(0), QStringLiteral("ZDF"));

    // The header click toggles the sort and keeps the chosen channel.
    Waehlen(f.ListViewAlleSender, QStringLiteral("RTL"));
    f.ListViewAlleSender_ColumnClick();
    EXPECT_EQ(Zeilen(f.ListViewAlleSender), (QStringList{"ALT", "ARD", "ARTE", "RTL", "ZDF"}));
    EXPECT_EQ(f.ListViewAlleSender->currentItem()->text(0), QStringLiteral("RTL"));
    f.ListViewAlleSender_ColumnClick();
    EXPECT_EQ(Zeilen(f.ListViewAlleSender), (QStringList{"ARD", "ZDF", "RTL", "ARTE", "ALT"}));
    EXPECT_EQ(f.ListViewAlleSender->currentItem()->text(0), QStringLiteral("RTL"));
}

TEST(FormEinstellungenSender, VerschiebenNummerierenUmbenennen)
{
    Einstellungsumgebung u;
    Senderliste(u.d);
    FormEinstellungen& f = u.Geoeffnet();
    QTreeWidget* fav = f.ListViewFavoritenSender;
    fav->topLevelItem(1)->setText(2, QStringLiteral("1"));  // ZDF's name is protected

    // Numbering: some rows without a number, so all are numbered.
    u.d.Prompter().antworten = {Box::Yes};
    f.cmdFavoritNummerieren_Click();
    EXPECT_TRUE(u.d.Prompter().gezeigt.back().text.contains(QStringLiteral("von 1 bis 2.")));
    EXPECT_EQ(Zeilen(fav, 1), (QStringList{"1", "2"}));

    // Moving ZDF up: the numbers keep their places, the protection moves with its channel.
    Waehlen(fav, QStringLiteral("ZDF"));
    f.cmdFavoritNachOben_Click();
    EXPECT_EQ(Zeilen(fav), (QStringList{"ZDF", "ARD"}));
    EXPECT_EQ(Zeilen(fav, 1), (QStringList{"1", "2"}));
    EXPECT_EQ(Zeilen(fav, 2), (QStringList{"1", "0"}));
    EXPECT_EQ(fav->currentItem()->text(0), QStringLiteral("ZDF"));
    EXPECT_EQ(fav->topLevelItem(0)->data(0, Qt::UserRole).toString(), QStringLiteral("ZDF"));
    f.cmdFavoritNachOben_Click();  // already at the top
    EXPECT_EQ(Zeilen(fav), (QStringList{"ZDF", "ARD"}));

    // All numbered: the button offers to remove them.
    u.d.Prompter().antworten = {Box::No};
    f.cmdFavoritNummerieren_Click();
    EXPECT_TRUE(u.d.Prompter().gezeigt.back().text.contains(QStringLiteral("setzt die Nummerierung")));
    EXPECT_EQ(Zeilen(fav, 1), (QStringList{"1", "2"}));

    // Renaming only the number keeps the protection cell; a new name sets it.
    Waehlen(fav, QStringLiteral("ARD"));
    FormEinstellungen::werkzeuge.UmbenennenZeigen = [](FormSenderUmbenennen& d) {
        d.TextNummerierung->setText(QStringLiteral("7"));
        d.cmdOk_Click();
        return 1;
    };
    f.cmdFavoritUmbenennen_Click();
    EXPECT_EQ(fav->currentItem()->text(1), QStringLiteral("7"));
    EXPECT_EQ(fav->currentItem()->text(2), QStringLiteral("0"));
    FormEinstellungen::werkzeuge.UmbenennenZeigen = [](FormSenderUmbenennen& d) {
        d.TextBezeichnung->setText(QStringLiteral("Das Erste"));
        d.TextKurzbezeichnung->setText(QStringLiteral("Erste"));
        d.cmdOk_Click();
        return 1;
    };
    f.cmdFavoritUmbenennen_Click();
    EXPECT_EQ(fav->currentItem()->text(0), QStringLiteral("Das Erste"));
    EXPECT_EQ(fav->currentItem()->text(2), QStringLiteral("1"));

    // Written back: number and name, order, protection, non-favourites unprotected.
    ASSERT_TRUE(f.Auslesen());
    EXPECT_EQ(u.d.Spalte(QStringLiteral("Select Bezeichnung from Sender where Favorit=true Order by SortNr")),
              (QStringList{"1 ZDF", "7 Das Erste"}));
    EXPECT_EQ(u.d.Wert(QStringLiteral("Select BezeichnungKurz from Sender where SenderKennung='ARD'")).ToString(),
              QStringLiteral("7 Erste"));
    EXPECT_EQ(u.d.Wert(QStringLiteral("Select KzBezeichnungSchützen from Sender where SenderKennung='ZDF'")).ToLong(), 1);
    EXPECT_EQ(u.d.Wert(QStringLiteral("Select KzBezeichnungSchützen from Sender where SenderKennung='ARD'")).ToLong(), 1);
    EXPECT_EQ(u.d.Wert(QStringLiteral("Select SortNr from Sender where SenderKennung='RTL'")).ToLong(), 3);
    EXPECT_EQ(u.d.Wert(QStringLiteral("Select Bezeichnung from Sender where SenderKennung='RTL'")).ToString(),
              QStringLiteral("3 RTL"));
    ASSERT_EQ(GemeinsamesModul::colFavoritenSender.Count(), 2);
    EXPECT_EQ(GemeinsamesModul::colFavoritenSender(1)->Key, QStringLiteral("ZDF"));
    EXPECT_EQ(GemeinsamesModul::colAlleSender(2)->Bezeichnung, QStringLiteral("7 Das Erste"));
}

TEST(FormEinstellungenSender, EntfernenUndFreeSender)
{
    Einstellungsumgebung u;
    Senderliste(u.d);
    u.d.SenderAnlegen(QStringLiteral("vox"), false, 6);
    FormEinstellungen& f = u.Geoeffnet();
    QTreeWidget* fav = f.ListViewFavoritenSender;
    Waehlen(fav, QStringLiteral("ZDF"));
    f.cmdFavoritEntfernen_Click();
    EXPECT_EQ(Zeilen(fav), QStringList{"ARD"});
    EXPECT_EQ(fav->currentItem(), nullptr);
    EXPECT_TRUE(f.FavoritenGeändert);

    // The free-to-air set replaces the list; its keys match in any letter case.
    Waehlen(f.ListViewAlleSender, QStringLiteral("ARTE"));
    f.cmdFavoritHinzu_Click();
    f.popupFavoritHinzuFreeSender_Click();
    EXPECT_EQ(Zeilen(fav), (QStringList{"ARD", "ZDF", "RTL", "vox"}));

    u.d.Prompter().antworten = {Box::No};
    f.cmdFavoritEntfernenAlle_Click();
    EXPECT_EQ(fav->topLevelItemCount(), 4);
    u.d.Prompter().antworten = {Box::Yes};
    f.cmdFavoritEntfernenAlle_Click();
    EXPECT_EQ(fav->topLevelItemCount(), 0);
    EXPECT_EQ(f.FavoritenSchlüsselliste(), QString());

    // Confirmed empty: the free-to-air set becomes the favourites, and no channel moves.
    const QString reihenfolge = QStringLiteral("Select SenderKennung from Sender Order by SortNr");
    const QStringList vorher = u.d.Spalte(reihenfolge);
    ASSERT_TRUE(f.Auslesen());
    EXPECT_EQ(u.d.Spalte(reihenfolge), vorher);
    EXPECT_EQ(u.d.Spalte(QStringLiteral("Select SenderKennung from Sender where Favorit=true Order by SortNr")),
              (QStringList{"ARD", "ZDF", "RTL", "vox"}));
    EXPECT_EQ(GemeinsamesModul::colFavoritenSender.Count(), 4);
}

TEST(FormEinstellungenSender, FehlgeschlagenesZurueckschreibenAendertNichts)
{
    Einstellungsumgebung u;
    Senderliste(u.d);
    FormEinstellungen& f = u.Geoeffnet();
    Waehlen(f.ListViewAlleSender, QStringLiteral("RTL"));
    f.cmdFavoritHinzu_Click();
    // ZDF's new name is longer than the column: the table refuses it.
    f.ListViewFavoritenSender->topLevelItem(1)->setText(0, QString(300, QLatin1Char('z')));
    f.CheckEndeZeitAnzeigen->setChecked(true);
    const QStringList vorher = u.d.Spalte(QStringLiteral("Select Bezeichnung & '|' & Favorit & '|' & SortNr from Sender Order by SenderKennung"));
    EXPECT_FALSE(f.Auslesen());
    EXPECT_EQ(u.d.Prompter().gezeigt.back().titel, QStringLiteral("Favoritensender"));
    EXPECT_EQ(u.d.Spalte(QStringLiteral("Select Bezeichnung & '|' & Favorit & '|' & SortNr from Sender Order by SenderKennung")),
              vorher);
    EXPECT_FALSE(Einstellungen.EndeZeitAnzeigen);
    EXPECT_EQ(GemeinsamesModul::colFavoritenSender.Count(), 2);
    EXPECT_FALSE(GemeinsamesModul::colAlleSender(QStringLiteral("RTL"))->Favorit);
    // OK then keeps the dialog open and saves nothing.
    f.cmdOK_Click();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(u.gespeichert, 0);
}
