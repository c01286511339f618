#pragma once
// Small pieces every test folder uses.
#include "platform/core/Laufzeitfehler.h"
#include <QString>
#include <ostream>
#include <utility>

// Readable QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

// The error a call raises; number 0 when it raises none.
template <typename F>
Laufzeitfehler FehlerVon(F&& f)
{
    try {
        std::forward<F>(f)();
    } catch (const Laufzeitfehler& e) {
        return e;
    }
    return Laufzeitfehler(0, QStringLiteral("kein Fehler"));
}

// Only the number of that error.
template <typename F>
long FehlernummerVon(F&& f)
{
    return FehlerVon(std::forward<F>(f)).Nummer;
}
