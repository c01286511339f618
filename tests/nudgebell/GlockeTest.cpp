// The tray bell: the program folder's pictures, else the drawn bell.
#include "NudgebellHilfen.h"

#include "nudgebell/FormTermin.h"
#include "platform/core/Programmordner.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

namespace {

class GlockeTest : public MitWeckora {};

QImage Argb(const QIcon& icon) { return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32); }

TEST_F(GlockeTest, BildAusDemProgrammordnerSonstGezeichnet)
{
    const QString gebaut = QStringLiteral(QUINTARO_BIN_DIR "/gifs/");
    const QImage normal = QImage(gebaut + QStringLiteral("nudgebell-normal.png")).convertToFormat(QImage::Format_ARGB32);
    const QImage blinken = QImage(gebaut + QStringLiteral("nudgebell-blinken.png")).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(normal.isNull());
    ASSERT_FALSE(blinken.isNull());

    const QString vorher = Plattform::Programmordner();
    QTemporaryDir leer;
    Plattform::ProgrammordnerSetzen(leer.path());
    {
        FormNudgebell gezeichnet;
        ASSERT_FALSE(gezeichnet.IconPicture[0].isNull());
        EXPECT_NE(Argb(gezeichnet.IconPicture[0]), normal);
        EXPECT_NE(Argb(gezeichnet.IconPicture[0]), Argb(gezeichnet.IconPicture[1]));
    }
    QTemporaryDir ordner;
    QDir(ordner.path()).mkpath(QStringLiteral("gifs"));
    for (const char* name : {"nudgebell-normal.png", "nudgebell-blinken.png"})
        ASSERT_TRUE(QFile::copy(gebaut + QLatin1String(name), ordner.path() + QStringLiteral("/gifs/") + QLatin1String(name)));
    Plattform::ProgrammordnerSetzen(ordner.path());
    {
        FormNudgebell geladen;
        EXPECT_EQ(Argb(geladen.IconPicture[0]), normal);
        EXPECT_EQ(Argb(geladen.IconPicture[1]), blinken);
    }
    Plattform::ProgrammordnerSetzen(vorher);
}

}

namespace {
QImage Bilddatei(const char* name)
{
    return QImage(QStringLiteral(QUINTARO_BIN_DIR "/gifs/") + QLatin1String(name)).convertToFormat(QImage::Format_ARGB32);
}
QImage Argb(const QPixmap& bild) { return bild.toImage().convertToFormat(QImage::Format_ARGB32); }
}

// The window's banner, the list's row symbols and the appointment editor's picture come
// from the program folder.
TEST_F(GlockeTest, FensterbilderAusDemProgrammordner)
{
    const QString vorher = Plattform::Programmordner();
    Plattform::ProgrammordnerSetzen(QStringLiteral(QUINTARO_BIN_DIR));
    {
        FormNudgebell f;
        ASSERT_FALSE(Bilddatei("nudgebell-banner.png").isNull());
        EXPECT_EQ(Argb(f.PictureInfoBanner->pixmap()), Bilddatei("nudgebell-banner.png"));
        const char* symbole[] = {"nudgebell-terminuhr2.png", "nudgebell-terminuhr1.png", "nudgebell-terminaufz.png"};
        for (int typ = 0; typ < 3; ++typ) {
            ASSERT_FALSE(Bilddatei(symbole[typ]).isNull()) << symbole[typ];
            EXPECT_EQ(Argb(f.ImageListSymbole[typ].pixmap(16, 16)), Bilddatei(symbole[typ])) << symbole[typ];
        }
        FormTermin editor;
        ASSERT_FALSE(Bilddatei("nudgebell-wiztermin.png").isNull());
        EXPECT_EQ(Argb(editor.PictureWizTermin->pixmap()), Bilddatei("nudgebell-wiztermin.png"));
    }
    Plattform::ProgrammordnerSetzen(vorher);
}
