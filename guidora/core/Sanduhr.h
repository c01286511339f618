#pragma once
// The busy pointer of the program: on while the database works or the program waits.
namespace Sanduhr {
void Ein();
// Back to the default pointer (also when it was never switched on).
void Aus();
bool IstEin();
}
