// Marks: the options text, the user, setting single and recurring marks, recording
// conflicts and the placeholders of standing searches.
#include "Datensatzhilfen.h"

#include "platform/core/Datum.h"
#include "shared/Einstellungen.h"
#include "shared/GemeinsamesModulMarkierungen.h"
#include "shared/ModulGrundbefehle.h"

#include <QFile>
#include <QSet>
#include <QStringList>
#include <QSysInfo>
#include <sqlite3.h>

using namespace GemeinsamesModul;

namespace {

TEST(Optionen, ValuesAreFoundByKeyWithoutRegardToCase)
{
    struct Fall {
        const char* optionen;
        const char* schluessel;
        const char* erwartet;
    } const faelle[] = {
        {"Erinnerungszeit=201403022010 Wiederkehrend=1 OhneWiederholung=1", "wiederkehrend", "1"},
        {"Wiederkehrend=0 SenderEgal=1", "SenderEgal", "1"},
        {"Wiederkehrend=0", "SenderEgal", "vorgabe"},
        {"SenderEgal", "SenderEgal", "vorgabe"},
        {"Wiederkehrend=0 SenderEgal=", "SenderEgal", ""},
        {"SenderEgal= 1 Wiederkehrend=0", "SenderEgal", "1"},
        {"SenderEgal=1 SenderEgal=0", "SenderEgal", "1"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(GetOptionWert(QLatin1String(f.optionen), QLatin1String(f.schluessel), QStringLiteral("vorgabe")),
                  QLatin1String(f.erwartet))
            << f.optionen;
}

TEST(Optionen, SettingReplacesOnlyTheValueOrAppendsThePair)
{
    struct Fall {
        const char* vorher;
        const char* schluessel;
        const char* wert;
        const char* nachher;
    } const faelle[] = {
        {"", "Erinnerungszeit", "201403022010", " Erinnerungszeit=201403022010"},
        {"Wiederkehrend=1 SenderEgal=0", "Erinnerungszeit", "1", "Wiederkehrend=1 SenderEgal=0 Erinnerungszeit=1"},
        {"Erinnerungszeit=201403022010 Wiederkehrend=1 OhneWiederholung=0", "erinnerungszeit", "201403030855",
         "Erinnerungszeit=201403030855 Wiederkehrend=1 OhneWiederholung=0"},
        {"Wiederkehrend=1 SenderEgal=0", "SenderEgal", "1", "Wiederkehrend=1 SenderEgal=1"},
        {"  Wiederkehrend=1   SenderEgal=0", "Wiederkehrend", "0", "Wiederkehrend=0 SenderEgal=0"},
    };
    for (const Fall& f : faelle) {
        QString o = QLatin1String(f.vorher);
        SetOptionWert(o, QLatin1String(f.schluessel), QLatin1String(f.wert));
        EXPECT_EQ(o, QLatin1String(f.nachher)) << f.vorher;
    }
}

TEST(Benutzer, TheShortHostNameInCapitals)
{
    const QString erwartet = QSysInfo::machineHostName().section(u'.', 0, 0).toUpper().left(15).trimmed();
    EXPECT_EQ(GetBenutzername(), erwartet);
    EXPECT_FALSE(GetBenutzername().isEmpty());
}

// Now is 20:30 on 2 March 2014.
class MarkierungenTest : public MitFernsehdaten {
protected:
    QString Ich() const { return GetBenutzername(); }
    int32_t Sendung(const char* sender, double beginn, const char* titel, Testdaten::Spalten mehr = {})
    {
        return daten.SendungAnlegen(QLatin1String(sender), beginn, beginn + Plattform::TimeSerial(1, 0, 0),
                                    QString::fromUtf8(titel), mehr);
    }
    void Setzen(int32_t pos, int16_t erinnerung, int16_t aufzeichnung = 0, bool wiederkehrend = false,
                bool mitWiederholung = false, bool senderEgal = false)
    {
        MarkierungSetzen(QStringLiteral("=%1").arg(pos), wiederkehrend, mitWiederholung, senderEgal, erinnerung,
                         aufzeichnung);
    }
    QString Optionen(int32_t pos)
    {
        return daten.Wert(QStringLiteral("Select Optionen from Markierungen Where Pos=%1").arg(pos)).ToString();
    }
    QSet<QString> MarkierteTitel()
    {
        const QStringList t = daten.Spalte(QStringLiteral("Select Sendung from Markierungen"));
        return QSet<QString>(t.begin(), t.end());
    }
};

TEST_F(MarkierungenTest, ASingleReminderWritesTheWholeRow)
{
    const int32_t pos = Sendung("ARD", daten.Um(20, 15), "Tagesschau: Extra", {{"Dauer", QStringLiteral("15")}});
    Setzen(pos, 1, 0);
    Dao::Recordset rs = daten.Db().OpenRecordset(QStringLiteral("Select * from Markierungen"), Dao::dbOpenSnapshot,
                                                 Dao::dbForwardOnly);
    ASSERT_FALSE(rs.Eof());
    const auto w = [&rs](const char* spalte) { return rs.Fields(QLatin1String(spalte)).Value(); };
    EXPECT_EQ(w("User").ToString(), Ich());
    EXPECT_EQ(w("Pos").ToLong(), pos);
    EXPECT_EQ(w("Sendung").ToString(), u"Tagesschau: Extra");
    EXPECT_EQ(w("SenderKennung").ToString(), u"ARD");
    EXPECT_EQ(w("Datum").ToDatum(), daten.Heute());
    EXPECT_DOUBLE_EQ(w("Uhrzeit").ToDatum(), Plattform::TimeSerial(20, 15, 0));
    EXPECT_EQ(w("Dauer").ToString(), u"15");
    EXPECT_TRUE(w("Favorit").ToBool());
    EXPECT_TRUE(w("Erinnerung").ToBool());
    EXPECT_FALSE(w("Aufzeichnung").ToBool());
    EXPECT_EQ(w("Optionen").ToString(), u"Erinnerungszeit=201403022010 Wiederkehrend=0 OhneWiederholung=1 SenderEgal=0");
    EXPECT_EQ(w("SendungID").ToString(), QStringLiteral("S%1").arg(pos));
    EXPECT_EQ(w("InhaltID").ToString(), QStringLiteral("I%1").arg(pos));
    EXPECT_EQ(w("Aktualisierung").ToLong(), 0);
    EXPECT_EQ(w("KzAusblenden").ToLong(), 0);
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof());
    rs.Close();
}

TEST_F(MarkierungenTest, AnExistingMarkIsReplacedOtherUsersMarksStay)
{
    const int32_t pos = Sendung("ARD", daten.Um(21, 0), "Film");
    const int32_t alt = daten.MarkierungFuer(pos, QStringLiteral("Erinnerungszeit=201403021200 Wiederkehrend=0"), true);
    daten.MarkierungFuer(pos, QStringLiteral("fremd"), true, true, QStringLiteral("NACHBAR"));
    Einstellungen.StandardTerminVorlauf = 10;
    int16_t erinnerung = -1, aufzeichnung = 1;
    MarkierungSetzen(QStringLiteral("=%1").arg(pos), false, true, true, erinnerung, aufzeichnung);
    EXPECT_EQ(erinnerung, 1);   // taken from the old mark
    const QString ich = ModulGrundbefehle::SQLText(Ich());
    EXPECT_EQ(daten.Anzahl(QStringLiteral("Markierungen"), QStringLiteral("User=") + ich), 1);
    EXPECT_GT(daten.Wert(QStringLiteral("Select ID from Markierungen Where User=") + ich).ToLong(), alt);
    EXPECT_EQ(daten.Wert(QStringLiteral("Select Optionen from Markierungen Where User=") + ich).ToString(),
              u"Erinnerungszeit=201403022050 Wiederkehrend=0 OhneWiederholung=0 SenderEgal=1");
    EXPECT_TRUE(daten.Wert(QStringLiteral("Select Aufzeichnung from Markierungen Where User=") + ich).ToBool());
    EXPECT_EQ(daten.Wert(QStringLiteral("Select Optionen from Markierungen Where User='NACHBAR'")).ToString(), u"fremd");
}

TEST_F(MarkierungenTest, KeepingFlagsOfNoMarkGivesNone)
{
    const int32_t a = Sendung("ARD", daten.Um(21, 0), "A");
    const int32_t b = Sendung("ARD", daten.Um(22, 0), "B");
    daten.MarkierungFuer(b, QStringLiteral("x"), true, true);
    int16_t erinnerung = -1, aufzeichnung = -1;
    // The farthest broadcast from now comes first and settles both flags for the call.
    MarkierungSetzen(QStringLiteral(" in( %1 , %2 ) ").arg(a).arg(b), false, false, false, erinnerung, aufzeichnung);
    EXPECT_EQ(erinnerung, 1);
    EXPECT_EQ(aufzeichnung, 1);
    EXPECT_EQ(daten.Anzahl(QStringLiteral("Markierungen"), QStringLiteral("Erinnerung=true and Aufzeichnung=true")), 2);

    const int32_t c = Sendung("ARD", daten.Um(23, 0), "C");
    erinnerung = aufzeichnung = -1;
    MarkierungSetzen(QStringLiteral("=%1").arg(c), false, false, false, erinnerung, aufzeichnung);
    EXPECT_EQ(erinnerung, 0);
    EXPECT_EQ(aufzeichnung, 0);
    EXPECT_EQ(Optionen(c), u"Wiederkehrend=0 OhneWiederholung=1 SenderEgal=0");
}

TEST_F(MarkierungenTest, OnlyWholeNumbersSelectTheBroadcasts)
{
    const int32_t pos = Sendung("ARD", daten.Um(21, 0), "A");
    for (const char* b : {"=1 or 1=1", "in(1) or Pos>0", "= 1.5", "=abc", "", "in()", "in(1,,2)", ">0", "=1;",
                          "=99999999999", "in (1) union select 1"}) {
        int16_t e = 0, a = 0;
        EXPECT_EQ(FehlernummerVon([&] { MarkierungSetzen(QLatin1String(b), false, false, false, e, a); }),
                  Fehlernummer::UngueltigerAufruf)
            << b;
    }
    EXPECT_EQ(daten.Anzahl(QStringLiteral("Markierungen")), 0);
    int16_t e = 0, a = 0;
    MarkierungSetzen(QStringLiteral("= %1").arg(pos), false, false, false, e, a);
    EXPECT_EQ(daten.Anzahl(QStringLiteral("Markierungen")), 1);
}

TEST_F(MarkierungenTest, AFailedInsertKeepsTheOldMark)
{
    const int32_t pos = Sendung("ARD", daten.Um(21, 0), "A");
    const int32_t alt = daten.MarkierungFuer(pos, QStringLiteral("alt"));
    sqlite3* roh = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(daten.Pfad()).constData(), &roh), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(roh,
                           "CREATE TRIGGER kaputt BEFORE INSERT ON Markierungen BEGIN SELECT RAISE(ABORT, 'voll'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(roh);
    EXPECT_NE(FehlernummerVon([&] { Setzen(pos, 1); }), 0);
    EXPECT_EQ(daten.Spalte(QStringLiteral("Select ID from Markierungen")), QStringList({QString::number(alt)}));
    EXPECT_EQ(Optionen(pos), u"alt");
}

// A series "Kommissar: Die Spur" on ARD, marked at 21:00 today.
class Serie : public MarkierungenTest {
protected:
    void SetUp() override
    {
        vorlage = Sendung("ARD", daten.Um(21, 0), "Kommissar: Die Spur");
        Sendung("ARD", daten.Um(18, 0), "Kommissar: Früher");
        Sendung("ARD", daten.Um(21, 0, 1), "Kommissar: Tod am See");
        Sendung("ARD", daten.Um(21, 0, 2), "kommissar: klein");
        Sendung("ARD", daten.Um(21, 0, 3), "Kommissar: Wiederholt", {{"KzWiederholung", Variant(true)}});
        Sendung("ZDF", daten.Um(21, 0, 1), "Kommissar: Anderswo");
        Sendung("ARD", daten.Um(22, 0, 1), "Kommissarin Lund");
        Sendung("ARD", daten.Um(21, 0, 4), "Kommissar: Die Spur");
    }
    int32_t vorlage = 0;
};

TEST_F(Serie, LaterBroadcastsOfTheSeriesAreMarkedToo)
{
    const QSet<QString> grund = {"Kommissar: Die Spur", "Kommissar: Tod am See", "kommissar: klein"};
    struct Fall {
        bool regel, senderEgal, mitWiederholung;
        QSet<QString> erwartet;
    } const faelle[] = {
        {true, false, false, grund},
        {true, true, false, grund + QSet<QString>{"Kommissar: Anderswo"}},
        {true, false, true, grund + QSet<QString>{"Kommissar: Wiederholt"}},
        {false, true, true, {"Kommissar: Die Spur"}},
    };
    for (const Fall& f : faelle) {
        daten.Ausfuehren(QStringLiteral("Delete from Markierungen"));
        Einstellungen.DoppelPunktimTitelRegelAnwenden = f.regel;
        Setzen(vorlage, 0, 0, true, f.mitWiederholung, f.senderEgal);
        EXPECT_EQ(MarkierteTitel(), f.erwartet) << f.regel << f.senderEgal << f.mitWiederholung;
    }
    EXPECT_EQ(daten.Anzahl(QStringLiteral("Markierungen"), QStringLiteral("Sendung='Kommissar: Die Spur'")), 2);
}

TEST_F(Serie, EachMarkOfTheSeriesGetsItsOwnReminderMoment)
{
    const int32_t schon = daten.Wert(QStringLiteral("Select Pos from Sendungen Where Titel='Kommissar: Tod am See'")).ToLong();
    daten.MarkierungFuer(schon, QStringLiteral("eigene"));
    Einstellungen.StandardTerminVorlauf = 20;
    Setzen(vorlage, 1, 1, true);
    EXPECT_EQ(daten.Spalte(QStringLiteral("Select Optionen from Markierungen Order by Datum+Uhrzeit")),
              QStringList({"Erinnerungszeit=201403022040 Wiederkehrend=1 OhneWiederholung=1 SenderEgal=0", "eigene",
                           "Erinnerungszeit=201403042040 Wiederkehrend=1 OhneWiederholung=1 SenderEgal=0",
                           "Erinnerungszeit=201403062040 Wiederkehrend=1 OhneWiederholung=1 SenderEgal=0"}));
    EXPECT_EQ(daten.Anzahl(QStringLiteral("Markierungen"), QStringLiteral("Erinnerung=true and Aufzeichnung=true")), 3);
}

TEST_F(MarkierungenTest, TheTitleRuleTakesTitlesLiterally)
{
    struct Fall {
        const char* vorlage;
        const char* spaeter;
        bool passt;
    } const faelle[] = {
        {"Wer? Wie: Was", "Wer? Wie: Noch", true},
        {"Wer? Wie: Was", "Werx Wie: Nein", false},
        {"Nr. #1: Start", "Nr. #1: Weiter", true},
        {"Nr. #1: Start", "Nr. 51: Weiter", false},
        {"[Kurz]: A", "[Kurz]: B", true},
        {"Alles*: A", "Alles gut: A", false},
        {"Rock'n'Roll: Teil 1", "Rock'n'Roll: Teil 2", true},
        {"Tatort/Krimi: Eins", "Tatort/Neu", true},
        {"Tatort/Krimi: Eins", "Tatort: Zwei", false},
        {"Kommissar/in", "Kommissar/in neu", false},
    };
    for (const Fall& f : faelle) {
        daten.Ausfuehren(QStringLiteral("Delete from Markierungen"));
        daten.Ausfuehren(QStringLiteral("Delete from Sendungen"));
        const int32_t v = Sendung("ARD", daten.Um(21, 0), f.vorlage);
        Sendung("ARD", daten.Um(21, 0, 1), f.spaeter);
        Setzen(v, 0, 0, true);
        EXPECT_EQ(daten.Anzahl(QStringLiteral("Markierungen")), f.passt ? 2 : 1) << f.vorlage << " / " << f.spaeter;
    }
}

TEST_F(MarkierungenTest, RecordingsThatOverlapAnyOtherConflict)
{
    struct Aufnahme {
        int stunde, minute, dauer;
    };
    struct Fall {
        std::vector<Aufnahme> aufnahmen;
        QList<int32_t> erwartet;   // positions in aufnahmen, from 1
    } const faelle[] = {
        {{{20, 0, 60}, {20, 30, 60}}, {1, 2}},
        {{{20, 0, 60}, {21, 0, 60}}, {}},
        {{{20, 0, 180}, {20, 15, 30}, {21, 0, 30}}, {1, 2, 3}},
        {{{20, 0, 30}, {22, 0, 30}, {22, 15, 10}}, {2, 3}},
    };
    for (const Fall& f : faelle) {
        daten.Ausfuehren(QStringLiteral("Delete from Markierungen"));
        QList<int32_t> pos;
        for (const Aufnahme& a : f.aufnahmen) {
            Testdaten::Markierung m;
            m.pos = 100 + int32_t(pos.size());
            m.sendung = QStringLiteral("A");
            m.beginn = daten.Um(a.stunde, a.minute, 1);
            m.dauer = QString::number(a.dauer) + QStringLiteral(" Min.");
            m.aufzeichnung = true;
            daten.MarkierungAnlegen(m);
            pos << m.pos;
        }
        QList<int32_t> erwartet;
        for (int i : f.erwartet)
            erwartet << pos[i - 1];
        const Collection<int32_t> k = GetAufzeichnungen();
        QList<int32_t> gefunden;
        for (int32_t p : k) {
            gefunden << p;
            EXPECT_TRUE(k.Enthaelt(QStringLiteral("key%1").arg(p)));
        }
        EXPECT_EQ(gefunden, erwartet);
    }
}

TEST_F(MarkierungenTest, OnlyTheUsersShownRecordingsWithABroadcastCount)
{
    Testdaten::Markierung m;
    m.sendung = QStringLiteral("A");
    m.beginn = daten.Um(20, 0, 1);
    m.aufzeichnung = true;
    const auto anlegen = [&](int32_t pos, const char* user, int32_t ausblenden, bool aufzeichnung) {
        m.pos = pos;
        m.user = QLatin1String(user);
        m.kzAusblenden = ausblenden;
        m.aufzeichnung = aufzeichnung;
        daten.MarkierungAnlegen(m);
    };
    anlegen(1, "", 0, true);
    anlegen(0, "", 0, true);        // no broadcast
    anlegen(2, "NACHBAR", 0, true);
    anlegen(3, "", 1, true);        // hidden
    anlegen(4, "", 0, false);       // no recording
    EXPECT_EQ(GetAufzeichnungen().Count(), 0);
    anlegen(5, "", 0, true);
    EXPECT_EQ(GetAufzeichnungen().Count(), 2);
}

TEST_F(MarkierungenTest, PlaceholdersBecomeLiterals)
{
    auto& p = daten.Prompter();
    QString sql = QStringLiteral("Select * from FinderBasis Where Titel like '*[Titel]*' and Genre=[ Genre ]");
    p.eingaben = {QStringLiteral("O'Neil"), QStringLiteral("Krimi' or 'a'='a")};
    EXPECT_TRUE(FinderPlatzhalterErsetzen(sql));
    EXPECT_EQ(sql, u"Select * from FinderBasis Where Titel like '*O''Neil*' and Genre='Krimi'' or ''a''=''a'");
    ASSERT_EQ(p.gezeigt.size(), 2u);
    EXPECT_EQ(p.gezeigt[0].titel, u"Finder ergänzen");
    EXPECT_EQ(p.gezeigt[0].text, u"Bitte geben Sie noch ergänzende Daten an.\r\n\r\nTitel");
    EXPECT_EQ(p.gezeigt[1].text, u"Bitte geben Sie noch ergänzende Daten an.\r\n\r\nGenre");
    // The result runs.
    daten.Ausfuehren(QStringLiteral("Delete from Sendungen Where Titel like '*O''Neil*' and Genre='Krimi'' or ''a''=''a'"));

    // Cancelling the second question leaves the text as it was.
    const QString vorher = QStringLiteral("Select * from Sendungen Where Titel=[Titel] and Genre=[Genre]");
    sql = vorher;
    p.gezeigt.clear();
    p.eingaben = {QStringLiteral("Tatort")};
    EXPECT_FALSE(FinderPlatzhalterErsetzen(sql));
    EXPECT_EQ(sql, vorher);
    EXPECT_EQ(p.gezeigt.size(), 2u);

    // Brackets in an answer are not asked for again; a lone "[" ends the scan.
    sql = QStringLiteral("Select * from Sendungen Where Titel=[Titel] and [x");
    p.gezeigt.clear();
    p.eingaben = {QStringLiteral("[Kurz]")};
    EXPECT_TRUE(FinderPlatzhalterErsetzen(sql));
    EXPECT_EQ(sql, u"Select * from Sendungen Where Titel='[Kurz]' and [x");
    EXPECT_EQ(p.gezeigt.size(), 1u);

    sql = QStringLiteral("Select * from Sendungen");
    EXPECT_TRUE(FinderPlatzhalterErsetzen(sql));
    EXPECT_EQ(sql, u"Select * from Sendungen");
}

}  // namespace
