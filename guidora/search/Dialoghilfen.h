#pragma once
// What the search dialogs share: the blue banner with the description, the help page,
// and the wait for a dialog shown without blocking.
#include <QString>

class QLabel;
class QWidget;

namespace Dialoghilfen {

// A banner strip across the top of the dialog (46 pixels in the modern look) holding
// the description in white, as wide as the banner; returns the description label.
// Height in pixels.
QLabel* BannerEinrichten(QWidget* dialog, const QString& beschreibung, int hoehe = 48);
// Opens "guidorahelp.html" of the program folder in the default browser.
void HilfeOeffnen();
// Lets events run, sleeping ms per pass, until the dialog hides itself or the program's
// cancel flag is set. True when it ended by hiding.
bool DialogAbwarten(QWidget* dialog, int ms);

}
