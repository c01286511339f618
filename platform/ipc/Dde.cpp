#include "platform/ipc/Dde.h"

#include "platform/ipc/LokalerKanal.h"

#include <QLocalSocket>
#include <QPointer>
#include <QTimer>

namespace Ipc {

namespace {
const QString kLink = QStringLiteral("Link");
const QString kWert = QStringLiteral("Wert");
const QString kPoke = QStringLiteral("Poke");
const QString kOk = QStringLiteral("Ok");
const QString kFehler = QStringLiteral("Fehler");

QString Schluessel(const QString& anwendung, const QString& thema)
{
    return (anwendung.trimmed() + QLatin1Char('|') + thema.trimmed()).toLower();
}

QString Dienst(const QString& schluessel)
{
    return QStringLiteral("dde:") + schluessel;
}

// "<application>|<topic>" into its key; empty when either part is missing.
QString SchluesselAusLinkTopic(const QString& linkTopic)
{
    const qsizetype strich = linkTopic.indexOf(QLatin1Char('|'));
    if (strich <= 0 || strich == linkTopic.size() - 1)
        return {};
    return Schluessel(linkTopic.left(strich), linkTopic.mid(strich + 1));
}

template <typename T>
QHash<QString, T*>& Register()
{
    static QHash<QString, T*> r;
    return r;
}

template <typename T>
void Anmelden(const QString& schluessel, T* objekt, KanalServer* kanal)
{
    if (kanal->Aktiv() && !Register<T>().contains(schluessel))
        Register<T>().insert(schluessel, objekt);
}

template <typename T>
void Abmelden(const QString& schluessel, T* objekt)
{
    if (Register<T>().value(schluessel) == objekt)
        Register<T>().remove(schluessel);
}
}

// ---- Source

DdeQuelle::DdeQuelle(const QString& anwendung, const QString& thema, const QStringList& items, QObject* parent)
    : QObject(parent), m_schluessel(Schluessel(anwendung, thema))
{
    for (const QString& i : items)
        m_werte.insert(i.toLower(), QString());
    m_kanal = new KanalServer(Dienst(m_schluessel), [this](QLocalSocket* p, const QStringList& n) { Empfangen(p, n); }, this);
    connect(m_kanal, &KanalServer::VerbindungGetrennt, this, [this](QLocalSocket* p) { m_links.remove(p); });
    Anmelden(m_schluessel, this, m_kanal);
}

DdeQuelle::~DdeQuelle()
{
    Abmelden(m_schluessel, this);
}

bool DdeQuelle::Aktiv() const
{
    return m_kanal->Aktiv();
}

DdeQuelle* DdeQuelle::ImProzess(const QString& anwendung, const QString& thema)
{
    return Register<DdeQuelle>().value(Schluessel(anwendung, thema));
}

bool DdeQuelle::HatItem(const QString& item) const
{
    return m_werte.contains(item.toLower());
}

QString DdeQuelle::Wert(const QString& item) const
{
    return m_werte.value(item.toLower());
}

void DdeQuelle::WertSetzen(const QString& item, const QString& wert)
{
    const QString schluessel = item.toLower();
    const auto it = m_werte.constFind(schluessel);
    if (it != m_werte.constEnd() && *it == wert)
        return;
    m_werte.insert(schluessel, wert);
    for (auto l = m_links.constBegin(); l != m_links.constEnd(); ++l) {
        if (l.value() == schluessel)
            KanalServer::Senden(l.key(), {kWert, item, wert});
    }
    emit WertGeaendert(schluessel, wert);
}

void DdeQuelle::Empfangen(QLocalSocket* peer, const QStringList& nachricht)
{
    // The source takes links only: no pokes, no commands, one link per connection.
    if (nachricht.size() != 2 || nachricht[0] != kLink || m_links.contains(peer) || !HatItem(nachricht[1])) {
        KanalServer::Senden(peer, {kFehler});
        KanalServer::Trennen(peer);
        return;
    }
    const QString item = nachricht[1].toLower();
    m_links.insert(peer, item);
    KanalServer::Senden(peer, {kWert, nachricht[1], m_werte.value(item)});
}

// ---- Link

DdeLink::DdeLink(QObject* parent) : QObject(parent) {}

DdeLink::~DdeLink()
{
    Trennen();
}

bool DdeLink::Verknuepfen(const QString& linkTopic, const QString& linkItem)
{
    Trennen();
    const QString schluessel = SchluesselAusLinkTopic(linkTopic);
    if (schluessel.isEmpty() || linkItem.isEmpty())
        return false;
    m_item = linkItem.toLower();

    // A source in this program is followed directly.
    if (DdeQuelle* q = Register<DdeQuelle>().value(schluessel)) {
        if (!q->HatItem(m_item))
            return false;
        m_direkt = connect(q, &DdeQuelle::WertGeaendert, this, [this](const QString& item, const QString& wert) {
            if (item == m_item)
                Uebernehmen(wert);
        });
        m_direktEnde = connect(q, &QObject::destroyed, this, &DdeLink::Geschlossen);
        m_modus = 1;
        Uebernehmen(q->Wert(m_item));
        return true;
    }

    auto klient = std::make_unique<KanalKlient>();
    if (!klient->Verbinden(Dienst(schluessel)) || !klient->Senden({kLink, linkItem}))
        return false;
    const auto antwort = klient->Empfangen();
    if (!antwort || antwort->size() != 3 || (*antwort)[0] != kWert)
        return false;
    m_klient = std::move(klient);
    connect(m_klient->Socket(), &QLocalSocket::readyRead, this, &DdeLink::Lesen);
    connect(m_klient->Socket(), &QLocalSocket::disconnected, this, &DdeLink::Geschlossen);
    m_modus = 1;
    Uebernehmen((*antwort)[2]);
    // Changes that came with the first answer.
    Lesen();
    return true;
}

void DdeLink::Trennen()
{
    disconnect(m_direkt);
    disconnect(m_direktEnde);
    if (m_klient) {
        // Called from the socket's own signals too: the socket goes once they have returned.
        m_klient->Socket()->disconnect(this);
        KanalKlient* alt = m_klient.release();
        QTimer::singleShot(0, [alt] { delete alt; });
    }
    m_modus = 0;
}

void DdeLink::Uebernehmen(const QString& wert)
{
    if (wert == m_text)
        return;
    m_text = wert;
    emit Change();
}

void DdeLink::Lesen()
{
    QPointer<DdeLink> wache(this);
    while (wache && m_klient) {
        QStringList felder;
        const RahmenLeser::Ergebnis e = m_klient->Vorhandenes(felder);
        if (e == RahmenLeser::Ergebnis::Unvollstaendig)
            return;
        if (e == RahmenLeser::Ergebnis::Fehler || felder.size() != 3 || felder[0] != kWert) {
            Geschlossen();
            return;
        }
        if (felder[1].toLower() == m_item)
            Uebernehmen(felder[2]);
    }
}

void DdeLink::Geschlossen()
{
    if (m_modus == 0)
        return;
    Trennen();
    emit LinkClose();
}

// ---- Poke target

DdeZiel::DdeZiel(const QString& anwendung, const QString& thema, Handler poke, QObject* parent)
    : QObject(parent), m_schluessel(Schluessel(anwendung, thema)), m_handler(std::move(poke))
{
    m_kanal = new KanalServer(Dienst(m_schluessel), [this](QLocalSocket* p, const QStringList& n) { Empfangen(p, n); }, this);
    Anmelden(m_schluessel, this, m_kanal);
}

DdeZiel::~DdeZiel()
{
    Abmelden(m_schluessel, this);
}

bool DdeZiel::Aktiv() const
{
    return m_kanal->Aktiv();
}

DdeZiel* DdeZiel::ImProzess(const QString& anwendung, const QString& thema)
{
    return Register<DdeZiel>().value(Schluessel(anwendung, thema));
}

bool DdeZiel::Poke(const QString& item, const QString& text)
{
    try {
        return m_handler && m_handler(item, text);
    } catch (...) {
        return false;
    }
}

void DdeZiel::Empfangen(QLocalSocket* peer, const QStringList& nachricht)
{
    if (nachricht.size() != 3 || nachricht[0] != kPoke) {
        KanalServer::Trennen(peer);
        return;
    }
    QPointer<QLocalSocket> wache(peer);
    const bool ok = Poke(nachricht[1], nachricht[2]);
    if (wache)
        KanalServer::Senden(wache, {ok ? kOk : kFehler});
}

bool DdePoke(const QString& linkTopic, const QString& linkItem, const QString& text)
{
    const QString schluessel = SchluesselAusLinkTopic(linkTopic);
    if (schluessel.isEmpty())
        return false;
    if (DdeZiel* z = Register<DdeZiel>().value(schluessel))
        return z->Poke(linkItem, text);
    KanalKlient k;
    if (!k.Verbinden(Dienst(schluessel)) || !k.Senden({kPoke, linkItem, text}))
        return false;
    const auto antwort = k.Empfangen();
    return antwort && *antwort == QStringList{kOk};
}

}
