// The reminder program's dialogs belong to its main window while that is shown, as the dialogs
// of a desktop program do: owned by it, so the window system keeps them above it and gives them
// no task-bar entry, and without minimise or maximise buttons. With the main window hidden (the
// tray icon stands for the program) they stand alone.
#include "NudgebellHilfen.h"
#include "nudgebell/FormAufzeichnungsHinweis.h"
#include "nudgebell/FormHinweis.h"
#include "nudgebell/FormTermin.h"

#include <QApplication>
#include <QWindow>
#include <functional>

namespace {

TEST_F(MitWeckora, TheDialogsBelongToTheShownMainWindowAndStandAloneWithoutIt)
{
    FormNudgebell& haupt = Fenster();
    FormTermin editor;
    struct Fall {
        const char* name;
        std::function<QWidget*()> zeigen;
    };
    const Fall faelle[] = {
        {"the appointment editor",
         [&] {
             editor.Fuellen(nullptr);
             editor.show();
             return static_cast<QWidget*>(&editor);
         }},
        {"the reminder popup",
         [] {
             FormHinweis& h = FormHinweis::Instanz();
             h.show();
             return static_cast<QWidget*>(&h);
         }},
        {"the recording notice",
         [] {
             FormAufzeichnungsHinweis& a = FormAufzeichnungsHinweis::Instanz();
             a.show();
             return static_cast<QWidget*>(&a);
         }},
    };
    for (const bool gezeigt : {true, false}) {
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(std::string(fall.name) + (gezeigt ? ", main window shown" : ", main window hidden"));
            haupt.setVisible(gezeigt);
            QApplication::setActiveWindow(gezeigt ? &haupt : nullptr);
            QCoreApplication::processEvents();
            QWidget* dialog = fall.zeigen();
            ASSERT_NE(dialog->windowHandle(), nullptr);
            EXPECT_EQ(dialog->windowType(), Qt::Dialog);
            EXPECT_FALSE(dialog->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
            EXPECT_EQ(dialog->windowHandle()->transientParent(), gezeigt ? haupt.windowHandle() : nullptr);
            dialog->hide();
        }
    }
    FormHinweis::Entladen();
    FormAufzeichnungsHinweis::Entladen();
    haupt.hide();
}

}
