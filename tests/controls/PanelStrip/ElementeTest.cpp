// Adding elements, their heights and positions, and the list operations of the interface.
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
    EXPECT_EQ(E(3).Solly, E(3).CurrentY);
    EXPECT_EQ(panel->GetElementePositionString(), "a,b,c");
    EXPECT_EQ(panel->GetElementeOffenString(), "a,c");
    EXPECT_EQ(panel->PictureBarHeight(), 67 + 16 + 76);
}

TEST_F(PanelTest, AddElementWeistFehlerhafteAngabenAbUndLaesstDieListeUnveraendert)
{
    panel->AddElement("Sender", 1, Textelement("x"));
    struct Fall {
        QString name;
        int typ;
        Variant einstellungen;
        long nummer;
        QString text;
    };
    const std::vector<Fall> faelle = {
        {"neu", 1, Variant("kein Feld"), 1, "Einstellungen ist kein Array."},
        {"neu", 0, Textelement("x"), 1, "Der Typ \"0\" ist kein zulässiger Typ."},
        {"neu", 7, Textelement("x"), 1, "Der Typ \"7\" ist kein zulässiger Typ."},
        {"sENDER", 1, Textelement("x"), 1, "Der Name \"sENDER\" wird bereits von einem anderen Element verwendet."},
        {"neu", 2, Textelement("01.02.2010"), 9, {}},  // the calendar reads items 9 to 11
        {"neu", 70000, Textelement("x"), 6, {}},
    };
    for (const Fall& f : faelle) {
        const Laufzeitfehler fehler = FehlerVon([&] { panel->AddElement(f.name, f.typ, f.einstellungen); });
        EXPECT_EQ(fehler.Nummer, f.nummer) << f.name.toStdString() << " " << f.typ;
        if (!f.text.isEmpty()) {
            EXPECT_EQ(fehler.Beschreibung, f.text);
        }
    }
    EXPECT_EQ(panel->GetElementePositionString(), "Sender");
}

TEST_F(PanelTest, SenderlisteHoeheAutomatischOderAusDemTextAnfang)
{
    const std::vector<QString> fuenf = {"a", "b", "c", "d", "e"};
    panel->AddElement("auto", 3, Senderliste(fuenf));
    panel->AddElement("text", 3, Senderliste(fuenf, QString("250 Pixel")));
    panel->AddElement("leer", 3, Senderliste(fuenf, QString("")));
    EXPECT_EQ(E(1).FullHeight, 3 * (24 + 2) + 16 + 3);
    EXPECT_EQ(E(2).FullHeight, 250);
    EXPECT_EQ(E(3).FullHeight, E(1).FullHeight);
    EXPECT_EQ(E(1).SenderButtons.Count(), 5);
    EXPECT_EQ(E(1).SenderButtons.Item("C")->Nr, 3);
}

TEST_F(PanelTest, OptionslisteUndButtonlisteAusIhrenFeldern)
{
    panel->AddElement("leer", 4, Optionen({}, 2));
    EXPECT_EQ(E(1).Optionstexte.Count(), 0);
    EXPECT_EQ(E(1).IndexAktiveOption, 2);
    EXPECT_EQ(E(1).FullHeight, 16 + 6);

    // Row 0 of the button table is not read.
    Variant knoepfe = Buttonliste({{"Drucken", "drucken", ""}, {"Suche", "finder:", "2"}}, 20);
    Variant tabelle = knoepfe(11);
    tabelle(0, 3) = QString("nie");
    knoepfe(11) = tabelle;
    panel->AddElement("extras", 6, knoepfe);
    ASSERT_EQ(E(2).Buttons.Count(), 2);
    EXPECT_EQ(E(2).Buttons.Item(2)->Key, "finder:2");
    EXPECT_EQ(E(2).FullHeight, 16 + 22 * 2 + 6);

    // A key already loaded does not read its icon file again.
    Variant zweite = Buttonliste({{"Drucken", "drucken", ""}});
    Variant t2 = zweite(11);
    t2(1, 2) = dir.filePath("fehlt.png");
    zweite(11) = t2;
    EXPECT_EQ(FehlernummerVon([&] { panel->AddElement("extras2", 6, zweite); }), 0);
    Variant dritte = Buttonliste({{"Neu", "neu", ""}});
    Variant t3 = dritte(11);
    t3(1, 2) = dir.filePath("fehlt.png");
    dritte(11) = t3;
    EXPECT_EQ(FehlernummerVon([&] { panel->AddElement("extras3", 6, dritte); }), 53);
}

TEST_F(PanelTest, HoheTitelgrafikHebtDieTitelhoeheFuerAlleSpaeterenElemente)
{
    Variant mitBild = Optionen({"x"}, 1);
    mitBild(5) = Bild("titel", 180, 20);
    panel->AddElement("bild", 4, mitBild);
    EXPECT_EQ(E(1).MinHeight, 20);
    panel->Clear();
    EXPECT_EQ(panel->GetElementePositionString(), "");
    panel->AddElement("bild", 4, Optionen({"x"}, 1));
    EXPECT_EQ(PanelStrip::TitelHoehe(), 20);
    EXPECT_EQ(E(1).MinHeight, 20);
    EXPECT_EQ(E(1).FullHeight, 20 + 15 + 6);
    EXPECT_GT(E(1).CacheIndex, 1);
}

TEST_F(PanelTest, PositionElementVerschiebtUndMeldetDieReihenfolge)
{
    struct Fall {
        int index, neu;
        QString reihenfolge;
        int ergebnis;
    };
    const std::vector<Fall> faelle = {
        {1, 3, "b,a,c", 2},
        {3, 0, "a,b,c", 3},
        {2, 2, "a,b,c", 2},
        {3, 1, "c,a,b", 1},
    };
    for (const Fall& f : faelle) {
        panel->Clear();
        for (const char* n : {"a", "b", "c"})
            panel->AddElement(n, 4, Optionen({"x"}, 1));
        Neue();
        EXPECT_EQ(panel->PositionElement(f.index, f.neu), f.ergebnis);
        EXPECT_EQ(panel->GetElementePositionString(), f.reihenfolge);
        EXPECT_EQ(Neue(), std::vector<QString>{"ChangeElementPosition " + f.reihenfolge});
        if (f.index != f.neu) {
            const cElement& e = E(f.ergebnis);
            const int erwartet = f.ergebnis < 2 ? 0 : E(f.ergebnis - 1).CurrentY + E(f.ergebnis - 1).CurrentHeight;
            EXPECT_EQ(e.CurrentY, erwartet);
            EXPECT_EQ(e.Solly, erwartet);
        }
    }
    panel->RemoveElement(2);
    EXPECT_EQ(Neue(), std::vector<QString>{"ChangeElementPosition c,b"});
    EXPECT_EQ(FehlernummerVon([&] { panel->RemoveElement(5); }), 9);
}

TEST_F(PanelTest, SenderAuswahlDurchDenHost)
{
    panel->AddElement("Sender", 3, Senderliste({"ard", "zdf", "rtl"}));
    panel->Paint();
    Neue();
    panel->ClickProgrammeItem("sender", " ZDF ");
    EXPECT_EQ(E(1).IndexSenderAktiviert, 2);
    panel->ClickProgrammeNext("sender", "rtl");
    EXPECT_EQ(E(1).IndexSenderAktiviert, 1);
    panel->ClickProgrammePrev("sender", "ARD");
    EXPECT_EQ(E(1).IndexSenderAktiviert, 3);
    panel->ClickProgrammeNext("sender", "arte");
    EXPECT_EQ(Neue(), (std::vector<QString>{"ClickProgrammeItem sender  ZDF ", "ClickProgrammeItem sender ard",
                                            "ClickProgrammeItem sender rtl"}));
    EXPECT_NE(FehlernummerVon([&] { panel->ClickProgrammeItem("fehlt", "ard"); }), 0);
    // Options are marked without an event, and an unknown element is ignored.
    panel->ClickOptionsItem("fehlt", 3);
    panel->ClickOptionsItem("SENDER", 4);
    EXPECT_EQ(E(1).IndexAktiveOption, 4);
    EXPECT_TRUE(Neue().empty());
}
