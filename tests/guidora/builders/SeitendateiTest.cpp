// Page files: a page built again with the same text is left as it stands on disk, and
// written whenever its text or the file has changed since.
#include "TestHilfen.h"
#include "guidora/builders/Seitendatei.h"
#include "platform/core/AtomareDatei.h"
#include "platform/core/Laufzeitfehler.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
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

}  // namespace
