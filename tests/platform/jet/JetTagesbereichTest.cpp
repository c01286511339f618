// A day's Format conditions answered through the range of their date column: the same
// rows in the same order as the conditions alone, and the index on the column in use.
#include "JetFixture.h"

using namespace JetTest;

namespace {

class Tagesbereich : public Datenbank {
protected:
    void SetUp() override
    {
        Datenbank::SetUp();
        Roh("CREATE INDEX IdxBeginn ON Sendungen (Beginn)");
        Roh("DELETE FROM Sendungen");
        struct Z {
            int pos;
            const char* sender;
            QString beginn;
            const char* dauer;
        };
        const double tag = Plattform::DateSerial(2014, 3, 2);
        const double sekunde = Plattform::TimeSerial(0, 0, 1);
        const Z zeilen[] = {
            {1, "ARD", D(2014, 3, 2), "30"},                  // 00:00:00
            {2, "ZDF", D(2014, 3, 2, 23, 59, 59), "30"},
            {3, "ARD", D(2014, 3, 2, 20, 15), "90"},
            {4, "ZDF", D(2014, 3, 2, 20, 12), "3"},           // before 20:15 and short
            {5, "ARD", D(2014, 3, 2, 20, 12), "10"},          // before 20:15, longer than 5
            {6, "ZDF", D(2014, 3, 2, 20, 9, 59), "60"},
            {7, "ARD", D(2014, 3, 2, 21, 59, 59), "60"},
            {8, "ZDF", D(2014, 3, 2, 22), "60"},
            {9, "RTL", D(2014, 3, 2, 20, 15), "45"},          // not a favourite
            {10, "ARD", D(2014, 3, 1, 23, 59, 59), "30"},
            {11, "ZDF", D(2014, 3, 3), "30"},
            // 0.4 ms before midnight: written as the next day's 00:00:00
            {12, "ARD", QString::number(tag - 0.0004 / 86400, 'g', 17), "30"},
            {13, "ZDF", QString::number(tag + 1 - 0.0004 / 86400, 'g', 17), "30"},
            // 0.6 s before midnight: still 23:59:59
            {14, "ARD", QString::number(tag + 1 - 0.6 * sekunde, 'g', 17), "30"},
            // 0.6 s after 20:14:59 rounds up to 20:15:00
            {15, "ZDF", QString::number(tag + Plattform::TimeSerial(20, 14, 59) + 0.6 * sekunde, 'g', 17), "2"},
            {16, "ARD", QStringLiteral("NULL"), "30"},
            // summer time begins and ends: the wall clock's 02:30 is not there or twice
            {17, "ARD", D(2014, 3, 30, 2, 30), "30"},
            {18, "ZDF", D(2014, 3, 30, 1, 59, 59), "30"},
            {19, "ARD", D(2014, 3, 30, 3), "30"},
            {20, "ZDF", D(2014, 10, 26, 2, 30), "30"},
            {21, "ARD", D(2014, 10, 26, 3), "30"},
            {22, "ZDF", D(2014, 10, 25, 23, 59, 59), "30"},
        };
        for (const Z& z : zeilen)
            Roh(QStringLiteral("INSERT INTO Sendungen (Pos, SenderKennung, Beginn, Dauer, Titel) VALUES (%1, '%2', %3, '%4', 't')")
                    .arg(z.pos)
                    .arg(QLatin1String(z.sender), z.beginn, QLatin1String(z.dauer)));
    }

    void TearDown() override
    {
        Jet::TagesbereicheNutzen(true);
        Datenbank::TearDown();
    }

    QStringList OhneBereich(const QString& jet)
    {
        Jet::TagesbereicheNutzen(false);
        const QStringList z = Zeilen(jet, 1);
        Jet::TagesbereicheNutzen(true);
        return z;
    }

    QString Plan(const QString& jet)
    {
        const QByteArray sql = (QStringLiteral("EXPLAIN QUERY PLAN ") + Jet::Uebersetzen(jet)).toUtf8();
        sqlite3_stmt* st = nullptr;
        QString plan;
        if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &st, nullptr) == SQLITE_OK)
            while (sqlite3_step(st) == SQLITE_ROW)
                plan += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 3))) + QLatin1Char('\n');
        sqlite3_finalize(st);
        return plan;
    }
};

const QString Verbund = QStringLiteral(
    " Select Sendungen.* from Sendungen Inner Join Sender on Sendungen.SenderKennung = Sender.SenderKennung ");
const QString Ordnung = QStringLiteral(" Order by Sendungen.Beginn,Sender.SortNr;");

struct Fall {
    const char* name;
    QString wo;
    QStringList erwartet;
};

TEST_F(Tagesbereich, DieselbenZeilenWieDieFormatbedingungenAllein)
{
    const QString tag = QStringLiteral(" Where Format(Beginn,'YYYYMMDD')='20140302' ");
    const Fall faelle[] = {
        {"der Tag allein", tag, {"12", "1", "6", "5", "4", "15", "9", "3", "7", "8", "2", "14"}},
        {"der Tag als Text rechts, Muster klein", QStringLiteral(" Where '20140302'=Format(Beginn,'yyyymmdd') "),
         {"12", "1", "6", "5", "4", "15", "9", "3", "7", "8", "2", "14"}},
        {"ein Zeitfenster", tag + QStringLiteral(" and (Format(Beginn,'HHNNSS')>='201300') and Format(Beginn,'HHNNSS')<='215959' "),
         {"15", "9", "3", "7"}},
        {"das Fenster um 20:15 mit Dauer, modern",
         tag + QStringLiteral(" and Sender.Favorit=true and (Format(Beginn,'HHNNSS')='201500' or (Format(Beginn,'HHNNSS')>='201000'"
                              " and Val(Dauer)>5)) and Format(Beginn,'HHNNSS')<='215959' "),
         {"5", "15", "3", "7"}},
        {"das Fenster um 20:15 mit Dauer, klassisch",
         tag + QStringLiteral(" and Sender.Favorit=true and (Format(Beginn,'HHNNSS')>='201500' or (Format(Beginn,'HHNNSS')>='201000'"
                              " and Val(Dauer)>5)) and Format(Beginn,'HHNNSS')<='215959' "),
         {"5", "15", "3", "7"}},
        {"genau 00:00:00", tag + QStringLiteral(" and Format(Beginn,'HHNNSS')<='000000' "), {"12", "1"}},
        {"genau 23:59:59", tag + QStringLiteral(" and Format(Beginn,'HHNNSS')>='235959' "), {"2", "14"}},
        {"nach 23:59:59 nichts", tag + QStringLiteral(" and Format(Beginn,'HHNNSS')>'235959' "), {}},
        {"Sommerzeit beginnt", QStringLiteral(" Where Format(Beginn,'YYYYMMDD')='20140330' and Format(Beginn,'HHNNSS')<'030000' "),
         {"18", "17"}},
        {"Sommerzeit endet", QStringLiteral(" Where Format(Beginn,'YYYYMMDD')='20141026' "), {"20", "21"}},
        {"keine Uhrzeit: Minute 60", tag + QStringLiteral(" and Format(Beginn,'HHNNSS')>='206000' "), {"7", "8", "2", "14"}},
        {"vor, gleich, nach", tag + QStringLiteral(" and (Format(Beginn,'HHNNSS')<'201000' or Format(Beginn,'HHNNSS')='201200'"
                                                   " or Format(Beginn,'HHNNSS')>'215959') "),
         {"12", "1", "6", "5", "4", "8", "2", "14"}},
        {"Zeit zwischen zwei Texten", tag + QStringLiteral(" and Format(Beginn,'HHNNSS') Between '201000' and '201459' "),
         {"5", "4"}},
        {"Tag oder Tag", QStringLiteral(" Where (Format(Beginn,'YYYYMMDD')='20140301' or Format(Beginn,'YYYYMMDD')='20140303')"
                                        " and Format(Beginn,'HHNNSS')>='230000' "),
         {"10"}},
        {"ein Tag, den es nicht gibt", QStringLiteral(" Where Format(Beginn,'YYYYMMDD')='20140230' "), {}},
    };
    for (const Fall& f : faelle) {
        const QString jet = Verbund + f.wo + Ordnung;
        const QStringList mit = Zeilen(jet, 1);
        EXPECT_EQ(mit, OhneBereich(jet)) << f.name;
        EXPECT_EQ(mit, f.erwartet) << f.name;
    }
}

TEST_F(Tagesbereich, FindetDieZeilenUeberDenIndexDerSpalte)
{
    const QString jet = Verbund +
                        QStringLiteral(" Where Format(Beginn,'YYYYMMDD')='20140302'  and Sender.Favorit=true"
                                       " and (Format(Beginn,'HHNNSS')='201500' or (Format(Beginn,'HHNNSS')>='201000' and"
                                       " Val(Dauer)>5)) and Format(Beginn,'HHNNSS')<='215959' ") +
                        Ordnung;
    EXPECT_TRUE(Plan(jet).contains(QLatin1String("USING INDEX IdxBeginn (Beginn>? AND Beginn<?)"))) << Plan(jet).toStdString();
    Jet::TagesbereicheNutzen(false);
    EXPECT_FALSE(Plan(jet).contains(QLatin1String("(Beginn>? AND Beginn<?)")));
}

// Forms whose rows or order could change stay as written.
TEST_F(Tagesbereich, AndereFormenBleibenWieGeschrieben)
{
    const char* formen[] = {
        // no order: the first row is the one the plan meets first
        "Select * from Sendungen Where Format(Beginn,'YYYYMMDD')='20140302' and Bewertung=4",
        // the day only one of two ways
        "Select * from Sendungen Where Format(Beginn,'YYYYMMDD')='20140302' or Pos=3 Order by Pos",
        "Select * from Sendungen Where Format(Beginn,'YYYYMMDD')<>'20140302' Order by Pos",
        "Select * from Sendungen Where Format(Beginn+1,'YYYYMMDD')='20140302' Order by Pos",
        "Select * from Sendungen Where Format(Beginn,'YYYY-MM-DD')='2014-03-02' Order by Pos",
        // a result column of the same name
        "Select Pos, Ende as Beginn from Sendungen Where Format(Beginn,'YYYYMMDD')='20140302' Order by Pos",
        // before 1 January 1900 a value's day is not its whole part
        "Select * from Sendungen Where Format(Beginn,'YYYYMMDD')='18991230' Order by Pos",
    };
    for (const char* f : formen) {
        const QString jet = QString::fromUtf8(f);
        EXPECT_FALSE(Jet::Uebersetzen(jet).contains(QLatin1String("CASE WHEN"))) << f;
    }
}

// A date written as text stays a text in the column, and Format reads it as the date.
TEST_F(Tagesbereich, EinDatumAlsTextInDerSpalteZaehltWieVorher)
{
    Roh("INSERT INTO Sendungen (Pos, SenderKennung, Beginn, Dauer, Titel) VALUES (30, 'ARD', '02.03.2014 20:30:00', '30', 't')");
    const QString jet = Verbund +
                        QStringLiteral(" Where Format(Beginn,'YYYYMMDD')='20140302' and Format(Beginn,'HHNNSS')>='201300'") +
                        QStringLiteral(" Order by Sendungen.Pos");
    const QStringList mit = Zeilen(jet, 1);
    EXPECT_EQ(mit, OhneBereich(jet));
    EXPECT_EQ(mit, (QStringList{"2", "3", "7", "8", "9", "14", "15", "30"}));
}

}  // namespace

namespace {

// Format's digits of a day and a time of day, from numbers, texts and Null, as the general rule writes them.
TEST_F(Tagesbereich, FormatsZiffernWieDasAllgemeineMuster)
{
    Roh("INSERT INTO Sendungen (Pos, SenderKennung, Beginn, Dauer, Titel) VALUES (31, 'ARD', '02.03.2014 20:30:00', '30', 't'),"
        " (32, 'ARD', 41700, '30', 't'), (33, 'ARD', -1.75, '30', 't')");
    const QStringList kurz = Zeilen(QStringLiteral("Select Pos, Format(Beginn,'YYYYMMDD'), Format(Beginn,'hhnnss') from Sendungen"
                                                   " Order by Pos"));
    const QStringList allgemein = Zeilen(QStringLiteral("Select Pos, Format(Beginn,'YYYY\"\"MMDD'), Format(Beginn,'hh\"\"nnss')"
                                                        " from Sendungen Order by Pos"));
    EXPECT_EQ(kurz, allgemein);
    EXPECT_EQ(kurz.size(), 25);
    EXPECT_TRUE(kurz.contains(QStringLiteral("31|20140302|203000")));
    EXPECT_TRUE(kurz.contains(QStringLiteral("16|NULL|NULL")));
}

}  // namespace
