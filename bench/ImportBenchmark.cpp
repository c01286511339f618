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
#include "shared/ModulDatenbankSchema.h"
#include "shared/ModulGrundbefehle.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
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

double Lauf(Dao::Database& db, const std::vector<Kanal>& k, double ab, ImportEinstellungen e, ImportZeiten& z,
            Collection<QString>& keywords)
{
    e.Zeiten = &z;
    QElapsedTimer uhr;
    uhr.start();
    const int vorher = keywords.Count();
    for (const Kanal& c : k)
        VelmoraQRTVDatenseiteInDatenbank(db, c.Zip, ab, ImportSender{c.Key, c.DatenNr, c.Bezeichnung}, keywords, e);
    for (int i = vorher + 1; i <= keywords.Count(); ++i)
        db.Execute("Insert Into Keywords (Keyword) Values (" + ModulGrundbefehle::SQLText(keywords.Item(i)) + ");");
    return uhr.nsecsElapsed() / 1e9;
}

// The same rows from the archives' .tv1 files, inserted through one prepared statement
// in one transaction.
double Roh(const QString& pfad, const QString& arbeit, const std::vector<Kanal>& k, const ImportEinstellungen& e,
           long& zeilen)
{
    QStringList spalten = ModulDatenImport::SpaltenSendungen();
    spalten.removeLast();
    std::vector<DatenfeldDatei> dateien;
    for (const Kanal& c : k) {
        QDir(arbeit).removeRecursively();
        QDir().mkpath(arbeit);
        FormZipsVerarbeiten().Unzippen(c.Zip, arbeit, e.Passwort);
        dateien.emplace_back();
        dateien.back().Lesen(arbeit + "/" + c.DatenNr + ".tv1", "tv1", "bench");
    }
    // A bare table of the same columns, without the listings table's indexes.
    sqlite3* db = nullptr;
    sqlite3_open(pfad.toUtf8().constData(), &db);
    QString ddl = "CREATE TABLE roh(Pos INTEGER PRIMARY KEY AUTOINCREMENT";
    QString ins = "INSERT INTO roh(" + spalten.mid(1).join(',') + ") VALUES(";
    for (int i = 1; i < spalten.size(); ++i) {
        ddl += "," + spalten[i];
        ins += QString(i > 1 ? ",?" : "?");
    }
    sqlite3_exec(db, (ddl + ")").toUtf8().constData(), nullptr, nullptr, nullptr);
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, (ins + ")").toUtf8().constData(), -1, &s, nullptr) != SQLITE_OK)
        std::fprintf(stderr, "raw prepare: %s\n", sqlite3_errmsg(db));
    QElapsedTimer uhr;
    uhr.start();
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    zeilen = 0;
    for (const DatenfeldDatei& d : dateien) {
        std::vector<int> f;
        for (int i = 1; i < spalten.size(); ++i)
            f.push_back(d.Feldnummer(spalten[i]));
        for (int r = 1; r <= d.Datensaetze(); ++r) {
            for (int i = 0; i < int(f.size()); ++i) {
                const Variant& v = d.Zelle(f[i], r);
                if (v.IstNull() || v.IstEmpty()) {
                    sqlite3_bind_null(s, i + 1);
                } else if (v.IstText()) {
                    const QByteArray u = v.RohText().toUtf8();
                    sqlite3_bind_text(s, i + 1, u.constData(), int(u.size()), SQLITE_TRANSIENT);
                } else if (v.Typ() == VarTyp::Boolean) {
                    sqlite3_bind_int(s, i + 1, v.ToBool() ? -1 : 0);
                } else {
                    sqlite3_bind_double(s, i + 1, v.ToDouble());
                }
            }
            if (sqlite3_step(s) == SQLITE_DONE)
                ++zeilen;
            else if (zeilen == 0)
                std::fprintf(stderr, "raw insert: %s\n", sqlite3_errmsg(db));
            sqlite3_reset(s);
        }
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    const double t = uhr.nsecsElapsed() / 1e9;
    sqlite3_finalize(s);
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
    o.Start = QDate(2024, 3, 4);
    o.Sender = std::min(150, DemoSenderVerfuegbar(o.Start));
    o.Tage = 14;
    o.Ausgabe = tmp.filePath("server");
    o.Bilder = false;
    QString fehler;
    DemoErgebnis erg;
    if (!DemodatenErzeugen(o, &fehler, &erg)) {
        std::fprintf(stderr, "%s\n", qPrintable(fehler));
        return 1;
    }
    const std::vector<Kanal> k = Kanaele(o.Ausgabe + "/daten");
    qint64 groessteZip = 0;
    for (const Kanal& c : k)
        groessteZip = std::max(groessteZip, QFileInfo(c.Zip).size());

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
    std::printf("raw prepared inserts (bare table), one transaction: %ld rows in %.2f s = %.0f rows/s\n", rohZeilen, tRoh,
                rohZeilen / tRoh);
    std::printf("merge vs raw: first %.0f %%, second %.0f %%\n", 100.0 * (z1.Zeilen / z1.Mischen) / (rohZeilen / tRoh),
                100.0 * (z2.Zeilen / z2.Mischen) / (rohZeilen / tRoh));
    std::printf("peak resident memory %ld kB, keywords %d\n", SpitzenSpeicherKB(), keywords.Count());
    return 0;
}
