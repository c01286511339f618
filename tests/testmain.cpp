// Test main shared by every test executable: offscreen Qt, German zone, a private runtime folder.
#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>
#include <unistd.h>

#ifdef QUINTARO_VOR_DER_ANWENDUNG
// A test executable that needs the program's start-up steps before the application object.
void VorDerAnwendung();
#endif

int main(int argc, char** argv)
{
    // Test discovery runs the binary without the test environment.
    if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (!std::getenv("TZ"))
        setenv("TZ", "Europe/Berlin", 1);
    tzset();
    QTemporaryDir laufzeit;
    if (!std::getenv("XDG_RUNTIME_DIR") || std::getenv("CI"))
        setenv("XDG_RUNTIME_DIR", laufzeit.path().toLocal8Bit().constData(), 1);
    QTemporaryDir konfig;
    setenv("XDG_CONFIG_HOME", konfig.path().toLocal8Bit().constData(), 1);
    if (geteuid() == 0)
        setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
    // As the guide does: the web engine's own call for it, beside the tests' threads, then
    // replaces a value instead of adding a name.
    setenv("force_s3tc_enable", "true", 0);
    // Each test process (and the helpers it starts) gets its own channel names, so parallel
    // test processes never talk to each other's servers, nor to the programs of a room the
    // caller keeps: within that, a room of its own.
    const char* raum = std::getenv("QUINTARO_KANALRAUM");
    const std::string eigenerRaum = (raum && *raum ? std::string(raum) + "-test" : std::string()) + std::to_string(getpid());
    setenv("QUINTARO_KANALRAUM", eigenerRaum.c_str(), 1);
    ::testing::InitGoogleTest(&argc, argv);
#ifdef QUINTARO_VOR_DER_ANWENDUNG
    VorDerAnwendung();
#endif
    QApplication app(argc, argv);
    // The tests answer the offscreen windows themselves; programs they start do not.
    app.setProperty("quintaroFenstertreiber", true);
    return RUN_ALL_TESTS();
}
