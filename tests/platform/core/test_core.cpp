#include "platform/core/AtomareDatei.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Datum.h"
#include "platform/core/DeutschesFormat.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/OhneBenutzer.h"
#include "platform/core/Programmordner.h"
#include "platform/core/Prompter.h"
#include "platform/core/Sitzungsende.h"
#include "platform/core/Uhr.h"
#include "platform/core/Variant.h"
#include <QApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace Plattform;

TEST(Val, LeadingNumberRule)
{
    struct Fall {
        const char* text;
        double erwartet;
    } faelle[] = {
        {"123abc", 123}, {"  1 2 3", 123}, {"2.", 2}, {".2", 0.2}, {"abc", 0}, {"", 0}, {"-7.5x", -7.5},
        {"1e3", 1000}, {"&H10", 16}, {"&HFFFF", -1}, {"&O17", 15}, {"12,5", 12}, {"3.4.5", 3.4},
    };
    for (const auto& f : faelle)
        EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(f.text)), f.erwartet) << f.text;
}

TEST(Variant, WholeNumberConversionRoundsHalvesToEvenAndOverflows)
{
    EXPECT_EQ(Variant(2.5).ToInteger(), 2);
    EXPECT_EQ(Variant(3.5).ToInteger(), 4);
    EXPECT_EQ(Variant(-2.5).ToLong(), -2);
    EXPECT_EQ(Variant(QString("12,5")).ToInteger(), 12);
    EXPECT_EQ(Variant(QString("13,5")).ToInteger(), 14);
    EXPECT_EQ(Variant(true).ToInteger(), -1);
    EXPECT_EQ(Variant().ToLong(), 0);
    try {
        Variant(40000).ToInteger();
        FAIL();
    } catch (const Laufzeitfehler& e) {
        EXPECT_EQ(e.Nummer, 6);
        EXPECT_EQ(e.Beschreibung, QString::fromUtf8("Überlauf"));
    }
    EXPECT_THROW(Variant::Null().ToLong(), Laufzeitfehler);
    EXPECT_THROW(Variant("zwölf").ToDouble(), Laufzeitfehler);
    EXPECT_THROW(Variant::Integer(32768), Laufzeitfehler);
}

namespace Fehlerorte {
Laufzeitfehler OhneQuelle() { return Laufzeitfehler(5); }
Laufzeitfehler MitQuelle() { return Laufzeitfehler(5, {}, QStringLiteral("Main")); }
}

// An error carries the procedure that raised it; the error window's place is the source
// the raiser gave, else that procedure.
TEST(Laufzeitfehler, TraegtDenOrtDerIhnAusloeste)
{
    const Laufzeitfehler ohne = Fehlerorte::OhneQuelle();
    EXPECT_TRUE(ohne.Quelle.isEmpty());
    EXPECT_EQ(ohne.Ort(), QStringLiteral("Fehlerorte::OhneQuelle"));
    EXPECT_EQ(ohne.Fehlerort(), QStringLiteral("Fehlerorte::OhneQuelle"));
    const Laufzeitfehler mit = Fehlerorte::MitQuelle();
    EXPECT_EQ(mit.Ort(), QStringLiteral("Fehlerorte::MitQuelle"));
    EXPECT_EQ(mit.Fehlerort(), QStringLiteral("Main"));

    struct Fall {
        const char* signatur;
        const char* name;
    } faelle[] = {
        {"std::size_t Collection<T>::Position(const QString&) const [with T = std::shared_ptr<cSender>; std::size_t = long unsigned int]",
         "Collection::Position"},
        {"void ModulSteuertextAuswerten::{anonymous}::SendungOeffnen(Hauptfenster*, const QString&)",
         "ModulSteuertextAuswerten::SendungOeffnen"},
        {"ModulMain::EinzigeInstanzSichern()::<lambda(const QString&)>", "ModulMain::EinzigeInstanzSichern"},
        {"std::vector<std::pair<int, int> > Raster::Zellen(int) const", "Raster::Zellen"},
        {"const QString& cSender::Name() const", "cSender::Name"},
        {"Variant& Variant::operator()(int, int)", "Variant::operator()"},
        {"bool Datum::operator<(const Datum&) const", "Datum::operator<"},
        {"Variant::operator QString() const", "Variant::operator QString"},
        {"int main(int, char**)", "main"},
        {"Leser::Leser(const QString&)", "Leser::Leser"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Laufzeitfehler::Prozedurname(f.signatur), QString::fromUtf8(f.name)) << f.signatur;
}

TEST(Variant, ArraysCopyOnAssignmentAndKeepBounds)
{
    Variant a = Variant::Array2(1, 3, 0, 1);
    a(2, 1) = QString("x");
    Variant b = a;
    b(2, 1) = 7;
    EXPECT_EQ(a(2, 1).ToString(), "x");
    EXPECT_EQ(b.UBound(1), 3);
    EXPECT_EQ(b.LBound(2), 0);
    EXPECT_THROW(a(4, 0), Laufzeitfehler);
    Variant c = Variant::Array1(1, 2);
    c(2) = 5;
    c.ReDimPreserve(4);
    EXPECT_EQ(c(2).ToLong(), 5);
    EXPECT_TRUE(c(4).IstEmpty());
    EXPECT_TRUE(a == Variant(a));
    EXPECT_FALSE(a == b);
}

TEST(Datum, SerialsRollOverAndMatchTheEngineDays)
{
    EXPECT_DOUBLE_EQ(DateSerial(1899, 12, 30), 0);
    EXPECT_DOUBLE_EQ(DateSerial(2014, 3, 2), 41700);
    EXPECT_DOUBLE_EQ(DateSerial(2014, 2, 31), DateSerial(2014, 3, 3));
    EXPECT_DOUBLE_EQ(DateSerial(2014, 0, 2), DateSerial(2013, 12, 2));
    EXPECT_DOUBLE_EQ(DateSerial(14, 3, 2), DateSerial(2014, 3, 2));
    EXPECT_DOUBLE_EQ(DateSerial(30, 1, 1), DateSerial(1930, 1, 1));
    EXPECT_DOUBLE_EQ(TimeSerial(20, 15, 0), (20 * 60 + 15) / 1440.0);
    EXPECT_DOUBLE_EQ(TimeSerial(25, 0, 0), 1 + 1 / 24.0);
    const double d = DateSerial(2014, 3, 2) + TimeSerial(20, 15, 9);
    EXPECT_EQ(Jahr(d), 2014);
    EXPECT_EQ(Monat(d), 3);
    EXPECT_EQ(Tag(d), 2);
    EXPECT_EQ(Stunde(d), 20);
    EXPECT_EQ(Minute(d), 15);
    EXPECT_EQ(Sekunde(d), 9);
    EXPECT_EQ(Wochentag(d), 1);     // a Sunday
    EXPECT_EQ(Wochentag(d, 2), 7);  // counted from Monday
    EXPECT_THROW(DateSerial(10000, 1, 1), Laufzeitfehler);
}

TEST(Datum, AddAndDifferenceByInterval)
{
    const double d = DateSerial(2014, 1, 31) + TimeSerial(23, 30, 0);
    EXPECT_DOUBLE_EQ(DatumAddieren("m", 1, d), DateSerial(2014, 2, 28) + TimeSerial(23, 30, 0));
    EXPECT_DOUBLE_EQ(DatumAddieren("h", 1, d), DateSerial(2014, 2, 1) + TimeSerial(0, 30, 0));
    EXPECT_DOUBLE_EQ(DatumAddieren("d", -31, d), DateSerial(2013, 12, 31) + TimeSerial(23, 30, 0));
    EXPECT_EQ(DatumDifferenz("d", d, DateSerial(2014, 2, 1)), 1);
    EXPECT_EQ(DatumDifferenz("n", DateSerial(2014, 1, 1), DateSerial(2014, 1, 1) + TimeSerial(1, 0, 59)), 60);
    EXPECT_EQ(DatumDifferenz("m", DateSerial(2013, 12, 31), DateSerial(2014, 1, 1)), 1);
    EXPECT_EQ(DatumDifferenz("yyyy", DateSerial(2013, 12, 31), DateSerial(2014, 1, 1)), 1);
    // Sat 1.3.2014 to Sun 2.3.2014 crosses one Sunday.
    EXPECT_EQ(DatumDifferenz("ww", DateSerial(2014, 3, 1), DateSerial(2014, 3, 2)), 1);
    EXPECT_EQ(DatumDifferenz("ww", DateSerial(2014, 3, 2), DateSerial(2014, 3, 8)), 0);
}

TEST(Datum, GermanTextReading)
{
    struct Fall {
        const char* text;
        bool ok;
        double wert;
    } faelle[] = {
        {"02.03.2014", true, DateSerial(2014, 3, 2)},
        {"2.3.2014 20:15", true, DateSerial(2014, 3, 2) + TimeSerial(20, 15, 0)},
        {"18:00", true, TimeSerial(18, 0, 0)},
        {"2014-03-02 08:05:09", true, DateSerial(2014, 3, 2) + TimeSerial(8, 5, 9)},
        {"31.02.2014", false, 0},
        {"25:00", false, 0},
        {"morgen", false, 0},
    };
    for (const auto& f : faelle) {
        double d = -1;
        EXPECT_EQ(TextZuDatumLokal(QString::fromUtf8(f.text), d), f.ok) << f.text;
        if (f.ok) {
            EXPECT_DOUBLE_EQ(d, f.wert) << f.text;
        }
    }
}

TEST(Format, DatesAndNumbersInGerman)
{
    const double d = DateSerial(2014, 3, 2) + TimeSerial(8, 5, 9);
    EXPECT_EQ(FormatDatum(d, "dd.mm.yyyy hh:nn:ss"), "02.03.2014 08:05:09");
    EXPECT_EQ(FormatDatum(d, "yyyymmddhhnnss"), "20140302080509");
    EXPECT_EQ(FormatDatum(d, "dddd, d. mmmm yyyy"), QString::fromUtf8("Sonntag, 2. März 2014"));
    EXPECT_EQ(FormatDatum(d, "ddd hh:mm"), "So 08:05");
    EXPECT_EQ(FormatDatum(d, "\"Uhr\" h"), "Uhr 8");
    EXPECT_EQ(AllgemeinesDatum(d), "02.03.2014 08:05:09");
    EXPECT_EQ(AllgemeinesDatum(DateSerial(2014, 3, 2)), "02.03.2014");
    EXPECT_EQ(AllgemeinesDatum(TimeSerial(20, 15, 0)), "20:15:00");
    EXPECT_EQ(Variant::Datum(d).ToString(), "02.03.2014 08:05:09");
    EXPECT_EQ(Variant(7.5).ToString(), "7,5");
    EXPECT_EQ(FormatZahl(1234567.891, "#,##0.00"), "1.234.567,89");
    EXPECT_EQ(FormatZahl(5, "00"), "05");
    EXPECT_EQ(FormatZahl(0.5, "0"), "1");
    EXPECT_EQ(FormatZahl(-3.14159, "0.0"), "-3,1");
}

// The grids' short form of a time gives what the general pattern gives, rounding included.
TEST(Format, HourAndMinuteAsThePattern)
{
    QString alle;
    for (const double d : {DateSerial(2014, 3, 2) + TimeSerial(8, 5, 9), TimeSerial(0, 0, 0), TimeSerial(23, 59, 59),
                           DateSerial(2014, 3, 2) + TimeSerial(23, 59, 59) + 0.6 / 86400, TimeSerial(20, 14, 59) + 0.5 / 86400,
                           DateSerial(1899, 12, 29) + TimeSerial(12, 30, 0), DateSerial(1899, 12, 28) - TimeSerial(6, 15, 0)}) {
        QString z = QStringLiteral("|");
        QByteArray b("|");
        StundeMinuteAnhaengen(z, d);
        StundeMinuteAnhaengen(b, d);
        EXPECT_EQ(z, QStringLiteral("|") + FormatDatum(d, QStringLiteral("hh:nn"))) << d;
        EXPECT_EQ(QString::fromLatin1(b), z) << d;
        alle += z;
    }
    EXPECT_EQ(alle.left(18), QStringLiteral("|08:05|00:00|23:59"));
}

// The day's and the time's digits, written straight, give what the general pattern gives:
// rounding to the second at midnight, days before 1900, the ends of the years it writes.
TEST(Format, DayAndTimeDigitsAsThePattern)
{
    const double werte[] = {DateSerial(2014, 3, 2) + TimeSerial(8, 5, 9),
                            DateSerial(2014, 3, 2) - 0.0004 / 86400,
                            DateSerial(2014, 3, 3) - 0.6 / 86400,
                            DateSerial(2014, 3, 30) + TimeSerial(2, 30, 0),
                            DateSerial(2014, 10, 26) + TimeSerial(2, 30, 0),
                            0,
                            -0.25,
                            -1.75,
                            -0.9999999,
                            DateSerial(100, 1, 1),
                            DateSerial(9999, 12, 31) + TimeSerial(23, 59, 59),
                            DateSerial(9999, 12, 31) + 1,
                            -800000};
    for (const double d : werte)
        for (const char* muster : {"YYYYMMDD", "yyyymmdd", "HHNNSS", "hhnnss", "YyyYmMdD", "h:nn"}) {
            // The same letters with an empty quote between them take the general rule.
            QString allgemein = QString::fromLatin1(muster);
            allgemein.insert(allgemein.size() == 8 ? 4 : allgemein.size() == 6 ? 2 : 1, QStringLiteral("\"\""));
            EXPECT_EQ(FormatDatum(d, QString::fromLatin1(muster)), FormatDatum(d, allgemein)) << d << " " << muster;
        }
    char z[8];
    EXPECT_FALSE(DatumsziffernSchreiben(DateSerial(9999, 12, 31) + 1, true, z));
}

TEST(Cp1252, RoundTripAndUnmappable)
{
    const QString text = QString::fromUtf8("Grüße – „Tatort“ 5 € ß");
    const QByteArray bytes = ZuCp1252(text);
    EXPECT_EQ(bytes.size(), text.size());
    EXPECT_EQ(static_cast<unsigned char>(bytes[text.indexOf(QChar(0x20AC))]), 0x80);
    EXPECT_EQ(AusCp1252(bytes), text);
    EXPECT_EQ(ZuCp1252(QString::fromUtf8("日")), QByteArray("?"));
    // Long texts go by blocks: the same bytes as piece by piece, wherever the special
    // characters fall.
    QString lang;
    QByteArray stueckweise;
    for (int i = 0; i < 40; ++i) {
        const QString stueck = QString(i % 7, QLatin1Char('a' + i % 26)) + (i % 3 ? text : QStringLiteral("日")) + QString(i, QLatin1Char('x'));
        lang += stueck;
        stueckweise += ZuCp1252(stueck.left(20)) + ZuCp1252(stueck.mid(20, 20)) + ZuCp1252(stueck.mid(40));
    }
    EXPECT_EQ(ZuCp1252(lang), stueckweise);
    // Code points the page leaves empty stay as they are, others of that range cannot be held.
    EXPECT_EQ(ZuCp1252(QString(QChar(0x81)) + QChar(0x80) + QChar(0xFF)), QByteArray("\x81?\xFF"));
}

TEST(Uhr, CanBeFixedAndRestored)
{
    UhrFestsetzen(DateSerial(2014, 3, 2) + TimeSerial(20, 15, 0));
    EXPECT_DOUBLE_EQ(Heute(), DateSerial(2014, 3, 2));
    EXPECT_DOUBLE_EQ(Zeit(), TimeSerial(20, 15, 0));
    UhrSetzen({});
    EXPECT_GT(Jahr(Jetzt()), 2020);
}

TEST(Prompter, ScriptAnswersAndDefaults)
{
    auto p = std::make_shared<SkriptPrompter>();
    p->antworten = {Box::Retry};
    PrompterSetzen(p);
    EXPECT_EQ(MsgBox("a", Box::RetryCancel, "T"), Box::Retry);
    EXPECT_EQ(MsgBox("b", Box::YesNo | Box::DefaultButton2), Box::No);
    EXPECT_EQ(InputBox("c", "T", "vorgabe"), "vorgabe");
    ASSERT_EQ(p->gezeigt.size(), 3u);
    EXPECT_EQ(p->gezeigt[0].titel, "T");
    PrompterSetzen(nullptr);
    EXPECT_EQ(StandardAntwort(Box::AbortRetryIgnore | Box::DefaultButton3), Box::Ignore);
    // Without a window nobody can answer: never the choice that repeats.
    EXPECT_EQ(FensterloseAntwort(Box::RetryCancel), Box::Cancel);
    EXPECT_EQ(FensterloseAntwort(Box::AbortRetryIgnore), Box::Abort);
    EXPECT_EQ(FensterloseAntwort(Box::YesNo), Box::No);
    EXPECT_EQ(FensterloseAntwort(Box::OKOnly), Box::OK);
}

// A hidden run and a run without a display: every box and modal dialog gets the answer
// that stops at once, and what it would have shown is in the program's log.
TEST(OhneBenutzer, BoxenUndModaleFensterEndenSofortUndStehenImLog)
{
    QTemporaryDir ordner;
    ProgrammordnerSetzen(ordner.path());
    ProgrammlogSetzen("lauf.log");
    struct Fall {
        const char* name;
        std::function<void()> einrichten, zuruecksetzen;
    };
    const std::vector<Fall> faelle = {
        {"versteckt", [] { VersteckterLaufSetzen(true); }, [] { VersteckterLaufSetzen(false); }},
        {"ohne Bildschirm", [] { qApp->setProperty("quintaroFenstertreiber", false); },
         [] { qApp->setProperty("quintaroFenstertreiber", true); }},
    };
    EXPECT_FALSE(OhneBenutzer()) << "tests drive their offscreen windows";
    for (const auto& f : faelle) {
        f.einrichten();
        EXPECT_TRUE(OhneBenutzer()) << f.name;
        EXPECT_EQ(MsgBox("Weiter versuchen?", Box::RetryCancel, "Zugriff"), Box::Cancel) << f.name;
        EXPECT_EQ(InputBox("Wie weiter?", "Start", "1"), "") << f.name;
        QDialog dialog;
        dialog.setWindowTitle("Assistent");
        bool gewartet = false;
        QTimer wache;
        wache.setSingleShot(true);
        QObject::connect(&wache, &QTimer::timeout, [&] {
            gewartet = true;
            dialog.accept();
        });
        wache.start(3000);
        EXPECT_EQ(dialog.exec(), QDialog::Rejected) << f.name;
        EXPECT_FALSE(gewartet) << f.name;
        f.zuruecksetzen();
    }
    EXPECT_FALSE(OhneBenutzer());
    QFile log(ordner.filePath("lauf.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QStringList zeilen = QString::fromUtf8(log.readAll()).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(zeilen.size(), 6);
    EXPECT_TRUE(zeilen[0].endsWith(" Bytes frei | Zugriff: Weiter versuchen? [ohne Benutzer: Abbrechen]")) << zeilen[0].toStdString();
    EXPECT_TRUE(zeilen[1].endsWith("| Start: Wie weiter? [ohne Benutzer: Abbrechen]"));
    EXPECT_TRUE(zeilen[2].endsWith("| Assistent: Fenster ohne Benutzer geschlossen [ohne Benutzer: Abbrechen]"));
    ProgrammlogSetzen({});
    ProgrammordnerSetzen({});
}

// The terminal reads a message without a window in words; the log keeps the answer's mark.
TEST(OhneBenutzer, DieTerminalzeileSagtWasDieAntwortHeisst)
{
    QTemporaryDir ordner;
    ProgrammordnerSetzen(ordner.path());
    ProgrammlogSetzen("lauf.log");
    static QStringList terminal;
    terminal.clear();
    const QtMessageHandler vorher = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) { terminal << m; });
    const struct {
        const char *titel, *text, *antwort, *zeile;
    } faelle[] = {
        {"Download", "Download beendet.\r\nAchtung: ein Schl\xc3\xbcssel", "OK", "Download: Download beendet. Achtung: ein Schl\xc3\xbcssel"},
        {"Zugriff", "Weiter versuchen?", "Abbrechen", "Zugriff: Weiter versuchen? (ohne Fenster beantwortet: Abbrechen)"},
        {"", "Weiter?", "Nein", "Weiter? (ohne Fenster beantwortet: Nein)"},
    };
    for (const auto& f : faelle)
        OhneBenutzerProtokollieren(QString::fromUtf8(f.titel), QString::fromUtf8(f.text), QString::fromUtf8(f.antwort));
    qInstallMessageHandler(vorher);
    QFile log(ordner.filePath("lauf.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QStringList zeilen = QString::fromUtf8(log.readAll()).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(terminal.size(), 3);
    ASSERT_EQ(zeilen.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(terminal[i], QString::fromUtf8(faelle[i].zeile));
        const QString mitMarke = QString::fromUtf8(faelle[i].zeile).section(QStringLiteral(" (ohne Fenster"), 0, 0) +
                                 QStringLiteral(" [ohne Benutzer: ") + QString::fromUtf8(faelle[i].antwort) + u']';
        EXPECT_TRUE(zeilen[i].endsWith(QStringLiteral("| ") + mitMarke)) << zeilen[i].toStdString();
    }
    ProgrammlogSetzen({});
    ProgrammordnerSetzen({});
}

TEST(AtomareDatei, WritesWholeAndRefusesSimulatedReadOnlyFolder)
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath("x.cfg");
    ASSERT_TRUE(AtomarSchreiben(pfad, "eins"));
    ASSERT_TRUE(AtomarSchreiben(pfad, "zwei"));
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "zwei");
    SchreibschutzSimulieren(dir.path());
    QString fehler;
    EXPECT_FALSE(AtomarSchreiben(pfad, "drei", &fehler));
    EXPECT_FALSE(fehler.isEmpty());
    SchreibschutzSimulieren({});
}

namespace {
// Runs f in a child process: its exit code, or -1 when a signal ended it.
int ImKindprozess(const std::function<int()>& f)
{
    const pid_t kind = fork();
    if (kind == 0)
        _exit(f());
    int status = 0;
    waitpid(kind, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

QByteArray Inhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(fehlt)");
}

// A small tmpfs of its own, unmounted again whatever the test does.
struct KleinesDateisystem {
    QTemporaryDir ort;
    bool eingehaengt = ort.isValid() && ::mount("tmpfs", QFile::encodeName(ort.path()).constData(), "tmpfs", 0, "size=64k") == 0;
    ~KleinesDateisystem()
    {
        if (eingehaengt && ::umount(QFile::encodeName(ort.path()).constData()) != 0)
            ::umount2(QFile::encodeName(ort.path()).constData(), MNT_DETACH);
    }
    // Fills it up to the last byte.
    bool Fuellen() const
    {
        const int fd = ::open(QFile::encodeName(ort.filePath("fueller")).constData(), O_WRONLY | O_CREAT, 0600);
        const QByteArray block(4096, 'f');
        for (qsizetype n = block.size(); fd >= 0 && n > 0;)
            if (::write(fd, block.constData(), size_t(n)) < 0)
                n = errno == ENOSPC ? n / 2 : 0;
        return fd >= 0 && ::close(fd) == 0;
    }
};
}

TEST(AtomareDatei, AWriteThatFailsKeepsTheOldFileWholeAndSaysWhy)
{
    // Smaller than Qt's write buffer, as a settings file is: the failure must show before the rename.
    const QByteArray alt(1500, 'a'), neu(4000, 'n');
    auto nurDieDatei = [](const QString& ordner) {
        return QDir(ordner).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    {
        SCOPED_TRACE("a file-size limit, SIGXFSZ ignored");
        QTemporaryDir dir;
        const QString pfad = dir.filePath("guidora.cfg");
        ASSERT_TRUE(AtomarSchreiben(pfad, alt));
        const int code = ImKindprozess([&] {
            SchreibgrenzeAlsFehler();
            const rlimit grenze{1000, 1000};
            setrlimit(RLIMIT_FSIZE, &grenze);
            QString fehler;
            if (AtomarSchreiben(pfad, neu, &fehler))
                return 1;
            return fehler.contains(QStringLiteral("größer")) ? 0 : 2;
        });
        EXPECT_EQ(code, 0) << "1: reported success, 2: no reason given, -1: ended by a signal";
        EXPECT_EQ(Inhalt(pfad), alt);
        EXPECT_EQ(nurDieDatei(dir.path()), QStringList{"guidora.cfg"});
    }
    if (geteuid() != 0) {
        std::cout << "Der volle Datenträger wird nur als root geprüft (ein kleines tmpfs wird eingehängt)." << std::endl;
        return;
    }
    SCOPED_TRACE("a full disk");
    KleinesDateisystem fs;
    ASSERT_TRUE(fs.eingehaengt) << std::strerror(errno);
    const QString pfad = fs.ort.filePath("guidora.cfg");
    ASSERT_TRUE(AtomarSchreiben(pfad, alt));
    ASSERT_TRUE(fs.Fuellen());
    QString fehler;
    EXPECT_FALSE(AtomarSchreiben(pfad, neu, &fehler));
    EXPECT_TRUE(fehler.contains(QStringLiteral("Nicht genügend Speicherplatz"))) << fehler.toStdString();
    EXPECT_EQ(Inhalt(pfad), alt);
    EXPECT_EQ(nurDieDatei(fs.ort.path()), (QStringList{"fueller", "guidora.cfg"}));
}

// A write cut between its steps leaves its own hidden, marked temporary file; the next
// write of that file removes it once it is a minute old, in either form of its name (a name
// too long for the first has its hash in the name's place). The user's own files of like
// names beside the settings, a registry store or an export the user named stay, whatever
// their age.
TEST(AtomareDatei, TheNextWriteRemovesOnlyItsOwnStaleTemporaryFiles)
{
    QTemporaryDir dir;
    // 127 characters, 250 bytes: too long for ".<name>.schreibt-XXXXXX".
    const QString lang = QStringLiteral("Lang/") + QString(123, u'ü') + QStringLiteral(".cfg");
    for (const QString& ziel : {QStringLiteral("programm/guidora.cfg"), QStringLiteral("programm/registry/HKEY_LOCAL_MACHINE.reg"),
                                QStringLiteral("Dokumente/Meine Einstellungen.cfg"), lang}) {
        SCOPED_TRACE(ziel.toStdString());
        const QString pfad = dir.filePath(ziel);
        const QString ordner = QFileInfo(pfad).absolutePath();
        const QString n = QFileInfo(pfad).fileName();
        ASSERT_TRUE(QDir().mkpath(ordner));
        ASSERT_TRUE(AtomarSchreiben(pfad, "alt"));
        // Killed inside its write (a size limit whose signal ends the program).
        EXPECT_EQ(ImKindprozess([&] {
                      ::signal(SIGXFSZ, SIG_DFL);
                      const rlimit grenze{16, 16};
                      setrlimit(RLIMIT_FSIZE, &grenze);
                      return AtomarSchreiben(pfad, QByteArray(4000, 'n')) ? 1 : 2;
                  }),
                  -1);
        EXPECT_EQ(Inhalt(pfad), "alt");
        QStringList rest = QDir(ordner).entryList(QDir::Files | QDir::Hidden);
        rest.removeAll(n);
        ASSERT_EQ(rest.size(), 1) << rest.join(' ').toStdString();
        const QString lesbar = QStringLiteral(".") + n + QStringLiteral(".schreibt-");
        const QString gehasht =
            QStringLiteral(".") +
            QString::fromLatin1(QCryptographicHash::hash(QFile::encodeName(n), QCryptographicHash::Sha256).toHex().left(32)) +
            QStringLiteral(".schreibt-");
        const QString eigene = ziel == lang ? gehasht : lesbar, andere = ziel == lang ? lesbar : gehasht;
        EXPECT_TRUE(rest[0].startsWith(eigene) && rest[0].size() == eigene.size() + 6) << rest[0].toStdString();

        const struct {
            QString name;
            int alterSekunden;
            bool bleibt;
        } faelle[] = {
            {rest[0], 120, false},
            {eigene + QStringLiteral("Ab3dE9"), 120, false},
            {andere + QStringLiteral("Ab3dE9"), 120, false},  // the other form, where the folder takes it
            {andere + QStringLiteral("Ab3dE"), 300, true},
            {QStringLiteral(".0123456789abcdef0123456789abcdef.schreibt-Ab3dE9"), 300, true},  // another long name's
            {eigene + QStringLiteral("Xy7kQ2"), 5, true},   // another write may still be at work
            {n + QStringLiteral(".Backup"), 300, true},
            {n + QStringLiteral(".Sicher"), 300, true},
            {n + QStringLiteral(".aBcDeF"), 300, true},     // even a name as the earlier writer gave them
            {n + QStringLiteral(".backup"), 300, true},
            {n + QStringLiteral(".BACKUP"), 300, true},
            {n + QStringLiteral(".Kopie1"), 300, true},
            {eigene + QStringLiteral("Ab3dE"), 300, true},
            {eigene + QStringLiteral("Ab3dE9x"), 300, true},
            {eigene + QStringLiteral("Ab-dE9"), 300, true},
            {QStringLiteral(".") + n + QStringLiteral(".lock"), 300, true},
            {QStringLiteral(".andere.cfg.schreibt-Ab3dE9"), 300, true},   // another file's
            {QStringLiteral(".") + n.toUpper() + QStringLiteral(".schreibt-Ab3dE9"), 300, true},
        };
        const auto passt = [](const QString& name) { return QFile::encodeName(name).size() <= NAME_MAX; };
        for (const auto& f : faelle) {
            if (!passt(f.name))
                continue;
            QFile d(QDir(ordner).filePath(f.name));
            ASSERT_TRUE(d.open(QIODevice::ReadWrite)) << f.name.toStdString();
            d.write("rest");
            d.flush();
            d.setFileTime(QDateTime::currentDateTime().addSecs(-f.alterSekunden), QFileDevice::FileModificationTime);
        }
        ASSERT_TRUE(AtomarSchreiben(pfad, "neu"));
        for (const auto& f : faelle) {
            if (!passt(f.name))
                continue;
            EXPECT_EQ(QFile::exists(QDir(ordner).filePath(f.name)), f.bleibt) << f.name.toStdString();
        }
        EXPECT_EQ(Inhalt(pfad), "neu");
    }
}

// Every name the folder takes can be written, anew and over itself, its length counted in
// bytes; a longer one is refused with a German reason, and nothing is left beside it.
TEST(AtomareDatei, EveryNameTheFolderTakesCanBeWritten)
{
    const struct {
        const char* name;
        QString datei;
        bool geht;
    } faelle[] = {
        {"238 bytes", QString(234, u'a') + QStringLiteral(".cfg"), true},
        {"239 bytes", QString(235, u'a') + QStringLiteral(".cfg"), true},
        {"244 bytes", QString(240, u'a') + QStringLiteral(".cfg"), true},
        {"248 bytes", QString(244, u'a') + QStringLiteral(".cfg"), true},
        {"255 bytes", QString(251, u'a') + QStringLiteral(".cfg"), true},
        {"255 bytes in 130 characters", QString(125, u'ä') + QStringLiteral("x.cfg"), true},
        {"256 bytes", QString(252, u'a') + QStringLiteral(".cfg"), false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        QTemporaryDir dir;
        const QString pfad = dir.filePath(f.datei);
        for (const QByteArray& inhalt : {QByteArray("erst"), QByteArray("dann")}) {
            QString fehler;
            EXPECT_EQ(AtomarSchreiben(pfad, inhalt, &fehler), f.geht) << fehler.toStdString();
            EXPECT_EQ(Inhalt(pfad), f.geht ? inhalt : QByteArray("(fehlt)"));
            EXPECT_EQ(fehler, f.geht ? QString() : QStringLiteral("Der Name der Datei oder ihr Pfad ist zu lang."));
        }
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                  f.geht ? QStringList{f.datei} : QStringList{});
    }
}

// The new file takes the old one's rights; a link in the file's place stays a link, and the
// file it names takes the bytes.
TEST(AtomareDatei, AWriteKeepsTheRightsAndWritesThroughALink)
{
    QTemporaryDir dir;
    const QString echt = dir.filePath("echt.cfg");
    const QString verweis = dir.filePath("guidora.cfg");
    ASSERT_TRUE(AtomarSchreiben(echt, "alt"));
    ASSERT_TRUE(QFile::setPermissions(echt, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    ASSERT_TRUE(QFile::link(QStringLiteral("echt.cfg"), verweis));
    ASSERT_TRUE(AtomarSchreiben(verweis, "neu"));
    EXPECT_TRUE(QFileInfo(verweis).isSymLink());
    EXPECT_EQ(Inhalt(echt), "neu");
    EXPECT_EQ(QFile::permissions(echt), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                                            QFileDevice::WriteUser | QFileDevice::ReadGroup);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), (QStringList{"echt.cfg", "guidora.cfg"}));
}

TEST(AtomareDatei, ReplacesWithoutSyncWholeAndLeavesNoTemporaryFile)
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath("seite.html");
    const QByteArray gross(3 << 20, 'x');
    ASSERT_TRUE(ErsetzenOhneSync(pfad, "alt"));
    ASSERT_TRUE(ErsetzenOhneSync(pfad, gross));
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), gross);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"seite.html"});
    QString fehler;
    EXPECT_FALSE(ErsetzenOhneSync(dir.filePath("fehlt/seite.html"), gross, &fehler));
    EXPECT_FALSE(fehler.isEmpty());
    // A folder in the file's place stays.
    ASSERT_TRUE(QDir().mkpath(dir.filePath("ordner.html")));
    EXPECT_FALSE(ErsetzenOhneSync(dir.filePath("ordner.html"), "neu"));
    EXPECT_TRUE(QFileInfo(dir.filePath("ordner.html")).isDir());
    SchreibschutzSimulieren(dir.path());
    EXPECT_FALSE(ErsetzenOhneSync(pfad, "neu"));
    SchreibschutzSimulieren({});
    f.seek(0);
    EXPECT_EQ(f.readAll(), gross);
}

namespace {
struct stat DateiStand(int fd)
{
    struct stat st {};
    ::fstat(fd, &st);
    return st;
}

bool Seite(const QString& pfad, std::initializer_list<QByteArrayView> teile, QString* fehler = nullptr)
{
    return SeiteErsetzen(pfad, std::span<const QByteArrayView>(teile.begin(), teile.size()), fehler);
}
}

TEST(AtomareDatei, APageTakesItsPreviousFileOnceNoReaderHoldsIt)
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath("seite.html");
    const QByteArray lang(200000, 'l');
    ASSERT_TRUE(Seite(pfad, {"<html>", lang, "", "</html>"}));
    EXPECT_EQ(Inhalt(pfad), "<html>" + lang + "</html>");
    // Held without reading it: the file as an object, not a reader.
    const int erste = ::open(QFile::encodeName(pfad).constData(), O_PATH | O_CLOEXEC);
    ASSERT_GE(erste, 0);
    ASSERT_TRUE(Seite(pfad, {"zwei"}));
    ASSERT_TRUE(Seite(pfad, {"drei"}));
    EXPECT_EQ(Inhalt(pfad), "drei") << "the longer text of the reused file is cut off";
    struct stat jetzt {};
    ASSERT_EQ(::stat(QFile::encodeName(pfad).constData(), &jetzt), 0);
    EXPECT_EQ(DateiStand(erste).st_ino, jetzt.st_ino) << "the first file took the third text";
    EXPECT_EQ(DateiStand(erste).st_nlink, 1u);
    ::close(erste);

    // A reader of the page keeps its whole text however often the page is written after.
    QFile leser(pfad);
    ASSERT_TRUE(leser.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    for (const QByteArray& neu : {QByteArray("vier"), lang, QByteArray("sechs")})
        ASSERT_TRUE(Seite(pfad, {neu}));
    EXPECT_EQ(leser.readAll(), "drei");
    EXPECT_EQ(Inhalt(pfad), "sechs");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "the page and its kept file";

    // As ErsetzenOhneSync: a folder in the page's place stays, a refusal keeps the page.
    QString fehler;
    EXPECT_FALSE(Seite(dir.filePath("fehlt/seite.html"), {"x"}, &fehler));
    EXPECT_FALSE(fehler.isEmpty());
    ASSERT_TRUE(QDir().mkpath(dir.filePath("ordner.html")));
    EXPECT_FALSE(Seite(dir.filePath("ordner.html"), {"neu"}));
    EXPECT_TRUE(QFileInfo(dir.filePath("ordner.html")).isDir());
    SchreibschutzSimulieren(dir.path());
    EXPECT_FALSE(Seite(pfad, {"neu"}, &fehler));
    EXPECT_FALSE(fehler.isEmpty());
    SchreibschutzSimulieren({});
    EXPECT_EQ(Inhalt(pfad), "sechs");
}

namespace {
// No process has the number pid_max.
QByteArray FreieNummer()
{
    QFile maxDatei(QStringLiteral("/proc/sys/kernel/pid_max"));
    return maxDatei.open(QIODevice::ReadOnly) ? maxDatei.readAll().trimmed() : QByteArray("4194304");
}

// A process of another program that runs until the object goes.
struct FremderProzess {
    QProcess p;
    FremderProzess()
    {
        p.start(QStringLiteral("sleep"), {QStringLiteral("600")});
        p.waitForStarted(10000);
    }
    ~FremderProzess()
    {
        p.kill();
        p.waitForFinished(10000);
    }
    QByteArray Nummer() const { return QByteArray::number(p.processId()); }
};

// The files that look like kept page files, and who left them.
struct Rest {
    const char* fall;
    QString name;
    bool ordner = false;        // a folder of that name
    bool nachSeite = false;     // stays at the first write of the page tabelle.html
    bool nachStart = false;     // stays at a start's look at the whole folder
};

std::vector<Rest> Reste(const QByteArray& frei, const QByteArray& fremd)
{
    const QString f = QString::fromLatin1(frei);
    const QString eigen = QString::number(::getpid());   // this program, running
    return {
        {"the page's file of an ended program", ".tabelle.html.tmp" + f, false, false, false},
        {"the page's file of a number now another program's", ".tabelle.html.tmp" + QString::fromLatin1(fremd), false, false, false},
        {"the page's file of this program running", ".tabelle.html.tmp" + eigen, false, true, true},
        {"another page's file of an ended program", ".vorschau.html.tmp" + f, false, true, false},
        {"another page's file of this program running", ".vorschau.html.tmp" + eigen, false, true, true},
        {"a user's file: letters after tmp", ".tabelle.html.tmp12ab", false, true, true},
        {"a user's file: not hidden", "tabelle.html.tmp" + f, false, true, true},
        {"a user's file: more after the number", ".tabelle.html.tmp" + f + ".1", false, true, true},
        {"a user's file: not beside a page", ".notiz.txt.tmp" + f, false, true, true},
        {"a user's file: only a number", ".tmp" + f, false, true, true},
        {"a folder of that name", ".archiv.html.tmp" + f, true, true, true},
    };
}

void RestAnlegen(const QDir& dir, const Rest& r)
{
    if (r.ordner) {
        ASSERT_TRUE(dir.mkpath(r.name));
        return;
    }
    QFile d(dir.filePath(r.name));
    ASSERT_TRUE(d.open(QIODevice::WriteOnly));
    d.write("des Benutzers");
}
}

TEST(AtomareDatei, KeptPageFilesGoWithTheirProgram)
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath("tabelle.html");
    FremderProzess fremd;
    ASSERT_GT(fremd.p.processId(), 0);
    const std::vector<Rest> reste = Reste(FreieNummer(), fremd.Nummer());
    for (const Rest& r : reste)
        RestAnlegen(QDir(dir.path()), r);
    // The test program runs on in the parent: what the child left of it is a running one's.
    const int code = ImKindprozess([&] {
        if (!Seite(pfad, {"eins"}) || !Seite(pfad, {"zwei"}))
            return 1;
        if (!QFileInfo::exists(dir.filePath(".tabelle.html.tmp" + QString::number(::getpid()))))
            return 2;
        std::exit(0);   // as a program ends
    });
    EXPECT_EQ(code, 0) << "1: a write failed, 2: no file kept";
    EXPECT_EQ(Inhalt(pfad), "zwei");
    QStringList bleiben{"tabelle.html"};
    for (const Rest& r : reste) {
        EXPECT_EQ(QFileInfo::exists(dir.filePath(r.name)), r.nachSeite) << r.fall;
        if (r.nachSeite)
            bleiben << r.name;
    }
    bleiben.sort();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name), bleiben)
        << "the child's own kept file went with it";
}

TEST(AtomareDatei, AStartTakesAwayWhatEndedProgramsLeftOfAnyPage)
{
    QTemporaryDir dir;
    FremderProzess fremd;
    ASSERT_GT(fremd.p.processId(), 0);
    const std::vector<Rest> reste = Reste(FreieNummer(), fremd.Nummer());
    for (const Rest& r : reste)
        RestAnlegen(QDir(dir.path()), r);
    VerwaisteSeitenEntfernen(dir.path());
    for (const Rest& r : reste) {
        EXPECT_EQ(QFileInfo::exists(dir.filePath(r.name)), r.nachStart) << r.fall;
        if (r.nachStart && !r.ordner) {
            EXPECT_EQ(Inhalt(dir.filePath(r.name)), "des Benutzers") << r.fall;
        }
    }
    // A process that has ended and waits for its parent runs no more either.
    const pid_t zombie = fork();
    if (zombie == 0)
        _exit(0);
    ASSERT_GT(zombie, 0);
    for (int i = 0; i < 500; ++i) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(zombie));
        if (stat.open(QIODevice::ReadOnly) && stat.readAll().contains(") Z "))
            break;
        QThread::msleep(10);
    }
    const QString seinerWar = dir.filePath(".startseite.html.tmp" + QString::number(zombie));
    RestAnlegen(QDir(dir.path()), Rest{"", QFileInfo(seinerWar).fileName()});
    VerwaisteSeitenEntfernen(dir.path());
    EXPECT_FALSE(QFileInfo::exists(seinerWar));
    waitpid(zombie, nullptr, 0);
}

namespace {
// The files below dir this process holds open, as /proc names them ("... (deleted)" for a
// removed one).
QStringList OffeneDateien(const QString& dir)
{
    QStringList offen;
    for (const QString& fd : QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::System | QDir::Files)) {
        const QString ziel = QFile::symLinkTarget(QStringLiteral("/proc/self/fd/") + fd);
        if (ziel.startsWith(dir + u'/'))
            offen << ziel;
    }
    return offen;
}

QStringList Dateien(const QString& dir) { return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System); }
}

namespace {
enum class Endweg { Exit, SchnellesEnde, SchnellesEndeBeiSchreibern, ExitBeiSchreibern, ExitVonEinemSchreiber };

struct Endfall {
    const char* name;
    Endweg weg;
    int code;
};
}

// However a program that runs code at its end ends, nothing it kept of its pages stays: also
// while other threads write pages to the last moment, and for the fast end that leaves by
// _exit without the atexit stage. Each page holds one write whole.
TEST(AtomareDatei, KeptPageFilesGoAtEveryEndThatRunsCode)
{
    const Endfall faelle[] = {
        {"exit()", Endweg::Exit, 0},
        {"the fast end, exit() on the saving thread", Endweg::SchnellesEnde, 3},
        {"the fast end while threads write pages", Endweg::SchnellesEndeBeiSchreibern, 3},
        {"exit() while threads write pages", Endweg::ExitBeiSchreibern, 4},
        {"exit() from one of the threads that write pages", Endweg::ExitVonEinemSchreiber, 5},
    };
    for (const Endfall& fall : faelle)
        for (int runde = 0; runde < 10; ++runde) {
            SCOPED_TRACE(fall.name);
            QTemporaryDir dir;
            const auto text = [](int faden, int i) { return QByteArray(3000 + i % 7 * 500, char('a' + faden)) + QByteArray::number(i); };
            const int code = ImKindprozess([&] {
                std::optional<LaufSichern> sicherung;
                if (fall.weg == Endweg::SchnellesEnde || fall.weg == Endweg::SchnellesEndeBeiSchreibern)
                    sicherung.emplace([] {});
                for (int i = 0; i < 2; ++i)
                    if (!Seite(dir.filePath("haupt.html"), {text(0, i)}))
                        return 1;
                const bool schreiber = fall.weg != Endweg::Exit && fall.weg != Endweg::SchnellesEnde;
                std::atomic<int> geschrieben{0};
                for (int faden = 1; schreiber && faden <= 3; ++faden)
                    std::thread([&, faden] {
                        for (int i = 0;; ++i) {
                            Seite(dir.filePath(QStringLiteral("s%1-%2.html").arg(faden).arg(i % 3)), {text(faden, i)});
                            if (++geschrieben > 60 && faden == 1 && fall.weg == Endweg::ExitVonEinemSchreiber)
                                std::exit(fall.code);
                        }
                    }).detach();
                while (schreiber && geschrieben < 30)
                    std::this_thread::yield();
                if (fall.weg == Endweg::ExitVonEinemSchreiber)
                    for (;;)
                        Seite(dir.filePath("haupt.html"), {text(0, 2)});
                std::exit(fall.code);
            });
            ASSERT_EQ(code, fall.code) << "1: a write failed, -1: ended by a signal";
            for (const QString& name : Dateien(dir.path())) {
                EXPECT_FALSE(name.contains(QStringLiteral("tmp"))) << name.toStdString();
                // One letter 3000 times or more, then the write's number.
                const QByteArray inhalt = Inhalt(dir.filePath(name));
                qsizetype lauf = 0;
                while (lauf < inhalt.size() && inhalt.at(lauf) == inhalt.at(0))
                    ++lauf;
                const QByteArray nummer = inhalt.mid(lauf);
                EXPECT_TRUE(lauf >= 3000 && !nummer.isEmpty() &&
                            std::all_of(nummer.begin(), nummer.end(), [](char c) { return c >= '0' && c <= '9'; }))
                    << name.toStdString() << " holds no write whole";
            }
        }
}


TEST(AtomareDatei, APageIsRightWhateverHappenedToItsFilesBetweenWrites)
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath("seite.html");
    const QString versteckt = dir.filePath(".seite.html.tmp" + QString::number(::getpid()));
    auto zweiMal = [&] {
        return Seite(pfad, {"eins"}) && Seite(pfad, {"zwei, länger"}) && QFileInfo(versteckt).isFile();
    };
    auto fremd = [&](const QString& wo, const QByteArray& text) {
        QFile f(dir.filePath("neu"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        f.close();
        ASSERT_EQ(::rename(QFile::encodeName(f.fileName()).constData(), QFile::encodeName(wo).constData()), 0);
    };
    const QByteArray benutzer = "des Benutzers";
    const QString benutzerDatei = dir.filePath("eigenes.txt");
    {
        QFile f(benutzerDatei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(benutzer);
    }
    const std::vector<std::pair<const char*, std::function<void()>>> faelle{
        {"hidden file removed", [&] { ASSERT_TRUE(QFile::remove(versteckt)); }},
        {"hidden file replaced", [&] { fremd(versteckt, "fremd, sehr viel länger als jede Seite hier"); }},
        {"hidden file grown in place", [&] {
             QFile f(versteckt);
             ASSERT_TRUE(f.open(QIODevice::Append));
             f.write(QByteArray(5000, 'x'));
         }},
        {"page replaced", [&] { fremd(pfad, "fremd"); }},
        {"page removed", [&] { ASSERT_TRUE(QFile::remove(pfad)); }},
        {"page written by the one-off way", [&] { ASSERT_TRUE(ErsetzenOhneSync(pfad, "einmalig")); }},
        {"page a link", [&] {
             ASSERT_TRUE(QFile::remove(pfad));
             ASSERT_TRUE(QFile::link(QStringLiteral("eigenes.txt"), pfad));
         }},
        {"both swapped", [&] {
             ASSERT_EQ(::renameat2(AT_FDCWD, QFile::encodeName(pfad).constData(), AT_FDCWD,
                                   QFile::encodeName(versteckt).constData(), RENAME_EXCHANGE), 0);
         }},
    };
    for (const auto& [fall, tun] : faelle) {
        SCOPED_TRACE(fall);
        ASSERT_TRUE(zweiMal());
        tun();
        bool mitStand = false;   // the page's state as a caller looked at it just before, and after
        for (const QByteArray& text : {QByteArray("drei"), QByteArray("vier, am längsten von allen"), QByteArray("fünf")}) {
            QString fehler;
            const QByteArrayView teil(text);
            struct stat vorher {}, nachher {}, jetzt {};
            const bool da = mitStand && ::lstat(QFile::encodeName(pfad).constData(), &vorher) == 0;
            ASSERT_TRUE(SeiteErsetzen(pfad, std::span(&teil, 1), &fehler, da ? &vorher : nullptr, &nachher)) << fehler.toStdString();
            ASSERT_EQ(::lstat(QFile::encodeName(pfad).constData(), &jetzt), 0);
            EXPECT_EQ(nachher.st_ino, jetzt.st_ino);
            EXPECT_EQ(nachher.st_ctim.tv_nsec, jetzt.st_ctim.tv_nsec);
            EXPECT_EQ(nachher.st_size, jetzt.st_size);
            mitStand = true;
            EXPECT_EQ(Inhalt(pfad), text);
            EXPECT_FALSE(QFileInfo(pfad).isSymLink());
        }
        EXPECT_EQ(Inhalt(benutzerDatei), benutzer);
        EXPECT_EQ(Dateien(dir.path()), (QStringList{".seite.html.tmp" + QString::number(::getpid()), "eigenes.txt", "seite.html"}));
        for (const QString& f : OffeneDateien(dir.path()))
            EXPECT_FALSE(f.endsWith(QStringLiteral(" (deleted)"))) << "a removed file is still held: " << f.toStdString();
    }
}

TEST(AtomareDatei, KeptPageFilesAreBoundedAndNotHandedToAChild)
{
    QTemporaryDir dir;
    for (int runde = 0; runde < 2; ++runde)
        for (int i = 0; i < 100; ++i) {
            const QString pfad = dir.filePath(QStringLiteral("seite%1.html").arg(i));
            const QByteArray text = QByteArray::number(runde * 1000 + i);
            ASSERT_TRUE(Seite(pfad, {text}));
            ASSERT_EQ(Inhalt(pfad), text);
        }
    const qsizetype offen = OffeneDateien(dir.path()).size();
    EXPECT_GT(offen, 0) << "the files of the last pages stay open";
    EXPECT_LE(offen, 64) << "two files each for a bounded number of pages";
    // A program started from here holds none of them.
    QProcess kind;
    kind.start(QStringLiteral("ls"), {QStringLiteral("-l"), QStringLiteral("/proc/self/fd/")});
    ASSERT_TRUE(kind.waitForFinished());
    const QByteArray liste = kind.readAllStandardOutput();
    EXPECT_TRUE(liste.contains("/proc/")) << liste.toStdString();
    EXPECT_FALSE(liste.contains(QFile::encodeName(dir.path()))) << liste.toStdString();
}

// Helper threads write pages side by side, more names than files are held, and two of
// them the same page at once: each page ends as its last write, the bound holds.
TEST(AtomareDatei, PagesWrittenSideBySideStayRightAndBounded)
{
    QTemporaryDir dir;
    constexpr int threads = 6, seiten = 30;
    std::atomic<int> fehlschlaege{0};
    for (int runde = 0; runde < 2; ++runde) {
        std::vector<std::thread> t;
        for (int n = 0; n < threads; ++n)
            t.emplace_back([&, n] {
                for (int i = 0; i < seiten; ++i) {
                    const QByteArray text = QByteArray(2000 + i, char('a' + n)) + QByteArray::number(runde);
                    fehlschlaege += !Seite(dir.filePath(QStringLiteral("s%1-%2.html").arg(n).arg(i)), {text});
                    fehlschlaege += !Seite(dir.filePath(QStringLiteral("gemeinsam.html")), {text});
                }
            });
        for (std::thread& x : t)
            x.join();
    }
    EXPECT_EQ(fehlschlaege, 0);
    for (int n = 0; n < threads; ++n)
        for (int i = 0; i < seiten; ++i)
            ASSERT_EQ(Inhalt(dir.filePath(QStringLiteral("s%1-%2.html").arg(n).arg(i))),
                      QByteArray(2000 + i, char('a' + n)) + '1');
    const QByteArray gemeinsam = Inhalt(dir.filePath(QStringLiteral("gemeinsam.html")));
    ASSERT_EQ(gemeinsam.size(), 2000 + seiten);   // one write whole, the last of some thread
    EXPECT_EQ(gemeinsam.count(gemeinsam.at(0)), 2000 + seiten - 1);
    EXPECT_TRUE(gemeinsam.endsWith("1"));
    EXPECT_LE(OffeneDateien(dir.path()).size(), 64);
}

TEST(AtomareDatei, LockSerialisesTwoProcesses)
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath("zaehler");
    ASSERT_TRUE(AtomarSchreiben(pfad, "0"));
    auto erhoehen = [&](int mal) {
        for (int i = 0; i < mal; ++i) {
            DateiSperre sperre(pfad);
            QFile f(pfad);
            f.open(QIODevice::ReadOnly);
            const int n = f.readAll().toInt();
            f.close();
            AtomarSchreiben(pfad, QByteArray::number(n + 1));
        }
    };
    const pid_t kind = fork();
    if (kind == 0) {
        erhoehen(200);
        _exit(0);
    }
    erhoehen(200);
    int status = 0;
    waitpid(kind, &status, 0);
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().toInt(), 400);
}
