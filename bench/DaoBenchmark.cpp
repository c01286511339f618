// Database engine against SQLite used directly, on the listings schema:
// bulk insert of 150 channels x 28 days x 32 broadcasts, the evening grid of 30 channels
// and the day of one channel. Run by hand: bench_dao [folder].
#include "platform/core/Datum.h"
#include "platform/dao/Dao.h"
#include "platform/jet/JetSql.h"
#include "shared/ModulDatenbankSchema.h"
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <random>
#include <sqlite3.h>

using namespace Dao;

namespace {

constexpr int Sender = 150, Tage = 28, ProTag = 32;
const double ErsterTag = Plattform::DateSerial(2014, 3, 1);

// Column order of Sendungen after Pos.
const char* const Spalten[] = {
    "SenderKennung", "Beginn", "Ende", "Titel", "SendungID", "InhaltID", "Aktualisierung", "Showview", "ShowviewVPS", "VPS",
    "Kategorietext", "KurzBeschreibung", "Bewertung", "Bilddateiname", "Dauer", "Genre", "Herstellungsjahr",
    "Herstellungsland", "Originaltitel", "Regie", "Bewertungen", "Kurzkritik", "FSK", "Keywords", "KzFilm", "Kz16zu9",
    "KzDolby", "KzDolbyDigital", "KzDolbySurround", "KzLive", "KzStereo", "KzSchwarzweis", "KzTelefon", "KzUncoded",
    "KzUntertitel", "KzZweikanalton", "KzAudiodescription", "KzBilddateiHeruntergeladen", "KzInFavoritenliste",
    "KzImArchiv", "KzWiederholung", "KzHDTV"};
constexpr int AnzahlSpalten = int(sizeof Spalten / sizeof Spalten[0]);

QString Kennung(int s) { return QStringLiteral("Sender%1").arg(s, 3, 10, QChar('0')); }

// One generated broadcast: the 42 values in column order, and its details.
struct Sendung {
    Variant werte[AnzahlSpalten];
    QString darsteller, beschreibung, seite;
};

std::vector<Sendung> Erzeugen()
{
    std::mt19937 zufall(4711);
    const QStringList genres = {"Krimi", "Komödie", "Dokumentation", "Nachrichten", "Sport", "Serie", "Spielfilm", "Magazin"};
    std::vector<Sendung> alle;
    alle.reserve(size_t(Sender) * Tage * ProTag);
    int nr = 0;
    for (int s = 0; s < Sender; ++s)
        for (int t = 0; t < Tage; ++t)
            for (int i = 0; i < ProTag; ++i, ++nr) {
                Sendung x;
                const double beginn = ErsterTag + t + (6 * 60 + i * 45) / 1440.0;
                const QString genre = genres[int(zufall() % genres.size())];
                const bool film = zufall() % 4 == 0;
                Variant* w = x.werte;
                w[0] = Variant(Kennung(s));
                w[1] = Variant::Datum(beginn);
                w[2] = Variant::Datum(beginn + 45 / 1440.0);
                w[3] = Variant(QStringLiteral("%1: Folge %2 – Über den Dächern").arg(genre).arg(nr % 500));
                w[4] = Variant(QStringLiteral("S%1").arg(nr));
                w[5] = Variant(QStringLiteral("I%1").arg(nr % 40000));
                w[6] = Variant(int32_t(0));
                w[7] = Variant(QString::number(100000 + nr));
                w[8] = Variant(QString());
                w[9] = Variant(QString());
                w[10] = Variant(genre);
                w[11] = Variant(QStringLiteral("Kurzbeschreibung der Sendung %1 mit Umlauten äöü und etwas mehr Text dazu.").arg(nr));
                w[12] = Variant(int32_t(zufall() % 7));
                w[13] = Variant(QStringLiteral("bild%1.jpg").arg(nr));
                w[14] = Variant(QStringLiteral("45"));
                w[15] = Variant(genre);
                w[16] = Variant(QString::number(1970 + nr % 50));
                w[17] = Variant(QStringLiteral("D"));
                w[18] = Variant(QStringLiteral("Original %1").arg(nr % 500));
                w[19] = Variant(QStringLiteral("Regie %1").arg(nr % 300));
                w[20] = Variant(QString());
                w[21] = Variant(QStringLiteral("Sehenswert"));
                w[22] = Variant(int32_t(zufall() % 19));
                w[23] = Variant(genre + QStringLiteral(",TV"));
                for (int k = 24; k < AnzahlSpalten; ++k)
                    w[k] = Variant(k == 24 ? film : zufall() % 3 == 0);
                x.darsteller = QStringLiteral("Darsteller A, Darsteller B, Darsteller C (%1)").arg(nr);
                x.beschreibung = QString(400, QChar('x')) + QString::number(nr);
                x.seite = QStringLiteral("sendung%1.html").arg(nr);
                alle.push_back(std::move(x));
            }
    return alle;
}

QString NeueDatenbank(const QDir& ordner, const QString& name)
{
    const QString pfad = ordner.filePath(name);
    QFile::remove(pfad);
    ModulDatenbankSchema::LeereDatenbankErzeugen(pfad);
    return pfad;
}

void Pruefen(int rc, sqlite3* db)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
        std::fprintf(stderr, "SQLite: %s\n", sqlite3_errmsg(db));
        std::exit(1);
    }
}

sqlite3* Direkt(const QString& pfad)
{
    sqlite3* db = nullptr;
    Pruefen(sqlite3_open_v2(QFile::encodeName(pfad).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr), db);
    Jet::FunktionenRegistrieren(db);
    // The settings the engine uses on a local disk.
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA mmap_size=268435456", nullptr, nullptr, nullptr);
    return db;
}

void BindenDirekt(sqlite3_stmt* s, int i, const Variant& v)
{
    switch (v.Typ()) {
    case VarTyp::String: {
        const QByteArray u = v.RohText().toUtf8();
        sqlite3_bind_text(s, i, u.constData(), int(u.size()), SQLITE_TRANSIENT);
        break;
    }
    case VarTyp::Boolean: sqlite3_bind_int(s, i, v.RohBool() ? -1 : 0); break;
    case VarTyp::Long: sqlite3_bind_int64(s, i, v.RohGanz()); break;
    default: sqlite3_bind_double(s, i, v.RohDouble()); break;
    }
}

double EinfuegenDirekt(const QString& pfad, const std::vector<Sendung>& daten)
{
    sqlite3* db = Direkt(pfad);
    QStringList namen, stellen;
    for (int i = 0; i < AnzahlSpalten; ++i) {
        namen << QLatin1String(Spalten[i]);
        stellen << QStringLiteral("?");
    }
    const QByteArray sql = QStringLiteral("INSERT INTO Sendungen (%1) VALUES (%2)").arg(namen.join(','), stellen.join(',')).toUtf8();
    sqlite3_stmt* s = nullptr;
    sqlite3_stmt* d = nullptr;
    QElapsedTimer uhr;
    uhr.start();
    Pruefen(sqlite3_prepare_v2(db, sql.constData(), -1, &s, nullptr), db);
    Pruefen(sqlite3_prepare_v2(db, "INSERT INTO SendungenDetails (Pos,Darsteller,Beschreibung,HtmlSeite) VALUES (?,?,?,?)", -1, &d, nullptr), db);
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (const Sendung& x : daten) {
        for (int i = 0; i < AnzahlSpalten; ++i)
            BindenDirekt(s, i + 1, x.werte[i]);
        Pruefen(sqlite3_step(s), db);
        sqlite3_reset(s);
        sqlite3_bind_int64(d, 1, sqlite3_last_insert_rowid(db));
        BindenDirekt(d, 2, Variant(x.darsteller));
        BindenDirekt(d, 3, Variant(x.beschreibung));
        BindenDirekt(d, 4, Variant(x.seite));
        Pruefen(sqlite3_step(d), db);
        sqlite3_reset(d);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    const double ms = uhr.nsecsElapsed() / 1e6;
    sqlite3_finalize(s);
    sqlite3_finalize(d);
    sqlite3_close(db);
    return ms;
}

// As the listings import and the broadcast record write: append-only sets, fields
// looked up once, AddNew/Update per row; with mitZaehler the key is read after AddNew.
double EinfuegenSchicht(const QString& pfad, const std::vector<Sendung>& daten, bool mitZaehler)
{
    QElapsedTimer uhr;
    uhr.start();
    Database db = DBEngine().OpenDatabase(pfad);
    db.BeginTrans();
    Recordset rs = db.OpenRecordset(QStringLiteral("Sendungen"), dbOpenDynaset, dbAppendOnly);
    Recordset rd = db.OpenRecordset(QStringLiteral("SendungenDetails"), dbOpenDynaset, dbAppendOnly);
    std::vector<Field> felder;
    for (int i = 0; i < AnzahlSpalten; ++i)
        felder.push_back(rs.Fields(QLatin1String(Spalten[i])));
    const Field pos = rs.Fields(QStringLiteral("Pos"));
    const Field dPos = rd.Fields(QStringLiteral("Pos")), dDarsteller = rd.Fields(QStringLiteral("Darsteller")),
                dBeschreibung = rd.Fields(QStringLiteral("Beschreibung")), dSeite = rd.Fields(QStringLiteral("HtmlSeite"));
    for (const Sendung& x : daten) {
        rs.AddNew();
        Variant neu;
        if (mitZaehler)
            neu = pos.Value();
        for (int i = 0; i < AnzahlSpalten; ++i)
            felder[size_t(i)].SetValue(x.werte[i]);
        rs.Update();
        if (!mitZaehler)
            neu = Variant::Long(rs.LastModified());
        rd.AddNew();
        dPos.SetValue(neu);
        dDarsteller.SetValue(Variant(x.darsteller));
        dBeschreibung.SetValue(Variant(x.beschreibung));
        dSeite.SetValue(Variant(x.seite));
        rd.Update();
    }
    rs.Close();
    rd.Close();
    db.CommitTrans();
    db.Close();
    return uhr.nsecsElapsed() / 1e6;
}

QString Datum(double d) { return Plattform::ZuQDateTime(d).toString(QStringLiteral("M/d/yyyy HH:mm:ss")); }

// The evening of 30 channels on a day, and one channel's day.
QString GitterJet(int tag)
{
    QStringList k;
    for (int s = 0; s < 30; ++s)
        k << '\'' + Kennung(s * 5) + '\'';
    const double d = ErsterTag + tag;
    return QStringLiteral("Select * from Sendungen Where SenderKennung in (%1) and Beginn>=#%2# and Beginn<#%3# Order by SenderKennung, Beginn")
        .arg(k.join(','), Datum(d + 20.0 / 24), Datum(d + 1));
}

QString TagJet(int tag)
{
    const double d = ErsterTag + tag;
    return QStringLiteral("Select * from Sendungen Where SenderKennung='%1' and Beginn>=#%2# and Beginn<#%3# Order by Beginn")
        .arg(Kennung(42), Datum(d), Datum(d + 1));
}

QString GitterDirekt(int tag)
{
    QStringList k;
    for (int s = 0; s < 30; ++s)
        k << '\'' + Kennung(s * 5) + '\'';
    const double d = ErsterTag + tag;
    return QStringLiteral("SELECT * FROM Sendungen WHERE SenderKennung IN (%1) AND Beginn>=%2 AND Beginn<%3 ORDER BY SenderKennung, Beginn")
        .arg(k.join(',')).arg(d + 20.0 / 24, 0, 'g', 17).arg(d + 1, 0, 'g', 17);
}

QString TagDirekt(int tag)
{
    const double d = ErsterTag + tag;
    return QStringLiteral("SELECT * FROM Sendungen WHERE SenderKennung='%1' AND Beginn>=%2 AND Beginn<%3 ORDER BY Beginn")
        .arg(Kennung(42)).arg(d, 0, 'g', 17).arg(d + 1, 0, 'g', 17);
}

struct Ergebnis {
    double ms = 0;
    long zeilen = 0;
};

// Reads every value of every row, as the page builders do through bound fields.
Ergebnis AbfrageSchicht(const QString& pfad, QString (*sql)(int), int runden)
{
    Database db = DBEngine().OpenDatabase(pfad);
    Ergebnis e;
    QElapsedTimer uhr;
    uhr.start();
    for (int r = 0; r < runden; ++r) {
        Recordset rs = db.OpenRecordset(sql(r % Tage), dbOpenSnapshot, dbForwardOnly);
        std::vector<Field> f;
        for (int i = 0; i < rs.Fields().Count(); ++i)
            f.push_back(rs.Fields(i));
        while (!rs.Eof()) {
            for (const Field& x : f) {
                const Variant v = x.Value();
                (void)v;
            }
            ++e.zeilen;
            rs.MoveNext();
        }
    }
    e.ms = uhr.nsecsElapsed() / 1e6;
    db.Close();
    return e;
}

// The same query written for SQLite, prepared once per text and kept.
Ergebnis AbfrageDirekt(const QString& pfad, QString (*sql)(int), int runden)
{
    sqlite3* db = Direkt(pfad);
    std::vector<sqlite3_stmt*> anweisungen(Tage, nullptr);
    Ergebnis e;
    QElapsedTimer uhr;
    uhr.start();
    for (int r = 0; r < runden; ++r) {
        sqlite3_stmt*& s = anweisungen[size_t(r % Tage)];
        if (!s)
            Pruefen(sqlite3_prepare_v2(db, sql(r % Tage).toUtf8().constData(), -1, &s, nullptr), db);
        const int n = sqlite3_column_count(s);
        while (sqlite3_step(s) == SQLITE_ROW) {
            for (int i = 0; i < n; ++i)
                switch (sqlite3_column_type(s, i)) {
                case SQLITE_INTEGER: (void)sqlite3_column_int64(s, i); break;
                case SQLITE_FLOAT: (void)sqlite3_column_double(s, i); break;
                case SQLITE_TEXT: {
                    const QString t = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i)),
                                                        sqlite3_column_bytes(s, i));
                    (void)t;
                    break;
                }
                default: break;
                }
            ++e.zeilen;
        }
        sqlite3_reset(s);
    }
    e.ms = uhr.nsecsElapsed() / 1e6;
    for (sqlite3_stmt* s : anweisungen)
        sqlite3_finalize(s);
    sqlite3_close(db);
    return e;
}

// Loading one broadcast by key, opening and closing the database each time.
double EinzelnLaden(const QString& pfad, int runden)
{
    QElapsedTimer uhr;
    uhr.start();
    for (int r = 0; r < runden; ++r) {
        Database db = DBEngine().OpenDatabase(pfad);
        Recordset rs = db.OpenRecordset(QStringLiteral("Select * from Sendungen where Pos=%1;").arg(1 + (r * 7919) % 134400),
                                        dbOpenSnapshot, dbForwardOnly);
        (void)rs.Fields(QStringLiteral("Titel")).Value();
        rs.Close();
        db.Close();
    }
    return uhr.nsecsElapsed() / 1e6;
}
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // bench_dao --abfragen <file>: only the queries, on a file of an earlier run.
    const bool nurAbfragen = argc > 2 && QByteArray(argv[1]) == "--abfragen";
    QTemporaryDir temp;
    const QDir ordner(argc > 1 && !nurAbfragen ? QString::fromLocal8Bit(argv[1]) : temp.path());
    QString schicht = nurAbfragen ? QString::fromLocal8Bit(argv[2]) : QString();
    if (!nurAbfragen) {
    std::printf("Erzeuge %d Sendungen ...\n", Sender * Tage * ProTag);
    const std::vector<Sendung> daten = Erzeugen();

    // Each way twice, alternating, the better time counts: the first run also warms the disk cache.
    double tDirekt = 1e30, tSchicht = 1e30, tZaehler = 1e30;
    for (int durchgang = 0; durchgang < 2; ++durchgang) {
        tDirekt = std::min(tDirekt, EinfuegenDirekt(NeueDatenbank(ordner, QStringLiteral("direkt.mdb")), daten));
        schicht = NeueDatenbank(ordner, QStringLiteral("schicht.mdb"));
        tSchicht = std::min(tSchicht, EinfuegenSchicht(schicht, daten, false));
        tZaehler = std::min(tZaehler, EinfuegenSchicht(NeueDatenbank(ordner, QStringLiteral("zaehler.mdb")), daten, true));
    }
    const double n = double(daten.size());
    std::printf("\nEinfügen von %zu Sendungen mit Details (eine Transaktion):\n", daten.size());
    std::printf("  SQLite direkt            %8.0f ms  %8.0f Zeilen/s\n", tDirekt, n / tDirekt * 1000);
    std::printf("  Schicht (AddNew/Update)  %8.0f ms  %8.0f Zeilen/s  = %3.0f %% von direkt\n", tSchicht, n / tSchicht * 1000,
                100 * tDirekt / tSchicht);
    std::printf("  Schicht, Pos nach AddNew %8.0f ms  %8.0f Zeilen/s  = %3.0f %% von direkt\n", tZaehler, n / tZaehler * 1000,
                100 * tDirekt / tZaehler);
    }

    const int rundenGitter = 300, rundenTag = 3000;
    const Ergebnis gs = AbfrageSchicht(schicht, GitterJet, rundenGitter);
    const Ergebnis gd = AbfrageDirekt(schicht, GitterDirekt, rundenGitter);
    const Ergebnis ts = AbfrageSchicht(schicht, TagJet, rundenTag);
    const Ergebnis td = AbfrageDirekt(schicht, TagDirekt, rundenTag);
    std::printf("\nAbfragen (alle Werte jeder Zeile gelesen):\n");
    std::printf("  Abendgitter 30 Sender: Schicht %.3f ms, direkt %.3f ms je Abfrage (%ld Zeilen) = %.2f-fach\n",
                gs.ms / rundenGitter, gd.ms / rundenGitter, gs.zeilen / rundenGitter, gs.ms / gd.ms);
    std::printf("  Tag eines Senders:     Schicht %.3f ms, direkt %.3f ms je Abfrage (%ld Zeilen) = %.2f-fach\n",
                ts.ms / rundenTag, td.ms / rundenTag, ts.zeilen / rundenTag, ts.ms / td.ms);
    const int rundenEinzeln = 5000;
    std::printf("  Sendung nach Pos, Datenbank je Aufruf geöffnet: %.3f ms je Aufruf\n",
                EinzelnLaden(schicht, rundenEinzeln) / rundenEinzeln);
    const Jet::CacheStatistik st = Jet::Statistik();
    std::printf("\nÜbersetzungen: %lld übersetzt, %lld aus dem Zwischenspeicher\n", st.uebersetzungen, st.treffer);
    return 0;
}
