// Replaying one print command: the margin clamping of each kind and the layer passes.
#include "Druckhilfen.h"

#include "guidora/print/cPrintBefehl.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

constexpr float L = 10, R = 10, O = 15, U = 15;   // printable: x 10..200, y 15..282

TEST(PrintBefehl, TextIsPrintedOnlyWhenThePositionLiesInsideTheMarginsBoundsIncluded)
{
    struct Fall {
        double x, y;
        bool gedruckt;
    } faelle[] = {{200, 100, true}, {10, 15, true}, {9.9, 100, false}, {50, 282, true}, {50, 282.1, false}};
    for (const Fall& f : faelle) {
        Aufzeichnungsziel ziel;
        ziel.CurrentX = f.x;
        ziel.CurrentY = f.y;
        cPrintBefehl text = BefehlText(QStringLiteral("Tagesschau"), false, RGBWert(1, 2, 3));
        text.Execute(ziel, L, R, O, U);
        EXPECT_EQ(ziel.ForeColor, RGBWert(1, 2, 3)) << "colour is set also when nothing is printed";
        EXPECT_EQ(ziel.texte.size(), f.gedruckt ? 1u : 0u) << f.x << "/" << f.y;
        EXPECT_DOUBLE_EQ(ziel.CurrentX, f.gedruckt ? f.x + 10 : f.x) << "the position moves only after printing";
    }
}

TEST(PrintBefehl, LineEndMovesToTheTargetsLeftEdgeNotTheMargin)
{
    Aufzeichnungsziel ziel;
    ziel.CurrentX = 50;
    ziel.CurrentY = 20;
    cPrintBefehl text = BefehlText(QStringLiteral("x"), true, 0);
    text.Execute(ziel, L, R, O, U);
    EXPECT_DOUBLE_EQ(ziel.CurrentX, 0);
    EXPECT_DOUBLE_EQ(ziel.CurrentY, 23);
}

TEST(PrintBefehl, PositionsAreClampedAndWrittenBack)
{
    struct Fall {
        cPrintBefehl befehl;
        float rechts;   // right margin
        double erwartet;
    } faelle[] = {{BefehlCurrentX(3), R, 10}, {BefehlCurrentX(250), R, 200}, {BefehlCurrentY(2), R, 15},
                  {BefehlCurrentY(290), R, 282}, {BefehlCurrentX(100), 205, 5}};   // negative width: upper bound last
    for (Fall& f : faelle) {
        Aufzeichnungsziel ziel;
        f.befehl.Execute(ziel, L, f.rechts, O, U);
        EXPECT_FLOAT_EQ(float(f.befehl.Wert.ToDouble()), float(f.erwartet));
        const double stand = f.befehl.Befehl == cPrintBefehl::CurrentX ? ziel.CurrentX : ziel.CurrentY;
        EXPECT_FLOAT_EQ(float(stand), float(f.erwartet));
    }
}

TEST(PrintBefehl, BoxesAreClampedOnOneSideEachAndLineWithFillOnlyDrawsNothing)
{
    Aufzeichnungsziel ziel;
    cPrintBefehl box = BefehlLinie(50, 20, 230, 300, 0, true, true, 0);
    box.Execute(ziel, L, R, O, U);
    ASSERT_EQ(ziel.striche.size(), 1u);
    EXPECT_FLOAT_EQ(box.x2, 200);
    EXPECT_FLOAT_EQ(box.y2, 282);
    EXPECT_TRUE(ziel.striche[0].fuellen);

    cPrintBefehl links = BefehlLinie(2, 20, 5, 30, 0, false, false, 0);
    links.Execute(ziel, L, R, O, U);
    EXPECT_FLOAT_EQ(links.x1, 10);
    EXPECT_FLOAT_EQ(links.x2, 5) << "only x1 is raised";

    cPrintBefehl nichts = BefehlLinie(50, 20, 60, 30, 0, false, true, 0);
    nichts.Execute(ziel, L, R, O, U);
    cPrintBefehl ohneArt;
    ohneArt.Execute(ziel, L, R, O, U);
    EXPECT_EQ(ziel.striche.size(), 2u);
}

TEST(PrintBefehl, PicturesMoveInsideKeepingTheirSizeAndMissingFilesPaintTheBackground)
{
    Aufzeichnungsziel ziel;
    cPrintBefehl bild = BefehlBild(QStringLiteral("/gibt/es/nicht.gif"), 190, 20, 220, 30, RGBWert(235, 235, 235), 0);
    bild.Execute(ziel, L, R, O, U);
    EXPECT_FLOAT_EQ(bild.x1, 170);
    EXPECT_FLOAT_EQ(bild.x2, 200);
    ASSERT_EQ(ziel.bilder.size(), 1u);
    EXPECT_EQ(ziel.bilder[0].ecke, qRgb(235, 235, 235));
}

TEST(PrintBefehl, MagentaPixelsShowTheBackground)
{
    QTemporaryDir ordner;
    QImage bild(2, 1, QImage::Format_RGB32);
    bild.setPixel(0, 0, qRgb(255, 0, 255));
    bild.setPixel(1, 0, qRgb(0, 0, 0));
    const QString datei = ordner.filePath(QStringLiteral("b.gif"));
    ASSERT_TRUE(bild.save(datei, "PNG"));   // read by content, whatever the name says

    struct Fang : Aufzeichnungsziel {
        QImage zuletzt;
        void PaintPicture(const QImage& b, double x, double y, double w, double h) override
        {
            zuletzt = b;
            Aufzeichnungsziel::PaintPicture(b, x, y, w, h);
        }
    } ziel;
    cPrintBefehl befehl = BefehlBild(datei, 20, 20, 30, 25, RGBWert(255, 255, 255), 0);
    befehl.Execute(ziel, L, R, O, U);
    EXPECT_EQ(ziel.zuletzt.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(ziel.zuletzt.pixel(1, 0), qRgb(0, 0, 0));
}

TEST(PrintBefehl, LayersReplayBackgroundThenNormalThenTopAndSkipOthers)
{
    PrintBefehlListe liste{BefehlLinie(20, 20, 30, 30, 1, false, false, 1), BefehlLinie(20, 20, 30, 30, 2, false, false, 0),
                           BefehlLinie(20, 20, 30, 30, 3, false, false, -1), BefehlLinie(20, 20, 30, 30, 4, false, false, 2),
                           BefehlLinie(20, 20, 30, 30, 5, false, false, -1)};
    Aufzeichnungsziel ziel;
    BefehleAbspielen(liste, ziel, L, R, O, U);
    std::vector<int32_t> farben;
    for (const auto& s : ziel.striche)
        farben.push_back(s.farbe);
    EXPECT_EQ(farben, (std::vector<int32_t>{3, 5, 2, 1}));
}

}
