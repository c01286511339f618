#pragma once
// The help page "guidorahelp.html" of the program folder: the help menu, F1 and the dialogs'
// "Hilfe" buttons all open it here. The build and the installation put it into the program
// folder; a missing page, a desktop without a handler and a handler that fails are said in
// the error window.
#include <QString>
#include <functional>

namespace Hilfeseite {
// The page's path in the program folder.
QString Pfad();
// Opens the page through the desktop's handler; a page that is missing or cannot be
// opened gets its message in the error window, naming the file.
void Oeffnen();

// Hands a file to the desktop's handler and reports once whether that worked (true) or
// with the reason it did not. The default starts xdg-open and waits for its answer
// without blocking; an xdg-open still waiting for its browser when this program ends is
// not reported.
using Fertig = std::function<void(bool geoeffnet, const QString& grund)>;
using Oeffner = std::function<void(const QString& datei, Fertig fertig)>;
// Installs another handler (tests); an empty one restores the default.
void OeffnerSetzen(Oeffner o);
}
