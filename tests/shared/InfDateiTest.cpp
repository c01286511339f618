#include "TestOrdner.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Laufzeitfehler.h"
#include "shared/ModulInfDatei.h"
#include "shared/ModulInfDateiGrundbefehle.h"
#include <gtest/gtest.h>

using namespace ModulInfDatei;
using namespace ModulInfDateiGrundbefehle;

namespace {

TEST(InfZeile, Grammatik)
{
    struct {
        const char* zeile;
        const char* ohneKommentar;
        const char* schluessel;
        const char* wert;
    } const faelle[] = {
        {" \tAppName \t=\t Quintaro 5 \t", " \tAppName \t=\t Quintaro 5 \t", "appname", "Quintaro 5"},
        {"a=\"in Anführungszeichen\"", "a=\"in Anführungszeichen\"", "a", "in Anführungszeichen"},
        {"a=\"nur vorn", "a=\"nur vorn", "a", "nur vorn"},
        {"a=nur hinten\"", "a=nur hinten\"", "a", "nur hinten\""},
        {"a=innen \"x\" drin", "a=innen \"x\" drin", "a", "innen \"x\" drin"},
        {"a=\"\"", "a=\"\"", "a", ""},
        {"a=\"", "a=\"", "a", ""},
        {"tip=Heute ist's schön", "tip=Heute ist", "tip", "Heute ist"},
        {"tip=\"Heute ist's schön\" ' Kommentar", "tip=\"Heute ist's schön\" ", "tip", "Heute ist's schön"},
        {"' nur Kommentar", "", "", ""},
        {"url=http://h/a?x=1&y=2", "url=http://h/a?x=1&y=2", "url", "http://h/a?x=1&y=2"},
        {"ohne Gleichheitszeichen", "ohne Gleichheitszeichen", "", ""},
        {"=wert", "=wert", "", "wert"},
        {"", "", "", ""},
    };
    for (const auto& f : faelle) {
        const QString z = InfKommentarAbschneiden(f.zeile);
        EXPECT_EQ(z, QString(f.ohneKommentar)) << f.zeile;
        EXPECT_EQ(GetInfSchluessel(z), QString(f.schluessel)) << f.zeile;
        EXPECT_EQ(GetInfWert(z), QString(f.wert)) << f.zeile;
    }
}

class Konfigurationsdatei : public MitProgrammordner {
protected:
    void SetUp() override
    {
        MitProgrammordner::SetUp();
        Konfiguration.Zuruecksetzen();
    }
    void TearDown() override
    {
        Konfiguration.Zuruecksetzen();
        MitProgrammordner::TearDown();
    }
    QString Datei(const QString& text)
    {
        const QString pfad = Pfad("velmora.cfg");
        Schreiben(pfad, Plattform::ZuCp1252(text));
        return pfad;
    }
};

TEST_F(Konfigurationsdatei, SchluesselUndWerte)
{
    const QString pfad = Datei(
        "' velmora.cfg\r\n"
        "\r\n"
        "  APPNAME\t =  \"Quintaro Plus\"  \r\n"
        "wwwUpdateProgramm=\r\n"
        "wwwupdateeinstellungen = http://update.example/einst\r\n"
        "wwwhomepage=http://www.example/?a=b=c ' Startseite\r\n"
        "guidorabrowserkennung=Quintaro/5.3 (Linux)\r\n"
        "TVDatenAnzahlTage=21\r\n"
        "tvdatenseiteqrtv=http://daten.example/\r\n"
        "wwwprofisuche=wird erkannt und übergangen\r\n"
        "unbekannt=egal\r\n"
        "tipwechselintervall=12.5\r\n"
        "tip=Erster Tipp#zweite Zeile\r\n"
        "tipp=\"Zweiter Tipp, mit 'Apostroph'\"\r\n"
        "TIP = Dritter\r\n"
        "appname=Quintaro\r\n");
    InfDateiAuslesen(pfad);
    EXPECT_EQ(Konfiguration.appname, "Quintaro");  // the last line wins
    EXPECT_EQ(Konfiguration.wwwupdateprogramm, "/");
    EXPECT_EQ(Konfiguration.wwwupdateeinstellungen, "http://update.example/einst/");
    EXPECT_EQ(Konfiguration.wwwhomepage, "http://www.example/?a=b=c");
    EXPECT_EQ(Konfiguration.guidorabrowserkennung, "Quintaro/5.3 (Linux)");
    EXPECT_EQ(Konfiguration.tvdatenanzahltage, 21);
    EXPECT_EQ(Konfiguration.tvdatenseiteqrtv, "http://daten.example/");
    EXPECT_EQ(Konfiguration.tipwechselintervall, 12);
    EXPECT_EQ(Konfiguration.tips,
              QStringList({"Erster Tipp#zweite Zeile", "Zweiter Tipp, mit 'Apostroph'", "Dritter"}));

    // A second read starts the tips afresh; values the file no longer names stay.
    InfDateiAuslesen(Datei("tip=Neu\r\n"));
    EXPECT_EQ(Konfiguration.tips, QStringList{"Neu"});
    EXPECT_EQ(Konfiguration.appname, "Quintaro");
}

TEST_F(Konfigurationsdatei, TippintervallRundetGerade)
{
    for (auto [wert, erwartet] : {std::pair{"12.5", 12}, {"13.5", 14}, {"abc", 0}, {" 250ms", 250}, {"1e3", 1000}}) {
        InfDateiAuslesen(Datei(QString("tippwechselintervall=") + wert));
        EXPECT_EQ(Konfiguration.tipwechselintervall, erwartet) << wert;
    }
}

TEST_F(Konfigurationsdatei, HoechstensTausendTipps)
{
    QString text;
    for (int i = 1; i <= 1005; ++i)
        text += QStringLiteral("tip=Tipp %1\r\n").arg(i);
    InfDateiAuslesen(Datei(text));
    ASSERT_EQ(Konfiguration.tips.size(), MaximaleAnzahlTipps);
    EXPECT_EQ(Konfiguration.tips.back(), "Tipp 1000");
}

TEST_F(Konfigurationsdatei, ZeilenMitLFUndAnfuehrungszeichenAmZeilenanfang)
{
    InfDateiAuslesen(Datei("appname=A\nwwwonlinefaq=http://faq\n"));
    EXPECT_EQ(Konfiguration.appname, "A");
    EXPECT_EQ(Konfiguration.wwwonlinefaq, "http://faq");
    // A line that begins with a double quote runs to the next one, across line ends.
    InfDateiAuslesen(Datei("\"appname=B\r\nwwwhomepage=x\"rest\r\nwwwbilderdetails=http://bilder\r\n"));
    EXPECT_EQ(Konfiguration.appname, "B\r\nwwwhomepage=x");
    EXPECT_EQ(Konfiguration.wwwhomepage, "");
    EXPECT_EQ(Konfiguration.wwwbilderdetails, "http://bilder");
}

TEST_F(Konfigurationsdatei, FehlerBeendetDasLesen)
{
    Plattform::ServiceModusSetzen(true);
    const QString pfad = Datei("appname=Vorher\r\ntvdatenanzahltage=viele\r\nwwwhomepage=nachher\r\n");
    try {
        InfDateiAuslesen(pfad);
        ADD_FAILURE();
    } catch (const Laufzeitfehler& e) {
        EXPECT_EQ(e.Nummer, Fehlernummer::TypenUnvertraeglich);
    }
    EXPECT_EQ(Konfiguration.appname, "Vorher");
    EXPECT_EQ(Konfiguration.wwwhomepage, "");
    const QString log = QString::fromUtf8(Lesen(Pfad("guidora.log")));
    EXPECT_TRUE(log.endsWith(" Bytes frei | Fehler in InfDateiAuslesen : (13) Typen unverträglich\r\n"))
        << log.toStdString();

    Plattform::ServiceModusSetzen(false);
    EXPECT_THROW(InfDateiAuslesen(Datei("tvdatenanzahltage=99999999999\r\n")), Laufzeitfehler);
    EXPECT_EQ(Lesen(Pfad("guidora.log")).count('\n'), 1);
}

TEST_F(Konfigurationsdatei, FehlendeDateiAendertNichts)
{
    Konfiguration.tipwechselintervall = 30000;
    Konfiguration.tips << "vorher";
    InfDateiAuslesen(Pfad("fehlt.cfg"));
    EXPECT_EQ(Konfiguration.tipwechselintervall, 30000);
    EXPECT_EQ(Konfiguration.tips, QStringList{"vorher"});
    EXPECT_FALSE(QFile::exists(Pfad("fehlt.cfg")));
}

}
