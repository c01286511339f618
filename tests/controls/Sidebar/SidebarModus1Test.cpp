// Composed faces: base face, logo, caption, cache and frame.
#include "controls/Sidebar/Sidebar.h"
#include "TestHilfen.h"
#include "controls/Maushilfen.h"
#include <gtest/gtest.h>
#include <cstdlib>

namespace {

constexpr int B = 160, H = 30;
const QColor Normal(240, 240, 240), Ueber(255, 255, 255), Gedrueckt(200, 220, 255);

class SidebarModus1Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        s.resize(B, 200);
        s.ButtonPaintMode = 1;
        Logos();
    }
    void Logos()
    {
        QImage logo = Einfarbig(20, 20, QColor(255, 0, 255));
        for (int y = 5; y < 15; ++y)
            for (int x = 5; x < 15; ++x)
                logo.setPixel(x, y, qRgb(0, 128, 0));
        s.AddSenderLogo(QStringLiteral("L"), logo);
        s.AddSenderLogo(QStringLiteral("L"), Einfarbig(20, 20, Qt::red));  // duplicate: ignored
        s.AddSenderLogo(QString(), logo);
    }
    void Einrichten(bool logos, bool links)
    {
        s.SetButtons(Einfarbig(B, H, Normal), Einfarbig(B, H, Ueber), Einfarbig(B, H, Gedrueckt), 0, 0xFF0000,
                     0x0000FF, logos, links, QStringLiteral("Keine Solche Schrift"), 9, true, 4, 5);
    }
    // First and last column of the face that holds caption ink.
    std::pair<int, int> Schriftspalten(const QImage& bild, int oben, int ab = 0) const
    {
        int erste = -1, letzte = -1;
        for (int x = ab; x < B; ++x)
            for (int y = oben + 1; y < oben + H - 1; ++y) {
                const QRgb p = bild.pixel(x, y), grund = bild.pixel(1, y);
                if (std::abs(qRed(p) - qRed(grund)) > 100 || std::abs(qGreen(p) - qGreen(grund)) > 100
                    || std::abs(qBlue(p) - qBlue(grund)) > 100) {
                    if (erste < 0)
                        erste = x;
                    letzte = x;
                }
            }
        return {erste, letzte};
    }
    Sidebar s;
};

}

TEST_F(SidebarModus1Test, PaintingBeforeSetButtonsFails)
{
    s.AddButton2(QStringLiteral("ARD"), {}, {}, QStringLiteral("a"), true, {}, {});
    const Laufzeitfehler f = FehlerVon([&] { s.Paint(); });
    EXPECT_EQ(f.Nummer, 1);
    EXPECT_EQ(f.Quelle, QStringLiteral("Sidebar"));
    EXPECT_EQ(f.Beschreibung, QStringLiteral("SetButtons muss zuerst aufgerufen werden."));
}

TEST_F(SidebarModus1Test, CaptionsAreCentredOrStartThreePixelsRightOfTheLogoSpace)
{
    Einrichten(false, false);
    s.AddButton2(QStringLiteral("ZDF"), {}, {}, QStringLiteral("z"), true, {}, {});
    s.AddButton2(QStringLiteral("Ein sehr langer Sendername, der nicht passt"), {}, {}, QStringLiteral("l"), true, {}, {});
    s.Paint();
    const auto [e1, l1] = Schriftspalten(s.StreifenBild(), 0);
    EXPECT_NEAR((e1 + l1) / 2.0, B / 2.0, 3);
    const auto [e2, l2] = Schriftspalten(s.StreifenBild(), H);
    EXPECT_LE(e2, 3 + 2);
    EXPECT_GE(e2, 3);
    EXPECT_GE(l2, B - 4);  // runs to the face's edge

    // With logos the space starts at PosX + 33; left-aligned captions start there + 3.
    s.Clear();
    Logos();
    Einrichten(true, true);
    s.AddButton2(QStringLiteral("ZDF"), QStringLiteral("L"), {}, QStringLiteral("z"), true, {}, {});
    s.Paint();
    const QImage bild = s.StreifenBild();
    const auto [e3, l3] = Schriftspalten(bild, 0, 4 + 20);  // right of the logo
    EXPECT_GE(e3, 4 + 33 + 3);
    EXPECT_LE(e3, 4 + 33 + 3 + 2);
    // The logo sits at (4, 5); magenta lets the base face through.
    EXPECT_EQ(bild.pixel(4 + 7, 5 + 7) & 0xFFFFFF, 0x008000u);
    EXPECT_EQ(bild.pixel(4 + 1, 5 + 1), Normal.rgb());
}

TEST_F(SidebarModus1Test, FacesFollowStatusAndHoverAndTheNormalFaceIsCached)
{
    Einrichten(false, false);
    s.AddButton2(QStringLiteral("ARD"), {}, {}, QStringLiteral("a"), true, QStringLiteral("1"), {});
    s.Paint();
    EXPECT_EQ(s.StreifenBild().pixel(1, 1), Normal.rgb());
    auto& b = *s.Buttons(1);
    s.PaintButton2(b, true);
    EXPECT_EQ(s.StreifenBild().pixel(1, 1), Ueber.rgb());
    b.Status = tbrPressed;
    s.PaintButton2(b, true);
    EXPECT_EQ(s.StreifenBild().pixel(1, 1), Gedrueckt.rgb());

    // A changed caption shows only in faces that are composed anew.
    b.Status = tbrUnpressed;
    s.Paint();
    const QImage vorher = s.StreifenBild();
    b.Text = QStringLiteral("WWWWWWWW");
    s.Paint();
    EXPECT_EQ(s.StreifenBild(), vorher);
    QImage ziel(B, H, QImage::Format_RGB32);
    s.PaintButton2b(b, true, &ziel, 0, 0);
    EXPECT_GT(Schriftspalten(ziel, 0).second - Schriftspalten(ziel, 0).first,
              Schriftspalten(vorher, 0).second - Schriftspalten(vorher, 0).first);
}

TEST_F(SidebarModus1Test, FramedButtonsShowTheFrameCachedOrNot)
{
    Einrichten(false, false);
    s.AddButton2(QStringLiteral("A"), {}, {}, QStringLiteral("a"), true, {}, {});
    s.AddButton2(QStringLiteral("B"), {}, {}, QStringLiteral("b"), true, {}, {});
    s.Buttons(1)->Border = true;
    s.Paint();  // not cached yet at the first paint
    EXPECT_EQ(s.StreifenBild().pixel(0, 0) & 0xFFFFFF, 0u);
    EXPECT_EQ(s.StreifenBild().pixel(B - 1, H - 1) & 0xFFFFFF, 0u);
    EXPECT_EQ(s.StreifenBild().pixel(0, H) , Normal.rgb());
    s.Paint();  // from the cache, framed again
    EXPECT_EQ(s.StreifenBild().pixel(5, H - 1) & 0xFFFFFF, 0u);
    s.Buttons(1)->Border = false;
    s.Paint();  // the cache never holds the frame
    EXPECT_EQ(s.StreifenBild().pixel(0, 0), Normal.rgb());
}
