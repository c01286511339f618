// lowrights: starts the system under a stored account.
#include "platform/core/AtomareDatei.h"
#include "tools/lowrights/ModulLowrights.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Prompter.h"
#include "shared/ModulSystem.h"
#include "platform/core/OhneBenutzer.h"
#include "platform/core/Schriften.h"

#include <QApplication>

int main(int argc, char** argv)
{
    Plattform::SchreibgrenzeAlsFehler();
    if (int code = 0; ModulLowrights::AbkoppelnAusfuehren(argc, argv, code))
        return code;
    Plattform::OhneBildschirmVorbereiten();
    Plattform::SchriftenVorbereiten();
    QApplication app(argc, argv);
    ModulSystem::ProgrammsymbolSetzen(QStringLiteral("lowrights"));
    ModulSystem::DeutscheQtTexteLaden();
    try {
        ModulLowrights::Main();
    } catch (const Laufzeitfehler& e) {
        Plattform::MsgBox(QStringLiteral("(") + QString::number(e.Nummer) + QStringLiteral(") ") + e.Beschreibung,
                          Box::Critical | Box::OKOnly);
        return 1;
    }
    return 0;
}
