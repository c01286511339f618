// Servers of the local channels whose peer goes away at any point of an exchange, while the
// handler lets events run.
#include "platform/core/Laufzeitfehler.h"
#include "platform/ipc/Dde.h"
#include "platform/ipc/LokalerKanal.h"
#include "platform/ipc/Open.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QPointer>
#include <QUuid>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>
#include <gtest/gtest.h>
#include <thread>

using namespace Ipc;

namespace {

QString EinzigerName()
{
    return QStringLiteral("Gegenseite") + QUuid::createUuid().toString(QUuid::Id128).left(10);
}

// Runs a blocking client in a thread while this thread's event loop serves; nebenbei runs
// in this thread between the events.
void MitKlient(const std::function<void()>& klient, const std::function<void()>& nebenbei = {})
{
    std::atomic<bool> fertig{false};
    std::thread t([&] {
        klient();
        fertig = true;
    });
    QDeadlineTimer frist(20000);
    while (!fertig && !frist.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (nebenbei)
            nebenbei();
    }
    t.join();
}

bool HatVerbundenePeers(const QObject* server)
{
    for (const QLocalSocket* s : server->findChildren<QLocalSocket*>())
        if (s->state() == QLocalSocket::ConnectedState)
            return true;
    return false;
}

// Lets events run, as a handler's DoEvents does, until the server has seen every peer of
// its own go (or the object holding them is gone).
void EreignisseBisAlleGetrennt(QObject* server)
{
    QPointer<QObject> wache(server);
    QDeadlineTimer frist(15000);
    while (wache && HatVerbundenePeers(wache) && !frist.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // What the disconnection set in motion runs inside the handler too.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    // The handler's own work takes memory, as a reload of the lists does.
    static std::vector<std::unique_ptr<char[]>> arbeit;
    arbeit.clear();
    for (int runde = 0; runde < 8; ++runde)
        for (size_t groesse = 16; groesse <= 4096; groesse += 16) {
            arbeit.emplace_back(new char[groesse]);
            std::memset(arbeit.back().get(), 0xA5, groesse);
        }
}

enum class Schluss {
    HalberRahmen,        // part of the frame, then gone
    NachDemSenden,       // the whole frame, gone before the receipt
    NachDerQuittung,     // gone right after "Empfangen"
    WaehrendDesHandlers, // gone once the handler is known to run, the receipt unread
    VorDemErgebnis,      // gone while the handler runs without events; the result finds nobody
};

struct Fall {
    const char* name;
    Schluss schluss;
    bool behandelt;  // the line reaches the handler
};

// Signs between the client thread and the serving thread.
struct Zeichen {
    std::atomic<bool> angenommen{false};  // the server holds the connection
    std::atomic<bool> laeuft{false};      // the handler runs
    std::atomic<bool> zu{false};          // the client has closed its end
    bool imHandler = false;               // serving thread only: the handler is on the stack
    int wegImHandler = 0;                 // peers deleted while it was
};

// Marks the handler's time on the stack.
struct ImHandler {
    explicit ImHandler(Zeichen& z) : z(z)
    {
        z.imHandler = true;
        z.laeuft = true;
    }
    ~ImHandler() { z.imHandler = false; }
    Zeichen& z;
};

// Waits, without letting events run, for a sign.
void WartenAuf(const std::atomic<bool>& zeichen)
{
    QDeadlineTimer frist(10000);
    while (!zeichen && !frist.hasExpired())
        std::this_thread::yield();
}

// The client's side: one raw connection that ends at the given point. It writes once the
// server has taken the connection, so that the frame comes through the socket's own signal.
void Gegenseite(const QString& pfad, const QByteArray& rahmen, Schluss schluss, Zeichen& z)
{
    QLocalSocket s;
    s.connectToServer(pfad);
    if (s.waitForConnected(5000)) {
        WartenAuf(z.angenommen);
        s.write(schluss == Schluss::HalberRahmen ? rahmen.left(rahmen.size() / 2) : rahmen);
        s.waitForBytesWritten(5000);
        if (schluss == Schluss::NachDerQuittung || schluss == Schluss::VorDemErgebnis) {
            RahmenLeser leser;
            QStringList felder;
            while (leser.Naechster(felder) == RahmenLeser::Ergebnis::Unvollstaendig && s.waitForReadyRead(5000))
                leser.Anhaengen(s.readAll());
        }
        if (schluss == Schluss::WaehrendDesHandlers)
            WartenAuf(z.laeuft);
    }
    s.abort();
    z.zu = true;
}

// One case against a server: the client, with the acceptance watched from this thread.
void Abbrechen(QObject* server, const QString& pfad, const QByteArray& rahmen, Schluss schluss, Zeichen& z)
{
    MitKlient([&] { Gegenseite(pfad, rahmen, schluss, z); },
              [&] {
                  if (z.angenommen || !HatVerbundenePeers(server))
                      return;
                  for (QLocalSocket* s : server->findChildren<QLocalSocket*>())
                      QObject::connect(s, &QObject::destroyed, [&z] { z.wegImHandler += z.imHandler ? 1 : 0; });
                  z.angenommen = true;
              });
    EreignisseBisAlleGetrennt(server);
    // A socket goes only once nothing on the stack uses it.
    EXPECT_EQ(z.wegImHandler, 0);
}

const Fall kFaelle[] = {
    {"half a frame", Schluss::HalberRahmen, false},
    {"after sending", Schluss::NachDemSenden, true},
    {"after the receipt", Schluss::NachDerQuittung, true},
    {"while the handler runs", Schluss::WaehrendDesHandlers, true},
    {"before the result", Schluss::VorDemErgebnis, true},
};

TEST(Gegenseite, OpenServerUeberstehtJedenAbbruchUndBedientDanachWeiter)
{
    const QString progId = EinzigerName() + QStringLiteral(".Open");
    std::unique_ptr<Zeichen> z;
    QStringList empfangen;
    Schluss schluss = Schluss::HalberRahmen;
    std::unique_ptr<OpenServer> server;
    server = std::make_unique<OpenServer>(progId, [&](const QString& zeile) {
        empfangen << zeile;
        if (zeile != QLatin1String("probe"))
            return;
        const ImHandler im(*z);
        if (schluss == Schluss::VorDemErgebnis)
            WartenAuf(z->zu);
        else
            EreignisseBisAlleGetrennt(server.get());
    });
    ASSERT_TRUE(server->Aktiv());
    const QByteArray rahmen = RahmenBauen({QStringLiteral("DoThis"), QStringLiteral("probe")});
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(f.name);
        empfangen.clear();
        z = std::make_unique<Zeichen>();
        schluss = f.schluss;
        Abbrechen(server.get(), KanalPfad(progId), rahmen, f.schluss, *z);
        EXPECT_EQ(empfangen, f.behandelt ? QStringList{QStringLiteral("probe")} : QStringList{});

        // The server lives on and answers the next sender in full.
        std::optional<QStringList> quittung, ergebnis;
        MitKlient([&] {
            KanalKlient k;
            if (k.Verbinden(progId) && k.Senden({QStringLiteral("DoThis"), QStringLiteral("danach")})) {
                quittung = k.Empfangen(10000);
                ergebnis = k.Empfangen(10000);
            }
        });
        EreignisseBisAlleGetrennt(server.get());
        EXPECT_EQ(quittung, QStringList{QStringLiteral("Empfangen")});
        EXPECT_EQ(ergebnis, QStringList{QStringLiteral("Ok")});
    }
}

TEST(Gegenseite, DdeZielUeberstehtEinenPokerDerWaehrendDesHandlersGeht)
{
    const QString anwendung = EinzigerName();
    Zeichen z;
    QStringList empfangen;
    std::unique_ptr<DdeZiel> ziel;
    ziel = std::make_unique<DdeZiel>(anwendung, QStringLiteral("FormDDE"), [&](const QString&, const QString& text) {
        empfangen << text;
        const ImHandler im(z);
        if (text == QLatin1String("eins"))
            EreignisseBisAlleGetrennt(ziel.get());
        return true;
    });
    ASSERT_TRUE(ziel->Aktiv());
    const QString dienst = QStringLiteral("dde:") + anwendung.toLower() + QStringLiteral("|formdde");
    const QByteArray rahmen = RahmenBauen({QStringLiteral("Poke"), QStringLiteral("TextDDE"), QStringLiteral("eins")});
    Abbrechen(ziel.get(), KanalPfad(dienst), rahmen, Schluss::WaehrendDesHandlers, z);
    EXPECT_EQ(empfangen, QStringList{QStringLiteral("eins")});

    std::optional<QStringList> antwort;
    MitKlient([&] {
        KanalKlient k;
        if (k.Verbinden(dienst) && k.Senden({QStringLiteral("Poke"), QStringLiteral("TextDDE"), QStringLiteral("zwei")}))
            antwort = k.Empfangen(10000);
    });
    EXPECT_EQ(antwort, QStringList{QStringLiteral("Ok")});
    EXPECT_EQ(empfangen, (QStringList{QStringLiteral("eins"), QStringLiteral("zwei")}));
}

}

namespace {

// One sender's line and what came back for it.
struct Sender {
    QString zeile;
    bool gehtNachQuittung = false;  // hangs up once it holds its receipt
    std::optional<QStringList> quittung, ergebnis;
};

// Several peers at once: each sends once the one before it holds its receipt, so that the
// lines arrive in the senders' order; this thread serves meanwhile.
void NacheinanderSenden(const QString& progId, std::vector<Sender>& sender, std::atomic<int>& quittiert)
{
    std::vector<std::thread> faeden;
    for (int i = 0; i < int(sender.size()); ++i)
        faeden.emplace_back([&, i] {
            for (int q = quittiert; q < i; q = quittiert)
                quittiert.wait(q);
            Sender& s = sender[size_t(i)];
            KanalKlient k;
            if (k.Verbinden(progId) && k.Senden({QStringLiteral("DoThis"), s.zeile}))
                s.quittung = k.Empfangen(20000);
            if (s.gehtNachQuittung)
                k.Socket()->abort();
            ++quittiert;
            quittiert.notify_all();
            if (!s.gehtNachQuittung)
                s.ergebnis = k.Empfangen(20000);
        });
    std::atomic<bool> fertig{false};
    std::thread wache([&] {
        for (auto& f : faeden)
            f.join();
        fertig = true;
    });
    QDeadlineTimer frist(60000);
    while (!fertig && !frist.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    wache.join();
}

std::vector<Sender> Zeilen(int anzahl)
{
    std::vector<Sender> sender;
    sender.resize(size_t(anzahl));
    for (int i = 0; i < anzahl; ++i)
        sender[size_t(i)].zeile = QStringLiteral("zeile %1").arg(i);
    return sender;
}

// Lets events run until every sender holds its receipt.
void BisAlleQuittiert(const std::atomic<int>& quittiert, int anzahl)
{
    QDeadlineTimer frist(20000);
    while (quittiert < anzahl && !frist.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

TEST(Gegenseite, OpenServerReichtZeilenDieWaehrendEinesHandlersKommenDanachInIhrerReihenfolgeWeiter)
{
    const QString progId = EinzigerName() + QStringLiteral(".Open");
    constexpr int kSender = 6;
    std::vector<Sender> sender = Zeilen(kSender);
    const QString scheitert = sender[3].zeile;
    sender[4].gehtNachQuittung = true;
    std::atomic<int> quittiert{0};
    int tiefe = 0, groessteTiefe = 0;
    QStringList reihenfolge;
    bool ausDemProgramm = false;
    OpenServer server(progId, [&](const QString& zeile) {
        ++tiefe;
        groessteTiefe = std::max(groessteTiefe, tiefe);
        reihenfolge << zeile;
        if (zeile == sender[0].zeile) {
            // A line of this program itself waits behind the running one as well.
            ausDemProgramm = DoThis(progId, QStringLiteral("eigene"));
            BisAlleQuittiert(quittiert, kSender);
        }
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        --tiefe;
        if (zeile == scheitert)
            throw Laufzeitfehler(13, QStringLiteral("kaputt"));
    });
    ASSERT_TRUE(server.Aktiv());
    NacheinanderSenden(progId, sender, quittiert);

    EXPECT_EQ(groessteTiefe, 1) << "a line ran inside another one's handler";
    QStringList erwartet{sender[0].zeile, QStringLiteral("eigene")};
    for (int i = 1; i < kSender; ++i)
        erwartet << sender[size_t(i)].zeile;
    EXPECT_EQ(reihenfolge, erwartet) << "the line of the peer that hung up runs too";
    EXPECT_TRUE(ausDemProgramm);
    for (const Sender& s : sender) {
        SCOPED_TRACE(s.zeile.toStdString());
        EXPECT_EQ(s.quittung, QStringList{QStringLiteral("Empfangen")});
        if (s.gehtNachQuittung)
            continue;
        EXPECT_EQ(s.ergebnis, s.zeile == scheitert ? (QStringList{QStringLiteral("Fehler"), QStringLiteral("kaputt")})
                                                   : QStringList{QStringLiteral("Ok")});
    }
}

TEST(Gegenseite, EinHandlerDerSeinenServerBeendetLaesstDieWartendenZeilenFallen)
{
    const QString progId = EinzigerName() + QStringLiteral(".Open");
    constexpr int kSender = 4;
    std::vector<Sender> sender = Zeilen(kSender);
    std::atomic<int> quittiert{0};
    QStringList reihenfolge;
    std::unique_ptr<OpenServer> server;
    server = std::make_unique<OpenServer>(progId, [&](const QString& zeile) {
        reihenfolge << zeile;
        BisAlleQuittiert(quittiert, kSender);
        // The line ends the program, as a refused reload does.
        server.reset();
    });
    ASSERT_TRUE(server->Aktiv());
    NacheinanderSenden(progId, sender, quittiert);

    EXPECT_EQ(server, nullptr);
    EXPECT_EQ(reihenfolge, QStringList{sender[0].zeile});
    for (const Sender& s : sender) {
        SCOPED_TRACE(s.zeile.toStdString());
        EXPECT_EQ(s.quittung, QStringList{QStringLiteral("Empfangen")});
        EXPECT_EQ(s.ergebnis, std::nullopt) << "nobody is left to answer";
    }
}

}
