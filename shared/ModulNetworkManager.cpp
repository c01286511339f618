#include "shared/ModulNetworkManager.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QTimer>

namespace ModulNetworkManager {

namespace {
const QString kDienst = QStringLiteral("org.freedesktop.NetworkManager");
const QString kPfad = QStringLiteral("/org/freedesktop/NetworkManager");
const QString kAktiv = QStringLiteral("org.freedesktop.NetworkManager.Connection.Active");
const QString kEigenschaften = QStringLiteral("org.freedesktop.DBus.Properties");
constexpr uint32_t Aktiviert = 2;  // NM_ACTIVE_CONNECTION_STATE_ACTIVATED

QVariant Eigenschaft(const QString& pfad, const QString& schnittstelle, const QString& name)
{
    QDBusMessage m = QDBusMessage::createMethodCall(kDienst, pfad, kEigenschaften, QStringLiteral("Get"));
    m << schnittstelle << name;
    const QDBusMessage antwort = QDBusConnection::systemBus().call(m, QDBus::Block, 2000);
    if (antwort.type() != QDBusMessage::ReplyMessage || antwort.arguments().isEmpty())
        return {};
    return antwort.arguments().first().value<QDBusVariant>().variant();
}

QList<QDBusObjectPath> Pfade(const QVariant& v)
{
    QList<QDBusObjectPath> liste;
    if (v.canConvert<QDBusArgument>())
        v.value<QDBusArgument>() >> liste;
    return liste;
}
}

bool Vorhanden()
{
    const QDBusConnection bus = QDBusConnection::systemBus();
    return bus.isConnected() && bus.interface() && bus.interface()->isServiceRegistered(kDienst).value();
}

bool IstWaehlverbindung(const QString& typ, uint32_t metered, const QString& name, const QString& gewaehlt)
{
    static const QStringList arten{QStringLiteral("gsm"), QStringLiteral("cdma"), QStringLiteral("pppoe"), QStringLiteral("adsl"),
                                   QStringLiteral("bluetooth")};
    return arten.contains(typ) || metered == MeteredJa || (!gewaehlt.isEmpty() && name.compare(gewaehlt, Qt::CaseInsensitive) == 0);
}

Waechter::Waechter(QString gewaehlt, QObject* parent) : QObject(parent), m_gewaehlt(std::move(gewaehlt))
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return;
    // Changes come in bursts; one look after they settle.
    auto* ruhe = new QTimer(this);
    ruhe->setSingleShot(true);
    ruhe->setInterval(200);
    connect(ruhe, &QTimer::timeout, this, &Waechter::Neu);
    const auto anstossen = [ruhe] { ruhe->start(); };
    auto* beobachter = new QDBusServiceWatcher(kDienst, bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(beobachter, &QDBusServiceWatcher::serviceOwnerChanged, this, anstossen);
    bus.connect(kDienst, kPfad, kEigenschaften, QStringLiteral("PropertiesChanged"), {QStringLiteral("org.freedesktop.NetworkManager")},
                QString(), ruhe, SLOT(start()));
    bus.connect(kDienst, QString(), kEigenschaften, QStringLiteral("PropertiesChanged"), {kAktiv}, QString(), ruhe, SLOT(start()));
    bus.connect(kDienst, QString(), kAktiv, QStringLiteral("StateChanged"), ruhe, SLOT(start()));
    Neu();
}

void Waechter::GewaehltSetzen(const QString& gewaehlt)
{
    if (gewaehlt == m_gewaehlt)
        return;
    m_gewaehlt = gewaehlt;
    Neu();
}

void Waechter::Neu()
{
    m_aktiv = Vorhanden();
    QString name;
    if (m_aktiv) {
        for (const QDBusObjectPath& p : Pfade(Eigenschaft(kPfad, QStringLiteral("org.freedesktop.NetworkManager"),
                                                          QStringLiteral("ActiveConnections")))) {
            const QString pfad = p.path();
            if (Eigenschaft(pfad, kAktiv, QStringLiteral("State")).toUInt() != Aktiviert)
                continue;
            const QString id = Eigenschaft(pfad, kAktiv, QStringLiteral("Id")).toString();
            const QString typ = Eigenschaft(pfad, kAktiv, QStringLiteral("Type")).toString();
            uint32_t metered = 0;
            const QList<QDBusObjectPath> geraete = Pfade(Eigenschaft(pfad, kAktiv, QStringLiteral("Devices")));
            if (!geraete.isEmpty())
                metered = Eigenschaft(geraete.first().path(), QStringLiteral("org.freedesktop.NetworkManager.Device"),
                                      QStringLiteral("Metered"))
                              .toUInt();
            if (IstWaehlverbindung(typ, metered, id, m_gewaehlt)) {
                name = id;
                break;
            }
        }
    }
    if (name != m_name) {
        m_name = name;
        emit Geaendert();
    }
}

}
