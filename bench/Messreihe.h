#pragma once
// What the benchmarks share: a series of times with its min, median and max, one timed
// call, and the machine's load beside the figures.
#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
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

inline QByteArray Last()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray("?");
}
