#include "platform/core/Builddatum.h"

#include "platform/core/Datum.h"

#include "BuilddatumWert.h"

namespace Plattform {

namespace {

constexpr int kBuildtag = QUINTARO_BUILDDATUM;
static_assert(kBuildtag > 19991231 && kBuildtag < 100000000, "QUINTARO_BUILDDATUM ist kein Tag yyyymmdd");

std::optional<double>& Gesetzt()
{
    static std::optional<double> tag;
    return tag;
}

}

double Builddatum()
{
    if (Gesetzt())
        return *Gesetzt();
    return DateSerial(kBuildtag / 10000, kBuildtag / 100 % 100, kBuildtag % 100);
}

void BuilddatumSetzen(std::optional<double> tag) { Gesetzt() = tag; }

}
