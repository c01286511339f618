#pragma once
// The clock all programs read; tests set it.
#include <functional>

namespace Plattform {
double Jetzt();   // now, as a date-time value
double Heute();   // today at 00:00
double Zeit();    // the time of day on day zero
// Fixes the clock (tests); an empty function restores the system clock.
void UhrSetzen(std::function<double()> quelle);
void UhrFestsetzen(double datum);
}
