#include "guidora/core/Sanduhr.h"

#include <QApplication>
#include <QCursor>

namespace Sanduhr {
namespace {
bool g_ein = false;
}

void Ein()
{
    if (g_ein || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    g_ein = true;
}

void Aus()
{
    if (!g_ein)
        return;
    QApplication::restoreOverrideCursor();
    g_ein = false;
}

bool IstEin()
{
    return g_ein;
}
}
