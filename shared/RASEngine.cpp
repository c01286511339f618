#include "shared/RASEngine.h"

#include "platform/core/Laufzeitfehler.h"
#include "platform/ipc/Prozesse.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QRegularExpression>

using namespace ModulRAS_GLB;

namespace {
const QString kRasFailure = QStringLiteral("RAS Failure");
const QString kNichtVerfuegbar = QStringLiteral("Not Available");

// Sets the fill flag for one object; cleared also when filling raises.
struct Fuellen {
    Fuellen() { Gemeinsam().FuellFlag = true; }
    ~Fuellen() { Gemeinsam().FuellFlag = false; }
};

[[noreturn]] void IndexFehler()
{
    throw Laufzeitfehler(Fehlernummer::IndexAusserhalb);
}

qint16 AlsAnzahl(qsizetype n)
{
    return qint16(std::min<qsizetype>(n, 32767));
}
}

// ---- RASError

QString RASError::fcnRASErrorString() const
{
    const qint32 n = Gemeinsam().FehlerNummer;
    if (n < 600) {
        if (n == 120)
            return QStringLiteral("Function Is Not Supported On This Version of Windows.");
        return QStringLiteral("Unexpected Error. See WIN32 SDK More Information On This Error Number!!!");
    }
    QString text;
    if (Api()->GetErrorString(n, text) != 0)
        return QStringLiteral("Call To RasGetErrorString Failed. Error Retrieving The Error String!!!");
    return TrimNullChar(text);
}

qint32 RASError::ErrorNumber() const
{
    return Gemeinsam().FehlerNummer;
}

QString RASError::Description() const
{
    return Gemeinsam().FehlerText;
}

void RASError::Clear()
{
    Gemeinsam().FehlerNummer = 0;
    Gemeinsam().FehlerText.clear();
}

// ---- PhoneEntry

void PhoneEntry::NichtVerfuegbar()
{
    m_phoneNumber = m_callbackNumber = m_userName = m_password = m_domain = kNichtVerfuegbar;
}

int PhoneEntry::GetDialParams()
{
    Plattform::RasWaehlparameter p;
    p.EntryName = m_entryName;
    bool kennwort = false;
    const int code = Api()->GetEntryDialParams(p, kennwort);
    m_kennwortVorhanden = kennwort ? 1 : 0;
    if (code == 0) {
        m_userName = p.UserName;
        m_phoneNumber = p.PhoneNumber;
        m_callbackNumber = p.CallbackNumber;
        m_domain = p.Domain;
        m_password = kennwort ? p.Password : QStringLiteral("Password Not Available");
        return 0;
    }
    NichtVerfuegbar();
    m_kennwortVorhanden = 0;
    if (code == Plattform::RasCode::NichtUnterstuetzt)
        return 0;
    FehlerMerken(code);
    return code;
}

int PhoneEntry::SetDialParams(const QString* neuesKennwort)
{
    Plattform::RasWaehlparameter p{m_entryName, m_phoneNumber, m_callbackNumber, m_userName, QString(), m_domain};
    // A password being written is passed on; otherwise only one the phone book holds.
    if (neuesKennwort)
        p.Password = *neuesKennwort;
    else if (m_kennwortVorhanden == 1)
        p.Password = m_password;
    const int code = Api()->SetEntryDialParams(p, false);
    if (code == 0) {
        if (!p.Password.isEmpty()) {
            m_kennwortVorhanden = 1;
            m_password = p.Password;
        } else {
            m_kennwortVorhanden = 0;
            m_password = kNichtVerfuegbar;
        }
        return 0;
    }
    if (code == Plattform::RasCode::NichtUnterstuetzt) {
        NichtVerfuegbar();
        m_kennwortVorhanden = 0;
    } else {
        GetDialParams();
    }
    FehlerMerken(code);
    return code;
}

void PhoneEntry::Schreiben(const QString* neuesKennwort, const char* beschreibung)
{
    const int code = SetDialParams(neuesKennwort);
    if (code != 0)
        Ausloesen(code, kRasFailure, QString::fromLatin1(beschreibung));
}

void PhoneEntry::SetEntryName(const QString& strNewEntryName)
{
    SchreibenPruefen();
    m_entryName = strNewEntryName;
    const int code = GetDialParams();
    if (code != 0)
        Ausloesen(code, kRasFailure, QStringLiteral("EntryName Set Failed"));
}

void PhoneEntry::SetIndex(qint16 wert)
{
    SchreibenPruefen();
    m_index = wert;
}

void PhoneEntry::SetPhoneNumber(const QString& wert)
{
    m_phoneNumber = wert;
    Schreiben(nullptr, "PhoneNumber Set Failed");
}

void PhoneEntry::SetCallbackNumber(const QString& wert)
{
    m_callbackNumber = wert;
    Schreiben(nullptr, "CallbackNumber Set Failed");
}

void PhoneEntry::SetUserName(const QString& wert)
{
    m_userName = wert;
    Schreiben(nullptr, "UserName Set Failed");
}

void PhoneEntry::SetPassword(const QString& wert)
{
    Schreiben(&wert, "Password Set Failed");
}

void PhoneEntry::SetDomain(const QString& wert)
{
    m_domain = wert;
    Schreiben(nullptr, "Domain Set Failed");
}

QString PhoneEntry::Password() const
{
    return m_kennwortVorhanden == 1 ? QStringLiteral("********") : m_password;
}

std::shared_ptr<Connection> PhoneEntry::DialEntry(bool boolAsync)
{
    const auto verbindungen = Gemeinsam().Verbindungen;
    if (!verbindungen)
        throw Laufzeitfehler(Fehlernummer::ObjektNichtFestgelegt);
    return verbindungen->AddConnection(m_entryName, m_phoneNumber, m_callbackNumber, m_userName,
                                       m_kennwortVorhanden == 1 ? m_password : QString(), m_domain, boolAsync);
}

void PhoneEntry::EditEntry()
{
    const int code = Api()->EditPhonebookEntry(m_entryName);
    if (code != 0) {
        FehlerMerken(code);
        Ausloesen(code, kRasFailure, QStringLiteral("EditEntry Method Failed"));
    }
}

// ---- PhoneEntries

PhoneEntries::PhoneEntries()
{
    EnumEntries();
}

int PhoneEntries::EnumEntries()
{
    QStringList namen;
    const int code = Api()->EnumEntries(namen);
    if (code != 0) {
        FehlerMerken(code);
        return code;
    }
    std::vector<std::shared_ptr<PhoneEntry>> neu;
    for (qsizetype i = 0; i < namen.size() && i < 32767; ++i) {
        auto eintrag = std::make_shared<PhoneEntry>();
        Fuellen f;
        eintrag->SetEntryName(TrimNullChar(namen[i]));
        eintrag->SetIndex(qint16(i));
        neu.push_back(std::move(eintrag));
    }
    // An empty phone book leaves no stale entries behind.
    Gemeinsam().Eintraege = std::move(neu);
    m_count = AlsAnzahl(namen.size());
    return 0;
}

qint16 PhoneEntries::Count()
{
    const int code = EnumEntries();
    if (code != 0)
        Ausloesen(code, kRasFailure, QStringLiteral("Connections.Count Failure"));
    return m_count;
}

void PhoneEntries::AddEntry()
{
    int code = Api()->CreatePhonebookEntry();
    if (code != 0)
        FehlerMerken(code);
    else
        code = EnumEntries();
    if (code != 0)
        Ausloesen(code, kRasFailure, QStringLiteral("PhoneEntries AddEntry Failed"));
}

// ---- Connection

void Connection::SethRasConn(qint32 wert)
{
    SchreibenPruefen();
    m_hRasConn = wert;
    GetConnectStatus();
    GetProjectionInfo();
}

void Connection::SetEntryName(const QString& wert)
{
    SchreibenPruefen();
    m_entryName = wert;
}

void Connection::SetIndex(qint16 wert)
{
    SchreibenPruefen();
    m_index = wert;
}

int Connection::GetConnectStatus()
{
    Plattform::RasStatus s;
    const int code = Api()->GetConnectStatus(m_hRasConn, s);
    if (code == 0) {
        m_state = s.State;
        m_deviceType = s.DeviceType;
        m_deviceName = s.DeviceName;
        return 0;
    }
    m_deviceType = m_deviceName = kNichtVerfuegbar;
    FehlerMerken(code);
    return code;
}

int Connection::GetProjectionInfo()
{
    using Plattform::RasProjektion;
    auto abfragen = [this](RasProjektion art, Plattform::RasProjektionsdaten& d) {
        const int code = Api()->GetProjectionInfo(m_hRasConn, art, d);
        if (code != 0)
            FehlerMerken(code);
        return code;
    };
    Plattform::RasProjektionsdaten d;
    m_lana = abfragen(RasProjektion::Amb, d) == 0 ? d.Lana : 0;
    d = {};
    if (abfragen(RasProjektion::Nbf, d) == 0) {
        m_lana = d.Lana;
        m_workstationName = d.Text;
    } else {
        m_lana = 0;
        m_workstationName = kNichtVerfuegbar;
    }
    d = {};
    m_ipxAddress = abfragen(RasProjektion::Ipx, d) == 0 ? d.Text : kNichtVerfuegbar;
    d = {};
    const int code = abfragen(RasProjektion::Ip, d);
    m_ipAddress = code == 0 ? d.Text : kNichtVerfuegbar;
    return code;
}

// ---- Connections

Connections::Connections()
{
    EnumConnections();
}

int Connections::EnumConnections()
{
    QList<Plattform::RasVerbindungsdaten> liste;
    const int code = Api()->EnumConnections(liste);
    if (code != 0) {
        FehlerMerken(code);
        return code;
    }
    std::vector<std::shared_ptr<Connection>> neu;
    for (qsizetype i = 0; i < liste.size() && i < 32767; ++i) {
        auto verbindung = std::make_shared<Connection>();
        Fuellen f;
        verbindung->SethRasConn(liste[i].hRasConn);
        verbindung->SetEntryName(TrimNullChar(liste[i].EntryName));
        verbindung->SetIndex(qint16(i));
        neu.push_back(std::move(verbindung));
    }
    Gemeinsam().VerbindungsListe = std::move(neu);
    m_count = AlsAnzahl(liste.size());
    return 0;
}

qint16 Connections::Count()
{
    const int code = EnumConnections();
    if (code != 0)
        Ausloesen(code, kRasFailure, QStringLiteral("Connections.Count Failure"));
    return m_count;
}

std::shared_ptr<Connection> Connections::AddConnection(const QString& entryName, const QString& phoneNumber,
                                                       const QString& callbackNumber, const QString& userName,
                                                       const QString& password, const QString& domain, bool)
{
    const Plattform::RasWaehlparameter p{entryName, phoneNumber, callbackNumber, userName, password, domain};
    qint32 handle = 0;
    const bool mitZeiger = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    if (mitZeiger)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    const int code = Api()->Dial(p, handle);
    if (mitZeiger)
        QGuiApplication::restoreOverrideCursor();
    if (code != 0) {
        FehlerMerken(code);
        if (handle != 0)
            Api()->HangUp(handle);
        Ausloesen(code, kRasFailure, QStringLiteral("Connections AddConnection Failed"));
    }
    QCoreApplication::processEvents();
    const int aufzaehlung = EnumConnections();
    if (aufzaehlung != 0)
        Ausloesen(aufzaehlung, kRasFailure, QStringLiteral("Connections AddConnection Failed"));
    for (const auto& v : Gemeinsam().VerbindungsListe) {
        if (v->hRasConn() == handle)
            return v;
    }
    return nullptr;
}

void Connections::RemoveConnection(qint32 lngIndexToRem)
{
    const auto& liste = Gemeinsam().VerbindungsListe;
    if (lngIndexToRem < 0 || size_t(lngIndexToRem) >= liste.size())
        IndexFehler();
    int code = Api()->HangUp(liste[size_t(lngIndexToRem)]->hRasConn());
    if (code != 0)
        FehlerMerken(code);
    else
        code = EnumConnections();
    if (code != 0)
        Ausloesen(code, kRasFailure, QStringLiteral("Connections RemoveConnection Failed"));
}

// ---- RASEngine

RASEngine::RASEngine()
{
    Zustand& z = Gemeinsam();
    z.Fehler = std::make_shared<::RASError>();
    try {
        z.Telefonbuch = std::make_shared<::PhoneEntries>();
        z.Telefonbuch->Count();
        z.Verbindungen = std::make_shared<::Connections>();
        z.Verbindungen->Count();
    } catch (...) {
        // A failed start creates no engine and leaves none of its shared objects behind.
        z.Telefonbuch.reset();
        z.Verbindungen.reset();
        z.Fehler.reset();
        throw;
    }
    // The version record: Linux counts as the newest family; its numbers are the kernel's.
    static const QRegularExpression version(QStringLiteral("^(\\d+)\\.(\\d+)(?:\\.(\\d+))?"));
    const QRegularExpressionMatch m = version.match(Plattform::Kernelversion());
    m_plattformId = 2;
    if (m.hasMatch()) {
        m_osVersion = OSVersionBerechnen(m.captured(1).toInt(), m.captured(2).toInt());
        m_build = m.captured(3).toInt();
    }
    z.PlattformId = m_plattformId;
}

RASEngine::~RASEngine()
{
    Zustand& z = Gemeinsam();
    z.Telefonbuch.reset();
    z.Verbindungen.reset();
    z.Fehler.reset();
}

float RASEngine::OSVersionBerechnen(int major, int minor)
{
    int teiler = 1;
    for (int rest = minor; rest > 0; rest /= 10)
        teiler *= 10;
    return float(major) + float(minor) / float(teiler);
}

std::shared_ptr<RASError> RASEngine::RASError() const
{
    return Gemeinsam().Fehler;
}

std::shared_ptr<Connections> RASEngine::Connections() const
{
    return Gemeinsam().Verbindungen;
}

std::shared_ptr<Connection> RASEngine::Connections(int index) const
{
    const auto& liste = Gemeinsam().VerbindungsListe;
    if (index < 0 || size_t(index) >= liste.size())
        IndexFehler();
    return liste[size_t(index)];
}

std::shared_ptr<PhoneEntries> RASEngine::PhoneEntries() const
{
    return Gemeinsam().Telefonbuch;
}

std::shared_ptr<PhoneEntry> RASEngine::PhoneEntries(int index) const
{
    const auto& liste = Gemeinsam().Eintraege;
    if (index < 0 || size_t(index) >= liste.size())
        IndexFehler();
    return liste[size_t(index)];
}
