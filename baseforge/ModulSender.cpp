#include "ModulSender.h"
#include "ModulFehlerbox.h"
#include "ModulSchema.h"
#include "ModulSenderdaten.h"
#include "platform/core/Datum.h"
#include "platform/core/Programmordner.h"
#include "shared/ModulDatenbankzugriff.h"
#include "shared/ModulGrundbefehle.h"
#include <QFile>

using namespace ModulGrundbefehle;
using ModulSchema::Sql;
using ModulSenderdaten::Senderzeile;

namespace ModulSender {
namespace {

const QString Bis = QStringLiteral("#12/31/2999#");

QString Werte(const Senderzeile& s)
{
    return SQLText(s.kennung) + "," + SQLText(s.datenNr) + "," + SQLText(ModulSenderdaten::Logodatei(s.kennung)) + ",''," +
           SQLDatum(s.gueltigAb) + "," + Bis + "," + QString::number(s.sortNr) + ",0";
}

bool Vorhanden(Dao::Database& db, const QString& kennung)
{
    bool da = true;
    ModulFehlerbox::Anweisung([&] {
        Dao::Recordset rs = ModulDatenbankzugriff::RecordsetOeffnen(
            db, QStringLiteral("Select * from Sender Where Senderkennung=") + SQLText(kennung));
        da = !rs.Eof();
        ModulDatenbankzugriff::DBObjektSchliessen(rs);
    });
    return da;
}

// The next standard sort number after every one given out.
int NaechsteSortNr(Dao::Database& db)
{
    int groesste = 0;
    ModulFehlerbox::Anweisung([&] {
        Dao::Recordset rs = ModulDatenbankzugriff::RecordsetOeffnen(db, QStringLiteral("Select Max(SortNrVelmora) from Sender"));
        if (!rs.Eof() && !rs.Fields(0).Value().IstNull())
            groesste = rs.Fields(0).Value().ToLong();
        ModulDatenbankzugriff::DBObjektSchliessen(rs);
    });
    return (groesste / 10 + 1) * 10;
}

}  // namespace

void SenderErstellen(Dao::Database& db)
{
    for (const Senderzeile& s : ModulSenderdaten::Erstellungszeilen())
        ModulDatenbankzugriff::SQLAusfuehren(
            db,
            QStringLiteral(" Insert into Sender (SenderKennung,DatenNr,Zeichen,Webseite,GueltigAb,GueltigBis,SortNr,Favorit) Values (") +
                Werte(s) + ")",
            true);
    if (ModulSchema::TabelleVorhanden(db, QStringLiteral("FavoritenSender"))) {
        std::vector<std::pair<QString, QString>> favoriten;
        ModulFehlerbox::Anweisung([&] {
            favoriten.clear();
            Dao::Recordset rs =
                ModulDatenbankzugriff::RecordsetOeffnen(db, QStringLiteral("Select * from FavoritenSender Order by SenderSortierung"));
            for (; !rs.Eof(); rs.MoveNext())
                favoriten.emplace_back(rs.Fields(QStringLiteral("SenderKennung")).Value().ToString(),
                                       QString::number(rs.Fields(QStringLiteral("SenderSortierung")).Value().ToLong()));
            ModulDatenbankzugriff::DBObjektSchliessen(rs);
        });
        for (const auto& [kennung, sortierung] : favoriten)
            Sql(db, QStringLiteral("Update Sender Set Favorit=true, SortNr=") + sortierung +
                        QStringLiteral(" Where SenderKennung=") + SQLText(kennung));
        Sql(db, QStringLiteral("Drop Table FavoritenSender"));
    }
    const QString quellen = BackslashAnhaengen(Plattform::Programmordner()) + QStringLiteral("tvquellen.inf");
    if (DateiVorhanden(quellen))
        ModulFehlerbox::Anweisung([&] {
            if (!QFile::remove(quellen))
                throw Laufzeitfehler(Fehlernummer::ZugriffVerweigert, QStringLiteral("Zugriff verweigert"));
        });
}

void LogosKorrigieren(Dao::Database& db)
{
    for (const char* k : {"DK1", "DK2", "Planet"})
        Sql(db, QStringLiteral("Update Sender Set Zeichen='' Where Senderkennung='%1'").arg(QLatin1String(k)));
    for (int i = 1; i <= 7; ++i)
        Sql(db, QStringLiteral("Update Sender Set Zeichen='velmora_sender32x32_premiere%1.gif' Where Senderkennung='Premiere %1'").arg(i));
}

void SenderHinzufuegen(Dao::Database& db, int stufe)
{
    // Rows added to a table that already has the later columns get them too, so that
    // they sort after the favourites with a group of their own.
    const bool gruppe = ModulSchema::FeldVorhanden(db, QStringLiteral("Sender"), QStringLiteral("Gruppe"));
    const bool sortNr = ModulSchema::FeldVorhanden(db, QStringLiteral("Sender"), QStringLiteral("SortNrVelmora"));
    for (const Senderzeile& s : ModulSenderdaten::Zusatzzeilen(stufe)) {
        if (Vorhanden(db, s.kennung))
            continue;
        QString spalten = QStringLiteral("SenderKennung,DatenNr,Zeichen,Webseite,GueltigAb,GueltigBis,SortNr,Favorit,Bezeichnung,BezeichnungKurz");
        QString werte = Werte(s) + "," + SQLText(s.bezeichnung) + "," + SQLText(s.bezeichnungKurz);
        if (gruppe) {
            spalten += QStringLiteral(",Gruppe");
            werte += "," + SQLText(ModulSenderdaten::Gruppe(s.kennung));
        }
        if (sortNr) {
            int nr = ModulSenderdaten::StandardSortNr(s.kennung);
            spalten += QStringLiteral(",SortNrVelmora");
            werte += "," + QString::number(nr ? nr : NaechsteSortNr(db));
        }
        Sql(db, QStringLiteral(" Insert into Sender (") + spalten + QStringLiteral(") Values (") + werte + ")");
    }
}

void GueltigkeitKorrigieren(Dao::Database& db)
{
    Sql(db, QStringLiteral("Update Sender Set GueltigBis=#09/16/2005# Where SenderKennung='MTV2'"));
}

void GruppenSetzen(Dao::Database& db)
{
    for (const auto& [kennung, gruppe] : ModulSenderdaten::Gruppen())
        Sql(db, QStringLiteral("Update Sender Set Gruppe=") + SQLText(gruppe) + QStringLiteral(" Where SenderKennung=") +
                    SQLText(kennung));
}

void StandardSortNrSetzen(Dao::Database& db)
{
    for (const auto& [nr, kennung] : ModulSenderdaten::StandardSortNummern())
        Sql(db, QStringLiteral("Update Sender Set SortNrVelmora=") + QString::number(nr) +
                    QStringLiteral(" Where SenderKennung=") + SQLText(kennung));
}

}
