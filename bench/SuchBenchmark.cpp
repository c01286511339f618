// The search over 28 days of 150 channels: the search page as the user gets it (built and
// written each time), its query through the text index, the same condition without the
// index, and a plain LIKE over the same columns in raw SQLite, alternating round by round.
// Run by hand: bench_search [words] [rounds] [nur-suche]; SUCHE_SEITEN=<folder> first writes
// the pages of a fixed set of searches there, to compare the page's output between builds.
#include "bench/Demodaten.h"
#include "bench/Messreihe.h"
#include "guidora/builders/Seitenrahmen.h"
#include "guidora/builders/Seitentext.h"
#include "guidora/builders/cSeitenbauer5.h"
#include "guidora/pages/ModulSuchausdruck.h"
#include "listfetch/DatenfeldDatei.h"
#include "listfetch/ModulDatenImport.h"
#include "platform/core/Datum.h"
#include "platform/dao/Dao.h"
#include "platform/jet/JetSql.h"
#include "platform/core/Speicher.h"
#include "shared/Einstellungen.h"
#include "shared/GemeinsamesModulAktuell.h"
#include "shared/GemeinsamesModulMarkierungspflege.h"
#include "shared/GemeinsamesModulSender.h"
#include "shared/ModulDatenbankSchema.h"
#include "shared/ModulGrundbefehle.h"
#include "tests/fixtures/Fernsehdaten.h"

#include <QApplication>
#include <QDir>
#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>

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

// A statement prepared once, as the engine keeps its statements; each run reads every
// column of every row, texts as QString.
long RohLesen(sqlite3_stmt* s)
{
    long n = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
        for (int i = 0; i < sqlite3_column_count(s); ++i)
            if (sqlite3_column_type(s, i) == SQLITE_TEXT)
                (void)QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i)), sqlite3_column_bytes(s, i));
        ++n;
    }
    sqlite3_reset(s);
    return n;
}

// A new time for the page file, so that the next build writes it as after a change.
void Beruehren(const QString& datei) { ::utimensat(AT_FDCWD, QFile::encodeName(datei).constData(), nullptr, 0); }

// The rows the page lists: one title link per broadcast.
long Seitenzeilen(const QString& datei)
{
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? long(f.readAll().count("sendung.html?'Sendungsoptionen:")) : -1;
}

}  // namespace

int main(int argc, char** argv)
{
    Plattform::FreienSpeicherBehalten();   // as the guide does
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString wort = args.size() > 1 ? args[1] : QStringLiteral("Krimi");
    const int runden = args.size() > 2 ? std::max(5, args[2].toInt()) : 7;
    // "nur-suche": the search alone, without the grid, day and update measures.
    const bool nurSuche = args.size() > 3 && args[3] == QLatin1String("nur-suche");
    // Now is the second day of the listings, 20:30; the fixture gives the program folder.
    Testdaten::Fernsehdaten daten(Plattform::AusQDate(QDate(2024, 3, 5)) + Plattform::TimeSerial(20, 30, 0));
    const QDir tmp(daten.Ordner());
    DemoOptionen o;
    DemoErgebnis erg;
    if (!BenchDemodaten(o, 28, tmp.filePath("server"), erg))
        return 1;
    const QString pfad = tmp.filePath("suche.mdb");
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

    // The search page builds its condition (asking the index for its candidates on its own
    // connection) every time, and reads its rows in the snapshot the candidates came from.
    auto mitIndex = [&] { return Seitentext::Suchbedingung(wort, kFelder, db); };
    auto lesenMitIndex = [&] {
        Seitentext::Suchbedingung b = mitIndex();
        return Lesen(db, Seitenabfrage(b.Sql()));
    };
    const QString ohneIndex = Seitenabfrage(ModulSuchausdruck::SuchausdruckZuSQL(wort, kFelder));
    // The plain LIKE: each column by itself, SQLite's own LIKE, every word in one of them,
    // the same joins, order and limit.
    QStringList und;
    for (const QString& w : wort.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        QStringList oder;
        for (const char* f : {"Sendungen.Titel", "Sendungen.Originaltitel", "Sendungen.Kategorietext", "Sendungen.Genre",
                              "Sendungen.KurzBeschreibung", "SendungenDetails.Beschreibung", "Sendungen.Regie",
                              "SendungenDetails.Darsteller", "Sender.Bezeichnung"})
            oder << QStringLiteral("%1 LIKE '%%2%'").arg(QLatin1String(f), w);
        und << QLatin1Char('(') + oder.join(QLatin1String(" OR ")) + QLatin1Char(')');
    }
    const QByteArray like =
        QStringLiteral("SELECT Sendungen.*,SendungenDetails.Darsteller,SendungenDetails.Beschreibung,SendungenDetails.HTMLSeite,"
                       "Sender.Bezeichnung FROM (Sendungen JOIN Sender ON Sendungen.SenderKennung=Sender.SenderKennung) LEFT "
                       "JOIN SendungenDetails ON Sendungen.Pos=SendungenDetails.Pos WHERE (%1) AND Sender.Favorit<>0 ORDER BY "
                       "Sendungen.Beginn,Sender.SortNr LIMIT %2")
            .arg(und.join(QLatin1String(" AND "))).arg(kGrenze).toUtf8();

    sqlite3* roh = nullptr;
    // Without SQLite's own locking per call, as the engine opens its connections.
    sqlite3_open_v2(QFile::encodeName(pfad).constData(), &roh, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    Jet::FunktionenRegistrieren(roh);
    // SUCHE_KOPIE=<file>: a copy of the searched database, to look at its statements by hand.
    if (qEnvironmentVariableIsSet("SUCHE_KOPIE"))
        sqlite3_exec(roh, qPrintable(QStringLiteral("VACUUM INTO %1").arg(ModulGrundbefehle::SQLText(qEnvironmentVariable("SUCHE_KOPIE")))),
                     nullptr, nullptr, nullptr);
    sqlite3_stmt* likeAnweisung = nullptr;
    if (sqlite3_prepare_v3(roh, like.constData(), int(like.size()), SQLITE_PREPARE_PERSISTENT, &likeAnweisung, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(roh));
        return 1;
    }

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
    for (const QString& q : {raster, tagesprogramm, Seitenabfrage(mitIndex().Sql())}) {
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

    // The guide's start: channel lists, marks, what runs now; then its page builder.
    GemeinsamesModul::FillAlleSenderUndFavoritenSender();
    GemeinsamesModul::MarkierungenAktualisieren(true, false);
    GemeinsamesModul::AktuelleSendungenSetzen(Plattform::NurZeit(daten.Jetzt()), daten.Heute(), 1);
    Seitenrahmen rahmen;
    cSeitenbauer5 bauer(rahmen);
    const QString seite = tmp.filePath(QStringLiteral("suche.html"));

    if (qEnvironmentVariableIsSet("SUCHE_SEITEN")) {
        // The searches the guide's callers make: the dialog, the side panel's box, a repeat search.
        const QString panel = QStringLiteral("Titel,Originaltitel,Kategorietext,Kurzbeschreibung,Regie,Darsteller,Bezeichnung");
        const QStringList faelle[] = {
            {QStringLiteral("Krimi"), {}, {}, kFelder},
            {QStringLiteral("Kommissar Flensburg"), {}, {}, kFelder},
            {QStringLiteral("Cuxhaven"), {}, {}, kFelder},
            {QStringLiteral("Krimi"), QStringLiteral("+Beginn>=Date()"), {}, panel},
            {QStringLiteral("Kabel Krimi"), {}, {}, kFelder},
            {QStringLiteral("\"Kommissar\" -Alibi ka"), {}, {}, kFelder},
            {QStringLiteral("Krimi"), {}, {}, QStringLiteral("Sendung,Regie")},
            {QString(), QStringLiteral("Sendungen.Genre='Krimi'"), QStringLiteral("Wiederholungen"), {}},
        };
        const QDir ziel(qEnvironmentVariable("SUCHE_SEITEN"));
        ziel.mkpath(QStringLiteral("."));
        int n = 0;
        for (const QStringList& f : faelle) {
            bauer.ShowSuche(f[0], f[1], f[2], f[3]);
            const QString name = ziel.filePath(QStringLiteral("suche-%1.html").arg(++n));
            QFile::remove(name);
            QFile::copy(seite, name);
            std::printf("page %d: \"%s\" \"%s\" %s: %ld rows\n", n, qPrintable(f[0]), qPrintable(f[1]), qPrintable(f[3]),
                        Seitenzeilen(name));
        }
    }

    auto suchseite = [&] { bauer.ShowSuche(wort, QString(), QString(), kFelder); };
    suchseite();   // warm-up
    long nA = lesenMitIndex(), nB = Lesen(db, ohneIndex), nC = RohLesen(likeAnweisung), nD = Seitenzeilen(seite);
    Reihe a, b, c, d, e;
    for (int i = 0; i < runden; ++i) {
        Beruehren(seite);
        d.Dazu(Messen(suchseite));
        e.Dazu(Messen([&] { (void)mitIndex(); }));
        a.Dazu(Messen([&] { nA = lesenMitIndex(); }));
        b.Dazu(Messen([&] { nB = Lesen(db, ohneIndex); }));
        c.Dazu(Messen([&] { nC = RohLesen(likeAnweisung); }));
    }
    nD = Seitenzeilen(seite);
    sqlite3_finalize(likeAnweisung);
    sqlite3_close_v2(roh);
    db.Close();

    const bool zweiWoerter = wort.contains(QLatin1Char(' '));
    std::printf("%d channels x %d days, %d broadcasts; search \"%s\" over %s, %d rounds; load %s\n", o.Sender, o.Tage, erg.Sendungen,
                qPrintable(wort), qPrintable(kFelder), runden, Last().constData());
    std::printf("text index built in %.0f ms\n", aufbau);
    auto zeile = [](const char* name, const Reihe& r, long n) {
        std::printf("%-48s %8.1f / %8.1f / %8.1f ms  (%ld rows)\n", name, r.Wert(-1), r.Wert(0), r.Wert(1), n);
    };
    zeile("D search page ShowSuche, written each build", d, nD);
    zeile("A its query through the text index", a, nA);
    zeile("  of it the condition (reading the candidates)", e, 0);
    zeile("B the same condition without the index", b, nB);
    zeile("C plain LIKE over the same fields (raw)", c, nC);
    auto quote = [&](const char* name, const Reihe& x, const Reihe& y) {
        std::vector<double> q;
        for (size_t i = 0; i < x.ms.size(); ++i)
            q.push_back(x.ms[i] / y.ms[i]);
        std::sort(q.begin(), q.end());
        std::printf("%-48s %8.3f / %8.3f / %8.3f\n", name, q.front(), q[q.size() / 2], q.back());
        return q[q.size() / 2];
    };
    const double dc = quote("D / C (goal <= 0.25)", d, c);
    quote("D / A (the page against its query)", d, a);
    quote("A / C", a, c);
    quote("A / B", a, b);
    const double grenzeMs = zweiWoerter ? 10 : 15;
    std::printf("goal: page <= %.0f ms%s at the median: %s\n", grenzeMs, zweiWoerter ? "" : " and <= 0.25x LIKE",
                d.Wert(0) <= grenzeMs && (zweiWoerter || dc <= 0.25) ? "met" : "MISSED");
    if (!nurSuche) {
        zeile("grid query, index on channel and start", r1, nR);
        zeile("grid query, without it", r0, nR0);
        quote("grid with / without", r1, r0);
        zeile("one channel's day, index on channel and start", t1, nT);
        zeile("one channel's day, without it", t0, nT0);
        quote("day with / without", t1, t0);
        zeile("update over stored data, with the text index", updateMit, erg.Sendungen);
        zeile("update over stored data, without it", updateOhne, erg.Sendungen);
        quote("update with / without (goal <= 1.3)", updateMit, updateOhne);
    }
    if (nA != nB || nA != nC || nA != nD || nR != nR0 || nT != nT0) {
        std::printf("MISMATCH: page %ld, %ld/%ld/%ld rows with the indexes, %ld/%ld/%ld without (LIKE %ld)\n", nD, nA, nR, nT, nB, nR0,
                    nT0, nC);
        return 1;
    }
    std::printf("load %s\n", Last().constData());
    return 0;
}
