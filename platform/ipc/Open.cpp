#include "platform/ipc/Open.h"

#include "platform/core/Laufzeitfehler.h"
#include "platform/ipc/LokalerKanal.h"

#include <QHash>
#include <QLocalSocket>
#include <QPointer>
#include <QThread>
#include <utility>

namespace Ipc {

namespace {
// Verbs of the Open channel.
const QString kDoThis = QStringLiteral("DoThis");
const QString kEmpfangen = QStringLiteral("Empfangen");
const QString kOk = QStringLiteral("Ok");
const QString kFehler = QStringLiteral("Fehler");
const QString kEingereiht = QStringLiteral("Eingereiht");

QHash<QString, OpenServer*>& Register()
{
    static QHash<QString, OpenServer*> r;
    return r;
}
}

OpenServer::OpenServer(const QString& progId, Handler doThis, QObject* parent)
    : QObject(parent), m_progId(progId), m_handler(std::move(doThis))
{
    m_kanal = new KanalServer(progId, [this](QLocalSocket* p, const QStringList& n) { Empfangen(p, n); }, this);
    if (m_kanal->Aktiv() && !Register().contains(progId.toLower()))
        Register().insert(progId.toLower(), this);
}

OpenServer::~OpenServer()
{
    if (Register().value(m_progId.toLower()) == this)
        Register().remove(m_progId.toLower());
    // Lines of this program that never ran: their callers still get their one answer.
    for (const Wartend& w : std::exchange(m_wartend, {}))
        if (w.danach)
            w.danach(Zustellung::NichtZugestellt, QString());
}

bool OpenServer::Aktiv() const
{
    return m_kanal->Aktiv();
}

KanalServer::Zustand OpenServer::Stand() const
{
    return m_kanal->Stand();
}

QString OpenServer::Fehlertext() const
{
    return m_kanal->Fehlertext();
}

OpenServer* OpenServer::ImProzess(const QString& progId)
{
    return Register().value(progId.toLower());
}

bool OpenServer::Ausfuehren(const QString& steuertext, QString* fehler)
{
    try {
        // A copy: the line may end the program, and this server with it.
        const Handler handler = m_handler;
        if (handler)
            handler(steuertext);
        return true;
    } catch (const Laufzeitfehler& e) {
        if (fehler)
            *fehler = e.Beschreibung;
    } catch (const std::exception& e) {
        if (fehler)
            *fehler = QString::fromLocal8Bit(e.what());
    } catch (...) {
        if (fehler)
            *fehler = QStringLiteral("Unbekannter Fehler");
    }
    return false;
}

// One line at a time for the whole server: a handler lets events run, and a line of another
// peer run in there could pull away what the first one still works on.
Zustellung OpenServer::DoThis(const QString& steuertext, QString* fehler, Ergebnis danach)
{
    if (m_amWerk) {
        m_wartend.append({nullptr, steuertext, std::move(danach)});
        return Zustellung::Eingereiht;
    }
    m_amWerk = true;
    QPointer<OpenServer> selbst(this);
    QString grund;
    const Zustellung z = Ausfuehren(steuertext, &grund) ? Zustellung::Ausgefuehrt : Zustellung::Fehler;
    if (fehler)
        *fehler = grund;
    if (danach)
        danach(z, grund);
    if (selbst && Abarbeiten())
        m_amWerk = false;
    return z;
}

bool OpenServer::ImThread()
{
    for (const OpenServer* s : Register())
        if (s->thread() == QThread::currentThread())
            return true;
    return false;
}

bool OpenServer::Abarbeiten()
{
    QPointer<OpenServer> selbst(this);
    while (!m_wartend.isEmpty()) {
        const Wartend w = m_wartend.takeFirst();
        QString fehler;
        const bool ok = Ausfuehren(w.steuertext, &fehler);
        if (w.danach)
            w.danach(ok ? Zustellung::Ausgefuehrt : Zustellung::Fehler, fehler);
        if (!selbst)
            return false;
        if (w.peer)
            KanalServer::Senden(w.peer, ok ? QStringList{kOk} : QStringList{kFehler, fehler});
    }
    return true;
}

void OpenServer::Empfangen(QLocalSocket* peer, const QStringList& nachricht)
{
    if (nachricht.size() != 2 || nachricht[0] != kDoThis) {
        KanalServer::Trennen(peer);
        return;
    }
    // The receipt goes out first, also for a line that waits: a long-running handler must
    // not look like a lost line.
    KanalServer::Senden(peer, {kEmpfangen});
    m_wartend.append({peer, nachricht[1], {}});
    // A handler further up the stack hands it on once it has returned.
    if (m_amWerk) {
        // When this thread waits for that very peer, the handler cannot return before the peer
        // has its answer: it hears now that its line waits, and the result comes after it ran.
        if (KanalKlient::WartetAuf(peer))
            KanalServer::Senden(peer, {kEingereiht});
        return;
    }
    m_amWerk = true;
    if (Abarbeiten())
        m_amWerk = false;
}

namespace {
// The outcome of a result frame.
Zustellung Ausgang(const std::optional<QStringList>& ergebnis, QString& fehler)
{
    if (!ergebnis || ergebnis->value(0) == kOk)
        return Zustellung::Ausgefuehrt;
    fehler = ergebnis->value(1);
    return Zustellung::Fehler;
}

Zustellung Zustellen(const QString& progId, const QString& steuertext, const Ergebnis& danach)
{
    QString fehler;
    const auto melden = [&](Zustellung z) {
        if (danach)
            danach(z, fehler);
        return z;
    };
    KanalKlient k;
    if (!k.Verbinden(progId) || !k.Senden({kDoThis, steuertext}))
        return melden(Zustellung::NichtZugestellt);
    // A program that serves lines itself goes on serving them while it waits: its peer may be
    // sending to it at this moment and waiting in turn.
    const bool bedienen = OpenServer::ImThread();
    const auto warten = [&] { return bedienen ? k.EmpfangenBedienend() : k.Empfangen(); };
    const auto quittung = warten();
    if (!quittung || *quittung != QStringList{kEmpfangen})
        return melden(Zustellung::NichtZugestellt);
    // The receipt says the receiver holds the line and runs it. A result that takes longer
    // than the wait (a handler that opens a window) still counts as delivered: the caller
    // must not start the program again for a line it already has.
    const auto ergebnis = warten();
    if (ergebnis && *ergebnis == QStringList{kEingereiht}) {
        // Its result comes on this connection once the receiver's handler that waits for this
        // program has returned.
        if (danach)
            k.SpaeterEmpfangen([danach](const std::optional<QStringList>& spaeter) {
                QString grund;
                danach(spaeter ? Ausgang(spaeter, grund) : Zustellung::NichtZugestellt, grund);
            });
        return Zustellung::Eingereiht;
    }
    return melden(Ausgang(ergebnis, fehler));
}
}

Zustellung DoThisZustellen(const QString& progId, const QString& steuertext, Ergebnis danach)
{
    if (OpenServer* s = OpenServer::ImProzess(progId))
        return s->DoThis(steuertext, nullptr, std::move(danach));
    return Zustellen(progId, steuertext, danach);
}

bool DoThis(const QString& progId, const QString& steuertext)
{
    const Zustellung z = DoThisZustellen(progId, steuertext);
    return z == Zustellung::Ausgefuehrt || z == Zustellung::Eingereiht;
}

bool OpenErreichbar(const QString& progId)
{
    if (OpenServer::ImProzess(progId))
        return true;
    KanalKlient k;
    return k.Verbinden(progId);
}

}
