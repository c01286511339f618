#include "platform/core/Laufzeitfehler.h"
#include "platform/ipc/Dde.h"
#include "platform/ipc/LokalerKanal.h"
#include "platform/ipc/Open.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QUuid>
#include <QtEndian>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

using namespace Ipc;

namespace {

QString EinzigerDienst()
{
    return QStringLiteral("Probe") + QUuid::createUuid().toString(QUuid::Id128).left(10) + QStringLiteral(".Open");
}

// Runs a blocking client in a thread while this thread's event loop serves.
void MitKlient(const std::function<void()>& klient)
{
    std::atomic<bool> fertig{false};
    std::thread t([&] {
        klient();
        fertig = true;
    });
    QDeadlineTimer frist(15000);
    while (!fertig && !frist.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    t.join();
}

class KanalTest : public ::testing::Test {
protected:
    void TearDown() override { PeerUidLeserSetzen({}); }
};

TEST_F(KanalTest, NameJeBenutzerOhneRuecksichtAufGrossschreibung)
{
    const QString uid = QString::number(geteuid());
    const QByteArray raum = qgetenv("QUINTARO_KANALRAUM");
    qunsetenv("QUINTARO_KANALRAUM");
    EXPECT_EQ(KanalName(QStringLiteral("Guidora.Open")), QStringLiteral("ornavel-") + uid + QStringLiteral("-guidora.open"));
    qputenv("QUINTARO_KANALRAUM", "42");
    EXPECT_EQ(KanalName(QStringLiteral("Guidora.Open")), QStringLiteral("ornavel-") + uid + QStringLiteral("-42-guidora.open"));
    qputenv("QUINTARO_KANALRAUM", raum);
    const QString lang1 = KanalName(QStringLiteral("dde:") + QString(120, QLatin1Char('a')));
    const QString lang2 = KanalName(QStringLiteral("dde:") + QString(121, QLatin1Char('a')));
    EXPECT_LE(lang1.toUtf8().size(), 100);
    EXPECT_NE(lang1, lang2);
}

TEST_F(KanalTest, OpenImEigenenProgrammWirdDirektAufgerufen)
{
    const QString progId = EinzigerDienst();
    EXPECT_FALSE(DoThis(progId, QStringLiteral("x")));
    QStringList empfangen;
    OpenServer server(progId, [&](const QString& t) {
        empfangen << t;
        if (t == QLatin1String("kaputt"))
            throw Laufzeitfehler(13);
    });
    ASSERT_TRUE(server.Aktiv());
    OpenServer zweiter(progId.toUpper(), [](const QString&) {});
    EXPECT_FALSE(zweiter.Aktiv());

    EXPECT_TRUE(DoThis(progId.toLower(), QStringLiteral("TerminUpdate")));
    EXPECT_FALSE(DoThis(progId, QStringLiteral("kaputt")));
    EXPECT_EQ(empfangen, (QStringList{QStringLiteral("TerminUpdate"), QStringLiteral("kaputt")}));
}

TEST_F(KanalTest, OpenUeberDenSocketQuittiertErstDenEmpfang)
{
    const QString progId = EinzigerDienst();
    QStringList empfangen;
    OpenServer server(progId, [&](const QString& t) { empfangen << t; });
    std::optional<QStringList> quittung, ergebnis;
    MitKlient([&] {
        KanalKlient k;
        if (k.Verbinden(progId) && k.Senden({QStringLiteral("DoThis"), QStringLiteral("refreshkonfig")})) {
            quittung = k.Empfangen();
            ergebnis = k.Empfangen();
        }
    });
    EXPECT_EQ(quittung, QStringList{QStringLiteral("Empfangen")});
    EXPECT_EQ(ergebnis, QStringList{QStringLiteral("Ok")});
    EXPECT_EQ(empfangen, QStringList{QStringLiteral("refreshkonfig")});
}

TEST_F(KanalTest, FehlerhafteOderFremdeNachrichtenSchliessenDieVerbindung)
{
    const QString progId = EinzigerDienst();
    QStringList empfangen;
    OpenServer server(progId, [&](const QString& t) { empfangen << t; });
    char laenge[4];
    qToBigEndian(quint32(MaxRahmen + 1), laenge);
    const QByteArray zuGross(laenge, 4);
    for (const QByteArray& daten : {zuGross, RahmenBauen({QStringLiteral("Poke"), QStringLiteral("a"), QStringLiteral("b")}),
                                    RahmenBauen({QStringLiteral("DoThis")})}) {
        bool getrennt = false;
        MitKlient([&] {
            QLocalSocket s;
            s.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
            s.connectToServer(KanalName(progId));
            if (!s.waitForConnected(2000))
                return;
            s.write(daten);
            s.waitForBytesWritten(2000);
            getrennt = s.state() == QLocalSocket::UnconnectedState || s.waitForDisconnected(5000);
        });
        EXPECT_TRUE(getrennt);
    }
    EXPECT_TRUE(empfangen.isEmpty());
}

TEST_F(KanalTest, NurGleicherBenutzerAufBeidenSeiten)
{
    const QString progId = EinzigerDienst();
    QStringList empfangen;
    OpenServer server(progId, [&](const QString& t) { empfangen << t; });
    PeerUidLeserSetzen([](qintptr) { return std::optional<unsigned>(unsigned(geteuid()) + 1); });
    bool verbunden = true;
    MitKlient([&] {
        KanalKlient k;
        verbunden = k.Verbinden(progId);
    });
    // The client sees a server of another user and does not send.
    EXPECT_FALSE(verbunden);

    // A peer whose credentials cannot be read is refused as well.
    PeerUidLeserSetzen([](qintptr) { return std::optional<unsigned>(); });
    bool getrennt = false;
    MitKlient([&] {
        QLocalSocket s;
        s.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
        s.connectToServer(KanalName(progId));
        if (s.waitForConnected(2000)) {
            s.write(RahmenBauen({QStringLiteral("DoThis"), QStringLiteral("x")}));
            s.waitForBytesWritten(2000);
            getrennt = s.state() == QLocalSocket::UnconnectedState || s.waitForDisconnected(5000);
        }
    });
    EXPECT_TRUE(getrennt);
    EXPECT_TRUE(empfangen.isEmpty());
}

TEST_F(KanalTest, DdeLinkImEigenenProgramm)
{
    const QString anwendung = EinzigerDienst();
    auto quelle = std::make_unique<DdeQuelle>(anwendung, QStringLiteral("TVStatus"),
                                              QStringList{QStringLiteral("StatusLabel"), QStringLiteral("StatusCode")});
    quelle->WertSetzen(QStringLiteral("StatusCode"), QStringLiteral("0"));
    DdeLink link;
    QStringList werte;
    int geschlossen = 0;
    QObject::connect(&link, &DdeLink::Change, [&] { werte << link.Text(); });
    QObject::connect(&link, &DdeLink::LinkClose, [&] { ++geschlossen; });
    ASSERT_TRUE(link.Verknuepfen(anwendung + QStringLiteral("|tvstatus"), QStringLiteral("STATUSCODE")));
    quelle->WertSetzen(QStringLiteral("StatusLabel"), QStringLiteral("Lade"));
    quelle->WertSetzen(QStringLiteral("StatusCode"), QStringLiteral("-98"));
    quelle->WertSetzen(QStringLiteral("StatusCode"), QStringLiteral("-98"));
    EXPECT_EQ(werte, (QStringList{QStringLiteral("0"), QStringLiteral("-98")}));
    quelle.reset();
    EXPECT_EQ(link.LinkMode(), 0);
    EXPECT_EQ(geschlossen, 1);
}

}
