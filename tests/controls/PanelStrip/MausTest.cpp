// Hit-testing, click dispatch, drag and drop, height changes and the search box,
// through the control's pointer handlers and through synthesised Qt mouse events.
#include "PanelFixture.h"

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>

namespace {
void Maus(QWidget* w, QEvent::Type typ, QPoint p, Qt::MouseButton knopf, Qt::MouseButtons gedrueckt)
{
    QMouseEvent e(typ, QPointF(p), w->mapToGlobal(QPointF(p)), knopf, gedrueckt, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
}

TEST_F(PanelTest, TrefferAmRandZaehltFuerDasObereElementUndBeideKanten)
{
    cElement oben, unten;
    oben.CurrentY = 0;
    oben.CurrentHeight = 100;
    unten.CurrentY = 100;
    unten.CurrentHeight = 0;
    EXPECT_TRUE(oben.InElement(100));
    EXPECT_TRUE(unten.InElement(100));
    EXPECT_FALSE(unten.InElement(101));
    cBereich a;
    a.x = 10;
    a.w = 20;
    a.y = 5;
    a.h = 3;
    EXPECT_TRUE(a.InBereich(unten, 10, 105));
    EXPECT_TRUE(a.InBereich(unten, 30, 108));
    EXPECT_FALSE(a.InBereich(unten, 31, 105));
    EXPECT_FALSE(a.InBereich(unten, 10, 104));
    EXPECT_TRUE(a.TagText().isEmpty());
}

TEST_F(PanelTest, KlicksLoesenDieEreignisseIhrerBereicheAus)
{
    panel->AddElement("ansicht", 4, Optionen({"a", "b", "c"}, 1));
    panel->AddElement("sender", 3, Senderliste({"ard", "zdf", "[add]"}));
    panel->AddElement("kalender", 2, Kalender(Plattform::DateSerial(2010, 2, 10)));
    panel->AddElement("suchen", 5, Suchfeld("Suche", "Krimi"));
    panel->AddElement("extras", 6, Buttonliste({{"Drucken", "drucken", ""}, {"Finder", "finder:", "a:b"}}));
    panel->resize(180, 1000);
    panel->Paint();
    Neue();

    Klick(1, 5);  // the third option
    EXPECT_EQ(E(1).IndexAktiveOption, 3);
    Klick(2, 8);  // the second channel button
    EXPECT_EQ(E(2).IndexSenderAktiviert, 2);
    Klick(3, 12);  // the first day shown: Monday 1 February 2010
    Klick(3, 4);   // next month
    EXPECT_EQ(Plattform::Monat(E(3).AnzeigeMonat), 3);
    Klick(3, 3);
    Klick(3, 3);
    EXPECT_EQ(Plattform::Monat(E(3).AnzeigeMonat), 1);
    Klick(4, 4);  // search button
    Klick(5, 4);  // second button: its key holds colons
    EXPECT_EQ(Neue(), (std::vector<QString>{
                          "ClickOptionsItem ansicht 3",
                          "ClickProgrammeItem sender zdf",
                          "ClickKalenderDatum kalender 2010-02-01",
                          "ClickSuchbutton suchen Krimi",
                          "ClickButton extras finder:a:b finder: a:b",
                      }));
    // The indices are reset after every release.
    EXPECT_EQ(panel->IndexMouseOverElement, 0);
    EXPECT_EQ(panel->IndexMouseDownBereich, 0);
}

TEST_F(PanelTest, KalenderdatumAusDenAchtZiffernRolltUeber)
{
    panel->AddElement("kalender", 2, Kalender(Plattform::DateSerial(2024, 2, 10)));
    panel->Paint();
    Neue();
    for (const char* befehl : {"gotodate:20240229", "gotodate:20241301"}) {
        A(1, 12).Befehl = befehl;
        Klick(1, 12);
        panel->Paint();
    }
    EXPECT_EQ(Neue(), (std::vector<QString>{"ClickKalenderDatum kalender 2024-02-29",
                                            "ClickKalenderDatum kalender 2025-01-01"}));
}

TEST_F(PanelTest, MinMaxOeffnetUndSchliesstMitAnimation)
{
    Variant knoepfe = Buttonliste({{"1", "a", ""}, {"2", "b", ""}, {"3", "c", ""}, {"4", "d", ""}, {"5", "e", ""}}, 21);
    knoepfe(0) = false;
    panel->AddElement("a", 6, knoepfe);
    panel->AddElement("b", 4, Optionen({"x"}, 1));
    panel->Paint();
    Neue();
    Klick(1, 2);
    EXPECT_EQ(Neue(), std::vector<QString>{"ChangeElementAufZu a,b"});
    EXPECT_EQ(E(1).SollHeight, 137);
    EXPECT_TRUE(panel->AnimationLaeuft());
    std::vector<int> hoehen;
    while (panel->AnimationLaeuft() && hoehen.size() < 100) {
        panel->TimerAnimation_Timer();
        hoehen.push_back(E(1).CurrentHeight);
    }
    // 21 steps of a fifth of the rest, the last one empty; the next element follows.
    ASSERT_EQ(hoehen.size(), 22u);
    EXPECT_EQ(std::vector<int>(hoehen.begin(), hoehen.begin() + 5), (std::vector<int>{40, 59, 74, 86, 96}));
    EXPECT_EQ(hoehen[20], 137);
    EXPECT_EQ(E(2).CurrentY, 137);
    Klick(1, 2);
    Klick(2, 2);
    EXPECT_EQ(Neue(), (std::vector<QString>{"ChangeElementAufZu b", "ChangeElementAufZu "}));
}

TEST_F(PanelTest, DrueckenUnterDemLetztenElementUndRechtsklickLoesenNichtsAus)
{
    panel->AddElement("a", 4, Optionen({"x"}, 1));
    panel->Paint();
    protokoll.clear();
    panel->PictureBar_MouseDown(1, 0, 10, 300);
    EXPECT_EQ(panel->IndexMouseDownElement, 0);
    panel->PictureBar_MouseUp(1, 0, 10, 300);
    const float x = A(1, 3).x + 1, y = A(1, 3).y + 1;
    panel->PictureBar_MouseDown(2, 0, x, y);
    EXPECT_EQ(panel->IndexMouseDownElement, 1);
    EXPECT_EQ(panel->IndexMouseDownBereich, 3);
    panel->PictureBar_MouseUp(2, 0, x, y);
    EXPECT_EQ(protokoll, (std::vector<QString>{"MouseUp 1", "MouseUp 2"}));
}

TEST_F(PanelTest, EchteMausereignisseAufDerZeichenflaeche)
{
    panel->AddElement("ansicht", 4, Optionen({"a", "b"}, 1));
    panel->Paint();
    Neue();
    QWidget* bar = panel->PictureBar();
    const QPoint p(A(1, 4).x + 5, A(1, 4).y + 5);
    Maus(bar, QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(panel->PictureBarMousePointer(), 99);
    EXPECT_EQ(A(1, 4).Befehl, "setoption:2");
    Maus(bar, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    Maus(bar, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(Neue(), std::vector<QString>{"ClickOptionsItem ansicht 2"});
}

TEST_F(PanelTest, SanduhrBleibtBeiMausbewegungen)
{
    panel->AddElement("ansicht", 4, Optionen({"a"}, 1));
    panel->Paint();
    panel->SetMousecursorSanduhr(true);
    panel->PictureBar_MouseMove(0, 0, A(1, 3).x + 1, A(1, 3).y + 1);
    EXPECT_EQ(panel->PictureBarMousePointer(), 11);
    panel->SetMousecursorSanduhr(false);
    panel->PictureBar_MouseMove(0, 0, A(1, 3).x + 1, A(1, 3).y + 1);
    EXPECT_EQ(panel->PictureBarMousePointer(), 99);
    // 99 is the control's own 32 x 32 hand with the fingertip as hot spot.
    const QCursor hand = panel->PictureBar()->cursor();
    EXPECT_EQ(hand.shape(), Qt::BitmapCursor);
    EXPECT_EQ(hand.hotSpot(), QPoint(12, 5));
    const QImage bild = hand.pixmap().toImage();
    EXPECT_EQ(bild.size(), QSize(32, 32));
    EXPECT_GT(qAlpha(bild.pixel(12, 5)), 0);
    EXPECT_EQ(qAlpha(bild.pixel(30, 1)), 0);
}

TEST_F(PanelTest, ElementZiehenAbVierPixelnUndAblegen)
{
    for (const char* n : {"a", "b", "c"})
        panel->AddElement(n, 4, Optionen({"x"}, 1));
    panel->Paint();
    Neue();
    // Press on b's title bar, move 3 pixels: nothing; 4 pixels: the drag starts.
    const int y0 = E(2).CurrentY + 5;
    panel->PictureBar_MouseMove(0, 0, 20, y0);
    panel->PictureBar_MouseDown(1, 0, 20, y0);
    panel->PictureBar_MouseMove(1, 0, 23, y0 + 3);
    EXPECT_TRUE(Neue().empty());
    panel->PictureBar_MouseMove(1, 0, 24, y0);
    EXPECT_EQ(Neue(), (std::vector<QString>{
                          QString("DragAndDropStart 2 0 %1 20 %2 180 %3").arg(E(2).CurrentY).arg(y0).arg(E(2).CurrentHeight),
                          QString("DragAndDropMouseMove 2 24 %1 20 5").arg(y0)}));
    // Dropped below the third element's top: to the end.
    panel->PictureBar_MouseMove(1, 0, 24, E(3).CurrentY + 10);
    panel->PictureBar_MouseUp(1, 0, 24, E(3).CurrentY + 10);
    EXPECT_EQ(panel->GetElementePositionString(), "a,c,b");
    std::vector<QString> n = Neue();
    ASSERT_GE(n.size(), 2u);
    EXPECT_EQ(n[n.size() - 2], "ChangeElementPosition a,c,b");
    EXPECT_EQ(n.back(), "DragAndDropStop");

    // Dropped beside the panel: removed.
    const int y1 = E(1).CurrentY + 5;
    panel->PictureBar_MouseMove(0, 0, 20, y1);
    panel->PictureBar_MouseDown(1, 0, 20, y1);
    // Moves over parts without a hand pointer start nothing.
    panel->PictureBar_MouseMove(1, 0, 20, y1 + 31);
    EXPECT_EQ(panel->IndexDragAndDropElement, 0);
    panel->PictureBar_MouseMove(1, 0, 20, y1 + 20);
    panel->PictureBar_MouseUp(1, 0, -1, y1 + 20);
    n = Neue();
    ASSERT_GE(n.size(), 2u);
    EXPECT_EQ(n[n.size() - 2], "ChangeElementPosition c,b");
    EXPECT_EQ(n.back(), "DragAndDropStop");
}

TEST_F(PanelTest, BewegungOhneKnopfBeendetEinenZugDessenLoslassenFehlte)
{
    panel->AddElement("a", 4, Optionen({"x"}, 1));
    panel->Paint();
    panel->PictureBar_MouseMove(0, 0, 20, 5);
    panel->PictureBar_MouseDown(1, 0, 20, 5);
    panel->PictureBar_MouseMove(1, 0, 20, 15);
    Neue();
    panel->PictureBar_MouseMove(0, 0, 20, 15);
    EXPECT_EQ(panel->IndexDragAndDropElement, 0);
    EXPECT_EQ(Neue(), std::vector<QString>{"DragAndDropStop"});
}

TEST_F(PanelTest, SenderknopfTauschenUndEntfernen)
{
    panel->AddElement("sender", 3, Senderliste({"ard", "zdf", "rtl", "sat1"}));
    panel->Paint();
    Neue();
    auto ziehen = [this](int von, int nachX, int nachY) {
        const int x = A(1, von).x + 5, y = E(1).CurrentY + A(1, von).y + 5;
        panel->PictureBar_MouseMove(0, 0, x, y);
        panel->PictureBar_MouseDown(1, 0, x, y);
        panel->PictureBar_MouseMove(1, 0, x + 10, y + 10);
        panel->PictureBar_MouseMove(1, 0, nachX, nachY);
        panel->PictureBar_MouseUp(1, 0, nachX, nachY);
    };
    // Area 7 is ard (left), area 10 sat1 (right of the second row).
    ziehen(7, A(1, 10).x + 5, E(1).CurrentY + A(1, 10).y + 5);
    std::vector<QString> keys;
    for (const auto& b : E(1).SenderButtons)
        keys.push_back(b->Key);
    EXPECT_EQ(keys, (std::vector<QString>{"sat1", "zdf", "rtl", "ard"}));
    std::vector<QString> n = Neue();
    ASSERT_GE(n.size(), 3u);
    EXPECT_EQ(n[0], "DragAndDropStartBereich 1 7");
    EXPECT_EQ(n[n.size() - 2], "ChangeProgrammeItemPosition sender ard sat1");
    EXPECT_EQ(n.back(), "DragAndDropStopBereich");

    panel->Paint();
    ziehen(8, 50, E(1).CurrentY + E(1).CurrentHeight + 20);
    EXPECT_EQ(E(1).SenderButtons.Count(), 3);
    EXPECT_FALSE(E(1).SenderButtons.Enthaelt("zdf"));
    n = Neue();
    ASSERT_GE(n.size(), 2u);
    EXPECT_EQ(n[n.size() - 2], "RemoveProgrammeItem sender zdf");
    EXPECT_EQ(n.back(), "DragAndDropStopBereich");
}

TEST_F(PanelTest, HoeheAendernMitUntergrenze)
{
    panel->AddElement("sender", 3, Senderliste({"a", "b", "c", "d", "e", "f"}, int32_t(100)));
    panel->Paint();
    ASSERT_EQ(A(1, 3).Befehl, "resize");
    Neue();
    const int x = 10, y = E(1).CurrentY + A(1, 3).y + 2;
    panel->PictureBar_MouseMove(0, 0, x, y);
    EXPECT_EQ(panel->PictureBarMousePointer(), 7);
    panel->PictureBar_MouseDown(1, 0, x, y);
    EXPECT_EQ(panel->IndexResizeElement, 1);
    panel->PictureBar_MouseMove(1, 0, x, y + 20);
    panel->PictureBar_MouseMove(1, 0, x, y + 20);  // no change, no event
    panel->PictureBar_MouseMove(1, 0, x, y - 95);
    panel->PictureBar_MouseUp(1, 0, x, y - 95);
    EXPECT_EQ(Neue(), (std::vector<QString>{"ChangeElementHeight sender 120", "ChangeElementHeight sender 42"}));
    EXPECT_EQ(E(1).FullHeight, 16 + 26);
}

TEST_F(PanelTest, SenderlisteBlaettertMitDenPfeilenUndZeigtDenDaumen)
{
    panel->AddElement("sender", 3, Senderliste({"a", "b", "c", "d", "e", "f", "g", "h"}, int32_t(16 + 1 + 2 * 24 + 4)));
    panel->Paint();
    EXPECT_EQ(E(1).AnzahlSenderUnvollstaendig, 4);
    EXPECT_EQ(A(1, 4).Befehl, "scrollsenderup");
    EXPECT_EQ(A(1, 6).Befehl, "moveupdown");
    EXPECT_EQ(A(1, 4).h + A(1, 6).h + A(1, 5).h, E(1).FullHeight - 16);
    Klick(1, 4);  // up at the top: nothing
    EXPECT_EQ(E(1).IndexSenderStart, 1);
    Klick(1, 5);
    EXPECT_EQ(E(1).IndexSenderStart, 3);
    EXPECT_EQ(A(1, 7).Befehl, "gotosender:c");
    // The wheel clicks the list's own arrows.
    panel->SubclassingEin();
    int32_t w = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint16_t>(-120)) << 16), l = 0, r = 0;
    int m = 522;
    panel->IndexMouseOverElement = 1;
    panel->Msg_Before(m, w, l, r);
    EXPECT_EQ(E(1).IndexSenderStart, 5);
    EXPECT_EQ(panel->IndexMouseOverElement, 1);
    panel->SubclassingAus();
}

TEST_F(PanelTest, SenderlisteMitStartWeitHinterDenKnoepfenBleibtImElement)
{
    panel->AddElement("sender", 3, Senderliste({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}, int32_t(80)));
    E(1).IndexSenderStart = 50;
    panel->Paint();
    const auto& daumen = A(1, 6);
    EXPECT_GE(daumen.h, 0);
    EXPECT_GE(daumen.y, 0);
    EXPECT_LE(daumen.y + daumen.h, E(1).FullHeight - 9);
}
