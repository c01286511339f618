#include "baseforge/ModulUpdate.h"
#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return ModulUpdate::Main(app.arguments());
}
