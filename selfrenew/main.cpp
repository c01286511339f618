// selfrenew: the program self-update.
#include "platform/core/AtomareDatei.h"
#include "selfrenew/ModulSelfrenew.h"
#include "shared/ModulSystem.h"
#include "platform/core/OhneBenutzer.h"
#include "platform/core/Schriften.h"

#include <QApplication>

int main(int argc, char** argv)
{
    Plattform::SchreibgrenzeAlsFehler();
    Plattform::OhneBildschirmVorbereiten();
    Plattform::SchriftenVorbereiten();
    QApplication app(argc, argv);
    ModulSystem::ProgrammsymbolSetzen(QStringLiteral("selfrenew"));
    ModulSystem::DeutscheQtTexteLaden();
    if (!ModulSelfrenew::Main(app.arguments().mid(1)))
        return 0;
    // The window stays until the user closes it.
    return app.exec();
}
