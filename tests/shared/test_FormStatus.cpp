#include "Fensterhilfe.h"

#include "shared/FormStatus.h"
#include "shared/ModulFenstertitelHoehe.h"
#include "shared/ModulInfDatei.h"
#include "shared/ModulStatus.h"
#include "shared/Twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using ModulFenstertitelHoehe::FensterbreiteInTwips;
using ModulFenstertitelHoehe::FensterhoeheInTwips;
using ModulFenstertitelHoehe::GetFensterTitelHoeheInTwips;

class StatusFenster : public ::testing::Test {
protected:
    void SetUp() override
    {
        ModulStatus::Abbrechen = false;
        ModulStatus::AbbrechenBeendetProgramm = false;
        ModulStatus::StatusfensterVerstecken = false;
        ModulInfDatei::Konfiguration.tips.clear();
        ModulStatus::TippIndex = 0;
        ModulStatus::ProgrammendeSetzen([this] { ++beendet; });
        QObject::connect(&F(), &FormStatus::StatusItemGeaendert, &empfaenger,
                         [this](const QString& item, const QString& wert) { gesendet.push_back({item, wert}); });
    }
    void TearDown() override
    {
        ModulStatus::StatusAktualisieren(-1, 0, "", "", 0, 0);
        F().showNormal();
        F().hide();
        ModulStatus::ProgrammendeSetzen(nullptr);
        ModulStatus::AbbrechenBeendetProgramm = false;
    }
    static FormStatus& F() { return FormStatus::Instanz(); }
    static int Fuellung() { return F().StatusPicture->Fuellung(); }
    static int Breite() { return F().StatusPicture->InnenBreite(); }

    QObject empfaenger;
    std::vector<std::pair<QString, QString>> gesendet;
    int beendet = 0;
};

TEST_F(StatusFenster, ModiSetzenTexteTippsUndHoehe)
{
    struct Fall {
        int16_t modus;
        bool tipps, offline;
        int hoehe;
        const char* beschreibung;
    };
    const std::vector<Fall> faelle = {
        {2, true, true, 3320, "Die TV-Programminformationen werden jetzt aktualisiert .."},
        {0, false, true, 1770, "Die TV-Programminformationen werden jetzt aktualisiert .."},
        {1, false, false, 1770, "Aktion wird ausgeführt .."},
    };
    for (const auto& f : faelle) {
        ModulStatus::StatusfensterAnzeigen(f.modus);
        ModulStatus::StatusAktualisieren(0, 10, "Lösche Daten..", "Daten löschen", 0, 100);
        EXPECT_EQ(F().PictureTipps->isVisible(), f.tipps) << f.modus;
        EXPECT_EQ(F().CheckOfflinegehen->isVisible(), f.offline) << f.modus;
        EXPECT_TRUE(F().PictureInfoBanner->isVisible());
        EXPECT_TRUE(F().PictureStatus->isVisible());
        EXPECT_EQ(F().LabelBeschreibung->text(), QString::fromUtf8(f.beschreibung));
        // Within the pixel the twips round to.
        EXPECT_NEAR(FensterhoeheInTwips(&F()), GetFensterTitelHoeheInTwips(&F()) + f.hoehe, Twips::ProPixel(&F()))
            << f.modus;
        EXPECT_NEAR(FensterbreiteInTwips(&F()), 6285, Twips::ProPixel(&F()));
        EXPECT_EQ(F().TipsTimer->isActive(), f.tipps);
        // The panels fill the client area from the top, without gaps.
        EXPECT_EQ(F().PictureStatus->geometry().bottom() + 1, F().height()) << f.modus;
        if (f.tipps) {
            EXPECT_EQ(F().PictureTipps->y(), F().PictureInfoBanner->height());
        }
    }
}

TEST_F(StatusFenster, BalkenendeInProzentbereichen)
{
    struct Fall {
        int32_t wert, maximum;
        int von, bis;
        std::optional<int> ende;
    };
    const std::vector<Fall> faelle = {
        {1, 1, 0, 20, 60},        // one fifth
        {2, 3, 90, 100, 290},     // 66 % of the last tenth: about 96.6 %
        {0, 5, 30, 60, 90},       // nothing yet: up to the start of the range
        {5, 0, 30, 60, 90},       // no maximum counts as 0 %
        {3, 2, 0, 100, std::nullopt},
        {-1, 2, 0, 100, std::nullopt},
        {2000000000, 1, 0, 100, std::nullopt},  // far above the maximum: no overflow
        {50, 100, 0, 100, 150},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(ModulStatus::Balkenende(300, f.wert, f.maximum, f.von, f.bis), f.ende)
            << f.wert << "/" << f.maximum << " " << f.von << "-" << f.bis;
}

TEST_F(StatusFenster, BalkenImFenster)
{
    ModulStatus::StatusfensterAnzeigen(1);
    ModulStatus::StatusAktualisieren(1, 1, "Ermittle Daten..", "Daten löschen", 0, 20);
    EXPECT_TRUE(F().isVisible());
    EXPECT_NEAR(Fuellung(), Breite() / 5.0, 1);
    ModulStatus::StatusAktualisieren(2, 3, "Fertig.", "Daten löschen", 90, 100);
    EXPECT_NEAR(Fuellung() / double(Breite()), 0.966, 0.01);
    const int vorher = Fuellung();
    ModulStatus::StatusAktualisieren(3, 2, "Fertig.", "Daten löschen", 0, 100);
    EXPECT_EQ(Fuellung(), vorher);
    // The painted bar: black up to the fill, white after it.
    const QImage bild = F().StatusPicture->grab().toImage();
    const QRect innen = F().StatusPicture->contentsRect();
    const int mitte = innen.center().y();
    EXPECT_EQ(QColor(bild.pixel(innen.left() + vorher - 2, mitte)), QColor(Qt::black));
    EXPECT_EQ(QColor(bild.pixel(innen.left() + vorher + 2, mitte)), QColor(Qt::white));
}

TEST_F(StatusFenster, TextUndTitel)
{
    ModulStatus::StatusfensterAnzeigen(1);
    ModulStatus::StatusAktualisieren(1, 4, "Lösche Daten..", "Daten löschen", 0, 100);
    EXPECT_EQ(F().StatusLabelText(), "Lösche Daten..");
    EXPECT_EQ(F().windowTitle(), "Daten löschen");
    ASSERT_FALSE(gesendet.empty());
    EXPECT_EQ(gesendet.back(), std::make_pair(QString("StatusLabel"), QString("Lösche Daten..")));
    // An unchanged text is not sent again.
    const size_t anzahl = gesendet.size();
    ModulStatus::StatusAktualisieren(2, 4, "Lösche Daten..", "Daten löschen", 0, 100);
    EXPECT_EQ(gesendet.size(), anzahl);
}

TEST_F(StatusFenster, MinusEinsVersteckt)
{
    ModulStatus::StatusfensterAnzeigen(1);
    ModulStatus::StatusAktualisieren(1, 2, "a", "b", 0, 100);
    EXPECT_TRUE(F().isVisible());
    ModulStatus::StatusAktualisieren(-1, 0, "", "", 0, 0);
    EXPECT_FALSE(F().isVisible());
    ModulStatus::StatusAktualisieren(-1, 0, "", "", 0, 0);
    EXPECT_FALSE(F().isVisible());
    // A hidden run keeps the window hidden but its texts current.
    ModulStatus::StatusfensterVerstecken = true;
    ModulStatus::StatusAktualisieren(1, 2, "versteckt", "b", 0, 100);
    EXPECT_FALSE(F().isVisible());
    EXPECT_EQ(F().StatusLabelText(), "versteckt");
}

TEST_F(StatusFenster, AbbrechenUndSchliessfeld)
{
    struct Fall {
        const char* name;
        std::function<void()> tat;
    };
    const std::vector<Fall> faelle = {
        {"Knopf", [] { F().StatusAbbrechen->click(); }},
        {"Schliessfeld", [] { Fensterhilfe::Schliessfeld(&F()); }},
    };
    for (const auto& fall : faelle) {
        ModulStatus::Abbrechen = false;
        ModulStatus::StatusfensterAnzeigen(0);
        ModulStatus::StatusAktualisieren(1, 3, "Download..", "Download Status", 0, 100);
        gesendet.clear();
        fall.tat();
        EXPECT_TRUE(ModulStatus::Abbrechen) << fall.name;
        EXPECT_EQ(F().StatusLabelText(), "Moment..") << fall.name;
        EXPECT_EQ(F().StatusCodeText(), "-99") << fall.name;
        EXPECT_TRUE(F().isVisible()) << fall.name;
        const std::vector<std::pair<QString, QString>> erwartet = {{"StatusLabel", "Moment.."}, {"StatusCode", "-99"}};
        EXPECT_EQ(gesendet, erwartet) << fall.name;
        EXPECT_EQ(beendet, 0);
    }
}

TEST_F(StatusFenster, AbbrechenBeendetDasProgrammWennGewuenscht)
{
    ModulStatus::AbbrechenBeendetProgramm = true;
    ModulStatus::StatusfensterAnzeigen(0);
    ModulStatus::StatusAktualisieren(1, 3, "Download..", "Download Status", 0, 100);
    Fensterhilfe::Schliessfeld(&F());
    EXPECT_EQ(beendet, 1);
    EXPECT_EQ(F().StatusCodeText(), "-99");
}

TEST_F(StatusFenster, SchliessenDurchDasProgrammGehtOhneAbbruch)
{
    ModulStatus::StatusfensterAnzeigen(1);
    ModulStatus::StatusAktualisieren(1, 3, "x", "y", 0, 100);
    F().close();
    EXPECT_FALSE(F().isVisible());
    EXPECT_FALSE(ModulStatus::Abbrechen);
}

TEST_F(StatusFenster, MinimiertZeigtDerTitelDenStatustext)
{
    ModulStatus::StatusfensterAnzeigen(1);
    ModulStatus::StatusAktualisieren(1, 3, "Lösche Bilddateien..", "Daten löschen", 0, 100);
    F().showMinimized();
    EXPECT_EQ(F().windowTitle(), "Lösche Bilddateien..");
    EXPECT_EQ(F().Tag(), "Daten löschen");
    ModulStatus::StatusAktualisieren(2, 3, "Komprimiere Datenbank..", "Daten löschen", 0, 100);
    EXPECT_EQ(F().windowTitle(), "Komprimiere Datenbank..");
    F().showNormal();
    EXPECT_EQ(F().windowTitle(), "Daten löschen");
    // Choosing a mode restores a minimized window.
    F().showMinimized();
    ModulStatus::StatusfensterAnzeigen(1);
    EXPECT_FALSE(F().isMinimized());
}

TEST_F(StatusFenster, TippsReihum)
{
    ModulStatus::StatusfensterAnzeigen(2);
    F().TipsTimer_Timer();
    EXPECT_EQ(F().TipText->toPlainText(), "");
    EXPECT_EQ(ModulStatus::TippIndex, 1);

    ModulInfDatei::Konfiguration.tips = {"eins", "zwei", "drei"};
    ModulStatus::TippIndex = 0;
    QStringList gezeigt;
    for (int i = 0; i < 4; ++i) {
        F().TipsTimer_Timer();
        gezeigt << F().TipText->toPlainText();
    }
    EXPECT_EQ(gezeigt, QStringList({"eins", "zwei", "drei", "eins"}));

    ModulStatus::TippAnzeigen("Erste Zeile#zweite Zeile");
    EXPECT_EQ(F().TipText->document()->blockCount(), 2);
    EXPECT_EQ(F().TipText->toPlainText(), "Erste Zeile\nzweite Zeile");
}

TEST_F(StatusFenster, ItemSetzerErzeugenOhneZuZeigen)
{
    ModulStatus::StatusCodeSetzen("0");
    ModulStatus::StatusLabelSetzen("Start..");
    EXPECT_FALSE(F().isVisible());
    EXPECT_EQ(F().StatusCodeText(), "0");
    const std::vector<std::pair<QString, QString>> erwartet = {{"StatusCode", "0"}, {"StatusLabel", "Start.."}};
    EXPECT_EQ(gesendet, erwartet);
}

}
