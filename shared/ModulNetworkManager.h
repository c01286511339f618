#pragma once
// Dial-up connections on Linux: the NetworkManager connections of a dial-up kind (the ppp kinds
// and mobile broadband), a connection the user marked as metered, or the one chosen as the
// dial-up connection in the settings. Read from NetworkManager on the system bus and kept up
// to date by its signals, so asking costs nothing.
#include <QObject>
#include <QString>
#include <cstdint>

namespace ModulNetworkManager {

// True when NetworkManager answers on the system bus.
bool Vorhanden();

// NetworkManager's metered states (NM_METERED_*): only "yes" is the user's own mark.
constexpr uint32_t MeteredJa = 1;
// Whether an active connection counts as a dial-up connection.
bool IstWaehlverbindung(const QString& typ, uint32_t metered, const QString& name, const QString& gewaehlt);

class Waechter : public QObject {
    Q_OBJECT
public:
    // gewaehlt: the name of the dial-up connection chosen in the settings (may be empty).
    explicit Waechter(QString gewaehlt, QObject* parent = nullptr);
    // False without NetworkManager; the connection name then stays empty.
    bool Aktiv() const { return m_aktiv; }
    // The name of the first activated dial-up connection; "" when none.
    QString AktiveWaehlverbindung() const { return m_name; }
    void GewaehltSetzen(const QString& gewaehlt);

signals:
    void Geaendert();

private slots:
    void Neu();

private:
    QString m_gewaehlt;
    QString m_name;
    bool m_aktiv = false;
};

}
