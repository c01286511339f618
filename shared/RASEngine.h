#pragma once
// Dial-up networking: the phone book with its entries, the active connections, dialling and
// hanging up, and the last error. The lists are snapshots rebuilt on every Count and after
// each dial or hang-up; errors are raised as Laufzeitfehler numbered from the object error
// base (ModulRAS_GLB). Everything runs on the calling thread; a dial blocks until it is done.
#include "shared/ModulRAS_GLB.h"

#include <QString>
#include <memory>

class RASError {
public:
    // The text for the shared error number.
    QString fcnRASErrorString() const;
    qint32 ErrorNumber() const;
    QString Description() const;
    void Clear();
};

class PhoneEntry {
public:
    QString EntryName() const { return m_entryName; }
    // Only while the phone book is read; reads the entry's dial parameters.
    void SetEntryName(const QString& strNewEntryName);
    std::shared_ptr<Connection> DialEntry(bool boolAsync = false);
    void EditEntry();
    QString PhoneNumber() const { return m_phoneNumber; }
    void SetPhoneNumber(const QString& wert);
    QString CallbackNumber() const { return m_callbackNumber; }
    void SetCallbackNumber(const QString& wert);
    QString UserName() const { return m_userName; }
    void SetUserName(const QString& wert);
    // Never the secret itself: "Password Not Available" when none is held, a mask otherwise.
    QString Password() const;
    void SetPassword(const QString& wert);
    QString Domain() const { return m_domain; }
    void SetDomain(const QString& wert);
    qint16 Index() const { return m_index; }
    void SetIndex(qint16 wert);

private:
    int GetDialParams();
    int SetDialParams(const QString* neuesKennwort);
    void Schreiben(const QString* neuesKennwort, const char* beschreibung);
    void NichtVerfuegbar();

    QString m_entryName, m_phoneNumber, m_callbackNumber, m_userName, m_password, m_domain;
    qint16 m_index = 0;
    qint32 m_kennwortVorhanden = 0;
};

class PhoneEntries {
public:
    PhoneEntries();
    // Reads the phone book anew.
    qint16 Count();
    void AddEntry();

private:
    int EnumEntries();
    qint16 m_count = 0;
};

class Connection {
public:
    qint32 hRasConn() const { return m_hRasConn; }
    // Only while the connections are read; queries status and addresses.
    void SethRasConn(qint32 wert);
    QString EntryName() const { return m_entryName; }
    void SetEntryName(const QString& wert);
    qint16 Index() const { return m_index; }
    void SetIndex(qint16 wert);
    qint32 State() const { return m_state; }
    QString DeviceType() const { return m_deviceType; }
    QString DeviceName() const { return m_deviceName; }
    quint8 LANA() const { return m_lana; }
    QString WorkstationName() const { return m_workstationName; }
    QString IPXAddress() const { return m_ipxAddress; }
    QString IPAddress() const { return m_ipAddress; }

private:
    int GetConnectStatus();
    int GetProjectionInfo();

    qint16 m_index = 0;
    qint32 m_hRasConn = 0;
    QString m_entryName;
    qint32 m_state = 0;
    QString m_deviceType, m_deviceName;
    quint8 m_lana = 0;
    QString m_workstationName, m_ipxAddress, m_ipAddress;
};

class Connections {
public:
    Connections();
    // Reads the active connections anew.
    qint16 Count();
    // Dials and returns the new connection (nothing when it is not among the active ones).
    // The asynchronous flag dials the same way: the caller waits until the dial is done.
    std::shared_ptr<Connection> AddConnection(const QString& entryName, const QString& phoneNumber,
                                              const QString& callbackNumber, const QString& userName,
                                              const QString& password, const QString& domain, bool boolAsync = false);
    void RemoveConnection(qint32 lngIndexToRem);

private:
    int EnumConnections();
    qint16 m_count = 0;
};

class RASEngine {
public:
    // Creates the shared error, phone-book and connection objects; raises when the phone book
    // or the connections cannot be read.
    RASEngine();
    // Releases the shared objects for every engine.
    ~RASEngine();
    RASEngine(const RASEngine&) = delete;
    RASEngine& operator=(const RASEngine&) = delete;

    float OSVersion() const { return m_osVersion; }
    qint32 OSBuildNumber() const { return m_build; }
    qint32 OSType() const { return m_plattformId; }
    std::shared_ptr<::RASError> RASError() const;
    std::shared_ptr<::Connections> Connections() const;
    std::shared_ptr<Connection> Connections(int index) const;
    std::shared_ptr<::PhoneEntries> PhoneEntries() const;
    std::shared_ptr<PhoneEntry> PhoneEntries(int index) const;

    // The major version plus the minor version's digits as a fraction (4, 90 -> 4.9).
    static float OSVersionBerechnen(int major, int minor);

private:
    float m_osVersion = 0;
    qint32 m_build = 0;
    qint32 m_plattformId = 0;
};
