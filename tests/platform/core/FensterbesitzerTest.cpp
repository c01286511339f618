#include "platform/core/Fensterbesitzer.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

// A dialog without a parent belongs to the window the user works in; with none active, to
// the main window; a hidden or minimised main window owns nothing. A frameless tool window (a
// menu of the program's own, gone once its entry is chosen) owns nothing either.
TEST(Fensterbesitzer, DialogGehoertZumAktivenFensterSonstZumHauptfenster)
{
    QWidget haupt;
    QDialog einstellungen;
    QWidget menue(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    Plattform::DialogeAnFensterBinden([&] { return &haupt; });
    struct Fall {
        const char* name;
        std::function<void()> vorher;
        QWidget* besitzer;
    };
    const Fall faelle[] = {
        {"aus dem Hauptfenster", [&] { QApplication::setActiveWindow(&haupt); }, &haupt},
        {"aus einem Dialog",
         [&] {
             einstellungen.show();
             QCoreApplication::processEvents();
             QApplication::setActiveWindow(&einstellungen);
         },
         &einstellungen},
        {"kein Fenster aktiv", [] { QApplication::setActiveWindow(nullptr); }, &haupt},
        {"aus einem eigenen Menü",
         [&] {
             menue.show();
             QCoreApplication::processEvents();
             QApplication::setActiveWindow(&menue);
         },
         &haupt},
        {"Hauptfenster verborgen",
         [&] {
             haupt.hide();
             QApplication::setActiveWindow(nullptr);
         },
         nullptr},
        {"Hauptfenster minimiert",
         [&] {
             haupt.showMinimized();
             QApplication::setActiveWindow(nullptr);
         },
         nullptr},
    };
    for (const Fall& fall : faelle) {
        haupt.showNormal();
        einstellungen.hide();
        menue.hide();
        QCoreApplication::processEvents();
        fall.vorher();
        QDialog box;
        box.show();
        ASSERT_NE(box.windowHandle(), nullptr);
        EXPECT_EQ(box.windowHandle()->transientParent(), fall.besitzer ? fall.besitzer->windowHandle() : nullptr)
            << fall.name;
        EXPECT_EQ(Plattform::Dialogbesitzer(&box), fall.besitzer) << fall.name;
        box.hide();
    }
    // A dialog that is itself the active window is owned by the main window, not by itself.
    haupt.showNormal();
    QDialog box;
    box.show();
    QCoreApplication::processEvents();
    QApplication::setActiveWindow(&box);
    EXPECT_EQ(Plattform::Dialogbesitzer(&box), &haupt);
    Plattform::DialogeAnFensterBinden(nullptr);
}
