#include "baseforge/ModulUpdate.h"
#include "platform/core/OhneBenutzer.h"
#include <QApplication>

int main(int argc, char** argv)
{
    Plattform::OhneBildschirmVorbereiten();
    QApplication app(argc, argv);
    return ModulUpdate::Main(app.arguments());
}
