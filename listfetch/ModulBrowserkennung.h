#pragma once
// The automatic user agent, and the offline state of the Internet functions (NetworkManager's
// networking switch, where NetworkManager is there).
#include <QString>

namespace ModulBrowserkennung {
// "Mozilla/4.0 (compatible; Quintaro <version>; Linux <kernel release>)".
QString GetBrowserkennung();
// The operating system's name in the user agent: "Linux " and the kernel release.
QString GetWindowsKennung();
}

namespace ModulOfflineModus {
bool IstOfflineModus();
void SetOfflineModus(bool Offline);
}
