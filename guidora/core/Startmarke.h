#pragma once
// For the start benchmark: with QUINTARO_STARTMARKE set, the program writes one line
// "startmarke <ms>" to stderr (CLOCK_MONOTONIC in milliseconds) when its first page is
// shown, that is at the first paint of the browser after the page's load has ended, and
// one line "startschritt <ms> <name>" as each step of the start begins, and
// "startwarten <ms>" for each wait for the browser before the first page is shown.
class QString;
class QWidget;

namespace Startmarke {

bool Aktiv();
// Called at the end of a page load; the line follows the browser's next paint. Once only.
void NachLadeende(QWidget* browser);
void Schritt(const QString& name);
void Gewartet(double millisekunden);
double Millisekunden();

}
