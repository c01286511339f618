// Import of the demo listings (150 channels × 14 days) into a fresh listings database,
// then the same again over the stored data with favourites marks present, as an update
// run does. The merge is compared with inserting the same rows through prepared
// statements in one transaction.
#include "bench/Demodaten.h"
#include "listfetch/FormZipsVerarbeiten.h"
#include "platform/core/Datum.h"
#include "listfetch/DatenfeldDatei.h"
#include "listfetch/ModulDatenImport.h"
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
#include <cstdio>
#include <sqlite3.h>

namespace {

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

void Binden(sqlite3_stmt* s, int stelle, Bindung b, const Variant& v)
{
    if (v.IstNull() || v.IstEmpty()) {
        sqlite3_bind_null(s, stelle);
        return;
    }
    switch (b) {
    case Bindung::Ganz: sqlite3_bind_int64(s, stelle, v.ToLong()); break;
    case Bindung::Zahl: sqlite3_bind_double(s, stelle, v.Typ() == VarTyp::String ? v.ToDatum() : v.ToDouble()); break;
    case Bindung::JaNein: sqlite3_bind_int(s, stelle, v.ToBool() ? -1 : 0); break;
    case Bindung::Text: {
        const QByteArray u = v.ToString().toUtf8();
        sqlite3_bind_text(s, stelle, u.constData(), int(u.size()), SQLITE_TRANSIENT);
        break;
    }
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

// The same rows as the merge stores (shifted times, picture flag, HDTV flag, details of
// the file's own broadcasts), inserted through prepared statements in one transaction
// into Sendungen and SendungenDetails of a new database of the listings schema: the
// tables the merge writes, with their indexes, rules and collation. The connection is
// a plain one with the engine's functions, which the schema's collation needs, and the
// engine's journal settings. Only the inserts are timed; the archives are read one at
// a time before their rows go in.
double Roh(const QString& pfad, const QString& arbeit, const std::vector<Kanal>& k, const ImportEinstellungen& e,
           long& zeilen)
{
    ModulDatenbankSchema::LeereDatenbankErzeugen(pfad);
    const QStringList& spalten = ModulDatenImport::SpaltenSendungen();
    const QStringList details = {"Pos", "Beschreibung", "Darsteller", "HTMLSeite"};
    const int iBeginn = 2, iEnde = 3, iKurz = 12, iBild = 38, iHDTV = 42;

    sqlite3* db = nullptr;
    sqlite3_open_v2(pfad.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    Jet::FunktionenRegistrieren(db);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA mmap_size=268435456; "
                     "PRAGMA cache_size=-32768; PRAGMA wal_autocheckpoint=16384",
                 nullptr, nullptr, nullptr);
    const std::vector<Bindung> art = Bindungen(db, "Sendungen", spalten);
    const std::vector<Bindung> detailArt = Bindungen(db, "SendungenDetails", details);
    auto vorbereiten = [&](const QString& tabelle, const QStringList& s) {
        QString sql = "INSERT INTO " + tabelle + "(" + s.join(',') + ") VALUES(?";
        for (int i = 1; i < s.size(); ++i)
            sql += ",?";
        sqlite3_stmt* a = nullptr;
        if (sqlite3_prepare_v2(db, (sql + ")").toUtf8().constData(), -1, &a, nullptr) != SQLITE_OK)
            std::fprintf(stderr, "raw prepare: %s\n", sqlite3_errmsg(db));
        return a;
    };
    sqlite3_stmt* s = vorbereiten("Sendungen", spalten);
    sqlite3_stmt* d = vorbereiten("SendungenDetails", details);

    double t = 0;
    qint64 basis = 0;
    zeilen = 0;
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (const Kanal& c : k) {
        QDir(arbeit).removeRecursively();
        QDir().mkpath(arbeit);
        FormZipsVerarbeiten().Unzippen(c.Zip, arbeit, e.Passwort);
        DatenfeldDatei tv1, tv2;
        tv1.Lesen(arbeit + "/" + c.DatenNr + ".tv1", "tv1", "bench");
        tv2.Lesen(arbeit + "/" + c.DatenNr + ".tv2", "tv2", "bench");
        std::vector<int> f(spalten.size(), 0);
        for (int i = 0; i < spalten.size(); ++i)
            if (i != iHDTV)
                f[i] = tv1.Feldnummer(spalten[i]);
        QHash<qint64, qint64> pos;
        std::vector<int> df;
        for (const QString& n : details)
            df.push_back(tv2.Feldnummer(n));

        QElapsedTimer uhr;
        uhr.start();
        for (int r = 1; r <= tv1.Datensaetze(); ++r) {
            pos.insert(tv1.Zelle(f[0], r).ToLong(), basis + r);
            sqlite3_bind_int64(s, 1, basis + r);
            for (int i = 1; i < spalten.size(); ++i) {
                if (i == iHDTV)
                    Binden(s, i + 1, art[i], Variant(ModulDatenImport::IstHDTV(tv1.Zelle(f[iKurz], r))));
                else if (i == iBeginn || i == iEnde)
                    sqlite3_bind_double(s, i + 1, ModulDatenImport::ZeitVerschieben(tv1.Zelle(f[i], r).ToDatum(), e.ZeitZone));
                else if (i == iBild && !e.FilmvorschauDownload)
                    sqlite3_bind_int(s, i + 1, 0);
                else
                    Binden(s, i + 1, art[i], tv1.Zelle(f[i], r));
            }
            if (Schritt(db, s, "insert"))
                ++zeilen;
        }
        for (int r = 1; r <= tv2.Datensaetze(); ++r) {
            const qint64 p = pos.value(tv2.Zelle(df[0], r).ToLong(), 0);
            if (!p)
                continue;
            sqlite3_bind_int64(d, 1, p);
            for (int i = 1; i < int(details.size()); ++i)
                Binden(d, i + 1, detailArt[i], tv2.Zelle(df[i], r));
            Schritt(db, d, "detail insert");
        }
        basis += tv1.Datensaetze();
        t += uhr.nsecsElapsed() / 1e9;
    }
    QElapsedTimer uhr;
    uhr.start();
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    t += uhr.nsecsElapsed() / 1e9;
    sqlite3_finalize(s);
    sqlite3_finalize(d);
    sqlite3_close(db);
    return t;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QTemporaryDir tmp;
    DemoOptionen o;
    DemoErgebnis erg;
    if (!BenchDemodaten(o, 14, tmp.filePath("server"), erg))
        return 1;
    const std::vector<Kanal> k = Kanaele(o.Ausgabe + "/daten");
    qint64 groessteZip = 0;
    for (const Kanal& c : k)
        groessteZip = std::max(groessteZip, QFileInfo(c.Zip).size());

    SpitzeZuruecksetzen();
    Dao::Database db = Dao::DBEngine().CreateDatabase(tmp.filePath("tvdaten.mdb"));
    ModulDatenbankSchema::SchemaAnlegen(db);
    ImportEinstellungen e;
    e.Passwort = DemoPasswort();
    e.Programmordner = tmp.path();
    e.FilmvorschauDownload = true;
    const double ab = Plattform::AusQDate(o.Start);
    Collection<QString> keywords;

    ImportZeiten z1;
    const double t1 = Lauf(db, k, ab, e, z1, keywords);

    // Favourites: 600 rows flagged with a mark each.
    db.Execute("Update Sendungen Set KzInFavoritenliste=true Where Pos in (Select Top 600 Pos from Sendungen "
               "Where SendungID<>'' order by Beginn desc)");
    db.Execute("Insert into Markierungen(User,Pos,Sendung,SenderKennung,Datum,Uhrzeit,Dauer,Favorit,Erinnerung,Optionen) "
               "Select 'BENCH',Pos,Titel,SenderKennung,Int(Beginn),Beginn-Int(Beginn),'',true,false,'' from Sendungen "
               "Where KzInFavoritenliste=true");
    long marken = 0;
    {
        Dao::Recordset rs = db.OpenRecordset("Select Count(*) from Markierungen", Dao::dbOpenSnapshot);
        marken = rs.Fields(0).Value().ToLong();
    }

    ImportZeiten z2;
    const double t2 = Lauf(db, k, ab, e, z2, keywords);
    long verfolgt = 0;
    {
        Dao::Recordset rs = db.OpenRecordset("Select Count(*) from Markierungen inner join Sendungen on "
                                             "Markierungen.Pos=Sendungen.Pos", Dao::dbOpenSnapshot);
        verfolgt = rs.Fields(0).Value().ToLong();
    }
    db.Close();
    const long spitze = SpitzenSpeicherKB();

    long rohZeilen = 0;
    const double tRoh = Roh(tmp.filePath("roh.db"), tmp.filePath("roh"), k, e, rohZeilen);

    auto zeigen = [&](const char* name, double t, const ImportZeiten& z) {
        std::printf("%s: %.2f s total (unzip %.2f, read %.2f, load %.2f, merge %.2f), %ld rows, merge %.0f rows/s\n",
                    name, t, z.Entpacken, z.Lesen, z.Laden, z.Mischen, z.Zeilen, z.Zeilen / z.Mischen);
    };
    std::printf("%zu channels x %d days, %d broadcasts, largest archive %lld bytes\n", k.size(), o.Tage,
                erg.Sendungen, static_cast<long long>(groessteZip));
    zeigen("first import (empty database)", t1, z1);
    zeigen("second import (over stored data)", t2, z2);
    std::printf("marks: %ld before, %ld on a broadcast after the second import\n", marken, verfolgt);
    std::printf("raw prepared inserts into the listings schema, one transaction: %ld rows in %.2f s = %.0f rows/s\n", rohZeilen, tRoh,
                rohZeilen / tRoh);
    std::printf("merge vs raw: first %.0f %%, second %.0f %%\n", 100.0 * (z1.Zeilen / z1.Mischen) / (rohZeilen / tRoh),
                100.0 * (z2.Zeilen / z2.Mischen) / (rohZeilen / tRoh));
    std::printf("peak resident memory of the imports %ld kB, keywords %d\n", spitze, keywords.Count());
    return 0;
}
