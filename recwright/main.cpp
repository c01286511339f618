// The script wizard: started without parameters (by the settings dialog, which waits for
// it to end); OK stores the choice in guidora.cfg.
#include "platform/core/AtomareDatei.h"
#include "recwright/FormSkriptassistent.h"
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
    ModulSystem::ProgrammsymbolSetzen(QStringLiteral("recwright"));
    ModulSystem::DeutscheQtTexteLaden();
    FormSkriptassistent form;
    form.exec();
    return 0;
}
