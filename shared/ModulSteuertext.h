#pragma once
// Control lines to the other programs of the family through their class Open, and texts
// to add-on programs by a DDE poke. Nothing here raises or shows a message.
#include <QString>

namespace ModulSteuertext {
// Sends one control line when the program file runs (process list first); true when the line
// was delivered and taken without error.
bool SteuertextSenden(const QString& programmdatei, const QString& progId, const QString& steuertext);
// "nudgebell.exe" / "Nudgebell.Open" and "guidora.exe" / "Guidora.Open".
bool SteuertextAnNudgebellSenden(const QString& steuertext);
bool SteuertextAnGuidoraSenden(const QString& steuertext);
// Pokes a text to the running add-on: topic "<AddOnName>|FormDDE", item "TextDDE".
bool SteuerTextAnAddOn(const QString& addOnName, const QString& steuertext);
}
