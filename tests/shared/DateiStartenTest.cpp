#include "IpcHilfen.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/ipc/Prozesse.h"
#include "shared/ModulDateiStarten.h"
#include "shared/ModulShellWait.h"

#include <QDir>
#include <fcntl.h>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <unistd.h>

using namespace ModulDateiStarten;

namespace {

// The helper started by the code under test writes its folder, arguments and show command.
class DateiStartenTest : public ::testing::Test {
protected:
    QTemporaryDir basis;
    QString ordner;
    QString programm;
    QString protokoll;
    QByteArray alterPfad = qgetenv("PATH");

    void SetUp() override
    {
        ordner = basis.path() + QStringLiteral("/Start Ordner");
        QDir().mkpath(ordner);
        programm = IpcTest::HelferKopieren(ordner, QStringLiteral("prog"));
        protokoll = basis.path() + QStringLiteral("/protokoll.txt");
        qputenv("IPC_HELFER_PROTOKOLL", protokoll.toLocal8Bit());
    }
    void TearDown() override
    {
        qunsetenv("IPC_HELFER_PROTOKOLL");
        qputenv("PATH", alterPfad);
    }
    // Folder, arguments, show command.
    QStringList Protokoll()
    {
        QByteArray inhalt;
        IpcTest::WartenBis([&] {
            QFile f(protokoll);
            inhalt = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
            return inhalt.count('\n') >= 3;
        });
        return inhalt.isEmpty() ? QStringList() : QString::fromUtf8(inhalt).split(QLatin1Char('\n'));
    }
    static Laufzeitfehler FehlerVon(const QString& datei, const QString& parameter = {})
    {
        try {
            DateiStarten(datei, parameter, 1);
        } catch (const Laufzeitfehler& e) {
            return e;
        }
        return Laufzeitfehler(0, QStringLiteral("kein Fehler"));
    }
};

TEST_F(DateiStartenTest, SchalterImDateitextWerdenZuParameternImOrdnerDerDatei)
{
    DateiStarten(programm + QStringLiteral(" /m /CreateTermin"), QStringLiteral("  "), 1);
    const QStringList p = Protokoll();
    ASSERT_EQ(p.size(), 4);
    EXPECT_EQ(p[0], QDir(ordner).canonicalPath());
    EXPECT_EQ(p[1], QStringLiteral("/m\x1f/CreateTermin"));
    EXPECT_EQ(p[2], QStringLiteral("1"));
}

TEST_F(DateiStartenTest, ParameterWerdenOhneShellAlsArgumenteUebergeben)
{
    DateiStarten(programm + QStringLiteral(".exe"), QStringLiteral("/commandtext=\"Aktivieren jetzt\" $(rm -rf x);"), 6);
    const QStringList p = Protokoll();
    ASSERT_EQ(p.size(), 4);
    EXPECT_EQ(p[1], QStringLiteral("/commandtext=Aktivieren jetzt\x1f$(rm\x1f-rf\x1fx);"));
    EXPECT_EQ(p[2], QStringLiteral("7"));  // minimised without focus
}

TEST_F(DateiStartenTest, MitParameternBleibtDerDateitextUngeteilt)
{
    const Laufzeitfehler e = FehlerVon(programm + QStringLiteral(" /m"), QStringLiteral("/x"));
    EXPECT_EQ(e.Nummer, 1);
    // "/m" is taken as the last part of the path.
    EXPECT_EQ(e.Beschreibung, QStringLiteral("Path not found\r\n") + programm + QStringLiteral(" /m"));
}

TEST_F(DateiStartenTest, FehlertexteNachUrsache)
{
    struct Fall {
        QString datei, text;
    } faelle[] = {
        {ordner + QStringLiteral("/fehlt"), QStringLiteral("File not found\r\n") + ordner + QStringLiteral("/fehlt")},
        {basis.path() + QStringLiteral("/kein/ordner/prog"),
         QStringLiteral("Path not found\r\n") + basis.path() + QStringLiteral("/kein/ordner/prog")},
        {QStringLiteral("regsvr32"), QStringLiteral("File not found\r\nregsvr32")},
        {ordner + QStringLiteral("/fehlt /m"), QStringLiteral("File not found\r\n") + ordner + QStringLiteral("/fehlt")},
    };
    for (const Fall& f : faelle) {
        const Laufzeitfehler e = FehlerVon(f.datei);
        EXPECT_EQ(e.Nummer, 1) << f.datei.toStdString();
        EXPECT_EQ(e.Beschreibung, f.text);
        EXPECT_EQ(e.Quelle, QString());
    }
}

TEST_F(DateiStartenTest, DokumentGehtAnXdgOpenOderHatKeineZuordnung)
{
    const QString dokument = ordner + QStringLiteral("/finder.txt");
    QFile d(dokument);
    ASSERT_TRUE(d.open(QIODevice::WriteOnly));
    d.close();

    // Without xdg-open on PATH there is no association.
    const QString leer = basis.path() + QStringLiteral("/leer");
    QDir().mkpath(leer);
    qputenv("PATH", leer.toLocal8Bit());
    EXPECT_EQ(FehlerVon(dokument).Beschreibung, QStringLiteral("No association for file extension\r\n") + dokument);

    // A stand-in xdg-open that is our helper writes what it was given.
    IpcTest::HelferKopieren(leer, QStringLiteral("xdg-open"));
    DateiStarten(dokument, {}, 1);
    const QStringList p = Protokoll();
    ASSERT_EQ(p.size(), 4);
    EXPECT_EQ(p[1], dokument);
}

// A started program gets the standard channels and no other open file of this program: one
// that outlives this program would keep them, and the web engine's helpers with them. The
// same for a program that goes on alone (in a session of its own), one followed to its end
// (as well) and one waited for.
TEST_F(DateiStartenTest, EinGestartetesProgrammErbtKeineOffeneDatei)
{
    const QString offen = basis.path() + QStringLiteral("/offen.txt");
    const int fd = ::open(QFile::encodeName(offen).constData(), O_CREAT | O_WRONLY, 0600);  // inheritable
    ASSERT_GE(fd, 0);
    const QString skript = ordner + QStringLiteral("/zeigen");
    QFile f(skript);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\nls -l /proc/$$/fd/ > \"$1.tmp\"\ncut -d' ' -f6 /proc/$$/stat >> \"$1.tmp\"\nmv \"$1.tmp\" \"$1\"\n");
    f.close();
    f.setPermissions(f.permissions() | QFile::ExeOwner);
    const struct {
        const char* name;
        bool eigeneSitzung;
        std::function<void(const QString& ausgabe)> starten;
    } faelle[] = {
        {"going on alone", true, [&](const QString& a) { DateiStarten(skript, QLatin1Char('"') + a + QLatin1Char('"'), 1); }},
        {"followed", true,
         [&](const QString& a) {
             qint64 pid = 0;
             DateiStarten(skript, QLatin1Char('"') + a + QLatin1Char('"'), 1, &pid);
             EXPECT_TRUE(IpcTest::WartenBis([pid] { return Plattform::Prozessergebnis(pid).has_value(); }));
         }},
        {"waited for", false,
         [&](const QString& a) { ModulShellWait::ProzessendeAbwarten(QLatin1Char('"') + skript + QStringLiteral("\" \"") + a + u'"', 1); }},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const QString ausgabe = basis.path() + QStringLiteral("/fd ") + QString::fromLatin1(fall.name);
        fall.starten(ausgabe);
        ASSERT_TRUE(IpcTest::WartenBis([&] { return QFile::exists(ausgabe); }));
        QFile a(ausgabe);
        ASSERT_TRUE(a.open(QIODevice::ReadOnly));
        QStringList zeilen = QString::fromLocal8Bit(a.readAll()).split(u'\n', Qt::SkipEmptyParts);
        ASSERT_FALSE(zeilen.isEmpty());
        const qint64 sitzung = zeilen.takeLast().toLongLong();
        EXPECT_FALSE(zeilen.join(u'\n').contains(QStringLiteral("offen.txt"))) << zeilen.join(u'\n').toStdString();
        EXPECT_EQ(sitzung != qint64(::getsid(0)), fall.eigeneSitzung) << sitzung;
    }
    ::close(fd);
}

// A program followed to its end: nothing while it runs, then its exit code (128 + the signal
// that ended it) once, and after that it is no child of this program any more.
TEST_F(DateiStartenTest, EinBegleitetesProgrammMeldetSeinEnde)
{
    const QString skript = ordner + QStringLiteral("/ende");
    const auto schreiben = [&](const QByteArray& rumpf) {
        QFile f(skript);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("#!/bin/sh\n" + rumpf + "\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    const struct {
        const char* rumpf;
        int signal;   // sent to it while it runs, 0: none
        int ergebnis;
    } faelle[] = {
        {"exit 0", 0, 0},
        {"exit 3", 0, 3},
        {"kill -KILL $$", 0, 128 + SIGKILL},
        {"exec sleep 600", SIGTERM, 128 + SIGTERM},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.rumpf);
        schreiben(fall.rumpf);
        qint64 pid = 0;
        DateiStarten(skript, {}, 1, &pid);
        ASSERT_GT(pid, 0);
        std::optional<int> ergebnis;
        if (fall.signal) {
            EXPECT_FALSE(Plattform::Prozessergebnis(pid).has_value());
            ::kill(pid_t(pid), fall.signal);
        }
        // Its end is the sign to wait for; the deadline only keeps a broken run from hanging.
        IpcTest::WartenBis([&] { return (ergebnis = Plattform::Prozessergebnis(pid)).has_value(); });
        EXPECT_EQ(ergebnis, fall.ergebnis);
        EXPECT_EQ(Plattform::Prozessergebnis(pid), -1);
    }

    // A program file that cannot be run is a failed start, as without following.
    QFile f(skript);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QByteArray("\x7f" "ELF\x01\x01", 6));
    f.close();
    qint64 pid = 0;
    try {
        DateiStarten(skript, {}, 1, &pid);
        ADD_FAILURE() << "kein Fehler";
    } catch (const Laufzeitfehler& e) {
        EXPECT_EQ(e.Beschreibung, QStringLiteral("Invalid EXE file or error in EXE image\r\n") + skript);
    }
    EXPECT_EQ(pid, 0);
}

TEST(DateiStarten, FensterstileUndTexte)
{
    const int erwartet[] = {0, 1, 2, 3, 4, 1, 7, 1, 1};
    for (int stil = 0; stil <= 8; ++stil)
        EXPECT_EQ(Anzeigebefehl(stil), erwartet[stil]) << stil;
    EXPECT_EQ(Anzeigebefehl(-1), 1);
    EXPECT_EQ(Fehlertext(5), QStringLiteral("Access denied"));
    EXPECT_EQ(Fehlertext(11), QStringLiteral("Invalid EXE file or error in EXE image"));
    EXPECT_EQ(Fehlertext(32), QStringLiteral("DLL not found"));
    for (int unbekannt : {0, 1, 4, 12, 25})
        EXPECT_EQ(Fehlertext(unbekannt), QStringLiteral("Unknown error"));
}

TEST(ProzessendeAbwarten, LiefertDenExitcode)
{
    QTemporaryDir basis;
    const QString ordner = basis.path() + QStringLiteral("/Mit Leer");
    QDir().mkpath(ordner);
    const QString prog = IpcTest::HelferKopieren(ordner, QStringLiteral("baseforge"));
    // An unquoted program path with a blank, a quoted one, and the ".exe" rule.
    EXPECT_EQ(ModulShellWait::ProzessendeAbwarten(prog + QStringLiteral(" exit 3"), 1), 3);
    EXPECT_EQ(ModulShellWait::ProzessendeAbwarten(QStringLiteral("\"") + prog + QStringLiteral("\" exit 0"), 1), 0);
    EXPECT_EQ(ModulShellWait::ProzessendeAbwarten(prog + QStringLiteral(".exe exit 7"), 1), 7);
    // Ended by a signal: not success.
    EXPECT_EQ(ModulShellWait::ProzessendeAbwarten(QStringLiteral("sh -c \"kill -TERM $$\""), 1), 128 + 15);
}

TEST(ProzessendeAbwarten, EinNichtStartbaresProgrammIstEinFehlerKeinExitcodeNull)
{
    QTemporaryDir basis;
    try {
        ModulShellWait::ProzessendeAbwarten(basis.path() + QStringLiteral("/fehlt /firstrepair"), 1);
        FAIL() << "kein Fehler";
    } catch (const Laufzeitfehler& e) {
        EXPECT_EQ(e.Nummer, 53);
    }
}

}
