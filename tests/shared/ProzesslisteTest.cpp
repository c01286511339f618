#include "IpcHilfen.h"
#include "shared/ModulBetriebssystem.h"
#include "shared/ModulProzessliste.h"

#include <gtest/gtest.h>

using namespace ModulProzessliste;

namespace {

class ProzesslisteTest : public ::testing::Test {
protected:
    QTemporaryDir ordner;
    QTemporaryDir zweiterOrdner;
    QString name = IpcTest::EinzigerName(QStringLiteral("Probe"));
    std::vector<std::unique_ptr<QProcess>> prozesse;

    QProcess& Starten(const QString& pfad)
    {
        prozesse.push_back(std::make_unique<QProcess>());
        prozesse.back()->start(pfad, {QStringLiteral("schlafen")});
        EXPECT_TRUE(prozesse.back()->waitForStarted(10000));
        return *prozesse.back();
    }
    ~ProzesslisteTest() override
    {
        for (auto& p : prozesse) {
            p->kill();
            p->waitForFinished(5000);
        }
    }
};

TEST_F(ProzesslisteTest, FindetProgrammNachDateinameOhneRuecksichtAufGrossschreibungUndExe)
{
    const QString pfad = IpcTest::HelferKopieren(ordner.path(), name);
    QProcess& p = Starten(pfad);

    for (const QString& gesucht : {name, name.toLower(), name.toUpper(), name + QStringLiteral(".exe"),
                                   name.toLower() + QStringLiteral(".EXE")})
        EXPECT_TRUE(ProzessLaeuft(gesucht)) << gesucht.toStdString();
    // A name with a folder part never matches, not even the process's own path.
    for (const QString& gesucht : {pfad, QStringLiteral("tmp/") + name, QStringLiteral("C:\\Tools\\") + name,
                                   name + QStringLiteral("x"), QString()})
        EXPECT_FALSE(ProzessLaeuft(gesucht)) << gesucht.toStdString();

    const Prozessliste liste = GetProzessliste();
    EXPECT_EQ(liste.Item(name.toUpper()), pfad + QStringLiteral("|") + QString::number(p.processId()));
    EXPECT_TRUE(liste.Enthaelt(name.toLower()));
}

TEST_F(ProzesslisteTest, ProgrammdateiMitExeEndungPasstZumNamenOhne)
{
    Starten(IpcTest::HelferKopieren(ordner.path(), name + QStringLiteral(".EXE")));
    EXPECT_TRUE(ProzessLaeuft(name));
    EXPECT_TRUE(ProzessLaeuft(name + QStringLiteral(".exe")));
    EXPECT_TRUE(GetProzessliste().Enthaelt(name.toLower()));
}

TEST_F(ProzesslisteTest, GleicherDateinameEinEintragUndBeendenEndetAlle)
{
    QProcess& erster = Starten(IpcTest::HelferKopieren(ordner.path(), name));
    QProcess& zweiter = Starten(IpcTest::HelferKopieren(zweiterOrdner.path(), name.toLower()));

    int eintraege = 0;
    for (const ProzesslistenEintrag& e : GetProzessliste().Eintraege)
        eintraege += e.Schluessel == name.toLower() ? 1 : 0;
    EXPECT_EQ(eintraege, 1);

    EXPECT_TRUE(ProzessBeenden(name + QStringLiteral(".exe")));
    EXPECT_TRUE(erster.waitForFinished(10000));
    EXPECT_TRUE(zweiter.waitForFinished(10000));
    EXPECT_FALSE(ProzessLaeuft(name));
    // Nothing left to end.
    EXPECT_FALSE(ProzessBeenden(name));
}

TEST_F(ProzesslisteTest, BeendenInOrdnernEndetNurDieProgrammeDieserOrdner)
{
    // The same file name in two folders, as a build's program beside an installation's.
    QProcess& drinnen = Starten(IpcTest::HelferKopieren(ordner.path(), QStringLiteral("nudgebell")));
    QProcess& draussen = Starten(IpcTest::HelferKopieren(zweiterOrdner.path(), QStringLiteral("nudgebell")));

    EXPECT_FALSE(ProzessBeenden(QStringLiteral("nudgebell"), QStringList{}));
    EXPECT_FALSE(ProzessBeenden(QStringLiteral("nudgebell"), {ordner.filePath(QStringLiteral("fehlt"))}));
    EXPECT_TRUE(ProzessBeenden(QStringLiteral("Nudgebell.exe"),
                               {ordner.path() + QStringLiteral("/"), ordner.filePath(QStringLiteral("fehlt"))}));
    EXPECT_TRUE(drinnen.waitForFinished(10000));
    EXPECT_EQ(draussen.state(), QProcess::Running);
    EXPECT_FALSE(ProzessBeenden(QStringLiteral("nudgebell"), {ordner.path()}));
    EXPECT_EQ(draussen.state(), QProcess::Running);
}

TEST_F(ProzesslisteTest, BeendenMitOrdnerOderUnbekanntemNamenEndetNichts)
{
    const QString pfad = IpcTest::HelferKopieren(ordner.path(), name);
    QProcess& p = Starten(pfad);
    EXPECT_FALSE(ProzessBeenden(pfad));
    EXPECT_FALSE(ProzessBeenden(IpcTest::EinzigerName(QStringLiteral("keiner"))));
    EXPECT_EQ(p.state(), QProcess::Running);
}

TEST(Prozessliste, ListeBehaeltErstenEintragJeSchluessel)
{
    Prozessliste liste;
    liste.Hinzufuegen(QStringLiteral("C:\\Tools\\Nudgebell.exe|1234"), QStringLiteral("Nudgebell"));
    liste.Hinzufuegen(QStringLiteral("C:\\Andere\\nudgebell.exe|99"), QStringLiteral("nudgebell.exe"));
    ASSERT_EQ(liste.Count(), 1);
    // Looked up with or without ".exe", in any case.
    for (const char* name : {"NUDGEBELL", "nudgebell.exe", "Nudgebell.EXE"}) {
        EXPECT_EQ(liste.Item(QString::fromLatin1(name)), QStringLiteral("C:\\Tools\\Nudgebell.exe|1234")) << name;
        EXPECT_TRUE(liste.Enthaelt(QString::fromLatin1(name))) << name;
    }
    EXPECT_EQ(liste.Item(QStringLiteral("weckora")), QString());
    EXPECT_EQ(Schluessel(QStringLiteral("Nudgebell.exe")), QStringLiteral("nudgebell"));
}

TEST(Prozessliste, NullAbschneiden)
{
    const QString mitNull = QStringLiteral("abc") + QChar(0) + QStringLiteral("def");
    EXPECT_EQ(NullAbschneiden(mitNull), QStringLiteral("abc"));
    EXPECT_EQ(NullAbschneiden(QStringLiteral("abc")), QStringLiteral("abc"));
    EXPECT_EQ(NullAbschneiden(QString(QChar(0))), QString());
}

TEST(Betriebssystem, LinuxMitKernelversionGiltAlsNeuesteFamilie)
{
    const QString name = ModulBetriebssystem::GetBetriebssystemName();
    EXPECT_TRUE(name.startsWith(QStringLiteral("Linux "))) << name.toStdString();
    EXPECT_GT(name.size(), 6);
    EXPECT_FALSE(name.toLower().startsWith(QStringLiteral("windows 95")));
    EXPECT_TRUE(IstWindowsNT());
}

}
