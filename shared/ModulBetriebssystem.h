#pragma once
#include <QString>

namespace ModulBetriebssystem {
// "Linux " and the kernel release.
QString GetBetriebssystemName();
}
