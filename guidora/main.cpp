#include "guidora/core/ModulMain.h"
#include "platform/core/OhneBenutzer.h"
#include "shared/ModulSystem.h"

#include <QApplication>
#include <cstdlib>
#include <unistd.h>

int main(int argc, char** argv)
{
    // The browser's sandbox cannot run as root.
    if (geteuid() == 0)
        setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    Plattform::OhneBildschirmVorbereiten();
    QApplication app(argc, argv);
    ModulSystem::ProgrammsymbolSetzen(QStringLiteral("quintaro"));
    return ModulMain::Programmlauf(app.arguments().mid(1));
}
