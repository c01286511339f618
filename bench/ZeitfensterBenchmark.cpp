// The 20:15 button's page of both looks (the modern window from 20:13, the classic one
// from 20:15 with what begins a little before and runs longer, both to 21:59:59) against
// the same rows read by a range on Beginn raw in SQLite, the least its query can cost; in
// the same rounds the page's own SQL raw and the page built from its Format conditions
// alone (as before they found their range), each after its own untimed run with the
// processor's caches taken. On the benchmark's own listings (150 channels,
// "now" 5 March 2024 20:30) or on a program folder made as a user's is (demoordner,
// baseforge, listfetch from demogen listings starting yesterday; "now" today 20:30).
// The listings are read as the guide reads them; each build writes its page's file.
// Run by hand: bench_zeitfenster [rounds] [days] [program folder]; ZEITFENSTER_NUR=part of a page's
// name builds only that page, ZEITFENSTER_NEU=1 leaves out the builds from the conditions alone
// (for a profile of the page as it is); BENCH_PROFIL=<n> builds each chosen page n times
// after a warm-up and nothing else, for a profiler (callgrind --toggle-collect='*Profilrunden*').
#include "bench/Demodaten.h"
#include "bench/Demoimport.h"
#include "bench/Listingsquelle.h"
#include "bench/Messreihe.h"
#include "bench/Spur.h"
#include "guidora/builders/Seitenrahmen.h"
#include "guidora/builders/cSeitenbauer5.h"
#include "guidora/classic/Seitenrahmen4.h"
#include "guidora/classic/cSeitenbauer4.h"
#include "platform/core/Datum.h"
#include "platform/core/Speicher.h"
#include "platform/jet/JetSql.h"
#include "shared/Einstellungen.h"
#include "shared/GemeinsamesModulAktuell.h"
#include "shared/GemeinsamesModulMarkierungspflege.h"
#include "shared/GemeinsamesModulSender.h"
#include "shared/ModulDatenbankSchema.h"
#include "tests/fixtures/Fernsehdaten.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>

namespace {

// A new time for every page file, so that the next build writes its page again.
void Beruehren(const QString& ordner)
{
    for (const QFileInfo& i : QDir(ordner).entryInfoList({QStringLiteral("*.html")}, QDir::Files))
        ::utimensat(AT_FDCWD, QFile::encodeName(i.filePath()).constData(), nullptr, 0);
}

[[gnu::noinline]] void Profilrunden(int n, const QString& ordner, const std::function<void()>& bauen)
{
    for (int i = 0; i < n; ++i) {
        Beruehren(ordner);
        bauen();
    }
}

QString Zahl(double d) { return QString::number(d, 'g', 17); }

struct Fenster {
    const char* name;
    std::function<void()> bauen;
    QString bereich;   // the same rows by a range on Beginn, SQLite's own SQL
};

}  // namespace

int main(int argc, char** argv)
{
    Plattform::FreienSpeicherBehalten();   // as the guide does
    WieGuideLesen();
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int runden = args.size() > 1 ? std::max(5, args[1].toInt()) : 11;
    const int tage = args.size() > 2 ? std::clamp(args[2].toInt(), 2, 28) : 14;
    const QString ordner = args.value(3);

    const double jetzt = (ordner.isEmpty() ? Plattform::AusQDate(QDate(2024, 3, 5)) : Plattform::AusQDate(QDate::currentDate()))
                         + Plattform::TimeSerial(20, 30, 0);
    Testdaten::Fernsehdaten daten(jetzt);
    QString herkunft;
    if (ordner.isEmpty()) {
        DemoOptionen o;
        DemoErgebnis erg;
        if (!EigeneListingsEinlesen(daten, tage, o, erg))
            return 1;
        herkunft = QStringLiteral("own listings, %1 channels x %2 days").arg(o.Sender).arg(o.Tage);
    } else {
        // A copy of the folder's listings, so that nothing of the folder changes.
        const QString kopie = QDir(daten.Ordner()).filePath(QStringLiteral("nutzer.mdb"));
        if (!ListingsKopieren(ordner, kopie, "bench_zeitfenster"))
            return 1;
        Einstellungen.DBDatei = kopie;
        herkunft = QStringLiteral("program folder %1").arg(ordner);
    }

    using namespace GemeinsamesModul;
    FillAlleSenderUndFavoritenSender();
    MarkierungenAktualisieren(true, false);
    AktuelleSendungenSetzen(Plattform::NurZeit(jetzt), daten.Heute(), 1);

    Seitenrahmen rahmen5;
    cSeitenbauer5 modern(rahmen5);
    Seitenrahmen4 rahmen4;
    cSeitenbauer4 klassisch(rahmen4);
    const double heute = daten.Heute();
    const QString verbund = QStringLiteral(
        "SELECT Sendungen.* FROM Sendungen INNER JOIN Sender ON Sendungen.SenderKennung = Sender.SenderKennung"
        " WHERE Sendungen.Beginn >= %1 AND Sendungen.Beginn <= %2 AND Sender.Favorit = -1%3"
        " ORDER BY Sendungen.Beginn, Sender.SortNr");
    const double ende = heute + Plattform::TimeSerial(21, 59, 59);
    const std::vector<Fenster> fenster = {
        {"prime time, modern",
         [&] { modern.ShowBereich(Plattform::TimeSerial(20, 13, 0), Plattform::TimeSerial(21, 59, 59), heute); },
         verbund.arg(Zahl(heute + Plattform::TimeSerial(20, 13, 0)), Zahl(ende), QString())},
        {"prime time, classic",
         [&] { klassisch.ShowBereich(Plattform::TimeSerial(20, 15, 0), Plattform::TimeSerial(21, 59, 59), heute); },
         verbund.arg(Zahl(heute + Plattform::TimeSerial(20, 10, 0)), Zahl(ende),
                     QStringLiteral(" AND (Sendungen.Beginn >= %1 OR JetVal(Sendungen.Dauer) > 5)")
                         .arg(Zahl(heute + Plattform::TimeSerial(20, 15, 0))))},
    };

    const QString pfad = ordner.isEmpty() ? daten.Pfad() : Einstellungen.DBDatei;
    sqlite3* roh = RohWieGuide(pfad);
    const QString log = QDir(daten.Ordner()).filePath(QStringLiteral("freshkick.log"));
    std::printf("%s; %d rounds: page, the range raw, its SQL raw, the page from its conditions alone, alternating, each after its "
                "own run with the caches taken; each page written each build, read as the guide reads; load %s\n",
                qPrintable(herkunft), runden, Last().constData());
    bool erreicht = true;
    const QString nur = qEnvironmentVariable("ZEITFENSTER_NUR");
    const bool auchVorher = !qEnvironmentVariableIsSet("ZEITFENSTER_NEU");
    const int profil = qEnvironmentVariableIntValue("BENCH_PROFIL");
    for (const Fenster& f : fenster) {
        if (!QString::fromLatin1(f.name).contains(nur))
            continue;
        f.bauen();   // warm-up
        if (profil > 0) {
            Profilrunden(profil, daten.Ordner(), f.bauen);
            continue;
        }
        const QStringList sql = Aufzeichnen(log, f.bauen);
        const Roh eigen(roh, sql, {});
        const Roh davor(roh, sql.mid(0, sql.size() - 1), {});
        const Roh bereich(roh, {f.bereich}, {}, false);
        (void)eigen.Lauf();
        const long zeilen = eigen.Letzte();
        const long bereichZeilen = bereich.Lauf();
        if (zeilen != bereichZeilen)
            std::printf("  the range gives %ld rows, the page's query %ld\n", bereichZeilen, zeilen);
        Reihe seite, vorher, seitenSql, grenze, quote, quoteVorher;
        for (int i = 0; i < runden; ++i) {
            // Each in the same state: after its own untimed run, the processor's caches taken
            // (not the range right after the page read the same rows).
            auto neu = [&] { Beruehren(daten.Ordner()); };
            seite.Dazu(ImGleichenStandMessen(f.bauen, neu));
            grenze.Dazu(ImGleichenStandMessen([&] {
                (void)davor.Lauf();
                (void)bereich.Lauf();
            }));
            seitenSql.Dazu(ImGleichenStandMessen([&] { (void)eigen.Lauf(); }));
            quote.Dazu(seite.ms.back() / grenze.ms.back());
            if (!auchVorher)
                continue;
            Jet::TagesbereicheNutzen(false);
            // its untimed run also translates its statements again
            vorher.Dazu(ImGleichenStandMessen(f.bauen, neu));
            Jet::TagesbereicheNutzen(true);
            f.bauen();
            quoteVorher.Dazu(vorher.ms.back() / grenze.ms.back());
        }
        if (!auchVorher)
            vorher.Dazu(0), quoteVorher.Dazu(0);
        const bool ok = quote.Wert(0) <= 3.0;
        erreicht = erreicht && ok;
        std::printf("%-20s page %7.2f / %7.2f / %7.2f ms   range raw %6.2f / %6.2f / %6.2f ms (%d statements, %ld rows)   "
                    "its SQL raw %6.2f / %6.2f / %6.2f ms   ratio to the range %.2f / %.2f / %.2f   goal <= 3x: %s   "
                    "from the conditions alone %7.2f / %7.2f / %7.2f ms, %.1f / %.1f / %.1fx the range\n",
                    f.name, seite.Wert(-1), seite.Wert(0), seite.Wert(1), grenze.Wert(-1), grenze.Wert(0), grenze.Wert(1),
                    int(sql.size()), bereichZeilen, seitenSql.Wert(-1), seitenSql.Wert(0), seitenSql.Wert(1), quote.Wert(-1),
                    quote.Wert(0), quote.Wert(1), ok ? "met" : "MISSED", vorher.Wert(-1), vorher.Wert(0), vorher.Wert(1),
                    quoteVorher.Wert(-1), quoteVorher.Wert(0), quoteVorher.Wert(1));
        std::fflush(stdout);
    }
    std::printf("load %s\n", Last().constData());
    sqlite3_close_v2(roh);
    return erreicht ? 0 : 2;
}
