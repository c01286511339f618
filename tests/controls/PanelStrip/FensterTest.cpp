// The panel in a shown window: real mouse and key events reach the search text box.
#include "PanelFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace {
template <typename F>
bool Warten(F&& bedingung)
{
    QElapsedTimer t;
    t.start();
    while (!bedingung() && t.elapsed() < 2000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return bedingung();
}

void Maus(QWidget* w, QEvent::Type typ, QPoint p, Qt::MouseButton knopf, Qt::MouseButtons gedrueckt)
{
    QMouseEvent e(typ, QPointF(p), w->mapToGlobal(QPointF(p)), knopf, gedrueckt, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void Taste(QWidget* w, int key, const QString& text = {})
{
    QKeyEvent druck(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &druck);
}
}

TEST_F(PanelTest, SuchfeldImGezeigtenFenster)
{
    panel->AddElement("suchen", 5, Suchfeld("Suche", ""));
    panel->show();
    panel->activateWindow();
    if (!Warten([this] { return panel->isActiveWindow(); }))
        GTEST_SKIP() << "the platform gives the window no focus";
    Neue();
    QWidget* bar = panel->PictureBar();
    const QPoint feld(A(1, 3).x + 5, A(1, 3).y + 5);
    Maus(bar, QEvent::MouseMove, feld, Qt::NoButton, Qt::NoButton);
    Maus(bar, QEvent::MouseButtonPress, feld, Qt::LeftButton, Qt::LeftButton);
    Maus(bar, QEvent::MouseButtonRelease, feld, Qt::LeftButton, Qt::NoButton);
    QLineEdit* t = panel->TextboxEingabe();
    ASSERT_TRUE(Warten([&] { return t->hasFocus(); }));
    EXPECT_TRUE(panel->TextboxHasFocus);
    for (const char* c : {"F", "i", "l", "m"})
        Taste(t, QChar(c[0]).unicode(), c);
    EXPECT_EQ(t->text(), "Film");
    Taste(t, Qt::Key_Return);
    EXPECT_EQ(E(1).SuchText, "Film");
    EXPECT_TRUE(t->isHidden());
    EXPECT_EQ(Neue(), std::vector<QString>{"ClickSuchbutton suchen Film"});
    EXPECT_TRUE(Warten([this] { return !panel->TextboxHasFocus; }));
    // A click on the drawing ends a second edit and keeps the text.
    Maus(bar, QEvent::MouseMove, feld, Qt::NoButton, Qt::NoButton);
    Maus(bar, QEvent::MouseButtonPress, feld, Qt::LeftButton, Qt::LeftButton);
    Maus(bar, QEvent::MouseButtonRelease, feld, Qt::LeftButton, Qt::NoButton);
    ASSERT_TRUE(Warten([&] { return t->hasFocus(); }));
    Taste(t, Qt::Key_Backspace);
    bar->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(Warten([&] { return t->isHidden(); }));
    EXPECT_EQ(E(1).SuchText, "Fil");
    EXPECT_TRUE(Neue().empty());
}
