#pragma once
// The class Open that guidora and nudgebell serve under their ProgIDs ("Guidora.Open",
// "Nudgebell.Open"): one method DoThis taking one control line. Here a per-user local
// socket named after the ProgID; the program hosts the server in its UI thread.
#include "platform/ipc/LokalerKanal.h"

#include <QObject>
#include <QString>
#include <functional>

class QLocalSocket;

namespace Ipc {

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

    // Runs the handler; false (with the error's text) when it raised.
    bool DoThis(const QString& steuertext, QString* fehler = nullptr);

    // The active server of this ProgID in this program, if any.
    static OpenServer* ImProzess(const QString& progId);

private:
    void Empfangen(QLocalSocket* peer, const QStringList& nachricht);

    QString m_progId;
    Handler m_handler;
    KanalServer* m_kanal = nullptr;
};

// What became of a control line sent through DoThis.
enum class Zustellung {
    Ausgefuehrt,      // delivered, and its handler raised nothing (or is still at work)
    Fehler,           // delivered; its handler raised an error
    NichtZugestellt,  // no server of the ProgID took it
};

// Creates the object of the ProgID and calls DoThis with one control line. Never raises; no
// process-list check. A server in this program is called directly, so a program may send to
// itself.
Zustellung DoThisZustellen(const QString& progId, const QString& steuertext);
// True when the line was delivered and its handler raised nothing.
bool DoThis(const QString& progId, const QString& steuertext);

}
