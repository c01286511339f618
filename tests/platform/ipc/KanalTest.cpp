#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Sitzungsende.h"
#include "platform/ipc/Dde.h"
#include "platform/ipc/LokalerKanal.h"
#include "platform/ipc/Open.h"
#include "Socketdateien.h"
#include "Umgebungswert.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>
#include <QtEndian>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <gtest/gtest.h>
#include <iostream>
#include <linux/capability.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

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

mode_t Rechte(const QString& pfad)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(pfad).constData(), &st) == 0 ? st.st_mode & 07777 : mode_t(-1);
}

bool Erreichbar(const QString& dienst)
{
    bool verbunden = false;
    MitKlient([&] {
        KanalKlient k;
        verbunden = k.Verbinden(dienst);
    });
    return verbunden;
}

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

// A line the program sends itself while a handler runs waits for that handler: it is said to
// wait, not to be done, and its result, an error too, reaches the sender once it has run.
TEST_F(KanalTest, EineEigeneZeileWaehrendEinesHandlersBringtIhrErgebnisNachIhremLauf)
{
    const QString progId = EinzigerDienst();
    struct Antwort {
        QString zeile;
        Zustellung sofort = Zustellung::NichtZugestellt;
        std::optional<Zustellung> ergebnis;
        QString fehler;
        QStringList bisDahin;  // the lines that had run when the result came
    };
    std::vector<Antwort> antworten;
    QStringList lauf;
    const auto merken = [&](size_t i) {
        return [&, i](Zustellung z, const QString& f) {
            antworten[i].ergebnis = z;
            antworten[i].fehler = f;
            antworten[i].bisDahin = lauf;
        };
    };
    OpenServer server(progId, [&](const QString& t) {
        lauf << t;
        if (t == QLatin1String("aussen")) {
            antworten.reserve(2);
            for (const char* zeile : {"gut", "kaputt"}) {
                antworten.emplace_back();
                antworten.back().zeile = QString::fromLatin1(zeile);
                antworten.back().sofort = DoThisZustellen(progId, antworten.back().zeile, merken(antworten.size() - 1));
            }
            EXPECT_EQ(lauf, QStringList{QStringLiteral("aussen")}) << "a line ran inside another one's handler";
        }
        if (t == QLatin1String("kaputt"))
            throw Laufzeitfehler(13, QStringLiteral("kaputt gegangen"));
    });
    ASSERT_TRUE(server.Aktiv());
    std::optional<Zustellung> direkt;
    EXPECT_EQ(DoThisZustellen(progId, QStringLiteral("aussen"), [&](Zustellung z, const QString&) { direkt = z; }),
              Zustellung::Ausgefuehrt);
    EXPECT_EQ(direkt, Zustellung::Ausgefuehrt) << "a line that runs at once gives its result at once too";

    EXPECT_EQ(lauf, (QStringList{QStringLiteral("aussen"), QStringLiteral("gut"), QStringLiteral("kaputt")}));
    ASSERT_EQ(antworten.size(), 2u);
    const struct {
        Zustellung ergebnis;
        QString fehler;
        QStringList bisDahin;
    } erwartet[] = {
        {Zustellung::Ausgefuehrt, {}, {QStringLiteral("aussen"), QStringLiteral("gut")}},
        {Zustellung::Fehler, QStringLiteral("kaputt gegangen"), lauf},
    };
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(antworten[i].zeile.toStdString());
        EXPECT_EQ(antworten[i].sofort, Zustellung::Eingereiht) << "not done before it ran";
        EXPECT_EQ(antworten[i].ergebnis, erwartet[i].ergebnis);
        EXPECT_EQ(antworten[i].fehler, erwartet[i].fehler);
        EXPECT_EQ(antworten[i].bisDahin, erwartet[i].bisDahin) << "the result comes once the line has run";
    }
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
            s.connectToServer(KanalPfad(progId));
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
        s.connectToServer(KanalPfad(progId));
        if (s.waitForConnected(2000)) {
            s.write(RahmenBauen({QStringLiteral("DoThis"), QStringLiteral("x")}));
            s.waitForBytesWritten(2000);
            getrennt = s.state() == QLocalSocket::UnconnectedState || s.waitForDisconnected(5000);
        }
    });
    EXPECT_TRUE(getrennt);
    EXPECT_TRUE(empfangen.isEmpty());
}

TEST_F(KanalTest, DieSocketsLiegenInEinemOrdnerNurFuerDiesenBenutzer)
{
    QTemporaryDir tmp;
    const QString privat = tmp.filePath(QStringLiteral("privat")), offen = tmp.filePath(QStringLiteral("offen"));
    ASSERT_TRUE(QDir().mkdir(privat) && QDir().mkdir(offen));
    ASSERT_EQ(::chmod(QFile::encodeName(privat).constData(), 0700), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(offen).constData(), 0755), 0);
    // The fallback in the user's cache folder, which the test points here; the temp folder
    // is no fallback any more.
    const Umgebungswert cache("XDG_CACHE_HOME", QFile::encodeName(tmp.filePath(QStringLiteral("cache"))));
    const Umgebungswert temp("TMPDIR", QFile::encodeName(tmp.path()));
    const QString ersatz = tmp.filePath(QStringLiteral("cache/quintaro"));
    const Umgebungswert laufzeit("XDG_RUNTIME_DIR", {});
    struct Fall {
        const char* name;
        QByteArray laufzeit;
        QString ordner;
    };
    const Fall faelle[] = {
        {"a runtime folder of this user alone", QFile::encodeName(privat), privat},
        {"a runtime folder others may enter", QFile::encodeName(offen), ersatz},
        {"no runtime folder", QByteArray(), ersatz},
        {"a relative runtime folder", QByteArrayLiteral("privat"), ersatz},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        laufzeit.Setzen(f.laufzeit);
        QString fehler;
        EXPECT_EQ(Kanalordner(&fehler), f.ordner) << fehler.toStdString();
        EXPECT_EQ(Rechte(f.ordner), mode_t(0700));
        EXPECT_TRUE(KanalPfad(QStringLiteral("Nudgebell.Open")).startsWith(f.ordner + QLatin1Char('/')));
    }
    EXPECT_EQ(Rechte(offen), mode_t(0755)) << "a runtime folder that is not the programs' own is left as it is";

    // A long runtime folder: a name too long for a socket address is shortened, still one per service.
    const QString lang = tmp.filePath(QString(100 - 42 - tmp.path().size() - 1, QLatin1Char('l')));
    ASSERT_TRUE(QDir().mkdir(lang) && ::chmod(QFile::encodeName(lang).constData(), 0700) == 0);
    laufzeit.Setzen(QFile::encodeName(lang));
    const QString p1 = KanalPfad(QStringLiteral("Guidora.Instanz-") + QString(40, QLatin1Char('a')));
    const QString p2 = KanalPfad(QStringLiteral("Guidora.Instanz-") + QString(40, QLatin1Char('b')));
    EXPECT_TRUE(p1.startsWith(lang + QStringLiteral("/ornavel-#"))) << p1.toStdString();
    EXPECT_LT(QFile::encodeName(p1).size(), qsizetype(sizeof(sockaddr_un::sun_path)));
    EXPECT_NE(p1, p2);
}

TEST_F(KanalTest, DerErsatzordnerLaesstSichNichtBesetzen)
{
    QTemporaryDir tmp;
    const QString cache = tmp.filePath(QStringLiteral("cache"));
    const QString ersatz = cache + QStringLiteral("/quintaro");
    const QString privat = tmp.filePath(QStringLiteral("privat"));
    ASSERT_TRUE(QDir().mkpath(cache) && QDir().mkdir(privat));
    const Umgebungswert laufzeit("XDG_RUNTIME_DIR", {});
    const Umgebungswert cacheOrt("XDG_CACHE_HOME", QFile::encodeName(cache));
    const Umgebungswert temp("TMPDIR", QFile::encodeName(tmp.path()));
    const QByteArray e = QFile::encodeName(ersatz);
    const bool root = geteuid() == 0;
    enum Ergebnis { Nutzbar, Abgelehnt };
    struct Fall {
        const char* name;
        std::function<bool()> vorher;
        Ergebnis ergebnis;
        QStringList imText;  // the reason and the remedy
    };
    const Fall faelle[] = {
        {"the old fixed name in the temp folder taken by someone else",
         [&] { return QFile(tmp.filePath(QStringLiteral("ornavel-%1").arg(geteuid()))).open(QIODevice::WriteOnly); }, Nutzbar, {}},
        {"the user's own folder under a loose umask", [&] { return ::mkdir(e.constData(), 0755) == 0 && ::chmod(e.constData(), 0755) == 0; },
         Nutzbar, {}},
        {"the user's own folder open to everyone", [&] { return ::mkdir(e.constData(), 0700) == 0 && ::chmod(e.constData(), 01777) == 0; },
         Nutzbar, {}},
        {"a link in its place", [&] { return QFile::link(privat, ersatz); }, Abgelehnt,
         {QStringLiteral("Verweis"), QStringLiteral("entfernen"), QStringLiteral("XDG_RUNTIME_DIR")}},
        {"a file in its place", [&] { return QFile(ersatz).open(QIODevice::WriteOnly); }, Abgelehnt,
         {QStringLiteral("Datei"), QStringLiteral("entfernen"), QStringLiteral("XDG_RUNTIME_DIR")}},
        {"a folder of another account", [&] { return ::mkdir(e.constData(), 0700) == 0 && ::chown(e.constData(), geteuid() + 4242, gid_t(-1)) == 0; },
         Abgelehnt, {QStringLiteral("Benutzer-ID %1").arg(geteuid() + 4242), QStringLiteral("Administrator"), QStringLiteral("XDG_RUNTIME_DIR")}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QFile::remove(ersatz);
        QDir(ersatz).removeRecursively();
        QFile::remove(tmp.filePath(QStringLiteral("ornavel-%1").arg(geteuid())));
        if (!f.vorher()) {
            ASSERT_FALSE(root) << std::strerror(errno);
            std::cout << "Ein Ordner eines anderen Kontos lässt sich nur als root anlegen." << std::endl;
            continue;
        }
        QString fehler;
        const QString ordner = Kanalordner(&fehler);
        if (f.ergebnis == Nutzbar) {
            EXPECT_EQ(ordner, ersatz) << fehler.toStdString();
            EXPECT_EQ(Rechte(ersatz), mode_t(0700));
            EXPECT_TRUE(QFileInfo(ersatz).isDir() && !QFileInfo(ersatz).isSymLink());
            continue;
        }
        EXPECT_TRUE(ordner.isEmpty());
        EXPECT_TRUE(fehler.contains(ersatz)) << fehler.toStdString();
        for (const QString& wort : f.imText)
            EXPECT_TRUE(fehler.contains(wort)) << wort.toStdString() << " in " << fehler.toStdString();
        const QString dienst = EinzigerDienst();
        KanalServer server(dienst, [](QLocalSocket*, const QStringList&) {});
        EXPECT_EQ(server.Stand(), KanalServer::Zustand::Fehler);
        EXPECT_EQ(server.Fehlertext(), fehler);
        EXPECT_FALSE(Erreichbar(dienst));
    }
    QFile::remove(ersatz);

    // Without a cache folder the home's, made with its parents; one that cannot be made is said.
    const Umgebungswert heim("HOME", QFile::encodeName(tmp.filePath(QStringLiteral("heim"))));
    cacheOrt.Setzen({});
    EXPECT_EQ(Kanalordner(), tmp.filePath(QStringLiteral("heim/.cache/quintaro")));
    cacheOrt.Setzen(QFile::encodeName(privat + QStringLiteral("/datei")));
    ASSERT_TRUE(QFile(privat + QStringLiteral("/datei")).open(QIODevice::WriteOnly));
    QString fehler;
    EXPECT_TRUE(Kanalordner(&fehler).isEmpty());
    EXPECT_TRUE(fehler.contains(QStringLiteral("kann nicht angelegt werden")) && fehler.contains(QStringLiteral("XDG_RUNTIME_DIR")))
        << fehler.toStdString();
}

namespace {
// Runs f in a thread of its own without the rights to pass over file permissions, as an
// ordinary account runs; false when the thread cannot give them up.
bool OhneSonderrechte(const std::function<void()>& f)
{
    bool ok = false;
    std::thread t([&] {
        __user_cap_header_struct kopf{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct rechte[2] {};
        if (::syscall(SYS_capget, &kopf, rechte) != 0)
            return;
        for (int recht : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            rechte[recht / 32].effective &= ~(1u << (recht % 32));
        if (::syscall(SYS_capset, &kopf, rechte) != 0)
            return;
        ok = true;
        f();
    });
    t.join();
    return ok;
}
}

TEST_F(KanalTest, EinUnbrauchbarerErsatzordnerWirdAufDeutschUndMitSeinemBesitzerGenannt)
{
    QTemporaryDir tmp;
    const Umgebungswert laufzeit("XDG_RUNTIME_DIR", {});
    const Umgebungswert cacheOrt("XDG_CACHE_HOME", {});
    const uid_t anderer = geteuid() + 4242;
    const QString konto = QStringLiteral("Benutzer-ID %1").arg(anderer);
    const auto fremdesKonto = [&](const QString& ordner, mode_t rechte) {
        const QByteArray o = QFile::encodeName(ordner);
        return QDir().mkpath(ordner) && ::chmod(o.constData(), rechte) == 0 && ::chown(o.constData(), anderer, gid_t(-1)) == 0;
    };
    struct Fall {
        const char* name;
        QString cache;  // the cache folder the fallback is made in
        std::function<bool()> vorher;
        QStringList imText;
    };
    const QString a = tmp.filePath(QStringLiteral("a")), b = tmp.filePath(QStringLiteral("b")),
                  c = tmp.filePath(QStringLiteral("c")), d = tmp.filePath(QStringLiteral("d"));
    const Fall faelle[] = {
        {"another account's folder closed to this one", a, [&] { return fremdesKonto(a + QStringLiteral("/quintaro"), 0700); },
         {QStringLiteral("„%1/quintaro“").arg(a), QStringLiteral("gehört dem Benutzerkonto"), konto, QStringLiteral("Administrator")}},
        {"a cache folder of another account", b, [&] { return fremdesKonto(b, 0755); },
         {QStringLiteral("kann nicht angelegt werden: Zugriff verweigert."),
          QStringLiteral("Der Ordner „%1“ darüber gehört dem Benutzerkonto").arg(b), konto}},
        {"a cache folder that cannot be made",
         c + QStringLiteral("/cache"),
         [&] { return QDir().mkdir(c) && ::chmod(QFile::encodeName(c).constData(), 0555) == 0; },
         {QStringLiteral("kann nicht angelegt werden: Ein Teil des Pfades fehlt.")}},
        {"a cache folder that is a file", d, [&] { return QFile(d).open(QIODevice::WriteOnly); },
         {QStringLiteral("kann nicht angelegt werden: Ein Teil des Pfades ist kein Ordner.")}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        if (!f.vorher()) {
            ASSERT_NE(geteuid(), 0u) << std::strerror(errno);
            std::cout << "Ein Ordner eines anderen Kontos lässt sich nur als root anlegen." << std::endl;
            continue;
        }
        cacheOrt.Setzen(QFile::encodeName(f.cache));
        QString fehler;
        QString ordner = QStringLiteral("nicht geprüft");
        ASSERT_TRUE(OhneSonderrechte([&] { ordner = Kanalordner(&fehler); }));
        EXPECT_TRUE(ordner.isEmpty());
        const QStringList woerter = QStringList(f.imText) << QStringLiteral("XDG_RUNTIME_DIR");
        for (const QString& wort : woerter)
            EXPECT_TRUE(fehler.contains(wort)) << wort.toStdString() << " in " << fehler.toStdString();
        for (int nummer : {EACCES, ENOENT, ENOTDIR})
            EXPECT_FALSE(fehler.contains(QString::fromLocal8Bit(std::strerror(nummer)))) << fehler.toStdString();
    }
}

TEST_F(KanalTest, EinBelegterNameGiltErstNachPruefungAlsEigeneInstanz)
{
    const QString dienst = EinzigerDienst();
    const auto leer = [](QLocalSocket*, const QStringList&) {};
    {
        SCOPED_TRACE("a socket a crashed program left behind is taken over");
        ASSERT_TRUE(VerlassenerSocket(KanalPfad(dienst)));
        KanalServer server(dienst, leer);
        EXPECT_EQ(server.Stand(), KanalServer::Zustand::Aktiv) << server.Fehlertext().toStdString();
    }
    EXPECT_FALSE(QFile::exists(KanalPfad(dienst))) << "a server that ends removes its socket";

    KanalServer erster(dienst, leer);
    ASSERT_TRUE(erster.Aktiv());
    {
        SCOPED_TRACE("this user's other instance");
        KanalServer zweiter(dienst, leer);
        EXPECT_EQ(zweiter.Stand(), KanalServer::Zustand::EigeneInstanz);
        EXPECT_TRUE(zweiter.Fehlertext().isEmpty());
    }
    EXPECT_TRUE(Erreichbar(dienst)) << "the second start left the first one's socket alone";
    {
        SCOPED_TRACE("a holder that answers as another account");
        PeerUidLeserSetzen([](qintptr) { return std::optional<unsigned>(unsigned(geteuid()) + 1); });
        KanalServer dritter(dienst, leer);
        PeerUidLeserSetzen({});
        EXPECT_EQ(dritter.Stand(), KanalServer::Zustand::FremdesKonto);
        EXPECT_TRUE(dritter.Fehlertext().contains(QStringLiteral("Benutzerkonto"))) << dritter.Fehlertext().toStdString();
    }
}

namespace {
// A second account for the test, removed again whatever the test does.
struct ZweitesKonto {
    QString name = QStringLiteral("qkanal%1").arg(::getpid());
    bool angelegt = QProcess::execute(QStringLiteral("useradd"), {QStringLiteral("-M"), QStringLiteral("-s"), QStringLiteral("/bin/sh"), name}) == 0;
    ~ZweitesKonto()
    {
        if (angelegt)
            QProcess::execute(QStringLiteral("userdel"), {name});
    }
    uid_t Uid() const
    {
        const passwd* pw = ::getpwnam(name.toLocal8Bit().constData());
        return pw ? pw->pw_uid : uid_t(-1);
    }
};

// Binds and listens on each name (a leading "@" for the abstract namespace) until stdin closes.
const char* const Besetzer = R"(
import socket, sys
gehalten = []
for n in sys.argv[1:]:
    s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    s.bind("\0" + n[1:] if n.startswith("@") else n)
    s.listen(8)
    gehalten.append(s)
print("bereit", flush=True)
sys.stdin.read()
)";
}

TEST_F(KanalTest, NamenEinesAnderenKontosWerdenNieFuerDieEigeneInstanzGehalten)
{
    if (geteuid() != 0 || !QFile::exists(QStringLiteral("/usr/bin/python3"))) {
        std::cout << "Der Fall mit einem zweiten Benutzerkonto läuft nur als root (useradd, runuser) mit python3." << std::endl;
        GTEST_SKIP();
    }
    ZweitesKonto konto;
    ASSERT_TRUE(konto.angelegt);
    const uid_t fremd = konto.Uid();
    ASSERT_NE(fremd, uid_t(-1));
    // A folder of the other account, where it makes a socket that then lands in this user's folder.
    QTemporaryDir seiner;
    ASSERT_EQ(::chown(QFile::encodeName(seiner.path()).constData(), fremd, gid_t(-1)), 0);
    const QString dienst = EinzigerDienst(), untergeschoben = EinzigerDienst();
    QProcess besetzer;
    besetzer.setWorkingDirectory(QStringLiteral("/"));
    besetzer.start(QStringLiteral("runuser"), {QStringLiteral("-u"), konto.name, QStringLiteral("--"), QStringLiteral("/usr/bin/python3"),
                                               QStringLiteral("-I"), QStringLiteral("-c"), QString::fromLatin1(Besetzer),
                                               QLatin1Char('@') + KanalName(dienst), seiner.filePath(QStringLiteral("s"))});
    ASSERT_TRUE(besetzer.waitForStarted());
    QByteArray ausgabe;
    while (!ausgabe.contains("bereit") && besetzer.waitForReadyRead(30000))
        ausgabe += besetzer.readAllStandardOutput();
    ASSERT_TRUE(ausgabe.contains("bereit")) << besetzer.readAllStandardError().toStdString();
    const QString ziel = KanalPfad(untergeschoben);
    const bool verschoben = ::rename(QFile::encodeName(seiner.filePath(QStringLiteral("s"))).constData(), QFile::encodeName(ziel).constData()) == 0;
    const auto leer = [](QLocalSocket*, const QStringList&) {};
    {
        SCOPED_TRACE("the name the other account took first in the shared namespace");
        KanalServer server(dienst, leer);
        EXPECT_EQ(server.Stand(), KanalServer::Zustand::Aktiv) << server.Fehlertext().toStdString();
    }
    if (verschoben) {
        SCOPED_TRACE("the other account's socket in this user's folder");
        KanalServer server(untergeschoben, leer);
        EXPECT_EQ(server.Stand(), KanalServer::Zustand::FremdesKonto);
        EXPECT_TRUE(server.Fehlertext().contains(konto.name)) << server.Fehlertext().toStdString();
        EXPECT_FALSE(Erreichbar(untergeschoben)) << "a sender does not talk to it";
    } else {
        ADD_FAILURE() << "the socket could not be moved: " << std::strerror(errno);
    }
    QFile::remove(ziel);
    besetzer.closeWriteChannel();
    if (!besetzer.waitForFinished(10000))
        besetzer.kill();
    besetzer.waitForFinished();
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


namespace {
// Runs f in a child process: its exit code, or -1 when a signal ended it.
int ImKindprozess(const std::function<int()>& f)
{
    const pid_t kind = ::fork();
    if (kind == 0)
        ::_exit(f());
    int status = 0;
    ::waitpid(kind, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

ino_t Inode(const QString& pfad)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(pfad).constData(), &st) == 0 && S_ISSOCK(st.st_mode) ? st.st_ino : 0;
}

enum class Ende { Exit, SchnellesEnde, ExitVonAnderemFaden };
}

// A program's socket files go with it on every end that runs code, also those of servers it
// never destroys (its status link's); a stale one it found first it took over. A file another
// program has put at the name since stays, and so do the parent's after a child's end.
TEST_F(KanalTest, DieSocketsGehenMitJedemEndeIhresProgramms)
{
    struct Fall {
        const char* name;
        Ende ende;
        bool verlassen;   // a socket a crashed program left is there first
        int code;
    };
    const Fall faelle[] = {
        {"exit()", Ende::Exit, false, 0},
        {"exit() after a stale socket was taken over", Ende::Exit, true, 0},
        {"exit() from another thread", Ende::ExitVonAnderemFaden, false, 6},
        {"the fast end", Ende::SchnellesEnde, false, 3},
        {"the fast end after a stale socket was taken over", Ende::SchnellesEnde, true, 3},
    };
    const auto leer = [](QLocalSocket*, const QStringList&) {};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const QString anwendung = EinzigerDienst();
        const QString dienst = EinzigerDienst();
        const QString status = KanalPfad(QStringLiteral("dde:") + anwendung.toLower() + QStringLiteral("|tvstatus"));
        if (fall.verlassen) {
            ASSERT_TRUE(VerlassenerSocket(status));
            ASSERT_TRUE(VerlassenerSocket(KanalPfad(dienst)));
        }
        const int code = ImKindprozess([&] {
            std::optional<Plattform::LaufSichern> sicherung;
            if (fall.ende == Ende::SchnellesEnde)
                sicherung.emplace([] {});
            // Never destroyed, as the status window's link.
            auto* quelle = new DdeQuelle(anwendung, QStringLiteral("TVStatus"), {QStringLiteral("StatusCode")});
            auto* server = new KanalServer(dienst, leer);
            if (!quelle->Aktiv() || !server->Aktiv() || !QFile::exists(status))
                return 1;
            if (fall.ende == Ende::ExitVonAnderemFaden) {
                std::thread([&] { std::exit(fall.code); }).detach();
                for (;;)
                    QThread::msleep(10);
            }
            std::exit(fall.code);
        });
        EXPECT_EQ(code, fall.code) << "1: the servers did not listen";
        EXPECT_FALSE(QFile::exists(status));
        EXPECT_FALSE(QFile::exists(KanalPfad(dienst)));
    }

    {
        SCOPED_TRACE("a socket another program put in the place of this one's");
        const QString dienst = EinzigerDienst();
        const QString pfad = KanalPfad(dienst);
        const int code = ImKindprozess([&] {
            new KanalServer(dienst, leer);
            if (Inode(pfad) == 0 || !QFile::remove(pfad) || !VerlassenerSocket(pfad))
                return 1;
            std::exit(0);
        });
        EXPECT_EQ(code, 0);
        EXPECT_NE(Inode(pfad), ino_t(0)) << "the other program's socket went";
        QFile::remove(pfad);
    }
    {
        SCOPED_TRACE("a child of a program with a server ends");
        const QString dienst = EinzigerDienst();
        KanalServer server(dienst, leer);
        ASSERT_TRUE(server.Aktiv());
        EXPECT_EQ(ImKindprozess([]() -> int { std::exit(0); }), 0);
        EXPECT_TRUE(Erreichbar(dienst)) << "the child took the parent's socket";
    }
}

}
