// The page layout of the listings: commands on a recording target, the PDF of the
// printer path and the preview picture.
#include "Druckhilfen.h"

#include "guidora/print/cPrintBefehl.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <optional>

using namespace ModulDrucken;

namespace {

// A target that keeps the rectangle of every text and picture it draws, measured as the
// target it extends measures.
template <typename Basis>
class Flaechenziel : public Basis {
public:
    using Basis::Basis;
    struct Flaeche {
        QRectF r;
        QString was;
    };
    std::vector<Flaeche> flaechen;

    void Print(const QString& text, bool zeilenende) override
    {
        if (!text.isEmpty())
            flaechen.push_back({QRectF(this->CurrentX, this->CurrentY, this->TextWidth(text), this->TextHeight(text)), text});
        Basis::Print(text, zeilenende);
    }
    void PaintPicture(const QImage& bild, double x, double y, double breite, double hoehe) override
    {
        flaechen.push_back({QRectF(x, y, breite, hoehe), QStringLiteral("Bild")});
        Basis::PaintPicture(bild, x, y, breite, hoehe);
    }
};

QString Beschreibung(const QRectF& r, const QString& was)
{
    return QStringLiteral("\"%1\" (%2, %3, %4 × %5)").arg(was).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

class LayoutTest : public MitDruckdaten {
protected:
    // Replays every sheet of page 1 on the target: on each, no text or picture lies over
    // another and all lie inside the margins; every sheet shows the day. The begin times
    // drawn on all sheets.
    template <typename Ziel>
    QStringList BlaetterPruefen(Ziel& ziel, const std::string& fall)
    {
        const Einstellungssatz& e = Einstellungen;
        const QRectF bereich(QPointF(e.DruckRandLinks, e.DruckRandOben),
                             QPointF(ziel.ScaleWidth() - e.DruckRandRechts, ziel.ScaleHeight() - e.DruckRandUnten));
        constexpr double rand = 1e-3;
        Druckblaetter blaetter = DruckblaetterAufbauen(1, ziel);
        EXPECT_GE(blaetter.size(), 2u) << fall << ": the day needs more than one sheet";
        QStringList zeiten;
        for (std::size_t b = 0; b < blaetter.size(); ++b) {
            ziel.flaechen.clear();
            BefehleAbspielen(blaetter[b], ziel, e.DruckRandLinks, e.DruckRandRechts, e.DruckRandOben, e.DruckRandUnten);
            const auto& f = ziel.flaechen;
            QStringList fehler;
            int tag = 0;
            for (std::size_t i = 0; i < f.size(); ++i) {
                if (!bereich.adjusted(-rand, -rand, rand, rand).contains(f[i].r))
                    fehler << QStringLiteral("outside: ") + Beschreibung(f[i].r, f[i].was);
                for (std::size_t j = i + 1; j < f.size() && fehler.size() < 5; ++j)
                    if (f[i].r.adjusted(rand, rand, -rand, -rand).intersects(f[j].r.adjusted(rand, rand, -rand, -rand)))
                        fehler << Beschreibung(f[i].r, f[i].was) + QStringLiteral(" over ") + Beschreibung(f[j].r, f[j].was);
                if (f[i].was == u"Sonntag 02.03.2014")
                    ++tag;
                if (QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d$")).match(f[i].was).hasMatch())
                    zeiten << f[i].was;
            }
            EXPECT_TRUE(fehler.isEmpty()) << fall << ", sheet " << b + 1 << ": " << fehler.join(QStringLiteral("; ")).toStdString();
            EXPECT_EQ(tag, 2) << fall << ", sheet " << b + 1 << ": the band and the day row";
        }
        return zeiten;
    }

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

// The day row names the day in the longest form that fits between its borders, however
// narrow the columns are and whatever the fonts.
TEST_F(LayoutTest, TheDayRowKeepsInsideItsBorders)
{
    DruckSenderFestlegen(false, QStringLiteral("ARD"));
    Einstellungen.DruckLogo = false;
    // On the recording target the room is 186 / columns - 2 characters.
    const struct {
        int spalten;
        const char* text;
    } faelle[] = {{8, "Sonntag 02.03.2014"}, {12, "So 02.03.2014"}, {16, "02.03."}, {40, "02"}};
    for (const auto& f : faelle) {
        Einstellungen.DruckSpaltenProSeite = f.spalten;
        DruckTageFestlegen(true, false, nullptr);
        const Aufzeichnungsziel ziel = Seite(1);
        const auto* tag = Text(ziel, QString::fromUtf8(f.text));
        ASSERT_TRUE(tag) << f.spalten << ": " << Texte(ziel).join(QStringLiteral(" | ")).toStdString();
        EXPECT_DOUBLE_EQ(tag->x, 15) << f.spalten;
        EXPECT_EQ(tag->y, 15 + 12 + 1) << f.spalten;
    }

    // The preview's fonts: a long weekday in the one column of a page of eight.
    Einstellungen.DruckLogo = true;
    Einstellungen.DruckSpaltenProSeite = 8;
    colDruckTage = {daten.Heute() + 4};
    for (int groesse : {5, 7}) {
        Einstellungen.DruckSchriftgröße = groesse;
        QImage bild = LeereVorschauseite();
        QPainter maler(&bild);
        Flaechenziel<MalerDruckziel> ziel(maler, bild);
        PrintBefehlListe befehle = DruckseiteAufbauen(1, ziel);
        const Einstellungssatz& e = Einstellungen;
        BefehleAbspielen(befehle, ziel, e.DruckRandLinks, e.DruckRandRechts, e.DruckRandOben, e.DruckRandUnten);
        // The day row's frame: the black box at its top, the band's lies above it.
        const float tagOben = e.DruckRandOben + 12;
        std::optional<QRectF> zeile;
        for (const cPrintBefehl& b : befehle)
            if (b.Befehl == cPrintBefehl::Linie && b.b && !b.f && b.Color == 0 && std::abs(b.y1 - tagOben) < 1e-4)
                zeile = QRectF(QPointF(b.x1, b.y1), QPointF(b.x2, b.y2));
        ASSERT_TRUE(zeile) << groesse;
        int tage = 0;
        for (const auto& fl : ziel.flaechen)
            if (fl.r.y() > zeile->top() && fl.r.y() < zeile->bottom()) {
                ++tage;
                EXPECT_TRUE(fl.was.contains(QStringLiteral("06.")) || fl.was.startsWith(QStringLiteral("Do")))
                    << groesse << " pt: " << fl.was.toStdString();
                EXPECT_LE(fl.r.right(), zeile->right() - 1 + 1e-3) << groesse << " pt: " << Beschreibung(fl.r, fl.was).toStdString();
            }
        EXPECT_EQ(tage, 1) << groesse << " pt";
    }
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

TEST_F(LayoutTest, RowsThatDoNotFitGoOnFurtherSheetsAndNothingIsDrawnOverAnything)
{
    QStringList erwartet = VollerTag();
    erwartet.sort();
    DruckSenderFestlegen(false, QStringLiteral("ARD, ZDF, RTL"));
    DruckTageFestlegen(true, false, nullptr);
    // The recording target's fixed metrics, and the preview's fonts at two sizes.
    for (int groesse : {0, 5, 9}) {
        const std::string fall = groesse == 0 ? "recording target" : "preview, " + std::to_string(groesse) + " pt";
        Einstellungen.DruckSchriftgröße = groesse == 0 ? 5 : groesse;
        QStringList gezeichnet;
        if (groesse == 0) {
            Flaechenziel<Aufzeichnungsziel> ziel;
            gezeichnet = BlaetterPruefen(ziel, fall);
        } else {
            QImage bild = LeereVorschauseite();
            QPainter maler(&bild);
            Flaechenziel<MalerDruckziel> ziel(maler, bild);
            gezeichnet = BlaetterPruefen(ziel, fall);
        }
        gezeichnet.sort();
        EXPECT_EQ(gezeichnet, erwartet) << fall << ": every broadcast on one sheet, none lost";
    }
}

// A title keeps to its column: a word too wide for the line is cut between letters, also
// behind other words, and no letter is added or lost.
TEST_F(LayoutTest, TitlesWrapInsideTheirColumn)
{
    DruckSenderFestlegen(false, QStringLiteral("ARD, ZDF"));
    DruckTageFestlegen(true, false, nullptr);
    // Lines on the recording target: title room 186 / 8 - 6 - 2 = 15.25 characters.
    struct Fall {
        const char* titel;
        QStringList zeilen;
    } faelle[] = {
        {"Das Frühstücksfernsehen heute", {"Das", "Frühstücksferns", "ehen heute"}},
        {"Nachmittagstalkrunde", {"Nachmittagstalk", "runde"}},
        {"ARD-Morgenmagazin/Wetter", {"ARD-", "Morgenmagazin/", "Wetter"}},
    };
    const auto ohneBlanks = [](QString t) { return t.remove(QLatin1Char(' ')); };
    for (const Fall& f : faelle) {
        const QString titel = QString::fromUtf8(f.titel);
        daten.Db().Execute(QStringLiteral("DELETE FROM Sendungen"));
        Sendung(QStringLiteral("ARD"), 6, 0, titel);
        Sendung(QStringLiteral("ZDF"), 6, 0, QStringLiteral("Daneben"));
        // The recording target and the preview's fonts.
        for (int art = 0; art < 2; ++art) {
            const std::string fall = std::string(f.titel) + (art == 0 ? ", recording target" : ", preview");
            std::vector<Flaechenziel<Aufzeichnungsziel>::Flaeche> flaechen;
            const auto abspielen = [&](auto& ziel) {
                const Einstellungssatz& e = Einstellungen;
                Druckblaetter blaetter = DruckblaetterAufbauen(1, ziel);
                BefehleAbspielen(blaetter.front(), ziel, e.DruckRandLinks, e.DruckRandRechts, e.DruckRandOben,
                                 e.DruckRandUnten);
                for (const auto& fl : ziel.flaechen)
                    flaechen.push_back({fl.r, fl.was});
            };
            if (art == 0) {
                Flaechenziel<Aufzeichnungsziel> ziel;
                abspielen(ziel);
            } else {
                QImage bild = LeereVorschauseite();
                QPainter maler(&bild);
                Flaechenziel<MalerDruckziel> ziel(maler, bild);
                abspielen(ziel);
            }
            // The entry's time in each column; the second column's starts 1 right of its edge.
            std::vector<QRectF> zeiten;
            for (const auto& fl : flaechen)
                if (fl.was == u"06:00")
                    zeiten.push_back(fl.r);
            ASSERT_EQ(zeiten.size(), 2u) << fall;
            std::sort(zeiten.begin(), zeiten.end(), [](const QRectF& a, const QRectF& b) { return a.x() < b.x(); });
            const double rechts = zeiten[1].x() - 1;
            QStringList zeilen;
            for (const auto& fl : flaechen)
                if (fl.r.x() > zeiten[0].right() && fl.r.x() < rechts && fl.r.y() >= zeiten[0].y() - 1e-6) {
                    zeilen << fl.was;
                    EXPECT_LE(fl.r.right(), rechts + 1e-3) << fall << ": \"" << fl.was.toStdString() << "\"";
                }
            const std::string gezeichnet = zeilen.join(QStringLiteral(" | ")).toStdString();
            EXPECT_EQ(ohneBlanks(zeilen.join(QString())), ohneBlanks(titel)) << fall << ": " << gezeichnet;
            if (art == 0)
                EXPECT_EQ(zeilen, f.zeilen) << fall << ": " << gezeichnet;
            else
                EXPECT_GE(zeilen.size(), 2) << fall << ": " << gezeichnet;
        }
    }
}

// A page cut at the last sheet there may be says so below that sheet's table, in room kept
// free for it, on the recording target, the preview's fonts and the printed page.
TEST_F(LayoutTest, APageCutAfterTheLastSheetSaysSo)
{
    // A broadcast every 10 minutes round the clock, each title of many lines.
    const auto anlegen = [&] {
        const QString lang = QStringLiteral("Ein langer Titel ").repeated(14);
        for (int i = 0; i < 144; ++i) {
            const int minuten = 5 * 60 + 10 * i;
            Sendung(QStringLiteral("ARD"), minuten / 60 % 24, minuten % 60, QString::number(i) + QLatin1Char(' ') + lang, 0,
                    false, minuten / (24 * 60));
        }
    };
    anlegen();
    Einstellungen.DruckSchriftgröße = 8;
    DruckSenderFestlegen(false, QStringLiteral("ARD, ZDF, RTL"));
    DruckTageFestlegen(true, false, nullptr);
    const auto hinweis = [](const QStringList& texte) { return texte.join(QLatin1Char(' ')); };
    const QString satz = QStringLiteral("Die Seite geht hier weiter, wird aber nach 20 Blättern abgeschnitten");
    for (int art = 0; art < 2; ++art) {
        const std::string fall = art == 0 ? "recording target" : "preview";
        const auto pruefen = [&](auto& ziel) {
            BlaetterPruefen(ziel, fall);
            const Einstellungssatz& e = Einstellungen;
            Druckblaetter blaetter = DruckblaetterAufbauen(1, ziel);
            ASSERT_EQ(blaetter.size(), 20u) << fall;
            for (std::size_t b = 0; b < blaetter.size(); ++b) {
                ziel.flaechen.clear();
                BefehleAbspielen(blaetter[b], ziel, e.DruckRandLinks, e.DruckRandRechts, e.DruckRandOben, e.DruckRandUnten);
                QStringList texte;
                for (const auto& fl : ziel.flaechen)
                    texte << fl.was;
                EXPECT_EQ(hinweis(texte).contains(satz), b + 1 == blaetter.size()) << fall << ", sheet " << b + 1;
            }
        };
        if (art == 0) {
            Flaechenziel<Aufzeichnungsziel> ziel;
            pruefen(ziel);
        } else {
            QImage bild = LeereVorschauseite();
            QPainter maler(&bild);
            Flaechenziel<MalerDruckziel> ziel(maler, bild);
            pruefen(ziel);
        }
    }
    // A page that fits its sheets says nothing of the kind.
    daten.Db().Execute(QStringLiteral("DELETE FROM Sendungen"));
    VollerTag();
    Flaechenziel<Aufzeichnungsziel> ziel;
    for (PrintBefehlListe& befehle : DruckblaetterAufbauen(1, ziel))
        for (const cPrintBefehl& b : befehle)
            EXPECT_FALSE(b.Befehl == cPrintBefehl::Text_ && b.Text.contains(QStringLiteral("abgeschnitten")));

    if (QProcess::execute(QStringLiteral("pdftotext"), {QStringLiteral("-v")}) < 0)
        GTEST_SKIP() << "pdftotext missing";
    daten.Db().Execute(QStringLiteral("DELETE FROM Sendungen"));
    anlegen();
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("seite.pdf"));
    DruckerquelleSetzen([&] {
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(datei);
        return p;
    });
    DruckseiteErstellen(1, nullptr);
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {datei, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QStringList seiten = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_EQ(seiten.size(), 20);
    const auto einfach = [](QString t) { return t.simplified(); };
    EXPECT_TRUE(einfach(seiten.back()).contains(QStringLiteral("nach 20 Blättern abgeschnitten"))) << seiten.back().toStdString();
    EXPECT_FALSE(einfach(seiten.front()).contains(QStringLiteral("abgeschnitten")));
}

// A page of several sheets is one print document of as many pages, in order.
TEST_F(LayoutTest, APageOfSeveralSheetsIsOnePrintDocument)
{
    if (QProcess::execute(QStringLiteral("pdftotext"), {QStringLiteral("-v")}) < 0)
        GTEST_SKIP() << "pdftotext missing";
    VollerTag();
    DruckSenderFestlegen(false, QStringLiteral("ARD"));
    DruckTageFestlegen(true, false, nullptr);
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("seite.pdf"));
    const auto drucker = [&] {
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(datei);
        return p;
    };
    std::size_t blaetter = 0;
    {
        auto p = drucker();
        p->setFullPage(true);
        QPainter maler;
        MalerDruckziel ziel(maler, *p);
        blaetter = DruckblaetterAufbauen(1, ziel).size();
    }
    ASSERT_GE(blaetter, 2u);
    int dokumente = 0;
    DruckerquelleSetzen([&] {
        ++dokumente;
        return drucker();
    });
    DruckseiteErstellen(1, nullptr);
    EXPECT_EQ(dokumente, 1);
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {datei, QStringLiteral("-")});
    p.waitForFinished();
    const QStringList seiten = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_EQ(std::size_t(seiten.size()), blaetter);
    EXPECT_TRUE(seiten.front().contains(QStringLiteral("05:00")));
    EXPECT_FALSE(seiten.front().contains(QStringLiteral("04:50")));
    EXPECT_TRUE(seiten.back().contains(QStringLiteral("04:50"))) << "the night ends the last sheet";
    for (const QString& s : seiten)
        EXPECT_TRUE(s.contains(QStringLiteral("Sonntag 02.03.2014"))) << "every sheet names its day";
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
