#include "guidora/core/Hauptfenster.h"

#include "guidora/core/ModulProgrammUpdate.h"
#include "guidora/core/Sanduhr.h"
#include "platform/core/Fensterbesitzer.h"

#include <QHash>

namespace {
std::unique_ptr<Hauptfenster> g_fenster;

QHash<QString, HauptfensterFabrik>& Fabriken()
{
    static QHash<QString, HauptfensterFabrik> f;
    return f;
}
}

void Hauptfenster::MenueProgrammUpdate_Click()
{
    Sanduhr::Ein();
    ModulProgrammUpdate::ProgrammUpdateStarten();
    Sanduhr::Aus();
}

Hauptfenster* FormOberfläche()
{
    return g_fenster.get();
}

void FormOberflächeSetzen(std::unique_ptr<Hauptfenster> fenster)
{
    g_fenster = std::move(fenster);
    // The dialogs and message boxes without a parent belong to the main window while no
    // other window of the program is active.
    Plattform::DialogeAnFensterBinden([] {
        Hauptfenster* f = FormOberfläche();
        return f ? f->Fenster() : nullptr;
    });
}

Hauptfenster* FormOberflächeFreigeben()
{
    return g_fenster.release();
}

bool HauptfensterRegistrieren(const QString& look, HauptfensterFabrik fabrik)
{
    Fabriken().insert(look.toLower(), std::move(fabrik));
    return true;
}

HauptfensterFabrik HauptfensterFabrikFuer(const QString& look)
{
    const QString l = look.toLower();
    if (Fabriken().contains(l))
        return Fabriken().value(l);
    // A program built without the classic window starts the modern one, and the reverse.
    const QString andere = l == QStringLiteral("quintaro4") ? QStringLiteral("quintaro5") : QStringLiteral("quintaro4");
    return Fabriken().value(andere);
}
