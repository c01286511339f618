// Empty pages until their builders arrive.
#include "guidora/classic/cSeitenbauer4.h"

void cSeitenbauer4::ShowAktuell(int16_t, double) {}
bool cSeitenbauer4::ShowSuche(const QString&, const QString&, const QString&, const QString&) { return false; }
void cSeitenbauer4::ShowPrimetime(double, int16_t) {}
void cSeitenbauer4::ShowDownloadsuche() {}
void cSeitenbauer4::ShowTagestipps(double) {}
void cSeitenbauer4::ShowBereich(double, double, double) {}
