#pragma once
// The desktop work area (the screen without panels and task bars) in screen pixels.
#include <cstdint>

namespace ModulFreierBildschirmbereich {
// Right and bottom lie just outside the area, as the platform's rectangles do. All four
// are 0 when there is no screen.
void GetFreierBildschirmbereich(int32_t& oben, int32_t& links, int32_t& rechts, int32_t& unten);
}
