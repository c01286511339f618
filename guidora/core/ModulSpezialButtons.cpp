#include "guidora/core/ModulSpezialButtons.h"

#include "guidora/core/ModulMain.h"

namespace ModulSpezialButtons {
namespace {

struct Tabellenzeile {
    const char* wort;
    const char* tooltip4;
    const char* tooltip5;  // nullptr: not in the modern look
    const char* grafik;
};

// clang-format off
const Tabellenzeile kButtons[] = {
    {"download", "TV-Daten aktualisieren", "TV-Daten aktualisieren", "downloadzeichen"},
    {"tabelle", "Wechselt den Sichtmodus", nullptr, "tabelle"},
    {"favoritenliste", "Favoritenliste anzeigen", "Favoritenliste anzeigen", "liste"},
    {"suchen", "Suche über alle Sendungen", "Suche über alles", "suchen"},
    {"downloadsuche", "Neudaten-Suche anzeigen", "Neudaten-Suche", "downloadsuche"},
    {"tagestipps", "Tagestipps zeigen", "Tagestipps zeigen", "tipps"},
    {"drucken", "Ansicht ausdrucken", "Ansicht ausdrucken", "drucken"},
    {"erinnerung", "Weckora starten", "Weckora starten", "erinnerung"},
    {"archiv", "Archiv anzeigen", "Archiv anzeigen", "archiv"},
    {"einstellungen", "Konfiguration anzeigen", "Konfiguration anzeigen", "einstellung"},
};

// Set name and file stem.
const char* const kSaetze[][2] = {
    {"addon", "addon"}, {"archiv", "archiv"}, {"camcorder", "camcorder"}, {"downloadsuche", "suchens"},
    {"downloadzeichen", "download"}, {"drucken", "drucken"}, {"einstellung", "konfig"}, {"erinnerung", "erinnern"},
    {"jetzt", "jetzt"}, {"leer", "leer"}, {"liste", "liste"}, {"mobil", "mobil"}, {"punkt", "punkt"},
    {"suchen", "suchen"}, {"tabelle", "tabelle"}, {"tipps", "tipps"}, {"tv", "tv"}, {"video", "video"},
};
// clang-format on

void Setzen(bool modern)
{
    using namespace ModulMain;
    colSpezialButtonGrafiken.Clear();
    for (const auto& satz : kSaetze) {
        cSpezialButtonGrafik g;
        g.Name = QString::fromUtf8(satz[0]).trimmed().toLower();
        const QString stamm = QString::fromUtf8(satz[1]);
        g.GrafikDatei1 = QStringLiteral("velmora4_spezial-") + stamm + QStringLiteral("1.gif");
        g.GrafikDatei2 = QStringLiteral("velmora4_spezial-") + stamm + QStringLiteral("2.gif");
        g.GrafikDatei3 = QStringLiteral("velmora4_spezial-") + stamm + QStringLiteral("3.gif");
        g.GrafikDatei4 = QStringLiteral("velmora5_spezial-") + stamm + QStringLiteral("4.gif");
        colSpezialButtonGrafiken.Add(g, g.Name);
    }
    if (!colSpezialButtons.IstLeer())
        return;
    colSpezialButtons.Clear();
    for (const Tabellenzeile& z : kButtons) {
        const char* tooltip = modern ? z.tooltip5 : z.tooltip4;
        if (!tooltip)
            continue;
        cSpezialButton b;
        b.Programmfunktion = QString::fromUtf8(z.wort);
        b.Tooltiptext = QString::fromUtf8(tooltip);
        b.Grafik = QString::fromUtf8(z.grafik);
        b.SystemButton = true;
        colSpezialButtons.Add(b, b.Schluessel());
    }
}

}

void SpezialButtonGrafikenSetzen4()
{
    Setzen(false);
}

void SpezialButtonGrafikenSetzen5()
{
    Setzen(true);
}

}
