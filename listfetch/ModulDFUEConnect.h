#pragma once
// Dialling and hanging up dial-up connections: by entry name through the dial-up classes,
// and directly on the remote-access functions (is dial-up there, the active connection,
// hang up everything).
#include <QString>
#include <cstdint>
#include <memory>

class RASEngine;
class Connection;

namespace ModulDFUEConnectPlus {
// Kept from dialling to hanging up by name.
extern std::unique_ptr<RASEngine> DFUEEngine;
extern std::shared_ptr<Connection> DFUEVerbindung;

// Dials the phone-book entry of that name (trimmed, any letter case), else the first entry.
// Reports nothing: the outcome shows in the active connections.
void DFUEVerbindungWaehlen(const QString& Eintragsname);
// Hangs up the active connection of that name; any error goes to the error window.
void DFUEVerbindungAuflegen(const QString& Eintragsname);
}

namespace ModulDFUEConnect {
extern int32_t DFUELetzterFehler;

void DFUEVerbindungTrennen();
QString GetAktiveDFUEVerbindung();
bool DFUEVerfuegbar();
}
