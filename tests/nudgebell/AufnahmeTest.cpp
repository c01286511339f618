// Recording control: the script's command lists run against a TV program at the recording's time.
#include "NudgebellHilfen.h"

#include "nudgebell/FormAufzeichnungsHinweis.h"
#include "recwright/script/ModulStummschaltung.h"
#include "shared/ModulProzessliste.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

using namespace ModulNudgebell;
namespace Skript = ModulAufzeichnungsskript;

namespace {

// One TV program name per test process, so parallel test processes never end each other's.
QString TvName()
{
    return QStringLiteral("faketv%1").arg(QCoreApplication::applicationPid());
}

class AufnahmeTest : public MitWeckora {
protected:
    void SetUp() override
    {
        MitWeckora::SetUp();
        // The TV program: a copy of sleep under its own name, so the process list sees it.
        const QString tv = daten.Ordner() + QLatin1Char('/') + TvName();
        ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), tv));
        QFile::setPermissions(tv, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile skript(daten.Ordner() + QStringLiteral("/tv.qrx"));
        ASSERT_TRUE(skript.open(QIODevice::WriteOnly));
        skript.write("Beschreibung=Test-TV\r\n"
                     "TVAnwendungDatei=" + TvName().toUtf8() + ".exe\r\n"
                     "AnwendungStarten=anwendungstarten \"[TVSoftwarePfad]\\" + TvName().toUtf8() + "\" 300\r\n"
                     "AnwendungStarten=warten 3\r\n"
                     "KanalWechseln=tastensenden \"[Kanal]{ENTER}\"\r\n"
                     "AufnahmeStarten=tastensenden \"^r\"\r\n"
                     "AufnahmeBeenden=tastensenden \"^s\"\r\n"
                     "AnwendungBeenden=terminieren \"" + TvName().toUtf8() + ".exe\"\r\n");
        skript.close();
        Skript::SkriptDateiname = QStringLiteral("tv.qrx");
        Skript::TVAnwendungPfadProgramm = daten.Ordner();
        Skript::TVAnwendungUmschalten = true;
        ASSERT_TRUE(Skript::SkriptEinladen());
        Skript::Werkzeuge w;
        w.TastenSenden = [this](const QStringList& t) { protokoll << t.join(QLatin1Char(' ')); };
        // The script's wait lasts until the program is up (bounded).
        w.Warten = [](int sekunden) {
            QElapsedTimer uhr;
            uhr.start();
            while (!Skript::TVAnwendungLaeuft() && uhr.elapsed() < sekunden * 1000)
                QThread::msleep(20);
        };
        Skript::WerkzeugeSetzen(w);
        ModulStummschaltung::MixerSetzen({[this] { return std::optional<bool>(stumm); },
                                          [this](bool s) {
                                              stumm = s;
                                              protokoll << (s ? QStringLiteral("stumm") : QStringLiteral("laut"));
                                          }});
        TVAnwendungNutzen = true;
        TVAnwendungPCMute = true;
        TVAnwendungHinweis = true;
        TVAnwendungVorlaufzeit = 5;
        TVAnwendungNachlaufzeit = 0;
    }
    void TearDown() override
    {
        ModulProzessliste::ProzessBeenden(TvName());
        ModulStummschaltung::MixerSetzen({});
        FormAufzeichnungsHinweis::Entladen();
        MitWeckora::TearDown();
    }
    void Tick(double zeit)
    {
        daten.UhrStellen(zeit);
        Fenster().WeckTimer_Timer();
        EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('|')).toStdString();
    }
    bool Hinweis() const { return FormAufzeichnungsHinweis::Geladen() && FormAufzeichnungsHinweis::Instanz().isVisible(); }

    QStringList protokoll;
    bool stumm = false;
};

TEST_F(AufnahmeTest, NoticeStartAndStopRunTheScriptLists)
{
    // ZDF is the second favourite, but its name begins with the number 12.
    Aufzeichnung("ZDF", daten.Um(20, 35), 25, "Krimi");
    ModulErinnerungen::AufzeichnungenLaden();
    ASSERT_EQ(colAufzeichnungen.Count(), 1);

    Tick(daten.Um(20, 28, 0, 30));
    EXPECT_FALSE(Hinweis());
    Tick(daten.Um(20, 29, 0, 1));
    EXPECT_TRUE(Hinweis());
    FormAufzeichnungsHinweis::Instanz().cmdOK_Click();
    Tick(daten.Um(20, 29, 0, 30));
    EXPECT_FALSE(Hinweis());   // once per recording

    Tick(daten.Um(20, 30, 0, 1));
    EXPECT_FALSE(FormAufzeichnungsHinweis::Geladen());
    EXPECT_TRUE(Skript::TVAnwendungLaeuft());
    EXPECT_EQ(Skript::AufnahmeKanal, QStringLiteral("12"));
    EXPECT_EQ(Skript::AufnahmeTitel, QStringLiteral("Krimi"));
    EXPECT_EQ(colAufzeichnungen(1)->TempInfo, QStringLiteral("InAufnahme"));
    EXPECT_EQ(Fenster().AktuelleAufnahme, AufnahmeSchluessel(*colAufzeichnungen(1)));
    EXPECT_EQ(protokoll, (QStringList{QStringLiteral("stumm"), QStringLiteral("1 2 Return"), QStringLiteral("ctrl+r")}));

    // A reload during the recording does not start it again.
    ModulErinnerungen::AufzeichnungenLaden();
    Tick(daten.Um(20, 45, 0, 10));
    EXPECT_EQ(protokoll.size(), 3);

    Tick(daten.Um(21, 0, 0, 1));
    EXPECT_EQ(protokoll, (QStringList{QStringLiteral("stumm"), QStringLiteral("1 2 Return"), QStringLiteral("ctrl+r"),
                                      QStringLiteral("ctrl+s"), QStringLiteral("laut")}));
    EXPECT_TRUE(Fenster().AktuelleAufnahme.isEmpty());
    QElapsedTimer uhr;
    uhr.start();
    while (Skript::TVAnwendungLaeuft() && uhr.elapsed() < 10000)
        QThread::msleep(20);
    EXPECT_FALSE(Skript::TVAnwendungLaeuft());
}

TEST_F(AufnahmeTest, ClosedTvProgramOrLateTickSendsNoStop)
{
    // The first favourite without a number in its name gets its position.
    Aufzeichnung("ARD", daten.Um(20, 40), 20, "Doku");
    ModulErinnerungen::AufzeichnungenLaden();
    Tick(daten.Um(20, 35, 0, 1));
    EXPECT_EQ(Skript::AufnahmeKanal, QStringLiteral("01"));
    ASSERT_FALSE(Fenster().AktuelleAufnahme.isEmpty());

    // The user closes the TV program: the recording counts as ended, the mute stays.
    ModulProzessliste::ProzessBeenden(TvName());
    Tick(daten.Um(20, 40, 0, 1));
    EXPECT_TRUE(Fenster().AktuelleAufnahme.isEmpty());
    EXPECT_TRUE(stumm);
    EXPECT_FALSE(protokoll.contains(QStringLiteral("ctrl+s")));
    // Already started once (TempInfo), so it is not started again while its window is open.
    const int vorher = int(protokoll.size());
    Tick(daten.Um(20, 41, 0, 1));
    EXPECT_EQ(protokoll.size(), vorher);

    // A late first tick after the end: no stop commands.
    ModulErinnerungen::AufzeichnungenLaden();   // fresh objects: starts again at once
    Tick(daten.Um(20, 50, 0, 1));
    ASSERT_FALSE(Fenster().AktuelleAufnahme.isEmpty());
    protokoll.clear();
    Tick(daten.Um(21, 10, 0, 1));
    EXPECT_TRUE(Fenster().AktuelleAufnahme.isEmpty());
    EXPECT_TRUE(protokoll.isEmpty());
}

TEST_F(AufnahmeTest, NothingHappensWithoutTheTvApplication)
{
    TVAnwendungNutzen = false;
    Aufzeichnung("ARD", daten.Um(20, 20), 60, "läuft schon");
    ModulErinnerungen::AufzeichnungenLaden();
    Tick(daten.Um(20, 30, 0, 1));
    EXPECT_TRUE(Fenster().AktuelleAufnahme.isEmpty());
    EXPECT_TRUE(protokoll.isEmpty());
    EXPECT_FALSE(Skript::TVAnwendungLaeuft());
}

}
