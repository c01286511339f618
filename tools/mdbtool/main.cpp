#include "MdbTool.h"
#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream aus(stdout), fehler(stderr);
    return MdbTool::Ausfuehren(app.arguments().mid(1), aus, fehler);
}
