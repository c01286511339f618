#include "controls/Datestrip/Datestrip.h"
#include "TestHilfen.h"
#include "controls/Maushilfen.h"
#include "platform/core/Datum.h"
#include "platform/core/Uhr.h"
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using Plattform::DateSerial;

namespace {

class DatestripTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Plattform::UhrFestsetzen(DateSerial(2010, 3, 3) + Plattform::TimeSerial(10, 0, 0));
        s.TagesLeisteAnzahlTage = 14;
        s.ErsterTagInTagesLeiste = DateSerial(2010, 3, 1);
        s.DatenVerfügbarVonDatum = DateSerial(2010, 3, 1);
        s.DatenVerfügbarBisDatum = DateSerial(2010, 3, 10);
        s.GewählterTag = DateSerial(2010, 3, 2);
        s.Refresh();
    }
    void TearDown() override { Plattform::UhrSetzen({}); }
    QLabel* Teil(const QString& name) { return s.findChild<QLabel*>(name); }
    QLabel* Feld(int i) { return Teil(QStringLiteral("TagFeld%1").arg(i)); }
    void Mitschreiben()
    {
        QObject::connect(&s, &Datestrip::TagFeldClick, [this](int16_t i, int16_t b) {
            ereignisse << QStringLiteral("Tag%1,%2").arg(i).arg(b);
        });
        QObject::connect(&s, &Datestrip::WocheFeldMouseUp, [this](int16_t b, int16_t sh) {
            ereignisse << QStringLiteral("Up%1,%2").arg(b).arg(sh);
        });
    }
    Datestrip s;
    QStringList ereignisse;
};

}

TEST_F(DatestripTest, WidthFollowsTheNumberOfDays)
{
    const struct {
        int tage, breite;
    } faelle[] = {{7, 327}, {14, 514}, {21, 701}, {1, 171}};
    for (const auto& f : faelle) {
        s.TagesLeisteAnzahlTage = int16_t(f.tage);
        s.Refresh();
        EXPECT_EQ(s.size(), QSize(f.breite, 22)) << f.tage;
    }
    s.TagesLeisteAnzahlTage = 0;
    s.Refresh();
    EXPECT_EQ(s.width(), 171);
    // Spacers sit after fields 6 and 13.
    EXPECT_EQ(s.TagFeldRechteck(0).x(), 145);
    EXPECT_EQ(s.TagFeldRechteck(7).x(), 145 + 7 * 26 + 5);
}

TEST_F(DatestripTest, DayStatesAndToolTips)
{
    // 1.3. selected? no: 2.3. is selected, 3.3. is today, 11.3. on lies outside the data.
    EXPECT_EQ(s.TagFeldBildKey(0), QStringLiteral("TagNormal1"));
    EXPECT_EQ(s.TagFeldBildKey(1), QString::fromUtf8("TagGedrückt2"));
    EXPECT_EQ(s.TagFeldBildKey(2), QStringLiteral("TagHeute3"));
    EXPECT_EQ(s.TagFeldBildKey(10), QStringLiteral("TagAusgegraut4"));
    EXPECT_EQ(s.TagFeldDatum(13), QStringLiteral("14.03.2010"));
    EXPECT_EQ(s.TagFeldTooltip(0), QStringLiteral("Montag 01.03."));
    EXPECT_EQ(s.TagFeldTooltip(2), QStringLiteral("Mittwoch 03.03. [heute] "));

    s.GewählterTag = DateSerial(2010, 3, 3);
    s.DatenVerfügbarBisDatum = DateSerial(2010, 3, 2);  // today now lies outside
    s.Refresh();
    EXPECT_EQ(s.TagFeldBildKey(2), QStringLiteral("TagAusgegraut3"));
    s.DatenVerfügbarBisDatum = DateSerial(2010, 3, 10);
    s.Refresh();
    EXPECT_EQ(s.TagFeldBildKey(2), QString::fromUtf8("TagHeuteGedrückt3"));

    s.DatenVerfügbarVonDatum = DateSerial(2010, 3, 20);
    s.Refresh();
    for (int i = 0; i < 14; ++i)
        EXPECT_TRUE(s.TagFeldBildKey(i).startsWith(QStringLiteral("TagAusgegraut"))) << i;

    // A first day with a time of day matches neither today nor the selected day.
    s.DatenVerfügbarVonDatum = 0;
    s.ErsterTagInTagesLeiste = DateSerial(2010, 3, 1) + 0.5;
    s.Refresh();
    EXPECT_EQ(s.TagFeldBildKey(2), QStringLiteral("TagNormal3"));
}

TEST_F(DatestripTest, DefaultPicturesShowWhenRendered)
{
    const QImage bild = s.grab().toImage();
    const QRect feld2 = s.TagFeldRechteck(2);
    // Top edge black, body of today's field light grey.
    EXPECT_EQ(bild.pixel(feld2.x() + 2, 0) & 0xFFFFFF, 0x000000u);
    EXPECT_EQ(bild.pixel(feld2.x() + 1, 2) & 0xFFFFFF, 0xF1F1F1u);
    EXPECT_EQ(bild.pixel(s.TagFeldRechteck(1).x() + 1, 2) & 0xFFFFFF, 0xC6FFFFu);
    EXPECT_EQ(bild.pixel(142, 10) & 0xFFFFFF, 0x0084C6u);  // spacer
}

TEST_F(DatestripTest, PressOnDaySelectsWithoutRepaintAndReleaseRaisesMouseUp)
{
    Mitschreiben();
    Maus::Druck(Feld(10), {3, 3}, Qt::RightButton);
    EXPECT_EQ(s.GewählterTag, DateSerial(2010, 3, 11));
    EXPECT_EQ(s.TagFeldBildKey(10), QStringLiteral("TagAusgegraut4"));
    Maus::Druck(Feld(4), {3, 3});
    EXPECT_EQ(s.TagFeldBildKey(4), QStringLiteral("TagNormal5"));  // not repainted yet
    Maus::Los(Feld(4), {3, 3}, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(ereignisse, (QStringList{"Tag10,2", "Tag4,1", "Up1,1"}));
    s.Refresh();
    EXPECT_EQ(s.TagFeldBildKey(4), QString::fromUtf8("TagGedrückt5"));
}

TEST_F(DatestripTest, ArrowsMoveByAWeekOnRelease)
{
    Mitschreiben();
    QLabel* vor = Teil(QStringLiteral("PictureWocheVor"));
    QLabel* zurueck = Teil(QString::fromUtf8("PictureWocheZurück"));
    Maus::Druck(vor, {3, 3});
    EXPECT_EQ(vor->pixmap().toImage().pixel(1, 5) & 0xFFFFFF, 0xC6FFFFu);
    Maus::Los(vor, {3, 3});
    EXPECT_EQ(s.ErsterTagInTagesLeiste, DateSerial(2010, 3, 8));
    EXPECT_EQ(s.TagFeldDatum(0), QStringLiteral("08.03.2010"));
    EXPECT_EQ(vor->pixmap().toImage().pixel(1, 5) & 0xFFFFFF, 0xF1F1F1u);
    EXPECT_TRUE(ereignisse.isEmpty());

    // Another button on an arrow counts as a release on the week label at once.
    Maus::Druck(zurueck, {3, 3}, Qt::RightButton);
    EXPECT_EQ(ereignisse, (QStringList{"Up2,0"}));
    Maus::Los(zurueck, {3, 3}, Qt::RightButton);
    EXPECT_EQ(s.ErsterTagInTagesLeiste, DateSerial(2010, 3, 1));

    Maus::Druck(Teil(QStringLiteral("PictureWocheFeld")), {3, 3});
    Maus::Los(Teil(QStringLiteral("PictureWocheFeld")), {3, 3});
    EXPECT_EQ(ereignisse.size(), 2);
}

TEST_F(DatestripTest, HoverRepaintsFieldsAndArrowsWhileTracking)
{
    Maus::Betreten(Feld(0));
    EXPECT_EQ(s.TagFeldBildKey(0), QStringLiteral("TagNormal1"));
    EXPECT_EQ(FehlernummerVon([&] { s.SubclassingAus(); }), 91);
    s.SubclassingEin();
    s.SubclassingEin();  // a second call replaces the trackers
    Maus::Betreten(Feld(0));
    EXPECT_EQ(s.TagFeldBildKey(0), QStringLiteral("TagNormalMouseOver1"));
    Maus::Betreten(Feld(2));
    EXPECT_EQ(s.TagFeldBildKey(2), QStringLiteral("TagHeuteMouseOver3"));
    Maus::Verlassen(Feld(0));
    EXPECT_EQ(s.TagFeldBildKey(0), QStringLiteral("TagNormal1"));
    Maus::Betreten(Feld(1));
    EXPECT_EQ(s.TagFeldBildKey(1), QString::fromUtf8("TagGedrückt2"));  // selected beats hover

    QLabel* vor = Teil(QStringLiteral("PictureWocheVor"));
    Maus::Betreten(vor);
    EXPECT_EQ(vor->pixmap().toImage().pixel(1, 5) & 0xFFFFFF, 0xFFFFFFu);
    Maus::Druck(vor, {3, 3});
    Maus::Betreten(vor);  // held: stays pressed
    EXPECT_EQ(vor->pixmap().toImage().pixel(1, 5) & 0xFFFFFF, 0xC6FFFFu);
    Maus::Verlassen(vor);
    EXPECT_EQ(vor->pixmap().toImage().pixel(1, 5) & 0xFFFFFF, 0xF1F1F1u);
    s.SubclassingAus();
    Maus::Betreten(Feld(0));
    EXPECT_EQ(s.TagFeldBildKey(0), QStringLiteral("TagNormal1"));
}

TEST_F(DatestripTest, WeekLabelTexts)
{
    EXPECT_EQ(s.WochenZeile1(), QStringLiteral(" 01.03. - 14.03.2010"));
    // A first day in mid-week still counts the range from its Monday.
    s.ErsterTagInTagesLeiste = DateSerial(2010, 3, 4);
    s.TagesLeisteAnzahlTage = 7;
    s.Refresh();
    EXPECT_EQ(s.WochenZeile1(), QStringLiteral(" 01.03. - 07.03.2010"));

    s.WochenBeschriftungNurKW = true;
    s.WochenBeschriftungZweizeilig = true;
    s.ErsterTagInTagesLeiste = DateSerial(2015, 1, 5);
    s.Refresh();
    EXPECT_EQ(s.WochenZeile1(), QStringLiteral("WOCHE"));
    EXPECT_EQ(s.WochenZeile2(), QStringLiteral("1"));
    EXPECT_GT(s.WochenZeile2Y(), s.WochenZeile1Y());
    const int zeile2 = s.WochenZeile2Y();
    s.WochenBeschriftungPosY = 1;
    s.Refresh();
    EXPECT_EQ(s.WochenZeile1Y(), 1);
    EXPECT_EQ(s.WochenZeile2Y(), zeile2);
}

TEST_F(DatestripTest, WeekLabelIsDrawnInItsColour)
{
    auto farben = [&] {
        int rot = 0, blau = 0;
        const QImage bild = s.WochenBild();
        for (int y = 1; y < bild.height() - 1; ++y)
            for (int x = 0; x < bild.width(); ++x) {
                const QRgb p = bild.pixel(x, y);
                rot += qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80;
                blau += qBlue(p) > 200 && qRed(p) < 80 && qGreen(p) < 80;
            }
        return std::pair{rot, blau};
    };
    EXPECT_EQ(farben(), std::pair(0, 0));
    s.WochenBeschriftungFarbe = 0x0000FF;  // red in the platform's byte order
    s.Refresh();
    const auto [rot, blau] = farben();
    EXPECT_GT(rot, 20);
    EXPECT_EQ(blau, 0);
}

TEST(Datestrip, WeekNumbersBeginOnSundayWithFourDays)
{
    const struct {
        int j, m, t, woche;
    } faelle[] = {{2015, 1, 5, 1}, {2015, 1, 4, 1}, {2015, 1, 3, 53}, {2010, 3, 1, 9},
                  {2010, 1, 3, 1}, {2009, 1, 4, 1}, {2009, 1, 3, 53}};
    for (const auto& f : faelle)
        EXPECT_EQ(Datestrip::Kalenderwoche(DateSerial(f.j, f.m, f.t)), f.woche) << f.j << "-" << f.m << "-" << f.t;
}

TEST_F(DatestripTest, NarrowLabelTakesTheSmallFontOnlyWhenTheTestedPartIsTooWide)
{
    QTemporaryDir dir;
    Einfarbig(40, 22, Qt::white).save(dir.filePath("w.png"));
    s.LoadPictureWoche(dir.filePath("w.png"));
    s.Refresh();
    EXPECT_EQ(s.WochenSchriftgroesse(), 6);
    EXPECT_EQ(s.WochenBild().width(), 40);
    // Two lines: only part A (empty in date-range form) decides.
    s.WochenBeschriftungZweizeilig = true;
    s.Refresh();
    EXPECT_EQ(s.WochenSchriftgroesse(), 8);
}

TEST_F(DatestripTest, FailuresCarryTheStepName)
{
    s.TagesLeisteAnzahlTage = 22;
    const Laufzeitfehler f = FehlerVon([&] { s.Refresh(); });
    EXPECT_EQ(f.Nummer, 340);
    EXPECT_TRUE(f.Beschreibung.endsWith(QStringLiteral(" (Tage eintragen)"))) << f.Beschreibung.toStdString();
    EXPECT_EQ(s.TagFeldDatum(20), QStringLiteral("21.03.2010"));

    QTemporaryDir dir;
    EXPECT_EQ(FehlernummerVon([&] { s.ReplaceImage(QStringLiteral("Gibtsnicht1"), dir.filePath("x.png")); }), 35601);
    EXPECT_EQ(FehlernummerVon([&] { s.ReplaceImage(QStringLiteral("TagNormal1"), dir.filePath("x.png")); }), 53);
    Einfarbig(26, 22, Qt::yellow).save(dir.filePath("g.png"));
    s.ReplaceImage(QStringLiteral("TagNormal1"), dir.filePath("g.png"));
    s.TagesLeisteAnzahlTage = 7;
    s.Refresh();
    EXPECT_EQ(Feld(0)->pixmap().toImage().pixel(5, 5) & 0xFFFFFF, 0xFFFF00u);
}
