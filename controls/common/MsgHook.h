#pragma once
// Window-message hook for one widget: the hook sees the chosen messages of the widget
// before and after the widget handles them, as the signals Before and After. Messages
// are the platform's window-message numbers; the widget's Qt events are translated to
// them (wheel 522, mouse move 512, button presses and releases, keys, focus, size,
// pointer leave). An event filter stands in for the subclassed window procedure.
//
// All hooks of the process share one registry of numbered slots; a released slot is
// reused lowest number first, and UnhookAll releases every slot, whichever hook holds it.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

class QEvent;

namespace Fenstermeldung {
constexpr int WM_MOVE = 3;
constexpr int WM_SIZE = 5;
constexpr int WM_SETFOCUS = 7;
constexpr int WM_KILLFOCUS = 8;
constexpr int WM_PAINT = 15;
constexpr int WM_CLOSE = 16;
constexpr int WM_SHOWWINDOW = 24;
constexpr int WM_KEYDOWN = 256;
constexpr int WM_KEYUP = 257;
constexpr int WM_CHAR = 258;
constexpr int WM_MOUSEMOVE = 512;
constexpr int WM_LBUTTONDOWN = 513;
constexpr int WM_LBUTTONUP = 514;
constexpr int WM_LBUTTONDBLCLK = 515;
constexpr int WM_RBUTTONDOWN = 516;
constexpr int WM_RBUTTONUP = 517;
constexpr int WM_RBUTTONDBLCLK = 518;
constexpr int WM_MBUTTONDOWN = 519;
constexpr int WM_MBUTTONUP = 520;
constexpr int WM_MBUTTONDBLCLK = 521;
constexpr int WM_MOUSEWHEEL = 522;
constexpr int WM_MOUSEHOVER = 673;
constexpr int WM_MOUSELEAVE = 675;

// The message number, wParam and lParam of a Qt event as the platform would send
// them; false for events that have no message.
bool AusEreignis(const QEvent* e, int& uMsg, int32_t& wParam, int32_t& lParam);
// The Qt event that carries the message as a hook handler left it, built after the
// original (its kind of event, its target widget); null when the message is one the
// original event already carries unchanged or that has no event of its own.
std::unique_ptr<QEvent> ZuEreignis(const QEvent* original, QWidget* ziel, int uMsg, int32_t wParam, int32_t lParam);
// The signed wheel distance in the high word of a wheel message's wParam.
inline int16_t WheelDelta(int32_t wParam) { return static_cast<int16_t>(static_cast<uint32_t>(wParam) >> 16); }
}

class MsgHook : public QObject {
    Q_OBJECT
public:
    explicit MsgHook(QObject* parent = nullptr);
    ~MsgHook() override;  // releases the slot it holds

    // Hooks the widget for the listed messages (an empty list: every message); an
    // earlier widget of this hook is released first. A message listed twice raises 457
    // and hooks nothing.
    void Hook(QWidget* hWnd, const std::vector<int>& uMsg = {});
    // Releases this hook's slot (only while the slot is still its own).
    void Unhook();
    // Releases every slot of the registry.
    void UnhookAll();

    int Slot() const { return m_slot; }
    QWidget* Fenster() const;

    // Slots in use in the registry and its size (for tests and diagnostics).
    static int BelegteSlots();

signals:
    // The message arrived and is not yet handled; setting uMsg to 0 swallows it and
    // retVal becomes the result. The widget and After get the values as left here.
    void Before(int& uMsg, int32_t& wParam, int32_t& lParam, int32_t& retVal);
    // The widget has handled the message.
    void After(int& uMsg, int32_t& wParam, int32_t& lParam);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend struct MsgHookRegister;
    int m_slot = 0;
};
