#pragma once
// The dial-up state one program shares between its RAS objects, and two helpers.
#include "platform/ipc/RasApi.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class RASError;
class PhoneEntries;
class PhoneEntry;
class Connections;
class Connection;
class QComboBox;
class QListWidget;

namespace ModulRAS_GLB {

// Raised numbers are this base plus the RAS or system code.
constexpr qint32 ObjektfehlerBasis = qint32(0x80040000u);
constexpr qint32 NichtAenderbar = 1111;

struct Zustand {
    qint32 PlattformId = 0;
    std::shared_ptr<RASError> Fehler;
    std::shared_ptr<PhoneEntries> Telefonbuch;
    std::shared_ptr<Connections> Verbindungen;
    std::vector<std::shared_ptr<PhoneEntry>> Eintraege;
    std::vector<std::shared_ptr<Connection>> VerbindungsListe;
    qint32 FehlerNummer = 0;
    QString FehlerText;
    bool FuellFlag = false;
};
Zustand& Gemeinsam();

// The platform's RAS functions; tests put a fake in. Empty: nmcli where present.
std::shared_ptr<Plattform::RasApi> Api();
void ApiSetzen(std::shared_ptr<Plattform::RasApi> api);

// The text before the first zero character; the whole text when it holds none.
QString TrimNullChar(const QString& text);

// True where this machine has dial-up networking.
bool DFUEVerfuegbar();
// The entry name of the first open dial-up connection; "" when none is open or the
// machine has no dial-up networking.
QString AktiveDFUEVerbindung();

// Fills the control with the names of all phone-book entries; on any error it stays empty.
void DFUEVerbindungenEinlesen(QComboBox* liste);
void DFUEVerbindungenEinlesen(QListWidget* liste);

// Internal to the RAS classes: stores a failing call's code and text, and raises.
void FehlerMerken(qint32 code);
[[noreturn]] void Ausloesen(qint32 code, const QString& quelle, const QString& beschreibung);
// Raises "Property Not Updateable" unless an enumeration is filling the object.
void SchreibenPruefen();

}
