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

int16_t LoWord(int32_t v) { return static_cast<int16_t>(static_cast<uint32_t>(v) & 0xFFFF); }
int16_t HiWord(int32_t v) { return static_cast<int16_t>(static_cast<uint32_t>(v) >> 16); }

Qt::MouseButtons KnoepfeAus(int32_t k)
{
    Qt::MouseButtons b;
    if (k & 0x0001) b |= Qt::LeftButton;
    if (k & 0x0002) b |= Qt::RightButton;
    if (k & 0x0010) b |= Qt::MiddleButton;
    return b;
}

Qt::KeyboardModifiers ModifikatorenAus(int32_t k, Qt::KeyboardModifiers bisher)
{
    Qt::KeyboardModifiers m = bisher & ~(Qt::ShiftModifier | Qt::ControlModifier);
    if (k & 0x0004) m |= Qt::ShiftModifier;
    if (k & 0x0008) m |= Qt::ControlModifier;
    return m;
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

std::unique_ptr<QEvent> ZuEreignis(const QEvent* original, QWidget* ziel, int uMsg, int32_t wParam, int32_t lParam)
{
    int m0 = 0;
    int32_t w0 = 0, l0 = 0;
    if (!AusEreignis(original, m0, w0, l0) || (m0 == uMsg && w0 == wParam && l0 == lParam))
        return nullptr;
    switch (original->type()) {
    case QEvent::Wheel: {
        if (uMsg != WM_MOUSEWHEEL)
            return nullptr;
        const auto* w = static_cast<const QWheelEvent*>(original);
        const QPointF global(LoWord(lParam), HiWord(lParam));
        const QPointF lokal = ziel ? ziel->mapFromGlobal(global) : w->position();
        const int delta = HiWord(wParam);
        QPoint pixel = w->pixelDelta();
        if (!pixel.isNull() && delta != w->angleDelta().y())
            pixel = QPoint(pixel.x(), w->angleDelta().y() ? pixel.y() * delta / w->angleDelta().y() : 0);
        auto e = std::make_unique<QWheelEvent>(lokal, global, pixel, QPoint(w->angleDelta().x(), delta),
                                               KnoepfeAus(LoWord(wParam)),
                                               ModifikatorenAus(LoWord(wParam), w->modifiers()), w->phase(),
                                               w->inverted(), w->source(), w->pointingDevice());
        e->setTimestamp(w->timestamp());
        return e;
    }
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        const auto* m = static_cast<const QMouseEvent*>(original);
        QEvent::Type typ;
        Qt::MouseButton knopf = Qt::NoButton;
        switch (uMsg) {
        case WM_MOUSEMOVE: typ = QEvent::MouseMove; break;
        case WM_LBUTTONDOWN: typ = QEvent::MouseButtonPress; knopf = Qt::LeftButton; break;
        case WM_RBUTTONDOWN: typ = QEvent::MouseButtonPress; knopf = Qt::RightButton; break;
        case WM_MBUTTONDOWN: typ = QEvent::MouseButtonPress; knopf = Qt::MiddleButton; break;
        case WM_LBUTTONUP: typ = QEvent::MouseButtonRelease; knopf = Qt::LeftButton; break;
        case WM_RBUTTONUP: typ = QEvent::MouseButtonRelease; knopf = Qt::RightButton; break;
        case WM_MBUTTONUP: typ = QEvent::MouseButtonRelease; knopf = Qt::MiddleButton; break;
        case WM_LBUTTONDBLCLK: typ = QEvent::MouseButtonDblClick; knopf = Qt::LeftButton; break;
        case WM_RBUTTONDBLCLK: typ = QEvent::MouseButtonDblClick; knopf = Qt::RightButton; break;
        case WM_MBUTTONDBLCLK: typ = QEvent::MouseButtonDblClick; knopf = Qt::MiddleButton; break;
        default: return nullptr;
        }
        const QPointF lokal(LoWord(lParam), HiWord(lParam));
        const QPointF global = ziel ? ziel->mapToGlobal(lokal) : m->globalPosition();
        auto e = std::make_unique<QMouseEvent>(typ, lokal, lokal, global, knopf, KnoepfeAus(wParam),
                                               ModifikatorenAus(wParam, m->modifiers()), m->source(),
                                               m->pointingDevice());
        e->setTimestamp(m->timestamp());
        return e;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        if (uMsg != WM_KEYDOWN && uMsg != WM_KEYUP)
            return nullptr;
        const auto* k = static_cast<const QKeyEvent*>(original);
        const bool gleicheTaste = wParam == w0;
        return std::make_unique<QKeyEvent>(uMsg == WM_KEYDOWN ? QEvent::KeyPress : QEvent::KeyRelease,
                                           gleicheTaste ? k->key() : wParam, k->modifiers(),
                                           k->nativeScanCode(), static_cast<quint32>(wParam),
                                           k->nativeModifiers(), gleicheTaste ? k->text() : QString(),
                                           (lParam & 0x40000000) != 0, 1, k->device());
    }
    default:
        return nullptr;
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
        // Never destroyed: a window destroyed at the process's end (a static's, after exit())
        // still sends its hooks the close events.
        static auto* tabelle = new std::vector<HookSlot>;
        return *tabelle;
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
    // The widget handles the message now, as Before left it, so that After follows its
    // handling.
    if (auto geaendert = Fenstermeldung::ZuEreignis(event, qobject_cast<QWidget*>(ziel.data()), uMsg, wParam, lParam)) {
        geaendert->setAccepted(event->isAccepted());
        retVal = ziel->event(geaendert.get()) ? 1 : 0;
        event->setAccepted(geaendert->isAccepted());
    } else {
        retVal = ziel->event(event) ? 1 : 0;
    }
    emit After(uMsg, wParam, lParam);
    return true;
}
