#include "TestOrdner.h"
#include "platform/core/Datum.h"
#include "platform/core/Laufzeitfehler.h"
#include "shared/ModulGrundbefehle.h"
#include <gtest/gtest.h>

using namespace ModulGrundbefehle;
using Plattform::DateSerial;
using Plattform::TimeSerial;

namespace {

double DZ(int j, int m, int t, int h = 0, int n = 0, int s = 0) { return DateSerial(j, m, t) + TimeSerial(h, n, s); }

TEST(SQLLiterale, Tabelle)
{
    EXPECT_EQ(SQLDatum(DZ(2014, 3, 2, 8, 5, 9)), "#3/2/2014#");
    EXPECT_EQ(SQLDatumUhrzeit(DZ(2014, 3, 2, 8, 5, 9)), "#3/2/2014 8:05:09#");
    EXPECT_EQ(SQLDatumUhrzeit(DZ(2014, 12, 31, 23, 59, 59)), "#12/31/2014 23:59:59#");
    EXPECT_EQ(SQLDatumUhrzeit(TimeSerial(20, 15, 0)), "#12/30/1899 20:15:00#");
    EXPECT_EQ(SQLDatum(TimeSerial(20, 15, 0)), "#12/30/1899#");
    EXPECT_EQ(SQLText(""), "''");
    EXPECT_EQ(SQLText("'"), "''''");
    EXPECT_EQ(SQLText("it's Joe's"), "'it''s Joe''s'");
    EXPECT_EQ(SQLText("ohne"), "'ohne'");
    EXPECT_EQ(SQLBoolean(true), "-1");
    EXPECT_EQ(SQLBoolean(false), "0");
}

struct DatumsFall {
    const char* text;
    double erwartet;
};

TEST(TextZuDatum, LesbareFormen)
{
    const DatumsFall faelle[] = {
        {"20140302201509", DZ(2014, 3, 2, 20, 15, 9)},
        {"02.03.2014", DZ(2014, 3, 2)},
        {"02.03.2014 20:15", DZ(2014, 3, 2, 20, 15)},
        {"02.03.2014 20:15:30", DZ(2014, 3, 2, 20, 15, 30)},
        {"02.03.2014T20:15", DZ(2014, 3, 2)},  // no blank: no time
        {"02.03.14", DZ(2014, 3, 2)},          // two-digit year window
        // Read by position: the month of 2.3.2014 is ".2" (0) and the year "14".
        {"2.3.2014", DZ(2013, 12, 2)},
        // Days and months outside their range roll over.
        {"31.02.2014", DZ(2014, 3, 3)},
        {"20140231000000", DZ(2014, 3, 3)},
        {"18:00", TimeSerial(18, 0, 0)},
        {"02.03.2014 20:15:30", DZ(2014, 3, 2, 20, 15, 30)},
    };
    for (const auto& f : faelle)
        EXPECT_DOUBLE_EQ(TextZuDatum(f.text), f.erwartet) << f.text;
    for (const auto& f : faelle)
        EXPECT_TRUE(IstDatum(f.text)) << f.text;
}

TEST(TextZuDatum, KeinDatumGibtFehler1)
{
    for (const char* text : {"201403022015", "Hallo", "ab.cd.efgh", "abcdefghijklmn", "", "25:99"}) {
        try {
            TextZuDatum(text);
            ADD_FAILURE() << text;
        } catch (const Laufzeitfehler& e) {
            EXPECT_EQ(e.Nummer, 1) << text;
            EXPECT_EQ(e.Beschreibung, QStringLiteral("Der Datumsausdruck \"%1\" wurde gefunden. Das Format kann nicht "
                                                     "erkannt werden.")
                                          .arg(text));
        }
        EXPECT_FALSE(IstDatum(text)) << text;
    }
    // A year outside the platform's range is the platform's own error.
    try {
        TextZuDatum("99991301000000");
        ADD_FAILURE();
    } catch (const Laufzeitfehler& e) {
        EXPECT_EQ(e.Nummer, Fehlernummer::UngueltigerAufruf);
    }
    EXPECT_FALSE(IstDatum("01.13.9999"));
}

TEST(Zeitstempel, HinUndZurueck)
{
    const double d = DZ(2014, 3, 2, 20, 15, 9);
    EXPECT_EQ(DatumZuZeitstempel(d), "20140302201509");
    EXPECT_DOUBLE_EQ(TextZuDatum(DatumZuZeitstempel(d)), d);
    EXPECT_EQ(DatumZuZeitstempel(TimeSerial(7, 0, 0)), "18991230070000");
}

TEST(Grundbefehle, EindeutigerSchluessel)
{
    TextListe liste;
    EXPECT_EQ(GetEindeutigenSchluessel(liste, "k"), "k");
    liste.Add("a", "k");
    liste.Add("b", "K2");
    EXPECT_EQ(GetEindeutigenSchluessel(liste, "k"), "k3");
}

TEST(Grundbefehle, TexteUndPfade)
{
    EXPECT_EQ(TextVorTrennzeichen("http://h/seite.html?a=1", "?"), "http://h/seite.html");
    EXPECT_EQ(TextVorTrennzeichen("abcXdef", "x"), "abc");
    EXPECT_EQ(TextVorTrennzeichen("abc", ";"), "abc");

    struct {
        const char* pfad;
        const char* ordner;
        const char* name;
    } const pfade[] = {
        {"tvdaten.mdb", "", "tvdaten.mdb"},
        {"/opt/q/tvdaten.mdb", "/opt/q", "tvdaten.mdb"},
        {"C:\\Programme\\Q\\x.cfg", "C:\\Programme\\Q", "x.cfg"},
        {"a\\b/c", "a\\b", "c"},
        {"/x", "", "x"},
        {"/opt/", "/opt", ""},
    };
    for (const auto& p : pfade) {
        EXPECT_EQ(GetPfad(p.pfad), p.ordner) << p.pfad;
        EXPECT_EQ(GetDateiname(p.pfad), p.name) << p.pfad;
    }
    EXPECT_EQ(BackslashAnhaengen("/opt/q"), "/opt/q/");
    EXPECT_EQ(BackslashAnhaengen("/opt/q/"), "/opt/q/");
    EXPECT_EQ(BackslashAnhaengen("Hyperlinks\\"), "Hyperlinks/");
    EXPECT_EQ(BackslashAnhaengen(""), "/");
    EXPECT_EQ(SlashAnhaengen("http://h/a"), "http://h/a/");
    EXPECT_EQ(SlashAnhaengen("http://h/a/"), "http://h/a/");
    EXPECT_EQ(SlashAnhaengen(""), "/");
}

TEST(Grundbefehle, WerteUndTage)
{
    EXPECT_TRUE(NichtNegativ(Variant(int32_t(-5))) == Variant(int16_t(0)));
    EXPECT_TRUE(NichtNegativ(Variant(int32_t(0))) == Variant(int32_t(0)));
    EXPECT_TRUE(NichtNegativ(Variant(7.5)) == Variant(7.5));
    EXPECT_TRUE(NichtNegativ(Variant("-3")) == Variant(int16_t(0)));
    EXPECT_TRUE(NichtNegativ(Variant::Null()).IstNull());
    EXPECT_TRUE(NichtNegativ(Variant("x")) == Variant("x"));

    EXPECT_TRUE(NullErsetzen(Variant::Null(), Variant("leer")) == Variant("leer"));
    EXPECT_TRUE(NullErsetzen(Variant(""), Variant("leer")) == Variant(""));

    const double sonntag = DZ(2014, 3, 9, 14, 0, 0);
    EXPECT_DOUBLE_EQ(GetWochenanfang(sonntag), DZ(2014, 3, 3, 14, 0, 0));
    EXPECT_DOUBLE_EQ(GetWochenanfang(DZ(2014, 3, 3, 9)), DZ(2014, 3, 3, 9));

    EXPECT_TRUE(NurDatum(DZ(2014, 3, 2, 20, 15, 9)) == Variant::Datum(DZ(2014, 3, 2)));
    EXPECT_TRUE(NurUhrzeit(DZ(2014, 3, 2, 20, 15, 9)) == Variant::Datum(TimeSerial(20, 15, 9)));
    EXPECT_DOUBLE_EQ(DatumMitZeit(DateSerial(1899, 12, 29), TimeSerial(6, 0, 0)), -1.25);
}

class Dateien : public MitProgrammordner {};

TEST_F(Dateien, DateiUndOrdnerVorhanden)
{
    Schreiben(Pfad("tvdaten.mdb"), "x");
    Schreiben(Pfad(".versteckt"), "x");
    QDir(dir.path()).mkdir("Ordner");
    EXPECT_TRUE(DateiVorhanden(Pfad("tvdaten.mdb")));
    EXPECT_TRUE(DateiVorhanden(Pfad("*.mdb")));
    EXPECT_FALSE(DateiVorhanden(Pfad("*.cfg")));
    EXPECT_FALSE(DateiVorhanden(Pfad(".versteckt")));
    EXPECT_FALSE(DateiVorhanden(Pfad("Ordner")));
    EXPECT_FALSE(DateiVorhanden(Pfad("fehlt")));
    EXPECT_FALSE(DateiVorhanden(""));

    EXPECT_TRUE(OrdnerVorhanden(Pfad("Ordner")));
    EXPECT_EQ(QDir::currentPath(), QDir(dir.path()).canonicalPath());
    EXPECT_FALSE(OrdnerVorhanden(Pfad("fehlt")));
    EXPECT_FALSE(OrdnerVorhanden(Pfad("tvdaten.mdb")));
    EXPECT_EQ(QDir::currentPath(), QDir(dir.path()).canonicalPath());

    QDir::setCurrent("/");
    SetzeArbeitsOrdner();
    EXPECT_EQ(QDir::currentPath(), QDir(dir.path()).canonicalPath());
    Plattform::ProgrammordnerSetzen(Pfad("fehlt"));
    EXPECT_THROW(SetzeArbeitsOrdner(), Laufzeitfehler);
}

}
