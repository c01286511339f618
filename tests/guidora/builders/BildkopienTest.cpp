// Scaled copies of pictures: written once, renewed when their source or the copy changes,
// and never two pictures under one name.
#include "TestHilfen.h"
#include "guidora/builders/Bildkopien.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString Bild(const QTemporaryDir& dir, const QString& name, int breite, int hoehe, QColor farbe = Qt::blue)
{
    QImage b(breite, hoehe, QImage::Format_RGB32);
    b.fill(farbe);
    const QString pfad = dir.filePath(name);
    b.save(pfad, "PNG");
    return pfad;
}

QStringList Kopien(const QString& ordner) { return QDir(ordner).entryList({QStringLiteral("bild*.bmp")}, QDir::Files); }

TEST(Bildkopien, ACopyIsWrittenOnceAndRenewedWhenItsSourceOrItselfChanges)
{
    QTemporaryDir dir;
    const QString temp = dir.filePath(QStringLiteral("Temp"));
    const QString quelle = Bild(dir, QStringLiteral("a.png"), 40, 20);

    const QString eins = Bildkopien::Verkleinert(quelle, 0, 10, temp);
    EXPECT_TRUE(eins.startsWith(temp + QStringLiteral("/bild")));
    EXPECT_EQ(QImage(eins).size(), QSize(20, 10));
    EXPECT_EQ(Bildkopien::Verkleinert(quelle, 0, 10, temp), eins);
    const QString breit = Bildkopien::Verkleinert(quelle, 30, 0, temp);
    EXPECT_NE(breit, eins);
    EXPECT_EQ(QImage(breit).size(), QSize(30, 15));
    EXPECT_EQ(Kopien(temp).size(), 2);

    // A changed source gets a new copy; the old one goes.
    Bild(dir, QStringLiteral("a.png"), 80, 20, Qt::red);
    const QString neu = Bildkopien::Verkleinert(quelle, 0, 10, temp);
    EXPECT_NE(neu, eins);
    EXPECT_FALSE(QFile::exists(eins));
    EXPECT_EQ(QImage(neu).size(), QSize(40, 10));

    // A copy deleted or overwritten by someone else is written again.
    QFile::remove(neu);
    const QString wieder = Bildkopien::Verkleinert(quelle, 0, 10, temp);
    EXPECT_EQ(QImage(wieder).size(), QSize(40, 10));
    QImage(3, 3, QImage::Format_RGB32).save(wieder, "BMP");
    EXPECT_EQ(QImage(Bildkopien::Verkleinert(quelle, 0, 10, temp)).size(), QSize(40, 10));

    EXPECT_EQ(Bildkopien::Verkleinert(dir.filePath(QStringLiteral("fehlt.png")), 0, 10, temp), dir.filePath(QStringLiteral("fehlt.png")));
}

TEST(Bildkopien, ManyPicturesKeepTheirOwnNamesAndTheOldestCopiesGo)
{
    QTemporaryDir dir;
    const QString temp = dir.filePath(QStringLiteral("Temp"));
    QStringList kopien;
    for (int i = 0; i < 450; ++i)
        kopien << Bildkopien::Verkleinert(Bild(dir, QStringLiteral("p%1.png").arg(i), 4, 2), 0, 1, temp);
    EXPECT_EQ(QSet<QString>(kopien.begin(), kopien.end()).size(), 450);
    EXPECT_EQ(Kopien(temp).size(), 400);
    EXPECT_FALSE(QFile::exists(kopien.first()));
    for (int i = 50; i < 450; ++i)
        EXPECT_TRUE(QFile::exists(kopien[i])) << i;
}

}  // namespace
