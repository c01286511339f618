#include "platform/ipc/RasApi.h"

#include <QProcess>
#include <QStandardPaths>

namespace Plattform {

namespace {
// The profile kinds that count as dial-up connections.
bool IstWaehlverbindung(const QString& typ)
{
    static const QStringList arten{QStringLiteral("gsm"),      QStringLiteral("cdma"), QStringLiteral("pppoe"),
                                   QStringLiteral("adsl"),     QStringLiteral("bluetooth"), QStringLiteral("vpn"),
                                   QStringLiteral("wireguard")};
    return arten.contains(typ);
}

// Where each kind keeps its number, user name and password.
QString Einstellung(const QString& typ, const char* was)
{
    const QString w = QString::fromLatin1(was);
    if (typ == QLatin1String("gsm") || typ == QLatin1String("cdma") || typ == QLatin1String("bluetooth")) {
        const QString s = typ == QLatin1String("cdma") ? typ : QStringLiteral("gsm");
        return s + QLatin1Char('.') + w;
    }
    if (typ == QLatin1String("pppoe") || typ == QLatin1String("adsl"))
        return w == QLatin1String("number") ? QString() : typ + QLatin1Char('.') + w;
    if (typ == QLatin1String("vpn")) {
        if (w == QLatin1String("username"))
            return QStringLiteral("vpn.user-name");
        if (w == QLatin1String("password"))
            return QStringLiteral("vpn.secrets.password");
    }
    return {};
}

QString Geraeteart(const QString& typ)
{
    if (typ == QLatin1String("vpn") || typ == QLatin1String("wireguard"))
        return QStringLiteral("vpn");
    if (typ == QLatin1String("pppoe") || typ == QLatin1String("adsl"))
        return QStringLiteral("PPPoE");
    return QStringLiteral("modem");
}
}

int RasApi::GetErrorString(int code, QString& text)
{
    switch (code) {
    case RasCode::EintragNichtGefunden:
        text = QStringLiteral("The system could not find the phone book entry for this connection.");
        return 0;
    case RasCode::GeraeteFehler:
        text = QStringLiteral("The modem (or other connecting device) has reported an error.");
        return 0;
    case RasCode::Getrennt:
        text = QStringLiteral("The connection was terminated.");
        return 0;
    case RasCode::AnmeldungAbgelehnt:
        text = QStringLiteral("Access was denied because the username and/or password was invalid on the domain.");
        return 0;
    case RasCode::DienstNichtErreichbar:
        text = QStringLiteral("The remote access connection manager could not be reached.");
        return 0;
    case RasCode::Zeitueberschreitung:
        text = QStringLiteral("The connection was terminated because the remote computer did not respond in a timely manner.");
        return 0;
    case RasCode::ProtokollNichtKonfiguriert:
        text = QStringLiteral("The protocol is not configured.");
        return 0;
    default:
        return 1;
    }
}

// ---- No dial-up networking

int KeineRasApi::EnumEntries(QStringList& namen) { namen.clear(); return 0; }
int KeineRasApi::EnumConnections(QList<RasVerbindungsdaten>& v) { v.clear(); return 0; }
int KeineRasApi::Dial(const RasWaehlparameter&, qint32& handle) { handle = 0; return RasCode::EintragNichtGefunden; }
int KeineRasApi::HangUp(qint32) { return RasCode::UngueltigesHandle; }
int KeineRasApi::GetConnectStatus(qint32, RasStatus&) { return RasCode::UngueltigesHandle; }
int KeineRasApi::GetProjectionInfo(qint32, RasProjektion, RasProjektionsdaten&) { return RasCode::ProtokollNichtKonfiguriert; }
int KeineRasApi::GetEntryDialParams(RasWaehlparameter&, bool& k) { k = false; return RasCode::EintragNichtGefunden; }
int KeineRasApi::SetEntryDialParams(const RasWaehlparameter&, bool) { return RasCode::EintragNichtGefunden; }
int KeineRasApi::CreatePhonebookEntry() { return RasCode::NichtUnterstuetzt; }
int KeineRasApi::EditPhonebookEntry(const QString&) { return RasCode::NichtUnterstuetzt; }

// ---- NetworkManager

QStringList NmcliZeileZerlegen(const QString& zeile)
{
    QStringList felder{QString()};
    for (qsizetype i = 0; i < zeile.size(); ++i) {
        const QChar c = zeile[i];
        if (c == QLatin1Char('\\') && i + 1 < zeile.size()) {
            felder.last() += zeile[++i];
        } else if (c == QLatin1Char(':')) {
            felder << QString();
        } else {
            felder.last() += c;
        }
    }
    return felder;
}

NmcliRasApi::NmcliRasApi(QString nmcli) : m_nmcli(std::move(nmcli)) {}

NmcliRasApi::Lauf NmcliRasApi::Ausfuehren(const QStringList& argumente, const QByteArray& eingabe, int ms) const
{
    Lauf lauf;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    p.setProcessEnvironment(env);
    p.start(m_nmcli, argumente);
    if (!p.waitForStarted(ms))
        return lauf;
    if (!eingabe.isEmpty())
        p.write(eingabe);
    p.closeWriteChannel();
    if (!p.waitForFinished(ms)) {
        p.kill();
        p.waitForFinished(1000);
        lauf.code = -2;
        return lauf;
    }
    lauf.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    lauf.ausgabe = p.readAllStandardOutput();
    lauf.fehler = p.readAllStandardError();
    return lauf;
}

QList<NmcliRasApi::Profil> NmcliRasApi::Profile(bool nurAktive, QHash<QString, QString>* geraete)
{
    QStringList args{QStringLiteral("-t"), QStringLiteral("-f"),
                     nurAktive ? QStringLiteral("NAME,UUID,TYPE,DEVICE") : QStringLiteral("NAME,UUID,TYPE"),
                     QStringLiteral("connection"), QStringLiteral("show")};
    if (nurAktive)
        args << QStringLiteral("--active");
    const Lauf lauf = Ausfuehren(args);
    QList<Profil> liste;
    if (lauf.code != 0)
        return liste;
    for (const QString& zeile : QString::fromUtf8(lauf.ausgabe).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList f = NmcliZeileZerlegen(zeile);
        if (f.size() < 3 || !IstWaehlverbindung(f[2]))
            continue;
        bool doppelt = false;
        for (const Profil& p : liste)
            doppelt = doppelt || p.name.compare(f[0], Qt::CaseInsensitive) == 0;
        if (doppelt)
            continue;  // a phone book holds each name once
        liste.append({f[0], f[1], f[2]});
        if (geraete && f.size() > 3)
            geraete->insert(f[1], f[3]);
    }
    if (!nurAktive)
        m_profile = liste;
    return liste;
}

std::optional<NmcliRasApi::Profil> NmcliRasApi::ProfilZuName(const QString& name)
{
    for (int runde = 0; runde < 2; ++runde) {
        for (const Profil& p : m_profile) {
            if (p.name.compare(name, Qt::CaseInsensitive) == 0)
                return p;
        }
        if (runde == 0)
            Profile(false);
    }
    return std::nullopt;
}

std::optional<NmcliRasApi::Profil> NmcliRasApi::ProfilZuHandle(qint32 handle)
{
    const QString uuid = m_handles.key(handle);
    if (uuid.isEmpty())
        return std::nullopt;
    for (const Profil& p : m_profile) {
        if (p.uuid == uuid)
            return p;
    }
    return std::nullopt;
}

qint32 NmcliRasApi::HandleZu(const QString& uuid)
{
    auto it = m_handles.find(uuid);
    if (it == m_handles.end())
        it = m_handles.insert(uuid, m_naechstesHandle++);
    return *it;
}

QHash<QString, QString> NmcliRasApi::Felder(const QString& uuid, const QStringList& felder)
{
    QHash<QString, QString> werte;
    if (felder.isEmpty())
        return werte;
    const Lauf lauf = Ausfuehren({QStringLiteral("-t"), QStringLiteral("-f"), felder.join(QLatin1Char(',')),
                                  QStringLiteral("connection"), QStringLiteral("show"), QStringLiteral("uuid"), uuid});
    if (lauf.code != 0)
        return werte;
    for (const QString& zeile : QString::fromUtf8(lauf.ausgabe).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype doppelpunkt = zeile.indexOf(QLatin1Char(':'));
        if (doppelpunkt <= 0)
            continue;
        QString name = zeile.left(doppelpunkt);
        name = name.left(name.indexOf(QLatin1Char('[')));  // "IP4.ADDRESS[1]"
        if (!werte.contains(name))
            werte.insert(name, NmcliZeileZerlegen(zeile.mid(doppelpunkt + 1)).join(QLatin1Char(':')));
    }
    return werte;
}

int NmcliRasApi::EnumEntries(QStringList& namen)
{
    namen.clear();
    for (const Profil& p : Profile(false))
        namen << p.name;
    return 0;
}

int NmcliRasApi::EnumConnections(QList<RasVerbindungsdaten>& verbindungen)
{
    verbindungen.clear();
    Profile(false);
    for (const Profil& p : Profile(true))
        verbindungen.append({HandleZu(p.uuid), p.name});
    return 0;
}

int NmcliRasApi::Dial(const RasWaehlparameter& p, qint32& handle)
{
    handle = 0;
    const std::optional<Profil> profil = ProfilZuName(p.EntryName);
    if (!profil)
        return RasCode::EintragNichtGefunden;
    handle = HandleZu(profil->uuid);
    QStringList args{QStringLiteral("--wait"), QStringLiteral("90"), QStringLiteral("connection"), QStringLiteral("up"),
                     QStringLiteral("uuid"), profil->uuid};
    QByteArray eingabe;
    const QString kennwortFeld = Einstellung(profil->typ, "password");
    if (!p.Password.isEmpty() && !kennwortFeld.isEmpty()) {
        // The password goes through a pipe, never onto a command line.
        args << QStringLiteral("passwd-file") << QStringLiteral("/dev/stdin");
        eingabe = (kennwortFeld + QLatin1Char(':') + p.Password + QLatin1Char('\n')).toUtf8();
    }
    const Lauf lauf = Ausfuehren(args, eingabe, 100000);
    eingabe.fill('\0');
    switch (lauf.code) {
    case 0: return 0;
    case 3: return RasCode::Zeitueberschreitung;
    case 8: return RasCode::DienstNichtErreichbar;
    case 10: return RasCode::EintragNichtGefunden;
    case 4:
        if (lauf.fehler.contains("secret") || lauf.fehler.contains("password") || lauf.fehler.contains("auth"))
            return RasCode::AnmeldungAbgelehnt;
        return RasCode::GeraeteFehler;
    default: return RasCode::GeraeteFehler;
    }
}

int NmcliRasApi::HangUp(qint32 handle)
{
    const std::optional<Profil> profil = ProfilZuHandle(handle);
    if (!profil)
        return RasCode::UngueltigesHandle;
    const Lauf lauf = Ausfuehren({QStringLiteral("connection"), QStringLiteral("down"), QStringLiteral("uuid"), profil->uuid});
    // A profile that is already down needs no hang-up.
    return lauf.code == 0 || lauf.code == 10 ? 0 : RasCode::Getrennt;
}

int NmcliRasApi::GetConnectStatus(qint32 handle, RasStatus& status)
{
    const std::optional<Profil> profil = ProfilZuHandle(handle);
    if (!profil)
        return RasCode::UngueltigesHandle;
    const QString typ = profil->typ;
    const auto werte = Felder(profil->uuid, {QStringLiteral("GENERAL.STATE"), QStringLiteral("GENERAL.DEVICES")});
    const QString zustand = werte.value(QStringLiteral("GENERAL.STATE"));
    if (zustand.isEmpty())
        return RasCode::UngueltigesHandle;
    status.State = zustand == QLatin1String("activated")    ? RasCode::Verbunden
                 : zustand == QLatin1String("activating") ? RasCode::GeraetVerbinden
                                                          : RasCode::NichtVerbunden;
    status.DeviceType = Geraeteart(typ);
    status.DeviceName = werte.value(QStringLiteral("GENERAL.DEVICES"));
    return 0;
}

int NmcliRasApi::GetProjectionInfo(qint32 handle, RasProjektion art, RasProjektionsdaten& daten)
{
    const std::optional<Profil> profil = ProfilZuHandle(handle);
    if (!profil)
        return RasCode::UngueltigesHandle;
    if (art != RasProjektion::Ip)
        return RasCode::ProtokollNichtKonfiguriert;
    const QString adresse = Felder(profil->uuid, {QStringLiteral("IP4.ADDRESS")}).value(QStringLiteral("IP4.ADDRESS"));
    if (adresse.isEmpty())
        return RasCode::ProtokollNichtKonfiguriert;
    daten.Text = adresse.section(QLatin1Char('/'), 0, 0);
    return 0;
}

int NmcliRasApi::GetEntryDialParams(RasWaehlparameter& p, bool& kennwortVorhanden)
{
    const std::optional<Profil> profil = ProfilZuName(p.EntryName);
    if (!profil)
        return RasCode::EintragNichtGefunden;
    const QString nummerFeld = Einstellung(profil->typ, "number");
    const QString benutzerFeld = Einstellung(profil->typ, "username");
    QStringList felder;
    for (const QString& f : {nummerFeld, benutzerFeld})
        if (!f.isEmpty())
            felder << f;
    const auto werte = Felder(profil->uuid, felder);
    p.PhoneNumber = werte.value(nummerFeld);
    p.UserName = werte.value(benutzerFeld);
    p.CallbackNumber.clear();
    p.Domain.clear();
    const auto kennwort = m_kennwoerter.constFind(p.EntryName.toLower());
    kennwortVorhanden = kennwort != m_kennwoerter.constEnd();
    p.Password = kennwortVorhanden ? *kennwort : QString();
    return 0;
}

int NmcliRasApi::SetEntryDialParams(const RasWaehlparameter& p, bool kennwortEntfernen)
{
    const std::optional<Profil> profil = ProfilZuName(p.EntryName);
    if (!profil)
        return RasCode::EintragNichtGefunden;
    const QString uuid = profil->uuid;
    const QString nummerFeld = Einstellung(profil->typ, "number");
    const QString benutzerFeld = Einstellung(profil->typ, "username");
    RasWaehlparameter alt{p.EntryName, {}, {}, {}, {}, {}};
    bool k = false;
    GetEntryDialParams(alt, k);
    QStringList aenderung;
    if (!nummerFeld.isEmpty() && p.PhoneNumber != alt.PhoneNumber)
        aenderung << nummerFeld << p.PhoneNumber;
    if (!benutzerFeld.isEmpty() && p.UserName != alt.UserName)
        aenderung << benutzerFeld << p.UserName;
    if (!aenderung.isEmpty()) {
        const Lauf lauf = Ausfuehren(QStringList{QStringLiteral("connection"), QStringLiteral("modify"),
                                                 QStringLiteral("uuid"), uuid} + aenderung);
        if (lauf.code != 0)
            return lauf.code == 10 ? RasCode::EintragNichtGefunden : RasCode::GeraeteFehler;
    }
    // Passwords stay in this program's memory; the profile is not given them to store.
    if (kennwortEntfernen || p.Password.isEmpty())
        m_kennwoerter.remove(p.EntryName.toLower());
    else
        m_kennwoerter.insert(p.EntryName.toLower(), p.Password);
    return 0;
}

int NmcliRasApi::CreatePhonebookEntry()
{
    const QString editor = QStandardPaths::findExecutable(QStringLiteral("nm-connection-editor"));
    if (editor.isEmpty())
        return RasCode::NichtUnterstuetzt;
    return QProcess::execute(editor, {QStringLiteral("--create")}) == 0 ? 0 : RasCode::NichtUnterstuetzt;
}

int NmcliRasApi::EditPhonebookEntry(const QString& name)
{
    const QString editor = QStandardPaths::findExecutable(QStringLiteral("nm-connection-editor"));
    const std::optional<Profil> profil = ProfilZuName(name);
    if (!profil)
        return RasCode::EintragNichtGefunden;
    if (editor.isEmpty())
        return RasCode::NichtUnterstuetzt;
    return QProcess::execute(editor, {QStringLiteral("--edit=") + profil->uuid}) == 0 ? 0 : RasCode::NichtUnterstuetzt;
}

std::shared_ptr<RasApi> RasApiStandard()
{
    // One backend per program, so that passwords and handles last across engines.
    static std::shared_ptr<RasApi> nmcli;
    static std::shared_ptr<RasApi> keine = std::make_shared<KeineRasApi>();
    static QString pfad;
    const QString gefunden = QStandardPaths::findExecutable(QStringLiteral("nmcli"));
    if (gefunden.isEmpty())
        return keine;
    if (!nmcli || gefunden != pfad) {
        nmcli = std::make_shared<NmcliRasApi>(gefunden);
        pfad = gefunden;
    }
    return nmcli;
}

}
