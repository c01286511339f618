#pragma once
// For the start benchmark: with QUINTARO_STARTMARKE set, the program writes one line
// "startmarke <ms>" to stderr (CLOCK_MONOTONIC in milliseconds) when its first page is
// shown, that is at the first paint of the browser after the page's load has ended, and
// one line "startschritt <ms> <name>" as each step of the start begins, and
// "startwarten <ms>" for each wait for the browser before the first page is shown.
//
// With QUINTARO_SEITENFOLGE set as well, page commands separated by "|", the program then
// shows those pages one after another, each once the page before it is shown: link
// commands as the pages' links give them ("[ShowTagesprogramm:ARD]"), "Tabelle" for the
// grid of the day shown and "Suche:<text>" for the search box's search. At the first paint
// after each one's page load it writes "seitenmarke <n> <ms> <address>" (the address "-"
// when no page loaded within 20 s), and "seitenfolge fertig" after the last. Set but
// empty, the sequence ends with the first page. At its end the page shown runs
// kAufraeumen, a collection of the script engine's garbage where the engine offers one
// (--js-flags=--expose-gc), before the line: the memory read afterwards is then what
// the pages hold, not what the engine has yet to collect.
#include <functional>

class Browser;
class Hauptfenster;
class QString;
class QWidget;

namespace Startmarke {

inline constexpr const char* kAufraeumen = "typeof gc === 'function' && gc()";

bool Aktiv();
// Called at the end of every page load of the main browser; the lines follow the
// browser's next paint.
void NachLadeende(QWidget* browser);
void Schritt(const QString& name);
void Gewartet(double millisekunden);
double Millisekunden();
// Takes the page commands of QUINTARO_SEITENFOLGE for the window and its main browser.
void SeitenfolgeVorbereiten(Hauptfenster& fenster, Browser& browser);
// f at the widget's next paint (a web view paints in its focus proxy).
void NachDemMalen(QWidget* browser, std::function<void()> f);

}
