#pragma once
// The ends of a session that do not come through the program's own exit: a signal (a
// log-out, kill, Ctrl+C) and Qt's X11 plugin (or Xlib beneath it), which calls exit() from
// inside the event loop when its display goes, without aboutToQuit and without a return
// from exec().
#include <QObject>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace Plattform {
// SIGTERM, SIGHUP and SIGINT come to the event loop of `besitzer`'s thread: `beenden` runs
// there, once per signal, in place of the signal's default end.
void EndeSignaleAbfangen(QObject* besitzer, std::function<void()> beenden);

// While one lives, an exit() runs `sichern` once on the thread that made it, before any
// static is destroyed, and then ends the process with exit()'s code at once (after the
// tasks of Endaufgaben.h): the web engine's threads still run then and would meet statics
// half torn down. An exit() from another thread hands the end over to that thread's event
// loop. Made right before exec().
class LaufSichern {
public:
    explicit LaufSichern(std::function<void()> sichern);
    ~LaufSichern();
    LaufSichern(const LaufSichern&) = delete;
    LaufSichern& operator=(const LaufSichern&) = delete;

private:
    std::unique_ptr<QSocketNotifier> m_melder;
};
}
