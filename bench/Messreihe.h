#pragma once
// What the benchmarks share: a series of times with its min, median and max, one timed
// call, one timed in the state every side of a comparison gets, and the machine's load
// beside the figures.
#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstddef>
#include <vector>

struct Reihe {
    std::vector<double> ms;
    void Dazu(double t) { ms.push_back(t); }
    // wo < 0: the smallest, 0: the median, > 0: the largest.
    double Wert(int wo) const
    {
        std::vector<double> v = ms;
        std::sort(v.begin(), v.end());
        return wo < 0 ? v.front() : wo > 0 ? v.back() : v[v.size() / 2];
    }
};

template <class F> double Messen(F&& f)
{
    QElapsedTimer uhr;
    uhr.start();
    f();
    return double(uhr.nsecsElapsed()) / 1e6;
}

// The processor's caches taken, as a heavy step between two timed ones takes them (a LIKE
// over every row reads far more than a last-level cache holds): each line of a buffer well
// beyond one written. The listings' pages in the connections' own caches stay as they are.
inline void CachesVerdraengen()
{
    static std::vector<unsigned char> puffer(std::size_t(64) << 20);
    for (std::size_t i = 0; i < puffer.size(); i += 64)
        ++puffer[i];
}

// A page and its baseline each timed in the same state, whatever ran before: the call once
// before the clock (its own pages in its connection's cache), the processor's caches taken,
// then the call timed. vorbereiten runs before each of the two (the page files' new time,
// so that both builds write their page).
template <class F, class V> double ImGleichenStandMessen(F&& f, V&& vorbereiten)
{
    vorbereiten();
    f();
    vorbereiten();
    CachesVerdraengen();
    return Messen(f);
}

template <class F> double ImGleichenStandMessen(F&& f)
{
    return ImGleichenStandMessen(f, [] {});
}

inline QByteArray Last()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray("?");
}
