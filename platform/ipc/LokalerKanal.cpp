#include "platform/ipc/LokalerKanal.h"

#include "platform/core/AtomareDatei.h"
#include "platform/core/Endaufgaben.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace Ipc {

namespace {
PeerUidLeser& Leser()
{
    static PeerUidLeser leser;
    return leser;
}

std::optional<unsigned> PeerCred(qintptr fd)
{
    struct ucred cred {};
    socklen_t laenge = sizeof cred;
    if (fd < 0 || getsockopt(int(fd), SOL_SOCKET, SO_PEERCRED, &cred, &laenge) != 0)
        return std::nullopt;
    return unsigned(cred.uid);
}

std::optional<unsigned> PeerUid(qintptr fd)
{
    return Leser() ? Leser()(fd) : PeerCred(fd);
}

// The process at the other end of a connected socket (the listening one for a client); 0 when
// it cannot be read.
pid_t PeerPid(qintptr fd)
{
    struct ucred cred {};
    socklen_t laenge = sizeof cred;
    if (fd < 0 || getsockopt(int(fd), SOL_SOCKET, SO_PEERCRED, &cred, &laenge) != 0)
        return 0;
    return cred.pid;
}

// The processes this thread waits for with its events running, innermost last.
std::vector<pid_t>& Erwartete()
{
    thread_local std::vector<pid_t> prozesse;
    return prozesse;
}

// A connection whose one frame still to come is left to the event loop.
class Nachlauf : public QObject {
public:
    Nachlauf(QLocalSocket* socket, RahmenLeser leser, std::function<void(std::optional<QStringList>)> fertig)
        : m_socket(socket), m_leser(std::move(leser)), m_fertig(std::move(fertig))
    {
        m_socket->setParent(this);
        // Read once the socket's own signal has returned: the frame's taker may let events run.
        connect(m_socket, &QLocalSocket::readyRead, this, &Nachlauf::Pruefen, Qt::QueuedConnection);
        connect(m_socket, &QLocalSocket::disconnected, this, &Nachlauf::Pruefen, Qt::QueuedConnection);
        connect(m_socket, &QLocalSocket::errorOccurred, this, &Nachlauf::Pruefen, Qt::QueuedConnection);
        QMetaObject::invokeMethod(this, &Nachlauf::Pruefen, Qt::QueuedConnection);
    }

private:
    void Pruefen()
    {
        if (!m_fertig)
            return;
        if (m_socket->bytesAvailable() > 0)
            m_leser.Anhaengen(m_socket->readAll());
        QStringList felder;
        const RahmenLeser::Ergebnis e = m_leser.Naechster(felder);
        if (e == RahmenLeser::Ergebnis::Unvollstaendig && m_socket->state() == QLocalSocket::ConnectedState)
            return;
        const auto fertig = std::exchange(m_fertig, {});
        m_socket->abort();
        deleteLater();
        fertig(e == RahmenLeser::Ergebnis::Fertig ? std::optional<QStringList>(felder) : std::nullopt);
    }

    QLocalSocket* m_socket;
    RahmenLeser m_leser;
    std::function<void(std::optional<QStringList>)> m_fertig;
};

// A folder only this user can enter: owned by the user, no rights for group or others.
bool NurFuerDiesenBenutzer(const QByteArray& ordner, bool verweisFolgen)
{
    struct stat st {};
    const int rc = verweisFolgen ? ::stat(ordner.constData(), &st) : ::lstat(ordner.constData(), &st);
    return rc == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 077) == 0;
}

QString Kontoname(unsigned uid)
{
    struct passwd pw {};
    struct passwd* gefunden = nullptr;
    char puffer[4096];
    if (getpwuid_r(uid_t(uid), &pw, puffer, sizeof puffer, &gefunden) == 0 && gefunden)
        return QStringLiteral("„%1“ (Benutzer-ID %2)").arg(QString::fromLocal8Bit(pw.pw_name)).arg(uid);
    return QStringLiteral("mit der Benutzer-ID %1").arg(uid);
}

// Claims in one folder run one at a time, so that two starts never both take over a socket
// a crashed program left behind.
class Ordnersperre {
public:
    explicit Ordnersperre(const QString& ordner)
        : m_fd(::open(QFile::encodeName(ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        while (m_fd >= 0 && ::flock(m_fd, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    ~Ordnersperre()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Ordnersperre(const Ordnersperre&) = delete;
    Ordnersperre& operator=(const Ordnersperre&) = delete;

private:
    int m_fd;
};

// The socket files this process listens on, where every end finds them, also one that leaves
// without the servers' destructors (an exit() past them, the fast end): fixed slots without a
// lock, as any thread may end the process. A file counts as this server's by its inode, so
// that one another program has put in its place since stays.
struct OffenerSocket {
    std::atomic<int> stand{0};   // 0 free, 1 being filled, 2 listening
    pid_t prozess = 0;
    dev_t geraet = 0;
    ino_t inode = 0;
    char pfad[sizeof(sockaddr_un::sun_path)] = {};
};
constexpr int MaxOffene = 64;
OffenerSocket g_offene[MaxOffene];

void OffeneEntfernen()
{
    const pid_t selbst = ::getpid();
    for (OffenerSocket& o : g_offene) {
        if (o.stand.load() != 2 || o.prozess != selbst)
            continue;
        struct stat st {};
        if (::lstat(o.pfad, &st) == 0 && S_ISSOCK(st.st_mode) && st.st_dev == o.geraet && st.st_ino == o.inode)
            ::unlink(o.pfad);
        o.stand = 0;
    }
}

// The slot of the socket file now at datei, or -1 when it is not kept (no file, no slot free).
int OffenMerken(const QByteArray& datei)
{
    static const bool angemeldet = (Plattform::BeimEnde(OffeneEntfernen), true);
    (void)angemeldet;
    struct stat st {};
    if (size_t(datei.size()) >= sizeof(OffenerSocket::pfad) || ::lstat(datei.constData(), &st) != 0 || !S_ISSOCK(st.st_mode))
        return -1;
    for (int i = 0; i < MaxOffene; ++i) {
        int frei = 0;
        if (!g_offene[i].stand.compare_exchange_strong(frei, 1))
            continue;
        OffenerSocket& o = g_offene[i];
        o.prozess = ::getpid();
        o.geraet = st.st_dev;
        o.inode = st.st_ino;
        std::memcpy(o.pfad, datei.constData(), size_t(datei.size()));
        o.pfad[datei.size()] = '\0';
        o.stand = 2;
        return i;
    }
    return -1;
}

void OffenVergessen(int platz)
{
    if (platz >= 0 && platz < MaxOffene)
        g_offene[platz].stand = 0;
}

// Who holds a socket file that is in the way.
struct Halter {
    enum Art { Niemand, Eigen, Fremd } art;
    unsigned uid = 0;
};

// Set on a peer this side has ended, so that frames it sent after are not handed on.
constexpr char kGetrenntMarke[] = "quintaroGetrennt";

Halter HalterPruefen(const QByteArray& datei)
{
    struct stat st {};
    if (::lstat(datei.constData(), &st) != 0)
        return {Halter::Niemand};
    if (st.st_uid != geteuid())
        return {Halter::Fremd, unsigned(st.st_uid)};
    if (!S_ISSOCK(st.st_mode) || size_t(datei.size()) >= sizeof(sockaddr_un::sun_path))
        return {Halter::Niemand};
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return {Halter::Eigen};
    const timeval frist{VerbindungsZeitMs / 1000, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &frist, sizeof frist);
    sockaddr_un adresse {};
    adresse.sun_family = AF_UNIX;
    std::memcpy(adresse.sun_path, datei.constData(), size_t(datei.size()));
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) != 0) {
        const int fehler = errno;
        ::close(fd);
        // Nobody listens: a file left by a program that ended without closing it. A listener
        // that is there but does not take the call is this user's (the file is).
        return {fehler == ECONNREFUSED || fehler == ENOENT ? Halter::Niemand : Halter::Eigen};
    }
    const std::optional<unsigned> uid = PeerUid(fd);
    ::close(fd);
    if (uid && *uid == unsigned(geteuid()))
        return {Halter::Eigen};
    return {Halter::Fremd, uid.value_or(unsigned(-1))};
}
}

QString KanalName(const QString& dienst)
{
    // QUINTARO_KANALRAUM keeps separate sets of programs apart on one account (tests run in parallel).
    const QString raum = qEnvironmentVariable("QUINTARO_KANALRAUM");
    const QString vorn = raum.isEmpty() ? QStringLiteral("ornavel-%1-").arg(geteuid())
                                        : QStringLiteral("ornavel-%1-%2-").arg(geteuid()).arg(raum);
    const QString name = vorn + dienst.toLower();
    // An abstract socket address holds 107 bytes after its leading zero.
    if (name.toUtf8().size() <= 100)
        return name;
    return vorn + QLatin1Char('#')
        + QString::fromLatin1(QCryptographicHash::hash(dienst.toLower().toUtf8(), QCryptographicHash::Sha1).toHex());
}

namespace {
// The fallback for a missing or unusable runtime folder: below the user's home, where no
// other account can make it first.
QString Ersatzordner()
{
    const QByteArray cache = qgetenv("XDG_CACHE_HOME");
    if (cache.startsWith('/'))
        return QFile::decodeName(cache) + QStringLiteral("/quintaro");
    QByteArray heim = qgetenv("HOME");
    if (!heim.startsWith('/')) {
        struct passwd pw {};
        struct passwd* gefunden = nullptr;
        char puffer[4096];
        if (getpwuid_r(geteuid(), &pw, puffer, sizeof puffer, &gefunden) == 0 && gefunden && pw.pw_dir)
            heim = QByteArray(pw.pw_dir);
    }
    if (!heim.startsWith('/'))
        return {};
    return QFile::decodeName(heim) + QStringLiteral("/.cache/quintaro");
}

const QString kAusweg = QStringLiteral(" Alternativ können Sie XDG_RUNTIME_DIR auf einen Ordner setzen, der nur diesem "
                                       "Benutzerkonto gehört und für andere gesperrt ist.");

// The reason of a failed call on the folder, in German.
QString Grund(int nummer)
{
    QString sonst;
    switch (nummer) {
    case ENOENT:
        sonst = QStringLiteral("Ein Teil des Pfades fehlt.");
        break;
    case ELOOP:
        sonst = QStringLiteral("Der Pfad enthält zu viele Verweise.");
        break;
    case ENAMETOOLONG:
        sonst = QStringLiteral("Der Pfad ist zu lang.");
        break;
    default:
        sonst = QStringLiteral("Systemfehler %1.").arg(nummer);
    }
    return Plattform::Dateifehlergrund(nummer, sonst);
}

// The account a folder belongs to when it is not this one's; empty otherwise.
QString FremderBesitzer(const QByteArray& ordner)
{
    struct stat st {};
    if (::lstat(ordner.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid == geteuid())
        return {};
    return Kontoname(unsigned(st.st_uid));
}

// Makes the fallback folder or takes it as it is when it is this user's own directory (no
// link), closed to others afterwards. Empty, or the reason with what to do about it.
QString EigenenOrdnerSichern(const QString& ordner)
{
    const QString vorn = QStringLiteral("Der Ordner „%1“ für die Verbindungen zwischen den Programmen ").arg(ordner);
    const QString nicht = QStringLiteral(" Die Programme verbinden sich darüber nicht.");
    const QString fremd = QStringLiteral("gehört dem Benutzerkonto %1, nicht diesem.");
    const QString entfernen = QStringLiteral(" Bitte lassen Sie ihn vom Administrator entfernen.");
    const QByteArray o = QFile::encodeName(ordner);
    const QString oben = QFileInfo(ordner).absolutePath();
    QDir().mkpath(oben);
    if (::mkdir(o.constData(), 0700) != 0 && errno != EEXIST) {
        const QString grund = Grund(errno);
        // Made in a folder of another account, it would be that account's to take away.
        const QString besitzer = FremderBesitzer(QFile::encodeName(oben));
        const QString darueber =
            besitzer.isEmpty() ? QString() : QStringLiteral(" Der Ordner „%1“ darüber gehört dem Benutzerkonto %2.").arg(oben, besitzer);
        return vorn + QStringLiteral("kann nicht angelegt werden: ") + grund + darueber + nicht + kAusweg;
    }
    const int fd = ::open(o.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        const int fehler = errno;
        struct stat st {};
        if (::lstat(o.constData(), &st) == 0 && S_ISLNK(st.st_mode))
            return vorn + QStringLiteral("ist ein Verweis auf einen anderen Ort.") + nicht +
                   QStringLiteral(" Bitte entfernen Sie den Verweis; der Ordner wird beim nächsten Start neu angelegt.") + kAusweg;
        if (::lstat(o.constData(), &st) == 0 && !S_ISDIR(st.st_mode))
            return vorn + QStringLiteral("ist kein Ordner, sondern eine Datei.") + nicht +
                   QStringLiteral(" Bitte entfernen Sie die Datei; der Ordner wird beim nächsten Start angelegt.") + kAusweg;
        // Another account's folder closed to this one cannot be opened: said as its.
        const QString besitzer = FremderBesitzer(o);
        if (!besitzer.isEmpty())
            return vorn + fremd.arg(besitzer) + nicht + entfernen + kAusweg;
        return vorn + QStringLiteral("kann nicht geöffnet werden: ") + Grund(fehler) + nicht + kAusweg;
    }
    struct stat st {};
    QString grund;
    if (::fstat(fd, &st) != 0) {
        const int fehler = errno;
        grund = vorn + QStringLiteral("kann nicht geprüft werden: ") + Grund(fehler) + nicht + kAusweg;
    } else if (st.st_uid != geteuid()) {
        grund = vorn + fremd.arg(Kontoname(unsigned(st.st_uid))) + nicht + entfernen + kAusweg;
    } else if ((st.st_mode & 077) != 0 && ::fchmod(fd, 0700) != 0) {
        // The user's own folder, made by hand or under a loose umask, is closed to others.
        const int fehler = errno;
        grund = vorn + QStringLiteral("ist auch für andere zugänglich und kann nicht geschützt werden: ") + Grund(fehler) +
                nicht + QStringLiteral(" Bitte entfernen Sie den Ordner.") + kAusweg;
    }
    ::close(fd);
    return grund;
}
}

QString Kanalordner(QString* fehler)
{
    const QByteArray laufzeit = qgetenv("XDG_RUNTIME_DIR");
    if (laufzeit.startsWith('/') && NurFuerDiesenBenutzer(laufzeit, true))
        return QFile::decodeName(laufzeit);
    const QString ersatz = Ersatzordner();
    QString grund = ersatz.isEmpty()
                        ? QStringLiteral("Für die Verbindungen zwischen den Programmen gibt es keinen Ordner: "
                                         "XDG_RUNTIME_DIR ist nicht gesetzt oder nicht nutzbar, und das Benutzerkonto hat keinen persönlichen "
                                         "Ordner. Die Programme verbinden sich nicht.") + kAusweg
                        : EigenenOrdnerSichern(ersatz);
    // Checked once more as the sockets will see it: a real folder of this user, closed to others.
    if (grund.isEmpty() && NurFuerDiesenBenutzer(QFile::encodeName(ersatz), false))
        return ersatz;
    if (grund.isEmpty())
        grund = QStringLiteral("Der Ordner „%1“ für die Verbindungen zwischen den Programmen gehört nicht diesem "
                               "Benutzerkonto oder ist auch für andere zugänglich. Die Programme verbinden sich "
                               "darüber nicht.").arg(ersatz) + kAusweg;
    if (fehler)
        *fehler = grund;
    return {};
}

QString KanalPfad(const QString& dienst, QString* fehler)
{
    const QString ordner = Kanalordner(fehler);
    if (ordner.isEmpty())
        return {};
    // A socket address holds 107 bytes and its closing zero; a name with a slash (an add-on's
    // name) would point into another folder. Both take the short form.
    const QString name = KanalName(dienst);
    const QString pfad = ordner + QLatin1Char('/') + name;
    if (!name.contains(QLatin1Char('/')) && QFile::encodeName(pfad).size() < qsizetype(sizeof(sockaddr_un::sun_path)))
        return pfad;
    const QString kurz = ordner + QStringLiteral("/ornavel-#")
                         + QString::fromLatin1(QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex().left(32));
    if (QFile::encodeName(kurz).size() < qsizetype(sizeof(sockaddr_un::sun_path)))
        return kurz;
    if (fehler)
        *fehler = QStringLiteral("Der Pfad des Ordners „%1“ ist für die Verbindungen zwischen den Programmen zu lang.").arg(ordner);
    return {};
}

void PeerUidLeserSetzen(PeerUidLeser leser)
{
    Leser() = std::move(leser);
}

bool PeerIstGleicherBenutzer(qintptr fd)
{
    const std::optional<unsigned> uid = PeerUid(fd);
    return uid && *uid == unsigned(geteuid());
}

// ---- Server

KanalServer::KanalServer(const QString& dienst, Empfang empfang, QObject* parent)
    : QObject(parent), m_empfang(std::move(empfang))
{
    const QString pfad = KanalPfad(dienst, &m_fehlertext);
    if (pfad.isEmpty() || !Belegen(pfad))
        return;
    m_stand = Zustand::Aktiv;
    connect(m_server, &QLocalServer::newConnection, this, &KanalServer::NeueVerbindungen);
}

bool KanalServer::Belegen(const QString& pfad)
{
    const Ordnersperre sperre(QFileInfo(pfad).absolutePath());
    for (int versuch = 0; versuch < 2; ++versuch) {
        auto* server = new QLocalServer(this);
        server->setMaxPendingConnections(MaxVerbindungen);
        if (server->listen(pfad)) {
            m_server = server;
            m_offen = OffenMerken(QFile::encodeName(server->fullServerName()));
            return true;
        }
        const bool belegt = server->serverError() == QAbstractSocket::AddressInUseError;
        m_fehlertext = QStringLiteral("Die Verbindung „%1“ kann nicht eingerichtet werden: %2").arg(pfad, server->errorString());
        delete server;
        if (!belegt)
            return false;
        const QByteArray datei = QFile::encodeName(pfad);
        const Halter h = HalterPruefen(datei);
        if (h.art == Halter::Eigen) {
            m_stand = Zustand::EigeneInstanz;
            m_fehlertext.clear();
            return false;
        }
        if (h.art == Halter::Fremd) {
            m_stand = Zustand::FremdesKonto;
            m_fehlertext = QStringLiteral("Die Verbindung „%1“ ist vom Benutzerkonto %2 belegt. Sie wird nicht als die "
                                          "dieses Benutzers angenommen; das Programm kann darüber nicht erreicht werden.")
                               .arg(pfad, Kontoname(h.uid));
            return false;
        }
        ::unlink(datei.constData());
    }
    return false;
}

KanalServer::~KanalServer()
{
    // The socket file goes with the server object below.
    OffenVergessen(m_offen);
    for (QLocalSocket* s : m_verbindungen.keys()) {
        s->disconnect(this);
        s->abort();
    }
}

bool KanalServer::Aktiv() const
{
    return m_stand == Zustand::Aktiv;
}

QList<QLocalSocket*> KanalServer::Verbindungen() const
{
    return m_verbindungen.keys();
}

void KanalServer::NeueVerbindungen()
{
    while (QLocalSocket* peer = m_server->nextPendingConnection()) {
        // Another user's program, or too many open connections: close without reading.
        if (m_verbindungen.size() >= MaxVerbindungen || !PeerIstGleicherBenutzer(peer->socketDescriptor())) {
            peer->abort();
            peer->deleteLater();
            continue;
        }
        peer->setReadBufferSize(MaxRahmen + 8);
        m_verbindungen.insert(peer, Verbindung());
        connect(peer, &QLocalSocket::readyRead, this, [this, peer] { Vormerken(peer); });
        connect(peer, &QLocalSocket::disconnected, this, [this, peer] { Entfernen(peer); });
        if (peer->bytesAvailable() > 0)
            Vormerken(peer);
    }
}

// The frames are read and handled once the socket's signal has returned: a handler that
// lets events run may see the peer go, and the socket must outlive Qt's own emission.
void KanalServer::Vormerken(QLocalSocket* peer)
{
    const auto it = m_verbindungen.find(peer);
    if (it == m_verbindungen.end() || it->vorgemerkt)
        return;
    it->vorgemerkt = true;
    QMetaObject::invokeMethod(this, [this, peer] { Lesen(peer); }, Qt::QueuedConnection);
}

void KanalServer::Lesen(QLocalSocket* peer)
{
    auto it = m_verbindungen.find(peer);
    if (it == m_verbindungen.end())
        return;
    it->vorgemerkt = false;
    // A handler further up the stack that lets events run goes on with the new bytes itself.
    if (it->inArbeit)
        return;
    it->inArbeit = true;
    QPointer<KanalServer> selbst(this);
    for (;;) {
        const auto vi = m_verbindungen.find(peer);
        if (vi == m_verbindungen.end() || peer->property(kGetrenntMarke).toBool())
            break;
        Verbindung& v = *vi;
        QStringList felder;
        RahmenLeser::Ergebnis e = v.leser.Naechster(felder);
        // Only as many bytes as one frame needs are taken in at a time.
        if (e == RahmenLeser::Ergebnis::Unvollstaendig && peer->bytesAvailable() > 0) {
            v.leser.Anhaengen(peer->readAll());
            e = v.leser.Naechster(felder);
        }
        if (e == RahmenLeser::Ergebnis::Unvollstaendig)
            break;
        if (e == RahmenLeser::Ergebnis::Fehler) {
            Trennen(peer);
            break;
        }
        // A copy: the handler may end this server.
        const Empfang empfang = m_empfang;
        empfang(peer, felder);
        if (!selbst)
            return;
    }
    it = m_verbindungen.find(peer);
    if (it == m_verbindungen.end())
        return;
    it->inArbeit = false;
    if (it->getrennt)
        Freigeben(peer);
}

void KanalServer::Entfernen(QLocalSocket* peer)
{
    const auto it = m_verbindungen.find(peer);
    if (it == m_verbindungen.end())
        return;
    it->getrennt = true;
    // A read still to come or running lets it go when it is done.
    if (!it->vorgemerkt && !it->inArbeit)
        Freigeben(peer);
}

void KanalServer::Freigeben(QLocalSocket* peer)
{
    if (!m_verbindungen.remove(peer))
        return;
    emit VerbindungGetrennt(peer);
    peer->deleteLater();
}

bool KanalServer::Senden(QLocalSocket* peer, const QStringList& nachricht)
{
    const QByteArray rahmen = RahmenBauen(nachricht);
    if (!peer || rahmen.isEmpty() || peer->state() != QLocalSocket::ConnectedState)
        return false;
    if (peer->write(rahmen) != rahmen.size())
        return false;
    peer->flush();
    return true;
}

void KanalServer::Trennen(QLocalSocket* peer)
{
    if (!peer)
        return;
    peer->setProperty(kGetrenntMarke, true);
    peer->disconnectFromServer();
}

// ---- Client

KanalKlient::KanalKlient() : m_socket(std::make_unique<QLocalSocket>()) {}

KanalKlient::~KanalKlient()
{
    m_socket->abort();
}

bool KanalKlient::Verbinden(const QString& dienst, int ms)
{
    const QString pfad = KanalPfad(dienst);
    if (pfad.isEmpty())
        return false;
    m_socket->connectToServer(pfad);
    if (!m_socket->waitForConnected(ms))
        return false;
    // The name could have been taken by another user's program.
    if (!PeerIstGleicherBenutzer(m_socket->socketDescriptor())) {
        m_socket->abort();
        return false;
    }
    return true;
}

bool KanalKlient::Senden(const QStringList& nachricht, int ms)
{
    const QByteArray rahmen = RahmenBauen(nachricht);
    if (rahmen.isEmpty() || m_socket->state() != QLocalSocket::ConnectedState)
        return false;
    if (m_socket->write(rahmen) != rahmen.size())
        return false;
    QDeadlineTimer frist(ms);
    while (m_socket->bytesToWrite() > 0) {
        if (!m_socket->waitForBytesWritten(int(frist.remainingTime())))
            return false;
    }
    return true;
}

RahmenLeser::Ergebnis KanalKlient::Vorhandenes(QStringList& felder)
{
    if (m_socket->bytesAvailable() > 0)
        m_leser.Anhaengen(m_socket->readAll());
    return m_leser.Naechster(felder);
}

std::optional<QStringList> KanalKlient::Empfangen(int ms)
{
    return EmpfangenBis(ms, false);
}

std::optional<QStringList> KanalKlient::EmpfangenBedienend(int ms)
{
    return EmpfangenBis(ms, true);
}

void KanalKlient::SpaeterEmpfangen(std::function<void(std::optional<QStringList>)> fertig)
{
    new Nachlauf(m_socket.release(), std::exchange(m_leser, RahmenLeser()), std::move(fertig));
    m_socket = std::make_unique<QLocalSocket>();
}

bool KanalKlient::WartetAuf(QLocalSocket* peer)
{
    const pid_t prozess = peer ? PeerPid(peer->socketDescriptor()) : 0;
    return prozess > 0 && std::find(Erwartete().begin(), Erwartete().end(), prozess) != Erwartete().end();
}

std::optional<QStringList> KanalKlient::EmpfangenBis(int ms, bool bedienend)
{
    QDeadlineTimer frist(ms);
    // While its events run, this thread's servers can tell whom it waits for.
    struct Erwartet {
        explicit Erwartet(pid_t p) : prozess(p)
        {
            if (prozess > 0)
                Erwartete().push_back(prozess);
        }
        ~Erwartet()
        {
            if (prozess > 0)
                Erwartete().pop_back();
        }
        pid_t prozess;
    } const erwartet(bedienend ? PeerPid(m_socket->socketDescriptor()) : 0);
    // Serving: wakes the wait at the deadline; the socket's bytes and the servers' peers wake it before.
    QTimer wecker;
    wecker.setSingleShot(true);
    wecker.setTimerType(Qt::PreciseTimer);
    for (;;) {
        QStringList felder;
        switch (Vorhandenes(felder)) {
        case RahmenLeser::Ergebnis::Fertig:
            return felder;
        case RahmenLeser::Ergebnis::Fehler:
            m_socket->abort();
            return std::nullopt;
        case RahmenLeser::Ergebnis::Unvollstaendig:
            break;
        }
        if (m_socket->state() != QLocalSocket::ConnectedState || frist.hasExpired())
            return std::nullopt;
        if (bedienend) {
            wecker.start(int(std::max<qint64>(frist.remainingTime(), 1)));
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
        } else if (!m_socket->waitForReadyRead(int(frist.remainingTime())) && m_socket->bytesAvailable() == 0) {
            return std::nullopt;
        }
    }
}

}
