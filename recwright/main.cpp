// The script wizard: started without parameters (by the settings dialog, which waits for
// it to end); OK stores the choice in guidora.cfg.
#include "recwright/FormSkriptassistent.h"
#include "shared/ModulSystem.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ModulSystem::DeutscheQtTexteLaden();
    FormSkriptassistent form;
    form.exec();
    return 0;
}
