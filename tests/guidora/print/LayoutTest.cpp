// The page layout of the listings: commands on a recording target, the PDF of the
// printer path and the preview picture.
#include "Druckhilfen.h"

#include "guidora/print/cPrintBefehl.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

using namespace ModulDrucken;

namespace {

class LayoutTest : public MitDruckdaten {
protected:
    // The page's commands replayed on a recording target.
    Aufzeichnungsziel Seite(int32_t seite)
    {
        Aufzeichnungsziel ziel;
        PrintBefehlListe befehle = DruckseiteAufbauen(seite, ziel);
        const Einstellungssatz& e = Einstellungen;
        BefehleAbspielen(befehle, ziel, e.DruckRandLinks, e.DruckRandRechts, e.DruckRandOben, e.DruckRandUnten);
        return ziel;
    }
    const Aufzeichnungsziel::Textausgabe* Text(const Aufzeichnungsziel& ziel, const QString& t)
    {
        for (const auto& a : ziel.texte)
            if (a.text == t)
                return &a;
        return nullptr;
    }
};

TEST_F(LayoutTest, PageShowsDayHeadsHighlightsHourLabelsAndEntries)
{
    Sendung(QStringLiteral("ARD"), 9, 59, QStringLiteral("Frühstück"));
    daten.SendungAnlegen(QStringLiteral("ARD"), daten.Um(10, 0), daten.Um(11, 0), QStringLiteral("Mittag"));
    Sendung(QStringLiteral("ARD"), 20, 15, QStringLiteral("Tatort"), 3, false);
    Sendung(QStringLiteral("ARD"), 21, 45, QStringLiteral("Anne Will"), 5, false);
    Sendung(QStringLiteral("ZDF"), 1, 30, QStringLiteral("Nachtfilm"), 0, false, 1);
    DruckSenderFestlegen(true, {});
    DruckTageFestlegen(true, false, nullptr);
    const Aufzeichnungsziel ziel = Seite(1);
    const QStringList texte = Texte(ziel);

    for (const char* t : {"5", "10", "14", "18", "20", "22", "0"})
        EXPECT_TRUE(texte.contains(QString::fromUtf8(t))) << t;
    EXPECT_TRUE(texte.contains(QStringLiteral("Sonntag 02.03.2014")));
    // The best-rated evening broadcast is the highlight, its time in the head.
    EXPECT_TRUE(texte.contains(QStringLiteral("Das Erste | 21:45")));
    EXPECT_TRUE(texte.contains(QStringLiteral("ZDF | 01:30"))) << "the window runs to 05:00 of the next day";
    EXPECT_TRUE(texte.contains(QStringLiteral("Anne Will |")));
    // 09:59 in the first section, 10:00 in the second; the night after the day in the last.
    const auto* frueh = Text(ziel, QStringLiteral("Frühstück"));
    const auto* mittag = Text(ziel, QStringLiteral("Mittag"));
    const auto* nacht = Text(ziel, QStringLiteral("Nachtfilm"));
    ASSERT_TRUE(frueh && mittag && nacht);
    EXPECT_LT(frueh->y, mittag->y);
    EXPECT_GT(nacht->y, mittag->y);
    EXPECT_TRUE(texte.contains(QStringLiteral("09:59")));
    EXPECT_TRUE(texte.contains(QStringLiteral("01:30")));
    EXPECT_GT(nacht->x, frueh->x) << "ZDF is the second column";
}

TEST_F(LayoutTest, IconsAreLimitedToTwoAndAOneLineTitleWithAnIconTakesTwoLines)
{
    const int32_t pos = Sendung(QStringLiteral("ARD"), 6, 0, QStringLiteral("Film"), 5, true);
    Sendung(QStringLiteral("ARD"), 7, 0, QStringLiteral("Danach"));
    GemeinsamesModul::FavoritenPosListe = QString::number(pos);
    DruckSenderFestlegen(false, QStringLiteral("ARD"));
    DruckTageFestlegen(true, false, nullptr);
    Aufzeichnungsziel ziel;
    const PrintBefehlListe befehle = DruckseiteAufbauen(1, ziel);
    QStringList bilder;
    for (const cPrintBefehl& b : befehle)
        if (b.Befehl == cPrintBefehl::Bild)
            bilder << QFileInfo(b.Wert.ToString()).fileName();
    EXPECT_TRUE(bilder.contains(QStringLiteral("velmora_symbol-markierung.gif")));
    EXPECT_TRUE(bilder.contains(QStringLiteral("velmora_symbol-bew5.gif")));
    EXPECT_FALSE(bilder.contains(QStringLiteral("velmora_symbol-film.gif")));

    const Aufzeichnungsziel gespielt = Seite(1);
    const auto* film = Text(gespielt, QStringLiteral("Film"));
    const auto* danach = Text(gespielt, QStringLiteral("Danach"));
    ASSERT_TRUE(film && danach);
    EXPECT_TRUE(film->fett) << "films are bold";
    EXPECT_FALSE(danach->fett);
    EXPECT_DOUBLE_EQ(danach->y - film->y, 6) << "time and icons need a second line";
}

TEST_F(LayoutTest, AHighlightPictureIsReadFromThePicturesFolderOnly)
{
    // A picture outside the pictures folder that a crafted name points at.
    const QString bilder = daten.Ordner() + QStringLiteral("/Hyperlinks/");
    QDir().mkpath(bilder);
    QImage(40, 10, QImage::Format_RGB32).save(daten.Ordner() + QStringLiteral("/geheim.png"));
    Einstellungen.ProgrammHyperlinksPath = bilder;
    DruckSenderFestlegen(false, QStringLiteral("ARD"));
    DruckTageFestlegen(true, false, nullptr);
    for (const QString& name : {QStringLiteral("../geheim.png"), QStringLiteral("..\\geheim.png"),
                                daten.Ordner() + QStringLiteral("/geheim.png")}) {
        daten.Db().Execute(QStringLiteral("DELETE FROM Sendungen"));
        const double beginn = daten.Um(20, 15);
        daten.SendungAnlegen(QStringLiteral("ARD"), beginn, beginn + 1.0 / 24, QStringLiteral("Tatort"),
                             {{"Bewertung", Variant(int16_t(5))}, {"Bilddateiname", Variant(name)},
                              {"KzBilddateiHeruntergeladen", Variant(true)}});
        Aufzeichnungsziel ziel;
        QStringList gelesen;
        for (const cPrintBefehl& b : DruckseiteAufbauen(1, ziel))
            if (b.Befehl == cPrintBefehl::Bild)
                gelesen << b.Wert.ToString();
        EXPECT_TRUE(gelesen.contains(bilder + QStringLiteral("geheim.png"))) << name.toStdString();
        for (const QString& g : gelesen)
            EXPECT_FALSE(g.contains(QStringLiteral(".."))) << g.toStdString();
    }
}

TEST_F(LayoutTest, ColumnWidthOfAFullPageAndNoBandWithoutLogo)
{
    Einstellungen.DruckLogo = false;
    DruckSenderFestlegen(false, QStringLiteral("ARD"));
    DruckTageFestlegen(true, false, nullptr);
    const Aufzeichnungsziel ziel = Seite(1);
    // hour column " 00 " is 4 wide: xL = 14; column (210 - 20 - 4) / 8.
    const auto* tag = Text(ziel, QStringLiteral("Sonntag 02.03.2014"));
    ASSERT_TRUE(tag);
    EXPECT_DOUBLE_EQ(tag->x, 15);
    EXPECT_DOUBLE_EQ(tag->y, 15 + 12 + 1) << "the day row starts 12 below the top margin";
    for (const auto& s : ziel.striche)
        EXPECT_NE(s.farbe, RGBWert(46, 159, 251)) << "no band";
    bool tagesZeile = false;
    for (const auto& s : ziel.striche)
        if (s.fuellen && s.y1 == 27 && s.x1 == 14)
            tagesZeile = tagesZeile || std::abs(s.x2 - (14 + 186.0 / 8)) < 1e-4;
    EXPECT_TRUE(tagesZeile);
}

TEST_F(LayoutTest, EmptySectionsAreFourHighAndShadingFollowsTheSetting)
{
    DruckSenderFestlegen(false, QStringLiteral("RTL"));
    DruckTageFestlegen(true, false, nullptr);
    EXPECT_TRUE(Texte(Seite(1)).contains(QStringLiteral("RTL"))) << "no highlight: the name alone";
    Aufzeichnungsziel ziel;
    PrintBefehlListe befehle = DruckseiteAufbauen(1, ziel);
    std::vector<float> hoehen;
    bool grau = false;
    for (const cPrintBefehl& b : befehle) {
        if (b.Befehl == cPrintBefehl::Linie && b.b && !b.f && b.x1 == 10 && b.Color == 0)
            hoehen.push_back(b.y2 - b.y1);   // hour label frames
        grau = grau || (b.f && b.Color == RGBWert(235, 235, 235));
    }
    EXPECT_EQ(hoehen, std::vector<float>(7, 4.0f));
    EXPECT_TRUE(grau);
    Einstellungen.DruckColorSchattierung = false;
    for (const cPrintBefehl& b : DruckseiteAufbauen(1, ziel))
        EXPECT_FALSE(b.f && b.Color == RGBWert(235, 235, 235));
}

TEST_F(LayoutTest, AnUnknownKeyFailsEveryPageBeforeAnythingIsDrawn)
{
    DruckSenderFestlegen(false, QStringLiteral("ARD, Weg"));
    Einstellungen.DruckSpaltenProSeite = 1;
    DruckTageFestlegen(true, false, nullptr);
    Aufzeichnungsziel ziel;
    try {
        DruckseiteAufbauen(1, ziel);
        FAIL() << "no error";
    } catch (const Laufzeitfehler& f) {
        EXPECT_EQ(f.Nummer, 1);
        EXPECT_EQ(f.Quelle, u"Drucken");
        EXPECT_EQ(f.Beschreibung, QStringLiteral("Der Sender \"Weg\" ist nicht (mehr) in den Daten vorhanden."));
    }
}

// The printer path: every page a PDF document of its own, holding titles and times.
TEST_F(LayoutTest, PrintedPagesArePdfDocumentsWithTitlesAndTimes)
{
    if (QProcess::execute(QStringLiteral("pdftotext"), {QStringLiteral("-v")}) < 0)
        GTEST_SKIP() << "pdftotext missing";
    Sendung(QStringLiteral("ARD"), 20, 15, QStringLiteral("Tatort"), 4);
    Sendung(QStringLiteral("ZDF"), 14, 5, QStringLiteral("Sportreportage"));
    Einstellungen.DruckSpaltenProSeite = 1;
    DruckSenderFestlegen(true, {});
    DruckTageFestlegen(true, false, nullptr);
    ASSERT_EQ(DruckSeitenAnzahl(), 2);
    QTemporaryDir ordner;
    int nummer = 0;
    DruckerquelleSetzen([&] {
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(ordner.filePath(QStringLiteral("seite%1.pdf").arg(++nummer)));
        return p;
    });
    for (int s = 1; s <= 2; ++s)
        DruckseiteErstellen(s, nullptr);
    ASSERT_EQ(nummer, 2);
    const auto text = [&](int n) {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {ordner.filePath(QStringLiteral("seite%1.pdf").arg(n)), QStringLiteral("-")});
        p.waitForFinished();
        return QString::fromUtf8(p.readAllStandardOutput());
    };
    const QString eins = text(1), zwei = text(2);
    EXPECT_TRUE(eins.contains(QStringLiteral("Tatort"))) << eins.toStdString();
    EXPECT_TRUE(eins.contains(QStringLiteral("20:15")));
    EXPECT_TRUE(eins.contains(QStringLiteral("Sonntag 02.03.2014")));
    EXPECT_FALSE(eins.contains(QStringLiteral("Sportreportage")));
    EXPECT_TRUE(zwei.contains(QStringLiteral("Sportreportage"))) << zwei.toStdString();
    EXPECT_TRUE(zwei.contains(QStringLiteral("14:05")));
}

TEST_F(LayoutTest, PreviewDrawsThePageOnTheWhiteA4Picture)
{
    Sendung(QStringLiteral("ARD"), 20, 15, QStringLiteral("Tatort"), 4);
    DruckSenderFestlegen(true, {});
    DruckTageFestlegen(true, false, nullptr);
    QImage seite = LeereVorschauseite();
    EXPECT_NEAR(double(seite.width()) / seite.height(), 210.0 / 297, 0.01);
    seite.fill(Qt::red);
    DruckseiteErstellen(1, &seite);
    EXPECT_EQ(seite.pixel(2, 2), qRgb(255, 255, 255)) << "cleared outside the margins";
    int dunkel = 0;
    for (int y = 0; y < seite.height(); y += 2)
        for (int x = 0; x < seite.width(); x += 2)
            dunkel += qGray(seite.pixel(x, y)) < 100;
    EXPECT_GT(dunkel, 100) << "frames and texts drawn";
}

}
