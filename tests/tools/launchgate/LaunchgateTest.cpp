// The launcher's command lines, its program-folder check and the per-user copy.
#include "TestHilfen.h"
#include "Umgebungswert.h"
#include "platform/core/AtomareDatei.h"
#include "platform/core/Programmordner.h"
#include "tools/launchgate/ModulLaunchgate.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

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

    QTemporaryDir tmp;
    QString F;
    QByteArray alteDaten;
    QByteArray alteLaufzeit;
    QStringList gestartet;
};

TEST_F(Launchgate, ALockFileThatCannotBeMadeIsSaidAndNotTakenForAnotherLauncher)
{
    // A file where the lock's folder should be, for the runtime and the temp folder alike.
    const QString datei = tmp.filePath(QStringLiteral("keinordner"));
    Schreiben(datei, "x");
    const Umgebungswert laufzeit("XDG_RUNTIME_DIR", QFile::encodeName(datei));
    const Umgebungswert temp("TMPDIR", QFile::encodeName(datei));
    const Laufzeitfehler e = FehlerVon([] { ModulLaunchgate::Main({}); });
    EXPECT_TRUE(e.Beschreibung.contains(QStringLiteral("Sperrdatei"))) << e.Beschreibung.toStdString();
    EXPECT_TRUE(gestartet.isEmpty());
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

    // The copy is made once: a later start leaves it as it is, newer programs included.
    Schreiben(U + QStringLiteral("tvdaten.mdb"), "eigene Daten");
    Plattform::ProgrammordnerSetzen(F);
    QFile g(F + QStringLiteral("guidora"));
    ASSERT_TRUE(g.open(QIODevice::WriteOnly | QIODevice::Truncate));
    g.write("#!/bin/sh\n# neu\n");
    g.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
    g.close();
    Schreiben(F + QStringLiteral("tvdaten.mdb"), "neue Installation");
    gestartet.clear();
    ModulLaunchgate::Main({});
    EXPECT_EQ(gestartet, QStringList{Aufruf(U, "launchgate", "")});
    EXPECT_EQ(Lesen(U + QStringLiteral("tvdaten.mdb")), "eigene Daten");
    EXPECT_EQ(Lesen(U + QStringLiteral("guidora")), "#!/bin/sh\n");

    // A copy cut short before its launcher was written is made again.
    QFile::remove(U + QStringLiteral("launchgate"));
    ModulLaunchgate::Main({});
    EXPECT_EQ(Lesen(U + QStringLiteral("guidora")), "#!/bin/sh\n# neu\n");
    EXPECT_EQ(Lesen(U + QStringLiteral("launchgate")), "#!/bin/sh\n");
}

}
