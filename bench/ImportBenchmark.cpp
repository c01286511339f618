// The update from the demo listings' archives (150 channels × 14 days; BENCH_SENDER and
// BENCH_TAGE take others) into a fresh listings database, then the same again over the
// stored data with favourites marks present, as an update run does. The first is compared
// with inserting the same rows through prepared statements, one transaction per group of
// channels, the second with replacing them so (deletes and inserts, the text index kept per
// group) in the file that made, in the same round: the values converted before the clock and
// bound without a copy, on the engine's own connection. The databases carry the
// search indexes and the text index, as the upgrade leaves every program folder; with
// --suchindizes the search indexes alone, to tell the text index's cost from theirs, and
// with --ohneindizes neither.
#include "bench/Demodaten.h"
#include "bench/Messreihe.h"
#include "listfetch/FormZipsVerarbeiten.h"
#include "platform/core/Datum.h"
#include "listfetch/DatenfeldDatei.h"
#include "listfetch/ModulDatenImport.h"
#include "listfetch/ModulTVImport.h"
#include "platform/core/Variant.h"
#include "platform/dao/Dao.h"
#include "platform/jet/JetSql.h"
#include "shared/ModulDatenbankSchema.h"
#include "shared/ModulGrundbefehle.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sqlite3.h>

namespace {

// What the databases carry besides the schema: the upgrade's search indexes (IdxSenderBeginn,
// IdxKennung), and the text index.
struct Indizes {
    bool suche = false, text = false;
};

struct Kanal {
    QString Key, DatenNr, Bezeichnung, Zip;
};

std::vector<Kanal> Kanaele(const QString& daten)
{
    DatenfeldDatei liste;
    liste.Lesen(daten + "/sender.lst", "sender.lst", "bench");
    std::vector<Kanal> k;
    for (int r = 1; r <= liste.Datensaetze(); ++r) {
        Kanal c{liste.Zelle(1, r).ToString(), liste.Zelle(2, r).ToString(), liste.Zelle(3, r).ToString(), {}};
        const QStringList z = QDir(daten + "/tv").entryList({c.DatenNr + "_*.zip"});
        if (!z.isEmpty()) {
            c.Zip = daten + "/tv/" + z.first();
            k.push_back(c);
        }
    }
    return k;
}

long SpitzenSpeicherKB()
{
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& z : f.readAll().split('\n'))
        if (z.startsWith("VmHWM:"))
            return z.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}

// Starts the peak above from the present size (the demo data generation is not counted).
void SpitzeZuruecksetzen()
{
    QFile f("/proc/self/clear_refs");
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

double Lauf(Dao::Database& db, const std::vector<Kanal>& k, double ab, ImportEinstellungen e, ImportZeiten& z,
            Collection<QString>& keywords)
{
    e.Zeiten = &z;
    QElapsedTimer uhr;
    uhr.start();
    const int vorher = keywords.Count();
    // As the update run imports: in groups, the archives kept for the next run.
    Importstapel stapel(db, keywords, e);
    for (const Kanal& c : k)
        stapel.Hinzufuegen(c.Zip, ab, ImportSender{c.Key, c.DatenNr, c.Bezeichnung}, false);
    stapel.Ausfuehren();
    for (int i = vorher + 1; i <= keywords.Count(); ++i)
        db.Execute("Insert Into Keywords (Keyword) Values (" + ModulGrundbefehle::SQLText(keywords.Item(i)) + ");");
    return uhr.nsecsElapsed() / 1e9;
}

// How a value is bound into a column of the listings schema, by its declared type.
enum class Bindung { Text, Ganz, Zahl, JaNein };

Bindung BindungFuer(const QString& deklariert)
{
    const QString t = deklariert.toUpper();
    if (t.startsWith("INT"))
        return Bindung::Ganz;
    if (t == "BIT")
        return Bindung::JaNein;
    if (t.startsWith("DATE") || t.startsWith("DOUBLE") || t.startsWith("FLOAT"))
        return Bindung::Zahl;
    return Bindung::Text;
}

std::vector<Bindung> Bindungen(sqlite3* db, const char* tabelle, const QStringList& spalten)
{
    QHash<QString, Bindung> art;
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, (QString("PRAGMA table_info(") + tabelle + ")").toUtf8().constData(), -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW)
        art.insert(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 1))).toLower(),
                   BindungFuer(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 2)))));
    sqlite3_finalize(s);
    std::vector<Bindung> b;
    for (const QString& n : spalten)
        b.push_back(art.value(n.toLower(), Bindung::Text));
    return b;
}

// A value ready to be bound: the parsed archive's cells are converted before the clock, as
// the program converts them on its reading workers.
struct Wert {
    enum class Art : unsigned char { Null, Ganz, Zahl, Text } art = Art::Null;
    qint64 ganz = 0;
    double zahl = 0;
    QByteArray text;
};

Wert Umwandeln(Bindung b, const Variant& v)
{
    Wert w;
    if (v.IstNull() || v.IstEmpty())
        return w;
    switch (b) {
    case Bindung::Ganz: w.art = Wert::Art::Ganz; w.ganz = v.ToLong(); break;
    case Bindung::Zahl: w.art = Wert::Art::Zahl; w.zahl = v.Typ() == VarTyp::String ? v.ToDatum() : v.ToDouble(); break;
    case Bindung::JaNein: w.art = Wert::Art::Ganz; w.ganz = v.ToBool() ? -1 : 0; break;
    case Bindung::Text: w.art = Wert::Art::Text; w.text = v.ToString().toUtf8(); break;
    }
    return w;
}

// Bound without a copy: the values outlive the statement's step.
void Binden(sqlite3_stmt* s, int stelle, const Wert& w)
{
    switch (w.art) {
    case Wert::Art::Null: sqlite3_bind_null(s, stelle); break;
    case Wert::Art::Ganz: sqlite3_bind_int64(s, stelle, w.ganz); break;
    case Wert::Art::Zahl: sqlite3_bind_double(s, stelle, w.zahl); break;
    case Wert::Art::Text: sqlite3_bind_text(s, stelle, w.text.constData(), int(w.text.size()), SQLITE_STATIC); break;
    }
}

bool Schritt(sqlite3* db, sqlite3_stmt* s, const char* was)
{
    const bool gut = sqlite3_step(s) == SQLITE_DONE;
    if (!gut)
        std::fprintf(stderr, "raw %s: %s\n", was, sqlite3_errmsg(db));
    sqlite3_reset(s);
    return gut;
}

// The SQLite connection the engine opens next, so that the raw statements run on the very
// connection that keeps the text index (one schema, one page cache, one commit per group).
sqlite3* g_geoeffnet = nullptr;
int Merken(sqlite3* db, char**, const sqlite3_api_routines*)
{
    g_geoeffnet = db;
    return SQLITE_OK;
}

// The raw side's connection to a listings file: the engine's own (its functions, collation and
// journal settings), with the prepared inserts into Sendungen and SendungenDetails and the
// deletes of a channel's rows from a day beside its statements.
struct RohVerbindung {
    Dao::Database dao;
    sqlite3* db = nullptr;
    sqlite3_stmt *zeile = nullptr, *detail = nullptr, *detailsWeg = nullptr, *zeilenWeg = nullptr;
    // The same inserts for kMehrere[i] rows at once: a file with triggers on these tables
    // (the text index's notes) makes SQLite journal each statement's pages for a rollback of
    // the statement alone, once per statement, where the import inserts a group's rows in one.
    static constexpr int kMehrere[] = {64, 16, 4};
    std::vector<sqlite3_stmt*> zeilen, details;
    std::vector<Bindung> art, detailArt;
    static const QStringList& Details()
    {
        static const QStringList d = {"Pos", "Beschreibung", "Darsteller", "HTMLSeite"};
        return d;
    }
    explicit RohVerbindung(const QString& pfad)
    {
        const QStringList& spalten = ModulDatenImport::SpaltenSendungen();
        Dao::DBEngine::Idle();   // a new connection, not a kept one
        g_geoeffnet = nullptr;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&Merken));
        dao = Dao::DBEngine().OpenDatabase(pfad);
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&Merken));
        db = g_geoeffnet;
        if (!db) {
            std::fprintf(stderr, "raw: the engine's connection was not seen\n");
            std::exit(1);
        }
        art = Bindungen(db, "Sendungen", spalten);
        detailArt = Bindungen(db, "SendungenDetails", Details());
        auto vorbereiten = [&](const QString& sql) {
            sqlite3_stmt* a = nullptr;
            if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &a, nullptr) != SQLITE_OK)
                std::fprintf(stderr, "raw prepare: %s\n", sqlite3_errmsg(db));
            return a;
        };
        auto einfuegen = [&](const QString& tabelle, const QStringList& s, int zeilenZahl = 1) {
            QString eine = "(?";
            for (int i = 1; i < s.size(); ++i)
                eine += ",?";
            eine += ')';
            QString sql = "INSERT INTO " + tabelle + "(" + s.join(',') + ") VALUES" + eine;
            for (int i = 1; i < zeilenZahl; ++i)
                sql += ',' + eine;
            return vorbereiten(sql);
        };
        zeile = einfuegen("Sendungen", spalten);
        detail = einfuegen("SendungenDetails", Details());
        for (const int n : kMehrere) {
            zeilen.push_back(einfuegen("Sendungen", spalten, n));
            details.push_back(einfuegen("SendungenDetails", Details(), n));
        }
        detailsWeg = vorbereiten("DELETE FROM SendungenDetails WHERE Pos IN (SELECT Pos FROM Sendungen WHERE SenderKennung=?1 AND Beginn>=?2)");
        zeilenWeg = vorbereiten("DELETE FROM Sendungen WHERE SenderKennung=?1 AND Beginn>=?2");
    }
    ~RohVerbindung()
    {
        for (sqlite3_stmt* s : {zeile, detail, detailsWeg, zeilenWeg})
            sqlite3_finalize(s);
        for (sqlite3_stmt* s : zeilen)
            sqlite3_finalize(s);
        for (sqlite3_stmt* s : details)
            sqlite3_finalize(s);
        dao.Close();
        Dao::DBEngine::Idle();
    }
};

// A channel's archive, read and converted before its rows go in (not timed): the same values
// as the merge stores (shifted times, picture flag, HDTV flag, details of the file's own
// broadcasts), each row's number left to the insert.
struct RohKanal {
    QByteArray key;
    std::vector<Wert> zeilen;                  // spalten.size() - 1 values a row, from the second column
    std::vector<std::pair<int, std::vector<Wert>>> details;   // the row (from 1) and its values after Pos
    int anzahl = 0;
    RohKanal(const Kanal& c, const QString& arbeit, const ImportEinstellungen& e, const RohVerbindung& v) : key(c.Key.toUtf8())
    {
        QDir(arbeit).removeRecursively();
        QDir().mkpath(arbeit);
        FormZipsVerarbeiten().Unzippen(c.Zip, arbeit, e.Passwort);
        DatenfeldDatei tv1, tv2;
        tv1.Lesen(arbeit + "/" + c.DatenNr + ".tv1", "tv1", "bench");
        tv2.Lesen(arbeit + "/" + c.DatenNr + ".tv2", "tv2", "bench");
        const QStringList& spalten = ModulDatenImport::SpaltenSendungen();
        const QStringList& namen = RohVerbindung::Details();
        const int iBeginn = 2, iEnde = 3, iKurz = 12, iBild = 38, iHDTV = 42;
        std::vector<int> f(spalten.size(), 0);
        for (int i = 0; i < spalten.size(); ++i)
            if (i != iHDTV)
                f[i] = tv1.Feldnummer(spalten[i]);
        anzahl = tv1.Datensaetze();
        QHash<qint64, int> zeileZu;
        zeilen.reserve(size_t(anzahl) * size_t(spalten.size() - 1));
        for (int r = 1; r <= anzahl; ++r) {
            zeileZu.insert(tv1.Zelle(f[0], r).ToLong(), r);
            for (int i = 1; i < spalten.size(); ++i) {
                Wert w;
                if (i == iHDTV)
                    w = Umwandeln(v.art[i], Variant(ModulDatenImport::IstHDTV(tv1.Zelle(f[iKurz], r))));
                else if (i == iBeginn || i == iEnde) {
                    w.art = Wert::Art::Zahl;
                    w.zahl = ModulDatenImport::ZeitVerschieben(tv1.Zelle(f[i], r).ToDatum(), e.ZeitZone);
                } else if (i == iBild && !e.FilmvorschauDownload)
                    w.art = Wert::Art::Ganz;
                else
                    w = Umwandeln(v.art[i], tv1.Zelle(f[i], r));
                zeilen.push_back(std::move(w));
            }
        }
        std::vector<int> df;
        for (const QString& n : namen)
            df.push_back(tv2.Feldnummer(n));
        for (int r = 1; r <= tv2.Datensaetze(); ++r) {
            const int z = zeileZu.value(tv2.Zelle(df[0], r).ToLong(), 0);
            if (!z)
                continue;
            std::vector<Wert> werte;
            for (int i = 1; i < int(namen.size()); ++i)
                werte.push_back(Umwandeln(v.detailArt[i], tv2.Zelle(df[i], r)));
            details.emplace_back(z, std::move(werte));
        }
    }
};

// The channel's rows and details through the prepared inserts, as many rows at once as fit
// the largest of them, their numbers from basis + 1 on; the seconds they took. The rows
// stored are added to zeilen.
double RohEinfuegen(RohVerbindung& v, const RohKanal& k, qint64 basis, long& zeilen)
{
    const int breite = int(ModulDatenImport::SpaltenSendungen().size());
    const int detailBreite = int(RohVerbindung::Details().size());
    // The statement for the most of the n rows left, and how many it takes.
    auto waehlen = [&](int n, sqlite3_stmt* eine, const std::vector<sqlite3_stmt*>& mehrere, int& anzahl) {
        for (size_t i = 0; i < mehrere.size(); ++i)
            if (n >= RohVerbindung::kMehrere[i]) {
                anzahl = RohVerbindung::kMehrere[i];
                return mehrere[i];
            }
        anzahl = 1;
        return eine;
    };
    QElapsedTimer uhr;
    uhr.start();
    const Wert* w = k.zeilen.data();
    for (int r = 1; r <= k.anzahl;) {
        int anzahl = 0;
        sqlite3_stmt* s = waehlen(k.anzahl - r + 1, v.zeile, v.zeilen, anzahl);
        for (int j = 0; j < anzahl; ++j, ++r) {
            const int stelle = j * breite;
            sqlite3_bind_int64(s, stelle + 1, basis + r);
            for (int i = 1; i < breite; ++i)
                Binden(s, stelle + i + 1, *w++);
        }
        if (Schritt(v.db, s, "insert"))
            zeilen += anzahl;
    }
    for (size_t d = 0; d < k.details.size();) {
        int anzahl = 0;
        sqlite3_stmt* s = waehlen(int(k.details.size() - d), v.detail, v.details, anzahl);
        for (int j = 0; j < anzahl; ++j, ++d) {
            const auto& [z, werte] = k.details[d];
            const int stelle = j * detailBreite;
            sqlite3_bind_int64(s, stelle + 1, basis + z);
            for (size_t i = 0; i < werte.size(); ++i)
                Binden(s, stelle + int(i) + 2, werte[i]);
        }
        Schritt(v.db, s, "detail insert");
    }
    return uhr.nsecsElapsed() / 1e9;
}

constexpr int kGruppe = 8;   // Importstapel's

// The raw first fill: the rows inserted into Sendungen and SendungenDetails of a new database
// of the listings schema (the tables the merge writes, with their indexes, rules and
// collation), one transaction per group of channels as the import commits. Only the inserts
// and commits are timed; each group's archives are read and converted before.
// With the text index, the file also has the search indexes while the rows go in, and the
// text index is built afterwards from the rows in one statement on the same connection
// (timed apart): the least the rows' texts cost to index.
double Roh(const QString& pfad, const QString& arbeit, const std::vector<Kanal>& k, const ImportEinstellungen& e,
           Indizes ix, long& zeilen, double& indexZeit)
{
    ModulDatenbankSchema::LeereDatenbankErzeugen(pfad);
    if (ix.suche) {
        Dao::Database db = Dao::DBEngine().OpenDatabase(pfad);
        ModulDatenbankSchema::SuchindizesAnlegen(db);
        db.Close();
        Dao::DBEngine::Idle();
    }
    double t = 0;
    qint64 basis = 0;
    zeilen = 0;
    indexZeit = 0;
    RohVerbindung v(pfad);
    for (size_t von = 0; von < k.size(); von += kGruppe) {
        std::vector<std::unique_ptr<RohKanal>> gelesen;
        for (size_t i = von; i < std::min(k.size(), von + kGruppe); ++i)
            gelesen.push_back(std::make_unique<RohKanal>(k[i], arbeit, e, v));
        QElapsedTimer uhr;
        uhr.start();
        v.dao.BeginTrans();
        for (const auto& g : gelesen) {
            RohEinfuegen(v, *g, basis, zeilen);
            basis += g->anzahl;
        }
        v.dao.CommitTrans();
        t += uhr.nsecsElapsed() / 1e9;
    }
    if (ix.text) {
        QElapsedTimer uhr;
        uhr.start();
        ModulDatenbankSchema::TextindexAnlegen(v.dao);
        indexZeit = uhr.nsecsElapsed() / 1e9;
    }
    return t + indexZeit;
}

// The second update's baseline, on the raw first fill's file: the same rows replaced, each
// channel's rows from the start day deleted with their details and inserted again under new
// numbers, in one transaction per group of the import's size, which also keeps the text index
// as the update keeps it for each group (the notes taken at its start, the upkeep before its
// commit, on the same connection). The deletes, inserts, upkeep and commits are timed.
double RohErsetzen(const QString& pfad, const QString& arbeit, const std::vector<Kanal>& k, double ab,
                   const ImportEinstellungen& e, Indizes ix, long& zeilen, double& indexZeit, double& loeschZeit)
{
    RohVerbindung v(pfad);
    qint64 basis = 0;
    {
        Dao::Recordset rs = v.dao.OpenRecordset("Select Max(Pos) from Sendungen", Dao::dbOpenSnapshot);
        basis = qint64(rs.Fields(0).Value().ToDouble());
    }
    double t = 0;
    indexZeit = 0;
    loeschZeit = 0;
    zeilen = 0;
    for (size_t von = 0; von < k.size(); von += kGruppe) {
        const size_t bis = std::min(k.size(), von + kGruppe);
        std::vector<std::unique_ptr<RohKanal>> gelesen;
        for (size_t i = von; i < bis; ++i)
            gelesen.push_back(std::make_unique<RohKanal>(k[i], arbeit, e, v));
        QElapsedTimer uhr;
        uhr.start();
        v.dao.BeginTrans();
        if (ix.text)
            ModulDatenbankSchema::TextindexSammeln(v.dao);
        indexZeit += uhr.nsecsElapsed() / 1e9;
        QElapsedTimer teil;
        teil.start();
        for (const auto& g : gelesen)
            for (sqlite3_stmt* weg : {v.detailsWeg, v.zeilenWeg}) {
                sqlite3_bind_text(weg, 1, g->key.constData(), int(g->key.size()), SQLITE_STATIC);
                sqlite3_bind_double(weg, 2, ab);
                Schritt(v.db, weg, "delete");
            }
        loeschZeit += teil.nsecsElapsed() / 1e9;
        for (const auto& g : gelesen) {
            RohEinfuegen(v, *g, basis, zeilen);
            basis += g->anzahl;
        }
        if (ix.text) {
            teil.restart();
            ModulDatenbankSchema::TextindexNachfuehren(v.dao);
            indexZeit += teil.nsecsElapsed() / 1e9;
        }
        v.dao.CommitTrans();
        t += uhr.nsecsElapsed() / 1e9;
    }
    return t;
}

struct Runde {
    double erster = 0, zweiter = 0, roh = 0, rohIndex = 0, pflege = 0, ersetzen = 0, ersetzenIndex = 0, ersetzenLoeschen = 0;
    long ersetzenZeilen = 0;
    ImportZeiten z1, z2;
    long marken = 0, verfolgt = 0, rohZeilen = 0, spitze = 0;
    int keywords = 0;
    bool textindexVollstaendig = false;
};

// The update as the update run does it, twice into a new database: the first import into
// the empty file, then the same archives again over the stored data with 600 favourites
// marks present, each followed by the marks upkeep of the run's end, each on a connection
// of its own as two update runs have.
void Aktualisierungen(const QString& pfad, const std::vector<Kanal>& k, double ab, const ImportEinstellungen& e,
                     Indizes ix, Runde& r)
{
    SpitzeZuruecksetzen();
    Dao::Database db = Dao::DBEngine().CreateDatabase(pfad);
    ModulDatenbankSchema::SchemaAnlegen(db);
    // As the upgrade leaves an empty database; the imports then keep the text index.
    if (ix.suche)
        ModulDatenbankSchema::SuchindizesAnlegen(db);
    if (ix.text)
        ModulDatenbankSchema::TextindexAnlegen(db);
    Collection<QString> keywords;
    // Each update is a run of its own, on the file the step before left closed (the last
    // connection's close empties the write-ahead log, as the raw side's does).
    auto neuOeffnen = [&] {
        db.Close();
        Dao::DBEngine::Idle();
        db = Dao::DBEngine().OpenDatabase(pfad);
    };
    neuOeffnen();
    auto lauf = [&](ImportZeiten& z) {
        const double t = Lauf(db, k, ab, e, z, keywords);
        QElapsedTimer uhr;
        uhr.start();
        ModulTVImport::MarkierungenNachImportVerknuepfen(db);
        const double p = uhr.nsecsElapsed() / 1e9;
        r.pflege += p;
        return t + p;
    };
    r.erster = lauf(r.z1);
    // Favourites: 600 rows flagged with a mark each.
    db.Execute("Update Sendungen Set KzInFavoritenliste=true Where Pos in (Select Top 600 Pos from Sendungen "
               "Where SendungID<>'' order by Beginn desc)");
    db.Execute("Insert into Markierungen(User,Pos,Sendung,SenderKennung,Datum,Uhrzeit,Dauer,Favorit,Erinnerung,Optionen,"
               "InhaltID,SendungID) Select 'BENCH',Pos,Titel,SenderKennung,Int(Beginn),Beginn-Int(Beginn),Dauer,true,false,'',"
               "InhaltID,SendungID from Sendungen Where KzInFavoritenliste=true");
    {
        Dao::Recordset rs = db.OpenRecordset("Select Count(*) from Markierungen", Dao::dbOpenSnapshot);
        r.marken = rs.Fields(0).Value().ToLong();
    }
    neuOeffnen();
    r.zweiter = lauf(r.z2);
    {
        Dao::Recordset rs = db.OpenRecordset("Select Count(*) from Markierungen inner join Sendungen on "
                                             "Markierungen.Pos=Sendungen.Pos", Dao::dbOpenSnapshot);
        r.verfolgt = rs.Fields(0).Value().ToLong();
    }
    r.textindexVollstaendig = ModulDatenbankSchema::TextindexVollstaendig(db);
    db.Close();
    // The engine keeps a closed database's connection, with its page cache, for a while.
    Dao::DBEngine::Idle();
    r.keywords = keywords.Count();
    r.spitze = SpitzenSpeicherKB();
}

struct Stat {
    double min, median, max;
};

Stat Statistik(std::vector<double> w)
{
    std::sort(w.begin(), w.end());
    return {w.front(), w.size() % 2 ? w[w.size() / 2] : (w[w.size() / 2 - 1] + w[w.size() / 2]) / 2, w.back()};
}

} // namespace

// bench_import [--suchindizes | --ohneindizes] [rounds [workers]]: each round times the two updates and the raw inserts,
// their order alternating from round to round.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QStringList argumente = app.arguments().mid(1);
    Indizes ix;
    argumente.removeAll(QStringLiteral("--textindex"));   // the default, as it was once asked for
    const bool nurSuche = argumente.removeAll(QStringLiteral("--suchindizes")) > 0;
    const bool ohne = argumente.removeAll(QStringLiteral("--ohneindizes")) > 0;
    ix.text = !nurSuche && !ohne;
    ix.suche = !ohne;
    const bool textindex = ix.text;
    const int runden = argumente.size() > 0 ? std::max(1, argumente[0].toInt()) : 5;
    const int leser = argumente.size() > 1 ? std::max(1, argumente[1].toInt()) : ImportEinstellungen().Leser;
    QTemporaryDir tmp;
    DemoOptionen o;
    DemoErgebnis erg;
    const int tage = qEnvironmentVariableIsSet("BENCH_TAGE") ? std::clamp(qEnvironmentVariableIntValue("BENCH_TAGE"), 2, 28) : 14;
    if (!BenchDemodaten(o, tage, tmp.filePath("server"), erg))
        return 1;
    const std::vector<Kanal> k = Kanaele(o.Ausgabe + "/daten");
    qint64 groessteZip = 0;
    for (const Kanal& c : k)
        groessteZip = std::max(groessteZip, QFileInfo(c.Zip).size());
    ImportEinstellungen e;
    e.Passwort = DemoPasswort();
    e.Programmordner = tmp.path();
    e.FilmvorschauDownload = true;
    e.Leser = leser;
    const double ab = Plattform::AusQDate(o.Start);

    std::printf("%zu channels x %d days, %d broadcasts, largest archive %lld bytes; %d reading worker(s); %s; "
                "load average %s\n",
                k.size(), o.Tage, erg.Sendungen, static_cast<long long>(groessteZip), leser,
                textindex ? "with the search indexes and the text index"
                : ix.suche ? "with the search indexes, without the text index"
                           : "without the text index",
                Last().constData());
    std::vector<Runde> alle;
    for (int i = 0; i < runden; ++i) {
        Runde r;
        const QString pfad = tmp.filePath(QStringLiteral("tvdaten%1.mdb").arg(i));
        const QString roh = tmp.filePath(QStringLiteral("roh%1.db").arg(i));
        auto rohSeite = [&] {
            r.roh = Roh(roh, tmp.filePath("roh"), k, e, ix, r.rohZeilen, r.rohIndex);
            r.ersetzen = RohErsetzen(roh, tmp.filePath("roh"), k, ab, e, ix, r.ersetzenZeilen, r.ersetzenIndex, r.ersetzenLoeschen);
        };
        if (i % 2 == 0) {
            Aktualisierungen(pfad, k, ab, e, ix, r);
            rohSeite();
        } else {
            rohSeite();
            Aktualisierungen(pfad, k, ab, e, ix, r);
        }
        QFile::remove(pfad);
        QFile::remove(roh);
        std::printf("round %d (%s first): first update %.2f s (workers: unzip %.2f, read %.2f; merge side: waited %.2f, "
                    "load %.2f, merge %.2f, text index %.2f), second %.2f s (waited %.2f, load %.2f, merge %.2f, text index %.2f), "
                    "marks upkeep %.3f s in "
                    "both, channels merged alone %d/%d, groups done again after their delete ahead %d/%d; raw %.2f s%s for %ld rows; raw replace %.2f s (deletes %.2f, text index upkeep %.2f) "
                    "for %ld rows; first/raw %.2f, second/raw replace %.2f, second/first %.2f; "
                    "marks %ld, on a broadcast after %ld; peak %ld kB; keywords %d;%s load %s\n",
                    i + 1, i % 2 == 0 ? "update" : "raw", r.erster, r.z1.Entpacken, r.z1.Lesen, r.z1.Warten, r.z1.Laden,
                    r.z1.Mischen, r.z1.Textindex, r.zweiter, r.z2.Warten, r.z2.Laden, r.z2.Mischen, r.z2.Textindex, r.pflege, r.z1.Einzeln,
                    r.z2.Einzeln, r.z1.Verfehlt, r.z2.Verfehlt, r.roh,
                    textindex ? qPrintable(QStringLiteral(" (text index built %1)").arg(r.rohIndex, 0, 'f', 2)) : "",
                    r.rohZeilen, r.ersetzen, r.ersetzenLoeschen, r.ersetzenIndex, r.ersetzenZeilen, r.erster / r.roh, r.zweiter / r.ersetzen,
                    r.zweiter / r.erster, r.marken, r.verfolgt, r.spitze, r.keywords,
                    !textindex ? "" : r.textindexVollstaendig ? " text index complete;" : " TEXT INDEX INCOMPLETE;",
                    Last().constData());
        std::fflush(stdout);
        alle.push_back(r);
    }
    auto zeigen = [&](const char* name, auto wert) {
        std::vector<double> w;
        for (const Runde& r : alle)
            w.push_back(wert(r));
        const Stat s = Statistik(w);
        std::printf("%-44s %7.2f / %7.2f / %7.2f\n", name, s.min, s.median, s.max);
    };
    std::printf("over %d rounds, min / median / max:\n", runden);
    zeigen("first update, s", [](const Runde& r) { return r.erster; });
    zeigen("second update (600 marks), s", [](const Runde& r) { return r.zweiter; });
    zeigen("raw prepared inserts, s", [](const Runde& r) { return r.roh; });
    if (textindex)
        zeigen("  of these the text index built at once, s", [](const Runde& r) { return r.rohIndex; });
    zeigen("first / raw (goal <= 1.2)", [](const Runde& r) { return r.erster / r.roh; });
    if (textindex)
        zeigen("first / raw inserts alone", [](const Runde& r) { return r.erster / (r.roh - r.rohIndex); });
    zeigen("raw replace of the same rows, s", [](const Runde& r) { return r.ersetzen; });
    if (textindex)
        zeigen("  of these the text index upkeep, s", [](const Runde& r) { return r.ersetzenIndex; });
    zeigen("second / raw replace (goal <= 1.2)", [](const Runde& r) { return r.zweiter / r.ersetzen; });
    zeigen("second / raw first fill", [](const Runde& r) { return r.zweiter / r.roh; });
    zeigen("second / first (goal <= 1.3)", [](const Runde& r) { return r.zweiter / r.erster; });
    zeigen("peak resident memory of the updates, MB", [](const Runde& r) { return r.spitze / 1024.0; });
    std::printf("load average at the end %s\n", Last().constData());
    return 0;
}
