#pragma once
// Common pieces of the record, channel-list and mark tests.
#include "TestHilfen.h"
#include "tests/fixtures/Fernsehdaten.h"
#include "platform/core/Laufzeitfehler.h"

#include <QString>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

class MitFernsehdaten : public ::testing::Test {
protected:
    Testdaten::Fernsehdaten daten;
};
