#include "guidora/core/Aufrufe.h"

namespace Aufrufe {
std::function<void(Browser*, const QString&, bool&)> BrowserNavigationSteuern;
std::function<void()> AnsichtDarstellen;
std::function<void()> BlankHTMLerstellen;
std::function<void()> TempBilderLoeschen;
std::function<Browser*(const QString&, const QString&)> NeuesFensterNavigateAndShow;
std::function<void()> DownloadsucheAnzeigen;
std::function<void(int)> EinstellungenZeigen;
}
