// freshkick: starts the listings update after an optional wait.
#include "platform/core/AtomareDatei.h"
#include "tools/freshkick/ModulFreshkick.h"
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
        ModulFreshkick::Main(app.arguments().mid(1));
    } catch (const Laufzeitfehler& e) {
        Plattform::MsgBox(e.Beschreibung, Box::Critical | Box::OKOnly);
        return 1;
    }
    return 0;
}
