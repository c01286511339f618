#pragma once
// The mouse position in screen pixels.
#include <cstdint>

namespace ModulMausCursorPosition {
void GetMausCursorPosition(int32_t& x, int32_t& y);
}
