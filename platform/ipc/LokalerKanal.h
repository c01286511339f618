#pragma once
// The local channels between the programs of one user: socket files in a folder only this
// user can enter, that accept only peers of the same user (both ends check), carrying the
// frames of Rahmen.h. Servers run in the event loop of the thread that made them; the
// client calls are blocking with short timeouts. A server's socket file goes with the server,
// and at every end of its process that runs code (Endaufgaben.h), also when the server object
// is never destroyed.
#include "platform/ipc/Rahmen.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QLocalServer;
class QLocalSocket;

namespace Ipc {

constexpr int VerbindungsZeitMs = 2000;
constexpr int AntwortZeitMs = 2000;
constexpr int MaxVerbindungen = 64;

// "ornavel-<uid>-<service in lower case>"; a name too long for a socket address becomes a hash.
QString KanalName(const QString& dienst);

// The folder of this user's sockets: $XDG_RUNTIME_DIR when it is this user's alone (owned by
// the user, closed to others), else "quintaro" in the user's cache folder ($XDG_CACHE_HOME,
// or ~/.cache), which no other account can make first: made 0700, and when it is there, taken
// only as the user's own directory (no link), closed to others if it was not. Empty, with the
// reason and what to do about it in fehler, when neither may be used.
QString Kanalordner(QString* fehler = nullptr);
// The socket file of a service in that folder; empty, with the reason, when there is none.
QString KanalPfad(const QString& dienst, QString* fehler = nullptr);

// Reads the user id of the peer of a connected socket; empty when it cannot be read.
// Tests install their own reader to play another user; an empty function restores SO_PEERCRED.
using PeerUidLeser = std::function<std::optional<unsigned>(qintptr fd)>;
void PeerUidLeserSetzen(PeerUidLeser leser);
bool PeerIstGleicherBenutzer(qintptr fd);

class KanalServer : public QObject {
    Q_OBJECT
public:
    // Called for every whole frame of an accepted peer, from the event loop after the
    // socket's own signal has returned. The peer stays valid until the handler returns, also
    // when it has gone meanwhile; frames it sent before it went are still handed on.
    using Empfang = std::function<void(QLocalSocket* peer, const QStringList& nachricht)>;

    KanalServer(const QString& dienst, Empfang empfang, QObject* parent = nullptr);
    ~KanalServer() override;

    enum class Zustand {
        Aktiv,            // this server listens
        EigeneInstanz,    // another program of this user serves the name
        FremdesKonto,     // the name is held by another account: never one's own instance
        Fehler,           // no socket folder, or the socket could not be made
    };
    Zustand Stand() const { return m_stand; }
    // Why the server does not listen, in German; empty while it is active.
    QString Fehlertext() const { return m_fehlertext; }
    // False when the name was taken (another instance, or another user's socket).
    bool Aktiv() const;
    QList<QLocalSocket*> Verbindungen() const;

    // Queues a frame to a peer and pushes it out without waiting.
    static bool Senden(QLocalSocket* peer, const QStringList& nachricht);
    // Ends the connection from this side; no further frame of it is handed on.
    static void Trennen(QLocalSocket* peer);

signals:
    // The peer has gone and nothing uses its socket any more; it is deleted next.
    void VerbindungGetrennt(QLocalSocket* peer);

private:
    struct Verbindung {
        RahmenLeser leser;
        bool vorgemerkt = false;  // a read waits in the event queue
        bool inArbeit = false;    // a frame of it is being handled
        bool getrennt = false;    // the peer has gone
    };

    void NeueVerbindungen();
    void Vormerken(QLocalSocket* peer);
    void Lesen(QLocalSocket* peer);
    void Entfernen(QLocalSocket* peer);
    void Freigeben(QLocalSocket* peer);

    bool Belegen(const QString& pfad);

    QLocalServer* m_server = nullptr;
    int m_offen = -1;   // where the end of the process finds the socket file
    Zustand m_stand = Zustand::Fehler;
    QString m_fehlertext;
    Empfang m_empfang;
    QHash<QLocalSocket*, Verbindung> m_verbindungen;
};

// One connection from the calling side: connect, send, wait for frames.
class KanalKlient {
public:
    KanalKlient();
    ~KanalKlient();
    // Connects and checks that the server belongs to the same user.
    bool Verbinden(const QString& dienst, int ms = VerbindungsZeitMs);
    bool Senden(const QStringList& nachricht, int ms = AntwortZeitMs);
    // The next whole frame; empty on timeout, disconnection or a malformed frame.
    std::optional<QStringList> Empfangen(int ms = AntwortZeitMs);
    // The same, while this thread's events run meanwhile (user input waits), so that the
    // program's own servers take and answer their peers as it waits for its own.
    std::optional<QStringList> EmpfangenBedienend(int ms = AntwortZeitMs);
    // Hands the connection to the event loop for the one frame still to come: fertig gets it
    // once it is there, or nothing when the peer goes first. The client is unconnected after.
    void SpaeterEmpfangen(std::function<void(std::optional<QStringList>)> fertig);
    // True while this thread waits in EmpfangenBedienend for an answer of the process at the
    // other end of peer (a connection one of its servers took).
    static bool WartetAuf(QLocalSocket* peer);
    // Takes the next frame from bytes already read, without waiting.
    RahmenLeser::Ergebnis Vorhandenes(QStringList& felder);
    QLocalSocket* Socket() const { return m_socket.get(); }

private:
    std::optional<QStringList> EmpfangenBis(int ms, bool bedienend);
    std::unique_ptr<QLocalSocket> m_socket;
    RahmenLeser m_leser;
};

}
