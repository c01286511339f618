#include "guidora/classic/ModulListenabfragen4.h"

#include "guidora/builders/Datenbankrahmen.h"
#include "platform/core/Datum.h"
#include "platform/core/Variant.h"
#include "shared/ModulGrundbefehle.h"

#include <QStringList>
#include <utility>
#include <vector>

namespace ModulListenabfragen4 {

using ModulGrundbefehle::SQLText;

QString ArchivAbfrage(bool nachTitel)
{
    return QStringLiteral(" Select Sendungen.* from Sendungen Inner Join Sender on Sendungen.SenderKennung = Sender.SenderKennung")
           + QStringLiteral(" Where Sendungen.KzImArchiv=true") + QStringLiteral(" Order by ")
           + (nachTitel ? QStringLiteral("Sendungen.Titel,") : QString()) + QStringLiteral("Sendungen.Beginn,Sender.SortNr;");
}

QString KategorieAbfrage(const TextListe& keywords)
{
    QStringList oder;
    for (const QString& k : keywords)
        oder << QStringLiteral("(',' & Keywords & ',') Like ")
                    + SQLText(QStringLiteral("*,") + ModulGrundbefehle::LikeMaskieren(k) + QStringLiteral(",*"));
    // No word matches nothing.
    const QString bedingung = oder.isEmpty() ? QStringLiteral("1=2") : oder.join(QStringLiteral(" or "));
    return QStringLiteral("Select * from Sendungen Where Beginn>=Date() and (") + bedingung + QStringLiteral(") Order by Beginn;");
}

QString KategorieUeberschrift(const TextListe& keywords)
{
    QStringList erste;
    for (const QString& k : keywords) {
        if (erste.size() == 10)
            break;
        erste << k;
    }
    return erste.join(QLatin1Char(','));
}

QString FavoritenAbfrage(const QString& benutzer, bool nachTitel, bool alleZeigen)
{
    const QString user = SQLText(benutzer);
    QString sql;
    if (alleZeigen) {
        sql = QStringLiteral("Select Markierungen.ID as ID, Markierungen.Pos as MPos, Markierungen.Datum as MDatum, Markierungen.Uhrzeit as MUhrzeit, Markierungen.Dauer as MDauer, ")
              + QStringLiteral("       Markierungen.Sendung as MSendung, Markierungen.Senderkennung as MSenderkennung, Markierungen.Favorit as MFavorit, Markierungen.Erinnerung as MErinnerung, ")
              + QStringLiteral("       Markierungen.Aufzeichnung as MAufzeichnung, Markierungen.Optionen as MOptionen, Markierungen.Aktualisierung as MAktualisierung, Markierungen.KzAusblenden as MKzAusblenden,")
              + QStringLiteral("       Sendungen.*") + QStringLiteral(" From (Markierungen left join Sendungen ON Markierungen.Pos = Sendungen.Pos)")
              + QStringLiteral(" Left Join Sender on Sendungen.SenderKennung = Sender.SenderKennung") + QStringLiteral(" Where User=") + user
              + QStringLiteral(" and Sender.Favorit=true") + QStringLiteral(" Order by ");
        return sql + (nachTitel ? QStringLiteral("Sendungen.Titel,") : QString()) + QStringLiteral("Sendungen.Beginn,Sender.SortNr;");
    }
    sql = QStringLiteral(" SELECT Markierungen.ID AS ID, Markierungen.Pos AS MPos, Markierungen.Datum AS MDatum, Markierungen.Uhrzeit AS MUhrzeit,")
          + QStringLiteral("        Markierungen.Dauer AS MDauer, Markierungen.Sendung AS MSendung, Markierungen.SenderKennung AS MSenderkennung,")
          + QStringLiteral("        Markierungen.Favorit AS MFavorit, Markierungen.Erinnerung AS MErinnerung, Markierungen.Aufzeichnung AS MAufzeichnung,")
          + QStringLiteral("        Markierungen.Optionen AS MOptionen, Markierungen.Aktualisierung as MAktualisierung, Markierungen.KzAusblenden as MKzAusblenden,")
          + QStringLiteral("        Sendungen.*")
          + QStringLiteral(" FROM (Markierungen LEFT JOIN Sendungen ON Markierungen.Pos=Sendungen.Pos) LEFT JOIN Sender ON")
          + QStringLiteral(" Sendungen.SenderKennung=Sender.SenderKennung") + QStringLiteral(" WHERE Markierungen.User=") + user
          + QStringLiteral("  AND  Sender.Favorit=True") + QStringLiteral("  AND Markierungen.ID in(")
          + QStringLiteral("                   SELECT Markierungen.ID") + QStringLiteral("                   FROM Markierungen")
          + QStringLiteral("                   INNER JOIN [")
          + QStringLiteral("                               SELECT Min(Markierungen.Datum+Markierungen.Uhrzeit) AS MDatumUhrzeit, Markierungen.Sendung")
          + QStringLiteral("                               FROM Markierungen") + QStringLiteral("                               WHERE Markierungen.User=") + user
          + QStringLiteral("                               AND Markierungen.Datum+Markierungen.Uhrzeit>=date()+time()")
          + QStringLiteral("                               GROUP BY Markierungen.Sendung]. as t1")
          + QStringLiteral("                   ON Markierungen.Datum+Markierungen.Uhrzeit=t1.MDatumUhrzeit")
          + QStringLiteral("                   AND Markierungen.Sendung=t1.Sendung)") + QStringLiteral(" ORDER BY ");
    return sql + (nachTitel ? QStringLiteral("Sendungen.Titel,") : QString()) + QStringLiteral("Sendungen.Beginn, Sender.SortNr;");
}

QString MarkenAbfrage(const QString& benutzer, const QString& art)
{
    return QStringLiteral("Select * from Markierungen Where User=") + SQLText(benutzer) + QStringLiteral(" and ") + art
           + QStringLiteral("=true and KzAusblenden=0 Order by Datum,Uhrzeit;");
}

QSet<int32_t> Ueberschneidungen(Datenbankrahmen& db, const QString& markenAbfrage)
{
    using ModulGrundbefehle::DatumZuZeitstempel;
    QSet<int32_t> menge;
    Dao::Recordset rs = db.Abfrage(markenAbfrage);
    // Each mark is compared with the one before it only, not with the latest end so far.
    QString vorigesEnde = DatumZuZeitstempel(0);
    int32_t vorigePos = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        const int32_t pos = rs.Fields(QStringLiteral("Pos")).Value().ToLong();
        if (pos <= 0)
            continue;
        const double beginn = ModulGrundbefehle::DatumMitZeit(rs.Fields(QStringLiteral("Datum")).Value().ToDatum(),
                                                              rs.Fields(QStringLiteral("Uhrzeit")).Value().ToDatum());
        const Variant dauer = rs.Fields(QStringLiteral("Dauer")).Value();
        const double ende = Plattform::DatumAddieren(QStringLiteral("n"), Plattform::Val(dauer.IstNull() ? QString() : dauer.ToString()), beginn);
        if (DatumZuZeitstempel(beginn) < vorigesEnde) {
            menge.insert(vorigePos);
            menge.insert(pos);
        }
        vorigesEnde = DatumZuZeitstempel(ende);
        vorigePos = pos;
    }
    rs.Close();
    return menge;
}

}  // namespace ModulListenabfragen4
