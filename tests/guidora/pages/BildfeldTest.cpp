// A picture read ahead on a worker is the picture BildLaden reads itself.
#include "guidora/pages/Bildfeld.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Bildfeld, VorgelesenWieSelbstGelesen)
{
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("hintergrund.jpg"));
    QImage quelle(640, 400, QImage::Format_RGB32);
    for (int y = 0; y < quelle.height(); ++y)
        for (int x = 0; x < quelle.width(); ++x)
            quelle.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    ASSERT_TRUE(quelle.save(datei, "JPG"));

    Bildfeld selbst, vorab;
    ASSERT_TRUE(selbst.BildLaden(datei));
    Bildfeld::Vorlesen(datei);
    ASSERT_TRUE(vorab.BildLaden(datei));
    EXPECT_EQ(vorab.Bild().toImage(), selbst.Bild().toImage());

    // A file the worker found missing is read when it is loaded; one missing then too fails
    // as before, with no picture.
    const QString spaeter = ordner.filePath(QStringLiteral("spaeter.jpg"));
    Bildfeld::Vorlesen(spaeter);
    Bildfeld fehlt;
    fehlt.BildSetzen(selbst.Bild());
    EXPECT_FALSE(fehlt.BildLaden(spaeter));
    EXPECT_FALSE(fehlt.HatBild());
    Bildfeld::Vorlesen(spaeter);
    ASSERT_TRUE(quelle.save(spaeter, "JPG"));
    Bildfeld da;
    EXPECT_TRUE(da.BildLaden(spaeter));
    EXPECT_EQ(da.Bild().toImage(), selbst.Bild().toImage());
}
