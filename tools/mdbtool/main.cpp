#include "MdbTool.h"
#include "platform/core/AtomareDatei.h"
#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    Plattform::SchreibgrenzeAlsFehler();
    QCoreApplication app(argc, argv);
    QTextStream aus(stdout), fehler(stderr);
    return MdbTool::Ausfuehren(app.arguments().mid(1), aus, fehler);
}
