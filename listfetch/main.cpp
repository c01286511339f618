// listfetch: the listings update program.
#include "listfetch/ModulMain.h"
#include "platform/core/AtomareDatei.h"
#include "platform/core/Programmordner.h"
#include "platform/core/OhneBenutzer.h"
#include "platform/core/Schriften.h"
#include "shared/ModulSystem.h"

#include <QApplication>
#include <QStringList>
#include <unistd.h>

namespace {
const char* const kHilfe =
    "Aufruf: listfetch [Schalter]\n"
    "Quintaro TV-Daten Update: lädt das Fernsehprogramm vom TV-Server.\n"
    "\n"
    "  /hidden             ohne Fenster (Meldungen ins Protokoll)\n"
    "  /normal             mit Statusfenster (Vorgabe)\n"
    "  /liveupdate         geplantes Update des Erinnerungsprogramms\n"
    "  /noinstallcount     ohne Installationszähler\n"
    "  /service            startet mit Service-Funktionen\n"
    "  -h, --help          zeigt diese Hilfe und endet\n"
    "      --version       zeigt die Version und endet\n";
}

int main(int argc, char** argv)
{
    if (const int code = ModulSystem::TerminalfrageBeantworten(argc, argv, "listfetch", QUINTARO_VERSION, kHilfe); code >= 0)
        return code;
    Plattform::SchreibgrenzeAlsFehler();
    if (geteuid() == 0)
        setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
    Plattform::OhneBildschirmVorbereiten();
    Plattform::SchriftenVorbereiten();
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("de.velmora.quintaro"));
    ModulSystem::ProgrammsymbolSetzen(QStringLiteral("listfetch"));
    app.setQuitOnLastWindowClosed(false);
    Plattform::ProgrammDateinameSetzen(QStringLiteral("listfetch"));
    QStringList teile = app.arguments();
    teile.removeFirst();
    return ModulMain::Main(teile.join(u' '));
}
