#pragma once
// Control lines to the other programs of the family through their class Open, and texts
// to add-on programs by a DDE poke. Nothing here raises or shows a message.
#include "platform/ipc/Open.h"

#include <QString>

namespace ModulSteuertext {
// Sends one control line when the program file runs (process list first): whether it was
// delivered, and taken without error.
Ipc::Zustellung SteuertextZustellen(const QString& programmdatei, const QString& progId, const QString& steuertext);
// True when the line was delivered and taken without error (a line of this program waiting
// behind a running one counts as taken).
bool SteuertextSenden(const QString& programmdatei, const QString& progId, const QString& steuertext);
// "nudgebell.exe" / "Nudgebell.Open" and "guidora.exe" / GuidoraDienst().
bool SteuertextAnNudgebellSenden(const QString& steuertext);
bool SteuertextAnGuidoraSenden(const QString& steuertext);
Ipc::Zustellung SteuertextAnGuidoraZustellen(const QString& steuertext);
// A guidora serves its control lines per program folder, as its instance guard runs per
// folder: "Guidora.Open-" and ProgrammordnerKennung(), so each folder's programs reach their own.
QString GuidoraDienst();
// 20 hex digits of the SHA-1 of the program folder's canonical path.
QString ProgrammordnerKennung();
// Pokes a text to the running add-on: topic "<AddOnName>|FormDDE", item "TextDDE".
bool SteuerTextAnAddOn(const QString& addOnName, const QString& steuertext);
}
