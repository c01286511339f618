#include "platform/core/Endaufgaben.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>

namespace Plattform {
namespace {
// Fixed slots without a lock: any thread may end the process, at any moment.
constexpr int MaxAufgaben = 16;
std::atomic<void (*)()> g_aufgaben[MaxAufgaben];
std::atomic<int> g_anzahl{0};

void AmExit() { EndaufgabenAusfuehren(); }
}

void BeimEnde(void (*aufgabe)())
{
    static const bool angemeldet = std::atexit(AmExit) == 0;
    (void)angemeldet;
    const int platz = g_anzahl.fetch_add(1);
    if (platz < MaxAufgaben)
        g_aufgaben[platz].store(aufgabe);
}

void EndaufgabenAusfuehren()
{
    for (int i = std::min(g_anzahl.load(), MaxAufgaben) - 1; i >= 0; --i)
        if (void (*aufgabe)() = g_aufgaben[i].exchange(nullptr))
            aufgabe();
}

}
