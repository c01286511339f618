#include "X11Schliessfeld.h"

#include <X11/Xlib.h>

namespace X11 {
bool SchliessenBitten(const char* anzeige, unsigned long fenster)
{
    Display* d = XOpenDisplay(anzeige);
    if (!d)
        return false;
    XEvent e {};
    e.xclient.type = ClientMessage;
    e.xclient.window = fenster;
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = long(XInternAtom(d, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    const bool gesendet = XSendEvent(d, fenster, False, NoEventMask, &e) != 0;
    XSync(d, False);
    XCloseDisplay(d);
    return gesendet;
}
}
