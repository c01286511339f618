// The programs on the PATH answer a terminal's questions before they start anything, run
// themselves and through the launcher's links: their help, their version, and a switch they
// do not know.
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

QStringList Eintraege(const QString& ordner)
{
    return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
}

TEST(Terminal, HelpVersionAndUnknownSwitchesAreAnsweredWithoutStartingAnything)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    // The program folder holds nothing but the programs; the link named after a program
    // leads to the launcher, as on the PATH.
    const QString ordner = tmp.filePath(QStringLiteral("programm"));
    const QString links = tmp.filePath(QStringLiteral("bin"));
    const QString laufzeit = tmp.filePath(QStringLiteral("laufzeit"));
    const QString daten = tmp.filePath(QStringLiteral("daten"));
    for (const QString& o : {ordner, links, laufzeit, daten})
        ASSERT_TRUE(QDir().mkpath(o));
    QFile::setPermissions(laufzeit, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QStringList programme = {QStringLiteral("guidora"), QStringLiteral("nudgebell"), QStringLiteral("listfetch")};
    for (const QString& p : programme) {
        ASSERT_TRUE(QFile::link(QStringLiteral(QUINTARO_BIN_DIR "/") + p, ordner + u'/' + p));
        ASSERT_TRUE(QFile::link(QStringLiteral(QUINTARO_BIN_DIR "/launchgate"), links + u'/' + p));
    }
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("QUINTARO_PROGRAMMORDNER"), ordner);
    umgebung.insert(QStringLiteral("XDG_RUNTIME_DIR"), laufzeit);
    umgebung.insert(QStringLiteral("XDG_DATA_HOME"), daten);
    umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), tmp.filePath(QStringLiteral("konfiguration")));
    // Another launcher of this user is at work: a question waits for none.
    QLockFile andere(laufzeit + QStringLiteral("/launchgate-%1.lock").arg(getuid()));
    ASSERT_TRUE(andere.tryLock(0));

    const struct {
        QStringList argumente;
        int code;
        const char* ausgabe;  // %1 the program; on standard output for 0, else on standard error
    } faelle[] = {
        {{"--version"}, 0, "%1 (Velmora Quintaro) " QUINTARO_VERSION "\n"},
        {{"/hidden", "--version"}, 0, "%1 (Velmora Quintaro) " QUINTARO_VERSION "\n"},
        {{"--help"}, 0, "Aufruf: %1 [Schalter]\n"},
        {{"-h", "--bogus"}, 0, "Aufruf: %1 [Schalter]\n"},
        {{"--bogus"}, 2, "%1: unbekannter Schalter \"--bogus\"\nAufruf: %1 [Schalter]\n"},
        {{"/service", "--versions"}, 2, "%1: unbekannter Schalter \"--versions\"\nAufruf: %1 [Schalter]\n"},
    };
    for (const QString& p : programme) {
        for (const QString& weg : {QStringLiteral(QUINTARO_BIN_DIR), links}) {
            for (const auto& f : faelle) {
                SCOPED_TRACE((weg + u'/' + p + u' ' + f.argumente.join(u' ')).toStdString());
                QProcess prozess;
                prozess.setProcessEnvironment(umgebung);
                prozess.setWorkingDirectory(tmp.path());
                prozess.start(weg + u'/' + p, f.argumente);
                ASSERT_TRUE(prozess.waitForStarted());
                if (!prozess.waitForFinished(60000)) {
                    prozess.kill();
                    prozess.waitForFinished();
                    ADD_FAILURE() << "did not end";
                    continue;
                }
                const QString aus = QString::fromUtf8(prozess.readAllStandardOutput());
                const QString fehler = QString::fromUtf8(prozess.readAllStandardError());
                EXPECT_EQ(prozess.exitStatus(), QProcess::NormalExit);
                EXPECT_EQ(prozess.exitCode(), f.code) << fehler.toStdString();
                const QString erwartet = QString::fromUtf8(f.ausgabe).arg(p);
                if (f.code == 0)
                    EXPECT_TRUE(aus.startsWith(erwartet)) << aus.toStdString() << fehler.toStdString();
                else
                    EXPECT_TRUE(fehler.startsWith(erwartet) && aus.isEmpty()) << aus.toStdString() << fehler.toStdString();
            }
        }
    }
    QStringList nurProgramme = programme;
    nurProgramme.sort();
    EXPECT_EQ(Eintraege(ordner), nurProgramme) << "nothing written into the program folder";
    EXPECT_TRUE(Eintraege(daten).isEmpty()) << "no copy made";
    EXPECT_TRUE(Eintraege(tmp.filePath(QStringLiteral("konfiguration"))).isEmpty()) << "nothing set for the user";
    EXPECT_EQ(Eintraege(tmp.path()), (QStringList{"bin", "daten", "laufzeit", "programm"}));
}

// The manual page of each program names the terminal switches its help names.
TEST(Terminal, TheManualPagesNameTheTerminalSwitchesOfTheHelp)
{
    for (const char* p : {"guidora", "nudgebell", "listfetch"}) {
        SCOPED_TRACE(p);
        QProcess prozess;
        prozess.start(QStringLiteral(QUINTARO_BIN_DIR "/") + QString::fromLatin1(p), {QStringLiteral("--help")});
        ASSERT_TRUE(prozess.waitForFinished(60000));
        const QString hilfe = QString::fromUtf8(prozess.readAllStandardOutput());
        QFile seite(QStringLiteral(QUINTARO_SOURCE_DIR "/packaging/") + QString::fromLatin1(p) + QStringLiteral(".1"));
        ASSERT_TRUE(seite.open(QIODevice::ReadOnly));
        const QString roff = QString::fromUtf8(seite.readAll());
        for (const QString& schalter : {QStringLiteral("--help"), QStringLiteral("--version")}) {
            EXPECT_TRUE(hilfe.contains(schalter)) << hilfe.toStdString();
            EXPECT_TRUE(roff.contains(QString(schalter).replace(u'-', QStringLiteral("\\-")))) << schalter.toStdString();
        }
    }
}

}
