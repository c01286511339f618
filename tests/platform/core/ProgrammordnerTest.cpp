// A program keeps its folder and its name when its file is replaced while it runs, as an
// update of the per-user copy does (a new file renamed over it) or removed (an uninstall).
// The witness is this test program itself, run as a copy in a folder of the test's.
#include "platform/core/Programmordner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <string>

namespace {

QString Antwort()
{
    return Plattform::Programmordner() + u'|' + Plattform::ProgrammDateiname() + u'|' + Plattform::Programmdatei();
}

// The witness: says what it is, then again after each line on its standard input.
TEST(ProgrammordnerZeuge, SagtOrdnerUndNamen)
{
    if (qEnvironmentVariableIsEmpty("QUINTARO_ORDNERZEUGE"))
        GTEST_SKIP() << "only as the witness of the tests below";
    std::printf("zeuge %s\n", Antwort().toUtf8().constData());
    std::fflush(stdout);
    for (std::string zeile; std::getline(std::cin, zeile);) {
        std::printf("zeuge %s\n", Antwort().toUtf8().constData());
        std::fflush(stdout);
    }
}

// The witness's next answer; the test framework's own lines go past.
std::string Zeile(QProcess& p)
{
    for (;;) {
        while (!p.canReadLine() && p.waitForReadyRead(30000)) {
        }
        if (!p.canReadLine())
            return {};
        const QByteArray z = p.readLine().trimmed();
        if (z.startsWith("zeuge "))
            return z.mid(6).toStdString();
    }
}

struct Fall {
    const char* name;
    std::function<bool(const QString& datei)> aendern;
};

TEST(Programmordner, BleibtWennDieDateiImLaufErsetztOderEntferntWird)
{
    const Fall faelle[] = {
        {"replaced by a new file renamed over it",
         [](const QString& datei) {
             const QString neu = datei + QStringLiteral(".neu");
             QFile f(neu);
             if (!QFile::copy(datei, neu) || !f.open(QIODevice::Append) || f.write("\n", 1) != 1)
                 return false;
             f.close();
             return std::rename(QFile::encodeName(neu).constData(), QFile::encodeName(datei).constData()) == 0;
         }},
        {"removed", [](const QString& datei) { return QFile::remove(datei); }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        QTemporaryDir tmp;
        ASSERT_TRUE(tmp.isValid());
        // A blank and an umlaut, as in the per-user copy's folder.
        const QString ordner = tmp.filePath(QStringLiteral("Velmora Qüintaro"));
        ASSERT_TRUE(QDir().mkpath(ordner));
        const QString datei = ordner + QStringLiteral("/Prüfling");
        ASSERT_TRUE(QFile::copy(QCoreApplication::applicationFilePath(), datei));
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QUINTARO_PROGRAMMORDNER"));
        env.insert(QStringLiteral("QUINTARO_ORDNERZEUGE"), QStringLiteral("1"));
        p.setProcessEnvironment(env);
        p.start(datei, {QStringLiteral("--gtest_filter=ProgrammordnerZeuge.*")});
        ASSERT_TRUE(p.waitForStarted(30000));
        const std::string erwartet = (ordner + QStringLiteral("|Prüfling|") + datei).toStdString();
        EXPECT_EQ(Zeile(p), erwartet);
        ASSERT_TRUE(fall.aendern(datei));
        p.write("noch einmal\n");
        EXPECT_EQ(Zeile(p), erwartet);
        p.closeWriteChannel();
        EXPECT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }
}
}
