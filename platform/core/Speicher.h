#pragma once
// How the process keeps the memory it frees.

namespace Plattform {

// For a program that builds pages of several megabytes again and again: large blocks come
// from the process's own heap and freed memory stays with it, instead of going back to the
// system after each build and being faulted in anew for the next one.
void FreienSpeicherBehalten();

}
