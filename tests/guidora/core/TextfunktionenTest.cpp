#include "guidora/core/ModulTextfunktionen.h"
#include "platform/core/Laufzeitfehler.h"

#include <gtest/gtest.h>

using namespace ModulTextfunktionen;

TEST(Textfunktionen, HexHinUndZurueck)
{
    EXPECT_EQ(TextZuHex(QString()), QString());
    EXPECT_EQ(TextZuHex(QStringLiteral("abc")), QStringLiteral("616263"));
    EXPECT_EQ(TextZuHex(QStringLiteral("ä\n")), QStringLiteral("E40A"));
    EXPECT_EQ(HexZuText(QStringLiteral("E40A")), QStringLiteral("ä\n"));
    EXPECT_EQ(HexZuText(QStringLiteral("e4")), QStringLiteral("ä"));
    EXPECT_THROW(HexZuText(QStringLiteral("G1")), Laufzeitfehler);
    EXPECT_THROW(HexZuText(QStringLiteral("+1")), Laufzeitfehler);
}
