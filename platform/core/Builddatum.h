#pragma once
// The day of the sources this build was made from (SOURCE_DATE_EPOCH, else the day of the
// last commit, else the day the build was configured), as a whole day. An update uses it
// to tell an older signed file from a current one.
#include <optional>

namespace Plattform {
double Builddatum();
// Tests set a day of their own; std::nullopt returns to the build's.
void BuilddatumSetzen(std::optional<double> tag);
}
