// The pictures the build renders into the program folder.
#include "Bilderliste.h"
#include "guidora/pages/ModulErsatzbilder.h"

#include <QFileInfo>
#include <QImageReader>
#include <gtest/gtest.h>

namespace {

const QString Ordner = QStringLiteral(QUINTARO_BIN_DIR "/");

TEST(Bilder, JedesBildHatNameGroesseUndFormat)
{
    const auto liste = Bilderliste();
    ASSERT_GE(liste.size(), 11u);
    for (const auto& [name, groesse] : liste) {
        QImageReader leser(Installiert + name);
        const QString endung = QFileInfo(name).suffix();
        // The content, not the name, decides the format.
        leser.setDecideFormatFromContent(true);
        const QByteArray format = leser.format();
        EXPECT_EQ(format, endung == QLatin1String("jpg") ? QByteArray("jpeg") : endung.toLatin1()) << name.toStdString();
        const QImage bild = leser.read();
        ASSERT_FALSE(bild.isNull()) << name.toStdString();
        EXPECT_EQ(bild.size(), groesse) << name.toStdString();
        // A rendered picture is never one flat colour, except a spacer, which is all clear.
        const QImage argb = bild.convertToFormat(QImage::Format_ARGB32);
        bool verschieden = false, klar = true;
        for (int y = 0; y < argb.height(); ++y)
            for (int x = 0; x < argb.width(); ++x) {
                verschieden = verschieden || argb.pixel(x, y) != argb.pixel(0, 0);
                klar = klar && qAlpha(argb.pixel(x, y)) == 0;
            }
        EXPECT_TRUE(verschieden || klar) << name.toStdString();
    }
}

TEST(Bilder, ZustaendeSindEigeneBilderUndWerdenGeladen)
{
    const QImage normal(Ordner + QStringLiteral("gifs/velmora4_back-normal.gif"));
    const QImage gedrueckt(Ordner + QStringLiteral("gifs/velmora4_back-gedrueckt.gif"));
    ASSERT_FALSE(normal.isNull());
    EXPECT_NE(normal, gedrueckt);
    // A GIF keeps the rounded corners transparent.
    EXPECT_EQ(normal.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(normal.pixelColor(14, 13).alpha(), 255);
    // The picture lookup takes the installed file, not a stand-in.
    for (const char* name : {"velmora4_back-normal.gif", "velmora_symbol-bew3.gif"})
        EXPECT_EQ(ModulErsatzbilder::Bildpfad(Ordner, QLatin1String(name)), Ordner + QStringLiteral("gifs/") + QLatin1String(name));
}

}
