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

// The host paints the panel hidden, its window is then shown at another height and an
// option is marked before anything is painted on the screen: the surface shows the last
// state, drawn at the shown size.
TEST_F(PanelTest, VerborgenGemaltZeigtDieFlaecheDenLetztenStand)
{
    panel->AddElement("ansicht", 4, Optionen({"Überblick", "Favoriten", "Velmora Tipps"}, 1));
    panel->AddElement("text", 1, Textelement("Fernseh-Programm heute und morgen"));
    panel->Paint();
    panel->resize(180, 700);
    panel->show();
    panel->ClickOptionsItem("ansicht", 2);
    QWidget* bar = panel->PictureBar();
    ASSERT_TRUE(Warten([&] { return bar->isVisible() && bar->height() >= 700; }));
    const QImage gezeigt = bar->grab().toImage();
    const auto Rot = [](const QImage& b, const QRect& r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += b.valid(x, y) && b.pixelColor(x, y).rgb() == QColor(255, 0, 0).rgb();
        return n;
    };
    const QImage& bild = panel->PictureBarBild();
    ASSERT_EQ(bild.height(), bar->height());
    EXPECT_EQ(gezeigt.convertToFormat(QImage::Format_RGB32), bild.convertToFormat(QImage::Format_RGB32));
    // The red marker stands at the second option only.
    const int oben = E(1).CurrentY + PanelStrip::TitelHoehe();
    EXPECT_EQ(Rot(gezeigt, QRect(3, oben, 12, 15)), 0);
    EXPECT_GT(Rot(gezeigt, QRect(3, oben + 15, 12, 15)), 20);
    // The background's repeat reaches the new bottom.
    EXPECT_EQ(gezeigt.pixelColor(170, 690).rgb(), QColor(220, 220, 220).rgb());
}
