// The program icons the build renders and installs, and the windows' icon.
#include "shared/ModulSystem.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <gtest/gtest.h>

namespace {

const QString Thema = QStringLiteral(QUINTARO_BIN_DIR "/share/icons/hicolor/");
const int Groessen[] = {16, 22, 24, 32, 48, 64, 128, 256};
const char* const Programme[] = {"quintaro", "nudgebell", "listfetch", "baseforge", "selfrenew",
                                 "recwright", "mendwell", "lowrights"};

QImage Symbol(const char* id, int n)
{
    return QImage(Thema + QStringLiteral("%1x%1/apps/de.velmora.%2.png").arg(n).arg(QLatin1String(id)), "PNG");
}

TEST(Programmsymbole, JedeGroesseUndDieSkalierbareZeichnung)
{
    for (const char* id : Programme) {
        for (const int n : Groessen) {
            const QImage bild = Symbol(id, n);
            ASSERT_FALSE(bild.isNull()) << id << " " << n;
            EXPECT_EQ(bild.size(), QSize(n, n)) << id << " " << n;
            // Transparent around the drawing, opaque inside.
            EXPECT_EQ(bild.pixelColor(0, 0).alpha(), 0) << id << " " << n;
            EXPECT_EQ(bild.pixelColor(n / 2, n / 2).alpha(), 255) << id << " " << n;
        }
        QFile svg(Thema + QStringLiteral("scalable/apps/de.velmora.%1.svg").arg(QLatin1String(id)));
        ASSERT_TRUE(svg.open(QIODevice::ReadOnly)) << id;
        const QByteArray text = svg.readAll();
        EXPECT_TRUE(text.contains("<svg") && !text.contains("{{")) << id;
    }
}

TEST(Programmsymbole, KleineSymboleSindEigeneZeichnungen)
{
    // The small sizes are drawn on their own grid, not the large drawing scaled down.
    for (const int n : {16, 24}) {
        const QImage klein = Symbol("quintaro", n).convertToFormat(QImage::Format_ARGB32);
        const QImage verkleinert =
            Symbol("quintaro", 256).scaled(n, n, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_ARGB32);
        int abweichend = 0;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
                abweichend += qAbs(qAlpha(klein.pixel(x, y)) - qAlpha(verkleinert.pixel(x, y))) > 96 ||
                              qAbs(qBlue(klein.pixel(x, y)) - qBlue(verkleinert.pixel(x, y))) > 96;
        EXPECT_GT(abweichend, n) << n;
    }
    // Each program's emblem tells it apart from the family's mark at every size.
    for (const int n : Groessen)
        EXPECT_NE(Symbol("quintaro", n), Symbol("listfetch", n)) << n;
}

TEST(Programmsymbole, FensterSymbolAusDemProgrammordner)
{
    const QIcon symbol = ModulSystem::Programmsymbol(QStringLiteral("listfetch"), QStringLiteral(QUINTARO_BIN_DIR));
    ASSERT_FALSE(symbol.isNull());
    const QList<QSize> groessen = symbol.availableSizes();
    for (const int n : Groessen)
        EXPECT_TRUE(groessen.contains(QSize(n, n))) << n;
    EXPECT_EQ(symbol.pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32),
              Symbol("listfetch", 16).convertToFormat(QImage::Format_ARGB32));
}

}
