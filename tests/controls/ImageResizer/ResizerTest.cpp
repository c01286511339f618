#include "controls/ImageResizer/Resizer.h"
#include "controls/ImageResizer/cDIBSection.h"
#include "TestHilfen.h"
#include "controls/Maushilfen.h"
#include "platform/core/Prompter.h"
#include <QClipboard>
#include <QGuiApplication>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A grey picture from rows of levels, top row first.
QImage Grau(const std::vector<std::vector<int>>& zeilen)
{
    QImage bild(int(zeilen[0].size()), int(zeilen.size()), QImage::Format_RGB32);
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            bild.setPixel(x, y, qRgb(zeilen[y][x], zeilen[y][x], zeilen[y][x]));
    return bild;
}

std::vector<int> Zeile(const QImage& bild, int y)
{
    std::vector<int> w;
    for (int x = 0; x < bild.width(); ++x)
        w.push_back(qBlue(bild.pixel(x, y)));
    return w;
}

class ResizerTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString Pfad(const QString& n) const { return dir.filePath(n); }
    QString Speichern(const QImage& bild, const QString& n) const
    {
        bild.save(Pfad(n));
        return Pfad(n);
    }
    QImage Lesen(const QString& n) const { return QImageReader(Pfad(n)).read(); }
    Resizer r;
};

}

TEST(cDIBSection, LayoutIsBottomUpWithPaddedRows)
{
    cDIBSection d;
    ASSERT_TRUE(d.Create(5, 2));
    EXPECT_EQ(d.BytesPerScanLine(), 16);  // 15 bytes padded to 16
    QImage bild(5, 2, QImage::Format_RGB32);
    bild.fill(qRgb(0, 0, 0));
    bild.setPixel(1, 0, qRgb(30, 20, 10));  // top row
    d.LoadPictureBlt(bild);
    const uint8_t* bits = d.DIBSectionBitsPtr();
    // Row 0 of the bytes is the picture's bottom row; blue, green, red.
    EXPECT_EQ(bits[16 + 3], 10);
    EXPECT_EQ(bits[16 + 4], 20);
    EXPECT_EQ(bits[16 + 5], 30);
    EXPECT_EQ(d.Bild(), bild);
    EXPECT_FALSE(d.Create(0, 3));
}

// Vertical step first, each step rounded with halves to even.
TEST(cDIBSection, BilinearBytesOfThreeByThreeToFourByFour)
{
    cDIBSection d;
    d.CreateFromPicture(Grau({{10, 20, 30}, {11, 21, 31}, {40, 49, 62}}));
    const auto neu = d.Resample(4, 4);
    ASSERT_TRUE(neu);
    const QImage bild = neu->Bild();
    // Bottom row: 44.5 gives 44, 55.5 gives 56.
    EXPECT_EQ(Zeile(bild, 3), (std::vector<int>{40, 44, 49, 56}));
    // Second row from the bottom: the halved columns 25.5 and 46.5 are rounded before
    // the horizontal step, which gives 30 and 40 (not 41).
    EXPECT_EQ(Zeile(bild, 2), (std::vector<int>{26, 30, 35, 40}));
}

TEST(cDIBSection, ResampleToSameSizeIsExactCopyAndTinySourcesFail)
{
    cDIBSection d;
    const QImage quelle = Grau({{1, 2, 3}, {4, 5, 6}});
    d.CreateFromPicture(quelle);
    const auto kopie = d.Resample(2, 3);
    ASSERT_TRUE(kopie);
    EXPECT_EQ(kopie->Bild(), d.Bild());

    cDIBSection schmal;
    schmal.CreateFromPicture(Grau({{1}, {2}, {3}}));
    EXPECT_FALSE(schmal.Resample(6, 2));
    EXPECT_TRUE(schmal.Resample(3, 1));
}

TEST_F(ResizerTest, NewHeightRoundsHalvesToEven)
{
    const QString q = Speichern(Einfarbig(200, 100, Qt::red), QStringLiteral("q.png"));
    const struct {
        int breite, hoehe;
    } faelle[] = {{75, 38}, {85, 42}, {20, 10}};
    for (const auto& f : faelle) {
        ASSERT_TRUE(r.ResizeBikubisch(q, Pfad("z.bmp"), f.breite)) << f.breite;
        const QImage z = Lesen("z.bmp");
        EXPECT_EQ(z.size(), QSize(f.breite, f.hoehe)) << f.breite;
        EXPECT_EQ(z.pixel(3, 3), qRgb(255, 0, 0));
    }
}

TEST_F(ResizerTest, SameWidthWritesThePictureAsLoadedAsBmp)
{
    QImage bild = Grau({{1, 2, 3, 4}, {5, 6, 7, 8}});
    const QString q = Speichern(bild, QStringLiteral("q.png"));
    ASSERT_TRUE(r.ResizeBikubisch(q, Pfad("z.bmp"), 4));
    QFile f(Pfad("z.bmp"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.read(2), QByteArray("BM"));
    EXPECT_EQ(Lesen("z.bmp").convertToFormat(QImage::Format_RGB32), bild);
}

TEST_F(ResizerTest, EnlargingAndTheHeightVariant)
{
    const QString q = Speichern(Einfarbig(10, 5, Qt::blue), QStringLiteral("q.bmp"));
    ASSERT_TRUE(r.ResizeBikubisch(q, Pfad("gross.bmp"), 20));
    EXPECT_EQ(Lesen("gross.bmp").size(), QSize(20, 10));
    ASSERT_TRUE(r.ResizeBikubischH(q, Pfad("h.bmp"), 3));
    EXPECT_EQ(Lesen("h.bmp").size(), QSize(6, 3));  // 2 x 3
}

// The height variant compares the widths only: a width that rounds back to the same
// number leaves the picture as loaded.
TEST_F(ResizerTest, HeightVariantLeavesPictureWhoseWidthStays)
{
    const QString q = Speichern(Einfarbig(50, 200, Qt::green), QStringLiteral("q.png"));
    ASSERT_TRUE(r.ResizeBikubischH(q, Pfad("z.bmp"), 198));  // 49.5 rounds to 50
    EXPECT_EQ(Lesen("z.bmp").size(), QSize(50, 200));
    ASSERT_TRUE(r.ResizeBikubischH(q, Pfad("z.bmp"), 100));
    EXPECT_EQ(Lesen("z.bmp").size(), QSize(25, 100));
}

TEST_F(ResizerTest, ClipboardTakesABitmapAndRefusesADib)
{
    auto p = std::make_shared<SkriptPrompter>();
    Plattform::PrompterSetzen(p);
    cDIBSection d;
    ASSERT_TRUE(d.Create(4, 3));
    EXPECT_FALSE(d.CopyToClipboard(true));
    ASSERT_EQ(p->gezeigt.size(), 1u);
    EXPECT_EQ(p->gezeigt[0].text, QStringLiteral("I don't know how to put a DIB on the clipboard! Copy as bitmap instead!!!"));
    EXPECT_EQ(p->gezeigt[0].stil, Box::OKOnly);
    EXPECT_TRUE(d.CopyToClipboard(false));
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(4, 3));
    EXPECT_EQ(p->gezeigt.size(), 1u);
    Plattform::PrompterSetzen(nullptr);
}

TEST_F(ResizerTest, FailuresAnswerFalseAndLeaveTheTarget)
{
    QFile alt(Pfad("z.bmp"));
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("alt");
    alt.close();
    const QString schmal = Speichern(Einfarbig(1, 10, Qt::red), QStringLiteral("schmal.png"));
    const QString gut = Speichern(Einfarbig(8, 8, Qt::red), QStringLiteral("gut.png"));
    QFile keinBild(Pfad("kein.gif"));
    ASSERT_TRUE(keinBild.open(QIODevice::WriteOnly));
    keinBild.write("GIF89a kaputt");
    keinBild.close();

    EXPECT_FALSE(r.ResizeBikubisch(Pfad("fehlt.png"), Pfad("z.bmp"), 10));
    EXPECT_FALSE(r.ResizeBikubisch(Pfad("kein.gif"), Pfad("z.bmp"), 10));
    EXPECT_FALSE(r.ResizeBikubisch(schmal, Pfad("z.bmp"), 3));
    EXPECT_FALSE(r.ResizeBikubisch(gut, Pfad("z.bmp"), 0));
    EXPECT_FALSE(r.ResizeBikubischH(gut, Pfad("ordner/fehlt/z.bmp"), 4));
    ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
    EXPECT_EQ(alt.readAll(), QByteArray("alt"));
}
