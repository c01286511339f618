// launchgate: starts guidora, nudgebell or baseforge; called as guidora, nudgebell or
// listfetch (its links on the PATH), that program.
#include "platform/core/AtomareDatei.h"
#include "tools/launchgate/ModulLaunchgate.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Prompter.h"
#include "platform/core/OhneBenutzer.h"
#include "platform/core/Schriften.h"
#include "shared/ModulSystem.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>

int main(int argc, char** argv)
{
    Plattform::SchreibgrenzeAlsFehler();
    Plattform::OhneBildschirmVorbereiten();
    Plattform::SchriftenVorbereiten();
    QApplication app(argc, argv);
    ModulSystem::ProgrammsymbolSetzen(QStringLiteral("quintaro"));
    try {
        ModulLaunchgate::Main(app.arguments().mid(1), QFileInfo(QFile::decodeName(argv[0])).fileName());
    } catch (const Laufzeitfehler& e) {
        Plattform::MsgBox(e.Beschreibung, Box::Critical | Box::OKOnly);
        return 1;
    }
    return 0;
}
