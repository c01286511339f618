#pragma once
// A registered add-on program, read from its registry key "AddOn_<name>" at start and
// addressed by its position in the add-on list.
#include "shared/Collection.h"
#include <QString>
#include <cstdint>

class cAddOn {
public:
    QString AddOnName;         // also its application name for the text channel
    int32_t EinbindungsModus = 0;  // 1 menu and special button, 2 broadcast options, 3 both
    QString ExeDateiname;
    QString ParameterFest;
    int32_t ParameterZusatz = 0;   // how a broadcast is handed over (0 to 3)
    QString KurzBeschreibung;
    QString LangBeschreibung;
    QString SpezialButtonGrafikName;
    QString SpezialButtonToolTiptext;
    bool Aktiv = false;

    bool SichtbarFuerMenue() const { return EinbindungsModus == 1 || EinbindungsModus == 3; }
    bool SichtbarFuerSendungsoptionen() const { return EinbindungsModus == 2 || EinbindungsModus == 3; }
    // The short text for a page: HTML-escaped, every blank as "&nbsp;".
    QString GetKurzBeschreibungFuerHTML() const
    {
        QString t = KurzBeschreibung.toHtmlEscaped();
        return t.replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
    }
};

using AddOnSammlung = Collection<cAddOn>;
