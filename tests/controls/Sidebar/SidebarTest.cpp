#include "controls/Sidebar/Sidebar.h"
#include "TestHilfen.h"
#include "controls/Maushilfen.h"
#include <QLabel>
#include <QPainter>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

constexpr int B = 100, H = 30;

// Faces of button n: normal, hover and pressed differ in their blue level.
QRgb FaceFarbe(int n, int art) { return qRgb(10 * n, 0, 50 + 100 * art); }

class SidebarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        s.resize(B, 100);
        s.SetBackColor(99 * 256);
        s.SetUpDownButtons(Einfarbig(B, 12, Qt::white), Einfarbig(B, 12, Qt::yellow), Einfarbig(B, 12, Qt::cyan), 0);
        streifen = s.findChild<QLabel*>(QStringLiteral("PictureButtons"));
        hoch = s.findChild<QLabel*>(QStringLiteral("PictureUp"));
        runter = s.findChild<QLabel*>(QStringLiteral("PictureDown"));
        QObject::connect(&s, &Sidebar::ButtonClick, [this](const QString& k, const QString& t) {
            log << QStringLiteral("Click:%1:%2").arg(k, t);
        });
        QObject::connect(&s, &Sidebar::MouseDown, [this](int16_t b, int16_t, float, float) { log << QStringLiteral("Down%1").arg(b); });
        QObject::connect(&s, &Sidebar::MouseUp, [this](int16_t b, int16_t, float, float y) {
            log << QStringLiteral("Up%1@%2").arg(b).arg(y);
        });
        QObject::connect(&s, &Sidebar::DragAndDropStart, [this](const QString& k, int32_t x, int32_t y, int32_t dx,
                                                              int32_t dy, int32_t w, int32_t h) {
            log << QStringLiteral("Start:%1:%2,%3,%4,%5,%6,%7").arg(k).arg(x).arg(y).arg(dx).arg(dy).arg(w).arg(h);
        });
        QObject::connect(&s, &Sidebar::DragAndDropStop, [this] { log << QStringLiteral("Stop"); });
    }
    void Modus0(int anzahl)
    {
        for (int n = 1; n <= anzahl; ++n)
            s.AddButton(QStringLiteral("k%1").arg(n), true, QStringLiteral("t%1").arg(n), QStringLiteral("Tipp %1").arg(n),
                        Einfarbig(B, H, QColor(FaceFarbe(n, 0))), Einfarbig(B, H, QColor(FaceFarbe(n, 1))),
                        Einfarbig(B, H, QColor(FaceFarbe(n, 2))));
        s.Paint();
    }
    // Keys in column order, hidden ones in brackets.
    QString Reihe() const
    {
        QStringList r;
        for (const auto& b : s.Buttons)
            r << (b->Visible ? b->Key : QLatin1Char('(') + b->Key + QLatin1Char(')'));
        return r.join(QLatin1Char(' '));
    }
    QRgb Pixel(int y) const { return s.StreifenBild().pixel(50, y) & 0xFFFFFF; }
    void Klick(double y)
    {
        Maus::Druck(streifen, {10, y});
        Maus::Los(streifen, {10, y});
    }
    void AnimationAusfuehren()
    {
        for (int i = 0; i < 1000 && s.AnimationLaeuft(); ++i)
            s.AnimationSchritt();
    }
    Sidebar s;
    QLabel* streifen = nullptr;
    QLabel* hoch = nullptr;
    QLabel* runter = nullptr;
    QStringList log;
};

}

TEST_F(SidebarTest, AddButtonStacksAndTakesItsSizeFromTheFace)
{
    Modus0(3);
    EXPECT_EQ(s.ButtonWidth, B);
    EXPECT_EQ(s.ButtonHeight, H);
    EXPECT_EQ(s.Buttons(3)->CurrentY, 60);
    EXPECT_EQ(s.StreifenHoehe(), 90);
    EXPECT_EQ(Pixel(35), FaceFarbe(2, 0) & 0xFFFFFF);
    // As the user sees it: buttons on the strip, the background colour below.
    const QImage gezeigt = s.grab().toImage();
    EXPECT_EQ(gezeigt.pixel(50, 35) & 0xFFFFFF, FaceFarbe(2, 0) & 0xFFFFFF);
    EXPECT_EQ(gezeigt.pixel(50, 95) & 0xFFFFFF, 0x006300u);
    // Duplicate keys fail with the duplicate-key error of the picture list.
    EXPECT_EQ(FehlernummerVon([&] {
        s.AddButton(QStringLiteral("k1"), true, {}, {}, Einfarbig(B, H, Qt::red), Einfarbig(B, H, Qt::red),
                    Einfarbig(B, H, Qt::red));
    }), 35602);
    EXPECT_EQ(s.Buttons.Count(), 3);
}

TEST_F(SidebarTest, AddButton2bPlacesHiddenButtonsAtTheNextSlotAndRemembersVisibleKeys)
{
    s.ButtonHeight = H;
    s.AddButton2(QStringLiteral("A"), {}, QStringLiteral("7"), QStringLiteral("a"), true, {}, {});
    s.AddButton2b(QStringLiteral("B"), {}, {}, QStringLiteral("b"), false, {}, {}, QStringLiteral("g"));
    s.AddButton2b(QStringLiteral("C"), {}, {}, QStringLiteral("c"), true, {}, {}, QStringLiteral("g"));
    EXPECT_EQ(s.Buttons(2)->CurrentY, 30);
    EXPECT_EQ(s.Buttons(3)->CurrentY, 30);
    EXPECT_EQ(s.Buttons(1)->SenderIndex, QStringLiteral("7"));
    EXPECT_EQ(s.SichtbareButtonKeys, QStringLiteral("a,c"));
    EXPECT_EQ(FehlernummerVon([&] { s.AddButton2(QStringLiteral("x"), {}, {}, QStringLiteral("A"), true, {}, {}); }),
              457);
    EXPECT_EQ(s.SichtbareButtonKeys, QStringLiteral("a,c,A"));

    // Clear keeps the list of visible keys: an empty group shows a new "c" again.
    s.Clear();
    EXPECT_EQ(s.Buttons.Count(), 0);
    s.AddButton2b(QStringLiteral("C"), {}, {}, QStringLiteral("c"), false, {}, {});
    s.AddButton2b(QStringLiteral("D"), {}, {}, QStringLiteral("d"), false, {}, {});
    s.ButtonPaintMode = 2;
    s.ShowGruppe(QString());
    EXPECT_EQ(Reihe(), QStringLiteral("c (d)"));
}

TEST_F(SidebarTest, ClearWipesStripAndArrowsUntilTheyAreSetAgain)
{
    Modus0(5);  // 150 high in a 100-high control: the down arrow shows
    ASSERT_TRUE(s.PfeilUntenSichtbar());
    auto farbe = [](const QLabel* l) { return l->pixmap().toImage().pixel(2, 2) & 0xFFFFFF; };
    ASSERT_EQ(farbe(runter), QColor(Qt::white).rgb() & 0xFFFFFF);
    s.Clear();
    EXPECT_EQ(farbe(runter), 0x006300u);
    EXPECT_EQ(Pixel(35), 0x006300u);
    s.SetUpDownButtons(Einfarbig(B, 12, Qt::white), Einfarbig(B, 12, Qt::yellow), Einfarbig(B, 12, Qt::cyan), 0);
    Modus0(5);
    EXPECT_EQ(farbe(runter), QColor(Qt::white).rgb() & 0xFFFFFF);
}

TEST_F(SidebarTest, GroupsLayTheColumnOutAtOnce)
{
    s.ButtonPaintMode = 2;  // no painting, but layout and scrolling
    s.ButtonWidth = B;
    s.ButtonHeight = H;
    for (const char* k : {"a", "b", "c", "d"})
        s.AddButton2b({}, {}, {}, QString::fromLatin1(k), true, {}, {}, k[0] < 'c' ? QStringLiteral("x") : QStringLiteral("y"));
    s.ShowGruppe(QStringLiteral("y"));
    EXPECT_EQ(Reihe(), QStringLiteral("(a) (b) c d"));
    EXPECT_EQ(s.Buttons(3)->CurrentY, 0);
    EXPECT_EQ(s.Buttons(4)->CurrentY, 30);
    EXPECT_EQ(s.Buttons(2)->CurrentY, 30);  // hidden ones keep theirs
    EXPECT_EQ(s.StreifenHoehe(), 60);
    s.ShowGruppe(QStringLiteral("Y"));  // case counts
    EXPECT_EQ(s.StreifenHoehe(), 0);
    AnimationAusfuehren();
    EXPECT_FALSE(s.AnimationLaeuft());
}

TEST_F(SidebarTest, SetButtonPosMovesInFrontAndFailsWholeOnMissingKeys)
{
    Modus0(4);
    s.SetButtonPos(QStringLiteral("k4"), QStringLiteral("k2"));
    EXPECT_EQ(Reihe(), QStringLiteral("k1 k4 k2 k3"));
    EXPECT_EQ(s.Buttons(QStringLiteral("k4"))->CurrentY, 30);
    EXPECT_EQ(s.Buttons(QStringLiteral("k2"))->SollY, 60);
    for (const auto& [k, vor] : {std::pair{"fehlt", "k1"}, std::pair{"k1", "fehlt"}, std::pair{"k1", "k1"}}) {
        EXPECT_EQ(FehlernummerVon([&] { s.SetButtonPos(QString::fromLatin1(k), QString::fromLatin1(vor)); }), 5);
        EXPECT_EQ(Reihe(), QStringLiteral("k1 k4 k2 k3"));
    }
    EXPECT_EQ(FehlernummerVon([&] { s.ShowButton(QStringLiteral("fehlt"), true); }), 5);
    QImage ziel(10, 10, QImage::Format_RGB32);
    EXPECT_EQ(FehlernummerVon([&] { s.PaintButtonExtern(QStringLiteral("fehlt"), false, ziel, 0, 0); }), 5);
}

TEST_F(SidebarTest, ArrowsShowOnlyWhereRowsAreHidden)
{
    const struct {
        int hoehe;
        bool unten;
    } faelle[] = {{120, false}, {90, false}, {89, true}};
    Modus0(3);
    for (const auto& f : faelle) {
        s.resize(B, f.hoehe);
        s.Paint();
        EXPECT_EQ(s.StreifenTop(), 0);
        EXPECT_FALSE(s.PfeilObenSichtbar()) << f.hoehe;
        EXPECT_EQ(s.PfeilUntenSichtbar(), f.unten) << f.hoehe;
    }
    // A control lower than both arrows puts the down arrow right under the up arrow.
    s.resize(B, 20);
    s.Paint();
    EXPECT_EQ(runter->y(), 12);
    s.resize(B, 89);
    s.Paint();
    EXPECT_EQ(runter->y(), 89 - 12);
}

TEST_F(SidebarTest, ArrowFacesCarryTheArrowPixels)
{
    const QImage normal = hoch->pixmap().toImage();
    // Centre (50, 6): tip row y-2 only at x, base row y+1 from x-3 to x+3.
    EXPECT_EQ(normal.pixel(50, 4) & 0xFFFFFF, 0u);
    EXPECT_EQ(normal.pixel(49, 4) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(normal.pixel(47, 7) & 0xFFFFFF, 0u);
    EXPECT_EQ(normal.pixel(46, 7) & 0xFFFFFF, 0xFFFFFFu);
    const QImage unten = runter->pixmap().toImage();
    EXPECT_EQ(unten.pixel(47, 4) & 0xFFFFFF, 0u);
    EXPECT_EQ(unten.pixel(50, 7) & 0xFFFFFF, 0u);
    EXPECT_EQ(unten.pixel(49, 7) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(SidebarTest, BackgroundTileFillsWholeTiles)
{
    QImage kachel(40, 30, QImage::Format_RGB32);
    kachel.fill(Qt::red);
    kachel.setPixel(0, 0, qRgb(0, 0, 255));
    s.resize(101, 60);
    s.SetBackgroundgrafik(kachel);
    EXPECT_EQ(s.HintergrundBild().pixel(80, 30) & 0xFFFFFF, 0x006300u);  // not painted yet
    s.Paint();
    const QImage h = s.HintergrundBild();
    for (const QPoint p : {QPoint(0, 0), QPoint(40, 0), QPoint(80, 30), QPoint(0, 30)})
        EXPECT_EQ(h.pixel(p) & 0xFFFFFF, 0x0000FFu) << p.x() << "," << p.y();
    EXPECT_EQ(h.pixel(100, 59) & 0xFFFFFF, 0xFF0000u);
}

TEST_F(SidebarTest, ClickRaisesDownUpClickAndSelectsOneButton)
{
    Modus0(3);
    Klick(35);
    EXPECT_EQ(log, (QStringList{"Down1", "Up1@35", "Click:k2:t2"}));
    EXPECT_EQ(s.Buttons(2)->Status, tbrPressed);
    EXPECT_EQ(Pixel(35), FaceFarbe(2, 2) & 0xFFFFFF);
    Klick(5);
    EXPECT_EQ(s.Buttons(2)->Status, tbrUnpressed);
    EXPECT_EQ(s.Buttons(1)->Status, tbrPressed);
    EXPECT_EQ(Pixel(35), FaceFarbe(2, 0) & 0xFFFFFF);
    EXPECT_EQ(streifen->toolTip(), QStringLiteral("Tipp 1"));
    // A press below every button un-presses all; its release clicks nothing.
    log.clear();
    Klick(95);
    EXPECT_EQ(s.Buttons(1)->Status, tbrUnpressed);
    EXPECT_EQ(log, (QStringList{"Down1", "Up1@95"}));
    // Other mouse buttons raise the mouse events only.
    log.clear();
    Maus::Druck(streifen, {10, 5}, Qt::RightButton);
    Maus::Los(streifen, {10, 5}, Qt::RightButton);
    EXPECT_EQ(log, (QStringList{"Down2", "Up2@5"}));
}

TEST_F(SidebarTest, HoverPaintsTheFaceUnderThePointer)
{
    Modus0(3);
    Maus::Bewegen(streifen, {10, 40});
    EXPECT_EQ(s.MouseOverIndex, 2);
    EXPECT_EQ(s.LastMouseOverButtonKey, QStringLiteral("k2"));
    EXPECT_EQ(Pixel(40), FaceFarbe(2, 1) & 0xFFFFFF);
    EXPECT_EQ(streifen->cursor().shape(), Qt::BitmapCursor);
    Maus::Bewegen(streifen, {10, 70});
    EXPECT_EQ(Pixel(40), FaceFarbe(2, 0) & 0xFFFFFF);
    EXPECT_EQ(Pixel(70), FaceFarbe(3, 1) & 0xFFFFFF);
    EXPECT_EQ(s.MouseOverIndexVorher, 2);
    Maus::Bewegen(streifen, {10, 95});
    EXPECT_EQ(s.MouseOverIndex, 0);
    EXPECT_EQ(s.LastMouseOverButtonKey, QStringLiteral("k3"));
    EXPECT_EQ(streifen->cursor().shape(), Qt::ArrowCursor);

    // Leaving keeps the hover face without tracking, clears it with tracking.
    Maus::Bewegen(streifen, {10, 70});
    Maus::Verlassen(streifen);
    EXPECT_EQ(Pixel(70), FaceFarbe(3, 1) & 0xFFFFFF);
    s.SubclassingEin();
    Maus::Verlassen(streifen);
    EXPECT_EQ(Pixel(70), FaceFarbe(3, 0) & 0xFFFFFF);
    EXPECT_EQ(s.MouseOverIndex, 0);
}

TEST_F(SidebarTest, DragNeedsMoreThanThreePixelsAndPermission)
{
    Modus0(3);
    s.DragUndDropErlauben = true;
    Maus::Druck(streifen, {10, 35});
    Maus::Bewegen(streifen, {13, 38}, Qt::LeftButton);
    EXPECT_FALSE(s.DragAndDropAktiv);
    Maus::Bewegen(streifen, {14, 35}, Qt::LeftButton);
    ASSERT_TRUE(s.DragAndDropAktiv);
    EXPECT_EQ(log.last(), QStringLiteral("Start:k2:0,30,14,5,100,30"));
    EXPECT_FALSE(s.Buttons(2)->Visible);
    EXPECT_EQ(s.Buttons(2)->Status, tbrUnpressed);

    s.DragUndDropErlauben = false;
    Maus::Los(streifen, {14, 35});  // drops it back, sliding from where its image last was
    AnimationAusfuehren();
    EXPECT_EQ(Reihe(), QStringLiteral("k1 k2 k3"));
    log.clear();
    Maus::Druck(streifen, {10, 5});
    Maus::Bewegen(streifen, {10, 25}, Qt::LeftButton);
    Maus::Los(streifen, {10, 5});
    EXPECT_FALSE(s.DragAndDropAktiv);
    EXPECT_EQ(log.last(), QStringLiteral("Click:k1:t1"));
}

TEST_F(SidebarTest, PressOnThePressedButtonKeepsTheEarlierPosition)
{
    Modus0(3);
    s.DragUndDropErlauben = true;
    Klick(32);
    Maus::Druck(streifen, {10, 50});
    EXPECT_EQ(s.MausDownY, 32);
    Maus::Bewegen(streifen, {10, 50}, Qt::LeftButton);
    EXPECT_TRUE(s.DragAndDropAktiv);
}

TEST_F(SidebarTest, DropBelowTheLastButtonAppendsAndSlidesIntoPlace)
{
    Modus0(3);
    s.DragUndDropErlauben = true;
    Klick(5);  // k1 pressed, then dragged
    Maus::Druck(streifen, {10, 5});
    Maus::Bewegen(streifen, {10, 20}, Qt::LeftButton);
    Maus::Bewegen(streifen, {10, 85}, Qt::LeftButton);
    EXPECT_EQ(s.DragMausY, 85);
    Maus::Los(streifen, {10, 85});
    EXPECT_EQ(Reihe(), QStringLiteral("k2 k3 k1"));
    EXPECT_EQ(log.last(), QStringLiteral("Stop"));
    const auto k1 = s.Buttons(QStringLiteral("k1"));
    EXPECT_EQ(k1->CurrentY, 85 - 20);  // where its image was: grabbed 20 below its top
    EXPECT_TRUE(k1->Border);
    EXPECT_TRUE(s.AnimationLaeuft());
    AnimationAusfuehren();
    EXPECT_EQ(k1->CurrentY, 60);
    EXPECT_EQ(s.Buttons(1)->CurrentY, 0);
    EXPECT_FALSE(k1->Border);
    for (const auto& b : s.Buttons)
        EXPECT_EQ(b->Status, tbrUnpressed) << b->Key.toStdString();
    EXPECT_EQ(Pixel(65), FaceFarbe(1, 0) & 0xFFFFFF);
}

TEST_F(SidebarTest, ReleaseBesideTheStripLeavesTheButtonHidden)
{
    Modus0(3);
    s.DragUndDropErlauben = true;
    Maus::Druck(streifen, {10, 35});
    Maus::Bewegen(streifen, {10, 45}, Qt::LeftButton);
    Maus::Los(streifen, {B + 1, 45});
    EXPECT_FALSE(s.DragAndDropAktiv);
    EXPECT_EQ(Reihe(), QStringLiteral("k1 (k2) k3"));
    EXPECT_EQ(log.last(), QStringLiteral("Stop"));
    // A move without a button also ends a drag whose release was missed.
    Maus::Druck(streifen, {10, 5});
    Maus::Bewegen(streifen, {10, 15}, Qt::LeftButton);
    ASSERT_TRUE(s.DragAndDropAktiv);
    Maus::Bewegen(streifen, {10, 15});
    EXPECT_FALSE(s.DragAndDropAktiv);
    EXPECT_EQ(Reihe(), QStringLiteral("(k1) (k2) k3"));
}

TEST_F(SidebarTest, AnimationEasesOutByAFifthAndOpensAGapUnderTheDraggedImage)
{
    Modus0(3);
    s.Buttons(3)->Visible = false;
    s.Paint();
    s.ShowButton(QStringLiteral("k3"), true);
    // Already at its slot: the first tick moves nothing and clears the frame.
    s.Buttons(3)->CurrentY = 0;
    s.AnimationSchritt();
    EXPECT_EQ(s.Buttons(3)->CurrentY, 12);  // (60 - 0) / 5
    s.AnimationSchritt();
    EXPECT_EQ(s.Buttons(3)->CurrentY, 21);  // + 48 / 5 truncated
    AnimationAusfuehren();
    EXPECT_EQ(s.Buttons(3)->CurrentY, 60);
    EXPECT_FALSE(s.Buttons(3)->Border);

    // The pointer inside a slot moves that button down by a button height and 10.
    s.DragUndDropErlauben = true;
    Maus::Druck(streifen, {10, 5});
    Maus::Bewegen(streifen, {10, 10}, Qt::LeftButton);  // k1 is dragged, grabbed at 10/10
    s.DragMausY = 15;
    s.AnimationSchritt();
    EXPECT_EQ(s.Buttons(2)->SollY, 40);
    EXPECT_EQ(s.Buttons(3)->SollY, 70);
    s.DragMausY = 30;  // exactly on the boundary: no gap
    s.AnimationSchritt();
    EXPECT_EQ(s.Buttons(2)->SollY, 0);
}

TEST_F(SidebarTest, DownArrowScrollsByAButtonAndStopsAtTheEnd)
{
    Modus0(5);  // 150 high in a 100 high control
    EXPECT_TRUE(s.PfeilUntenSichtbar());
    Maus::Druck(runter, {5, 5});
    EXPECT_EQ(s.StreifenTop(), -30);
    EXPECT_TRUE(s.ScrollenLaeuft());
    EXPECT_EQ(log.last(), QStringLiteral("Down1"));
    EXPECT_EQ(runter->pixmap().toImage().pixel(1, 1) & 0xFFFFFF, 0x00FFFFu);  // pressed face
    s.ScrollSchritt();
    EXPECT_EQ(s.StreifenTop(), -50);  // bottom stays at the control's bottom
    EXPECT_FALSE(s.PfeilUntenSichtbar());
    EXPECT_TRUE(s.PfeilObenSichtbar());
    EXPECT_FALSE(s.ScrollenLaeuft());
    EXPECT_EQ(runter->pixmap().toImage().pixel(1, 1) & 0xFFFFFF, 0xFFFFFFu);
    Maus::Los(runter, {5, 5});
    EXPECT_EQ(log.last(), QStringLiteral("Up1@5"));
    // Hit tests use strip coordinates.
    Klick(35);
    EXPECT_EQ(log.last(), QStringLiteral("Click:k2:t2"));
}

TEST_F(SidebarTest, ArrowHoverFacesAndTheLastHoveredButton)
{
    Modus0(5);
    auto face = [&](QLabel* pfeil) { return pfeil->pixmap().toImage().pixel(1, 1) & 0xFFFFFF; };
    Maus::Bewegen(streifen, {10, 40});
    EXPECT_EQ(Pixel(40), FaceFarbe(2, 1) & 0xFFFFFF);
    // Over the arrow: its hover face, and the hovered button loses its hover face.
    Maus::Bewegen(runter, {5, 5});
    EXPECT_EQ(face(runter), 0xFFFF00u);
    EXPECT_EQ(Pixel(40), FaceFarbe(2, 0) & 0xFFFFFF);
    EXPECT_EQ(s.MouseOverIndex, 2);
    // Back onto a button the arrow returns to normal; without tracking leaving does not.
    Maus::Bewegen(streifen, {10, 10});
    EXPECT_EQ(face(runter), 0xFFFFFFu);
    Maus::Bewegen(runter, {5, 5});
    Maus::Verlassen(runter);
    EXPECT_EQ(face(runter), 0xFFFF00u);
    s.SubclassingEin();
    Maus::Bewegen(runter, {5, 5});
    Maus::Verlassen(runter);
    EXPECT_EQ(face(runter), 0xFFFFFFu);
}

TEST_F(SidebarTest, WheelScrollsOneButtonPerNotchOnlyWhileTracking)
{
    Modus0(5);
    auto rad = [&](int delta) {
        QWheelEvent e({5, 5}, s.mapToGlobal(QPointF(5, 5)), {}, {0, delta}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(&s, &e);
    };
    rad(-120);
    EXPECT_EQ(s.StreifenTop(), 0);
    s.SubclassingEin();
    EXPECT_TRUE(s.SubclassingAktiv);
    rad(-720);
    EXPECT_EQ(s.StreifenTop(), -30);
    rad(0);
    EXPECT_EQ(s.StreifenTop(), -30);
    rad(15);
    EXPECT_EQ(s.StreifenTop(), 0);
    EXPECT_FALSE(s.ScrollenLaeuft());
    s.SubclassingAus();
    EXPECT_FALSE(s.SubclassingAktiv);
}

TEST_F(SidebarTest, ClickButtonSelectsByKeyOrPositionEvenHidden)
{
    Modus0(3);
    s.Buttons(2)->Visible = false;
    s.ClickButton(Variant(QStringLiteral("fehlt")));
    EXPECT_TRUE(log.isEmpty());
    s.ClickButton(Variant(QStringLiteral("K2")));
    EXPECT_EQ(log, (QStringList{"Up1@31", "Click:k2:t2"}));
    EXPECT_EQ(s.Buttons(2)->Status, tbrPressed);
    s.ClickButton(Variant(int32_t(3)));
    EXPECT_EQ(log.last(), QStringLiteral("Click:k3:t3"));
    EXPECT_EQ(s.Buttons(2)->Status, tbrUnpressed);
}

TEST_F(SidebarTest, PaintButtonExternDrawsIntoTheHostsPicture)
{
    Modus0(2);
    QImage ziel(120, 50, QImage::Format_RGB32);
    ziel.fill(Qt::white);
    s.PaintButtonExtern(QStringLiteral("k2"), true, ziel, 10, 15);
    EXPECT_EQ(ziel.pixel(10, 15) & 0xFFFFFF, FaceFarbe(2, 1) & 0xFFFFFF);
    EXPECT_EQ(ziel.pixel(9, 15) & 0xFFFFFF, 0xFFFFFFu);
    s.ButtonPaintMode = 2;
    ziel.fill(Qt::white);
    s.PaintButtonExtern(QStringLiteral("k2"), true, ziel, 10, 15);
    EXPECT_EQ(ziel.pixel(10, 15) & 0xFFFFFF, 0xFFFFFFu);
}
