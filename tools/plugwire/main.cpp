// plugwire: registers or removes an add-on of the main program.
#include "platform/core/AtomareDatei.h"
#include "tools/plugwire/ModulPlugwire.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Prompter.h"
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
    ModulSystem::ProgrammsymbolSetzen(QStringLiteral("quintaro"));
    try {
        return ModulPlugwire::Ausfuehren(app.arguments().mid(1).join(u' ')) ? 0 : 1;
    } catch (const Laufzeitfehler& e) {
        Plattform::MsgBox(e.Beschreibung, Box::Critical | Box::OKOnly, QStringLiteral("PlugWire"));
        return 1;
    }
}
