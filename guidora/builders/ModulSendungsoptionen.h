#pragma once
// The broadcast options box of the preview and details pages: a column of link
// commands for one broadcast, as the settings choose them.
#include "guidora/builders/ModulSeitenrahmen.h"
#include <vector>

class cSendung;
class Seitenbytes;
struct AddOnDaten;

namespace ModulSendungsoptionen {

void IncludeSendungsoptionen(Seitendatei& f, const ModulSeitenrahmen::Seitenwerte& w, const cSendung& s,
                             const std::vector<AddOnDaten>& addOns);
void IncludeSendungsoptionen(Seitenbytes& b, const ModulSeitenrahmen::Seitenwerte& w, const cSendung& s,
                             const std::vector<AddOnDaten>& addOns);

}
