// The reminder tray program.
#include "nudgebell/FormNudgebell.h"
#include "platform/core/AtomareDatei.h"
#include "shared/ModulSystem.h"
#include "platform/core/OhneBenutzer.h"

#include <QApplication>

int main(int argc, char** argv)
{
    Plattform::SchreibgrenzeAlsFehler();
    Plattform::OhneBildschirmVorbereiten();
    QApplication app(argc, argv);
    ModulSystem::ProgrammsymbolSetzen(QStringLiteral("nudgebell"));
    app.setQuitOnLastWindowClosed(false);
    ModulSystem::DeutscheQtTexteLaden();
    return FormNudgebell::Programm(app.arguments().mid(1));
}
