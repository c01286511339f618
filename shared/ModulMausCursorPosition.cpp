#include "shared/ModulMausCursorPosition.h"

#include <QCursor>

namespace ModulMausCursorPosition {

void GetMausCursorPosition(int32_t& x, int32_t& y)
{
    const QPoint p = QCursor::pos();
    x = p.x();
    y = p.y();
}

}
