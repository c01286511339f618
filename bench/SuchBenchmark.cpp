// The search over 28 days of 150 channels, in the search dialog's form and in the side
// panel's box (its fields, from today on): the search page as the user gets it (built and
// written each time); the statements it issues run raw (its lookups and its query, prepared
// once); its query through the access layer; the same condition without the index; a plain
// LIKE over the same columns and an FTS5 word index (unicode61, prefixes) in raw SQLite; all
// alternating round by round; the page and its own SQL raw each in the same state (after its
// own untimed run, the processor's caches taken). The search pages and their baselines read
// the listings as the guide reads them: no mapping, its bound of the page cache, on every
// connection.
// The classic look's search page (the dialog's form; its look has no box) runs beside them.
// Run by hand: bench_search [words] [rounds] [nur-suche]; SUCHE_SEITEN=<folder> first writes
// the pages of a fixed set of searches there, to compare the page's output between builds.
// BENCH_PROGRAMMORDNER=<folder>: the searches alone over a copy of that program folder's
// listings (made as a user's: demoordner, baseforge and listfetch), today at 20:30, instead
// of the benchmark's own generated rows. BENCH_PROFIL and BENCH_ZWEITE_SEITE: see main.
#include "bench/Demodaten.h"
#include "bench/Listingsquelle.h"
#include "bench/Messreihe.h"
#include "bench/Spur.h"
#include "guidora/builders/ModulListenzeilen.h"
#include "guidora/builders/Seitenrahmen.h"
#include "guidora/builders/Seitentext.h"
#include "guidora/builders/cSeitenbauer5.h"
#include "guidora/classic/Seitenrahmen4.h"
#include "guidora/classic/cSeitenbauer4.h"
#include "guidora/pages/ModulSuchausdruck.h"
#include "listfetch/DatenfeldDatei.h"
#include "listfetch/ModulDatenImport.h"
#include "platform/core/Datum.h"
#include "platform/core/Uhr.h"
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
#include <functional>
#include <sqlite3.h>
#include <sys/stat.h>

namespace {

const QString kFelder = QStringLiteral("Sendung,Originaltitel,Kategorietext,Kurzbeschreibung,Beschreibung,Regie,Darsteller,Bezeichnung");
constexpr int kGrenze = 300;

QString Seitenabfrage(const QString& bedingung)
{
    return QStringLiteral(" Select Top %1 %2 from (Sendungen Inner Join Sender on Sendungen.SenderKennung = Sender.SenderKennung)"
                          " Left Join SendungenDetails on Sendungen.Pos = SendungenDetails.Pos Where (")
               .arg(kGrenze)
               .arg(ModulListenzeilen::Zeilenauswahl())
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

// The columns of a search's field names, as the condition takes them: "Sendung" is the
// title, "Kategorietext" brings "Genre" along.
QStringList Spalten(const QString& felder)
{
    QStringList s;
    for (const QString& f : felder.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString n = f.trimmed();
        if (n.compare(QLatin1String("Sendung"), Qt::CaseInsensitive) == 0)
            s << QStringLiteral("Sendungen.Titel");
        else if (n.compare(QLatin1String("Beschreibung"), Qt::CaseInsensitive) == 0
                 || n.compare(QLatin1String("Darsteller"), Qt::CaseInsensitive) == 0)
            s << QStringLiteral("SendungenDetails.") + n;
        else if (n.compare(QLatin1String("Bezeichnung"), Qt::CaseInsensitive) == 0)
            s << QStringLiteral("Sender.Bezeichnung");
        else
            s << QStringLiteral("Sendungen.") + n;
        if (n.compare(QLatin1String("Kategorietext"), Qt::CaseInsensitive) == 0)
            s << QStringLiteral("Sendungen.Genre");
    }
    return s;
}

// The page's select in SQLite's own words (the columns its rows show, the same joins, order
// and limit), with a condition of its own.
QString RohAbfrage(const QString& bedingung)
{
    return QStringLiteral("SELECT %1 FROM (Sendungen JOIN Sender ON Sendungen.SenderKennung=Sender.SenderKennung) LEFT "
                          "JOIN SendungenDetails ON Sendungen.Pos=SendungenDetails.Pos WHERE (%2) AND Sender.Favorit<>0 ORDER BY "
                          "Sendungen.Beginn,Sender.SortNr LIMIT %3")
        .arg(ModulListenzeilen::Zeilenauswahl(), bedingung)
        .arg(kGrenze);
}

// The columns of the FTS5 word index: every column a search can name.
const char* const kWortspalten[] = {"Titel", "Originaltitel", "Kategorietext", "Genre", "KurzBeschreibung",
                                    "Beschreibung", "Regie", "Darsteller", "Bezeichnung"};

// A new time for the page file, so that the next build writes it as after a change.
void Beruehren(const QString& datei) { ::utimensat(AT_FDCWD, QFile::encodeName(datei).constData(), nullptr, 0); }

// "plan: [step] [step] …" on one line.
void PlanZeigen(sqlite3* roh, const QString& jetSql)
{
    std::printf("plan:");
    for (const QString& schritt : Plan(roh, jetSql))
        std::printf(" [%s]", qPrintable(schritt));
    std::printf("\n");
}

// The rows the page lists: one title link per broadcast.
long Seitenzeilen(const QString& datei)
{
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? long(f.readAll().count("sendung.html?'Sendungsoptionen:")) : -1;
}

// The builds a profiler is to count, each written as after a change.
[[gnu::noinline]] void Profilrunden(int n, const QString& seite, const std::function<void()>& bauen)
{
    for (int i = 0; i < n; ++i) {
        Beruehren(seite);
        bauen();
    }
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
    const QString ordner = qEnvironmentVariable("BENCH_PROGRAMMORDNER");
    const bool nurSuche = (args.size() > 3 && args[3] == QLatin1String("nur-suche")) || !ordner.isEmpty();
    // Now is the second day of the listings, 20:30; the fixture gives the program folder.
    Testdaten::Fernsehdaten daten((ordner.isEmpty() ? Plattform::AusQDate(QDate(2024, 3, 5)) : Plattform::AusQDate(QDate::currentDate()))
                                  + Plattform::TimeSerial(20, 30, 0));
    const QDir tmp(daten.Ordner());
    DemoOptionen o;
    DemoErgebnis erg;
    const QString pfad = tmp.filePath("suche.mdb");
    Dao::Database db, dbOhne;
    double aufbau = 0;
    DatenfeldDatei liste;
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
    if (!ordner.isEmpty()) {
        // The user's listings as they are: its channels, favourites, indexes and text index.
        if (!ListingsKopieren(ordner, pfad, "bench_search"))
            return 1;
        db = Dao::DBEngine().OpenDatabase(pfad);
        const Listingsstand stand = ListingsstandLesen(db);
        o.Sender = stand.favoriten;
        erg.Sendungen = stand.sendungen;
        o.Tage = stand.tage;
        o.Start = QDate::currentDate().addDays(-1);
    } else {
        if (!BenchDemodaten(o, 28, tmp.filePath("server"), erg))
            return 1;
        db = Dao::DBEngine().CreateDatabase(pfad);
        ModulDatenbankSchema::SchemaAnlegen(db);
        liste.Lesen(o.Ausgabe + "/daten/sender.lst", "sender.lst", "bench");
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
        dbOhne = Dao::DBEngine().OpenDatabase(ohnePfad);
        aufbau = Messen([&] {
            ModulDatenbankSchema::SuchindizesAnlegen(db);
            ModulDatenbankSchema::TextindexAnlegen(db);
        });
    }
    Einstellungen.DBDatei = pfad;

    sqlite3* roh = RohWieGuide(pfad);
    // SUCHE_KOPIE=<file>: a copy of the searched database, to look at its statements by hand.
    if (qEnvironmentVariableIsSet("SUCHE_KOPIE"))
        sqlite3_exec(roh, qPrintable(QStringLiteral("VACUUM INTO %1").arg(ModulGrundbefehle::SQLText(qEnvironmentVariable("SUCHE_KOPIE")))),
                     nullptr, nullptr, nullptr);
    // A word index of the same rows in a copy: FTS5 with its own tokens and prefix indexes.
    const QString wortPfad = tmp.filePath("woerter.mdb");
    sqlite3* wortDb = nullptr;
    // BENCH_PROFIL=<n>: the pages alone, n builds of each after a warm-up, for a profiler
    // (callgrind --toggle-collect='*Profilrunden*'): no baselines, no word index;
    // BENCH_PROFIL_SEITE=dialog, box or classic: that page alone.
    const int profil = qEnvironmentVariableIntValue("BENCH_PROFIL");
    const double wortAufbau = profil > 0 ? 0.0 : Messen([&] {
        sqlite3_exec(roh, qPrintable(QStringLiteral("VACUUM INTO %1").arg(ModulGrundbefehle::SQLText(wortPfad))), nullptr, nullptr, nullptr);
        sqlite3_open_v2(QFile::encodeName(wortPfad).constData(), &wortDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        Jet::FunktionenRegistrieren(wortDb);
        QStringList spalten, quellen;
        for (const char* sp : kWortspalten) {
            spalten << QLatin1String(sp);
            quellen << Spalten(QLatin1String(sp)).first();
        }
        const QString anlegen =
            QStringLiteral("CREATE VIRTUAL TABLE Woerter USING fts5(%1, tokenize='unicode61', prefix='3 4 5 6');"
                           "INSERT INTO Woerter(rowid,%1) SELECT Sendungen.Pos,%2 FROM (Sendungen JOIN Sender ON "
                           "Sendungen.SenderKennung=Sender.SenderKennung) LEFT JOIN SendungenDetails ON Sendungen.Pos=SendungenDetails.Pos;")
                .arg(spalten.join(QLatin1Char(',')), quellen.join(QLatin1Char(',')));
        char* fehler = nullptr;
        if (sqlite3_exec(wortDb, anlegen.toUtf8().constData(), nullptr, nullptr, &fehler) != SQLITE_OK) {
            std::fprintf(stderr, "%s\n", fehler);
            std::exit(1);
        }
    });
    // Read as the others: the guide's page cache, no mapping.
    sqlite3_exec(wortDb, ("PRAGMA mmap_size=0; PRAGMA cache_size=-" + QByteArray::number(Dao::GuideSeitencacheKB)).constData(), nullptr,
                 nullptr, nullptr);

    // On the generated rows also the grid and day queries and the update.
    long nR = 0, nR0 = 0, nT = 0, nT0 = 0;
    Reihe r1, r0, t1, t0, updateMit, updateOhne;
    if (ordner.isEmpty() && profil <= 0) {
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
        for (const QString& q : {raster, tagesprogramm}) {
            PlanZeigen(roh, q);
        }
        nR = Lesen(db, raster), nR0 = Lesen(dbOhne, raster), nT = Lesen(db, tagesprogramm), nT0 = Lesen(dbOhne, tagesprogramm);
        for (int i = 0; i < (nurSuche ? 1 : runden); ++i) {
            r1.Dazu(Messen([&] { nR = Lesen(db, raster); }));
            r0.Dazu(Messen([&] { nR0 = Lesen(dbOhne, raster); }));
            t1.Dazu(Messen([&] { nT = Lesen(db, tagesprogramm); }));
            t0.Dazu(Messen([&] { nT0 = Lesen(dbOhne, tagesprogramm); }));
        }
        // The update over stored data, with the text index kept by it and without.
        for (int i = 0; i < (nurSuche ? 0 : 3); ++i) {
            updateMit.Dazu(Messen([&] { importieren(db); }));
            updateOhne.Dazu(Messen([&] { importieren(dbOhne); }));
        }
        dbOhne.Close();
    }
    {
        PlanZeigen(roh, Seitenabfrage(Seitentext::Suchbedingung(wort, kFelder, db).Sql()));
    }

    // From here on as the guide reads: its connections opened anew with its two calls.
    db.Close();
    Dao::DBEngine::Idle();
    WieGuideLesen();
    db = Dao::DBEngine().OpenDatabase(pfad);
    // The guide's start: channel lists, marks, what runs now; then its page builder.
    GemeinsamesModul::FillAlleSenderUndFavoritenSender();
    GemeinsamesModul::MarkierungenAktualisieren(true, false);
    GemeinsamesModul::AktuelleSendungenSetzen(Plattform::NurZeit(daten.Jetzt()), daten.Heute(), 1);
    Seitenrahmen rahmen;
    cSeitenbauer5 bauer(rahmen);
    Seitenrahmen4 rahmen4;
    cSeitenbauer4 bauer4(rahmen4);
    const QString seite = tmp.filePath(QStringLiteral("suche.html"));

    if (profil > 0) {
        for (const bool klassisch : {false, true})
            for (const QString& eigene : {QString(), QStringLiteral("+Beginn>=Date()")}) {
                const QString nur = qEnvironmentVariable("BENCH_PROFIL_SEITE");
                const QString name = klassisch ? QStringLiteral("classic") : eigene.isEmpty() ? QStringLiteral("dialog") : QStringLiteral("box");
                if ((klassisch && !eigene.isEmpty()) || (!nur.isEmpty() && nur != name))
                    continue;
                const QString felder = eigene.isEmpty() ? kFelder
                                                        : QStringLiteral("Titel,Originaltitel,Kategorietext,Kurzbeschreibung,Regie,Darsteller,Bezeichnung");
                auto suchseite = [&] {
                    if (klassisch)
                        bauer4.ShowSuche(wort, eigene, QString(), felder);
                    else
                        bauer.ShowSuche(wort, eigene, QString(), felder);
                };
                suchseite();   // warm-up: the pages' pictures, the first statements
                Profilrunden(profil, seite, suchseite);
            }
        sqlite3_close_v2(roh);
        db.Close();
        return 0;
    }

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

    // The dialog's form: its fields; the side panel's box: its fields, from today on.
    struct Fall {
        const char* name;
        QString eigene, felder;
        bool klassisch = false;
    };
    const QString panel = QStringLiteral("Titel,Originaltitel,Kategorietext,Kurzbeschreibung,Regie,Darsteller,Bezeichnung");
    const Fall faelle[] = {{"search dialog", {}, kFelder},
                           {"search box", QStringLiteral("+Beginn>=Date()"), panel},
                           {"classic search dialog", {}, kFelder, true}};
    const QString log = QDir(daten.Ordner()).filePath(QStringLiteral("freshkick.log"));
    const bool zweiWoerter = wort.contains(QLatin1Char(' '));
    // BENCH_ZWEITE_SEITE=1: each round also times the page and its SQL raw each right after
    // an untimed run of its own, the caches taken by nothing between: both warm, how much the
    // state of the caches alone makes of their times.
    const bool zweiteSeite = qEnvironmentVariableIntValue("BENCH_ZWEITE_SEITE") > 0;
    std::printf("%d channels x %d days, %d broadcasts; search \"%s\", %d rounds, read as the guide reads (no mapping, %d kB page "
                "cache per connection); load %s\n",
                o.Sender, o.Tage, erg.Sendungen, qPrintable(wort), runden, Dao::GuideSeitencacheKB, Last().constData());
    std::printf("text index built in %.0f ms, the FTS5 word index (in a copy) in %.0f ms\n", aufbau, wortAufbau);
    auto zeile = [](const char* name, const Reihe& r, long n) {
        std::printf("%-52s %8.2f / %8.2f / %8.2f ms  (%ld rows)\n", name, r.Wert(-1), r.Wert(0), r.Wert(1), n);
    };
    auto quote = [&](const char* name, const Reihe& x, const Reihe& y) {
        std::vector<double> q;
        for (size_t i = 0; i < x.ms.size(); ++i)
            q.push_back(x.ms[i] / y.ms[i]);
        std::sort(q.begin(), q.end());
        std::printf("%-52s %8.3f / %8.3f / %8.3f\n", name, q.front(), q[q.size() / 2], q.back());
        return q[q.size() / 2];
    };
    bool gleich = true, erreicht = true;
    for (const Fall& fall : faelle) {
        const QString zusatz = fall.eigene.isEmpty() ? QString() : QStringLiteral(" and ") + fall.eigene.mid(1);
        // The search page builds its condition (asking the index for its candidates on its
        // own connection) every time, and reads its rows in the snapshot the candidates came from.
        auto mitIndex = [&] { return Seitentext::Suchbedingung(wort, fall.felder, db); };
        auto lesenMitIndex = [&] {
            Seitentext::Suchbedingung b = mitIndex();
            return Lesen(db, Seitenabfrage(b.Sql() + zusatz));
        };
        const QString ohneIndex = Seitenabfrage(ModulSuchausdruck::SuchausdruckZuSQL(wort, fall.felder) + zusatz);
        // The plain LIKE: each column by itself, SQLite's own LIKE, every word in one of them,
        // the same joins, order and limit; the box's from today on.
        const QString heute = fall.eigene.isEmpty() ? QString() : QStringLiteral(" AND Sendungen.Beginn>=%1").arg(Plattform::Heute(), 0, 'g', 17);
        QStringList und, treffer;
        for (const QString& w : wort.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            QStringList oder;
            for (const QString& f : Spalten(fall.felder))
                oder << QStringLiteral("%1 LIKE '%%2%'").arg(f, w);
            und << QLatin1Char('(') + oder.join(QLatin1String(" OR ")) + QLatin1Char(')');
            treffer << QLatin1Char('"') + QString(w).remove(QLatin1Char('"')) + QStringLiteral("\"*");
        }
        // FTS5: the same words as word starts in the same columns.
        QStringList wortspalten;
        for (const QString& f : Spalten(fall.felder))
            wortspalten << f.section(QLatin1Char('.'), 1);
        const QString fts = QStringLiteral("Sendungen.Pos IN (SELECT rowid FROM Woerter WHERE Woerter MATCH '{%1} : (%2)')")
                                .arg(wortspalten.join(QLatin1Char(' ')), treffer.join(QLatin1String(" AND ")));
        const Roh like(roh, {RohAbfrage(und.join(QLatin1String(" AND ")) + heute)}, ModulListenzeilen::Zeilenspalten(), false);
        const Roh woerter(wortDb, {RohAbfrage(fts + heute)}, ModulListenzeilen::Zeilenspalten(), false);

        auto suchseite = [&] {
            if (fall.klassisch)
                bauer4.ShowSuche(wort, fall.eigene, QString(), fall.felder);
            else
                bauer.ShowSuche(wort, fall.eigene, QString(), fall.felder);
        };
        suchseite();   // warm-up
        // The page's own statements: its lookups and its query, the columns its rows show.
        const QStringList sql = Aufzeichnen(log, suchseite);
        // The columns the rows show; the classic rows have no short review.
        QStringList gezeigt = ModulListenzeilen::Zeilenspalten();
        if (fall.klassisch)
            gezeigt.removeAll(QStringLiteral("Kurzkritik"));
        const Roh eigene(roh, sql, gezeigt);
        if (qEnvironmentVariableIsSet("SUCHE_SQL"))
            for (const QString& q : sql)
                std::printf("  SQL %s\n", qPrintable(q));
        long nA = lesenMitIndex(), nB = 0, nD = Seitenzeilen(seite);
        (void)like.Lauf();
        (void)woerter.Lauf();
        (void)eigene.Lauf();
        (void)eigene.Lauf(true);
        Reihe a, b, c, d, e, e8, f, g, d2, e2;
        for (int i = 0; i < runden; ++i) {
            // The page and its own SQL in the same state: each after its own untimed run and
            // the same taking of the caches as the other baselines' reads over every row.
            d.Dazu(ImGleichenStandMessen(suchseite, [&] { Beruehren(seite); }));
            e.Dazu(ImGleichenStandMessen([&] { (void)eigene.Lauf(); }));
            e8.Dazu(ImGleichenStandMessen([&] { (void)eigene.Lauf(true); }));
            if (zweiteSeite) {
                Beruehren(seite);
                suchseite();
                Beruehren(seite);
                d2.Dazu(Messen(suchseite));
                (void)eigene.Lauf();
                e2.Dazu(Messen([&] { (void)eigene.Lauf(); }));
            }
            g.Dazu(Messen([&] { (void)mitIndex(); }));
            a.Dazu(Messen([&] { nA = lesenMitIndex(); }));
            // Without the index the condition reads every row: with "nur-suche" once, for the
            // row count, since it is no goal's figure.
            if (!nurSuche || i == 0)
                b.Dazu(Messen([&] { nB = Lesen(db, ohneIndex); }));
            c.Dazu(Messen([&] { (void)like.Lauf(); }));
            f.Dazu(Messen([&] { (void)woerter.Lauf(); }));
        }
        nD = Seitenzeilen(seite);
        const long nC = like.Letzte(), nE = eigene.Letzte();
        std::printf("%s: over %s%s\n", fall.name, qPrintable(fall.felder), qPrintable(zusatz));
        zeile("D search page ShowSuche, written each build", d, nD);
        zeile(qPrintable(QStringLiteral("E its own SQL raw (%1 statements, %2 columns)").arg(sql.size()).arg(eigene.Spalten())), e, nE);
        zeile("E8 the same, texts read as bytes (the limit)", e8, nE);
        zeile("A its query through the access layer", a, nA);
        zeile("  of it the condition (the index's candidates)", g, 0);
        zeile("B the same condition without the index", b, nB);
        zeile("C plain LIKE over the same fields (raw)", c, nC);
        zeile("F FTS5 word starts, unicode61 (raw)", f, woerter.Letzte());
        if (zweiteSeite) {
            zeile("D2 the page, right after an untimed build", d2, nD);
            zeile("E2 its SQL raw, right after an untimed run", e2, nE);
        }
        const double de = quote("D / E (goal <= 1.25)", d, e);
        if (zweiteSeite)
            quote("D2 / E2 (both warm, each right after itself)", d2, e2);
        quote("D / E8 (to the bytes)", d, e8);
        const double dc = quote(zweiWoerter ? "D / C" : "D / C (goal <= 0.30)", d, c);
        quote("D / A (the page against its query)", d, a);
        quote("A / C", a, c);
        if (b.ms.size() == a.ms.size())
            quote("A / B", a, b);
        quote("F / C", f, c);
        const bool ok = de <= 1.25 && (zweiWoerter ? d.Wert(0) <= 10 : dc <= 0.30);
        std::printf("goal: page <= 1.25x its own SQL and %s at the median: %s\n", zweiWoerter ? "<= 10 ms" : "<= 0.30x LIKE",
                    ok ? "met" : "MISSED");
        erreicht = erreicht && ok;
        // The classic page joins the details inner: a broadcast without them is not listed.
        if (fall.klassisch ? nD != nE : (nA != nB || nA != nC || nA != nD || nA != nE)) {
            std::printf("MISMATCH: page %ld, its SQL %ld, through the access layer %ld, without the index %ld, LIKE %ld rows\n", nD,
                        nE, nA, nB, nC);
            gleich = false;
        }
    }
    sqlite3_close_v2(wortDb);
    sqlite3_close_v2(roh);
    db.Close();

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
    if (nR != nR0 || nT != nT0) {
        std::printf("MISMATCH: grid %ld/%ld, day %ld/%ld rows with the indexes and without\n", nR, nR0, nT, nT0);
        gleich = false;
    }
    std::printf("load %s\n", Last().constData());
    return !gleich ? 1 : erreicht ? 0 : 2;
}
