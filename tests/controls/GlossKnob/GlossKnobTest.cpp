#include "controls/GlossKnob/GlossKnob.h"
#include "TestHilfen.h"
#include "controls/Maushilfen.h"
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class GlossKnobTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Einfarbig(30, 20, Qt::red).save(dir.filePath("n.png"));
        Einfarbig(40, 25, Qt::green).save(dir.filePath("o.png"));
        Einfarbig(40, 25, Qt::blue).save(dir.filePath("d.png"));
        k.LoadPictureNormal(dir.filePath("n.png"));
        k.LoadPictureMouseOver(dir.filePath("o.png"));
        k.LoadPictureMouseDown(dir.filePath("d.png"));
        knopf = k.findChild<QLabel*>(QStringLiteral("PictureButton"));
        ASSERT_TRUE(knopf);
    }
    QRgb Face() const { return k.Bild().pixel(1, 1); }
    // Records the events in the order raised: "Click", "Up<Button>,<Shift>".
    void Mitschreiben()
    {
        QObject::connect(&k, &GlossKnob::Click, [this] { ereignisse << QStringLiteral("Click"); });
        QObject::connect(&k, &GlossKnob::MouseUp, [this](int16_t b, int16_t s) {
            ereignisse << QStringLiteral("Up%1,%2").arg(b).arg(s);
        });
    }
    QTemporaryDir dir;
    GlossKnob k;
    QLabel* knopf = nullptr;
    QStringList ereignisse;
};

const QRgb Rot = qRgb(255, 0, 0), Gruen = qRgb(0, 255, 0), Blau = qRgb(0, 0, 255);

}

TEST_F(GlossKnobTest, OnlyTheNormalFaceSizesTheControl)
{
    EXPECT_EQ(k.size(), QSize(30, 20));
    EXPECT_EQ(Face(), Rot);
    k.LoadPictureMouseOver(dir.filePath("d.png"));
    EXPECT_EQ(k.size(), QSize(30, 20));
    EXPECT_EQ(Face(), Rot);
}

TEST_F(GlossKnobTest, LeftClickShowsPressedFaceThenRaisesClickBeforeMouseUp)
{
    Mitschreiben();
    Maus::Druck(knopf, {5, 5});
    EXPECT_EQ(Face(), Blau);
    // Released away from the button: the capture still delivers it.
    Maus::Los(knopf, {200, 200}, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(Face(), Rot);
    EXPECT_EQ(ereignisse, (QStringList{"Click", "Up1,3"}));
}

TEST_F(GlossKnobTest, RightButtonRaisesOnlyMouseUpAndKeepsTheFace)
{
    Mitschreiben();
    Maus::Druck(knopf, {5, 5}, Qt::RightButton);
    EXPECT_EQ(Face(), Rot);
    Maus::Los(knopf, {5, 5}, Qt::RightButton, Qt::AltModifier);
    EXPECT_EQ(ereignisse, (QStringList{"Up2,4"}));
    EXPECT_EQ(Face(), Rot);
}

TEST_F(GlossKnobTest, HoverFaceAndHandOnlyWhileTracking)
{
    Maus::Betreten(knopf);
    EXPECT_EQ(Face(), Rot);
    EXPECT_EQ(knopf->cursor().shape(), Qt::ArrowCursor);
    k.SubclassingAus();  // without a previous start: nothing happens
    EXPECT_FALSE(k.SubclassingAktiv());

    k.SubclassingEin();
    Maus::Betreten(knopf);
    EXPECT_EQ(Face(), Gruen);
    EXPECT_EQ(knopf->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(knopf->cursor().hotSpot(), QPoint(12, 5));

    // Held down: no hover face, the hand still comes.
    Maus::Druck(knopf, {5, 5});
    Maus::Bewegen(knopf, {6, 6}, Qt::LeftButton);
    EXPECT_EQ(Face(), Blau);
    // After the release the normal face stays until the next hover notification.
    Maus::Los(knopf, {6, 6});
    EXPECT_EQ(Face(), Rot);
    Maus::Bewegen(knopf, {7, 7});
    EXPECT_EQ(Face(), Gruen);
    Maus::Verlassen(knopf);
    EXPECT_EQ(Face(), Rot);
    EXPECT_EQ(knopf->cursor().shape(), Qt::ArrowCursor);

    k.SubclassingAus();
    Maus::Betreten(knopf);
    EXPECT_EQ(Face(), Rot);
}

TEST_F(GlossKnobTest, BadPictureFailsAndKeepsTheFace)
{
    EXPECT_EQ(FehlernummerVon([&] { k.LoadPictureNormal(dir.filePath("fehlt.gif")); }), 53);
    EXPECT_EQ(Face(), Rot);
    EXPECT_EQ(k.size(), QSize(30, 20));
}

TEST_F(GlossKnobTest, TransparentPartsShowWhite)
{
    QImage bild(4, 4, QImage::Format_ARGB32);
    bild.fill(Qt::transparent);
    bild.save(dir.filePath("t.png"));
    k.LoadPictureNormal(dir.filePath("t.png"));
    EXPECT_EQ(k.Bild().pixel(1, 1), qRgb(255, 255, 255));
    EXPECT_EQ(k.grab().toImage().pixel(1, 1) & 0xFFFFFF, 0xFFFFFFu);
}
