// Adding elements, their heights and positions, and the list operations.
#include "PanelFixture.h"

TEST_F(PanelTest, ElementeFolgenOhneLueckeGeschlosseneNurMitTitel)
{
    panel->AddElement("a", 4, Optionen({"x", "y", "z"}, 1));
    panel->AddElement("b", 4, Optionen({"x"}, 1, false));
    panel->AddElement("c", 5, Suchfeld("Suche", ""));
    EXPECT_EQ(E(1).CurrentY, 0);
    EXPECT_EQ(E(1).FullHeight, 16 + 45 + 6);
    EXPECT_EQ(E(2).CurrentY, 67);
    EXPECT_EQ(E(2).CurrentHeight, 16);
    EXPECT_EQ(E(3).CurrentY, 67 + 16);
    EXPECT_EQ(E(3).FullHeight, 16 + 60);
    EXPECT_EQ(panel->GetElementePositionString(), "a,b,c");
    EXPECT_EQ(panel->GetElementeOffenString(), "a,c");
}
