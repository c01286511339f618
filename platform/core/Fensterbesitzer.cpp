#include "platform/core/Fensterbesitzer.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>

#include <vector>

namespace {

std::function<QWidget*()>& Hauptfensterquelle()
{
    static std::function<QWidget*()> quelle;
    return quelle;
}

// A shown window of its own kind; not the dialog, nor one the dialog owns (that would
// make the two own each other). A frameless tool window (the reminder program's own
// menus, a status strip) goes away by itself: a dialog it owned would be left behind. A
// minimised window would take its dialog out of sight with it (a reminder that comes).
QWidget* Geeignet(QWidget* w, const QWidget* dialog)
{
    if (!w)
        return nullptr;
    w = w->window();
    if (w == dialog || !w->isVisible() || w->isMinimized() || !w->windowHandle())
        return nullptr;
    switch (w->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Desktop:
        return nullptr;
    case Qt::Tool:
        if (w->windowFlags() & Qt::FramelessWindowHint)
            return nullptr;
        break;
    default:
        break;
    }
    const QWindow* eigenes = dialog ? dialog->windowHandle() : nullptr;
    for (const QWindow* t = w->windowHandle(); t && eigenes; t = t->transientParent())
        if (t == eigenes)
            return nullptr;
    return w;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name)
{
    const xcb_intern_atom_cookie_t frage = xcb_intern_atom(c, 0, uint16_t(qstrlen(name)), name);
    xcb_intern_atom_reply_t* antwort = xcb_intern_atom_reply(c, frage, nullptr);
    const xcb_atom_t atom = antwort ? antwort->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(antwort);
    return atom;
}

// A dialog that has its owner is reached through that window: task bars list windows that
// do not say otherwise, transient ones too (tint2 does). Written on the window before it
// is mapped; Qt keeps the states it finds there when it maps it.
void TaskleisteAuslassen(QWindow* fenster, bool auslassen)
{
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c)
        return;
    static const xcb_atom_t zustand = Atom(c, "_NET_WM_STATE");
    static const xcb_atom_t auslassenAtom = Atom(c, "_NET_WM_STATE_SKIP_TASKBAR");
    if (zustand == XCB_ATOM_NONE || auslassenAtom == XCB_ATOM_NONE)
        return;
    const xcb_window_t w = xcb_window_t(fenster->winId());
    std::vector<xcb_atom_t> atome;
    const xcb_get_property_cookie_t frage = xcb_get_property(c, 0, w, zustand, XCB_ATOM_ATOM, 0, 1024);
    if (xcb_get_property_reply_t* antwort = xcb_get_property_reply(c, frage, nullptr)) {
        if (antwort->type == XCB_ATOM_ATOM && antwort->format == 32) {
            const auto* werte = static_cast<const xcb_atom_t*>(xcb_get_property_value(antwort));
            for (int i = 0, n = xcb_get_property_value_length(antwort) / 4; i < n; ++i)
                if (werte[i] != auslassenAtom)
                    atome.push_back(werte[i]);
        }
        free(antwort);
    }
    if (auslassen)
        atome.push_back(auslassenAtom);
    if (atome.empty())
        xcb_delete_property(c, w, zustand);
    else
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, zustand, XCB_ATOM_ATOM, 32, uint32_t(atome.size()), atome.data());
    xcb_flush(c);
}

// Sees every window shown: a dialog without a parent gets its owner before the window
// system maps it (the show event comes first).
class Dialogbindung : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Show || !o->isWidgetType())
            return false;
        auto* dialog = static_cast<QWidget*>(o);
        if (!dialog->isWindow() || dialog->windowType() != Qt::Dialog || !dialog->windowHandle())
            return false;
        if (!dialog->parentWidget()) {
            QWidget* besitzer = Plattform::Dialogbesitzer(dialog);
            dialog->windowHandle()->setTransientParent(besitzer ? besitzer->windowHandle() : nullptr);
            // The focus only while the user works in this program; the window system
            // activates it once it is mapped.
            if (QApplication::activeWindow() && !dialog->testAttribute(Qt::WA_ShowWithoutActivating))
                dialog->activateWindow();
        }
        // A window the window system shows again (after minimising) is mapped already: its
        // states are the window manager's then.
        if (!e->spontaneous())
            TaskleisteAuslassen(dialog->windowHandle(), dialog->windowHandle()->transientParent() != nullptr);
        return false;
    }
};

}

namespace Plattform {

void DialogeAnFensterBinden(std::function<QWidget*()> hauptfenster)
{
    Hauptfensterquelle() = std::move(hauptfenster);
    static QPointer<Dialogbindung> bindung;
    if (!bindung && qApp) {
        bindung = new Dialogbindung(qApp);
        qApp->installEventFilter(bindung);
    }
}

QWidget* Dialogbesitzer(const QWidget* dialog)
{
    for (QWidget* w : {QApplication::activeModalWidget(), QApplication::activeWindow()})
        if (QWidget* besitzer = Geeignet(w, dialog))
            return besitzer;
    const auto& quelle = Hauptfensterquelle();
    return Geeignet(quelle ? quelle() : nullptr, dialog);
}

}
