#include "shared/TestOrdner.h"
#include "shared/Fensterhilfe.h"
#include "baseforge/FormVistatest.h"
#include "baseforge/ModulEinstellungenMigration.h"
#include "baseforge/ModulRegistrierschluessel.h"
#include "platform/core/Datum.h"
#include "platform/core/OhneBenutzer.h"
#include "platform/core/Programmordner.h"
#include "platform/core/Prompter.h"
#include "shared/ModulEinstellungsarray.h"
#include "shared/ModulRegistrierung.h"
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>

using namespace ModulRegistrierung;
using namespace ModulEinstellungsarray;

namespace {

class Migration : public MitProgrammordner {
protected:
    void SetUp() override
    {
        MitProgrammordner::SetUp();
        prompter = std::make_shared<SkriptPrompter>();
        Plattform::PrompterSetzen(prompter);
    }
    void TearDown() override
    {
        Plattform::PrompterSetzen(nullptr);
        MitProgrammordner::TearDown();
    }
    static void Wert(const QString& k, const QString& n, const Variant& v)
    {
        RegSchluesselAnlegen(HKEY_LOCAL_MACHINE, k, QStringLiteral("Anwendungsdaten"));
        ASSERT_TRUE(RegWertSchreiben(HKEY_LOCAL_MACHINE, k, n, v)) << n.toStdString();
    }
    std::shared_ptr<SkriptPrompter> prompter;
};

TEST_F(Migration, FrischeInstallationGibtDieInitialwerte)
{
    ASSERT_TRUE(ModulEinstellungenMigration::EinstellungenMigrieren());
    const Variant feld = GetEinstellungsarray();
    const QString ordner = dir.path() + QStringLiteral("/");
    int anzahl = 0;
    const Einstellungsslot* slotliste = SlotTabelle(anzahl);
    for (int s = 0; s < anzahl; ++s) {
        const Variant erwartet = SlotInitialwert(slotliste[s], ordner);
        EXPECT_TRUE(feld(slotliste[s].index).Gleich(erwartet)) << slotliste[s].index;
    }
    EXPECT_EQ(feld(Slot::DBDatei).ToString(), ordner + QStringLiteral("tvdaten.mdb"));
    EXPECT_TRUE(feld(Slot::Finder).IstEmpty());
    EXPECT_TRUE(prompter->gezeigt.empty());
    EXPECT_FALSE(ModulEinstellungenMigration::EinstellungenMigrieren()) << "a file exists now";
}

TEST_F(Migration, KleineDateiZaehltAlsFehlend)
{
    Schreiben(EinstellungsdateiPfad(), "0123456789");
    EXPECT_TRUE(ModulEinstellungenMigration::EinstellungenMigrieren());
    Schreiben(EinstellungsdateiPfad(), "01234567890");
    EXPECT_FALSE(ModulEinstellungenMigration::EinstellungenMigrieren());
}

TEST_F(Migration, RegistrywerteInIhrenArten)
{
    const QString M = Schluessel::Guidora;
    Wert(Schluessel::Gemeinsames, "StandardTerminVorlauf", QStringLiteral("12"));
    Wert(M, "DarstellungsStartzeit", Variant::Datum(Plattform::TimeSerial(18, 0, 0)));
    Wert(M + "\\Finder", "Finder", Variant::Long(2));
    Wert(M + "\\Finder", "Name1", QStringLiteral("A"));
    Wert(M + "\\Finder", "SQLCode1", QStringLiteral("Select 1"));
    Wert(M + "\\Finder", "Name2", QStringLiteral("B"));
    Wert(M + "\\WeitereSchaltflächen", "Schaltflächen", Variant::Long(1));
    Wert(M + "\\WeitereSchaltflächen", "Grafik1", QStringLiteral("  Knopf.GIF "));
    Wert(M + "\\Suchtexte", "Suchtexte", Variant::Long(0));
    Wert(Schluessel::Termine, "Termine", Variant::Long(3));
    Wert(Schluessel::Termine, "TerminText1", QStringLiteral("Zahnarzt"));
    Wert(Schluessel::Termine, "TerminWoechendlich1", Variant(true));
    Wert(Schluessel::Termine, "TerminWiederkehrend2", Variant(true));
    Wert(Schluessel::Termine, "TerminIntervall3", Variant::Long(2));
    Wert(Schluessel::Termine, "TerminAktiv3", Variant(false));

    const Variant feld = ModulEinstellungenMigration::EinstellungsarrayAusRegistry();
    EXPECT_EQ(feld(7).Typ(), VarTyp::Long);
    EXPECT_EQ(feld(7).ToLong(), 12);
    EXPECT_TRUE(feld(22).IstDatum());
    EXPECT_DOUBLE_EQ(feld(22).ToDouble(), Plattform::TimeSerial(18, 0, 0));
    const Variant finder = feld(115);
    ASSERT_TRUE(finder.IstArray());
    EXPECT_EQ(finder.UBound(1), 3);
    EXPECT_EQ(finder.UBound(2), 2);
    EXPECT_EQ(finder(3, 1).ToString(), QStringLiteral("Select 1"));
    EXPECT_EQ(finder(3, 2).ToString(), QString());
    EXPECT_EQ(feld(113)(4, 1).ToString(), QStringLiteral("knopf.gif"));
    EXPECT_EQ(feld(108).ToLong(), 0);
    EXPECT_TRUE(feld(109).IstEmpty());
    const Variant termine = feld(125);
    EXPECT_EQ(termine(3, 1).ToLong(), 3) << "weekly";
    EXPECT_EQ(termine(3, 2).ToLong(), 1) << "recurring";
    EXPECT_EQ(termine(3, 3).ToLong(), 2) << "an interval of its own wins";
    EXPECT_TRUE(termine(4, 1).ToBool());
    EXPECT_FALSE(termine(4, 3).ToBool());
    EXPECT_TRUE(prompter->gezeigt.empty());
}

TEST_F(Migration, UnlesbareZahlGehtInDieFehlerbox)
{
    Wert(Schluessel::Gemeinsames, "StandardTerminVorlauf", QStringLiteral("fünf"));
    prompter->antworten = {Box::Ignore};
    const Variant feld = ModulEinstellungenMigration::EinstellungsarrayAusRegistry();
    ASSERT_EQ(prompter->gezeigt.size(), 1u);
    EXPECT_EQ(prompter->gezeigt[0].titel, QStringLiteral("Fehler"));
    EXPECT_EQ(feld(7).ToLong(), 5) << "Ignore keeps the initial value";
}

TEST_F(Migration, OrdnertestOhneDialogWennBeschreibbar)
{
    Schreiben(Pfad("vistatest.exe"), "alt");
    EXPECT_TRUE(Baseforge::OrdnerzugriffPruefen());
    EXPECT_FALSE(QFile::exists(Pfad("vistatest.exe")));
}

TEST_F(Migration, OrdnertestDialogBisZurFreigabeOderZumAbbruch)
{
    int runden = 0;
    QString hinweis, geoeffnet;
    Baseforge::OrdnertestSetzen([&](const QString&) { return runden >= 2; });
    Baseforge::OrdnerOeffnerSetzen([&](const QString& o) { geoeffnet = o; });
    Baseforge::WarteschleifeBeobachten([&](Baseforge::FormVistatest& d) {
        ++runden;
        hinweis = d.LabelHinweis->text();
        d.cmdOk_Click();
    });
    EXPECT_TRUE(Baseforge::OrdnerzugriffPruefen());
    EXPECT_EQ(runden, 2);
    EXPECT_EQ(geoeffnet, dir.path()) << "OK opens the program folder itself";
    EXPECT_TRUE(hinweis.contains("\"" + dir.path() + "\""));
    EXPECT_TRUE(hinweis.contains("launchgate"));
    EXPECT_FALSE(hinweis.contains("Vollzugriff"));

    Baseforge::OrdnertestSetzen([](const QString&) { return false; });
    Baseforge::WarteschleifeBeobachten([](Baseforge::FormVistatest& d) { d.cmdAbbrechen_Click(); });
    EXPECT_FALSE(Baseforge::OrdnerzugriffPruefen()) << "hidden while not writable";

    // Nobody to make the folder writable: the run ends at once, the hint is in the log.
    Plattform::VersteckterLaufSetzen(true);
    Baseforge::WarteschleifeBeobachten([&](Baseforge::FormVistatest&) { ADD_FAILURE() << "the dialog waited"; });
    EXPECT_FALSE(Baseforge::OrdnerzugriffPruefen());
    Plattform::VersteckterLaufSetzen(false);
    EXPECT_TRUE(QString::fromUtf8(Lesen(Pfad(Plattform::Programmlog()))).contains("launchgate"));
    Baseforge::OrdnertestSetzen({});
    Baseforge::OrdnerOeffnerSetzen({});
    Baseforge::WarteschleifeBeobachten({});
}

// The explanation in Verdana; the close button only hides the dialog, any other close
// goes ahead.
TEST_F(Migration, OrdnerdialogSchriftUndSchliessen)
{
    Baseforge::FormVistatest d;
    EXPECT_EQ(d.LabelHinweis->font().family(), QStringLiteral("Verdana"));
    d.show();
    Fensterhilfe::Schliessfeld(&d);
    EXPECT_FALSE(d.isVisible());
    d.show();
    EXPECT_TRUE(d.close());
    EXPECT_FALSE(d.isVisible());
}


// The banner is widened by its tile and the mascot's feet stand below it, all pictures of
// the program folder.
TEST_F(Migration, OrdnerdialogBannerUndFuesse)
{
    const QString vorher = Plattform::Programmordner();
    Plattform::ProgrammordnerSetzen(QStringLiteral(QUINTARO_BIN_DIR));
    const auto datei = [](const char* name) {
        return QImage(QStringLiteral(QUINTARO_BIN_DIR "/gifs/") + QLatin1String(name)).convertToFormat(QImage::Format_RGB32);
    };
    {
        Baseforge::FormVistatest d;
        d.show();
        QApplication::processEvents();
        const QImage banner = d.PictureInfoBanner->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage bild = datei("velmora5_topgrafik-client.jpg"), kachel = datei("velmora5_topgrafik-client-repeat.jpg");
        ASSERT_FALSE(kachel.isNull());
        ASSERT_EQ(banner.width(), d.PictureInfoBanner->width());
        ASSERT_GT(banner.width(), bild.width() + kachel.width());
        EXPECT_EQ(banner.copy(0, 0, bild.width(), bild.height()), bild);
        EXPECT_EQ(banner.copy(bild.width(), 0, kachel.width(), kachel.height()), kachel);
        const struct {
            QLabel* fuss;
            const char* name;
            QPoint ort;
        } fuesse[] = {{d.PictureTamselLinkerFuss, "velmora5_tamsel-linkerfuss.gif", {11, 46}},
                      {d.PictureTamselRechterFuss, "velmora5_tamsel-rechterfuss.gif", {26, 46}}};
        for (const auto& [fuss, name, ort] : fuesse) {
            EXPECT_EQ(fuss->pixmap().toImage().convertToFormat(QImage::Format_RGB32), datei(name)) << name;
            EXPECT_EQ(fuss->pos(), ort) << name;
            EXPECT_TRUE(fuss->isVisible()) << name;
            // In front of the banner and the text below it.
            EXPECT_EQ(d.childAt(ort + QPoint(1, 1)), fuss) << name;
        }
    }
    Plattform::ProgrammordnerSetzen(vorher);
}

}
