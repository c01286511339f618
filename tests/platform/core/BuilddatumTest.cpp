// The build's own day: taken from its sources, so two builds of one commit agree.
#include "platform/core/Builddatum.h"
#include "platform/core/Datum.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs the build's step that writes the day; its line, or the error.
QByteArray Tageszeile(const QString& quelle, const QString& ziel, const QProcessEnvironment& umgebung)
{
    QProcess p;
    p.setProcessEnvironment(umgebung);
    p.start(QStandardPaths::findExecutable(QStringLiteral("cmake")),
            {QStringLiteral("-DQUELLE=") + quelle, QStringLiteral("-DZIEL=") + ziel, QStringLiteral("-DERSATZ=20240304"),
             QStringLiteral("-P"), QStringLiteral(QUINTARO_SOURCE_DIR "/cmake/Builddatum.cmake")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return "cmake: " + p.readAllStandardError();
    QFile f(ziel);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

bool Git(const QString& ordner, const QStringList& argumente, const QProcessEnvironment& umgebung)
{
    QProcess p;
    p.setProcessEnvironment(umgebung);
    p.setWorkingDirectory(ordner);
    p.start(QStringLiteral("git"), argumente);
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

}

TEST(Builddatum, AWholeDayOfTheSourcesThatTestsMaySet)
{
    const double tag = Plattform::Builddatum();
    EXPECT_EQ(tag, Plattform::NurTag(tag));
    EXPECT_GE(tag, Plattform::DateSerial(2024, 1, 1));
    EXPECT_LE(tag, Plattform::AusQDate(QDateTime::currentDateTimeUtc().date()));
    Plattform::BuilddatumSetzen(Plattform::DateSerial(2030, 5, 6));
    EXPECT_EQ(Plattform::Builddatum(), Plattform::DateSerial(2030, 5, 6));
    Plattform::BuilddatumSetzen(std::nullopt);
    EXPECT_EQ(Plattform::Builddatum(), tag);
}

// SOURCE_DATE_EPOCH where set, else the last commit's day, else the day of configuring;
// days in UTC. The file is written only when the day changes.
TEST(Builddatum, TheDayComesFromSourceDateEpochElseTheLastCommit)
{
    if (QStandardPaths::findExecutable(QStringLiteral("git")).isEmpty())
        GTEST_SKIP() << "git fehlt";
    QTemporaryDir tmp;
    const QString quelle = tmp.filePath(QStringLiteral("quelle")), ohneGit = tmp.filePath(QStringLiteral("ohne"));
    ASSERT_TRUE(QDir().mkpath(quelle) && QDir().mkpath(ohneGit));
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.remove(QStringLiteral("SOURCE_DATE_EPOCH"));
    // No repository above the folders counts.
    umgebung.insert(QStringLiteral("GIT_CEILING_DIRECTORIES"), tmp.path());
    QProcessEnvironment commit = umgebung;
    commit.insert(QStringLiteral("GIT_COMMITTER_DATE"), QStringLiteral("2025-03-04T23:30:00-02:00"));
    ASSERT_TRUE(Git(quelle, {QStringLiteral("init"), QStringLiteral("-q")}, umgebung));
    ASSERT_TRUE(Git(quelle,
                    {QStringLiteral("-c"), QStringLiteral("user.name=Test"), QStringLiteral("-c"),
                     QStringLiteral("user.email=test@example.invalid"), QStringLiteral("commit"), QStringLiteral("-q"),
                     QStringLiteral("--allow-empty"), QStringLiteral("-m"), QStringLiteral("eins")},
                    commit));
    struct Fall {
        const char* name;
        QString quelle;
        const char* epoche;  // empty: unset
        QByteArray zeile;
    } const faelle[] = {
        {"the last commit's day in UTC", quelle, "", "#define QUINTARO_BUILDDATUM 20250305\n"},
        {"SOURCE_DATE_EPOCH over the commit, a UTC day", quelle, "1765929599", "#define QUINTARO_BUILDDATUM 20251216\n"},
        {"SOURCE_DATE_EPOCH that is no number", quelle, "gestern", "#define QUINTARO_BUILDDATUM 20250305\n"},
        {"no repository", ohneGit, "", "#define QUINTARO_BUILDDATUM 20240304\n"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QProcessEnvironment u = umgebung;
        if (*f.epoche)
            u.insert(QStringLiteral("SOURCE_DATE_EPOCH"), QString::fromLatin1(f.epoche));
        const QString ziel = tmp.filePath(QStringLiteral("wert.h"));
        QFile::remove(ziel);
        EXPECT_EQ(Tageszeile(f.quelle, ziel, u), f.zeile);
    }
    // The same day again leaves the file as it was, so nothing is compiled anew.
    const QString ziel = tmp.filePath(QStringLiteral("wert.h"));
    ASSERT_EQ(Tageszeile(quelle, ziel, umgebung), "#define QUINTARO_BUILDDATUM 20250305\n");
    const QDateTime frueher = QDateTime::currentDateTime().addDays(-3);
    {
        QFile f(ziel);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite) && f.setFileTime(frueher, QFileDevice::FileModificationTime));
    }
    EXPECT_EQ(Tageszeile(quelle, ziel, umgebung), "#define QUINTARO_BUILDDATUM 20250305\n");
    EXPECT_EQ(QFileInfo(ziel).lastModified().toSecsSinceEpoch(), frueher.toSecsSinceEpoch());
}
