// The scheduled live update: the fixed-time rule starts listfetch and follows its status link.
#include "NudgebellHilfen.h"

#include "platform/ipc/Dde.h"
#include "shared/FormStatus.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>

using namespace ModulNudgebell;

namespace {

class LiveUpdateTest : public MitWeckora {
protected:
    void SetUp() override
    {
        MitWeckora::SetUp();
        // An update program that ends at once.
        const QString programm = daten.Ordner() + QStringLiteral("/listfetch");
        ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/true"), programm));
        QFile::setPermissions(programm, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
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

TEST_F(LiveUpdateTest, ALinkThatCannotBeMadeEndsTheUpdate)
{
    FormNudgebell& f = Fenster();
    Tick(daten.Um(6, 30, 1, 5));
    EXPECT_EQ(f.LiveUpdateStatus, 3);
    Tick(daten.Um(6, 30, 1, 6));   // nobody serves the status
    EXPECT_EQ(f.LiveUpdateStatus, 99);
    Tick(daten.Um(6, 30, 1, 7));
    EXPECT_EQ(f.LiveUpdateStatus, 0);
    EXPECT_EQ(Zeile(), QStringLiteral("Das Live-Update ist abgebrochen."));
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
