// The picture tool's command line: help, and a switch it does not know, never taken for
// the output folder.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(FensterbildAufruf, HelpAndUnknownSwitchesAreNoOutputFolder)
{
    const struct {
        QStringList argumente;
        int code;
        const char* ausgabe;  // on standard output for success, else on standard error
    } faelle[] = {
        {{"--help"}, 0, "Aufruf: fensterbild [--programmordner ORDNER] AUSGABEORDNER"},
        {{"-h"}, 0, "--programmordner ORDNER"},
        {{"--programmordner", "p", "--help"}, 0, "Aufruf: fensterbild"},
        {{"--unbekannt"}, 2, "unbekannter Schalter \"--unbekannt\""},
        {{"--unbekannt", "bilder"}, 2, "unbekannter Schalter \"--unbekannt\""},
        {{"bilder", "-x"}, 2, "unbekannter Schalter \"-x\""},
        {{}, 2, "Aufruf: fensterbild"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.argumente.join(u' ').toStdString());
        QTemporaryDir ordner;
        QProcess p;
        p.setWorkingDirectory(ordner.path());
        p.start(QStringLiteral(QUINTARO_BIN_DIR "/fensterbild"), f.argumente);
        ASSERT_TRUE(p.waitForFinished(60000));
        const QString aus = QString::fromUtf8(p.readAllStandardOutput());
        const QString fehler = QString::fromUtf8(p.readAllStandardError());
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), f.code) << fehler.toStdString();
        EXPECT_TRUE((f.code == 0 ? aus : fehler).contains(QString::fromUtf8(f.ausgabe))) << aus.toStdString() << fehler.toStdString();
        EXPECT_TRUE(QDir(ordner.path()).isEmpty()) << "no folder made";
    }
}

}
