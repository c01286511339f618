#pragma once
// The start-up check that the shared settings store and the program folder can be written.
#include <QString>

namespace ModulRunas {

// True when the test FAILED (no write access), false when every write succeeded. Writes,
// reads back and removes the value "Zugriffok" below HKEY_LOCAL_MACHINE
// "Software\Ornavel\Guidora\Gemeinsames" (creating that key when missing; it stays),
// then creates and removes "temp.dat.exe" in the program folder. When the failure has
// another cause than this account's missing rights (a file where the store's folder
// belongs, a damaged store, a full disk), grund receives it; it stays empty otherwise.
bool SchreibrechteTesten(QString* grund = nullptr);

}
