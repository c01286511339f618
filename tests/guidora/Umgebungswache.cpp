// Preloaded into the guide by a test: notes every variable that a call adds to the
// environment once the guide has started a thread. Adding a name makes glibc move the
// environment's array, which another thread may be reading at that moment (getenv is not
// guarded against setenv); replacing a value leaves the array where it is. Whether a
// thread happens to run at that moment is the luck of the start, so every thread started
// before counts.
#include <atomic>
#include <cstring>
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

extern char** environ;

namespace {
bool ImGuide() { return std::strcmp(program_invocation_short_name, "guidora") == 0; }

std::atomic<bool> g_fadenGestartet{false};

bool Vorhanden(const char* name, std::size_t laenge)
{
    for (char** e = environ; e && *e; ++e)
        if (std::strncmp(*e, name, laenge) == 0 && (*e)[laenge] == '=')
            return true;
    return false;
}

void Pruefen(const char* name, std::size_t laenge)
{
    if (!ImGuide() || Vorhanden(name, laenge) || !g_fadenGestartet)
        return;
    const char* protokoll = nullptr;
    for (char** e = environ; e && *e && !protokoll; ++e)
        if (std::strncmp(*e, "UMGEBUNGSWACHE_PROTOKOLL=", 25) == 0)
            protokoll = *e + 25;
    if (!protokoll)
        return;
    const int fd = ::open(protokoll, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    (void)!::write(fd, name, laenge);
    (void)!::write(fd, "\n", 1);
    ::close(fd);
}
}

extern "C" int setenv(const char* name, const char* wert, int ersetzen)
{
    using Setenv = int (*)(const char*, const char*, int);
    static const auto echt = reinterpret_cast<Setenv>(dlsym(RTLD_NEXT, "setenv"));
    if (name && !std::strchr(name, '='))
        Pruefen(name, std::strlen(name));
    return echt(name, wert, ersetzen);
}

extern "C" int putenv(char* eintrag)
{
    using Putenv = int (*)(char*);
    static const auto echt = reinterpret_cast<Putenv>(dlsym(RTLD_NEXT, "putenv"));
    if (const char* gleich = std::strchr(eintrag, '='))
        Pruefen(eintrag, std::size_t(gleich - eintrag));
    return echt(eintrag);
}

extern "C" int pthread_create(pthread_t* faden, const pthread_attr_t* attr, void* (*start)(void*), void* arg)
{
    using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    static const auto echt = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "pthread_create"));
    g_fadenGestartet = true;
    return echt(faden, attr, start, arg);
}
