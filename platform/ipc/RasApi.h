#pragma once
// The remote-access functions of the original platform (phone book, dialling, hang-up,
// status), here over NetworkManager connection profiles through nmcli: entries are the
// profiles of dial-up, mobile and VPN kinds; dialling brings a profile up, hanging up brings
// it down. Without nmcli there are no entries. Every call returns 0 or an error code.
// Passwords are held only in memory, reach nmcli only through its standard input, and are
// never logged; secrets NetworkManager keeps are never read.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace Plattform {

struct RasWaehlparameter {
    QString EntryName, PhoneNumber, CallbackNumber, UserName, Password, Domain;
};

struct RasVerbindungsdaten {
    qint32 hRasConn = 0;
    QString EntryName;
};

struct RasStatus {
    qint32 State = 0;
    QString DeviceType, DeviceName;
};

enum class RasProjektion { Amb = 0x10000, Nbf = 0x803F, Ipx = 0x802B, Ip = 0x8021 };

struct RasProjektionsdaten {
    quint8 Lana = 0;
    QString Text;  // Nbf: workstation name; Ipx, Ip: the address
};

// Codes the stand-ins report, with the original platform's numbers.
namespace RasCode {
constexpr int UngueltigesHandle = 6;
constexpr int NichtUnterstuetzt = 120;
constexpr int EintragNichtGefunden = 623;
constexpr int GeraeteFehler = 651;
constexpr int Getrennt = 668;
constexpr int AnmeldungAbgelehnt = 691;
constexpr int DienstNichtErreichbar = 711;
constexpr int Zeitueberschreitung = 718;
constexpr int ProtokollNichtKonfiguriert = 731;
constexpr qint32 Verbunden = 0x2000;     // connection states
constexpr qint32 NichtVerbunden = 0x2001;
constexpr qint32 GeraetVerbinden = 2;
}

class RasApi {
public:
    virtual ~RasApi() = default;
    virtual int EnumEntries(QStringList& namen) = 0;
    virtual int EnumConnections(QList<RasVerbindungsdaten>& verbindungen) = 0;
    // Blocks until the connection stands or has failed; handle is set either way when known.
    virtual int Dial(const RasWaehlparameter& p, qint32& handle) = 0;
    virtual int HangUp(qint32 handle) = 0;
    virtual int GetConnectStatus(qint32 handle, RasStatus& status) = 0;
    virtual int GetProjectionInfo(qint32 handle, RasProjektion art, RasProjektionsdaten& daten) = 0;
    // p.EntryName names the entry; kennwortVorhanden is set when a password is held for it.
    virtual int GetEntryDialParams(RasWaehlparameter& p, bool& kennwortVorhanden) = 0;
    virtual int SetEntryDialParams(const RasWaehlparameter& p, bool kennwortEntfernen) = 0;
    virtual int CreatePhonebookEntry() = 0;
    virtual int EditPhonebookEntry(const QString& name) = 0;
    // 0 and the text, or non-zero when the code has no text.
    virtual int GetErrorString(int code, QString& text);
};

// Answers as a machine without dial-up networking: no entries, no connections.
class KeineRasApi : public RasApi {
public:
    int EnumEntries(QStringList& namen) override;
    int EnumConnections(QList<RasVerbindungsdaten>& verbindungen) override;
    int Dial(const RasWaehlparameter& p, qint32& handle) override;
    int HangUp(qint32 handle) override;
    int GetConnectStatus(qint32 handle, RasStatus& status) override;
    int GetProjectionInfo(qint32 handle, RasProjektion art, RasProjektionsdaten& daten) override;
    int GetEntryDialParams(RasWaehlparameter& p, bool& kennwortVorhanden) override;
    int SetEntryDialParams(const RasWaehlparameter& p, bool kennwortEntfernen) override;
    int CreatePhonebookEntry() override;
    int EditPhonebookEntry(const QString& name) override;
};

class NmcliRasApi : public RasApi {
public:
    explicit NmcliRasApi(QString nmcli);
    int EnumEntries(QStringList& namen) override;
    int EnumConnections(QList<RasVerbindungsdaten>& verbindungen) override;
    int Dial(const RasWaehlparameter& p, qint32& handle) override;
    int HangUp(qint32 handle) override;
    int GetConnectStatus(qint32 handle, RasStatus& status) override;
    int GetProjectionInfo(qint32 handle, RasProjektion art, RasProjektionsdaten& daten) override;
    int GetEntryDialParams(RasWaehlparameter& p, bool& kennwortVorhanden) override;
    int SetEntryDialParams(const RasWaehlparameter& p, bool kennwortEntfernen) override;
    int CreatePhonebookEntry() override;
    int EditPhonebookEntry(const QString& name) override;

private:
    struct Profil {
        QString name, uuid, typ;
    };
    struct Lauf {
        int code = -1;
        QByteArray ausgabe, fehler;
    };
    Lauf Ausfuehren(const QStringList& argumente, const QByteArray& eingabe = {}, int ms = 30000) const;
    QList<Profil> Profile(bool nurAktive, QHash<QString, QString>* geraete = nullptr);
    std::optional<Profil> ProfilZuName(const QString& name);
    std::optional<Profil> ProfilZuHandle(qint32 handle);
    qint32 HandleZu(const QString& uuid);
    QHash<QString, QString> Felder(const QString& uuid, const QStringList& felder);

    QString m_nmcli;
    QList<Profil> m_profile;              // last seen, all kinds of this phone book
    QHash<QString, qint32> m_handles;      // uuid -> handle
    QHash<QString, QString> m_kennwoerter; // entry name (lower case) -> password, memory only
    qint32 m_naechstesHandle = 1;
};

// nmcli on PATH, otherwise no dial-up networking; looked up on every call.
std::shared_ptr<RasApi> RasApiStandard();

// One nmcli terse line into its fields ("a\:b:c" -> "a:b", "c").
QStringList NmcliZeileZerlegen(const QString& zeile);

}
