// The helper's switches and the uninstall clean-up.
#include "platform/core/Programmordner.h"
#include "shared/ModulRegistrierung.h"
#include "tools/launchgate/ModulLaunchgate.h"
#include "tools/setupaid/ModulSetupaid.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using ModulSetupaid::Schalter;

namespace {

void Datei(const QString& pfad)
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

TEST(Setupaid, Switches)
{
    const struct {
        const char* zeile;
        Schalter schalter;
    } faelle[] = {
        {"/vistaregocx", Schalter::Skript},   {"  /VistaRegOcx ", Schalter::Skript},
        {"/killweckora", Schalter::Aufraeumen}, {"/KILLNUDGEBELL", Schalter::Aufraeumen},
        {"", Schalter::Keiner},               {"/killnudgebell jetzt", Schalter::Keiner},
        {"killnudgebell", Schalter::Keiner},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(ModulSetupaid::SchalterLesen(QString::fromLatin1(f.zeile)), f.schalter) << f.zeile;
}

TEST(Setupaid, TheCleanUpRemovesTheUsersCopyAndLeavesOthersAlone)
{
    QTemporaryDir tmp;
    Plattform::ProgrammordnerSetzen(tmp.filePath(QStringLiteral("programm")));
    const QByteArray alteKonfig = qgetenv("XDG_CONFIG_HOME"), alteDaten = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(tmp.filePath(QStringLiteral("konfig"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(tmp.filePath(QStringLiteral("daten"))));
    const QString F = tmp.filePath(QStringLiteral("programm/"));
    const QString U = ModulLaunchgate::Benutzerordner();
    for (const char* n : {"Hyperlinks/a.html", "guidora"})
        Datei(F + QString::fromLatin1(n));
    for (const char* n : {"guidora", "tvdaten.mdb", "gifs/a.gif", "Hyperlinks/b.html", "Temp/t.tmp", "Temp/Download/d.$$$"})
        Datei(U + QString::fromLatin1(n));
    Datei(tmp.filePath(QStringLiteral("daten/Velmora/Anderes/bleibt.txt")));
    const QString run = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run");
    using namespace ModulRegistrierung;
    for (HKEY w : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}) {
        RegSchluesselAnlegen(w, run, {});
        RegWertSchreiben(w, run, QStringLiteral("Nudgebell"), Variant("nudgebell"));
    }
    QStringList beendet;
    ModulSetupaid::BeenderSetzen([&](const QString& p, const QStringList& ordner) {
        beendet << p;
        EXPECT_TRUE(ordner.isEmpty()) << p.toStdString();
    });

    ModulSetupaid::Main({QStringLiteral("/killnudgebell")});
    EXPECT_EQ(beendet, (QStringList{QStringLiteral("nudgebell"), QStringLiteral("vaultkeeper")}));
    for (HKEY w : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}) {
        Variant v;
        EXPECT_FALSE(RegWertLesen(w, run, QStringLiteral("Nudgebell"), v));
    }
    EXPECT_TRUE(QDir(F + QStringLiteral("Hyperlinks")).exists());
    EXPECT_TRUE(QDir(F + QStringLiteral("Hyperlinks")).isEmpty());
    EXPECT_TRUE(QFile::exists(F + QStringLiteral("guidora")));
    EXPECT_FALSE(QDir(U).exists());
    EXPECT_TRUE(QFile::exists(tmp.filePath(QStringLiteral("daten/Velmora/Anderes/bleibt.txt"))));

    // Again, with nothing left: quiet.
    ModulSetupaid::Main({QStringLiteral("/killweckora")});
    EXPECT_TRUE(QDir(tmp.filePath(QStringLiteral("daten/Velmora"))).exists());

    ModulSetupaid::BeenderSetzen({});
    Plattform::ProgrammordnerSetzen({});
    qputenv("XDG_CONFIG_HOME", alteKonfig);
    qputenv("XDG_DATA_HOME", alteDaten);
}

TEST(Setupaid, ThePackageRemovalEndsOnlyTheProgramsOfTheFolderAndTheUsersCopy)
{
    QTemporaryDir tmp;
    Plattform::ProgrammordnerSetzen(tmp.filePath(QStringLiteral("programm")));
    const QByteArray alteDaten = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(tmp.filePath(QStringLiteral("daten"))));
    qputenv(ModulSetupaid::PaketentfernungVariable, "1");
    QList<QPair<QString, QStringList>> beendet;
    ModulSetupaid::BeenderSetzen([&](const QString& p, const QStringList& ordner) { beendet.append({p, ordner}); });

    ModulSetupaid::Main({QStringLiteral("/killnudgebell")});
    const QStringList ordner{Plattform::Programmordner(), ModulLaunchgate::Benutzerordner()};
    EXPECT_EQ(beendet, (QList<QPair<QString, QStringList>>{{QStringLiteral("nudgebell"), ordner},
                                                           {QStringLiteral("vaultkeeper"), ordner}}));

    ModulSetupaid::BeenderSetzen({});
    qunsetenv(ModulSetupaid::PaketentfernungVariable);
    Plattform::ProgrammordnerSetzen({});
    qputenv("XDG_DATA_HOME", alteDaten);
}

}
