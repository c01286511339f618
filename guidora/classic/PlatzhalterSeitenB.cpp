// Empty pages until their builders arrive.
#include "guidora/classic/cSeitenbauer4.h"

void cSeitenbauer4::ShowTabelle(double) {}
void cSeitenbauer4::ShowFavoriten() {}
void cSeitenbauer4::ShowArchiv() {}
bool cSeitenbauer4::ShowFilter(const TextListe&) { return false; }
bool cSeitenbauer4::ShowFinder(const QString&, const QString&, const QString&) { return false; }
