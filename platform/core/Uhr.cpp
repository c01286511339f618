#include "Uhr.h"
#include "Datum.h"
#include <QDateTime>
#include <cmath>
#include <mutex>

namespace Plattform {
namespace {
std::mutex g_mutex;
std::function<double()> g_quelle;
}

double Jetzt()
{
    {
        std::lock_guard lock(g_mutex);
        if (g_quelle)
            return g_quelle();
    }
    return AusQDateTime(QDateTime::currentDateTime());
}

double Heute() { return std::floor(Jetzt()); }
double Zeit() { return NurZeit(Jetzt()); }

void UhrSetzen(std::function<double()> quelle)
{
    std::lock_guard lock(g_mutex);
    g_quelle = std::move(quelle);
}

void UhrFestsetzen(double datum)
{
    UhrSetzen([datum] { return datum; });
}
}
