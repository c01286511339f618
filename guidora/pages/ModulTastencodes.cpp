#include "guidora/pages/ModulTastencodes.h"
#include <QString>

namespace ModulTastencodes {

int VirtuellerTastencode(int qtTaste, Qt::KeyboardModifiers mods)
{
    if (qtTaste >= Qt::Key_0 && qtTaste <= Qt::Key_9)
        return (mods & Qt::KeypadModifier) ? 96 + (qtTaste - Qt::Key_0) : 48 + (qtTaste - Qt::Key_0);
    if (qtTaste >= Qt::Key_A && qtTaste <= Qt::Key_Z)
        return 65 + (qtTaste - Qt::Key_A);
    if (qtTaste >= Qt::Key_F1 && qtTaste <= Qt::Key_F24)
        return 112 + (qtTaste - Qt::Key_F1);
    if (qtTaste == Qt::Key_Escape)
        return 27;
    // With Shift held the digit row gives its shifted characters (German layout).
    static const QString verschobeneZiffern = QStringLiteral("=!\"§$%&/()");
    if (mods & Qt::ShiftModifier) {
        const int i = verschobeneZiffern.indexOf(QChar(qtTaste));
        if (i >= 0)
            return 48 + i;
    }
    return 0;
}

int Umschaltwert(Qt::KeyboardModifiers mods)
{
    return ((mods & Qt::ShiftModifier) ? 1 : 0) + ((mods & Qt::ControlModifier) ? 2 : 0) + ((mods & Qt::AltModifier) ? 4 : 0);
}

}
