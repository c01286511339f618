// Page files: a page built again with the same text is left as it stands on disk, and
// written whenever its text or the file has changed since.
#include "TestHilfen.h"
#include "guidora/builders/Seitendatei.h"
#include "platform/core/AtomareDatei.h"
#include "platform/core/Laufzeitfehler.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>
#include <sys/stat.h>

namespace {

ino_t Inode(const QString& pfad)
{
    struct stat st {};
    return ::stat(QFile::encodeName(pfad).constData(), &st) == 0 ? st.st_ino : 0;
}

QByteArray Lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(fehlt)");
}

void Bauen(const QString& pfad, const QString& text)
{
    Seitendatei f(pfad);
    f.Zeile(text);
    f.Schliessen();
}

TEST(Seitendatei, TheSameTextIsNotWrittenAgainWhileTheFileIsUnchanged)
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("aktuell.html"));
    Bauen(pfad, QStringLiteral("Grüße"));
    EXPECT_EQ(Lesen(pfad), QByteArray("Gr\xfc\xdf" "e\r\n"));
    const ino_t erst = Inode(pfad);
    Bauen(pfad, QStringLiteral("Grüße"));
    EXPECT_EQ(Inode(pfad), erst);

    // Changed in place by someone else, same size: written again.
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.write("XXXXXXX");
    }
    Bauen(pfad, QStringLiteral("Grüße"));
    EXPECT_EQ(Lesen(pfad), QByteArray("Gr\xfc\xdf" "e\r\n"));

    // Removed, or replaced by another file: written again.
    QFile::remove(pfad);
    Bauen(pfad, QStringLiteral("Grüße"));
    EXPECT_EQ(Lesen(pfad), QByteArray("Gr\xfc\xdf" "e\r\n"));
    QFile::remove(pfad);
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("anders\r\n");
    }
    Bauen(pfad, QStringLiteral("Grüße"));
    EXPECT_EQ(Lesen(pfad), QByteArray("Gr\xfc\xdf" "e\r\n"));

    // A new text is written, and a page that can no longer be written still fails.
    Bauen(pfad, QStringLiteral("neu"));
    EXPECT_EQ(Lesen(pfad), QByteArray("neu\r\n"));
    Plattform::SchreibschutzSimulieren(dir.path());
    EXPECT_THROW(Bauen(pfad, QStringLiteral("neu")), Laufzeitfehler);
    Plattform::SchreibschutzSimulieren(QString());
    EXPECT_EQ(Lesen(pfad), QByteArray("neu\r\n"));
}


TEST(Seitendatei, ALargePieceIsWrittenAsItIsAndComparedByItsBytes)
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("tabelle-d.html"));
    const QByteArray zellen(300000, 'z');
    auto mitStueck = [&](const QByteArray& stueck) {
        Seitendatei f(pfad);
        f.Zeile(QStringLiteral("<table>"));
        f.ZeileCp1252(stueck);
        f.Zeile(QStringLiteral("</table>"));
        f.Schliessen();
    };
    const QByteArray erwartet = "<table>\r\n" + zellen + "\r\n</table>\r\n";
    mitStueck(zellen);
    EXPECT_EQ(Lesen(pfad), erwartet);
    const ino_t erst = Inode(pfad);
    // The same bytes, cut otherwise: the page stands.
    Bauen(pfad, QString::fromLatin1(erwartet.chopped(2)));
    EXPECT_EQ(Inode(pfad), erst);
    // One byte of the piece changed: written.
    QByteArray anders = zellen;
    anders[150000] = 'y';
    mitStueck(anders);
    EXPECT_EQ(Lesen(pfad), "<table>\r\n" + anders + "\r\n</table>\r\n");
}

// The next build of a page starts with room for its own text, long or short, so a page of
// hundreds of rows does not copy its bytes again at every doubling; a large piece shared
// with other pages is written from where it is and takes no room there.
TEST(Seitendatei, TheNextBuildHasRoomForThePagesOwnText)
{
    QTemporaryDir dir;
    const QByteArray stueck(300000, 's');
    for (const qsizetype eigen : {qsizetype(10000), qsizetype(300000)})
        for (const bool mitStueck : {false, true}) {
            const QString pfad = dir.filePath(QStringLiteral("seite-%1-%2.html").arg(eigen).arg(mitStueck));
            {
                Seitendatei f(pfad);
                f.Zeile(QString(eigen, u'e'));
                if (mitStueck)
                    f.ZeileCp1252(stueck);
                f.Zeile(QStringLiteral("</html>"));
                f.Schliessen();
            }
            Seitendatei f(pfad);
            EXPECT_GE(f.Puffer().capacity(), eigen) << eigen << (mitStueck ? " with a large piece" : "");
            EXPECT_LT(f.Puffer().capacity(), eigen * 2) << eigen << (mitStueck ? " with a large piece" : "");
        }
}

// The files of one view closed together: each gets its bytes, the large ones written side by
// side; one that cannot be written raises after the others were written, an unchanged one
// stands.
TEST(Seitendatei, FilesClosedTogetherAreEachWrittenAndAFailureRaisesAfterTheOthers)
{
    QTemporaryDir dir, gesperrt;
    const QByteArray zellen(300000, 'z');
    const QStringList namen = {dir.filePath(QStringLiteral("tabelle.html")), dir.filePath(QStringLiteral("tabelle-b.html")),
                               gesperrt.filePath(QStringLiteral("tabelle-c.html")), dir.filePath(QStringLiteral("tabelle-d.html"))};
    auto bauen = [&](char marke) {
        std::vector<std::unique_ptr<Seitendatei>> seiten;
        for (const QString& n : namen) {
            seiten.push_back(std::make_unique<Seitendatei>(n));
            seiten.back()->Zeile(QString(QLatin1Char(marke)));
            if (n != namen[0])
                seiten.back()->ZeileCp1252(zellen);
        }
        Seitendatei::AlleSchliessen({seiten[0].get(), seiten[1].get(), seiten[2].get(), seiten[3].get()});
    };
    auto inhalt = [&](const QString& n, char marke) {
        return QByteArray(1, marke) + "\r\n" + (n == namen[0] ? QByteArray() : zellen + "\r\n");
    };
    for (const char marke : {'a', 'b'}) {
        bauen(marke);
        for (const QString& n : namen)
            EXPECT_EQ(Lesen(n), inhalt(n, marke)) << qPrintable(n);
    }
    std::vector<ino_t> vorher;
    for (const QString& n : namen)
        vorher.push_back(Inode(n));
    bauen('b');
    for (qsizetype i = 0; i < namen.size(); ++i)
        EXPECT_EQ(Inode(namen[i]), vorher[std::size_t(i)]) << qPrintable(namen[i]);

    Plattform::SchreibschutzSimulieren(gesperrt.path());
    try {
        bauen('c');
        ADD_FAILURE() << "no error";
    } catch (const Laufzeitfehler& e) {
        EXPECT_EQ(e.Nummer, 75);
        EXPECT_TRUE(e.Beschreibung.contains(namen[2])) << qPrintable(e.Beschreibung);
    }
    Plattform::SchreibschutzSimulieren(QString());
    for (const QString& n : namen)
        EXPECT_EQ(Lesen(n), inhalt(n, n == namen[2] ? 'b' : 'c')) << qPrintable(n);
    // The refused file is written by the next build.
    bauen('c');
    EXPECT_EQ(Lesen(namen[2]), inhalt(namen[2], 'c'));
}

}  // namespace
