// An exit() while the program runs (Qt's X11 plugin's when the display goes) saves first,
// with every static still alive, on the thread that owns the save, and ends with exit()'s
// code without tearing statics down under threads that still run.
#include "platform/core/Sitzungsende.h"

#include <QEventLoop>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <ostream>
#include <pthread.h>
#include <thread>

namespace {

struct Zeuge {
    bool lebt = true;
    ~Zeuge()
    {
        lebt = false;
        std::fputs("abgebaut\n", stderr);
    }
};

// Made only once the run is under way, as the lazy caches of the libraries are.
Zeuge& Spaet()
{
    static Zeuge z;
    return z;
}

enum class Woher { EigenerFaden, AndererFaden, ImSichern };

struct Fall {
    const char* name;
    Woher woher;
    int code;
};

void PrintTo(const Fall& fall, std::ostream* os)
{
    *os << fall.name;
}

[[noreturn]] void Lauf(Woher woher)
{
    static Zeuge frueh;
    const pthread_t eigener = ::pthread_self();
    const Plattform::LaufSichern sicherung([woher, eigener] {
        std::fprintf(stderr, "gesichert %s %s\n", Spaet().lebt ? "lebt" : "tot",
                     ::pthread_equal(::pthread_self(), eigener) ? "eigen" : "fremd");
        if (woher == Woher::ImSichern)
            std::exit(9);
    });
    Spaet();
    (void)frueh;
    if (woher == Woher::AndererFaden)
        std::thread([] { std::exit(4); }).detach();
    else
        std::exit(3);
    QEventLoop schleife;
    schleife.exec();
    std::abort();
}

class Sitzungsende : public ::testing::TestWithParam<Fall> {};

TEST_P(Sitzungsende, ExitSichertZuerstUndEndetMitSeinemCode)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(Lauf(GetParam().woher), ::testing::ExitedWithCode(GetParam().code), "gesichert lebt eigen\n$");
}

INSTANTIATE_TEST_SUITE_P(Wege, Sitzungsende,
                         ::testing::Values(Fall{"EigenerFaden", Woher::EigenerFaden, 3},
                                           Fall{"AndererFaden", Woher::AndererFaden, 4},
                                           Fall{"ImSichern", Woher::ImSichern, 9}),
                         [](const ::testing::TestParamInfo<Fall>& info) { return info.param.name; });
}
