// The now-running computation (mode 1) and the marks upkeep after an import, each
// against the queries and statements it issues, run directly on an open database.
// Listings: 150 channels x 28 days, about 500 marks of the user. Run by hand:
// bench_records [repetitions]
#include "tests/fixtures/Fernsehdaten.h"
#include "platform/core/Datum.h"
#include "platform/core/Programmordner.h"
#include "shared/Einstellungen.h"
#include "shared/GemeinsamesModulAktuell.h"
#include "shared/GemeinsamesModulMarkierungen.h"
#include "shared/GemeinsamesModulMarkierungspflege.h"
#include "shared/GemeinsamesModulSender.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>

namespace {

constexpr int AnzahlSender = 150;
constexpr int ErsterTag = -7;       // relative to today
constexpr int LetzterTag = 20;      // 28 days; the last one arrives with the import
constexpr int AnzahlSerien = 40;    // recurring marks, weekly
constexpr int EinzelneMarken = 380;

QString Kennung(int s) { return QStringLiteral("K%1").arg(s, 3, 10, QLatin1Char('0')); }

// One day of broadcasts on every channel; a weekly series episode at about 20:15.
void TagAnlegen(Testdaten::Fernsehdaten& daten, int tag, std::mt19937& zufall, std::vector<int32_t>& alle)
{
    static const int dauern[] = {5, 10, 15, 25, 30, 45, 45, 60, 60, 90, 105, 120};
    std::uniform_int_distribution<int> wahl(0, int(std::size(dauern)) - 1), film(0, 4), wdh(0, 3);
    for (int s = 1; s <= AnzahlSender; ++s) {
        const int serie = s % 3 == 1 && s / 3 < AnzahlSerien ? s / 3 : -1;
        bool serieGesendet = false;
        int minute = 0;
        for (int n = 0; minute < 24 * 60; ++n) {
            const int dauer = dauern[wahl(zufall)];
            const double beginn = daten.Um(0, minute, tag);
            QString titel = QStringLiteral("Sendung %1-%2").arg(s).arg(n);
            const bool istSerie = serie >= 0 && !serieGesendet && minute >= 20 * 60 && ((tag + 70) % 7) == serie % 7;
            if (istSerie) {
                titel = QStringLiteral("Serie %1: Folge %2").arg(serie).arg(tag + 10);
                serieGesendet = true;
            }
            alle.push_back(daten.SendungAnlegen(Kennung(s), beginn, beginn + dauer / 1440.0, titel,
                                                {{"KzFilm", Variant(dauer >= 90 && film(zufall) > 0)},
                                                 {"KzWiederholung", Variant(!istSerie && wdh(zufall) == 0)},
                                                 {"Genre", QStringLiteral("Genre %1").arg(n % 12)}}));
            minute += dauer;
        }
    }
}

// The statements the access layer traced (service mode) since the file was last emptied.
QStringList Mitgeschrieben(const QString& log)
{
    QFile f(log);
    QStringList sql;
    if (f.open(QIODevice::ReadOnly))
        for (const QByteArray& zeile : f.readAll().split('\n')) {
            const QString z = QString::fromUtf8(zeile).trimmed();
            const qsizetype i = z.indexOf(QLatin1String("| SQL:"));
            if (i >= 0)
                sql << z.mid(i + 6);
        }
    f.remove();
    return sql;
}

// Runs them directly: queries read every value of every row, statements are executed.
void Direkt(Dao::Database& db, const QStringList& sql)
{
    for (const QString& s : sql) {
        if (s.trimmed().startsWith(QLatin1String("select"), Qt::CaseInsensitive)) {
            Dao::Recordset rs = db.OpenRecordset(s, Dao::dbOpenSnapshot, Dao::dbForwardOnly);
            const Dao::Fields felder = rs.Fields();
            std::vector<Dao::Field> f;
            for (int i = 0; i < felder.Count(); ++i)
                f.push_back(felder.Item(i));
            for (; !rs.Eof(); rs.MoveNext())
                for (const Dao::Field& x : f)
                    (void)x.Value();
            rs.Close();
        } else {
            db.Execute(s, Dao::dbFailOnError);
        }
    }
}

double Median(std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    return werte[werte.size() / 2];
}

double Millisekunden(const std::function<void()>& f)
{
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e6;
}

void Ergebnis(const char* was, double eigen, double direkt, int anweisungen)
{
    std::printf("%-44s %9.2f ms   direkt %9.2f ms (%d Anweisungen)   Faktor %.2f  %s\n", was, eigen, direkt,
                anweisungen, eigen / direkt, eigen <= 3 * direkt ? "(<= 3x)" : "(ÜBER 3x)");
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int wiederholungen = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    using namespace GemeinsamesModul;

    Testdaten::Fernsehdaten daten;
    std::mt19937 zufall(20140302);
    QElapsedTimer aufbau;
    aufbau.start();
    std::vector<int32_t> alle;
    daten.Anfang();
    for (int s = 1; s <= AnzahlSender; ++s)
        daten.SenderAnlegen(Kennung(s), true, s);
    for (int tag = ErsterTag; tag < LetzterTag; ++tag)
        TagAnlegen(daten, tag, zufall, alle);
    daten.Ende();

    // Marks: the first future episode of each series as a recurring reminder, single
    // marks on broadcasts of every day.
    for (int serie = 0; serie < AnzahlSerien; ++serie) {
        const QString folge = QStringLiteral(" from Sendungen Where Titel like 'Serie %1:*' and Beginn>=now() Order by "
                                             "Beginn").arg(serie);
        const int32_t pos = daten.Wert(QStringLiteral("Select Pos") + folge).ToLong();
        const double beginn = daten.Wert(QStringLiteral("Select Beginn") + folge).ToDatum();
        if (pos > 0)
            daten.MarkierungFuer(pos,
                                 QStringLiteral("Erinnerungszeit=%1 Wiederkehrend=1 OhneWiederholung=1 SenderEgal=0")
                                     .arg(Zeitstempel12(beginn - 5 / 1440.0)),
                                 true, serie % 4 == 0);
    }
    std::uniform_int_distribution<std::size_t> irgendeine(0, alle.size() - 1);
    for (int i = 0; i < EinzelneMarken; ++i)
        daten.MarkierungFuer(alle[irgendeine(zufall)], QStringLiteral("Wiederkehrend=0 OhneWiederholung=1 SenderEgal=0"),
                             i % 3 == 0, i % 7 == 0);
    MarkierungenAktualisieren(true, false);   // the series reach their later episodes
    std::printf("Aufbau: %lld Sendungen, %ld Markierungen in %.1f s\n", (long long)alle.size(),
                daten.Anzahl(QStringLiteral("Markierungen")), double(aufbau.elapsed()) / 1000);

    const QString log = QDir(daten.Ordner()).filePath(QStringLiteral("freshkick.log"));
    Mitgeschrieben(log);

    // Mode 1: every favourite channel, the minute cache emptied before each call.
    FillAlleSenderUndFavoritenSender();
    Plattform::ServiceModusSetzen(true);
    AktuellZeitstempel.clear();
    AktuelleSendungenSetzen(Plattform::NurZeit(daten.Jetzt()), daten.Heute(), 1);
    Plattform::ServiceModusSetzen(false);
    const QStringList abfrage1 = Mitgeschrieben(log);
    std::vector<double> eigen, direkt;
    for (int i = 0; i < wiederholungen * 5; ++i) {
        eigen.push_back(Millisekunden([&] {
            AktuellZeitstempel.clear();
            AktuelleSendungenSetzen(Plattform::NurZeit(daten.Jetzt()), daten.Heute(), 1);
        }));
        direkt.push_back(Millisekunden([&] { Direkt(daten.Db(), abfrage1); }));
    }
    Ergebnis("AktuelleSendungenSetzen Modus 1", Median(eigen), Median(direkt), int(abfrage1.size()));

    // The import: the 28th day for every channel, then the upkeep as after new listings.
    const int32_t maxVorher = LetzteMaxPos;
    daten.Anfang();
    TagAnlegen(daten, LetzterTag, zufall, alle);
    daten.Ende();
    const QString stand = QDir(daten.Ordner()).filePath(QStringLiteral("stand.mdb"));
    Dao::DBEngine().CompactDatabase(daten.Pfad(), stand);
    const auto kopie = [&](const QString& name) {
        const QString pfad = QDir(daten.Ordner()).filePath(name);
        Dao::DBEngine().DatenbankLoeschen(pfad);
        QFile::copy(stand, pfad);
        return pfad;
    };

    Einstellungen.DBDatei = kopie(QStringLiteral("mitschrift.mdb"));
    LetzteMaxPos = maxVorher;
    Plattform::ServiceModusSetzen(true);
    MarkierungenAktualisieren(true, false);
    Plattform::ServiceModusSetzen(false);
    const QStringList pflege = Mitgeschrieben(log);
    long neueMarken = 0;
    {
        Dao::Database db = Dao::DBEngine().OpenDatabase(Einstellungen.DBDatei);
        Dao::Recordset rs = db.OpenRecordset(QStringLiteral("Select Count(*) from Markierungen"), Dao::dbOpenSnapshot);
        neueMarken = rs.Fields(0).Value().ToLong() - daten.Anzahl(QStringLiteral("Markierungen"));
        rs.Close();
        db.Close();
    }

    eigen.clear();
    direkt.clear();
    for (int i = 0; i < wiederholungen; ++i) {
        Einstellungen.DBDatei = kopie(QStringLiteral("eigen.mdb"));
        LetzteMaxPos = maxVorher;
        eigen.push_back(Millisekunden([] { MarkierungenAktualisieren(true, false); }));
        Dao::Database db = Dao::DBEngine().OpenDatabase(kopie(QStringLiteral("direkt.mdb")));
        direkt.push_back(Millisekunden([&] { Direkt(db, pflege); }));
        db.Close();
    }
    Ergebnis("MarkierungenAktualisieren nach dem Import", Median(eigen), Median(direkt), int(pflege.size()));
    std::printf("(der Import brachte %ld neue Markierungen aus Serien)\n", neueMarken);
    return 0;
}
