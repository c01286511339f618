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
        return ModulSelfrenew::Rueckgabewert();
    // The window stays until the user closes it.
    const int ende = app.exec();
    return ende != 0 ? ende : ModulSelfrenew::Rueckgabewert();
}
