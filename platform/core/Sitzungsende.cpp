#include "platform/core/Sitzungsende.h"
#include "platform/core/Endaufgaben.h"

#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

namespace Plattform {
namespace {
// A signal handler may only write: it hands the signal to the event loop through this pair.
int g_signalPaar[2] = {-1, -1};

void EndeSignal(int)
{
    const int fehler = errno;
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_signalPaar[0], &c, 1);
    errno = fehler;
}

// What a living LaufSichern saves, the thread that may run it, and an eventfd that wakes
// that thread's event loop when another thread calls exit().
std::atomic<std::function<void()>*> g_sichern{nullptr};
pthread_t g_sicherFaden;
int g_weckruf = -1;
std::atomic<bool> g_endeBegonnen{false};
std::atomic<int> g_endeCode{0};

// Past the atexit stage: what the process leaves in the file system goes all the same.
[[noreturn]] void Sofort(int code)
{
    EndaufgabenAusfuehren();
    std::fflush(nullptr);
    ::_exit(code);
}

[[noreturn]] void EchtesExit(int code)
{
    using Exit = void (*)(int);
    static const auto echtes = reinterpret_cast<Exit>(::dlsym(RTLD_NEXT, "exit"));
    if (echtes)
        echtes(code);
    Sofort(code);
}

// The end on the saving thread: once, and an exit() from within the save (an X call of its
// own that meets the gone display) ends at once.
[[noreturn]] void SichernUndEnden(int code)
{
    if (!g_endeBegonnen.exchange(true)) {
        // A save that fails has said so where it could; the end comes all the same.
        try {
            if (std::function<void()>* sichern = g_sichern.load(); sichern && *sichern)
                (*sichern)();
        } catch (...) {
        }
    }
    Sofort(code);
}
}

void EndeSignaleAbfangen(QObject* besitzer, std::function<void()> beenden)
{
    if (g_signalPaar[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, g_signalPaar) != 0) {
        g_signalPaar[0] = g_signalPaar[1] = -1;
        return;
    }
    auto* melder = new QSocketNotifier(g_signalPaar[1], QSocketNotifier::Read, besitzer);
    QObject::connect(melder, &QSocketNotifier::activated, besitzer, [beenden = std::move(beenden)] {
        char puffer[16];
        while (::read(g_signalPaar[1], puffer, sizeof puffer) > 0) {
        }
        beenden();
    });
    struct sigaction aktion {};
    aktion.sa_handler = EndeSignal;
    sigemptyset(&aktion.sa_mask);
    aktion.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &aktion, nullptr);
}

LaufSichern::LaufSichern(std::function<void()> sichern)
{
    g_sicherFaden = ::pthread_self();
    g_endeBegonnen = false;
    delete g_sichern.exchange(new std::function<void()>(std::move(sichern)));
    if (g_weckruf < 0)
        g_weckruf = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (g_weckruf >= 0) {
        m_melder = std::make_unique<QSocketNotifier>(g_weckruf, QSocketNotifier::Read);
        QObject::connect(m_melder.get(), &QSocketNotifier::activated, [] {
            eventfd_t n = 0;
            ::eventfd_read(g_weckruf, &n);
            SichernUndEnden(g_endeCode.load());
        });
    }
}

LaufSichern::~LaufSichern()
{
    m_melder.reset();
    delete g_sichern.exchange(nullptr);
}
}

// Every exit() of the process comes here, a library's above all: without a living
// LaufSichern it is the C library's exit, unchanged.
extern "C" void exit(int code) noexcept
{
    using namespace Plattform;
    if (!g_sichern.load())
        EchtesExit(code);
    if (::pthread_equal(::pthread_self(), g_sicherFaden))
        SichernUndEnden(code);
    // Another thread (Xlib's end on a thread of the web engine's): the saving thread's event
    // loop ends the process. Should that thread not come, this one ends it without the save.
    if (!g_endeBegonnen.load()) {
        g_endeCode = code;
        ::eventfd_write(g_weckruf, 1);
    }
    // Bounds for a thread that is stuck, not for a loaded machine: 10 s to begin the save,
    // a minute for the save itself.
    const timespec pause{0, 20 * 1000 * 1000};
    for (int i = 0; i < 500 && !g_endeBegonnen.load(); ++i)
        ::nanosleep(&pause, nullptr);
    for (int i = 0; i < 3000 && g_endeBegonnen.load(); ++i)
        ::nanosleep(&pause, nullptr);
    Sofort(code);
}
