#pragma once
// The ends of a session that do not come through the program's own exit: a signal (a
// log-out, kill, Ctrl+C) and Qt's X11 plugin, which calls exit() from inside the event loop
// when its display goes, without aboutToQuit and without a return from exec().
#include <QObject>
#include <functional>

namespace Plattform {
// SIGTERM, SIGHUP and SIGINT come to the event loop of `besitzer`'s thread: `beenden` runs
// there, once per signal, in place of the signal's default end.
void EndeSignaleAbfangen(QObject* besitzer, std::function<void()> beenden);

// While one lives, an exit() first runs `sichern` (once). Made right before exec(): a
// function-local static made after it is gone by then, the ones made before still live.
class LaufSichern {
public:
    explicit LaufSichern(std::function<void()> sichern);
    ~LaufSichern();
    LaufSichern(const LaufSichern&) = delete;
    LaufSichern& operator=(const LaufSichern&) = delete;
};
}
