#pragma once
// The delayed start of the listings update: an optional wait of "/warten:<n>" seconds,
// then listfetch from this program's folder with the whole command line.
#include <QStringList>
#include <functional>

namespace ModulFreshkick {

// The seconds of "/warten:<n>" (found anywhere, any case): the text up to the next blank
// as a decimal number, rounded half to even; no switch, no number or a negative one give 0.
int Wartezeit(const QString& Kommandozeile);

// Waits the seconds, yielding to the event loop after each; tests replace it (empty: wait).
void WartenSetzen(std::function<void(int Sekunden)> f);

// The whole program; raises the start's error.
void Main(const QStringList& Argumente);

}
