#include "platform/ipc/LokalerKanal.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>

#include <sys/socket.h>
#include <unistd.h>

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

void PeerUidLeserSetzen(PeerUidLeser leser)
{
    Leser() = std::move(leser);
}

bool PeerIstGleicherBenutzer(qintptr fd)
{
    const std::optional<unsigned> uid = Leser() ? Leser()(fd) : PeerCred(fd);
    return uid && *uid == unsigned(geteuid());
}

// ---- Server

KanalServer::KanalServer(const QString& dienst, Empfang empfang, QObject* parent)
    : QObject(parent), m_empfang(std::move(empfang))
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::AbstractNamespaceOption);
    m_server->setMaxPendingConnections(MaxVerbindungen);
    if (!m_server->listen(KanalName(dienst))) {
        delete m_server;
        m_server = nullptr;
        return;
    }
    connect(m_server, &QLocalServer::newConnection, this, &KanalServer::NeueVerbindungen);
}

KanalServer::~KanalServer()
{
    for (QLocalSocket* s : m_leser.keys()) {
        s->disconnect(this);
        s->abort();
    }
}

bool KanalServer::Aktiv() const
{
    return m_server != nullptr;
}

QList<QLocalSocket*> KanalServer::Verbindungen() const
{
    return m_leser.keys();
}

void KanalServer::NeueVerbindungen()
{
    while (QLocalSocket* peer = m_server->nextPendingConnection()) {
        // Another user's program, or too many open connections: close without reading.
        if (m_leser.size() >= MaxVerbindungen || !PeerIstGleicherBenutzer(peer->socketDescriptor())) {
            peer->abort();
            peer->deleteLater();
            continue;
        }
        peer->setReadBufferSize(MaxRahmen + 8);
        m_leser.insert(peer, RahmenLeser());
        connect(peer, &QLocalSocket::readyRead, this, [this, peer] { Lesen(peer); });
        connect(peer, &QLocalSocket::disconnected, this, [this, peer] { Entfernen(peer); });
        if (peer->bytesAvailable() > 0)
            Lesen(peer);
    }
}

void KanalServer::Lesen(QLocalSocket* peer)
{
    QPointer<QLocalSocket> wache(peer);
    QPointer<KanalServer> selbst(this);
    while (wache && selbst && m_leser.contains(peer)) {
        if (peer->bytesAvailable() > 0)
            m_leser[peer].Anhaengen(peer->readAll());
        QStringList felder;
        const RahmenLeser::Ergebnis e = m_leser[peer].Naechster(felder);
        if (e == RahmenLeser::Ergebnis::Unvollstaendig)
            return;
        if (e == RahmenLeser::Ergebnis::Fehler) {
            Trennen(peer);
            return;
        }
        // A copy: the handler may end this server.
        const Empfang empfang = m_empfang;
        empfang(peer, felder);
    }
}

void KanalServer::Entfernen(QLocalSocket* peer)
{
    if (!m_leser.remove(peer))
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
    if (peer)
        peer->disconnectFromServer();
}

// ---- Client

KanalKlient::KanalKlient() : m_socket(std::make_unique<QLocalSocket>())
{
    m_socket->setSocketOptions(QLocalSocket::AbstractNamespaceOption);
}

KanalKlient::~KanalKlient()
{
    m_socket->abort();
}

bool KanalKlient::Verbinden(const QString& dienst, int ms)
{
    m_socket->connectToServer(KanalName(dienst));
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
    QDeadlineTimer frist(ms);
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
        if (!m_socket->waitForReadyRead(int(frist.remainingTime())) && m_socket->bytesAvailable() == 0)
            return std::nullopt;
    }
}

}
