// Scrolling the panel, the wheel, the pointer leaving it and the search text box.
#include "PanelFixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWheelEvent>

namespace {
int32_t Rad(int delta)
{
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint16_t>(delta)) << 16);
}
}

class BlaetternTest : public PanelTest {
protected:
    // Eight closed-and-open option lists, 67 pixels each: 536 in a 400 viewport.
    void Fuellen()
    {
        for (int i = 1; i <= 8; ++i)
            panel->AddElement(QString("o%1").arg(i), 4, Optionen({"a", "b", "c"}, 1));
        panel->Paint();
    }
};

TEST_F(BlaetternTest, PfeileZeigenVerborgenenInhaltUndDerSchrittIstEinZwanzigstel)
{
    Fuellen();
    EXPECT_EQ(panel->PictureBarHeight(), 536);
    EXPECT_TRUE(panel->PictureScrollUp()->isHidden());
    EXPECT_FALSE(panel->PictureScrollDown()->isHidden());

    struct Fall {
        int top;
        const char* richtung;
        int neu;
    };
    const std::vector<Fall> faelle = {
        {-100, "up", -95}, {-30, "up", -27}, {-2, "up", 0}, {0, "down", -7}, {-133, "down", -136}, {-135, "down", -136},
    };
    for (const Fall& f : faelle) {
        panel->SetPictureBarTop(f.top);
        panel->PictureScroll_MouseDown(QString(f.richtung) == "up");
        panel->TimerScroll_Timer();
        EXPECT_EQ(panel->PictureBarTop(), f.neu) << f.top << " " << f.richtung;
        panel->PictureScroll_MouseUp(QString(f.richtung) == "up");
    }
    // At the end of the content the scroll stops by itself.
    panel->SetPictureBarTop(-10);
    panel->PictureScroll_MouseDown(true);
    while (panel->ScrollLaeuft())
        panel->TimerScroll_Timer();
    EXPECT_EQ(panel->PictureBarTop(), 0);
    EXPECT_TRUE(panel->TimerScrollTag().isEmpty());
    EXPECT_TRUE(panel->PictureScrollUp()->isHidden());
}

TEST_F(BlaetternTest, DoppelklickAufEinenPfeilScrolltNichtErneut)
{
    Fuellen();
    panel->SetPictureBarTop(-100);
    QLabel* hoch = panel->PictureScrollUp();
    hoch->show();
    QMouseEvent doppelt(QEvent::MouseButtonDblClick, QPointF(2, 2), hoch->mapToGlobal(QPointF(2, 2)), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
    QApplication::sendEvent(hoch, &doppelt);
    EXPECT_FALSE(panel->ScrollLaeuft());
    EXPECT_EQ(panel->PictureBarTop(), -100);
}

TEST_F(BlaetternTest, ZusammengeklapptBleibtDieLeisteBisZumRahmenboden)
{
    Fuellen();
    panel->SetPictureBarTop(-40);
    for (int i = 1; i <= 8; ++i) {
        E(i).IsOpen = false;
        E(i).SollHeight = E(i).MinHeight;
    }
    for (int i = 0; i < 60; ++i)
        panel->TimerAnimation_Timer();
    EXPECT_EQ(E(8).CurrentY + E(8).CurrentHeight, 8 * 16);
    EXPECT_EQ(panel->PictureBarHeight(), 440);
    EXPECT_FALSE(panel->PictureScrollUp()->isHidden());
}

TEST_F(BlaetternTest, RadBlaettertDasPanelUeberElementenOhneRadbereich)
{
    Fuellen();
    panel->SubclassingEin();
    panel->IndexMouseOverElement = 2;
    // Up at the top changes nothing.
    QWheelEvent hoch(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(panel.get(), &hoch);
    EXPECT_EQ(panel->PictureBarTop(), 0);
    // Down: five steps at once, each a twentieth of the rest below (136, 129, 123, 117, 111).
    QWheelEvent runter(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
    QApplication::sendEvent(panel.get(), &runter);
    EXPECT_EQ(panel->PictureBarTop(), -7 - 6 - 6 - 6 - 6);
    panel->SubclassingAus();
    // Without the hook the wheel does nothing.
    QApplication::sendEvent(panel.get(), &runter);
    EXPECT_EQ(panel->PictureBarTop(), -31);
    // Over no element neither.
    int m = 522;
    int32_t w = Rad(-120), l = 0, r = 0;
    panel->IndexMouseOverElement = 0;
    panel->Msg_Before(m, w, l, r);
    EXPECT_EQ(panel->PictureBarTop(), -31);
}

TEST_F(PanelTest, DoppelklickAufDenTitelKlapptUmAufDenKoerperNicht)
{
    panel->AddElement("a", 4, Optionen({"x"}, 1));
    panel->Paint();
    Neue();
    panel->PictureBar_MouseMove(0, 0, 20, 25);
    panel->PictureBar_DblClick();
    panel->PictureBar_MouseMove(0, 0, 20, 5);
    panel->PictureBar_DblClick();
    EXPECT_EQ(Neue(), std::vector<QString>{"ChangeElementAufZu "});
}

TEST_F(PanelTest, ZeigerVerlaesstDasPanelUndKeinSchwebebildBleibt)
{
    panel->AddElement("extras", 6, Buttonliste({{"Drucken", "drucken", ""}}));
    panel->Paint();
    const QImage vorher = panel->Cache(E(1)).copy();
    panel->PictureBar_MouseMove(0, 0, A(1, 3).x + 2, A(1, 3).y + 2);
    EXPECT_EQ(A(1, 3).ModusNormDownOver, 2);
    EXPECT_NE(panel->Cache(E(1)), vorher);
    panel->MouseOut_MouseOut();
    EXPECT_EQ(panel->Cache(E(1)), vorher);
}

TEST_F(PanelTest, SuchfeldNimmtTextUndEnterSucht)
{
    panel->AddElement("ansicht", 4, Optionen({"a"}, 1));
    panel->AddElement("suchen", 5, Suchfeld("Suchbegriff:", "alt"));
    panel->Paint();
    ASSERT_EQ(A(2, 3).Befehl, "eingabe");
    EXPECT_EQ(A(2, 3).TagText(), "4");
    Neue();
    Klick(2, 3);
    QLineEdit* t = panel->TextboxEingabe();
    EXPECT_FALSE(t->isHidden());
    EXPECT_EQ(t->text(), "alt");
    EXPECT_EQ(t->geometry(), QRect(3, E(2).CurrentY + A(2, 3).y, 130, 18));
    panel->TextboxEingabe_GotFocus();
    EXPECT_TRUE(panel->TextboxHasFocus);
    t->setText("Tatort");
    EXPECT_EQ(panel->TextboxEingabe_KeyPress('a'), 'a');
    EXPECT_EQ(panel->TextboxEingabe_KeyPress(13), 0);
    EXPECT_EQ(E(2).SuchText, "Tatort");
    EXPECT_TRUE(t->isHidden());
    EXPECT_FALSE(panel->TextboxHasFocus);
    EXPECT_EQ(Neue(), std::vector<QString>{"ClickSuchbutton suchen Tatort"});
    // Enter in a box that was not opened over a field only swallows the key.
    EXPECT_EQ(panel->TextboxEingabe_KeyPress(13), 0);
    // The box's own context menu does not end the editing; leaving the box stores the
    // text without an event.
    Klick(2, 3);
    t->setText("Krimi");
    QFocusEvent menue(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(t, &menue);
    EXPECT_FALSE(t->isHidden());
    QFocusEvent weg(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(t, &weg);
    EXPECT_TRUE(t->isHidden());
    EXPECT_EQ(E(2).SuchText, "Krimi");
    EXPECT_TRUE(Neue().empty());
}

TEST_F(BlaetternTest, AbschaltenEinesPanelsLaesstDasRadDesAnderenAn)
{
    Fuellen();
    PanelStrip zweites;
    zweites.resize(180, 400);
    zweites.SubclassingEin();
    panel->SubclassingEin();
    zweites.SubclassingAus();
    panel->IndexMouseOverElement = 1;
    QWheelEvent runter(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
    QApplication::sendEvent(panel.get(), &runter);
    EXPECT_LT(panel->PictureBarTop(), 0);
    panel->SubclassingAus();
    EXPECT_NE(FehlernummerVon([&] { panel->SubclassingAus(); }), 0);
}
