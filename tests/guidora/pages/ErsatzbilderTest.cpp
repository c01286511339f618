// The stand-ins drawn for pictures an installation lacks.
#include "guidora/pages/ModulErsatzbilder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Ersatzbilder, SuchknopfPasstNebenDasEingabefeld)
{
    // The side panel puts the search button at 136 of its 166 pixels, beside the input
    // field (18 high at 2 below the button's top).
    QTemporaryDir ordner;
    for (const char* zustand : {"normal", "mousedown", "mouseover"}) {
        const QImage bild = ModulErsatzbilder::Bild(ordner.path() + QLatin1Char('/'),
                                                    QStringLiteral("velmora5_pstrip-button-suchen-%1.gif").arg(QLatin1String(zustand)));
        ASSERT_FALSE(bild.isNull()) << zustand;
        EXPECT_LE(136 + bild.width(), 166) << zustand;
        EXPECT_GE(bild.height(), 2 + 18) << zustand;
    }
}
