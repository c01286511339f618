// A picture read ahead on a worker is the picture BildLaden reads itself.
#include "guidora/pages/Bildfeld.h"

#include <QImage>
#include <QSaveFile>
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

// A file replaced or written after the worker looked at it is read again when it is
// loaded: the picture shown is the file's content now, never the one before or half of it.
TEST(Bildfeld, EineDanachGeaenderteDateiWirdNeuGelesen)
{
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("hintergrund.png"));
    QImage alt(320, 200, QImage::Format_RGB32), neu(320, 200, QImage::Format_RGB32);
    alt.fill(Qt::red);
    neu.fill(Qt::blue);
    for (const bool ersetzen : {true, false}) {
        SCOPED_TRACE(ersetzen ? "replaced by a new file" : "written over in place");
        ASSERT_TRUE(alt.save(datei, "PNG"));
        Bildfeld::Vorlesen(datei);
        if (ersetzen) {
            QSaveFile f(datei);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            ASSERT_TRUE(neu.save(&f, "PNG"));
            ASSERT_TRUE(f.commit());
        } else {
            // Another size, so the change shows even within one tick of the file clock.
            QImage groesser(321, 200, QImage::Format_RGB32);
            groesser.fill(Qt::green);
            ASSERT_TRUE(groesser.save(datei, "PNG"));
        }
        Bildfeld b;
        ASSERT_TRUE(b.BildLaden(datei));
        QImage gezeigt = b.Bild().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(gezeigt.pixel(0, 0), ersetzen ? neu.pixel(0, 0) : qRgb(0, 255, 0));
    }
}
