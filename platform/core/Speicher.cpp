#include "Speicher.h"

#include <malloc.h>

namespace Plattform {

void FreienSpeicherBehalten()
{
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
}

}
