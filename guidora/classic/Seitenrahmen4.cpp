#include "guidora/classic/Seitenrahmen4.h"

Seitenrahmen4::~Seitenrahmen4() = default;

void Seitenrahmen4::SeiteAnzeigen4(const QString& pfad, bool leistenFreigeben, const QString& titelNeuesFenster,
                                   bool neuesFenster)
{
    m_leistenFreigegeben = leistenFreigeben;
    SeiteAnzeigen(pfad, titelNeuesFenster, neuesFenster);
}
