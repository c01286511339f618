// mendwell: repairs and compacts the listings database.
#include "platform/core/AtomareDatei.h"
#include "tools/mendwell/Form1.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Programmordner.h"
#include "platform/core/Prompter.h"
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
    ModulSystem::ProgrammsymbolSetzen(QStringLiteral("mendwell"));
    Plattform::ProgrammDateinameSetzen(QStringLiteral("mendwell"));
    ModulSystem::DeutscheQtTexteLaden();
    const QString kommandozeile = app.arguments().mid(1).join(u' ');
    Form1 form(kommandozeile);
    bool ok = false;
    try {
        ok = form.Form_Load();
    } catch (const Laufzeitfehler& e) {
        Plattform::MsgBox(QStringLiteral("(") + QString::number(e.Nummer) + QStringLiteral(") ") + e.Beschreibung,
                          Box::Critical | Box::OKOnly, QStringLiteral("Datenbank-Komprimierung"));
        return 1;
    }
    if (!kommandozeile.isEmpty())
        return ok ? 0 : 1;
    form.show();
    return app.exec();
}
