// listfetch: the listings update program.
#include "listfetch/ModulMain.h"
#include "platform/core/Programmordner.h"
#include "platform/core/OhneBenutzer.h"
#include "platform/core/Schriften.h"
#include "shared/ModulSystem.h"

#include <QApplication>
#include <QStringList>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (geteuid() == 0)
        setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
    Plattform::OhneBildschirmVorbereiten();
    Plattform::SchriftenVorbereiten();
    QApplication app(argc, argv);
    ModulSystem::ProgrammsymbolSetzen(QStringLiteral("listfetch"));
    app.setQuitOnLastWindowClosed(false);
    Plattform::ProgrammDateinameSetzen(QStringLiteral("listfetch"));
    QStringList teile = app.arguments();
    teile.removeFirst();
    return ModulMain::Main(teile.join(u' '));
}
