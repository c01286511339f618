// Registering and removing add-ons in the registry store the main program reads.
#include "TestHilfen.h"
#include "platform/core/Programmordner.h"
#include "platform/core/Prompter.h"
#include "shared/ModulRegistrierung.h"
#include "tools/plugwire/ModulPlugwire.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ModulRegistrierung;
using ModulPlugwire::AddOnOrdner;

namespace {

class Plugwire : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        Plattform::ProgrammordnerSetzen(tmp.path());
        prompter = std::make_shared<SkriptPrompter>();
        Plattform::PrompterSetzen(prompter);
    }
    void TearDown() override
    {
        Plattform::PrompterSetzen(nullptr);
        Plattform::ProgrammordnerSetzen({});
    }
    static QString Wert(const QString& name, const QString& wert)
    {
        Variant v;
        if (!RegWertLesen(HKEY_LOCAL_MACHINE, AddOnOrdner + QStringLiteral("\\AddOn_") + name, wert, v))
            return QStringLiteral("<fehlt>");
        return v.ToString();
    }
    static QString Liste()
    {
        Variant v;
        return RegWertLesen(HKEY_LOCAL_MACHINE, AddOnOrdner, QStringLiteral("AddOns"), v) ? v.ToString()
                                                                                         : QStringLiteral("<fehlt>");
    }
    static bool Schluessel(const QString& name)
    {
        return RegSchluesselVorhanden(HKEY_LOCAL_MACHINE, AddOnOrdner + QStringLiteral("\\AddOn_") + name);
    }

    QTemporaryDir tmp;
    std::shared_ptr<SkriptPrompter> prompter;
};

TEST(PlugwireListe, Splitting)
{
    const struct {
        const char* text;
        QStringList felder;
    } faelle[] = {
        {"", {}},
        {"   ", {}},
        {"a", {"a"}},
        {"\"a,b\",c", {"a,b", "c"}},
        {"\"a\",\"b, c\",d", {"a", "b, c", "d"}},
        // The character after a closing quote is the separator.
        {" \"a\" ,b", {"a", "", "b"}},
        {"\"a\" , \"b, c\"", {"a", "", "\"b", "c\""}},
        {"a,", {"a", ""}},
        {"a,,b", {"a", "", "b"}},
        {"\"a\"x,b", {"a", "", "b"}},
        {"\"a\",", {"a", ""}},
        {"\"offen,b", {"\"offen,b"}},
    };
    for (const auto& f : faelle) {
        const TextListe l = ModulPlugwire::ListeAufteilen(QString::fromUtf8(f.text), QStringLiteral(","));
        QStringList felder;
        for (int i = 1; i <= l.Count(); ++i)
            felder << l(i);
        EXPECT_EQ(felder, f.felder) << f.text;
    }
}

TEST(PlugwireName, AllowedCharacters)
{
    EXPECT_EQ(ModulPlugwire::UngueltigesZeichenImNamen(QStringLiteral("Etikett-ör_2")), QString());
    EXPECT_EQ(ModulPlugwire::UngueltigesZeichenImNamen(QStringLiteral("Eti kett")), QStringLiteral(" "));
    EXPECT_EQ(ModulPlugwire::UngueltigesZeichenImNamen(QStringLiteral("a.B")), QStringLiteral("."));
    EXPECT_EQ(ModulPlugwire::UngueltigesZeichenImNamen(QStringLiteral("a\\..")), QStringLiteral("\\"));
}

TEST_F(Plugwire, RegisterWithDefaultsTwiceThenWithAllFieldsThenRemove)
{
    const QString drei = QStringLiteral("-s \"Etikettor\",\"Videoetiketten drucken\",\"etikettor\"");
    ASSERT_TRUE(ModulPlugwire::Ausfuehren(drei));
    ASSERT_TRUE(ModulPlugwire::Ausfuehren(drei));
    EXPECT_TRUE(prompter->gezeigt.empty());
    EXPECT_EQ(Liste(), QStringLiteral("Etikettor")) << "a second registration keeps the list";
    const struct {
        const char* name;
        QString drei, neun;
    } werte[] = {
        {"AddOnName", "Etikettor", "Etikettor"},
        {"EinbindungsModus", "1", "0"},
        {"ExeDateiname", tmp.path() + "/etikettor", "/opt/etikettor/etikettor"},
        {"ParameterFest", "", "-p, fest"},
        {"ParameterZusatz", "2", "3"},
        {"KurzBeschreibung", "Videoetiketten drucken", "Etiketten"},
        {"LangBeschreibung", "", "Druckt Etiketten"},
        {"SpezialButtonGrafikName", "AddOn", "AddOn"},
        {"SpezialButtonToolTiptext", "Videoetiketten drucken", "Etiketten"},
    };
    for (const auto& w : werte)
        EXPECT_EQ(Wert(QStringLiteral("Etikettor"), w.name), w.drei) << w.name;

    RegWertSchreiben(HKEY_LOCAL_MACHINE, AddOnOrdner, QStringLiteral("AddOns"), Variant("Alt,"));
    ASSERT_TRUE(ModulPlugwire::Ausfuehren(QStringLiteral(
        "-s etikettor,Etiketten,/opt/etikettor/etikettor,nix,\"-p, fest\",2.6,Druckt Etiketten,,")));
    for (const auto& w : werte)
        EXPECT_EQ(Wert(QStringLiteral("etikettor"), w.name), w.name == QStringLiteral("AddOnName") ? "etikettor" : w.neun)
            << w.name;
    EXPECT_EQ(Liste(), QStringLiteral("Alt,etikettor")) << "found in any letter case";

    RegWertSchreiben(HKEY_LOCAL_MACHINE, AddOnOrdner, QStringLiteral("AddOns"), Variant("Alt,Etikettor,Neu"));
    ASSERT_TRUE(ModulPlugwire::Ausfuehren(QStringLiteral("-s ETIKETTOR")));
    EXPECT_FALSE(Schluessel(QStringLiteral("Etikettor")));
    EXPECT_EQ(Liste(), QStringLiteral("Alt,Neu"));
    // An unlisted add-on: only its key goes.
    RegSchluesselAnlegen(HKEY_LOCAL_MACHINE, AddOnOrdner + QStringLiteral("\\AddOn_Rest"), QStringLiteral("Anwendungsdaten"));
    ASSERT_TRUE(ModulPlugwire::Ausfuehren(QStringLiteral("-s Rest,egal")));
    EXPECT_FALSE(Schluessel(QStringLiteral("Rest")));
    EXPECT_EQ(Liste(), QStringLiteral("Alt,Neu"));
}

TEST_F(Plugwire, ABlankAfterAQuoteShiftsTheFieldsAndAnEmptyNamePasses)
{
    ASSERT_TRUE(ModulPlugwire::Ausfuehren(
        QStringLiteral("-s \"Zweit\",\"Kurz\",\"/opt/x/zweit\",\"7\",\"-p\",\"3\",\"Lang\" ,\"bild\",\"tipp\"")));
    EXPECT_EQ(Wert(QStringLiteral("Zweit"), QStringLiteral("LangBeschreibung")), QStringLiteral("Lang"));
    EXPECT_EQ(Wert(QStringLiteral("Zweit"), QStringLiteral("SpezialButtonGrafikName")), QStringLiteral("AddOn"))
        << "field 8 is the empty one after the blank";
    EXPECT_EQ(Wert(QStringLiteral("Zweit"), QStringLiteral("SpezialButtonToolTiptext")), QStringLiteral("bild"));

    ASSERT_TRUE(ModulPlugwire::Ausfuehren(QStringLiteral("-s \"\",a,b")));
    EXPECT_TRUE(prompter->gezeigt.empty());
    EXPECT_TRUE(Schluessel(QString()));
    EXPECT_EQ(Wert(QString(), QStringLiteral("KurzBeschreibung")), QStringLiteral("a"));
    EXPECT_EQ(Liste(), QStringLiteral("Zweit,"));
}

TEST_F(Plugwire, RefusedRunsWriteNothing)
{
    RegSchluesselAnlegen(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Ornavel\\Guidora\\Gemeinsames"), {});
    const struct {
        const char* zeile;
        const char* version;
        const char* titel;
    } faelle[] = {
        {"-s", "530", "PlugWire"},
        {"-s Eti.kettor,a,b", "530", "PlugWire.exe"},
        {"-s Etikettor,a,b", "410", ""},
        {"-s Etikettor,a,b", "3.5", ""},
    };
    for (const auto& f : faelle) {
        prompter->gezeigt.clear();
        RegWertSchreiben(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Ornavel\\Guidora\\Gemeinsames"), QStringLiteral("Version"),
                         Variant(f.version));
        EXPECT_FALSE(ModulPlugwire::Ausfuehren(QString::fromUtf8(f.zeile))) << f.zeile;
        ASSERT_EQ(prompter->gezeigt.size(), 1u) << f.zeile;
        EXPECT_EQ(prompter->gezeigt[0].titel, QString::fromUtf8(f.titel)) << f.zeile;
        EXPECT_EQ(Liste(), QStringLiteral("<fehlt>")) << f.zeile;
        EXPECT_FALSE(Schluessel(QString())) << f.zeile;
    }
}

}
