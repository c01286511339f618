#include "GemeinsamesModulAktuell.h"

#include "platform/core/Datum.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Uhr.h"
#include "platform/dao/Dao.h"
#include "shared/Einstellungen.h"
#include "shared/GemeinsamesModulSender.h"
#include "shared/ModulDatenbankzugriff.h"
#include "shared/ModulGrundbefehle.h"

#include <QStringList>
#include <algorithm>
#include <charconv>
#include <memory>
#include <vector>

namespace GemeinsamesModul {

QString AktuellPosListe;
QString AktuellZeitstempel;

namespace {

using ModulGrundbefehle::DatumMitZeit;
using ModulGrundbefehle::SQLDatumUhrzeit;

QString AktuelleMinute() { return ModulGrundbefehle::DatumZuZeitstempel(Plattform::Jetzt()).left(12); }

// The place among the favourites of the row's channel key (column kennung).
int Position(Favoritenstand& stand, const Dao::Zeilenleser& zeilen, int kennung)
{
    QByteArrayView utf8;
    if (!zeilen.Utf8(kennung, utf8) || utf8.isNull())
        return colFavoritenSender.IndexVon(zeilen.Text(kennung));
    return stand.Position(utf8);
}

// Walks the rows straight from the statement and hands each row whose channel is a
// favourite to the mode's work, with its channel's position among the favourites and the
// means to read the row into a record: a new one, or one given that no one else holds.
// A row deleted meanwhile (3167) ends the walk quietly; another failure while reading
// skips the row, and one while moving on ends the walk, since the set cannot get past
// that row.
template <typename Arbeit>
void Abfragen(Dao::Database& db, const QString& sql, Arbeit arbeit, Favoritenstand& stand = Favoritenstand::Aktuell())
{
    Dao::Zeilenleser zeilen = ModulDatenbankzugriff::ZeilenleserOeffnen(db, sql);
    const SendungsZeilen spalten(zeilen);
    const int kennung = zeilen.Feldnummer(QStringLiteral("SenderKennung"));
    const auto lesen = [&](std::shared_ptr<cSendung> bisher = nullptr) { return SendungVonZeile(spalten, bisher); };
    while (!zeilen.Eof()) {
        try {
            // One lookup of the channel's key per row.
            if (const int kanal = Position(stand, zeilen, kennung))
                arbeit(*colFavoritenSender.Item(kanal), kanal, lesen);
        } catch (const Laufzeitfehler& f) {
            if (f.Nummer == Dao::Fehler::DatensatzGeloescht)
                return;
        }
        try {
            zeilen.MoveNext();
        } catch (const Laufzeitfehler&) {
            return;
        }
    }
    zeilen.Close();
}

// The slot's record, the slot left empty.
std::shared_ptr<cSendung> Nehmen(Objektslot<cSendung>& slot)
{
    if (slot.IstNichts())
        return nullptr;
    std::shared_ptr<cSendung> s = slot();
    slot.Set(nullptr);
    return s;
}

// What GenerateCopy gives, in the record given where no one else holds it.
std::shared_ptr<cSendung> Kopie(const cSendung& von, std::shared_ptr<cSendung> bisher)
{
    if (bisher && bisher.use_count() == 1) {
        bisher->KopieWerdenVon(von);
        return bisher;
    }
    return von.GenerateCopy();
}

void Laufend(Dao::Database& db, double t)
{
    AktuellPosListe = QStringLiteral(";");
    AktuellPosListe.reserve(12 * colFavoritenSender.Count() + 1);
    // The last run's records, read again where no one else holds them: a broadcast still
    // running a minute later costs neither a new record nor new texts.
    struct Bisher {
        std::shared_ptr<cSendung> aktuell, temp;
    };
    std::vector<Bisher> bisher(std::size_t(colFavoritenSender.Count()) + 1);
    for (int i = 1; i <= colFavoritenSender.Count(); ++i) {
        cSender& s = *colFavoritenSender.Item(i);
        bisher[std::size_t(i)] = {Nehmen(s.SendungAktuell), Nehmen(s.SendungTemp)};
    }
    Favoritenstand& stand = Favoritenstand::Aktuell();
    const QString sql = QStringLiteral(" Select * from Sendungen Where Senderkennung in(") + Kennungsliste(colFavoritenSender)
                        + QStringLiteral(")  and  Beginn<=") + SQLDatumUhrzeit(t) + QStringLiteral("  and  Ende>")
                        + SQLDatumUhrzeit(t) + QStringLiteral(" Order by Senderkennung,Beginn");
    AktuellZeitstempel = AktuelleMinute();
    Abfragen(db, sql, [&bisher](cSender& s, int kanal, const auto& lesen) {
        Bisher& b = bisher[std::size_t(kanal)];
        const std::shared_ptr<cSendung> w = lesen(std::move(b.aktuell));
        s.SendungTemp.Set(Kopie(*w, std::move(b.temp)));
        s.SendungAktuell.Set(w);
        char zahl[16];
        char* const ende = std::to_chars(zahl, zahl + sizeof zahl, w->Pos).ptr;
        *ende = ';';
        AktuellPosListe += QLatin1StringView(zahl, ende + 1 - zahl);
    }, stand);
}

void Naechste(Dao::Database& db, double t, double datum, bool abMoment)
{
    const QString bis = SQLDatumUhrzeit(datum + 2);
    const QString sql =
        QStringLiteral(" Select * from Sendungen inner join [            Select Sendungen.SenderKennung as MinSender,"
                       " Min(Beginn) AS MinDatumUhrzeit            from Sendungen inner join Sender on"
                       " Sendungen.SenderKennung = Sender.SenderKennung")
        + (abMoment ? QStringLiteral("            Where Beginn>=") : QStringLiteral("            Where Beginn>"))
        + SQLDatumUhrzeit(t) + QStringLiteral("             and  Beginn<=") + bis
        + QStringLiteral("            and Sender.Favorit=true            group by Sendungen.SenderKennung"
                         "            ]. as t1 on  Sendungen.SenderKennung = t1.MinSender and Sendungen.Beginn ="
                         " t1.MinDatumUhrzeit Where Sendungen.Beginn>=")
        + SQLDatumUhrzeit(datum - 2) + QStringLiteral(" and Sendungen.Beginn<=") + bis
        + QStringLiteral(" Order by SenderKennung,Sendungen.Beginn;");
    Abfragen(db, sql, [](cSender& s, int, const auto& lesen) {
        const std::shared_ptr<cSendung> w = lesen();
        s.SendungTemp.Set(nullptr);
        s.SendungTemp.Set(w);
    });
}

void Abendauswahl(Dao::Database& db, double datum)
{
    for (const auto& s : colFavoritenSender)
        s->SendungTemp.Set(nullptr);
    // Dauer is text and is ordered as text, in the column's own collation: "100" before "95".
    const QString sql =
        QStringLiteral(" Select Sendungen.*  from Sendungen inner join Sender on Sendungen.SenderKennung ="
                       " Sender.SenderKennung Where Beginn>=")
        + SQLDatumUhrzeit(DatumMitZeit(datum, Plattform::TimeSerial(21, 0, 0))) + QStringLiteral(" and   Beginn<=")
        + SQLDatumUhrzeit(DatumMitZeit(datum, Plattform::TimeSerial(23, 59, 59))) + QStringLiteral(" and   Ende<")
        + SQLDatumUhrzeit(DatumMitZeit(datum + 1, Plattform::TimeSerial(2, 0, 0)))
        + QStringLiteral(" and Sender.Favorit=true Order by Sendungen.SenderKennung,Sendungen.KzFilm asc,"
                         "Sendungen.Dauer;");
    QString bedient;
    Abfragen(db, sql, [&bedient](cSender& s, int, const auto& lesen) {
        const QString marke = QLatin1Char('[') + s.Key + QLatin1Char(']');
        if (bedient.contains(marke))
            return;
        bedient += marke;
        const std::shared_ptr<cSendung> w = lesen();
        s.SendungTemp.Set(nullptr);
        s.SendungTemp.Set(w);
    });
}

}  // namespace

std::vector<NaechsteTreffer> NaechsteSendungen(const std::vector<std::pair<double, double>>& Momente)
{
    std::vector<NaechsteTreffer> ergebnis(Momente.size());
    if (colFavoritenSender.IstLeer() || Momente.empty())
        return ergebnis;
    // Each channel's next start is one step in the index on channel and start, and its
    // rows one lookup there (that start lies after the moment, so within the days mode 3
    // reads).
    QStringList teile;
    for (std::size_t i = 0; i < Momente.size(); ++i) {
        const auto [zeit, datum] = Momente[i];
        teile << QStringLiteral("Select %1 As Moment, Sendungen.* from Sender inner join Sendungen on Sendungen.SenderKennung = Sender.SenderKennung"
                                " Where Sender.Favorit=true and Sendungen.Beginn ="
                                " (Select Min(N.Beginn) from Sendungen as N Where N.SenderKennung = Sender.SenderKennung and N.Beginn>%2"
                                " and N.Beginn<=%3)")
                     .arg(i)
                     .arg(SQLDatumUhrzeit(DatumMitZeit(datum, zeit)), SQLDatumUhrzeit(datum + 2));
    }
    const QString sql = teile.join(QStringLiteral(" Union All ")) + QStringLiteral(" Order by Moment, SenderKennung, Beginn;");
    Dao::Database db = ModulDatenbankzugriff::DatenbankOeffnen(Einstellungen.DBDatei);
    // Each row straight from the statement, by position, into a record of its own. A row
    // that cannot be read is skipped; a failure to move on ends the walk.
    Dao::Zeilenleser zeilen = ModulDatenbankzugriff::ZeilenleserOeffnen(db, sql);
    const SendungsZeilen spalten(zeilen);
    const int moment = zeilen.Feldnummer(QStringLiteral("Moment"));
    const int kennung = zeilen.Feldnummer(QStringLiteral("SenderKennung"));
    while (!zeilen.Eof()) {
        try {
            const QString k = zeilen.Text(kennung);
            if (colFavoritenSender.Enthaelt(k)) {
                auto sendung = std::make_shared<cSendung>();
                sendung->LeseVonZeile(spalten);
                ergebnis.at(std::size_t(zeilen.Wert(moment).ToLong())).emplace_back(colFavoritenSender.Item(k).get(), sendung);
            }
        } catch (const Laufzeitfehler&) {
        }
        try {
            zeilen.MoveNext();
        } catch (const Laufzeitfehler&) {
            break;
        }
    }
    zeilen.Close();
    ModulDatenbankzugriff::DBObjektSchliessen(db);
    return ergebnis;
}

void AktuelleSendungenSetzen(double Zeit, double Datum, int16_t Modus)
{
    if (colFavoritenSender.IstLeer() || Modus < 1 || Modus > 4)
        return;
    if (Modus == 1 && AktuelleMinute() == AktuellZeitstempel) {
        for (const auto& s : colFavoritenSender) {
            const std::shared_ptr<cSendung>& aktuell = s->SendungAktuell();
            s->SendungTemp.Set(Kopie(*aktuell, Nehmen(s->SendungTemp)));
        }
        return;
    }
    const double t = DatumMitZeit(Datum, Zeit);
    Dao::Database db = ModulDatenbankzugriff::DatenbankOeffnen(Einstellungen.DBDatei);
    switch (Modus) {
    case 1: Laufend(db, t); break;
    case 2: Naechste(db, t, Datum, true); break;
    case 3: Naechste(db, t, Datum, false); break;
    case 4: Abendauswahl(db, Datum); break;
    }
    ModulDatenbankzugriff::DBObjektSchliessen(db);
}

void SendungenFuerSeiteSetzen(double Zeit, double Datum, int16_t Modus)
{
    const auto leeren = [] {
        for (const auto& kanal : colFavoritenSender)
            kanal->SendungTemp.Set(nullptr);
    };
    if (Modus != 1) {
        leeren();
        AktuelleSendungenSetzen(Zeit, Datum, Modus);
        return;
    }
    try {
        AktuelleSendungenSetzen(Zeit, Datum, Modus);
    } catch (...) {
        leeren();
        throw;
    }
}

}  // namespace GemeinsamesModul
