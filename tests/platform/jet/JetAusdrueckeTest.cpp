// Expressions, functions, Like, text order, errors and the translation cache.
#include "JetFixture.h"

using namespace JetTest;

namespace {

TEST_F(Datenbank, AusdrueckeUndFunktionen)
{
    struct Fall {
        const char* ausdruck;
        const char* erwartet;
    };
    const Fall faelle[] = {
        // Dates: literals are day numbers with the time as fraction; the day-first and padded forms.
        {"#3/2/2014 20:15:00#", "41700.84375"},
        {"#3/2/2014# + #20:15#", "41700.84375"},
        {"#29/09/2005# = DateSerial(2005,9,29)", "-1"},
        {"#09/16/2005# = DateSerial(2005,9,16)", "-1"},
        {"#2014-03-02 08:05:09# = #3/2/2014 8:05:09 AM#", "-1"},
        {"#12/30/1899 20:15:00# = #20:15:00#", "-1"},
        {"DateAdd('n',90,#3/2/2014 20:15#) = #3/2/2014 21:45:00#", "-1"},
        {"DateAdd('h',29,#3/2/2014#) = #3/3/2014 05:00:00#", "-1"},
        {"DateAdd('m',1,#1/31/2014#) = #2/28/2014#", "-1"},
        {"DateDiff('n',#3/2/2014 20:15#,#3/2/2014 21:45#)", "90"},
        {"DateDiff('d',#3/2/2014 23:59#,#3/3/2014 00:01#)", "1"},
        {"DatePart('ww',#3/2/2014#)", "10"},
        {"DatePart('w',#3/2/2014#,2)", "7"},
        {"DatePart('y',#3/2/2014#)", "61"},
        {"Weekday(#3/2/2014#)", "1"},
        {"Year(#3/2/2014 20:15#) & '-' & Month(#3/2/2014#) & '-' & Day(#3/2/2014#)", "2014-3-2"},
        {"Hour(#3/2/2014 20:15:07#) * 10000 + Minute(#3/2/2014 20:15:07#) * 100 + Second(#3/2/2014 20:15:07#)", "201507"},
        {"DateSerial(2014,13,1) = #1/1/2015#", "-1"},
        {"TimeSerial(25,0,0)", "1.04166666666667"},
        {"DateValue('02.03.2014 20:15') = #3/2/2014#", "-1"},
        {"CDate('2.3.2014') = #3/2/2014#", "-1"},
        // Format with the date and number patterns the pages use.
        {"Format(#3/2/2014 20:15:07#,'YYYYMMDD')", "20140302"},
        {"Format(#3/2/2014 20:15:07#,'HHNNSS')", "201507"},
        {"Format(#3/2/2014 20:15:07#,'hhnnss')", "201507"},
        {"Format(#3/2/2014 08:05:00#,'dd.mm.yyyy hh:nn')", "02.03.2014 08:05"},
        {"Format(#3/2/2014#,'dddd, d. mmmm yyyy')", "Sonntag, 2. März 2014"},
        {"Format(#3/2/2014#,'Short Date')", "02.03.2014"},
        {"Format(1234.5,'#,##0.00')", "1.234,50"},
        {"Format(7,'00')", "07"},
        {"Format(0.256,'0.0%')", "25,6%"},
        {"Format(-1,'Yes/No')", "Ja"},
        // Texts.
        {"'Tat' & 'ort'", "Tatort"},
        {"'a' & Null & 1", "a1"},
        {"'a' + Null", "NULL"},
        {"'12' + 3", "15"},
        {"'1' + '2'", "12"},
        {"Mid('Velmora',2,3)", "elm"},
        {"Mid('Velmora',4)", "mora"},
        {"Left('Velmora',3) & Right('Velmora',2)", "Velra"},
        {"InStr('Tatort: Die Spur',':')", "7"},
        {"InStr('Ärger','ä')", "1"},
        {"InStr(3,'abcabc','A')", "4"},
        {"InStr(3,'abcabc','A',0)", "0"},
        {"LCase('ÄRGER') & UCase('straße')", "ärgerSTRASSE"},
        {"Len('Müller')", "6"},
        {"'[' & Trim('  a b  ') & ']'", "[a b]"},
        {"Replace('a-b-c','-','+')", "a+b+c"},
        {"Space(2) & String(3,'x')", "  xxx"},
        {"Chr(65) & Chr(228) & Asc('A')", "Aä65"},
        {"StrComp('ärger','ÄRGER')", "0"},
        // Numbers.
        {"Val('12 Min')", "12"},
        {"Val(Null)", "NULL"},
        {"Val('')", "0"},
        {"CInt(2.5) & ',' & CInt(3.5) & ',' & CLng('-7')", "2,4,-7"},
        {"CStr(1.5)", "1,5"},
        {"Int(-1.5) & ' ' & Fix(-1.5)", "-2 -1"},
        {"7/2", "3.5"},
        {"7\\2", "3"},
        {"7 Mod 3", "1"},
        {"2^10", "1024"},
        {"-2^2", "-4"},
        {"Abs(-3)", "3"},
        {"Round(2.125,2) & ' ' & Round(2.5) & ' ' & Round(3.5)", "2,12 2 4"},
        {"Sgn(-5)", "-1"},
        // Yes/no values.
        {"True", "-1"},
        {"False", "0"},
        {"1=1", "-1"},
        {"1>2", "0"},
        {"Not True", "0"},
        {"Not False", "-1"},
        {"Not (1=2)", "-1"},
        {"(1=1) And (2=2)", "-1"},
        {"True Or Null", "-1"},
        {"Null Is Null", "-1"},
        {"IsNull(Null) & IsNull(1)", "-10"},
        {"True Xor True", "0"},
        {"IIf(1>2,'ja','nein')", "nein"},
        {"IIf(Null,'ja','nein')", "nein"},
        {"IIf(-1,'ja','nein')", "ja"},
        {"Nz(Null,'leer') & Nz(Null) & Nz(5)", "leer5"},
        {"Switch(1=2,'a',2=2,'b')", "b"},
        {"5 Between 1 And 10", "-1"},
        {"'b' In ('A','B')", "-1"},
        {"3 Not In (1,2)", "-1"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Ausdruck(QString::fromUtf8(f.ausdruck)), QString::fromUtf8(f.erwartet)) << f.ausdruck;
}

TEST_F(Datenbank, LiteralIstDateSerialPlusTimeSerial)
{
    for (int s : {0, 1, 7, 59})
        for (int h : {0, 8, 20, 23}) {
            const double erwartet = Plattform::DateSerial(2014, 3, 2) + Plattform::TimeSerial(h, 15, s);
            const QString lit = QStringLiteral("#3/2/2014 %1:15:%2#").arg(h).arg(s);
            EXPECT_EQ(Jet::Uebersetzen(QStringLiteral("Select ") + lit).section(QLatin1Char(' '), 1, 1),
                      QString::number(erwartet, 'g', 17));
            double w = 0;
            ASSERT_TRUE(Jet::DatumsLiteral(lit.mid(1, lit.size() - 2), w));
            EXPECT_EQ(w, erwartet);
        }
    double w;
    EXPECT_FALSE(Jet::DatumsLiteral(QStringLiteral("13/13/2014"), w));
    EXPECT_FALSE(Jet::DatumsLiteral(QStringLiteral("2/30/2014"), w));
    EXPECT_FALSE(Jet::DatumsLiteral(QStringLiteral("3/2/2014 24:00"), w));
}

TEST(JetLike, Muster)
{
    struct Fall {
        const char* text;
        const char* muster;
        bool erwartet;
    };
    const Fall faelle[] = {
        {"Tatort: Die Spur", "Tatort:*", true},   {"Tatort", "tatort", true},
        {"Tatort", "Tat", false},                 {"Krimi", "*rim*", true},
        {"Krimi", "K?imi", true},                 {"Krimi", "K??mi", true},
        {"Krimi", "K?mi", false},                 {"Folge 12", "Folge ##", true},
        {"Folge 1a", "Folge ##", false},          {"Brot", "[a-c]rot", true},
        {"Drot", "[a-c]rot", false},              {"Drot", "[!a-c]rot", true},
        {"Ärger", "ä*", true},                    {"Ärger", "a*", false},
        {"ärger", "[a-b]rger", true},             {"5*", "5[*]", true},
        {"55", "5[*]", false},                    {"a?b", "a[?]b", true},
        {"x", "*", true},                         {"", "*", true},
        {"", "", true},                           {"a", "", false},
        {",Krimi,Reihe,", "*,krimi,*", true},    {",Krimireihe,", "*,krimi,*", false},
        {"Wiederkehrend=1 OhneWiederholung=1", "*Wiederkehrend=1*", true},
        {"aXbXc", "a*b*c", true},                 {"abc", "a*b*c*d", false},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Jet::Wie(QString::fromUtf8(f.text), QString::fromUtf8(f.muster)), f.erwartet)
            << f.text << " Like " << f.muster;
    EXPECT_THROW(Jet::Wie(QStringLiteral("a"), QStringLiteral("[a")), Laufzeitfehler);
}

TEST_F(Datenbank, TexteOhneGrossKleinInDeutscherOrdnung)
{
    Roh("CREATE TABLE W (w VARCHAR(50) COLLATE JET)");
    Roh("INSERT INTO W VALUES ('Zebra'), ('Ärger'), ('arger'), ('Bach'), ('Apfel'), ('Öl'), ('Ofen'), ('Straße'),"
        " ('Strasse'), ('über'), ('Uhr'), ('ÄRGER')");
    EXPECT_EQ(Zeilen(QStringLiteral("Select w from W Where w <> 'ärger' Order by w")),
              QStringList({"Apfel", "arger", "Bach", "Ofen", "Öl", "Strasse", "Straße", "über", "Uhr", "Zebra"}));
    EXPECT_EQ(Zeilen(QStringLiteral("Select count(*) from W Where w = 'ärger'")), QStringList({"2"}));
    EXPECT_EQ(Zeilen(QStringLiteral("Select count(*) from W Where w = 'STRASSE'")), QStringList({"1"}));
    // Texts that are no columns compare the same way.
    EXPECT_EQ(Ausdruck(QStringLiteral("LCase('ABC') = 'abc' And 'Ärger' > 'arger' And 'Öl' < 'Pfanne' And 'b' > 'A'")),
              QStringLiteral("-1"));
    EXPECT_EQ(Zeilen(QStringLiteral("Select Min(w), Max(w) from W")), QStringList({"Apfel|Zebra"}));
    EXPECT_LT(Jet::Vergleichen(QStringLiteral("Arger"), QStringLiteral("Ärger")), 0);
    EXPECT_LT(Jet::Vergleichen(QStringLiteral("Ärger"), QStringLiteral("Argument")), 0);
    EXPECT_EQ(Jet::Vergleichen(QStringLiteral("MÜLLER"), QStringLiteral("müller")), 0);
}

// Plain letters are compared on a short path; the order must not change where a text
// leaves it (first other character, end of one text, case only, signs around letters).
TEST(JetKollation, KurzerWegWieVolleRegel)
{
    struct Fall {
        const char* a;
        const char* b;
        int erwartet;
    };
    const Fall faelle[] = {
        {"Tagesschau", "TAGESSCHAU", 0}, {"Tagesschau", "Tagesschau 20 Uhr", -1}, {"abc", "abd", -1},
        {"ABD", "abc", 1},               {"Strasse", "Straße", -1},              {"STRASSEN", "Straße", 1},
        {"Mueller", "Müller", -1},       {"Muller", "Müller", -1},               {"Müller", "Mullers", -1},
        {"Z", "ä", 1},                   {"[", "a", -1},                         {"_", "A", -1},
        {"", "", 0},                     {"", "a", -1},                          {"Öl", "öl", 0},
    };
    for (const Fall& f : faelle) {
        const int r = Jet::Vergleichen(QString::fromUtf8(f.a), QString::fromUtf8(f.b));
        EXPECT_EQ((r > 0) - (r < 0), f.erwartet) << f.a << " / " << f.b;
        const int g = Jet::Vergleichen(QString::fromUtf8(f.b), QString::fromUtf8(f.a));
        EXPECT_EQ((g > 0) - (g < 0), -f.erwartet) << f.b << " / " << f.a;
    }
}

TEST(JetFehler, UnlesbaresMitNummerUndStelle)
{
    struct Fall {
        const char* sql;
        long nummer;
        const char* stelle;   // part of the description
    };
    const Fall faelle[] = {
        {"Select * from Sendungen Where Titel = = 5", 3075, "(Position 39)"},
        {"Select * from Sendungen Where (Titel = 5", 3075, "Fehlende ), ]"},
        {"Select * from Sendungen Where Titel = 'abc", 3075, "Syntaxfehler in Zeichenfolge in Abfrageausdruck ''abc'"},
        {"Select * from Sendungen Where Beginn > #13/45/2014#", 3075, "Syntaxfehler im Datum in Abfrageausdruck 'Beginn > #13/45/2014#' (Position 40)"},
        {"Select * fro Sendungen", 3141, "(Position 10)"},
        {"Select * from Sendungen inner join Sender", 3131, "(Position 42)"},
        {"Select * from Sendungen Order Titel", 3138, "ORDER BY"},
        {"Insert Into Sendungen Value (1)", 3134, "INSERT INTO"},
        {"Insert Into Sendungen (Pos, Titel) Values (1)", 3346, "Zielfelder"},
        {"Update Sendungen Sett Titel='x'", 3144, "UPDATE"},
        {"Delete from Sendungen inner join Sender on Sendungen.SenderKennung=Sender.SenderKennung", 3128, "zu löschenden"},
        {"Select Frobnizieren(Titel) from Sendungen", 3085, "Undefinierte Funktion 'Frobnizieren'"},
        {"Select Mid(Titel) from Sendungen", 3075, "Falsche Anzahl"},
        {"Select * from Sendungen; Drop Table Sendungen", 3142, "(Position 26)"},
        {"Grant all", 3129, "Ungültige SQL-Anweisung"},
        {"PARAMETERS [Tag] Frob; Select * from Sendungen Where Beginn>=[Tag]", 3000, "PARAMETERS-Deklaration (Position 18)"},
        {"PARAMETERS [Tag] DateTime Select * from Sendungen", 3000, "PARAMETERS-Deklaration (Position 27)"},
        {"TRANSFORM Count(*) SELECT Titel FROM Sendungen GROUP BY Titel PIVOT Dauer", 3000, "nicht unterstützt"},
        {"CREATE TABLE X (a Frob)", 3292, "Felddefinition"},
        {"ALTER TABLE X ALTER COLUMN a Text(10)", 3000, "nicht unterstützt"},
        {"CREATE INDEX I ON X (a) WITH DISALLOW NULL", 3000, "nicht unterstützt"},
        {"Select * from Sendungen Where Titel $ 'a'", 3075, "(Position 37)"},
    };
    for (const Fall& f : faelle) {
        try {
            const QString s = Jet::Uebersetzen(QString::fromUtf8(f.sql));
            ADD_FAILURE() << f.sql << " gave " << s.toStdString();
        } catch (const Laufzeitfehler& e) {
            EXPECT_EQ(e.Nummer, f.nummer) << f.sql << ": " << e.Beschreibung.toStdString();
            EXPECT_TRUE(e.Beschreibung.contains(QString::fromUtf8(f.stelle))) << f.sql << ": " << e.Beschreibung.toStdString();
        }
    }
}

// Nesting of any depth, as a hostile update file or finder text has it, is refused with the
// syntax error before it can exhaust the stack; the depths of real queries still translate.
TEST(JetFehler, TiefeVerschachtelungWirdAbgewiesen)
{
    const auto wiederholt = [](const char* teil, int n) { return QString::fromLatin1(teil).repeated(n); };
    const QString zuTief[] = {
        "Select " + wiederholt("(", 10000) + "1" + wiederholt(")", 10000),
        "Select " + wiederholt("-", 10000) + "1",
        "Select 1 Where " + wiederholt("not ", 10000) + "True",
        "Select " + wiederholt("1+", 20000) + "1",
        "Select * from Sendungen Where Titel=" + wiederholt("Titel=", 5000) + "'x'",
        "Select " + wiederholt("(Select ", 1000) + "1" + wiederholt(")", 1000),
        "Select * from " + wiederholt("(", 1000) + "Sendungen" + wiederholt(")", 1000),
    };
    for (const QString& sql : zuTief) {
        const Laufzeitfehler e = FehlerVon([&] { Jet::Uebersetzen(sql); });
        EXPECT_EQ(e.Nummer, 3075) << sql.left(40).toStdString();
        EXPECT_TRUE(e.Beschreibung.contains(QStringLiteral("zu tief verschachtelt"))) << e.Beschreibung.toStdString();
    }
    const QStringList tragbar = {
        "Select " + wiederholt("(", 60) + "1" + wiederholt(")", 60),
        "Select * from Sendungen Where " + wiederholt("SenderKennung='A' or ", 150) + "SenderKennung='B'",
    };
    for (const QString& sql : tragbar)
        EXPECT_EQ(FehlernummerVon([&] { Jet::Uebersetzen(sql); }), 0) << sql.left(40).toStdString();
}

TEST_F(Datenbank, FehlerInFunktionenKommenAlsJetNummer)
{
    sqlite3_stmt* st = nullptr;
    const QByteArray sql = Jet::Uebersetzen(QStringLiteral("Select Mid('abc', 0, 1)")).toUtf8();
    ASSERT_EQ(sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_step(st), SQLITE_ERROR);
    long nummer = 0;
    QString text;
    EXPECT_TRUE(Jet::FehlerAusMeldung(QString::fromUtf8(sqlite3_errmsg(db)), nummer, text));
    EXPECT_EQ(nummer, 5);
    sqlite3_finalize(st);
    // A misspelt column is an error, never a text.
    EXPECT_NE(Jet(QStringLiteral("Select Titl from Sendungen")), QString());
    EXPECT_NE(Jet(QStringLiteral("Select [Titl] from Sendungen")), QString());
}

TEST(JetCache, WiederholteAnweisungKostetKeinParsen)
{
    Jet::CacheLeeren();
    const QString a = QStringLiteral("Select * from Sendungen Where Pos=4711");
    const QString erste = Jet::Uebersetzen(a);
    const Jet::CacheStatistik nachErster = Jet::Statistik();
    EXPECT_EQ(Jet::Uebersetzen(a), erste);
    const Jet::CacheStatistik nachZweiter = Jet::Statistik();
    EXPECT_EQ(nachZweiter.uebersetzungen, nachErster.uebersetzungen);
    EXPECT_EQ(nachZweiter.treffer, nachErster.treffer + 1);
    EXPECT_EQ(nachZweiter.eintraege, 1);
    // Bounded: many different texts never grow it without end.
    for (int i = 0; i < 10000; ++i)
        Jet::Uebersetzen(QStringLiteral("Select * from Sendungen Where Pos=%1").arg(i));
    EXPECT_LE(Jet::Statistik().eintraege, 4096);
}

}  // namespace
