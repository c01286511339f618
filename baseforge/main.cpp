#include "baseforge/ModulUpdate.h"
#include "platform/core/AtomareDatei.h"
#include "platform/core/OhneBenutzer.h"
#include "platform/core/Schriften.h"
#include "shared/ModulSystem.h"
#include <QApplication>

int main(int argc, char** argv)
{
    Plattform::SchreibgrenzeAlsFehler();
    Plattform::OhneBildschirmVorbereiten();
    Plattform::SchriftenVorbereiten();
    QApplication app(argc, argv);
    ModulSystem::ProgrammsymbolSetzen(QStringLiteral("baseforge"));
    return ModulUpdate::Main(app.arguments());
}
