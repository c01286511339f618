#include "guidora/classic/Seitenrahmen4.h"

Seitenrahmen4::~Seitenrahmen4() = default;
