#pragma once
// Show, append and clear the result window's text; in service mode a shown text also goes
// to freshkick.log.
#include <QString>

namespace ModulFehler {
// While set the result window is never shown.
extern bool FehlerfensterVerstecken;

void FehlerAnzeigen(const QString& Text);
void FehlerAnhaengen(const QString& Text);
void FehlerLoeschen();

// The window's text and whether it is visible (no window yet: empty and hidden).
QString FehlerText();
bool FehlerfensterSichtbar();
}
