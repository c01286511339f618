#pragma once
// The automatic user agent, and the connected state of the Internet functions (which this
// system has not: it is always online).
#include <QString>

namespace ModulBrowserkennung {
// "Mozilla/4.0 (compatible; Quintaro 5.3; Linux <kernel release>)".
QString GetBrowserkennung();
// The operating system's name in the user agent: "Linux " and the kernel release.
QString GetWindowsKennung();
}

namespace ModulOfflineModus {
bool IstOfflineModus();
void SetOfflineModus(bool Offline);
}
