#pragma once
// Common pieces of the record, channel-list and mark tests.
#include "tests/fixtures/Fernsehdaten.h"
#include "platform/core/Laufzeitfehler.h"

#include <QString>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

// Readable QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

// The number of the error f raises; 0 when none.
inline long FehlerVon(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Laufzeitfehler& e) {
        return e.Nummer;
    }
    return 0;
}

class MitFernsehdaten : public ::testing::Test {
protected:
    Testdaten::Fernsehdaten daten;
};
