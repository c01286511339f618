#include "guidora/core/ModulSpezialButtons.h"

#include "guidora/core/ModulKonfiguration.h"
#include "guidora/core/ModulMain.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Prompter.h"
#include "platform/ipc/Prozesse.h"
#include "shared/FormSysFehler.h"
#include "shared/ModulDateiStarten.h"
#include "shared/ModulSystem.h"

#include <QFileInfo>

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


Startziel StartzielBestimmen(const QString& Parameter, const QString& ProgrammPath)
{
    QString p = Parameter.trimmed();
    if (p.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) || p.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return {false, p};
    if (p.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        return {false, QStringLiteral("http://") + p};
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (p.isEmpty())
        return {false, p};
    const bool ohneOrdner = !p.contains(QLatin1Char('/'));
    const QString imOrdner = ohneOrdner ? ProgrammPath + p : p;
    QString programm = Plattform::ProgrammFinden(imOrdner);
    if (programm.isEmpty() && ohneOrdner)
        programm = Plattform::ProgrammFinden(p);
    if (!programm.isEmpty())
        return {true, programm};
    static const QStringList endungen = {QStringLiteral("exe"), QStringLiteral("com"), QStringLiteral("bat"), QStringLiteral("cmd")};
    if (endungen.contains(QFileInfo(p).suffix().toLower()) && !QFileInfo::exists(imOrdner))
        return {true, imOrdner};
    return {false, ohneOrdner && QFileInfo::exists(imOrdner) ? imOrdner : p};
}

void Starten(const QString& Parameter, const QString& ProgrammPath, Dokumentmeldung meldung,
             const std::function<void(const QString& datei)>& starten)
{
    const auto start = [&](const QString& datei) {
        if (starten)
            starten(datei);
        else
            ModulDateiStarten::DateiStarten(datei, {}, 1);
    };
    const Startziel ziel = StartzielBestimmen(Parameter, ProgrammPath);
    if (ziel.Programm) {
        ModulKonfiguration::KonfigurationSpeichernGemeldet(QStringLiteral("SpezialButton"));
        try {
            start(ziel.Datei);
        } catch (const Laufzeitfehler& e) {
            FormSysFehler::ShowFehler(QStringLiteral("Das AddOn kann nicht gestartet werden."), e, QString(), QStringLiteral("Fehler"),
                                      false, false, false);
        }
        return;
    }
    try {
        start(ziel.Datei);
    } catch (const Laufzeitfehler& e) {
        QString text;
        if (meldung == Dokumentmeldung::Beschreibung) {
            text = QStringLiteral("(%1) %2").arg(e.Nummer).arg(e.Beschreibung);
        } else {
            const QString befehl = ModulSystem::GetVerknuepftesProgramm(ziel.Datei) + QStringLiteral(" \"") + Parameter.trimmed()
                + QStringLiteral("\"");
            text = QStringLiteral("%1\r\n\r\n%2").arg(e.Nummer).arg(befehl.trimmed());
        }
        Plattform::MsgBox(text, Box::Critical, QStringLiteral("Ausführungsfehler"));
    }
}

}
