#include "ModulMarkierungenMigration.h"
#include "ModulFehlerbox.h"
#include "ModulRegistrierschluessel.h"
#include "ModulSchema.h"
#include "platform/core/Datum.h"
#include "platform/core/DeutschesFormat.h"
#include "shared/GemeinsamesModulMarkierungen.h"
#include "shared/ModulDatenbankzugriff.h"
#include "shared/ModulGrundbefehle.h"
#include "shared/ModulRegistrierung.h"

using namespace ModulGrundbefehle;
using namespace ModulRegistrierung;
using ModulDatenbankzugriff::DBObjektSchliessen;
using ModulDatenbankzugriff::RecordsetOeffnen;
using ModulFehlerbox::Anweisung;
using ModulSchema::Sql;

namespace ModulMarkierungenMigration {
namespace {

const QString Kopf = QStringLiteral(
    "Insert Into Markierungen (Pos,User,Sendung,Senderkennung,Datum,Uhrzeit,Dauer,Favorit,Erinnerung,Optionen) ");

QString Nr(const char* wort, int i)
{
    return QString::fromLatin1(wort) + QString::number(i);
}

template <typename T>
T Lesen(int i, const char* wort, T vorgabe)
{
    Variant wert{vorgabe};
    RegWertLesen(HKEY_LOCAL_MACHINE, Schluessel::Termine, Nr(wort, i), wert);
    if constexpr (std::is_same_v<T, bool>)
        return wert.ToBool();
    else
        return wert.ToString();
}

}  // namespace

QString Benutzername()
{
    // Every mark is keyed by this name: the one rule of the shared foundation.
    return GemeinsamesModul::GetBenutzername();
}

bool ErinnerungZerlegen(const QString& text, QString& zeitwort, QString& titel, QString& kanal)
{
    zeitwort = titel = kanal = QString();
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    if (blank < 0)
        return false;
    zeitwort = text.left(blank);
    const qsizetype auf = text.lastIndexOf(QLatin1Char('('));
    // A "(" before the first blank cannot open the channel: no reminder of a broadcast.
    if (auf < blank)
        return false;
    titel = text.mid(blank + 1, auf - blank - 1).trimmed();
    const qsizetype zu = text.indexOf(QLatin1Char(')'), auf);
    if (zu >= 0)
        kanal = text.mid(auf + 1, zu - auf - 1);
    return IstDatum(zeitwort) && !titel.isEmpty() && !kanal.isEmpty();
}

QString ErinnerungEinfuegen(const cTermin463& t, const QString& zeitwort, const QString& titel, const QString& kanal)
{
    return Kopf + QStringLiteral("Values (0,") + SQLText(Benutzername()) + "," + SQLText(titel) + "," + SQLText(kanal) + "," +
           SQLDatum(Plattform::NurTag(t.WeckZeit)) + "," + SQLDatumUhrzeit(TextZuDatum(zeitwort)) +
           QStringLiteral(",'',true,true,'Erinnerungszeit=") + Plattform::FormatDatum(t.WeckZeit, QStringLiteral("yyyymmddhhnn")) +
           QStringLiteral(" Wiederkehrend=1 OhneWiederholung=") + (t.OhneWiederholung ? "1" : "0") +
           QStringLiteral(" SenderEgal=") + (kanal.trimmed() == QStringLiteral("*") ? "1" : "0") + "')";
}

void AlteFavoritenUebernehmen(Dao::Database& db)
{
    if (!ModulSchema::TabelleVorhanden(db, QStringLiteral("TVDaten")))
        return;
    std::vector<QString> anweisungen;
    Anweisung([&] {
        anweisungen.clear();
        Dao::Recordset rs = RecordsetOeffnen(db, QStringLiteral("Select * from TVDaten Where InFavoritenliste=-1"));
        for (; !rs.Eof(); rs.MoveNext()) {
            auto wert = [&](const char* n) { return rs.Fields(QString::fromLatin1(n)).Value(); };
            anweisungen.push_back(Kopf + QStringLiteral("Values (") + QString::number(wert("Pos").ToLong()) + "," +
                                  SQLText(Benutzername()) + "," + SQLText(wert("Sendung").ToString()) + "," +
                                  SQLText(wert("SenderKennung").ToString()) + "," + SQLDatum(wert("Datum").ToDatum()) + "," +
                                  SQLDatumUhrzeit(wert("Uhrzeit").ToDatum()) + "," +
                                  SQLText(NullErsetzen(wert("Dauer"), QString()).ToString()) +
                                  QStringLiteral(",true,false,'Wiederkehrend=1 OhneWiederholung=1 SenderEgal=0')"));
        }
        DBObjektSchliessen(rs);
    });
    for (const QString& sql : anweisungen)
        Sql(db, sql);
}

void ErinnerungenUebernehmen(Dao::Database& db)
{
    std::vector<cTermin463> liste;
    Variant anzahl = Variant::Long(0);
    RegWertLesen(HKEY_LOCAL_MACHINE, Schluessel::Termine, QStringLiteral("Termine"), anzahl);
    for (int i = 1; i <= anzahl.ToLong(); ++i) {
        cTermin463 t;
        Variant zeit = Variant::Datum(0);
        RegWertLesen(HKEY_LOCAL_MACHINE, Schluessel::Termine, Nr("Termine", i), zeit);
        t.WeckZeit = zeit.ToDatum();
        t.WeckText = Lesen(i, "TerminText", QString());
        t.Woechendlich = Lesen(i, "TerminWoechendlich", false);
        t.Wiederkehrend = Lesen(i, "TerminWiederkehrend", false);
        t.OhneWiederholung = Lesen(i, "TerminOhneWiederholung", false);
        t.Aktiv = Lesen(i, "TerminAktiv", true);
        liste.push_back(t);
    }
    for (std::size_t k = 0; k < liste.size();) {
        QString zeitwort, titel, kanal;
        if (!ErinnerungZerlegen(liste[k].WeckText, zeitwort, titel, kanal)) {
            ++k;
            continue;
        }
        Sql(db, ErinnerungEinfuegen(liste[k], zeitwort, titel, kanal));
        liste.erase(liste.begin() + static_cast<std::ptrdiff_t>(k));
    }
    if (!RegSchluesselVorhanden(HKEY_LOCAL_MACHINE, Schluessel::Termine))
        RegSchluesselAnlegen(HKEY_LOCAL_MACHINE, Schluessel::Termine, QStringLiteral("Anwendungsdaten"));
    RegWertSchreiben(HKEY_LOCAL_MACHINE, Schluessel::Termine, QStringLiteral("Termine"), Variant::Long(qint64(liste.size())));
    for (std::size_t k = 0; k < liste.size(); ++k) {
        const int i = int(k) + 1;
        const cTermin463& t = liste[k];
        RegWertSchreiben(HKEY_LOCAL_MACHINE, Schluessel::Termine, Nr("Termine", i), Variant::Datum(t.WeckZeit));
        RegWertSchreiben(HKEY_LOCAL_MACHINE, Schluessel::Termine, Nr("TerminText", i), t.WeckText);
        RegWertSchreiben(HKEY_LOCAL_MACHINE, Schluessel::Termine, Nr("TerminWoechendlich", i), Variant(t.Woechendlich));
        RegWertSchreiben(HKEY_LOCAL_MACHINE, Schluessel::Termine, Nr("TerminWiederkehrend", i), Variant(t.Wiederkehrend));
        RegWertSchreiben(HKEY_LOCAL_MACHINE, Schluessel::Termine, Nr("TerminOhneWiederholung", i), Variant(t.OhneWiederholung));
        RegWertSchreiben(HKEY_LOCAL_MACHINE, Schluessel::Termine, Nr("TerminAktiv", i), Variant(t.Aktiv));
    }
}

void AufzeichnungErgaenzen(Dao::Database& db)
{
    if (!ModulSchema::FeldVorhanden(db, QStringLiteral("Markierungen"), QStringLiteral("Aufzeichnung"))) {
        Sql(db, QStringLiteral("ALTER TABLE Markierungen ADD COLUMN Aufzeichnung YesNo NULL"));
        ModulSchema::NeuOeffnen(db);
    }
    if (ModulSchema::FeldVorhanden(db, QStringLiteral("Markierungen"), QStringLiteral("Aufzeichnung")))
        Sql(db, QStringLiteral("Update markierungen Set Aufzeichnung=0 where Aufzeichnung is null"));
}

void KennungenErgaenzen(Dao::Database& db)
{
    const char* const spalten[][3] = {{"InhaltID", "Varchar(50)", "''"},
                                      {"SendungID", "Varchar(50)", "''"},
                                      {"Aktualisierung", "int", "0"},
                                      {"KzAusblenden", "int", "0"}};
    for (const auto& s : spalten)
        if (!ModulSchema::FeldVorhanden(db, QStringLiteral("Markierungen"), QString::fromLatin1(s[0]))) {
            Sql(db, QStringLiteral("ALTER TABLE Markierungen ADD COLUMN %1 %2 NULL").arg(QLatin1String(s[0]), QLatin1String(s[1])));
            ModulSchema::NeuOeffnen(db);
        }
    for (const auto& s : spalten)
        if (ModulSchema::FeldVorhanden(db, QStringLiteral("Markierungen"), QString::fromLatin1(s[0])))
            Sql(db, QStringLiteral("Update Markierungen Set %1=%2 where %1 is null").arg(QLatin1String(s[0]), QLatin1String(s[2])));

    // Marks without identifiers get those of their broadcast; a mark whose broadcast
    // has gone stays as it is until the upkeep unlinks it.
    std::vector<QString> anweisungen;
    Anweisung([&] {
        anweisungen.clear();
        Dao::Recordset rs = RecordsetOeffnen(
            db,
            QStringLiteral("Select Markierungen.ID, Sendungen.SendungID, Sendungen.InhaltID from Markierungen inner join "
                           "Sendungen on Markierungen.Pos=Sendungen.Pos Where Markierungen.SendungID='' and "
                           "Markierungen.InhaltID='' and Markierungen.Pos<>0"));
        for (; !rs.Eof(); rs.MoveNext())
            anweisungen.push_back(QStringLiteral("Update Markierungen Set SendungID=") +
                                  SQLText(NullErsetzen(rs.Fields(1).Value(), QString()).ToString()) +
                                  QStringLiteral(", InhaltID=") +
                                  SQLText(NullErsetzen(rs.Fields(2).Value(), QString()).ToString()) +
                                  QStringLiteral(" Where ID=") + QString::number(rs.Fields(0).Value().ToLong()));
        DBObjektSchliessen(rs);
    });
    for (const QString& sql : anweisungen)
        Sql(db, sql);
}

}
