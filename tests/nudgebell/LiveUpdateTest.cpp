// The scheduled live update: the fixed-time rule starts listfetch and follows its status link.
#include "NudgebellHilfen.h"

#include "platform/ipc/Dde.h"
#include "shared/FormStatus.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLabel>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace ModulNudgebell;

namespace {

class LiveUpdateTest : public MitWeckora {
protected:
    void SetUp() override
    {
        MitWeckora::SetUp();
        // An update program that ends at once.
        Standin("exit 0");
        Liveupdate = true;
        LiveUpdateIntervall = 2;
        LiveUpdateStartZeiten = QStringLiteral("011111006:30");
    }
    void Tick(double zeit)
    {
        daten.UhrStellen(zeit);
        Fenster().WeckTimer_Timer();
    }
    QString Zeile() { return Fenster().LabelAnzLiveUpdateEinstellungen->text(); }
    // The update program: a shell script with the given body.
    void Standin(const QByteArray& rumpf)
    {
        QFile f(daten.Ordner() + QStringLiteral("/listfetch"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("#!/bin/sh\n" + rumpf + "\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Ticks at the same moment until the started update is over, i.e. listfetch has ended and
    // the cycle has taken its end.
    void TickenBisZuEnde(double zeit)
    {
        for (QDeadlineTimer frist(60000); Fenster().LiveUpdateStatus == 3 && !frist.hasExpired();) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            Tick(zeit);
        }
    }
};

TEST_F(LiveUpdateTest, FixedTimeOnWorkdaysOnceAndFollowsTheStatusLink)
{
    Ipc::DdeQuelle status(QStringLiteral("listfetch"), QString::fromLatin1(FormStatus::LinkTopic),
                          {QString::fromLatin1(FormStatus::ItemStatusLabel), QString::fromLatin1(FormStatus::ItemStatusCode)});
    ASSERT_TRUE(status.Aktiv());
    FormNudgebell& f = Fenster();
    Tick(daten.Um(6, 30, -1));   // Saturday
    EXPECT_EQ(f.LiveUpdateStatus, 0);
    Tick(daten.Um(6, 29, 1, 59));
    EXPECT_EQ(f.LiveUpdateStatus, 0);
    EXPECT_FALSE(f.LabelAnzLiveUpdateEinstellungenStartLink->isHidden());

    Tick(daten.Um(6, 30, 1));    // Monday
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(f.LiveUpdateStatus, 3);
    EXPECT_TRUE(f.LiveUpdateGestartet);
    EXPECT_EQ(Zeile(), QStringLiteral("Das Live-Update wird gestartet."));
    EXPECT_TRUE(f.LabelAnzLiveUpdateEinstellungenStartLink->isHidden());

    Tick(daten.Um(6, 30, 1, 1));   // links to the status window
    EXPECT_EQ(f.ReceivedFreshKickStatusCode->LinkMode(), 1);
    status.WertSetzen(QString::fromLatin1(FormStatus::ItemStatusLabel), QStringLiteral("Lade ARD ..."));
    QCoreApplication::processEvents();
    EXPECT_EQ(f.Tag, QStringLiteral("Lade ARD ..."));
    status.WertSetzen(QString::fromLatin1(FormStatus::ItemStatusCode), QStringLiteral("-99"));
    QCoreApplication::processEvents();
    EXPECT_EQ(f.LiveUpdateStatus, 0);
    EXPECT_FALSE(f.LiveUpdateGestartet);
    EXPECT_EQ(Zeile(), QStringLiteral("Das Live-Update ist abgeschlossen."));
    EXPECT_FALSE(f.LabelAnzLiveUpdateEinstellungenStartLink->isHidden());

    // The same minute does not start it again.
    Tick(daten.Um(6, 30, 1, 30));
    EXPECT_EQ(f.LiveUpdateStatus, 0);
}

// A run that ends before its status can be linked (current data, a quick failure) is shown as
// it ended, by its exit code; under the dial-up rule a failed one is tried again.
TEST_F(LiveUpdateTest, ARunThatEndsBeforeTheLinkIsShownAsItEnded)
{
    const struct {
        const char* rumpf;
        bool gelungen;
    } faelle[] = {
        {"exit 0", true},
        {"exit 1", false},
        {"kill -KILL $$", false},
    };
    QString verbindung;
    FormNudgebell::DFUEVerbindungSetzen([&verbindung] { return verbindung; });
    FormNudgebell& f = Fenster();
    const double montag = daten.Um(6, 30, 1, 5);
    int tag = 0;
    for (const auto& fall : faelle) {
        for (const int regel : {2, 0}) {
            SCOPED_TRACE(QStringLiteral("%1, rule %2").arg(QLatin1String(fall.rumpf)).arg(regel).toStdString());
            Standin(fall.rumpf);
            LiveUpdateIntervall = regel;
            const double zeit = montag + tag;   // a new day each run; the fixed time falls on workdays
            if (regel == 2) {
                Tick(zeit - 1.0 / 24);
                Tick(zeit);
            } else {
                verbindung = QStringLiteral("T-Online");
                f.LiveUpdateErledigt = false;
                for (int i = 0; i < 100 && f.LiveUpdateStatus != 3; ++i)
                    Tick(zeit);
            }
            ASSERT_EQ(f.LiveUpdateStatus, 3);
            TickenBisZuEnde(zeit);
            ASSERT_EQ(f.LiveUpdateStatus, fall.gelungen ? 4 : 5);
            Tick(zeit);
            EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(f.LiveUpdateStatus, 0);
            EXPECT_FALSE(f.LiveUpdateGestartet);
            EXPECT_EQ(Zeile(), fall.gelungen ? QStringLiteral("Das Live-Update ist abgeschlossen.")
                                             : QStringLiteral("Das Live-Update ist abgebrochen."));
            ++tag;
            if (regel == 0) {
                EXPECT_EQ(f.LiveUpdateErledigt, fall.gelungen);
                verbindung.clear();
                Tick(zeit);
            }
        }
    }
}

// A listfetch that does not serve its status yet is not given up while it runs; its end counts.
TEST_F(LiveUpdateTest, AStartingRunIsFollowedUntilItEnds)
{
    const QByteArray rohr = QFile::encodeName(daten.Ordner() + QStringLiteral("/ende"));
    ASSERT_EQ(::mkfifo(rohr.constData(), 0600), 0);
    Standin("read code < '" + rohr + "'\nexit $code");
    FormNudgebell& f = Fenster();
    const double sekunde = 1.0 / 86400, zeit = daten.Um(6, 30, 1, 5);
    Tick(zeit);
    ASSERT_EQ(f.LiveUpdateStatus, 3);
    Tick(zeit + sekunde);   // nobody serves the status yet
    Tick(zeit + 2 * sekunde);
    EXPECT_EQ(f.LiveUpdateStatus, 3);
    EXPECT_TRUE(f.LiveUpdateGestartet);
    EXPECT_EQ(Zeile(), QStringLiteral("Das Live-Update wird gestartet."));

    // The stand-in reading the pipe is its sign of life; then it ends well.
    int fd = -1;
    for (QDeadlineTimer frist(60000); fd < 0 && !frist.hasExpired();) {
        fd = ::open(rohr.constData(), O_WRONLY | O_NONBLOCK);
        if (fd < 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    ASSERT_GE(fd, 0) << errno;
    ASSERT_EQ(::write(fd, "0\n", 2), 2);
    ::close(fd);
    TickenBisZuEnde(zeit + 3 * sekunde);
    Tick(zeit + 4 * sekunde);
    EXPECT_EQ(f.LiveUpdateStatus, 0);
    EXPECT_EQ(Zeile(), QStringLiteral("Das Live-Update ist abgeschlossen."));
}

TEST_F(LiveUpdateTest, TheDefaultTimesNeverStartAnything)
{
    LiveUpdateStartZeiten = QStringLiteral("000000000:00");
    for (int tag = 0; tag < 7; ++tag)
        Tick(daten.Um(0, 0, tag));
    EXPECT_EQ(Fenster().LiveUpdateStatus, 0);
    EXPECT_FALSE(Fenster().LiveUpdateGestartet);
}

}
