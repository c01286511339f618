#pragma once
// Control lines to the other programs of the family through their class Open, and texts
// to add-on programs by a DDE poke. Nothing here raises or shows a message.
#include "platform/ipc/Open.h"

#include <QString>
#include <functional>

namespace ModulSteuertext {
// Sends one control line when the program file runs (process list first): whether it was
// delivered, and taken without error. A line that waits in its receiver behind a running one
// (Eingereiht) gives its result to spaeter once it has run there, or NichtZugestellt when it
// never ran.
Ipc::Zustellung SteuertextZustellen(const QString& programmdatei, const QString& progId, const QString& steuertext,
                                    Ipc::Ergebnis spaeter = {});
// True when the line was delivered and taken without error. A line waiting in its receiver
// behind a running one counts as taken; abgelehnt runs once such a line turns out not to be
// (its handler raised, or it never ran), so that the caller does then what it does for false.
bool SteuertextSenden(const QString& programmdatei, const QString& progId, const QString& steuertext,
                      std::function<void()> abgelehnt = {});
// "nudgebell.exe" / "Nudgebell.Open" and "guidora.exe" / GuidoraDienst().
bool SteuertextAnNudgebellSenden(const QString& steuertext, std::function<void()> abgelehnt = {});
// The same, with sonst run wherever the line is not taken: at once, or once a line that
// waited there turns out not to be (a caller that then starts the program itself).
void SteuertextAnNudgebellOderSonst(const QString& steuertext, const std::function<void()>& sonst);
bool SteuertextAnGuidoraSenden(const QString& steuertext);
// For a tool that changed a folder's channels or velmora.cfg behind its programs' back:
// "refreshkonfig" to this user's nudgebell, only while that one runs from the folder; true
// when it was taken. Nothing runs: false, and nothing is said.
bool NudgebellDesOrdnersAuffrischen(const QString& ordner);
Ipc::Zustellung SteuertextAnGuidoraZustellen(const QString& steuertext, Ipc::Ergebnis spaeter = {});
// A guidora serves its control lines per program folder, as its instance guard runs per
// folder: "Guidora.Open-" and ProgrammordnerKennung(), so each folder's programs reach their own.
QString GuidoraDienst();
// 20 hex digits of the SHA-1 of the program folder's canonical path.
QString ProgrammordnerKennung();
// Pokes a text to the running add-on: topic "<AddOnName>|FormDDE", item "TextDDE".
bool SteuerTextAnAddOn(const QString& addOnName, const QString& steuertext);
}
