#include "guidora/classic/Seitenrahmen4.h"

Seitenrahmen4::~Seitenrahmen4() = default;

void Seitenrahmen4::KlassischeSeiteAnzeigen(const QString& pfad, bool leistenFreigeben, const QString& titelNeuesFenster,
                                            bool neuesFensterErzwingen)
{
    m_leistenFreigeben = leistenFreigeben;
    SeiteAnzeigen(pfad, titelNeuesFenster, neuesFensterErzwingen);
}
