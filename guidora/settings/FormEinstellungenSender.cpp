// The page "Senderauswahl": the all-channels list and the favourites list, the commands
// between them and the write-back into table Sender.
#include "guidora/settings/FormEinstellungen.h"

#include "guidora/core/ModulMain.h"
#include "guidora/core/ModulNachschlagen.h"
#include "guidora/core/ModulSenderVoreinstellungen.h"
#include "guidora/search/FormSenderUmbenennen.h"
#include "guidora/settings/FormEinstellungenIntern.h"
#include "guidora/settings/ModulDatenLoeschen.h"
#include "guidora/settings/ModulEinstellungsregeln.h"
#include "platform/core/Datum.h"
#include "platform/core/Prompter.h"
#include "platform/core/Uhr.h"
#include "platform/core/Variant.h"
#include "shared/Einstellungen.h"
#include "shared/GemeinsamesModulSender.h"
#include "shared/ModulDatenbankzugriff.h"

#include <QCursor>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>
#include <cmath>

using namespace EinstellungenIntern;
using GemeinsamesModul::colAlleSender;

namespace {

constexpr int RolleKey = Qt::UserRole;
constexpr int RolleTag = Qt::UserRole + 1;
constexpr int RolleSymbol = Qt::UserRole + 2;
constexpr int SpalteNr = 1;
constexpr int SpalteKzSchuetzen = 2;

// The pictures of ImageListSenderSymbole: "tv1" ordinary, "tv2" outside its validity,
// "tv3" a favourite in the stored settings.
QIcon Sendersymbol(const QString& key)
{
    static QHash<QString, QIcon> symbole;
    if (!symbole.contains(key)) {
        QPixmap bild(16, 16);
        bild.fill(Qt::transparent);
        QPainter p(&bild);
        const QColor schirm = key == QLatin1String("tv3")   ? QColor(0, 132, 198)
                              : key == QLatin1String("tv2") ? QColor(170, 170, 170)
                                                            : QColor(90, 90, 90);
        p.setPen(QColor(40, 40, 40));
        p.setBrush(QColor(230, 230, 230));
        p.drawRect(1, 2, 13, 10);
        p.fillRect(3, 4, 10, 7, schirm);
        p.drawLine(5, 14, 10, 14);
        p.drawLine(7, 12, 7, 14);
        symbole.insert(key, QIcon(bild));
    }
    return symbole.value(key);
}

void SymbolSetzen(QTreeWidgetItem* z, const QString& key)
{
    z->setIcon(0, Sendersymbol(key));
    z->setData(0, RolleSymbol, key);
}

bool Gueltig(const cSender& s, double heute)
{
    return std::floor(s.GueltigAb) <= heute && std::floor(s.GueltigBis) >= heute;
}

std::shared_ptr<cSender> SenderZuKey(const QString& key)
{
    const int i = colAlleSender.IndexVon(key);
    return i > 0 ? colAlleSender(i) : nullptr;
}

}

// --- filling ---------------------------------------------------------------------------

void FormEinstellungen::AlleSenderFuellen()
{
    ListViewAlleSender->clear();
    const double heute = Plattform::Heute();
    for (bool gueltige : {true, false})
        for (const auto& s : colAlleSender) {
            if (Gueltig(*s, heute) != gueltige)
                continue;
            const auto teile = ModulNachschlagen::SenderNummerTrennen(*s);
            auto* z = new QTreeWidgetItem(ListViewAlleSender, {teile[1]});
            z->setData(0, RolleKey, s->Key);
            SymbolSetzen(z, !gueltige ? QStringLiteral("tv2") : s->Favorit ? QStringLiteral("tv3") : QStringLiteral("tv1"));
        }
    if (AlleSenderSortiert)
        ListViewAlleSender->sortItems(0, Qt::AscendingOrder);
}

void FormEinstellungen::FavoritenFuellen()
{
    AlleSenderFuellen();
    ListViewFavoritenSender->clear();
    const double heute = Plattform::Heute();
    for (bool gueltige : {true, false})
        for (const auto& s : colAlleSender) {
            if (Gueltig(*s, heute) != gueltige || !s->Favorit)
                continue;
            const auto teile = ModulNachschlagen::SenderNummerTrennen(*s);
            auto* z = new QTreeWidgetItem(ListViewFavoritenSender, {teile[1], teile[0], QString::number(s->KzBezeichnungSchützen)});
            z->setData(0, RolleKey, s->Key);
            z->setData(0, RolleTag, teile[2]);
            SymbolSetzen(z, gueltige ? QStringLiteral("tv3") : QStringLiteral("tv2"));
        }
    for (QTreeWidget* l : {ListViewAlleSender, ListViewFavoritenSender})
        if (l->topLevelItemCount() > 0)
            l->setCurrentItem(l->topLevelItem(0));

    const QStringList gruppen = GetSenderGruppen();
    for (int n = 1; n <= gruppen.size(); ++n) {
        if (popupFavoritHinzuGruppe.size() < n) {
            QAction* a = popupFavoritHinzu->addAction(QString());
            a->setObjectName(QStringLiteral("popupFavoritHinzuGruppe"));
            connect(a, &QAction::triggered, this, [this, n] { popupFavoritHinzuGruppe_Click(n); });
            popupFavoritHinzuGruppe << a;
        }
        QAction* a = popupFavoritHinzuGruppe[n - 1];
        a->setText(QStringLiteral("Alle ") + gruppen[n - 1]);
        a->setData(gruppen[n - 1]);
        a->setEnabled(true);
        a->setVisible(true);
    }
    for (int n = int(gruppen.size()) + 1; n <= popupFavoritHinzuGruppe.size(); ++n)
        popupFavoritHinzuGruppe[n - 1]->setVisible(false);
}

QStringList FormEinstellungen::GetSenderGruppen()
{
    QStringList gruppen{QStringLiteral("Hauptsender")};
    Dao::Database db = ModulDatenbankzugriff::DatenbankOeffnen(Einstellungen.DBDatei);
    Dao::Recordset rs = ModulDatenbankzugriff::RecordsetOeffnen(
        db, QStringLiteral("Select Gruppe from Sender Group by Gruppe Order by Gruppe asc;"), Dao::dbOpenSnapshot,
        Dao::dbForwardOnly);
    while (!rs.Eof()) {
        const Variant g = rs.Fields(QStringLiteral("Gruppe")).Value();
        // A missing group fails the comparison and is left out.
        if (!g.IstNull() && g.ToString().trimmed().toLower() != QLatin1String("hauptsender"))
            gruppen << g.ToString().trimmed();
        rs.MoveNext();
    }
    ModulDatenbankzugriff::DBObjektSchliessen(rs);
    ModulDatenbankzugriff::DBObjektSchliessen(db);
    return gruppen;
}

QString FormEinstellungen::FavoritenSchlüsselliste() const
{
    QStringList keys;
    for (int i = 0; i < ListViewFavoritenSender->topLevelItemCount(); ++i)
        keys << ListViewFavoritenSender->topLevelItem(i)->data(0, RolleKey).toString();
    return keys.join(QLatin1Char(';'));
}

QTreeWidgetItem* FormEinstellungen::FavoritZeile(const QString& key) const
{
    for (int i = 0; i < ListViewFavoritenSender->topLevelItemCount(); ++i) {
        QTreeWidgetItem* z = ListViewFavoritenSender->topLevelItem(i);
        if (z->data(0, RolleKey).toString() == key)
            return z;
    }
    return nullptr;
}

QTreeWidgetItem* FormEinstellungen::FavoritZeileAnfuegen(const QString& key)
{
    const std::shared_ptr<cSender> s = SenderZuKey(key);
    if (!s)
        return nullptr;
    const auto teile = ModulNachschlagen::SenderNummerTrennen(*s);
    auto* z = new QTreeWidgetItem(ListViewFavoritenSender, {teile[1], teile[0], QString()});
    z->setData(0, RolleKey, s->Key);
    z->setData(0, RolleTag, teile[2]);
    QString symbol = QStringLiteral("tv1");
    if (!Gueltig(*s, Plattform::Heute()))
        symbol = QStringLiteral("tv2");
    if (s->Favorit)
        symbol = QStringLiteral("tv3");
    SymbolSetzen(z, symbol);
    FavoritenGeändert = true;
    return z;
}

// --- commands ---------------------------------------------------------------------------

void FormEinstellungen::cmdFavoritHinzu_Click()
{
    QTreeWidgetItem* auswahl = ListViewAlleSender->currentItem();
    if (!auswahl)
        return;
    const QString key = auswahl->data(0, RolleKey).toString();
    if (QTreeWidgetItem* da = FavoritZeile(key)) {
        ListViewFavoritenSender->setCurrentItem(da);
        return;
    }
    if (QTreeWidgetItem* neu = FavoritZeileAnfuegen(key))
        ListViewFavoritenSender->setCurrentItem(neu);
}

void FormEinstellungen::cmdFavoritHinzuAlle_Click()
{
    popupFavoritHinzu->popup(QCursor::pos());
}

void FormEinstellungen::cmdFavoritEntfernen_Click()
{
    QTreeWidgetItem* z = ListViewFavoritenSender->currentItem();
    if (!z)
        return;
    const int pos = ListViewFavoritenSender->indexOfTopLevelItem(z);
    delete ListViewFavoritenSender->takeTopLevelItem(pos);
    if (pos < ListViewFavoritenSender->topLevelItemCount())
        ListViewFavoritenSender->setCurrentItem(ListViewFavoritenSender->topLevelItem(pos));
    else
        ListViewFavoritenSender->setCurrentItem(nullptr);
    FavoritenGeändert = true;
}

void FormEinstellungen::cmdFavoritEntfernenAlle_Click()
{
    if (Plattform::MsgBox(QStringLiteral("Möchten Sie wirklich alle Favoritensender entfernen?"), Box::YesNo | Box::Question,
                          QStringLiteral("Favoriten entfernen")) != Box::Yes)
        return;
    ListViewFavoritenSender->clear();
    FavoritenGeändert = true;
}

void FormEinstellungen::FavoritenZeilenTauschen(int von, int nach)
{
    QTreeWidgetItem* a = ListViewFavoritenSender->topLevelItem(von);
    QTreeWidgetItem* b = ListViewFavoritenSender->topLevelItem(nach);
    // Name, short name, key, name protection and symbol belong to the channel and move
    // with it; the number stays with the place (it is the place's programme number).
    const auto tauschen = [a, b](int spalte, int rolle) {
        const QVariant x = a->data(spalte, rolle);
        a->setData(spalte, rolle, b->data(spalte, rolle));
        b->setData(spalte, rolle, x);
    };
    tauschen(0, Qt::DisplayRole);
    tauschen(0, RolleTag);
    tauschen(0, RolleKey);
    tauschen(SpalteKzSchuetzen, Qt::DisplayRole);
    tauschen(0, RolleSymbol);
    a->setIcon(0, Sendersymbol(a->data(0, RolleSymbol).toString()));
    b->setIcon(0, Sendersymbol(b->data(0, RolleSymbol).toString()));
    ListViewFavoritenSender->setCurrentItem(b);
    FavoritenGeändert = true;
}

void FormEinstellungen::cmdFavoritNachOben_Click()
{
    QTreeWidgetItem* z = ListViewFavoritenSender->currentItem();
    if (!z)
        return;
    const int i = ListViewFavoritenSender->indexOfTopLevelItem(z);
    if (i > 0)
        FavoritenZeilenTauschen(i, i - 1);
}

void FormEinstellungen::cmdFavoritNachUnten_Click()
{
    QTreeWidgetItem* z = ListViewFavoritenSender->currentItem();
    if (!z)
        return;
    const int i = ListViewFavoritenSender->indexOfTopLevelItem(z);
    if (i >= 0 && i < ListViewFavoritenSender->topLevelItemCount() - 1)
        FavoritenZeilenTauschen(i, i + 1);
}

void FormEinstellungen::cmdFavoritNummerieren_Click()
{
    const int n = ListViewFavoritenSender->topLevelItemCount();
    if (n == 0)
        return;
    bool alleNummeriert = true;
    for (int i = 0; i < n; ++i)
        alleNummeriert = alleNummeriert && !ListViewFavoritenSender->topLevelItem(i)->text(SpalteNr).isEmpty();
    const QString frage = alleNummeriert
                              ? QStringLiteral("Diese Funktion setzt die Nummerierung der Favoritensender zurück.")
                              : QStringLiteral("Diese Funktion nummeriert alle Favoritensender in der jetzigen Reihenfolge von 1 bis ") +
                                    QString::number(n) + QStringLiteral(".");
    if (Plattform::MsgBox(frage + CrLf + QStringLiteral("Möchten Sie den Vorgang fortsetzen?"), Box::YesNo | Box::Question,
                          ModulMain::AppName()) != Box::Yes)
        return;
    for (int i = 0; i < n; ++i)
        ListViewFavoritenSender->topLevelItem(i)->setText(SpalteNr, alleNummeriert ? QString() : QString::number(i + 1));
    FavoritenGeändert = true;
}

void FormEinstellungen::cmdFavoritUmbenennen_Click()
{
    QTreeWidgetItem* z = ListViewFavoritenSender->currentItem();
    if (!z)
        return;
    FormSenderUmbenennen dialog(this);
    dialog.Nummerierung = z->text(SpalteNr);
    dialog.Bezeichnung = z->text(0);
    dialog.Kurzbezeichnung = z->data(0, RolleTag).toString();
    dialog.Fill();
    if (werkzeuge.UmbenennenZeigen)
        werkzeuge.UmbenennenZeigen(dialog);
    else
        dialog.exec();
    z->setText(SpalteNr, dialog.Nummerierung);
    if (z->text(0) != dialog.Bezeichnung || z->data(0, RolleTag).toString() != dialog.Kurzbezeichnung)
        z->setText(SpalteKzSchuetzen, QStringLiteral("1"));
    z->setText(0, dialog.Bezeichnung);
    z->setData(0, RolleTag, dialog.Kurzbezeichnung);
    FavoritenGeändert = true;
}

void FormEinstellungen::LetzteFavoritZeileWaehlen()
{
    if (const int n = ListViewFavoritenSender->topLevelItemCount(); n > 0) {
        ListViewFavoritenSender->setCurrentItem(ListViewFavoritenSender->topLevelItem(n - 1));
        ListViewFavoritenSender->scrollToItem(ListViewFavoritenSender->topLevelItem(n - 1));
    }
}

void FormEinstellungen::popupFavoritHinzuAlleSender_Click()
{
    for (int i = 0; i < ListViewAlleSender->topLevelItemCount(); ++i) {
        const QString key = ListViewAlleSender->topLevelItem(i)->data(0, RolleKey).toString();
        if (!FavoritZeile(key))
            FavoritZeileAnfuegen(key);
    }
    LetzteFavoritZeileWaehlen();
    ListViewFavoritenSender->viewport()->update();
}

void FormEinstellungen::popupFavoritHinzuGruppe_Click(int Index)
{
    if (Index < 1 || Index > popupFavoritHinzuGruppe.size())
        return;
    const QString gruppe = popupFavoritHinzuGruppe[Index - 1]->data().toString().trimmed().toLower();
    const double heute = Plattform::Heute();
    for (int i = 0; i < ListViewAlleSender->topLevelItemCount(); ++i) {
        const QString key = ListViewAlleSender->topLevelItem(i)->data(0, RolleKey).toString();
        const std::shared_ptr<cSender> s = SenderZuKey(key);
        if (!s || s->Gruppe.trimmed().toLower() != gruppe || !Gueltig(*s, heute))
            continue;
        if (!FavoritZeile(key))
            FavoritZeileAnfuegen(key);
    }
    LetzteFavoritZeileWaehlen();
    ListViewFavoritenSender->viewport()->update();
}

void FormEinstellungen::popupFavoritHinzuFreeSender_Click()
{
    ListViewFavoritenSender->clear();
    const QString liste = ModulSenderVoreinstellungen::GetStandardFavoritenSender();
    bool angefuegt = false;
    for (int i = 0; i < ListViewAlleSender->topLevelItemCount(); ++i) {
        const QString key = ListViewAlleSender->topLevelItem(i)->data(0, RolleKey).toString();
        if (ModulEinstellungsregeln::InKommaliste(key, liste) && !FavoritZeile(key))
            angefuegt = FavoritZeileAnfuegen(key) != nullptr || angefuegt;
    }
    FavoritenGeändert = true;
    if (angefuegt)
        LetzteFavoritZeileWaehlen();
    ListViewFavoritenSender->viewport()->update();
}

void FormEinstellungen::ListViewAlleSender_ColumnClick()
{
    QTreeWidgetItem* z = ListViewAlleSender->currentItem();
    const QString key = z ? z->data(0, RolleKey).toString() : QString();
    AlleSenderSortiert = !AlleSenderSortiert;
    AlleSenderFuellen();
    for (int i = 0; i < ListViewAlleSender->topLevelItemCount(); ++i)
        if (ListViewAlleSender->topLevelItem(i)->data(0, RolleKey).toString() == key) {
            ListViewAlleSender->setCurrentItem(ListViewAlleSender->topLevelItem(i));
            break;
        }
}

// --- write-back ---------------------------------------------------------------------------

void FormEinstellungen::FavoritenZurueckschreiben(const QString& dbDatei)
{
    using namespace ModulEinstellungsregeln;
    struct Neu {
        std::shared_ptr<cSender> sender;
        bool favorit = false;
        QString bezeichnung, kurz;
        int16_t kz = 0;
    };
    // The new state is worked out first and applied to the channel records only once the
    // table holds it, so that a failed write leaves both as they were.
    QList<Neu> neu;
    QHash<cSender*, int> platz;
    for (const auto& s : colAlleSender) {
        platz.insert(s.get(), int(neu.size()));
        neu << Neu{s, false, s->Bezeichnung, s->BezeichnungKurz, s->KzBezeichnungSchützen};
    }
    QStringList favoriten;
    const int zeilen = ListViewFavoritenSender->topLevelItemCount();
    for (int i = 0; i < zeilen; ++i) {
        QTreeWidgetItem* z = ListViewFavoritenSender->topLevelItem(i);
        const std::shared_ptr<cSender> s = SenderZuKey(z->data(0, RolleKey).toString());
        if (!s)
            continue;
        Neu& n = neu[platz.value(s.get())];
        n.favorit = true;
        n.bezeichnung = NummerUndName(z->text(SpalteNr), z->text(0));
        n.kurz = NummerUndName(z->text(SpalteNr), z->data(0, RolleTag).toString());
        n.kz = int16_t(Plattform::Val(z->text(SpalteKzSchuetzen)));
        favoriten << s->Key;
    }
    if (zeilen == 0) {
        // An empty list stores the free-to-air set, in the channels' present order.
        const QString liste = ModulSenderVoreinstellungen::GetStandardFavoritenSender();
        for (Neu& n : neu)
            n.favorit = InKommaliste(n.sender->Key, liste);
    }
    // The new order: the favourites in list order, then the others as they were.
    QList<Neu> reihe;
    for (const QString& key : favoriten)
        for (const Neu& n : neu)
            if (n.sender->Key == key && n.favorit) {
                reihe << n;
                break;
            }
    for (const Neu& n : neu)
        if (!n.favorit || zeilen == 0)
            reihe << n;

    Dao::Database db = ModulDatenbankzugriff::DatenbankOeffnen(dbDatei);
    try {
        ModulDatenLoeschen::InEinerTransaktion(db, [&] {
            for (int i = 0; i < reihe.size(); ++i) {
                const Neu& n = reihe[i];
                db.Execute(SenderUpdateSQL(i + 1, n.sender->Key, n.favorit, n.bezeichnung, n.kurz, n.kz), Dao::dbFailOnError);
            }
        });
    } catch (...) {
        ModulDatenbankzugriff::DBObjektSchliessen(db);
        throw;
    }
    ModulDatenbankzugriff::DBObjektSchliessen(db);

    GemeinsamesModul::colFavoritenSender.Clear();
    for (const Neu& n : neu) {
        n.sender->Favorit = n.favorit;
        if (n.favorit) {
            n.sender->Bezeichnung = n.bezeichnung;
            n.sender->BezeichnungKurz = n.kurz;
            n.sender->KzBezeichnungSchützen = n.kz;
        } else {
            n.sender->KzBezeichnungSchützen = 0;
        }
    }
    for (const Neu& n : reihe)
        if (n.favorit)
            GemeinsamesModul::colFavoritenSender.Add(n.sender, n.sender->Key);
    GemeinsamesModul::SenderReihenfolgeSetzen(favoriten.join(QLatin1Char(';')));
}
