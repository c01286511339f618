// The launcher's command lines, its program-folder check and the per-user copy.
#include "TestHilfen.h"
#include "Umgebungswert.h"
#include "platform/core/AtomareDatei.h"
#include "platform/core/OhneBenutzer.h"
#include "platform/core/Programmordner.h"
#include "platform/core/Prompter.h"
#include "platform/ipc/LokalerKanal.h"
#include "shared/ModulBenutzerkopie.h"
#include "shared/ModulRegistrierung.h"
#include "tools/launchgate/ModulLaunchgate.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <atomic>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <iostream>
#include <sys/mount.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// A file's or folder's rights in octal ("700"), "-" when it is not there.
std::string Rechte(const QString& pfad)
{
    struct stat st {};
    return ::stat(QFile::encodeName(pfad).constData(), &st) == 0 ? QString::number(st.st_mode & 07777, 8).toStdString()
                                                                 : std::string("-");
}

// What a start without arguments throws; empty when it runs through.
QString FehlerDesStarts()
{
    try {
        ModulLaunchgate::Main({});
    } catch (const Laufzeitfehler& e) {
        return e.Beschreibung;
    }
    return QString();
}

// A folder made read-only in place (mounted onto itself), where no right can be set.
struct NurLesbar {
    QByteArray pfad;
    bool eingehaengt = false;
    explicit NurLesbar(const QString& ordner) : pfad(QFile::encodeName(ordner))
    {
        eingehaengt = ::mount(pfad.constData(), pfad.constData(), nullptr, MS_BIND, nullptr) == 0;
        if (eingehaengt && ::mount(nullptr, pfad.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
            Aushaengen();
    }
    ~NurLesbar() { Aushaengen(); }
    void Aushaengen()
    {
        if (eingehaengt && ::umount(pfad.constData()) != 0)
            ::umount2(pfad.constData(), MNT_DETACH);
        eingehaengt = false;
    }
};

class Launchgate : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        F = tmp.filePath(QStringLiteral("programm/"));
        QDir().mkpath(F + QStringLiteral("gifs"));
        QDir().mkpath(F + QStringLiteral("Hyperlinks"));
        Plattform::ProgrammordnerSetzen(F);
        alteDaten = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(tmp.filePath(QStringLiteral("daten"))));
        // The launcher's one-per-user lock lives there: tests running side by side must
        // not take each other's.
        alteLaufzeit = qgetenv("XDG_RUNTIME_DIR");
        const QString laufzeit = tmp.filePath(QStringLiteral("laufzeit"));
        QDir().mkpath(laufzeit);
        QFile::setPermissions(laufzeit, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(laufzeit));
        for (const char* p : {"guidora", "nudgebell", "launchgate"})
            Schreiben(F + QString::fromLatin1(p), "#!/bin/sh\n", true);
        Schreiben(F + QStringLiteral("tvdaten.mdb"), "db");
        Schreiben(F + QStringLiteral("gifs/logo.gif"), "gif");
        Schreiben(F + QStringLiteral("Hyperlinks/a.html"), "html");
        ModulLaunchgate::StarterSetzen([this](const QString& p, const QStringList& a) {
            gestartet << QFileInfo(p).absoluteFilePath() + u'|' + a.join(u' ');
        });
    }
    void TearDown() override
    {
        ModulLaunchgate::WartegrenzeSetzen(0);
        ModulLaunchgate::StarterSetzen({});
        Plattform::SchreibschutzSimulieren({});
        Plattform::ProgrammordnerSetzen({});
        qputenv("XDG_DATA_HOME", alteDaten);
        qputenv("XDG_RUNTIME_DIR", alteLaufzeit);
    }
    static void Schreiben(const QString& pfad, const QByteArray& inhalt, bool programm = false)
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(inhalt);
        f.close();
        if (programm)
            f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
    static QByteArray Lesen(const QString& pfad)
    {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
    }
    QString Aufruf(const QString& ordner, const QString& programm, const QString& schalter) const
    {
        return QFileInfo(ordner + programm).absoluteFilePath() + u'|' + schalter;
    }
    // The installation's file, a minute newer than the one before, as a package brings it.
    void Installieren(const QString& name, const QByteArray& inhalt)
    {
        Schreiben(F + name, inhalt);
        QFile d(F + name);
        ASSERT_TRUE(d.open(QIODevice::ReadWrite));
        d.setFileTime(QDateTime::currentDateTime().addSecs(60 * ++m_installiert), QFileDevice::FileModificationTime);
    }
    // The lock a launcher of this user holds while it runs.
    static QString Sperrpfad() { return QDir(Ipc::Kanalordner()).filePath(QStringLiteral("launchgate-%1.lock").arg(getuid())); }

    QTemporaryDir tmp;
    QString F;
    QByteArray alteDaten;
    QByteArray alteLaufzeit;
    QStringList gestartet;
    int m_installiert = 0;
};

TEST_F(Launchgate, ALockFileThatCannotBeMadeIsSaidAndNotTakenForAnotherLauncher)
{
    // A file where the lock's folder should be, for the runtime and the cache folder alike.
    const QString datei = tmp.filePath(QStringLiteral("keinordner"));
    Schreiben(datei, "x");
    const Umgebungswert laufzeit("XDG_RUNTIME_DIR", QFile::encodeName(datei));
    const Umgebungswert cache("XDG_CACHE_HOME", QFile::encodeName(datei));
    const Laufzeitfehler e = FehlerVon([] { ModulLaunchgate::Main({}); });
    EXPECT_TRUE(e.Beschreibung.contains(QStringLiteral("XDG_RUNTIME_DIR"))) << e.Beschreibung.toStdString();
    EXPECT_TRUE(e.Beschreibung.contains(QStringLiteral("nicht gestartet"))) << e.Beschreibung.toStdString();
    EXPECT_TRUE(gestartet.isEmpty());
}

// Without a runtime folder the lock goes to the user's cache folder: a lock another account
// made first under the old name in the shared temp folder stops nothing.
TEST_F(Launchgate, ALockInTheSharedTempFolderStopsNoStart)
{
    const QString temp = tmp.filePath(QStringLiteral("temp"));
    QDir().mkpath(temp + QStringLiteral("/launchgate-%1.lock").arg(getuid()));
    const Umgebungswert tempWert("TMPDIR", QFile::encodeName(temp));
    const Umgebungswert cache("XDG_CACHE_HOME", QFile::encodeName(tmp.filePath(QStringLiteral("cache"))));
    const Umgebungswert laufzeit("XDG_RUNTIME_DIR", QByteArray());
    ModulLaunchgate::Main({});
    EXPECT_EQ(gestartet, QStringList{QFileInfo(F + QStringLiteral("guidora")).absoluteFilePath() + u'|'});
    EXPECT_TRUE(QFileInfo(tmp.filePath(QStringLiteral("cache/quintaro"))).isDir());
}

TEST_F(Launchgate, TheCommandLineChoosesTheTargetExactly)
{
    const struct {
        QStringList argumente;
        const char* programm;
        const char* schalter;
    } faelle[] = {
        {{}, "guidora", ""},
        {{"nudgebell"}, "nudgebell", "/m"},
        {{"nudgebell", "pcstart"}, "nudgebell", "/m /pcstart"},
        {{"baseforge"}, "baseforge", ""},
        {{"Nudgebell"}, "guidora", ""},
        {{"nudgebell "}, "guidora", ""},
        {{"nudgebell", "", "pcstart"}, "guidora", ""},
        {{"/m"}, "guidora", ""},
    };
    for (const auto& f : faelle) {
        gestartet.clear();
        ModulLaunchgate::Main(f.argumente);
        EXPECT_EQ(gestartet, QStringList{Aufruf(F, f.programm, f.schalter)}) << f.argumente.join('|').toStdString();
    }
    EXPECT_FALSE(QDir(ModulLaunchgate::Benutzerordner()).exists()) << "a writable folder makes no copy";
}

TEST_F(Launchgate, WithoutTheMainProgramNothingStarts)
{
    QFile::remove(F + QStringLiteral("guidora"));
    const Laufzeitfehler e = FehlerVon([] { ModulLaunchgate::Main({}); });
    EXPECT_EQ(e.Nummer, 1);
    EXPECT_EQ(e.Quelle, QStringLiteral("Start"));
    EXPECT_TRUE(e.Beschreibung.endsWith(QStringLiteral("Ordner:\r\n\r\n") + F)) << e.Beschreibung.toStdString();
    EXPECT_TRUE(gestartet.isEmpty());
}

TEST_F(Launchgate, AFolderItCannotWriteRunsFromTheUsersCopy)
{
    Plattform::SchreibschutzSimulieren(F);
    ModulLaunchgate::Main({QStringLiteral("nudgebell"), QStringLiteral("pcstart")});
    const QString U = ModulLaunchgate::Benutzerordner();
    EXPECT_TRUE(U.startsWith(tmp.filePath(QStringLiteral("daten/Velmora/Velmora Quintaro/")))) << U.toStdString();
    EXPECT_EQ(gestartet, QStringList{Aufruf(U, "launchgate", "nudgebell pcstart")});
    EXPECT_EQ(Lesen(U + QStringLiteral("tvdaten.mdb")), "db");
    EXPECT_EQ(Lesen(U + QStringLiteral("gifs/logo.gif")), "gif");
    EXPECT_EQ(Lesen(U + QStringLiteral("Hyperlinks/a.html")), "html");
    EXPECT_TRUE(QFileInfo(U + QStringLiteral("guidora")).isExecutable());

    // Run from the copy (writable), it starts its target there.
    gestartet.clear();
    Plattform::ProgrammordnerSetzen(U);
    ModulLaunchgate::Main({QStringLiteral("nudgebell"), QStringLiteral("pcstart")});
    EXPECT_EQ(gestartet, QStringList{Aufruf(U, "nudgebell", "/m /pcstart")});

    // A later start keeps the user's database, and marks the copy as the installation's.
    Schreiben(U + QStringLiteral("tvdaten.mdb"), "eigene Daten");
    Plattform::ProgrammordnerSetzen(F);
    Schreiben(F + QStringLiteral("tvdaten.mdb"), "neue Installation");
    gestartet.clear();
    ModulLaunchgate::Main({});
    EXPECT_EQ(gestartet, QStringList{Aufruf(U, "launchgate", "")});
    EXPECT_EQ(Lesen(U + QStringLiteral("tvdaten.mdb")), "eigene Daten");
    EXPECT_EQ(ModulBenutzerkopie::Installationsordner(U), QDir::cleanPath(F));

    // A copy cut short before its launcher was written is made again.
    Schreiben(F + QStringLiteral("guidora"), "#!/bin/sh\n# neu\n", true);
    QFile::remove(U + QStringLiteral("launchgate"));
    ModulLaunchgate::Main({});
    EXPECT_EQ(Lesen(U + QStringLiteral("guidora")), "#!/bin/sh\n# neu\n");
    EXPECT_EQ(Lesen(U + QStringLiteral("launchgate")), "#!/bin/sh\n");
}

// velmora.cfg (the listings server) is a configuration file: the installation's changed file
// replaces the copy's only while the user has not changed that one; a file the user changed
// stays, and the installation's new one goes beside it, with a message. A new time alone
// changes nothing; a copy without a record of what it took (made by an earlier version)
// keeps its file, and the installation's goes beside it once more, with the message.
TEST_F(Launchgate, TheUsersOwnSettingsFileStaysAndTheMakersNewOneGoesBesideIt)
{
    Plattform::SchreibschutzSimulieren(F);
    const QString U = ModulLaunchgate::Benutzerordner();
    const QString cfg = QStringLiteral("velmora.cfg");
    const auto installieren = [&](const QByteArray& inhalt) { Installieren(cfg, inhalt); };
    auto prompter = std::make_shared<SkriptPrompter>();
    Plattform::PrompterSetzen(prompter);
    installieren("server=alt\r\n");
    ModulLaunchgate::Main({});
    ASSERT_EQ(Lesen(U + cfg), "server=alt\r\n");
    QByteArray gesichert;
    const struct {
        const char* name;
        std::function<void()> schritt;
        QByteArray kopie, daneben;
        bool meldung;
    } faelle[] = {
        {"the user did not change it: the maker's new file replaces it", [&] { installieren("server=neu1\r\n"); },
         "server=neu1\r\n", "<fehlt>", false},
        {"the user sets a server of his own", [&] { Schreiben(U + cfg, "server=eigener\r\n"); }, "server=eigener\r\n",
         "<fehlt>", false},
        {"the installation's file gets a new time only", [&] { installieren(Lesen(F + cfg)); }, "server=eigener\r\n",
         "<fehlt>", false},
        {"the installation's file really changes", [&] { installieren("server=neu2\r\n"); }, "server=eigener\r\n",
         "server=neu2\r\n", true},
        {"nothing changed since", [] {}, "server=eigener\r\n", "server=neu2\r\n", false},
        {"a copy without a record",
         [&] {
             ASSERT_TRUE(QFile::remove(U + ".einstellungen-geliefert"));
             installieren(Lesen(F + cfg));
         },
         "server=eigener\r\n", "server=neu2\r\n", true},
        {"a record of sizes and times, as earlier copies kept",
         [&] {
             Schreiben(U + ".einstellungen-geliefert", "14\t1700000000000\tvelmora.cfg\n");
             installieren(Lesen(F + cfg));
         },
         "server=eigener\r\n", "server=neu2\r\n", true},
        {"after either, the installation's next change",
         [&] {
             gesichert = Lesen(U + ".einstellungen-geliefert");
             installieren("server=neu3\r\n");
         },
         "server=eigener\r\n", "server=neu3\r\n", true},
        {"a kill while the new file went beside, before its record",
         [&] {
             Schreiben(U + ".einstellungen-geliefert", gesichert);
             Schreiben(U + cfg + ".neu", "serv");
         },
         "server=eigener\r\n", "server=neu3\r\n", true},
        {"the user takes the new file over", [&] { Schreiben(U + cfg, Lesen(U + cfg + ".neu")); }, "server=neu3\r\n",
         "server=neu3\r\n", false},
        {"then the maker's next file replaces it again", [&] { installieren("server=neu4\r\n"); }, "server=neu4\r\n",
         "<fehlt>", false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        f.schritt();
        prompter->gezeigt.clear();
        gestartet.clear();
        ModulLaunchgate::Main({});
        EXPECT_EQ(gestartet, QStringList{Aufruf(U, "launchgate", "")});
        EXPECT_EQ(Lesen(U + cfg), f.kopie);
        EXPECT_EQ(Lesen(U + cfg + ".neu"), f.daneben);
        ASSERT_EQ(prompter->gezeigt.size(), f.meldung ? 1u : 0u);
        if (f.meldung) {
            EXPECT_EQ(prompter->gezeigt[0].text,
                      QStringLiteral("Sie haben die Datei „velmora.cfg“ in %1 geändert; Ihre Fassung bleibt, wie sie ist. Die neue "
                                     "Fassung der Installation liegt daneben als „velmora.cfg.neu“. Übernehmen Sie daraus, "
                                     "was Sie brauchen.")
                          .arg(U));
            // Titled with the product, not with the launcher's file name.
            EXPECT_EQ(Plattform::Boxtitel(prompter->gezeigt[0].titel), QStringLiteral("Velmora Quintaro"));
        }
    }
    Plattform::PrompterSetzen(nullptr);

    // Without a user, the message goes to the launcher's log in the copy.
    Plattform::VersteckterLaufSetzen(true);
    Schreiben(U + cfg, "server=wieder eigener\r\n");
    installieren("server=neu6\r\n");
    ModulLaunchgate::Main({});
    Plattform::VersteckterLaufSetzen(false);
    EXPECT_EQ(Lesen(U + cfg), "server=wieder eigener\r\n");
    EXPECT_EQ(Lesen(U + cfg + ".neu"), "server=neu6\r\n");
    const QString log = QString::fromUtf8(Lesen(U + Plattform::Programmlog()));
    // Without a title of its own the line names the program that wrote it.
    EXPECT_TRUE(log.contains(QCoreApplication::applicationName() + QStringLiteral(": Sie haben die Datei „velmora.cfg“ in ")) &&
                log.contains(QStringLiteral("daneben als „velmora.cfg.neu“. Übernehmen Sie daraus, was Sie brauchen. "
                                            "[ohne Benutzer: OK]")))
        << log.toStdString();
}

// The first velmora.cfg a package brings meets the user's own file (demoordner's, say): the
// copy took none from the installation, so it is the user's. It stays, and the installation's
// goes beside it with the message; one equal to the user's counts as taken, and the maker's
// next change replaces it.
TEST_F(Launchgate, TheMakersFirstSettingsFileGoesBesideTheUsersOwn)
{
    Plattform::SchreibschutzSimulieren(F);
    const QString U = ModulLaunchgate::Benutzerordner();
    const QString cfg = QStringLiteral("velmora.cfg");
    const auto installieren = [&](const QByteArray& inhalt) { Installieren(cfg, inhalt); };
    auto prompter = std::make_shared<SkriptPrompter>();
    Plattform::PrompterSetzen(prompter);
    ModulLaunchgate::Main({});
    ASSERT_TRUE(QFileInfo::exists(U + QStringLiteral("launchgate")));
    const struct {
        const char* name;
        std::function<void()> schritt;
        QByteArray kopie, daneben;
        bool meldung;
    } faelle[] = {
        {"the package brings none; the user sets a server of his own", [&] { Schreiben(U + cfg, "server=eigener\r\n"); },
         "server=eigener\r\n", "<fehlt>", false},
        {"the package's first file differs", [&] { installieren("server=hersteller1\r\n"); }, "server=eigener\r\n",
         "server=hersteller1\r\n", true},
        {"a kill after it went beside, before its record",
         [&] { Schreiben(U + ".einstellungen-geliefert", ""); }, "server=eigener\r\n", "server=hersteller1\r\n", true},
        {"nothing changed since", [] {}, "server=eigener\r\n", "server=hersteller1\r\n", false},
        {"the user takes it over, then the maker changes it",
         [&] {
             Schreiben(U + cfg, Lesen(U + cfg + ".neu"));
             installieren("server=hersteller2\r\n");
         },
         "server=hersteller2\r\n", "<fehlt>", false},
        {"the package drops it; the user sets his own again",
         [&] {
             ASSERT_TRUE(QFile::remove(F + cfg));
             Schreiben(U + cfg, "server=eigener2\r\n");
         },
         "server=eigener2\r\n", "<fehlt>", false},
        {"the package's file comes back equal to the user's", [&] { installieren("server=eigener2\r\n"); },
         "server=eigener2\r\n", "<fehlt>", false},
        {"the maker changes it, the user had not", [&] { installieren("server=hersteller3\r\n"); },
         "server=hersteller3\r\n", "<fehlt>", false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        f.schritt();
        prompter->gezeigt.clear();
        gestartet.clear();
        ModulLaunchgate::Main({});
        EXPECT_EQ(gestartet, QStringList{Aufruf(U, "launchgate", "")});
        EXPECT_EQ(Lesen(U + cfg), f.kopie);
        EXPECT_EQ(Lesen(U + cfg + ".neu"), f.daneben);
        ASSERT_EQ(prompter->gezeigt.size(), f.meldung ? 1u : 0u);
        if (f.meldung) {
            EXPECT_TRUE(prompter->gezeigt[0].text.startsWith(QStringLiteral("Sie haben die Datei „velmora.cfg“ in %1 geändert").arg(U)))
                << prompter->gezeigt[0].text.toStdString();
        }
    }
    Plattform::PrompterSetzen(nullptr);
}

// An empty velmora.cfg is what nudgebell leaves where the file is missing (every copy of an
// installation that brought none): it holds nothing of the user's, so the installation's file
// takes its place without a file beside it or a message, also after the copy's record.
TEST_F(Launchgate, AnEmptySettingsFileAsTheBellLeavesItTakesTheMakersFile)
{
    Plattform::SchreibschutzSimulieren(F);
    const QString U = ModulLaunchgate::Benutzerordner();
    const QString cfg = QStringLiteral("velmora.cfg");
    auto prompter = std::make_shared<SkriptPrompter>();
    Plattform::PrompterSetzen(prompter);
    ModulLaunchgate::Main({});
    const struct {
        const char* name;
        QByteArray installiert;
    } faelle[] = {
        {"the package's first file", "appname=Velmora Quintaro\r\n"},
        {"emptied again, the copy's record in place", "appname=Velmora Quintaro\r\n"},
        {"and the maker's next file", "appname=Velmora Quintaro\r\ntvdatenanzahltage=14\r\n"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Schreiben(U + cfg, "");
        if (Lesen(F + cfg) != f.installiert)
            Installieren(cfg, f.installiert);
        prompter->gezeigt.clear();
        ModulLaunchgate::Main({});
        EXPECT_EQ(Lesen(U + cfg), f.installiert);
        EXPECT_EQ(Lesen(U + cfg + ".neu"), "<fehlt>");
        EXPECT_TRUE(prompter->gezeigt.empty()) << prompter->gezeigt[0].text.toStdString();
    }
    // The user's own file after all this still stays.
    Schreiben(U + cfg, "appname=Eigener\r\n");
    Installieren(cfg, "appname=Velmora Quintaro\r\n");
    ModulLaunchgate::Main({});
    EXPECT_EQ(Lesen(U + cfg), "appname=Eigener\r\n");
    EXPECT_EQ(Lesen(U + cfg + ".neu"), "appname=Velmora Quintaro\r\n");
    Plattform::PrompterSetzen(nullptr);
}

// What an upgrade of the installation changed reaches the copy; what the user's programs
// wrote there stays.
TEST_F(Launchgate, TheCopyFollowsTheInstallation)
{
    const QString U = ModulLaunchgate::Benutzerordner();
    for (const char* n : {"guidora.cfg", "velmora.cfg", "quintaro.log", "startseite.html", "guidorahelp.html", "sender.lst",
                          "Hyperlinks/c.html"})
        Schreiben(F + QString::fromLatin1(n), "installiert");
    Schreiben(F + QStringLiteral("listfetch"), "alt", true);
    Schreiben(F + QStringLiteral("gleich"), "abcd");
    ASSERT_TRUE(ModulLaunchgate::BenutzerkopieAbgleichen(F, U).isEmpty());
    for (const char* n :
         {"tvdaten.mdb", "guidora.cfg", "velmora.cfg", "quintaro.log", "startseite.html", "sender.lst", "Hyperlinks/a.html"})
        Schreiben(U + QString::fromLatin1(n), "vom Benutzer");

    const struct {
        const char* datei;
        QByteArray installiert;   // written anew into the installation, a minute later
        QByteArray inDerKopie;    // what the copy holds afterwards
    } faelle[] = {
        {"guidora", "#!/bin/sh\n# 5.3\n", "#!/bin/sh\n# 5.3\n"},     // size differs
        {"listfetch", "neu", "neu"},                               // same size, other content
        {"gleich", "abcd", "abcd"},                                // only the time differs
        {"launchgate", "#!/bin/sh\n#2\n", "#!/bin/sh\n#2\n"},
        {"selfrenew", "dazu", "dazu"},                             // new in the installation
        {"gifs/logo.gif", "gif2", "gif2"},
        {"gifs/neu.gif", "neu", "neu"},
        {"Hyperlinks/a.html", "installiert neu", "vom Benutzer"},   // the user's programs wrote it
        {"Hyperlinks/b.html", "neu", "neu"},
        {"Hyperlinks/c.html", "installiert neu", "installiert neu"},  // as the installation gave it
        {"tvdaten.mdb", "leer", "vom Benutzer"},
        {"guidora.cfg", "installiert neu", "vom Benutzer"},
        {"velmora.cfg", "installiert neu", "vom Benutzer"},   // the maker's, but changed by the user
        {"quintaro.log", "installiert neu", "vom Benutzer"},
        {"startseite.html", "installiert neu", "vom Benutzer"},
        {"guidorahelp.html", "installiert neu", "installiert neu"},   // the help page is the installation's
        {"sender.lst", "installiert neu", "vom Benutzer"},
    };
    for (const auto& f : faelle) {
        const QString pfad = F + QString::fromLatin1(f.datei);
        Schreiben(pfad, f.installiert, true);
        QFile d(pfad);
        ASSERT_TRUE(d.open(QIODevice::ReadWrite));
        d.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
    }
    const QStringList ersetzt = ModulLaunchgate::BenutzerkopieAbgleichen(F, U);
    for (const auto& f : faelle)
        EXPECT_EQ(Lesen(U + QString::fromLatin1(f.datei)), f.inDerKopie) << f.datei;
    EXPECT_EQ(ersetzt, (QStringList{"guidora", "guidorahelp.html", "listfetch", "launchgate"}));
    EXPECT_EQ(Lesen(U + QStringLiteral("velmora.cfg.neu")), "installiert neu");
    EXPECT_TRUE(QFileInfo(U + QStringLiteral("selfrenew")).isExecutable());
    EXPECT_EQ(QFileInfo(U + QStringLiteral("gleich")).lastModified(), QFileInfo(F + QStringLiteral("gleich")).lastModified())
        << "a file found equal by content takes the installation's time";
    EXPECT_TRUE(ModulLaunchgate::BenutzerkopieAbgleichen(F, U).isEmpty()) << "an unchanged installation replaces nothing";
}

// A file of the copy that cannot be refreshed is named with its reason and stays as it was;
// a program file that cannot be keeps every program at its old version, so the copy never
// runs two versions side by side. Once the cause is gone, the next start takes the rest.
TEST_F(Launchgate, AFileThatCannotBeRefreshedIsNamedWithItsReason)
{
    const QString U = ModulLaunchgate::Benutzerordner();
    Schreiben(F + QStringLiteral("mendwell"), "alt", true);
    Schreiben(F + QStringLiteral("velmora.cfg"), "alt");
    ASSERT_TRUE(ModulLaunchgate::BenutzerkopieAbgleichen(F, U).isEmpty());
    const struct {
        const char* name;
        std::function<void()> hindernis;
        const char* datei;
        const char* grund;
        bool programmeNeu;
    } faelle[] = {
        {"a folder where a program goes", [&] { ASSERT_TRUE(QFile::remove(U + "mendwell") && QDir().mkpath(U + "mendwell")); },
         "mendwell", "An dieser Stelle liegt ein Ordner.", false},
        {"a data file refused", [&] { Plattform::SchreibschutzSimulieren(U + "velmora.cfg"); }, "velmora.cfg",
         "Zugriff verweigert.", true},
    };
    int version = 0;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const QByteArray neu = "v" + QByteArray::number(++version);
        for (const char* n : {"guidora", "mendwell", "velmora.cfg"}) {
            Schreiben(F + QString::fromLatin1(n), "#!/bin/sh\n# " + neu + "\n", QByteArray(n) != "velmora.cfg");
            QFile d(F + QString::fromLatin1(n));
            ASSERT_TRUE(d.open(QIODevice::ReadWrite));
            d.setFileTime(QDateTime::currentDateTime().addSecs(60 * version), QFileDevice::FileModificationTime);
        }
        const QByteArray guidoraVorher = Lesen(U + "guidora");
        f.hindernis();

        QStringList fehler;
        const QStringList ersetzt = ModulLaunchgate::BenutzerkopieAbgleichen(F, U, &fehler);
        const QString erwartet = U + QString::fromLatin1(f.datei) + QStringLiteral(": ") + QString::fromUtf8(f.grund);
        ASSERT_FALSE(fehler.isEmpty());
        EXPECT_EQ(fehler.first(), erwartet);
        EXPECT_EQ(Lesen(U + "guidora"), f.programmeNeu ? "#!/bin/sh\n# " + neu + "\n" : guidoraVorher);
        EXPECT_EQ(ersetzt.contains("guidora"), f.programmeNeu);
        EXPECT_FALSE(QFile::exists(U + "guidora.neu")) << "nothing waits beside its place";
        // Without a list to take them, the same failure raises, with the file and its reason.
        const Laufzeitfehler e = FehlerVon([&] { ModulLaunchgate::BenutzerkopieAbgleichen(F, U); });
        EXPECT_EQ(e.Nummer, 75);
        EXPECT_TRUE(e.Beschreibung.contains(erwartet)) << e.Beschreibung.toStdString();

        Plattform::SchreibschutzSimulieren({});
        QDir(U + "mendwell").removeRecursively();
        fehler.clear();
        ModulLaunchgate::BenutzerkopieAbgleichen(F, U, &fehler);
        EXPECT_TRUE(fehler.isEmpty()) << fehler.join('\n').toStdString();
        for (const char* n : {"guidora", "mendwell", "velmora.cfg"})
            EXPECT_EQ(Lesen(U + QString::fromLatin1(n)), "#!/bin/sh\n# " + neu + "\n") << n;
    }
}

// The launch goes on from the copy as it is, and says what it could not refresh; a new
// copy that cannot be made whole starts nothing and is made again next time.
TEST_F(Launchgate, TheLaunchSaysWhatItCouldNotRefreshAndAFirstCopyMustBeWhole)
{
    Plattform::SchreibschutzSimulieren(F);
    const QString U = ModulLaunchgate::Benutzerordner();
    QDir().mkpath(U + QStringLiteral("nudgebell"));
    const Laufzeitfehler e = FehlerVon([] { ModulLaunchgate::Main({}); });
    EXPECT_EQ(e.Nummer, 75);
    EXPECT_TRUE(e.Beschreibung.contains(U + QStringLiteral("nudgebell: An dieser Stelle liegt ein Ordner.")))
        << e.Beschreibung.toStdString();
    EXPECT_FALSE(QFile::exists(U + QStringLiteral("launchgate")));
    EXPECT_TRUE(gestartet.isEmpty());

    QDir(U + QStringLiteral("nudgebell")).removeRecursively();
    ModulLaunchgate::Main({});
    ASSERT_EQ(gestartet, QStringList{Aufruf(U, "launchgate", "")});

    Schreiben(F + QStringLiteral("gifs/logo.gif"), "gif, neu");
    QDir().mkpath(U + QStringLiteral("gifs/logo.gif.neu/x"));
    auto prompter = std::make_shared<SkriptPrompter>();
    Plattform::PrompterSetzen(prompter);
    gestartet.clear();
    ModulLaunchgate::Main({});
    Plattform::PrompterSetzen(nullptr);
    EXPECT_EQ(gestartet, QStringList{Aufruf(U, "launchgate", "")});
    ASSERT_EQ(prompter->gezeigt.size(), 1u);
    EXPECT_TRUE(prompter->gezeigt[0].text.contains(U + QStringLiteral("gifs/logo.gif: "))) << prompter->gezeigt[0].text.toStdString();
    EXPECT_EQ(Lesen(U + QStringLiteral("gifs/logo.gif")), "gif");
}

// The override of the program folder names the installation; the copy's launcher must not
// see it, or it would find the folder unwritable and start the copy again.
TEST_F(Launchgate, TheCopysLauncherDoesNotInheritTheProgramFolderOverride)
{
    qputenv("QUINTARO_PROGRAMMORDNER", QFile::encodeName(F));
    Plattform::SchreibschutzSimulieren(F);
    QStringList geerbt;
    ModulLaunchgate::StarterSetzen([&](const QString& p, const QStringList& a) {
        gestartet << QFileInfo(p).absoluteFilePath() + u'|' + a.join(u' ');
        geerbt << QString::fromLocal8Bit(qgetenv("QUINTARO_PROGRAMMORDNER"));
    });
    const QString U = ModulLaunchgate::Benutzerordner();
    ModulLaunchgate::Main({QStringLiteral("nudgebell")});
    EXPECT_EQ(gestartet, QStringList{Aufruf(U, "launchgate", "nudgebell")});
    EXPECT_EQ(geerbt, QStringList{QString()});

    // Called through a program's link, the program runs from the copy with its arguments.
    qputenv("QUINTARO_PROGRAMMORDNER", QFile::encodeName(F));
    gestartet.clear();
    geerbt.clear();
    ModulLaunchgate::Main({QStringLiteral("/hidden"), QStringLiteral("/liveupdate")}, QStringLiteral("listfetch"));
    EXPECT_EQ(gestartet, QStringList{Aufruf(U, "listfetch", "/hidden /liveupdate")});
    EXPECT_EQ(geerbt, QStringList{QString()});
    qunsetenv("QUINTARO_PROGRAMMORDNER");
}

TEST_F(Launchgate, ALinkNameRunsThatProgramWithItsArguments)
{
    const struct {
        const char* name;
        QStringList argumente;
        QString erwartet;
    } faelle[] = {
        {"guidora", {"--help"}, Aufruf(F, "guidora", "--help")},
        {"nudgebell", {"/m", "/pcstart"}, Aufruf(F, "nudgebell", "/m /pcstart")},
        {"listfetch", {}, Aufruf(F, "listfetch", "")},
        {"launchgate", {"nudgebell"}, Aufruf(F, "nudgebell", "/m")},
        {"baseforge", {}, Aufruf(F, "guidora", "")},
    };
    for (const auto& f : faelle) {
        gestartet.clear();
        ModulLaunchgate::Main(f.argumente, QString::fromLatin1(f.name));
        EXPECT_EQ(gestartet, QStringList{f.erwartet}) << f.name;
    }
}

// After the package was removed, the copy's launcher starts nothing and takes its start
// at log-on away.
TEST_F(Launchgate, ACopyWhoseInstallationIsGoneStartsNothing)
{
    const QByteArray alteKonfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(tmp.filePath(QStringLiteral("konfig"))));
    Plattform::SchreibschutzSimulieren(F);
    ModulLaunchgate::Main({});
    const QString U = ModulLaunchgate::Benutzerordner();
    const QString run = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run");
    ModulRegistrierung::RegSchluesselAnlegen(HKEY_CURRENT_USER, run, {});
    ASSERT_TRUE(ModulRegistrierung::RegWertSchreiben(HKEY_CURRENT_USER, run, QStringLiteral("Nudgebell"),
                                                     Variant(u'"' + U + QStringLiteral("launchgate.exe\" nudgebell pcstart"))));
    const QByteArray eintrag = Lesen(ModulRegistrierung::AutostartDatei(QStringLiteral("Nudgebell")));
    EXPECT_TRUE(eintrag.contains("\nExec=" + F.toUtf8() + "launchgate nudgebell pcstart\n")) << eintrag.toStdString();
    EXPECT_TRUE(eintrag.contains("\nTryExec=" + F.toUtf8() + "launchgate\n")) << eintrag.toStdString();

    QFile::remove(F + QStringLiteral("launchgate"));
    gestartet.clear();
    Plattform::ProgrammordnerSetzen(U);
    const Laufzeitfehler e = FehlerVon([] { ModulLaunchgate::Main({QStringLiteral("nudgebell"), QStringLiteral("pcstart")}); });
    EXPECT_TRUE(e.Beschreibung.startsWith(QStringLiteral("Quintaro ist nicht mehr installiert"))) << e.Beschreibung.toStdString();
    EXPECT_TRUE(gestartet.isEmpty());
    EXPECT_FALSE(QFile::exists(ModulRegistrierung::AutostartDatei(QStringLiteral("Nudgebell"))));
    qputenv("XDG_CONFIG_HOME", alteKonfig);
}

// The copy holds the user's settings, database and appointments, and is the user's alone: a
// new copy is made so, one that an earlier version left open to every account is closed at
// its next start. The folders above it and the installation keep their rights. Where the
// rights cannot be set, that is said, and the start goes on.
TEST_F(Launchgate, TheCopyIsTheUsersAlone)
{
    Plattform::SchreibschutzSimulieren(F);
    const QString U = ModulLaunchgate::Benutzerordner();
    const QString oben = QFileInfo(QDir(U).absolutePath()).path();
    const std::string installation = Rechte(F), datenbank = Rechte(F + QStringLiteral("tvdaten.mdb"));
    const mode_t maske = ::umask(022);
    ModulLaunchgate::Main({});
    EXPECT_EQ(gestartet, QStringList{Aufruf(U, "launchgate", "")});
    EXPECT_EQ(Rechte(U), "700");
    EXPECT_EQ(Rechte(oben), "755") << "the folder above the copy is made as any folder";
    EXPECT_EQ(Lesen(U + QStringLiteral("tvdaten.mdb")), "db");

    ASSERT_EQ(::chmod(QFile::encodeName(U).constData(), 0755), 0);  // as an earlier version made it
    gestartet.clear();
    ModulLaunchgate::Main({});
    EXPECT_EQ(gestartet, QStringList{Aufruf(U, "launchgate", "")});
    EXPECT_EQ(Rechte(U), "700");
    EXPECT_EQ(Rechte(oben), "755");
    EXPECT_EQ(Rechte(F), installation);
    EXPECT_EQ(Rechte(F + QStringLiteral("tvdaten.mdb")), datenbank);
    ::umask(maske);

    if (::geteuid() != 0) {
        std::cout << "Ein Ordner ohne Rechte wird nur als root geprüft (er wird schreibgeschützt eingehängt)." << std::endl;
        return;
    }
    ASSERT_EQ(::chmod(QFile::encodeName(U).constData(), 0755), 0);
    static QStringList meldungen;
    meldungen.clear();
    {
        NurLesbar nurLesbar(U);
        ASSERT_TRUE(nurLesbar.eingehaengt) << std::strerror(errno);
        const QtMessageHandler vorher =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) { meldungen << m; });
        gestartet.clear();
        const QString fehler = FehlerDesStarts();
        qInstallMessageHandler(vorher);
        EXPECT_TRUE(fehler.isEmpty()) << fehler.toStdString();
        EXPECT_EQ(gestartet, QStringList{Aufruf(U, "launchgate", "")});
    }
    EXPECT_TRUE(meldungen.contains(QStringLiteral("Der Ordner „%1“ kann nicht nur für Sie zugänglich gemacht werden: Zugriff "
                                                  "verweigert. Andere Konten dieses Rechners können Ihre Einstellungen, "
                                                  "Termine und TV-Daten darin womöglich lesen.")
                                       .arg(QDir(U).absolutePath())))
        << meldungen.join(u'\n').toStdString();
    EXPECT_EQ(Rechte(U), "755");
    ModulLaunchgate::Main({});
    EXPECT_EQ(Rechte(U), "700") << "the next start closes it";
}

// A refresh that replaces the file of a program still running from the copy says so.
TEST_F(Launchgate, ARefreshUnderARunningProgramSaysSo)
{
    Plattform::SchreibschutzSimulieren(F);
    ModulLaunchgate::Main({});
    const QString U = ModulLaunchgate::Benutzerordner();
    ASSERT_TRUE(QFile::remove(U + QStringLiteral("nudgebell")));
    ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), U + QStringLiteral("nudgebell")));
    QProcess laeuft;
    laeuft.start(U + QStringLiteral("nudgebell"), {QStringLiteral("300")});
    ASSERT_TRUE(laeuft.waitForStarted());
    Schreiben(F + QStringLiteral("nudgebell"), "#!/bin/sh\n# 5.3\n", true);
    auto prompter = std::make_shared<SkriptPrompter>();
    Plattform::PrompterSetzen(prompter);
    gestartet.clear();
    ModulLaunchgate::Main({});
    Plattform::PrompterSetzen(nullptr);
    laeuft.kill();
    laeuft.waitForFinished();
    ASSERT_EQ(prompter->gezeigt.size(), 1u);
    EXPECT_TRUE(prompter->gezeigt[0].text.endsWith(QStringLiteral("nächsten Start: nudgebell"))) << prompter->gezeigt[0].text.toStdString();
    EXPECT_EQ(Lesen(U + QStringLiteral("nudgebell")), "#!/bin/sh\n# 5.3\n");
    EXPECT_EQ(gestartet, QStringList{Aufruf(U, "launchgate", "")});
}

// A start while another launcher of this user is still at work (making the copy, say) waits
// for it and then runs: here two scheduled updates, started through the link on the PATH.
TEST_F(Launchgate, StartsDuringAnotherLaunchWaitForItAndThenRun)
{
    Schreiben(F + QStringLiteral("listfetch"), "#!/bin/sh\necho \"lief $*\"\n", true);
    const QString link = tmp.filePath(QStringLiteral("listfetch"));
    ASSERT_TRUE(QFile::link(QStringLiteral(QUINTARO_BIN_DIR "/launchgate"), link));
    QLockFile erste(Sperrpfad());
    ASSERT_TRUE(erste.tryLock(0));
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("QUINTARO_PROGRAMMORDNER"), F);
    QProcess starts[2];
    QByteArray fehlerausgabe[2];
    for (QProcess& p : starts) {
        p.setProcessEnvironment(umgebung);
        p.start(link, {QStringLiteral("/hidden")});
        ASSERT_TRUE(p.waitForStarted());
    }
    // Each says that it waits; until the first one is done, neither runs.
    for (int i = 0; i < 2; ++i) {
        const QDeadlineTimer frist(120000);
        while (!fehlerausgabe[i].contains("wartet darauf") && starts[i].state() == QProcess::Running && !frist.hasExpired()) {
            starts[i].waitForReadyRead(1000);
            fehlerausgabe[i] += starts[i].readAllStandardError();
        }
        fehlerausgabe[i] += starts[i].readAllStandardError();
        ASSERT_TRUE(fehlerausgabe[i].contains(
            "Ein anderer Start des Quintaros (Prozess " + QByteArray::number(getpid()) + ") ist noch nicht fertig."))
            << i << ": " << fehlerausgabe[i].toStdString();
        EXPECT_EQ(starts[i].state(), QProcess::Running) << i;
    }
    for (QProcess& p : starts)
        EXPECT_EQ(p.readAllStandardOutput(), "");
    erste.unlock();
    for (QProcess& p : starts) {
        ASSERT_TRUE(p.waitForFinished(120000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        EXPECT_EQ(p.readAllStandardOutput(), "lief /hidden\n");
    }
}

// The other launcher shows progress by the time of its lock file: a long copy is waited for
// beyond the limit; one that stops moving is given up, with a German message and error 1.
TEST_F(Launchgate, AStartGivesUpOnlyWhenTheOtherLauncherStopsMoving)
{
    ModulLaunchgate::WartegrenzeSetzen(1000);
    {
        SCOPED_TRACE("the other one stands still");
        QLockFile erste(Sperrpfad());
        ASSERT_TRUE(erste.tryLock(0));
        const Laufzeitfehler e = FehlerVon([] { ModulLaunchgate::Main({}); });
        EXPECT_EQ(e.Nummer, 1);
        EXPECT_EQ(e.Beschreibung, QStringLiteral("Ein anderer Start des Quintaros (Prozess %1) ist seit 1 Sekunden nicht "
                                                 "weitergekommen. Dieser Start wird nicht ausgeführt; bitte versuchen Sie es "
                                                 "später noch einmal.")
                                      .arg(getpid()));
        EXPECT_TRUE(gestartet.isEmpty());
    }
    {
        SCOPED_TRACE("the other one was killed and left its lock");
        QProcess andere;
        andere.start(QStringLiteral("sleep"), {QStringLiteral("300")});
        ASSERT_TRUE(andere.waitForStarted());
        const qint64 pid = andere.processId();
        andere.kill();
        andere.waitForFinished();
        Schreiben(Sperrpfad(), QByteArray::number(pid) + "\nlaunchgate\n\n");
        ModulLaunchgate::Main({});
        EXPECT_EQ(gestartet, QStringList{Aufruf(F, "guidora", "")});
        gestartet.clear();
    }
    SCOPED_TRACE("the other one goes on working three times as long as the limit");
    std::promise<void> gesperrt;
    std::thread andere([&] {
        QLockFile erste(Sperrpfad());
        if (!erste.tryLock(0))
            return gesperrt.set_value();
        gesperrt.set_value();
        const QByteArray pfad = QFile::encodeName(Sperrpfad());
        for (int i = 0; i < 30; ++i) {
            ::utimensat(AT_FDCWD, pfad.constData(), nullptr, 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    gesperrt.get_future().wait();
    ModulLaunchgate::Main({});
    andere.join();
    EXPECT_EQ(gestartet, QStringList{Aufruf(F, "guidora", "")});
}

// The line of a start that waits goes to the log of the folder its programs run from: the
// copy's for an account that cannot write the program folder, else the program folder's.
TEST_F(Launchgate, TheWaitingLineGoesToTheLogOfTheFolderTheProgramsRunFrom)
{
    const QString U = ModulLaunchgate::Benutzerordner();
    const struct {
        const char* name;
        bool schreibgeschuetzt;
        QString log, ohne;
        QString programm;
    } faelle[] = {
        {"the program folder cannot be written", true, U + Plattform::Programmlog(), F + Plattform::Programmlog(),
         Aufruf(U, "launchgate", "")},
        {"the program folder can be written", false, F + Plattform::Programmlog(), U + Plattform::Programmlog(),
         Aufruf(F, "guidora", "")},
    };
    ModulLaunchgate::WartegrenzeSetzen(30000);
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        QDir(U).removeRecursively();
        QFile::remove(F + Plattform::Programmlog());
        Plattform::SchreibschutzSimulieren(f.schreibgeschuetzt ? F : QString());
        // The other launcher lets go once the waiting one has said so in the log.
        std::promise<void> gesperrt;
        std::atomic<bool> fertig{false};
        // The copy's folder as the waiting line left it, before the copy was made.
        std::string beimWarten;
        std::thread andere([&] {
            QLockFile erste(Sperrpfad());
            const bool ok = erste.tryLock(0);
            gesperrt.set_value();
            const QDeadlineTimer frist(120000);
            while (ok && !fertig && !Lesen(f.log).contains("Dieser Start wartet darauf") && !frist.hasExpired())
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            beimWarten = Rechte(U);
        });
        gesperrt.get_future().wait();
        gestartet.clear();
        const QString fehler = FehlerDesStarts();
        fertig = true;
        andere.join();
        EXPECT_TRUE(fehler.isEmpty()) << fehler.toStdString();
        EXPECT_EQ(gestartet, QStringList{f.programm});
        EXPECT_TRUE(Lesen(f.log).contains("Ein anderer Start des Quintaros (Prozess " + QByteArray::number(getpid()) +
                                          ") ist noch nicht fertig. Dieser Start wartet darauf und läuft danach weiter."))
            << Lesen(f.log).toStdString();
        EXPECT_FALSE(Lesen(f.ohne).contains("wartet darauf"));
        if (f.schreibgeschuetzt) {
            EXPECT_EQ(beimWarten, "700") << "the copy's folder made for the line is the user's alone from the start";
        }
    }
}

// A terminal's question through a program's link (help, version, a switch the program does
// not know) goes to the installation's program at once: no copy is made, no other launcher
// waited for. Any other command line through the link still waits and runs from the copy.
TEST_F(Launchgate, ATerminalQuestionThroughALinkGoesToTheInstallationAtOnce)
{
    Plattform::SchreibschutzSimulieren(F);
    ModulLaunchgate::WartegrenzeSetzen(1000);
    QLockFile andere(Sperrpfad());
    ASSERT_TRUE(andere.tryLock(0));
    const struct {
        const char* name;
        QStringList argumente;
    } faelle[] = {
        {"listfetch", {"--version"}},
        {"listfetch", {"/hidden", "--help"}},
        {"guidora", {"-h"}},
        {"guidora", {"--bogus"}},
        {"nudgebell", {"/m", "--version"}},
        {"nudgebell", {"--"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.argumente.join(u' ').toStdString());
        gestartet.clear();
        ModulLaunchgate::Main(f.argumente, QString::fromLatin1(f.name));
        EXPECT_EQ(gestartet, QStringList{Aufruf(F, QString::fromLatin1(f.name), f.argumente.join(u' '))});
    }
    EXPECT_FALSE(QDir(ModulLaunchgate::Benutzerordner()).exists());
    const Laufzeitfehler e = FehlerVon([] { ModulLaunchgate::Main({QStringLiteral("/hidden"), QStringLiteral("-x")}, QStringLiteral("listfetch")); });
    EXPECT_TRUE(e.Beschreibung.contains(QStringLiteral("nicht weitergekommen"))) << e.Beschreibung.toStdString();
    andere.unlock();
    gestartet.clear();
    ModulLaunchgate::Main({QStringLiteral("/hidden")}, QStringLiteral("listfetch"));
    EXPECT_EQ(gestartet, QStringList{Aufruf(ModulLaunchgate::Benutzerordner(), "listfetch", "/hidden")});
}

}
