#include "guidora/core/ModulMain.h"
#include "platform/core/AtomareDatei.h"
#include "platform/dao/Leseweg.h"
#include "platform/core/OhneBenutzer.h"
#include "platform/core/Schriften.h"
#include "platform/core/Speicher.h"
#include "shared/ModulSystem.h"

#include <QApplication>
#include <QByteArray>
#include <QLoggingCategory>
#include <cstdlib>
#include <unistd.h>

namespace {
const char* const kHilfe =
    "Aufruf: guidora [Schalter]\n"
    "Velmora Quintaro, das Fernsehprogramm.\n"
    "\n"
    "  /noinitwindow       zeigt kein Statusfenster beim Laden\n"
    "  /service            startet mit Service-Funktionen\n"
    "  /noservicenag       im Service-Modus ohne Hinweis\n"
    "  /instanz            lässt das Starten einer weiteren Instanz zu\n"
    "  /commandtext=\"…\"    führt eine Steuerzeile aus\n"
    "  /?                  zeigt die Schalter in einem Fenster\n"
    "  -h, --help          zeigt diese Hilfe und endet\n"
    "      --version       zeigt die Version und endet\n";
}

int main(int argc, char** argv)
{
    if (const int code = ModulSystem::TerminalfrageBeantworten(argc, argv, "guidora", QUINTARO_VERSION, kHilfe); code >= 0)
        return code;
    Plattform::SchreibgrenzeAlsFehler();
    // The browser's sandbox cannot run as root.
    if (geteuid() == 0)
        setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
    // The program's pages share one renderer process, so the main browser's first page waits
    // for no renderer of its own (the preview's is already starting) and the memory is less.
    const QByteArray schalter = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!schalter.contains("--process-per-site"))
        setenv("QTWEBENGINE_CHROMIUM_FLAGS", (schalter + " --process-per-site").trimmed().constData(), 1);
    // The web engine names this one for the graphics driver when it is set up, while the
    // start's workers read the database and the pictures and ask the environment as they
    // go. A name new to the environment moves its array under such a reader; named here,
    // before any thread, the engine's call only replaces the value.
    setenv("force_s3tc_enable", "true", 0);
    Plattform::FreienSpeicherBehalten();
    // Open all day: what it reads stays in a bounded cache, small enough for the several
    // connections it keeps.
    Dao::OhneSpeicherabbildung();
    Dao::SeitencacheBegrenzen(Dao::GuideSeitencacheKB);
    // A desktop program says nothing at an ordinary start: the web engine's account of its
    // set-up is information, which a user's own QT_LOGGING_RULES still turns on.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    Plattform::OhneBildschirmVorbereiten();
    Plattform::SchriftenVorbereiten();
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("de.velmora.quintaro"));
    ModulSystem::ProgrammsymbolSetzen(QStringLiteral("quintaro"));
    return ModulMain::Programmlauf(app.arguments().mid(1));
}
