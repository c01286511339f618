#pragma once
// The class Open that guidora and nudgebell serve under their ProgIDs ("Guidora.Open",
// "Nudgebell.Open"): one method DoThis taking one control line. Here a per-user local
// socket named after the ProgID; the program hosts the server in its UI thread.
#include "platform/ipc/LokalerKanal.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QLocalSocket;

namespace Ipc {

// What became of a control line sent through DoThis.
enum class Zustellung {
    Ausgefuehrt,      // delivered, and its handler raised nothing (or is still at work)
    Fehler,           // delivered; its handler raised an error
    NichtZugestellt,  // no server of the ProgID took it
    Eingereiht,       // waiting behind the line whose handler runs: a line of this program, or
                      // one to a peer whose running handler waits for this program
};
// The result of a line once its handler has run (Ausgefuehrt or Fehler with the error's
// text), or NichtZugestellt (also for a waiting line that never ran). It must not raise.
using Ergebnis = std::function<void(Zustellung, const QString& fehler)>;

class OpenServer : public QObject {
    Q_OBJECT
public:
    // The handler receives every control line; an exception it raises is the call's error.
    using Handler = std::function<void(const QString& steuertext)>;

    OpenServer(const QString& progId, Handler doThis, QObject* parent = nullptr);
    ~OpenServer() override;

    // False when another instance of this user already serves the ProgID, or the name is
    // held by another account or cannot be made (Stand and Fehlertext tell which).
    bool Aktiv() const;
    KanalServer::Zustand Stand() const;
    QString Fehlertext() const;
    QString ProgId() const { return m_progId; }

    // Runs the handler: Ausgefuehrt, or Fehler with the error's text. While the handler runs
    // for another line, the line waits behind it (Eingereiht). danach gets the result either
    // way, once the handler has run.
    Zustellung DoThis(const QString& steuertext, QString* fehler = nullptr, Ergebnis danach = {});

    // True when this thread serves a control-line server of this program.
    static bool ImThread();

    // The active server of this ProgID in this program, if any.
    static OpenServer* ImProzess(const QString& progId);

private:
    // A line taken while another one's handler ran; its result goes to the peer, if any.
    struct Wartend {
        QPointer<QLocalSocket> peer;  // null for a call from this program
        QString steuertext;
        Ergebnis danach;  // a call from this program: who takes the result
    };

    void Empfangen(QLocalSocket* peer, const QStringList& nachricht);
    bool Ausfuehren(const QString& steuertext, QString* fehler);
    // Runs the waiting lines in order of arrival; false when the handler ended this server.
    bool Abarbeiten();

    QString m_progId;
    Handler m_handler;
    KanalServer* m_kanal = nullptr;
    bool m_amWerk = false;  // a handler runs, further up the stack
    QList<Wartend> m_wartend;
};

// Creates the object of the ProgID and calls DoThis with one control line. Never raises; no
// process-list check. A server in this program is called directly, so a program may send to
// itself; such a line sent while a handler runs is Eingereiht, and danach gets its result
// later. danach, if given, is called once with the result in every case (unless this program
// ends before a waiting line's result came).
// While it waits for another program, this program's own servers take their lines (user
// input waits): two programs sending to each other at once each answer the other. A line that
// reaches a peer whose handler is waiting for this program is Eingereiht at once; it runs
// there after that handler, and danach gets its result from the event loop then.
Zustellung DoThisZustellen(const QString& progId, const QString& steuertext, Ergebnis danach = {});
// True when the line was delivered and its handler raised nothing (so far: a line waiting
// behind a running one counts as taken).
bool DoThis(const QString& progId, const QString& steuertext);
// True when a server of the ProgID takes connections now (one in this program counts).
bool OpenErreichbar(const QString& progId);

}
