// The page builds of both looks, each against the SQL it issues run raw in SQLite, the
// two alternating round by round: the grid of 150 channels, one channel's day, the start
// page and the now and soon pages. Demo listings of 150 channels with their pictures.
// Each build writes its page's file, as after a change of its text: what the user gets.
// The listings are read as the guide reads them (no mapping, its bound of the page cache),
// the raw side on a connection with the same cache and no mapping; the raw side reads its
// texts once as QString and once as SQLite's bytes alone, the limit of a page that writes
// those bytes. A third baseline is the SQL raw followed by what every page must do beside
// it: its files' bytes, as the build wrote them, put in place by the same atomic replace
// (files of their own, in a folder beside the pages).
// Run by hand: bench_seiten [rounds] [days] [part of a page's name]; SEITEN_GLEICH=1 builds
// with the text unchanged, the file left as it is; BENCH_SENDER=n takes n channels (up
// to 200) in place of 150; SEITEN_KOPIE=folder keeps each page's files after its builds, the
// program folder's path replaced by "@", to compare the pages of two builds; BENCH_PROFIL=n
// builds each chosen page n times after a warm-up and nothing else, for a profiler
// (callgrind --toggle-collect='*Profilrunden*'). BENCH_PROGRAMMORDNER=<folder>: the pages
// over a copy of that program folder's listings and pictures (made as a user's: demoordner,
// baseforge and listfetch), today at 20:30, instead of the benchmark's own generated rows.
#include "bench/Demodaten.h"
#include "bench/Demoimport.h"
#include "bench/Listingsquelle.h"
#include "bench/Messreihe.h"
#include "bench/Spur.h"
#include "guidora/builders/ModulListenzeilen.h"
#include "guidora/builders/Seitenrahmen.h"
#include "guidora/builders/cSeitenbauer5.h"
#include "guidora/classic/Seitenrahmen4.h"
#include "guidora/classic/cSeitenbauer4.h"
#include "platform/core/AtomareDatei.h"
#include "platform/core/Datum.h"
#include "platform/core/Programmordner.h"
#include "platform/core/Speicher.h"
#include "platform/jet/JetSql.h"
#include "shared/Einstellungen.h"
#include "shared/GemeinsamesModulAktuell.h"
#include "shared/GemeinsamesModulMarkierungspflege.h"
#include "shared/GemeinsamesModulSender.h"
#include "shared/ModulDatenbankSchema.h"
#include "shared/ModulGrundbefehle.h"
#include "tests/fixtures/Fernsehdaten.h"

#include "platform/dao/Leseweg.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <span>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>

namespace {

// Gives every page file a new time, so that each build writes its page again as after a
// change of its text (outside the timed build).
void Beruehren(const QString& ordner)
{
    for (const QFileInfo& i : QDir(ordner).entryInfoList({QStringLiteral("*.html")}, QDir::Files))
        ::utimensat(AT_FDCWD, QFile::encodeName(i.filePath()).constData(), nullptr, 0);
}

// The page files of the folder into ziel, with the folder's own path as "@".
void Aufheben(const QString& ordner, const QString& ziel)
{
    QDir().mkpath(ziel);
    const QByteArray pfad = QFile::encodeName(QDir(ordner).absolutePath());
    for (const QFileInfo& i : QDir(ordner).entryInfoList({QStringLiteral("*.html")}, QDir::Files)) {
        QFile quelle(i.filePath()), kopie(QDir(ziel).filePath(i.fileName()));
        if (quelle.open(QIODevice::ReadOnly) && kopie.open(QIODevice::WriteOnly | QIODevice::Truncate))
            kopie.write(quelle.readAll().replace(pfad, "@"));
    }
}

struct Seite {
    const char* name;
    const char* ziel;     // the goal, as printed
    double grenzeMs;      // 0: none
    double grenzeQuote;   // against its SQL raw (or, with gegenErsetzen, its SQL and its file's replace); 0: none
    std::function<void()> bauen;
    // The columns its output is made of, when its query returns more ("Select *").
    QStringList spalten = {};
    bool gegenErsetzen = false;
};

// The page files' states, to tell which files a build wrote.
std::map<QString, std::pair<ino_t, qint64>> Seitenstaende(const QString& ordner)
{
    std::map<QString, std::pair<ino_t, qint64>> m;
    for (const QFileInfo& i : QDir(ordner).entryInfoList({QStringLiteral("*.html")}, QDir::Files)) {
        struct stat st {};
        if (::lstat(QFile::encodeName(i.filePath()).constData(), &st) == 0)
            m[i.fileName()] = {st.st_ino, qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
    }
    return m;
}

// The files one build of a page writes, with the bytes it wrote.
std::vector<std::pair<QString, QByteArray>> GeschriebeneSeiten(const QString& ordner, const std::function<void()>& bauen)
{
    Beruehren(ordner);
    const auto vorher = Seitenstaende(ordner);
    bauen();
    std::vector<std::pair<QString, QByteArray>> dateien;
    for (const auto& [name, stand] : Seitenstaende(ordner)) {
        const auto it = vorher.find(name);
        if (it != vorher.end() && it->second == stand)
            continue;
        QFile f(QDir(ordner).filePath(name));
        if (f.open(QIODevice::ReadOnly))
            dateien.emplace_back(name, f.readAll());
    }
    return dateien;
}

// Pictures for the listings' picture names, as an update downloads them.
int BilderSchreiben(Dao::Database& db, const QString& ordner)
{
    QDir().mkpath(ordner);
    Dao::Recordset rs = db.OpenRecordset(QStringLiteral("Select Distinct Bilddateiname from Sendungen Where Bilddateiname<>''"),
                                         Dao::dbOpenSnapshot);
    int n = 0;
    for (; !rs.Eof(); rs.MoveNext(), ++n) {
        QImage bild(320, 240, QImage::Format_RGB32);
        bild.fill(QColor::fromHsv((n * 37) % 360, 120, 200));
        bild.save(QDir(ordner).filePath(rs.Fields(0).Value().ToString()), "JPEG", 85);
    }
    rs.Close();
    return n;
}

// The builds a profiler is to count, each written as after a change.
[[gnu::noinline]] void Profilrunden(int n, const QString& ordner, const std::function<void()>& bauen)
{
    for (int i = 0; i < n; ++i) {
        Beruehren(ordner);
        bauen();
    }
}

}  // namespace

int main(int argc, char** argv)
{
    Plattform::FreienSpeicherBehalten();   // as the guide does
    WieGuideLesen();   // guidora/main.cpp's two calls
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int runden = args.size() > 1 ? std::max(5, args[1].toInt()) : 7;
    const int tage = args.size() > 2 ? std::clamp(args[2].toInt(), 2, 28) : 14;
    const QString nur = args.value(3);
    // Every build writes its file, as when its text has changed; SEITEN_GLEICH: the text is
    // the same as the file's, which stays.
    const bool neuSchreiben = !qEnvironmentVariableIsSet("SEITEN_GLEICH");

    const QString programmordner = qEnvironmentVariable("BENCH_PROGRAMMORDNER");
    // Now is the second day of the listings, 20:30: the generated ones begin on 4 March
    // 2024, a user's folder's yesterday.
    const double jetzt = (programmordner.isEmpty() ? Plattform::AusQDate(QDate(2024, 3, 5)) : Plattform::AusQDate(QDate::currentDate()))
                         + Plattform::TimeSerial(20, 30, 0);
    Testdaten::Fernsehdaten daten(jetzt);
    DemoOptionen o;
    DemoErgebnis erg;
    Dao::Database ordnerDb;
    QString pfad = daten.Pfad();
    int bilder = 0;
    if (!programmordner.isEmpty()) {
        // The user's listings as they are (channels, favourites, indexes, text index) and the
        // pictures its update fetched.
        pfad = QDir(daten.Ordner()).filePath(QStringLiteral("seiten.mdb"));
        if (!ListingsKopieren(programmordner, pfad, "bench_seiten"))
            return 1;
        const QDir quelle(QDir(programmordner).filePath(QStringLiteral("Hyperlinks")));
        const QDir ziel(QDir(daten.Ordner()).filePath(QStringLiteral("Hyperlinks")));
        QDir().mkpath(ziel.path());
        for (const QString& name : quelle.entryList(QDir::Files))
            bilder += QFile::copy(quelle.filePath(name), ziel.filePath(name)) ? 1 : 0;
        Einstellungen.DBDatei = pfad;
        ordnerDb = Dao::DBEngine().OpenDatabase(pfad);
        const Listingsstand stand = ListingsstandLesen(ordnerDb);
        o.Sender = stand.favoriten;
        erg.Sendungen = stand.sendungen;
        o.Tage = stand.tage;
    } else {
        if (!EigeneListingsEinlesen(daten, tage, o, erg))
            return 1;
        bilder = BilderSchreiben(daten.Db(), QDir(daten.Ordner()).filePath(QStringLiteral("Hyperlinks")));
    }
    Dao::Database& db = programmordner.isEmpty() ? daten.Db() : ordnerDb;

    // The main program's start: channel lists, marks, what runs now.
    using namespace GemeinsamesModul;
    FillAlleSenderUndFavoritenSender();
    MarkierungenAktualisieren(true, false);
    AktuelleSendungenSetzen(Plattform::NurZeit(jetzt), daten.Heute(), 1);

    Seitenrahmen rahmen5;
    cSeitenbauer5 modern(rahmen5);
    Seitenrahmen4 rahmen4;
    cSeitenbauer4 klassisch(rahmen4);
    const double heute = daten.Heute();
    int32_t details = 0;   // the first broadcast of the evening
    {
        Dao::Recordset rs = db.OpenRecordset(QStringLiteral("Select Top 1 Pos from Sendungen Where Beginn>=")
                                                 + ModulGrundbefehle::SQLDatumUhrzeit(heute + Plattform::TimeSerial(20, 15, 0))
                                                 + QStringLiteral(" Order by Beginn, Pos"),
                                             Dao::dbOpenSnapshot);
        details = rs.Fields(0).Value().ToLong();
        rs.Close();
    }
    // What the grids' cells, evening picks and running marks show.
    const QStringList rasterSpalten = {"Pos", "SenderKennung", "Beginn", "Titel", "Genre", "Bewertung", "Dauer", "KzFilm",
                                       "Bilddateiname", "KzBilddateiHeruntergeladen"};
    // What the modern day page's rows show: times, marks, symbols, title and short text.
    const QStringList tagSpalten = {"Pos", "Beginn", "Aktualisierung", "Titel", "Showview", "ShowviewVPS", "Genre",
                                    "KurzBeschreibung", "Originaltitel", "Bewertung", "Kurzkritik", "KzFilm", "KzWiederholung",
                                    "KzHDTV", "KzDolby", "KzDolbySurround", "KzDolbyDigital", "Kz16zu9", "KzLive", "KzStereo",
                                    "KzSchwarzweis", "KzTelefon", "KzUncoded", "KzUntertitel", "KzZweikanalton", "KzAudiodescription"};
    // The classic one's: the same but for the short review.
    QStringList tagSpaltenKlassisch = tagSpalten;
    tagSpaltenKlassisch.removeAll(QStringLiteral("Kurzkritik"));
    const std::vector<Seite> seiten = {
        {"grid, modern", "<= 50 ms, <= 1.4x", 50, 1.4, [&] { modern.ShowTabelle(heute); }, rasterSpalten + QStringList{"Kurzkritik"}},
        {"grid, classic", "<= 30 ms, <= 1.5x", 30, 1.5, [&] { klassisch.ShowTabelle(heute); }, rasterSpalten},
        // Judged against the SQL and the page's replace together.
        {"one channel's day, modern", "<= 1.5x", 0, 1.5, [&] { modern.ShowAktuell(1, heute); }, tagSpalten, true},
        {"one channel's day, classic", "<= 1.5x", 0, 1.5, [&] { klassisch.ShowAktuell(1, heute); }, tagSpaltenKlassisch, true},
        {"start page, modern", "<= 30 ms, <= 1.5x", 30, 1.5, [&] { modern.ShowUebersicht(heute, false); }},
        // Its SQL: the lookups before its query (the open imports, the index's candidates) and
        // the query, of which the columns its rows show.
        {"search page Krimi, modern", "<= 1.25x", 0, 1.25, [&] { modern.ShowSuche(QStringLiteral("Krimi")); },
         ModulListenzeilen::Zeilenspalten()},
        {"details page, modern", "<= 0.1 ms", 0.1, 0, [&] { modern.ShowSendungsDetails(details, false); }},
        // The window's timer takes the running broadcasts anew each minute.
        {"now, modern", "<= 1.5x", 0, 1.5, [&] { AktuellZeitstempel.clear(); modern.ShowPrimetime(jetzt, 1); }},
        {"now, classic", "<= 1.5x", 0, 1.5, [&] { AktuellZeitstempel.clear(); klassisch.ShowPrimetime(jetzt, 1); }},
        {"soon, modern", "<= 1.5x", 0, 1.5, [&] { modern.ShowPrimetime(jetzt, 2); }},
        {"soon, classic", "<= 1.5x", 0, 1.5, [&] { klassisch.ShowPrimetime(jetzt, 2); }},
        // The 20:15 button: the modern window starts at 20:13, the classic one takes 20:15 and a little before.
        // Its query reads a range of Beginn; its goal is against that range (bench_zeitfenster).
        {"prime time, modern", "<= 3x", 0, 3,
         [&] { modern.ShowBereich(Plattform::TimeSerial(20, 13, 0), Plattform::TimeSerial(21, 59, 59), heute); }},
        {"prime time, classic", "<= 3x", 0, 3,
         [&] { klassisch.ShowBereich(Plattform::TimeSerial(20, 15, 0), Plattform::TimeSerial(21, 59, 59), heute); }},
    };

    sqlite3* roh = RohWieGuide(pfad);
    const QString log = QDir(daten.Ordner()).filePath(QStringLiteral("freshkick.log"));

    std::printf("%d channels x %d days, %d broadcasts, %d pictures; %d rounds, page, its SQL raw and as bytes alternating, %s, "
                "read as the guide reads (no mapping, %d kB page cache per connection); load %s\n",
                o.Sender, o.Tage, erg.Sendungen, bilder, runden,
                neuSchreiben ? "each page written each build" : "the text unchanged, the file left", Dao::GuideSeitencacheKB,
                Last().constData());
    bool allesErreicht = true;
    const int profil = qEnvironmentVariableIntValue("BENCH_PROFIL");
    for (const Seite& s : seiten) {
        if (!QString::fromLatin1(s.name).contains(nur))
            continue;
        s.bauen();   // warm-up
        if (profil > 0) {
            Profilrunden(profil, daten.Ordner(), s.bauen);
            continue;
        }
        const QStringList sql = Aufzeichnen(log, s.bauen);
        const Roh r(roh, sql, s.spalten);
        if (qEnvironmentVariableIsSet("SEITEN_SQL"))
            for (const QString& q : sql) {
                std::printf("  SQL %s\n", qPrintable(q));
                for (const QString& schritt : Plan(roh, q))
                    std::printf("    plan %s\n", qPrintable(schritt));
            }
        long zeilen = r.Lauf();
        (void)r.Lauf(true);
        // The baseline's files: the page's bytes under the same names in a folder of their own.
        const auto geschrieben = GeschriebeneSeiten(daten.Ordner(), s.bauen);
        const QString ersatzOrdner = QDir(daten.Ordner()).filePath(QStringLiteral("ersetzen"));
        QDir().mkpath(ersatzOrdner);
        qint64 ersatzBytes = 0;
        for (const auto& [name, inhalt] : geschrieben)
            ersatzBytes += inhalt.size();
        const auto ersetzen = [&] {
            for (const auto& [name, inhalt] : geschrieben) {
                const QByteArrayView teil(inhalt);
                Plattform::SeiteErsetzen(QDir(ersatzOrdner).filePath(name), std::span<const QByteArrayView>(&teil, 1));
            }
        };
        ersetzen();
        Reihe seite, abfrage, bytes, mitErsetzen, quote, quoteBytes, quoteErsetzen;
        for (int i = 0; i < runden; ++i) {
            if (neuSchreiben)
                Beruehren(daten.Ordner());
            seite.Dazu(Messen(s.bauen));
            abfrage.Dazu(Messen([&] { zeilen = r.Lauf(); }));
            bytes.Dazu(Messen([&] { (void)r.Lauf(true); }));
            mitErsetzen.Dazu(Messen([&] {
                zeilen = r.Lauf();
                if (neuSchreiben)
                    ersetzen();
            }));
            quote.Dazu(seite.ms.back() / abfrage.ms.back());
            quoteBytes.Dazu(seite.ms.back() / bytes.ms.back());
            quoteErsetzen.Dazu(seite.ms.back() / mitErsetzen.ms.back());
        }
        const bool zeitErreicht = s.grenzeMs == 0 || seite.Wert(0) <= s.grenzeMs;
        const double massgebend = s.gegenErsetzen ? quoteErsetzen.Wert(0) : quote.Wert(0);
        const bool erreicht = zeitErreicht && (s.grenzeQuote == 0 || massgebend <= s.grenzeQuote);
        const bool bytesErreicht = zeitErreicht && (s.grenzeQuote == 0 || quoteBytes.Wert(0) <= s.grenzeQuote);
        allesErreicht = allesErreicht && erreicht;
        std::printf("%-28s page %7.2f / %7.2f / %7.2f ms   SQL raw %7.2f / %7.2f / %7.2f ms   as bytes %7.2f / %7.2f / %7.2f ms "
                    "(%d statements, %ld rows%s)   ratio %.2f / %.2f / %.2f, to the bytes %.2f / %.2f / %.2f   goal %s: %s, "
                    "to the bytes %s\n",
                    s.name, seite.Wert(-1), seite.Wert(0), seite.Wert(1), abfrage.Wert(-1), abfrage.Wert(0), abfrage.Wert(1),
                    bytes.Wert(-1), bytes.Wert(0), bytes.Wert(1), int(sql.size()), zeilen,
                    s.spalten.isEmpty() ? "" : qPrintable(QStringLiteral(", %1 columns read").arg(r.Spalten())), quote.Wert(-1),
                    quote.Wert(0), quote.Wert(1), quoteBytes.Wert(-1), quoteBytes.Wert(0), quoteBytes.Wert(1), s.ziel,
                    erreicht ? "met" : "MISSED", bytesErreicht ? "met" : "missed");
        std::printf("%-28s   SQL raw and the page's replace (%d files, %lld bytes) %7.2f / %7.2f / %7.2f ms   ratio %.2f / %.2f / %.2f%s\n",
                    "", int(geschrieben.size()), ersatzBytes, mitErsetzen.Wert(-1), mitErsetzen.Wert(0), mitErsetzen.Wert(1),
                    quoteErsetzen.Wert(-1), quoteErsetzen.Wert(0), quoteErsetzen.Wert(1),
                    s.gegenErsetzen ? "   (the goal's baseline)" : "");
        std::fflush(stdout);
        if (qEnvironmentVariableIsSet("SEITEN_KOPIE"))
            Aufheben(daten.Ordner(), QDir(qEnvironmentVariable("SEITEN_KOPIE")).filePath(QString::fromLatin1(s.name)));
    }
    if (qEnvironmentVariableIsSet("SEITEN_SQL"))
        for (const QFileInfo& i : QDir(daten.Ordner()).entryInfoList({QStringLiteral("*.html")}, QDir::Files))
            std::printf("  %s %lld\n", qPrintable(i.fileName()), i.size());
    std::printf("load %s\n", Last().constData());
    sqlite3_close_v2(roh);
    return allesErreicht ? 0 : 2;
}
