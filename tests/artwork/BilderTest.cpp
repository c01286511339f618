// The pictures the build renders into the program folder.
#include "guidora/pages/ModulErsatzbilder.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {

struct Eintrag {
    QString name;
    QSize groesse;
};

std::vector<Eintrag> Liste()
{
    std::vector<Eintrag> liste;
    QFile f(QStringLiteral(QUINTARO_SOURCE_DIR "/artwork/bilder.txt"));
    if (!f.open(QIODevice::ReadOnly))
        return liste;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString zeile = in.readLine().trimmed();
        if (zeile.isEmpty() || zeile.startsWith(QLatin1Char('#')))
            continue;
        const QStringList teile = zeile.split(QRegularExpression(QStringLiteral("\\s+")));
        if (teile.size() >= 4)
            liste.push_back({teile[1], QSize(teile[2].toInt(), teile[3].toInt())});
    }
    return liste;
}

const QString Ordner = QStringLiteral(QUINTARO_BIN_DIR "/");

TEST(Bilder, JedesBildHatNameGroesseUndFormat)
{
    const auto liste = Liste();
    ASSERT_GE(liste.size(), 11u);
    for (const Eintrag& e : liste) {
        QImageReader leser(Ordner + QStringLiteral("gifs/") + e.name);
        const QString endung = QFileInfo(e.name).suffix();
        // The content, not the name, decides the format.
        leser.setDecideFormatFromContent(true);
        const QByteArray format = leser.format();
        EXPECT_EQ(format, endung == QLatin1String("jpg") ? QByteArray("jpeg") : endung.toLatin1()) << e.name.toStdString();
        const QImage bild = leser.read();
        ASSERT_FALSE(bild.isNull()) << e.name.toStdString();
        EXPECT_EQ(bild.size(), e.groesse) << e.name.toStdString();
        // A rendered picture is never one flat colour, except a spacer, which is all clear.
        const QImage argb = bild.convertToFormat(QImage::Format_ARGB32);
        bool verschieden = false, klar = true;
        for (int y = 0; y < argb.height(); ++y)
            for (int x = 0; x < argb.width(); ++x) {
                verschieden = verschieden || argb.pixel(x, y) != argb.pixel(0, 0);
                klar = klar && qAlpha(argb.pixel(x, y)) == 0;
            }
        EXPECT_TRUE(verschieden || klar) << e.name.toStdString();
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
