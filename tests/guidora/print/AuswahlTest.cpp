// The print selection, the page count and numbering, and the time sections.
#include "Druckhilfen.h"

#include "platform/core/Datum.h"

#include <QListWidget>

using namespace ModulDrucken;

namespace {

class AuswahlTest : public MitDruckdaten {};

QStringList Schluessel()
{
    QStringList k;
    for (const QString& s : colDruckSender)
        k << s;
    return k;
}

TEST_F(AuswahlTest, ChannelsFromFavouritesOrFromTheCommaList)
{
    DruckSenderFestlegen(true, QStringLiteral("RTL"));
    EXPECT_EQ(Schluessel(), QStringList({"ARD", "ZDF"}));
    DruckSenderFestlegen(false, QStringLiteral(" ARD , ,   , ZDF "));
    EXPECT_EQ(Schluessel(), QStringList({"ARD", "ZDF"})) << "replaced, blanks and empty items dropped";
    DruckSenderFestlegen(false, QString());
    EXPECT_EQ(colDruckSender.Count(), 0);
}

TEST_F(AuswahlTest, PageCountAndNumberingByGroupsDayMajor)
{
    struct Fall {
        int sender, spalten, tage, seiten;
    } faelle[] = {{17, 8, 2, 6}, {16, 8, 1, 2}, {2, 8, 3, 3}, {0, 8, 2, 0}, {3, 1, 1, 3}};
    for (const Fall& f : faelle) {
        Einstellungen.DruckSpaltenProSeite = f.spalten;
        colDruckSender.Clear();
        for (int i = 1; i <= f.sender; ++i)
            colDruckSender.Add(QString::number(i));
        colDruckTage.clear();
        for (int i = 0; i < f.tage; ++i)
            colDruckTage.append(daten.Heute() + i);
        EXPECT_EQ(DruckSeitenAnzahl(), f.seiten) << f.sender << " channels, " << f.spalten << " columns";
    }
    Einstellungen.DruckSpaltenProSeite = 8;
    colDruckSender.Clear();
    for (int i = 1; i <= 17; ++i)
        colDruckSender.Add(QString::number(i));
    colDruckTage = {daten.Heute(), daten.Heute() + 1};
    const Seitenbelegung drei = SeiteBelegen(3);
    EXPECT_EQ(drei.TagNr, 1);
    EXPECT_EQ(drei.Sender, QStringList({"17"}));
    const Seitenbelegung vier = SeiteBelegen(4);
    EXPECT_EQ(vier.TagNr, 2);
    EXPECT_DOUBLE_EQ(vier.Tag, daten.Heute() + 1);
    EXPECT_EQ(vier.Sender, QStringList({"1", "2", "3", "4", "5", "6", "7", "8"}));
}

TEST_F(AuswahlTest, ColumnCountBelowOneIsAnErrorNotADivisionOrASilentNothing)
{
    colDruckSender.Add(QStringLiteral("ARD"));
    colDruckTage = {daten.Heute()};
    for (int spalten : {0, -3}) {
        Einstellungen.DruckSpaltenProSeite = spalten;
        EXPECT_EQ(FehlernummerVon([] { DruckSeitenAnzahl(); }), 5) << spalten;
    }
}

TEST_F(AuswahlTest, DaysTodayAllUpToTheNewestBroadcastOrTheSelectedRows)
{
    DruckTageFestlegen(true, false, nullptr);
    EXPECT_EQ(colDruckTage, QList<double>({daten.Heute()}));

    DruckTageFestlegen(false, true, nullptr);
    EXPECT_TRUE(colDruckTage.isEmpty()) << "no broadcast at all";

    Sendung(QStringLiteral("ARD"), 10, 0, QStringLiteral("Gestern"), 0, false, -1);
    DruckTageFestlegen(false, true, nullptr);
    EXPECT_TRUE(colDruckTage.isEmpty()) << "newest broadcast yesterday";

    Sendung(QStringLiteral("ARD"), 1, 0, QStringLiteral("Nacht"), 0, false, 1);
    DruckTageFestlegen(false, true, nullptr);
    EXPECT_EQ(colDruckTage, QList<double>({daten.Heute(), daten.Heute() + 1}));

    QListWidget liste;
    liste.setSelectionMode(QAbstractItemView::MultiSelection);
    liste.addItems({QStringLiteral("01.03.2014 Samstag"), QStringLiteral("02.03.2014 Sonntag"),
                    QStringLiteral("03.03.2014 Montag")});
    liste.item(0)->setSelected(true);
    liste.item(2)->setSelected(true);
    DruckTageFestlegen(false, false, &liste);
    EXPECT_EQ(colDruckTage, QList<double>({daten.Heute() - 1, daten.Heute() + 1}));
}

// "Today" of the print is the computer's calendar day, also in the small hours that still
// belong to the previous listings day.
TEST_F(AuswahlTest, TodayIsTheCalendarDayAfterMidnight)
{
    daten.UhrStellen(Plattform::DateSerial(2026, 12, 18) + Plattform::TimeSerial(1, 43, 0));
    DruckTageFestlegen(true, false, nullptr);
    EXPECT_EQ(colDruckTage, QList<double>({Plattform::DateSerial(2026, 12, 18)}));
}

TEST_F(AuswahlTest, SevenTimeSectionsFollowTheDaysStartTime)
{
    struct Fall {
        double start;
        std::vector<int> stunden;
        int ersterFolgetag;   // index of the first section on the next day, 7: none
    } faelle[] = {{5.0 / 24, {5, 10, 14, 18, 20, 22, 0}, 6},
                  {0, {0, 5, 10, 14, 18, 20, 22}, 7},
                  {7.0 / 24, {10, 14, 18, 20, 22, 0, 5}, 5}};
    const double tag = daten.Heute();
    for (const Fall& f : faelle) {
        const QList<Zeitabschnitt> a = ZeitabschnitteBilden(tag, f.start);
        ASSERT_EQ(a.size(), 7);
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(Plattform::Stunde(a[i].Beginn), f.stunden[i]);
            EXPECT_DOUBLE_EQ(Plattform::NurTag(a[i].Beginn), tag + (i >= f.ersterFolgetag ? 1 : 0)) << i;
        }
    }
    const QList<Zeitabschnitt> a = ZeitabschnitteBilden(tag, 5.0 / 24);
    EXPECT_EQ(Plattform::Stunde(a[0].Ende), 9);
    EXPECT_EQ(Plattform::Minute(a[0].Ende), 59);
    EXPECT_EQ(Plattform::Sekunde(a[0].Ende), 59);
}

}
