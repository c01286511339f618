#include "platform/core/Sitzungsende.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <sys/socket.h>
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

std::function<void()>* g_sichern = nullptr;

void BeimExit()
{
    if (!g_sichern)
        return;
    // Taken first: what it calls may end the process again.
    std::function<void()> sichern = std::move(*g_sichern);
    delete g_sichern;
    g_sichern = nullptr;
    if (sichern)
        sichern();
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
    // Registered anew each time: it runs before every static made up to now.
    delete g_sichern;
    g_sichern = new std::function<void()>(std::move(sichern));
    std::atexit(BeimExit);
}

LaufSichern::~LaufSichern()
{
    delete g_sichern;
    g_sichern = nullptr;
}
}
