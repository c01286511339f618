// Windows stay on the screen they open on.
#include "shared/Bildschirmplatz.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

struct Fall {
    const char* name;
    QRect rahmen, erwartet;
    QSize mindestens;
};

TEST(Bildschirmplatz, EinpassenSchiebtUndVerkleinertInDenBereich)
{
    const QRect bereich(0, 30, 1920, 1170);
    const QMargins rand(2, 23, 2, 2);
    const Fall faelle[] = {
        {"passt", QRect(100, 100, 800, 600), QRect(100, 100, 800, 600), {}},
        {"unten hinaus", QRect(1060, 515, 860, 723), QRect(1060, 477, 860, 723), {}},
        {"rechts hinaus", QRect(1500, 100, 800, 600), QRect(1120, 100, 800, 600), {}},
        {"links und oben hinaus", QRect(-50, 0, 800, 600), QRect(0, 30, 800, 600), {}},
        {"zu hoch", QRect(200, 100, 860, 1400), QRect(200, 30, 860, 1170), {}},
        {"zu breit und zu hoch", QRect(-10, -10, 3000, 2000), bereich, {}},
        // A minimum larger than the area keeps the caption bar and left edge on the screen.
        {"Mindestgröße", QRect(500, 500, 400, 300), QRect(0, 500, 2004, 325), QSize(2000, 300)},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Bildschirmplatz::Einpassen(f.rahmen, bereich, rand, f.mindestens), f.erwartet) << f.name;
    EXPECT_EQ(Bildschirmplatz::Einpassen(QRect(5, 5, 10, 10), QRect()), QRect(5, 5, 10, 10)) << "no screen";
}

TEST(Bildschirmplatz, EinFensterJenseitsDesRandesKommtZurueck)
{
    const QRect bereich = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget w;
    w.setGeometry(bereich.right() - 100, bereich.bottom() - 50, bereich.width() / 2, bereich.height() + 200);
    Bildschirmplatz::AufBildschirmHalten(&w);
    w.show();
    EXPECT_TRUE(bereich.contains(w.frameGeometry())) << "frame " << w.frameGeometry().x() << "," << w.frameGeometry().y() << " "
                                                     << w.frameGeometry().width() << "x" << w.frameGeometry().height();
    EXPECT_EQ(w.width(), bereich.width() / 2) << "a window that fits in width keeps it";

    // Once shown, the window manager's frame counts.
    w.move(bereich.right() - 10, bereich.top() + 10);
    Bildschirmplatz::AufBildschirmHalten(&w);
    EXPECT_TRUE(bereich.contains(w.frameGeometry()));

    // A maximised window is the window manager's.
    w.showMaximized();
    const QRect maximiert = w.geometry();
    Bildschirmplatz::AufBildschirmHalten(&w);
    EXPECT_EQ(w.geometry(), maximiert);
}

TEST(Bildschirmplatz, ZentriertUeberDemOeffner)
{
    const QRect bereich = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget oeffner;
    oeffner.setGeometry(bereich.left() + 40, bereich.top() + 60, 300, 200);
    oeffner.show();
    QWidget w;
    w.resize(200, 100);
    Bildschirmplatz::UeberFensterZentrieren(&w, &oeffner);
    w.show();
    // Before the first showing the frame is only estimated (a caption bar), so the
    // centre may be off by half of that.
    EXPECT_NEAR(w.frameGeometry().center().x(), oeffner.frameGeometry().center().x(), 3);
    EXPECT_NEAR(w.frameGeometry().center().y(), oeffner.frameGeometry().center().y(), 14);

    // Centred over an opener near the edge, the window still stays on the screen.
    oeffner.move(bereich.right() - 150, bereich.bottom() - 100);
    w.hide();
    w.resize(bereich.width() / 2, bereich.height() / 2);
    Bildschirmplatz::UeberFensterZentrieren(&w, &oeffner);
    w.show();
    EXPECT_TRUE(bereich.contains(w.frameGeometry()));
}

}
