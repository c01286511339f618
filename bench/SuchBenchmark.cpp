// The full-text search over 28 days of 150 channels, as the search page reads it: through
// the text index, against the same condition without it and against a plain LIKE over the
// same columns in raw SQLite. The three alternate, round by round.
#include "bench/Demodaten.h"
#include "bench/Messreihe.h"
#include "guidora/builders/Seitentext.h"
#include "guidora/pages/ModulSuchausdruck.h"
#include "listfetch/DatenfeldDatei.h"
#include "listfetch/ModulDatenImport.h"
#include "platform/core/Datum.h"
#include "platform/dao/Dao.h"
#include "platform/jet/JetSql.h"
#include "shared/Einstellungen.h"
#include "shared/ModulDatenbankSchema.h"
#include "shared/ModulGrundbefehle.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <sqlite3.h>

namespace {

const QString kFelder = QStringLiteral("Sendung,Originaltitel,Kategorietext,Kurzbeschreibung,Beschreibung,Regie,Darsteller,Bezeichnung");
constexpr int kGrenze = 300;

QString Seitenabfrage(const QString& bedingung)
{
    return QStringLiteral(" Select Top %1 Sendungen.*,SendungenDetails.Darsteller,SendungenDetails.Beschreibung,"
                          "SendungenDetails.HTMLSeite,Sender.Bezeichnung from (Sendungen Inner Join Sender on "
                          "Sendungen.SenderKennung = Sender.SenderKennung) Left Join SendungenDetails on Sendungen.Pos = "
                          "SendungenDetails.Pos Where (")
               .arg(kGrenze)
           + bedingung + QStringLiteral(") and Sender.Favorit=true  Order by Sendungen.Beginn,Sender.SortNr;");
}

// Every field of every row, as the page reads them.
long Lesen(Dao::Database& db, const QString& sql)
{
    Dao::Recordset rs = db.OpenRecordset(sql, Dao::dbOpenSnapshot, Dao::dbForwardOnly);
    long n = 0;
    const int felder = rs.Fields().Count();
    for (; !rs.Eof(); rs.MoveNext()) {
        for (int i = 0; i < felder; ++i)
            (void)rs.Fields(i).Value();
        ++n;
    }
    rs.Close();
    return n;
}

long RohLesen(sqlite3* db, const QByteArray& sql)
{
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &s, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
        std::exit(1);
    }
    long n = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
        for (int i = 0; i < sqlite3_column_count(s); ++i)
            if (sqlite3_column_type(s, i) == SQLITE_TEXT)
                (void)QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i)), sqlite3_column_bytes(s, i));
        ++n;
    }
    sqlite3_finalize(s);
    return n;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString wort = args.size() > 1 ? args[1] : QStringLiteral("Krimi");
    const int runden = args.size() > 2 ? std::max(5, args[2].toInt()) : 7;
    // "nur-suche": the search alone, without the grid, day and update measures.
    const bool nurSuche = args.size() > 3 && args[3] == QLatin1String("nur-suche");
    QTemporaryDir tmp;
    DemoOptionen o;
    DemoErgebnis erg;
    if (!BenchDemodaten(o, 28, tmp.filePath("server"), erg))
        return 1;
    const QString pfad = tmp.filePath("tvdaten.mdb");
    Dao::Database db = Dao::DBEngine().CreateDatabase(pfad);
    ModulDatenbankSchema::SchemaAnlegen(db);
    DatenfeldDatei liste;
    liste.Lesen(o.Ausgabe + "/daten/sender.lst", "sender.lst", "bench");
    Collection<QString> keywords;
    // As the update run imports: in groups of channels.
    auto importieren = [&](Dao::Database& ziel) {
        ImportEinstellungen e;
        e.Passwort = DemoPasswort();
        e.Programmordner = tmp.path();
        Importstapel stapel(ziel, keywords, e);
        for (int r = 1; r <= liste.Datensaetze(); ++r) {
            const QString nr = liste.Zelle(2, r).ToString();
            const QStringList z = QDir(o.Ausgabe + "/daten/tv").entryList({nr + "_*.zip"});
            if (!z.isEmpty())
                stapel.Hinzufuegen(o.Ausgabe + "/daten/tv/" + z.first(), Plattform::AusQDate(o.Start),
                                   ImportSender{liste.Zelle(1, r).ToString(), nr, liste.Zelle(3, r).ToString()}, false);
        }
        stapel.Ausfuehren();
    };
    // The channels, all of them favourites.
    for (int r = 1; r <= liste.Datensaetze(); ++r)
        db.Execute(QStringLiteral("Insert Into Sender (SenderKennung, DatenNr, Bezeichnung, Zeichen, Webseite, GueltigAb, GueltigBis,"
                                  " Favorit, SortNr) Values (%1, %2, %3, '', '', #1/1/2000#, #12/31/2999#, true, %4)")
                       .arg(ModulGrundbefehle::SQLText(liste.Zelle(1, r).ToString()),
                            ModulGrundbefehle::SQLText(liste.Zelle(2, r).ToString()),
                            ModulGrundbefehle::SQLText(liste.Zelle(3, r).ToString()))
                       .arg(r));
    importieren(db);
    // The same file without the new indexes, for the grid and day queries' baseline.
    const QString ohnePfad = tmp.filePath("ohne.mdb");
    db.Close();
    QFile::copy(pfad, ohnePfad);
    db = Dao::DBEngine().OpenDatabase(pfad);
    Dao::Database dbOhne = Dao::DBEngine().OpenDatabase(ohnePfad);
    const double aufbau = Messen([&] {
        ModulDatenbankSchema::SuchindizesAnlegen(db);
        ModulDatenbankSchema::TextindexAnlegen(db);
    });
    Einstellungen.DBDatei = pfad;

    // The search page builds its condition (counting the index's candidates) every time.
    auto mitIndex = [&] { return Seitenabfrage(Seitentext::SuchausdruckZuSQL(wort, kFelder)); };
    const QString ohneIndex = Seitenabfrage(ModulSuchausdruck::SuchausdruckZuSQL(wort, kFelder));
    // The plain LIKE: each column by itself, SQLite's own LIKE, the same joins, order and limit.
    QStringList oder;
    for (const char* f : {"Sendungen.Titel", "Sendungen.Originaltitel", "Sendungen.Kategorietext", "Sendungen.Genre",
                          "Sendungen.KurzBeschreibung", "SendungenDetails.Beschreibung", "Sendungen.Regie",
                          "SendungenDetails.Darsteller", "Sender.Bezeichnung"})
        oder << QStringLiteral("%1 LIKE '%%2%'").arg(QLatin1String(f), wort);
    const QByteArray like =
        QStringLiteral("SELECT Sendungen.*,SendungenDetails.Darsteller,SendungenDetails.Beschreibung,SendungenDetails.HTMLSeite,"
                       "Sender.Bezeichnung FROM (Sendungen JOIN Sender ON Sendungen.SenderKennung=Sender.SenderKennung) LEFT "
                       "JOIN SendungenDetails ON Sendungen.Pos=SendungenDetails.Pos WHERE (%1) AND Sender.Favorit<>0 ORDER BY "
                       "Sendungen.Beginn,Sender.SortNr LIMIT %2")
            .arg(oder.join(QLatin1String(" OR "))).arg(kGrenze).toUtf8();

    sqlite3* roh = nullptr;
    sqlite3_open_v2(QFile::encodeName(pfad).constData(), &roh, SQLITE_OPEN_READONLY, nullptr);
    Jet::FunktionenRegistrieren(roh);

    // The grid of all channels for one day and one channel's day, as the pages ask for them.
    QStringList schluessel;
    {
        Dao::Recordset rs = db.OpenRecordset(QStringLiteral("Select SenderKennung from Sender"), Dao::dbOpenSnapshot);
        for (; !rs.Eof(); rs.MoveNext())
            schluessel << ModulGrundbefehle::SQLText(rs.Fields(0).Value().ToString());
    }
    const double tag = Plattform::AusQDate(o.Start) + 1;
    const QString von = ModulGrundbefehle::SQLDatumUhrzeit(tag + 5 / 24.0), bis = ModulGrundbefehle::SQLDatumUhrzeit(tag + 29 / 24.0 - 1 / 86400.0);
    const QString raster = QStringLiteral(" Select * from Sendungen Where SenderKennung in(") + schluessel.join(QLatin1Char(','))
                           + QStringLiteral(") and Beginn>=") + von + QStringLiteral(" and Beginn<=") + bis
                           + QStringLiteral(" Order by SenderKennung asc, Beginn asc;");
    const QString tagesprogramm = QStringLiteral("Select * from Sendungen Where SenderKennung=") + schluessel.value(0)
                                  + QStringLiteral(" and Beginn>=") + von + QStringLiteral(" and Beginn<=") + bis
                                  + QStringLiteral(" Order by Beginn asc");
    for (const QString& q : {raster, tagesprogramm, mitIndex()}) {
        const QByteArray plan = (QStringLiteral("EXPLAIN QUERY PLAN ") + Jet::Uebersetzen(q)).toUtf8();
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(roh, plan.constData(), -1, &s, nullptr);
        std::printf("plan:");
        while (s && sqlite3_step(s) == SQLITE_ROW)
            std::printf(" [%s]", reinterpret_cast<const char*>(sqlite3_column_text(s, 3)));
        std::printf("\n");
        sqlite3_finalize(s);
    }
    long nR = Lesen(db, raster), nR0 = Lesen(dbOhne, raster), nT = Lesen(db, tagesprogramm), nT0 = Lesen(dbOhne, tagesprogramm);
    Reihe r1, r0, t1, t0;
    for (int i = 0; i < (nurSuche ? 1 : runden); ++i) {
        r1.Dazu(Messen([&] { nR = Lesen(db, raster); }));
        r0.Dazu(Messen([&] { nR0 = Lesen(dbOhne, raster); }));
        t1.Dazu(Messen([&] { nT = Lesen(db, tagesprogramm); }));
        t0.Dazu(Messen([&] { nT0 = Lesen(dbOhne, tagesprogramm); }));
    }
    // The update over stored data, with the text index kept by it and without.
    Reihe updateMit, updateOhne;
    for (int i = 0; i < (nurSuche ? 0 : 3); ++i) {
        updateMit.Dazu(Messen([&] { importieren(db); }));
        updateOhne.Dazu(Messen([&] { importieren(dbOhne); }));
    }
    dbOhne.Close();

    long nA = Lesen(db, mitIndex()), nB = Lesen(db, ohneIndex), nC = RohLesen(roh, like);   // warm-up
    Reihe a, b, c;
    for (int i = 0; i < runden; ++i) {
        a.Dazu(Messen([&] { nA = Lesen(db, mitIndex()); }));
        b.Dazu(Messen([&] { nB = Lesen(db, ohneIndex); }));
        c.Dazu(Messen([&] { nC = RohLesen(roh, like); }));
    }
    sqlite3_close_v2(roh);
    db.Close();

    std::printf("%d channels x %d days, %d broadcasts; search \"%s\" over %s, %d rounds\n", o.Sender, o.Tage, erg.Sendungen,
                qPrintable(wort), qPrintable(kFelder), runden);
    std::printf("text index built in %.0f ms\n", aufbau);
    auto zeile = [](const char* name, const Reihe& r, long n) {
        std::printf("%-44s %8.1f / %8.1f / %8.1f ms  (%ld rows)\n", name, r.Wert(-1), r.Wert(0), r.Wert(1), n);
    };
    zeile("A search with the text index", a, nA);
    zeile("B the same condition without the index", b, nB);
    zeile("C plain LIKE over the same fields (raw)", c, nC);
    auto quote = [&](const char* name, const Reihe& x, const Reihe& y) {
        std::vector<double> q;
        for (size_t i = 0; i < x.ms.size(); ++i)
            q.push_back(x.ms[i] / y.ms[i]);
        std::sort(q.begin(), q.end());
        std::printf("%-44s %8.3f / %8.3f / %8.3f\n", name, q.front(), q[q.size() / 2], q.back());
    };
    quote("A / C (goal <= 0.3, and A <= 20 ms)", a, c);
    quote("A / B", a, b);
    zeile("grid query, index on channel and start", r1, nR);
    zeile("grid query, without it", r0, nR0);
    quote("grid with / without", r1, r0);
    zeile("one channel's day, index on channel and start", t1, nT);
    zeile("one channel's day, without it", t0, nT0);
    quote("day with / without", t1, t0);
    if (!nurSuche) {
        zeile("update over stored data, with the text index", updateMit, erg.Sendungen);
        zeile("update over stored data, without it", updateOhne, erg.Sendungen);
        quote("update with / without (goal <= 1.3)", updateMit, updateOhne);
    }
    if (nA != nB || nR != nR0 || nT != nT0) {
        std::printf("MISMATCH: %ld/%ld/%ld rows with the indexes, %ld/%ld/%ld without\n", nA, nR, nT, nB, nR0, nT0);
        return 1;
    }
    return 0;
}
