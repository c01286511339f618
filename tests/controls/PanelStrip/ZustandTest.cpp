// Hover and pressed states of hit areas, the channel list's thumb, the host's drag
// pictures and the gap the animation opens for a dragged element.
#include "PanelFixture.h"

TEST_F(PanelTest, NurEinBereichZeigtEinenZustand)
{
    panel->AddElement("extras", 6, Buttonliste({{"A", "a", ""}, {"B", "b", ""}}));
    panel->Paint();
    auto ueber = [this](int b) { panel->PictureBar_MouseMove(0, 0, A(1, b).x + 2, A(1, b).y + 2); };
    ueber(3);
    EXPECT_EQ(A(1, 3).ModusNormDownOver, 2);
    ueber(3);
    EXPECT_EQ(A(1, 3).ModusNormDownOver, 2);
    ueber(4);
    EXPECT_EQ(A(1, 3).ModusNormDownOver, 0);
    EXPECT_EQ(A(1, 4).ModusNormDownOver, 2);
    panel->PictureBar_MouseDown(1, 0, A(1, 4).x + 2, A(1, 4).y + 2);
    EXPECT_EQ(A(1, 4).ModusNormDownOver, 1);
}

TEST_F(PanelTest, DaumenSitztUntenWennDerRestPasst)
{
    // Eight buttons, start at 3: the six remaining fit in three rows.
    panel->AddElement("sender", 3, Senderliste({"a", "b", "c", "d", "e", "f", "g", "h"}, int32_t(16 + 1 + 3 * 24 + 10), 3));
    panel->Paint();
    EXPECT_EQ(E(1).AnzahlSenderUnvollstaendig, 0);
    EXPECT_EQ(E(1).AnzahlSenderSichtbar, 8);
    const cBereich& daumen = A(1, 6);
    ASSERT_EQ(daumen.Befehl, "moveupdown");
    const int H = E(1).FullHeight, T = 16;
    const double L = (H - 9) - (T + 9) - 1;
    EXPECT_EQ(daumen.h, qRound(L * (1 - 1.0 / 8)));
    EXPECT_EQ(daumen.y + daumen.h, T + 9 + static_cast<int>(L));
    // All fit from the first button: no scroll column.
    panel->AddElement("kurz", 3, Senderliste({"x", "y"}));
    panel->Paint();
    EXPECT_TRUE(A(2, 4).Befehl.isEmpty());
    EXPECT_EQ(A(2, 6).w, 0);
    EXPECT_EQ(E(2).AnzahlSenderUnvollstaendig, 0);
}

TEST_F(PanelTest, BilderFuerDenZugDesHosts)
{
    panel->AddElement("ansicht", 4, Optionen({"a"}, 1));
    panel->AddElement("sender", 3, Senderliste({"ard", "zdf"}));
    panel->Paint();
    const QImage element = panel->ElementBild(1);
    EXPECT_EQ(element.size(), QSize(180, E(1).CurrentHeight));
    const QImage knopf = panel->BereichBild(2, 7);
    EXPECT_EQ(knopf.size(), QSize(80, 24));
    EXPECT_EQ(knopf.pixelColor(40, 1), QColor(0, 0, 80));  // the left column's normal face
    QImage leer(50, 20, QImage::Format_ARGB32_Premultiplied);
    leer.fill(Qt::transparent);
    panel->PaintBereich(1, 3, leer, 0, 0);
    EXPECT_EQ(leer.pixelColor(10, 10).alpha(), 0);
}

TEST_F(PanelTest, GezogenesElementSchafftSichPlatz)
{
    for (const char* n : {"a", "b", "c"})
        panel->AddElement(n, 4, Optionen({"x", "y"}, 1));  // 52 high each
    panel->Paint();
    // Drag a by its title over the middle of c, which has moved up into a's place.
    panel->PictureBar_MouseMove(0, 0, 20, 5);
    panel->PictureBar_MouseDown(1, 0, 20, 5);
    panel->PictureBar_MouseMove(1, 0, 20, 52 + 25);
    ASSERT_EQ(panel->IndexDragAndDropElement, 1);
    for (int i = 0; i < 60; ++i)
        panel->TimerAnimation_Timer();
    EXPECT_EQ(E(2).CurrentY, 0);
    EXPECT_EQ(E(3).CurrentY, 52 + 52 + 10);
    // Far to the side the gap closes again.
    panel->PictureBar_MouseMove(1, 0, 20 + 181, 52 + 25);
    for (int i = 0; i < 60; ++i)
        panel->TimerAnimation_Timer();
    EXPECT_EQ(E(3).CurrentY, 52);
}

TEST_F(PanelTest, KalenderbereicheVomMontagAn)
{
    panel->resize(156, 400);
    struct Fall {
        int jahr, monat;
        const char *erster, *letzter;
    };
    const std::vector<Fall> faelle = {{2010, 2, "gotodate:20100201", "gotodate:20100314"},
                                      {2010, 8, "gotodate:20100726", "gotodate:20100905"}};
    for (const Fall& f : faelle) {
        panel->Clear();
        panel->AddElement("kalender", 2, Kalender(Plattform::DateSerial(f.jahr, f.monat, 15)));
        panel->Paint();
        ASSERT_EQ(E(1).Bereiche.Count(), 53);
        EXPECT_EQ(A(1, 12).Befehl, f.erster);
        EXPECT_EQ(A(1, 53).Befehl, f.letzter);
        EXPECT_EQ(A(1, 5).Text, "Mo");
        EXPECT_TRUE(A(1, 53).Rechtsbündig);
        EXPECT_EQ(A(1, 12).y, 80);
        EXPECT_EQ(A(1, 53).x, 136);
    }
    EXPECT_EQ(A(1, 4).Befehl, "nextmonth");
    EXPECT_EQ(A(1, 4).x, 137);
    EXPECT_EQ(A(1, 4).w, 17);
    EXPECT_EQ(A(1, 2).Befehl, "minmax");
    EXPECT_EQ(A(1, 2).Tooltipptext, "verkleinern/vergrößern");
}
