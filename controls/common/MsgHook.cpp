#include "controls/common/MsgHook.h"

#include "platform/core/Laufzeitfehler.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSet>
#include <QWheelEvent>

namespace Fenstermeldung {

namespace {
int32_t MakeLong(int lo, int hi)
{
    return static_cast<int32_t>((static_cast<uint32_t>(static_cast<uint16_t>(hi)) << 16) |
                                static_cast<uint16_t>(lo));
}

int32_t Tastenzustand(Qt::MouseButtons knoepfe, Qt::KeyboardModifiers mod)
{
    int32_t k = 0;
    if (knoepfe & Qt::LeftButton) k |= 0x0001;
    if (knoepfe & Qt::RightButton) k |= 0x0002;
    if (mod & Qt::ShiftModifier) k |= 0x0004;
    if (mod & Qt::ControlModifier) k |= 0x0008;
    if (knoepfe & Qt::MiddleButton) k |= 0x0010;
    return k;
}

int Knopfmeldung(Qt::MouseButton b, int links, int rechts, int mitte)
{
    switch (b) {
    case Qt::LeftButton: return links;
    case Qt::RightButton: return rechts;
    case Qt::MiddleButton: return mitte;
    default: return 0;
    }
}
}

bool AusEreignis(const QEvent* e, int& uMsg, int32_t& wParam, int32_t& lParam)
{
    uMsg = 0;
    wParam = 0;
    lParam = 0;
    switch (e->type()) {
    case QEvent::Wheel: {
        const auto* w = static_cast<const QWheelEvent*>(e);
        uMsg = WM_MOUSEWHEEL;
        const int delta = w->angleDelta().y();
        wParam = MakeLong(Tastenzustand(w->buttons(), w->modifiers()), delta);
        const QPoint g = w->globalPosition().toPoint();
        lParam = MakeLong(g.x(), g.y());
        return true;
    }
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        const auto* m = static_cast<const QMouseEvent*>(e);
        if (e->type() == QEvent::MouseMove)
            uMsg = WM_MOUSEMOVE;
        else if (e->type() == QEvent::MouseButtonPress)
            uMsg = Knopfmeldung(m->button(), WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN);
        else if (e->type() == QEvent::MouseButtonRelease)
            uMsg = Knopfmeldung(m->button(), WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP);
        else
            uMsg = Knopfmeldung(m->button(), WM_LBUTTONDBLCLK, WM_RBUTTONDBLCLK, WM_MBUTTONDBLCLK);
        const QPoint p = m->position().toPoint();
        wParam = Tastenzustand(m->buttons(), m->modifiers());
        lParam = MakeLong(p.x(), p.y());
        return uMsg != 0;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto* k = static_cast<const QKeyEvent*>(e);
        uMsg = e->type() == QEvent::KeyPress ? WM_KEYDOWN : WM_KEYUP;
        wParam = static_cast<int32_t>(k->nativeVirtualKey() ? k->nativeVirtualKey() : static_cast<quint32>(k->key()));
        lParam = k->isAutoRepeat() ? 0x40000000 : 0;
        return true;
    }
    case QEvent::FocusIn: uMsg = WM_SETFOCUS; return true;
    case QEvent::FocusOut: uMsg = WM_KILLFOCUS; return true;
    case QEvent::Resize: uMsg = WM_SIZE; return true;
    case QEvent::Move: uMsg = WM_MOVE; return true;
    case QEvent::Paint: uMsg = WM_PAINT; return true;
    case QEvent::Close: uMsg = WM_CLOSE; return true;
    case QEvent::Show: uMsg = WM_SHOWWINDOW; wParam = 1; return true;
    case QEvent::Hide: uMsg = WM_SHOWWINDOW; return true;
    case QEvent::Leave: uMsg = WM_MOUSELEAVE; return true;
    default: return false;
    }
}

}

// One registry for the process: slot n is entry n - 1.
struct MsgHookRegister {
    struct HookSlot {
        QPointer<QWidget> hWnd;
        MsgHook* Owner = nullptr;
        bool alle = false;   // an empty message list: every message
        QSet<int> MsgSet;
    };
    static std::vector<HookSlot>& Slots()
    {
        static std::vector<HookSlot> tabelle;
        return tabelle;
    }
    static int HookWindow(MsgHook* owner, QWidget* hWnd, const std::vector<int>& meldungen)
    {
        QSet<int> menge;
        for (int m : meldungen) {
            if (menge.contains(m))
                throw Laufzeitfehler(457);
            menge.insert(m);
        }
        auto& tabelle = Slots();
        std::size_t i = 0;
        while (i < tabelle.size() && tabelle[i].Owner)
            ++i;
        if (i == tabelle.size())
            tabelle.emplace_back();
        HookSlot& s = tabelle[i];
        s.hWnd = hWnd;
        s.Owner = owner;
        s.alle = meldungen.empty();
        s.MsgSet = menge;
        if (hWnd)
            hWnd->installEventFilter(owner);
        return static_cast<int>(i) + 1;
    }
    static void Freigeben(HookSlot& s)
    {
        if (s.hWnd && s.Owner)
            s.hWnd->removeEventFilter(s.Owner);
        s.Owner = nullptr;
        s.alle = false;
        s.MsgSet.clear();
    }
    static void UnhookSlot(int slot, const MsgHook* owner)
    {
        auto& tabelle = Slots();
        if (slot < 1 || slot > static_cast<int>(tabelle.size()))
            return;
        HookSlot& s = tabelle[static_cast<std::size_t>(slot - 1)];
        // A slot that another hook holds by now stays with it.
        if (s.Owner != owner)
            return;
        Freigeben(s);
    }
    static void UnhookAllSlots()
    {
        for (auto& s : Slots())
            if (s.Owner) {
                MsgHook* o = s.Owner;
                Freigeben(s);
                o->m_slot = 0;
            }
    }
};

MsgHook::MsgHook(QObject* parent) : QObject(parent) {}

MsgHook::~MsgHook()
{
    Unhook();
}

void MsgHook::Hook(QWidget* hWnd, const std::vector<int>& uMsg)
{
    Unhook();
    m_slot = MsgHookRegister::HookWindow(this, hWnd, uMsg);
}

void MsgHook::Unhook()
{
    if (m_slot)
        MsgHookRegister::UnhookSlot(m_slot, this);
    m_slot = 0;
}

void MsgHook::UnhookAll()
{
    MsgHookRegister::UnhookAllSlots();
    m_slot = 0;
}

QWidget* MsgHook::Fenster() const
{
    const auto& tabelle = MsgHookRegister::Slots();
    if (m_slot < 1 || m_slot > static_cast<int>(tabelle.size()))
        return nullptr;
    const auto& s = tabelle[static_cast<std::size_t>(m_slot - 1)];
    return s.Owner == this ? s.hWnd.data() : nullptr;
}

int MsgHook::BelegteSlots()
{
    int n = 0;
    for (const auto& s : MsgHookRegister::Slots())
        if (s.Owner)
            ++n;
    return n;
}

bool MsgHook::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_slot || watched != Fenster())
        return QObject::eventFilter(watched, event);
    int uMsg = 0;
    int32_t wParam = 0, lParam = 0;
    if (!Fenstermeldung::AusEreignis(event, uMsg, wParam, lParam))
        return false;
    {
        const auto& s = MsgHookRegister::Slots()[static_cast<std::size_t>(m_slot - 1)];
        if (!s.alle && !s.MsgSet.contains(uMsg))
            return false;
    }
    int32_t retVal = 0;
    QPointer<QObject> ziel(watched);
    emit Before(uMsg, wParam, lParam, retVal);
    if (uMsg == 0)
        return true;  // swallowed
    if (!ziel)
        return true;
    // The widget handles the message now, so that After follows its handling.
    retVal = ziel->event(event) ? 1 : 0;
    emit After(uMsg, wParam, lParam);
    return true;
}
