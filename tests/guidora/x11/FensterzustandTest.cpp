// The look switch restarts the program with the window's state ("/fenstermaximiert",
// "/fensternormal"). On X11 a browser's first page can give the window a new drawing
// surface, and a native window made anew forgets its state: the test runs on Xvfb.
#include "Guidestart.h"
#include "fixtures/Fernsehdaten.h"
#include "guidora/classic/FormOberfläche4.h"
#include "guidora/core/Browser.h"
#include "guidora/core/ModulKonfiguration.h"
#include "guidora/core/ModulMain.h"
#include "guidora/mainwindow/FormOberfläche5.h"
#include "shared/Einstellungen.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QWindow>
#include <csignal>
#include <fcntl.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
pid_t g_xvfb = 0;

void XvfbBeenden()
{
    if (g_xvfb > 0) {
        kill(g_xvfb, SIGTERM);
        waitpid(g_xvfb, nullptr, 0);
    }
}
}

// An X server of the executable's own, before the application object connects: Xvfb
// writes its display number once it takes connections. Without Xvfb, and while the tests
// are only listed, the executable stays offscreen and the tests skip.
void VorDerAnwendung()
{
    if (::testing::GTEST_FLAG(list_tests))
        return;
    int rohr[2];
    if (pipe(rohr) != 0)
        return;
    g_xvfb = fork();
    if (g_xvfb == 0) {
        close(rohr[0]);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        const int leer = open("/dev/null", O_WRONLY);
        dup2(leer, STDOUT_FILENO);
        dup2(leer, STDERR_FILENO);
        const std::string fd = std::to_string(rohr[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    close(rohr[1]);
    if (g_xvfb < 0) {
        close(rohr[0]);
        return;
    }
    std::atexit(XvfbBeenden);
    std::string anzeige;
    pollfd p{rohr[0], POLLIN, 0};
    char c = 0;
    // The bound only guards against a server that never comes up.
    while (poll(&p, 1, 30000) == 1 && read(rohr[0], &c, 1) == 1 && c != '\n')
        anzeige += c;
    close(rohr[0]);
    if (anzeige.empty())
        return;
    setenv("DISPLAY", (':' + anzeige).c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
}

TEST(Fensterzustand, DerNeustartBehaeltDenZustandInBeidenErscheinungsbildern)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "kein X-Server (Xvfb fehlt)";
    const struct {
        const char* look;
        const char* schalter;
        int gespeichert;
        bool maximiert;
    } faelle[] = {
        {"quintaro4", "/fenstermaximiert", 0, true},  // modern (maximised) -> classic
        {"quintaro5", "/fenstermaximiert", 0, true},  // classic (maximised) -> modern
        {"quintaro4", "/fensternormal", 2, false},
        {"quintaro5", "/fensternormal", 2, false},
    };
    for (const auto& fall : faelle) {
        Testdaten::Fernsehdaten daten;
        QWidget* w = Guidestart::Starten(daten, fall.look, fall.schalter, fall.gespeichert);
        ASSERT_NE(w, nullptr) << fall.look;
        ASSERT_EQ(dynamic_cast<FormOberfläche4*>(w) != nullptr, fall.look == std::string("quintaro4"));
        ASSERT_EQ(dynamic_cast<FormOberfläche5*>(w) != nullptr, fall.look == std::string("quintaro5"));
        ASSERT_TRUE(FormOberfläche()->WebBrowser()->LocationURL().endsWith(QLatin1String(".html")))
            << "the first page was shown";
        // What the window system is told, not only what the widget remembers.
        const QWindow* fenster = w->windowHandle();
        ASSERT_NE(fenster, nullptr);
        EXPECT_EQ(bool(fenster->windowStates() & Qt::WindowMaximized), fall.maximiert) << fall.look << ' ' << fall.schalter;
        EXPECT_EQ(w->isMaximized(), fall.maximiert) << fall.look << ' ' << fall.schalter;
        if (!fall.maximiert) {
            EXPECT_EQ(fenster->geometry().size(), QSize(700, 600)) << fall.look;
        }
        Guidestart::Beenden();
    }
}
