// The reminder tray program.
#include "nudgebell/FormNudgebell.h"
#include "platform/core/AtomareDatei.h"
#include "platform/dao/Leseweg.h"
#include "shared/ModulSystem.h"
#include "platform/core/OhneBenutzer.h"
#include "platform/core/Schriften.h"

#include <QApplication>

namespace {
const char* const kHilfe =
    "Aufruf: nudgebell [Schalter]\n"
    "Quintaro Erinnerung: erinnert vor Beginn an vorgemerkte Sendungen.\n"
    "\n"
    "  /m                  startet ohne Fenster im Infobereich\n"
    "  /pcstart            Start bei der Anmeldung\n"
    "  /CreateTermin       legt einen eigenen Termin an\n"
    "  /d:31.12.98         setzt das Weckdatum\n"
    "  /z:20:15            setzt die Weckzeit\n"
    "  /notrayreaction     (reserviert für Programmierer)\n"
    "  /?                  zeigt die Schalter in einem Fenster\n"
    "  -h, --help          zeigt diese Hilfe und endet\n"
    "      --version       zeigt die Version und endet\n";
}

int main(int argc, char** argv)
{
    if (const int code = ModulSystem::TerminalfrageBeantworten(argc, argv, "nudgebell", QUINTARO_VERSION, kHilfe); code >= 0)
        return code;
    Plattform::SchreibgrenzeAlsFehler();
    // Open all day: what it reads stays in a bounded cache.
    Dao::OhneSpeicherabbildung();
    Plattform::OhneBildschirmVorbereiten();
    Plattform::SchriftenVorbereiten();
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("de.velmora.nudgebell"));
    ModulSystem::ProgrammsymbolSetzen(QStringLiteral("nudgebell"));
    app.setQuitOnLastWindowClosed(false);
    ModulSystem::DeutscheQtTexteLaden();
    return FormNudgebell::Programm(app.arguments().mid(1));
}
