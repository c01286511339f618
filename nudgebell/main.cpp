// The reminder tray program.
#include "nudgebell/FormNudgebell.h"
#include "shared/ModulSystem.h"
#include "platform/core/OhneBenutzer.h"
#include "platform/core/Schriften.h"

#include <QApplication>

int main(int argc, char** argv)
{
    Plattform::OhneBildschirmVorbereiten();
    Plattform::SchriftenVorbereiten();
    QApplication app(argc, argv);
    ModulSystem::ProgrammsymbolSetzen(QStringLiteral("nudgebell"));
    app.setQuitOnLastWindowClosed(false);
    ModulSystem::DeutscheQtTexteLaden();
    return FormNudgebell::Programm(app.arguments().mid(1));
}
