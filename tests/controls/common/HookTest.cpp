// The window-message hook and the hover tracker.
#include "TestHilfen.h"
#include "controls/common/MsgHook.h"
#include "controls/common/clsTrackMouse.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Counts the wheel and mouse events that reach it.
class Zielfenster : public QWidget {
public:
    Zielfenster() { setMouseTracking(true); }
    int raeder = 0;
    int bewegungen = 0;

protected:
    void wheelEvent(QWheelEvent* e) override
    {
        ++raeder;
        e->accept();
    }
    void mouseMoveEvent(QMouseEvent*) override { ++bewegungen; }
};

void Rad(QWidget* w, int delta)
{
    QWheelEvent e(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

void Bewegen(QWidget* w)
{
    QMouseEvent e(QEvent::MouseMove, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void Verlassen(QWidget* w)
{
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(w, &e);
}

// Lets the event loop run until the condition holds (at most two seconds).
template <typename F>
bool Warten(F&& bedingung)
{
    QElapsedTimer t;
    t.start();
    while (!bedingung() && t.elapsed() < 2000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return bedingung();
}

}

TEST(MsgHook, VorherNachherUndVerschlucken)
{
    Zielfenster w;
    MsgHook hook;
    std::vector<int> vorher, nachher;
    int16_t delta = 0;
    bool schlucken = false;
    QObject::connect(&hook, &MsgHook::Before, [&](int& m, int32_t& wp, int32_t&, int32_t& ret) {
        vorher.push_back(m);
        delta = Fenstermeldung::WheelDelta(wp);
        if (schlucken) {
            m = 0;
            ret = 1;
        }
    });
    QObject::connect(&hook, &MsgHook::After, [&](int& m, int32_t&, int32_t&) { nachher.push_back(m); });
    hook.Hook(&w, {Fenstermeldung::WM_MOUSEWHEEL});
    Rad(&w, -120);
    EXPECT_EQ(delta, -120);
    EXPECT_EQ(w.raeder, 1);
    // Messages outside the list pass untouched.
    Bewegen(&w);
    EXPECT_EQ(w.bewegungen, 1);
    schlucken = true;
    Rad(&w, 120);
    EXPECT_EQ(w.raeder, 1);
    EXPECT_EQ(vorher, (std::vector<int>{522, 522}));
    EXPECT_EQ(nachher, (std::vector<int>{522}));
    hook.Unhook();
    Rad(&w, 120);
    EXPECT_EQ(vorher.size(), 2u);
    EXPECT_EQ(w.raeder, 2);
}

TEST(MsgHook, GeaenderteWerteErreichenDasFenster)
{
    // Records what the widget itself receives.
    class Empfaenger : public QWidget {
    public:
        int delta = 0;
        QPoint stelle;
        Qt::MouseButton knopf = Qt::NoButton;

    protected:
        void wheelEvent(QWheelEvent* e) override
        {
            delta = e->angleDelta().y();
            e->accept();
        }
        void mousePressEvent(QMouseEvent* e) override
        {
            stelle = e->position().toPoint();
            knopf = e->button();
        }
    } w;
    MsgHook hook;
    std::vector<int32_t> nachher;
    QObject::connect(&hook, &MsgHook::Before, [&](int& m, int32_t& wp, int32_t& lp, int32_t&) {
        if (m == Fenstermeldung::WM_MOUSEWHEEL)
            wp = static_cast<int32_t>((static_cast<uint32_t>(static_cast<uint16_t>(240)) << 16) | (wp & 0xFFFF));
        if (m == Fenstermeldung::WM_LBUTTONDOWN) {
            m = Fenstermeldung::WM_RBUTTONDOWN;
            lp = (7 << 16) | 9;
        }
    });
    QObject::connect(&hook, &MsgHook::After, [&](int&, int32_t& wp, int32_t&) { nachher.push_back(wp); });
    hook.Hook(&w, {Fenstermeldung::WM_MOUSEWHEEL, Fenstermeldung::WM_LBUTTONDOWN});
    Rad(&w, 120);
    EXPECT_EQ(w.delta, 240);
    ASSERT_EQ(nachher.size(), 1u);
    EXPECT_EQ(Fenstermeldung::WheelDelta(nachher[0]), 240);
    QMouseEvent druck(QEvent::MouseButtonPress, QPointF(3, 3), w.mapToGlobal(QPointF(3, 3)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &druck);
    EXPECT_EQ(w.knopf, Qt::RightButton);
    EXPECT_EQ(w.stelle, QPoint(9, 7));
}

TEST(MsgHook, LeereListeMeldetAllesDoppelteMeldungIstEinFehler)
{
    Zielfenster w;
    MsgHook hook;
    int anzahl = 0;
    QObject::connect(&hook, &MsgHook::Before, [&](int&, int32_t&, int32_t&, int32_t&) { ++anzahl; });
    EXPECT_EQ(FehlernummerVon([&] { hook.Hook(&w, {522, 265, 522}); }), 457);
    EXPECT_EQ(hook.Slot(), 0);
    hook.Hook(&w, {});
    Rad(&w, 120);
    Bewegen(&w);
    EXPECT_EQ(anzahl, 2);
    EXPECT_EQ(w.bewegungen, 1);
}

TEST(MsgHook, SlotsWerdenWiederverwendetUndUnhookAllGibtAlleFrei)
{
    const int vorher = MsgHook::BelegteSlots();
    std::vector<std::unique_ptr<Zielfenster>> fenster;
    std::vector<std::unique_ptr<MsgHook>> hooks;
    for (int i = 0; i < 12; ++i) {
        fenster.push_back(std::make_unique<Zielfenster>());
        hooks.push_back(std::make_unique<MsgHook>());
        hooks.back()->Hook(fenster.back().get(), {522});
    }
    EXPECT_EQ(MsgHook::BelegteSlots(), vorher + 12);
    const int dritter = hooks[2]->Slot();
    hooks[2]->Unhook();
    MsgHook neu;
    Zielfenster w;
    neu.Hook(&w, {522});
    EXPECT_EQ(neu.Slot(), dritter);
    // A hook whose slot went to another keeps its hands off it.
    hooks[2]->Unhook();
    EXPECT_EQ(neu.Fenster(), &w);
    int gemeldet = 0;
    QObject::connect(hooks[11].get(), &MsgHook::Before, [&](int&, int32_t&, int32_t&, int32_t&) { ++gemeldet; });
    Rad(fenster[11].get(), 120);
    EXPECT_EQ(gemeldet, 1);
    hooks[0]->UnhookAll();
    EXPECT_EQ(MsgHook::BelegteSlots(), 0);
    Rad(fenster[11].get(), 120);
    EXPECT_EQ(gemeldet, 1);
    EXPECT_EQ(hooks[11]->Slot(), 0);
}

TEST(clsTrackMouse, VerlassenMeldetEinmalUndBewegungMachtWiederScharf)
{
    QWidget w;
    clsTrackMouse t;
    int raus = 0, drueber = 0;
    QObject::connect(&t, &clsTrackMouse::MouseOut, [&] { ++raus; });
    QObject::connect(&t, &clsTrackMouse::MouseOver, [&] { ++drueber; });
    t.setTrackObject(&w);
    EXPECT_TRUE(t.IsTracking());
    Bewegen(&w);
    EXPECT_TRUE(Warten([&] { return drueber >= 1; }));
    Verlassen(&w);
    Verlassen(&w);
    EXPECT_EQ(raus, 1);
    Bewegen(&w);
    Verlassen(&w);
    EXPECT_EQ(raus, 2);
    // Without an object nothing is reported any more.
    t.setTrackObject(nullptr);
    EXPECT_FALSE(t.IsTracking());
    Bewegen(&w);
    Verlassen(&w);
    EXPECT_EQ(raus, 2);
}

TEST(clsTrackMouse, OhneZeigerKeinMouseOver)
{
    QWidget w;
    clsTrackMouse t;
    int drueber = 0;
    QObject::connect(&t, &clsTrackMouse::MouseOver, [&] { ++drueber; });
    t.setTrackObject(&w);
    // The pointer never came: no hover, though the rest time is long over.
    QElapsedTimer zeit;
    zeit.start();
    while (zeit.elapsed() < 200)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(drueber, 0);
    Bewegen(&w);
    EXPECT_TRUE(Warten([&] { return drueber == 1; }));
}

TEST(clsTrackMouse, EinFensterHatHoechstensEinenBeobachter)
{
    QWidget a, b;
    clsTrackMouse t1, t2;
    t1.setTrackObject(&a);
    EXPECT_EQ(FehlernummerVon([&] { t2.setTrackObject(&a); }), 457);
    // Moving the first tracker to another window frees the first one.
    t1.setTrackObject(&b);
    EXPECT_EQ(FehlernummerVon([&] { t2.setTrackObject(&a); }), 0);
    int raus = 0;
    QObject::connect(&t2, &clsTrackMouse::MouseOut, [&] { ++raus; });
    Verlassen(&a);
    EXPECT_EQ(raus, 1);
}
