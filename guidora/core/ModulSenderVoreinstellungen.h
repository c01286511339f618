#pragma once
#include <QString>

namespace ModulSenderVoreinstellungen {
// The standard favourite channels, a comma list of channel keys.
QString GetStandardFavoritenSender();
// True when the key is one entry of that list (without regard to case).
bool IstStandardFavorit(const QString& key);
}
