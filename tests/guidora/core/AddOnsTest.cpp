#include "KernTesthilfe.h"

#include "guidora/core/ModulAddOns.h"
#include "guidora/core/ModulSpezialButtons.h"
#include "platform/registry/Registrierungsspeicher.h"
#include "shared/ModulRegistrierung.h"

#include <QAction>

using namespace ModulMain;

namespace {
struct Eintrag {
    const char* name;
    int32_t modus;
    const char* exe;
};

void Registrieren(const QString& liste, std::initializer_list<Eintrag> addons)
{
    const QString k = ModulAddOns::AddOnsSchluessel();
    ModulRegistrierung::RegSchluesselAnlegen(HKEY_LOCAL_MACHINE, k, QStringLiteral("Anwendungsdaten"));
    ModulRegistrierung::RegWertSchreiben(HKEY_LOCAL_MACHINE, k, QStringLiteral("AddOns"), liste);
    for (const Eintrag& e : addons) {
        const QString ak = ModulAddOns::AddOnSchluessel(QString::fromUtf8(e.name));
        ModulRegistrierung::RegSchluesselAnlegen(HKEY_LOCAL_MACHINE, ak, QStringLiteral("Anwendungsdaten"));
        auto w = [&](const char* n, const Variant& v) {
            ModulRegistrierung::RegWertSchreiben(HKEY_LOCAL_MACHINE, ak, QString::fromUtf8(n), v);
        };
        w("AddOnName", QString::fromUtf8(e.name));
        w("EinbindungsModus", e.modus);
        w("ExeDateiname", QString::fromUtf8(e.exe));
        w("ParameterFest", QStringLiteral("-x \"a b\""));
        w("ParameterZusatz", int32_t(1));
        w("KurzBeschreibung", QStringLiteral("Kurz ") + QString::fromUtf8(e.name));
        w("LangBeschreibung", QStringLiteral("Lang"));
        w("SpezialButtonGrafikName", QStringLiteral(" Video "));
        w("SpezialButtonToolTiptext", QStringLiteral("Tipp"));
    }
}

QString Liste()
{
    Variant v;
    ModulRegistrierung::RegWertLesen(HKEY_LOCAL_MACHINE, ModulAddOns::AddOnsSchluessel(), QStringLiteral("AddOns"), v);
    return v.ToString();
}
}

TEST_F(KernTest, AddOnsAusDerRegistrierung)
{
    FakeHauptfenster& f = Fenster();
    ModulSpezialButtons::SpezialButtonGrafikenSetzen5();
    cSpezialButton eigener{QStringLiteral("start"), QStringLiteral("x"), {}, {}, false};
    colSpezialButtons.Add(eigener, eigener.Schluessel());
    Registrieren(QStringLiteral(" Opt , \"Men\",Nie,Kastrel,a\\b"),
                 {{"Opt", 2, "opt.exe"}, {"Men", 1, "/opt/men"}, {"Nie", 4, "nie"}, {"Kastrel", 3, "k.exe"}});
    ModulAddOns::AddOnsEinlesen();

    ASSERT_EQ(colAddOns.Count(), 4);  // the name holding a key separator is refused
    EXPECT_EQ(colAddOns(4).KurzBeschreibung, QStringLiteral("An Kastrel übergeben"));
    EXPECT_EQ(colAddOns(4).SpezialButtonGrafikName, QStringLiteral("AddOn"));
    EXPECT_TRUE(colAddOns(1).Aktiv);
    EXPECT_EQ(colAddOns(1).ParameterZusatz, 1);
    // Menu: Men (position 2) and Kastrel (4); item 0 hidden.
    ASSERT_EQ(f.menueAddOn.UBound(), 2);
    EXPECT_EQ(f.menueAddOn.Tag(1), QStringLiteral("2"));
    EXPECT_EQ(f.menueAddOn.Item(1)->text(), QStringLiteral("Kurz Men"));
    EXPECT_EQ(f.menueAddOn.Tag(2), QStringLiteral("4"));
    EXPECT_FALSE(f.menueAddOn.Item(0)->isVisible());
    EXPECT_TRUE(f.addOnGesamt->isVisible());
    // Broadcast options: Opt and Kastrel.
    ASSERT_EQ(f.popupAddOn.UBound(), 2);
    EXPECT_EQ(f.popupAddOn.Item(1)->text(), QStringLiteral("Kurz Opt.."));
    EXPECT_EQ(f.popupAddOn.Tag(2), QStringLiteral("4"));
    // Buttons: built-in, then the add-ons', then the user's own.
    ASSERT_EQ(colSpezialButtons.Count(), 12);
    EXPECT_EQ(colSpezialButtons(10).ProgrammfunktionParameter, QStringLiteral("2"));
    EXPECT_EQ(colSpezialButtons(10).Grafik, QStringLiteral("video"));
    EXPECT_TRUE(colSpezialButtons(10).SystemButton);
    EXPECT_EQ(colSpezialButtons(11).ProgrammfunktionParameter, QStringLiteral("4"));
    EXPECT_EQ(colSpezialButtons(12).Programmfunktion, QStringLiteral("start"));

    EXPECT_EQ(ModulAddOns::AddOnBefehl(QStringLiteral("opt.exe"), QStringLiteral("-x \"a b\"")),
              (QStringList{ProgrammPath + QStringLiteral("opt.exe"), QStringLiteral("-x"), QStringLiteral("a b")}));
    EXPECT_EQ(ModulAddOns::AddOnBefehl(QStringLiteral("/opt/men"), QString()), QStringList{QStringLiteral("/opt/men")});
}

TEST_F(KernTest, OhneAddOnsBleibtDasMenueVerborgen)
{
    FakeHauptfenster& f = Fenster();
    ModulAddOns::AddOnsEinlesen();
    EXPECT_EQ(colAddOns.Count(), 0);
    EXPECT_FALSE(f.addOnGesamt->isVisible());
    EXPECT_EQ(colSpezialButtons.Count(), 0);
}

TEST_F(KernTest, AddOnEntfernen)
{
    Registrieren(QStringLiteral("A,B,C"), {{"A", 1, "a"}, {"B", 1, "b"}, {"C", 1, "c"}});
    ModulAddOns::AddOnEntfernen(QStringLiteral("b"));
    EXPECT_EQ(Liste(), QStringLiteral("A,C"));
    EXPECT_FALSE(ModulRegistrierung::RegSchluesselVorhanden(HKEY_LOCAL_MACHINE, ModulAddOns::AddOnSchluessel(QStringLiteral("B"))));
    // A key left without its list entry is deleted; the list stays.
    ModulRegistrierung::RegSchluesselAnlegen(HKEY_LOCAL_MACHINE, ModulAddOns::AddOnSchluessel(QStringLiteral("X")), {});
    ModulAddOns::AddOnEntfernen(QStringLiteral("X"));
    EXPECT_EQ(Liste(), QStringLiteral("A,C"));
    EXPECT_FALSE(ModulRegistrierung::RegSchluesselVorhanden(HKEY_LOCAL_MACHINE, ModulAddOns::AddOnSchluessel(QStringLiteral("X"))));
}

TEST_F(KernTest, NichtStartbaresAddOnKannEntferntWerden)
{
    Registrieren(QStringLiteral("A,B"), {{"A", 1, "a"}, {"B", 1, "b"}});
    daten.Prompter().antworten = {Box::Yes, Box::OK};
    ModulAddOns::AddOnStarten(ProgrammPath + QStringLiteral("gibtsnicht.exe"), {QStringLiteral("-p")}, QStringLiteral("A"));
    ASSERT_EQ(daten.Prompter().gezeigt.size(), 2u);
    EXPECT_EQ(daten.Prompter().gezeigt[0].titel, QStringLiteral("Ausführungsfehler"));
    EXPECT_TRUE(daten.Prompter().gezeigt[0].text.endsWith(QStringLiteral("Möchten Sie das AddOn entfernen ?")));
    EXPECT_EQ(daten.Prompter().gezeigt[1].titel, QStringLiteral("Zusatz entfernen"));
    EXPECT_EQ(Liste(), QStringLiteral("B"));
}
