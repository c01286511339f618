// The tips page and the time-window page of the classic look.
#include "Seiten4Hilfen.h"

#include "guidora/builders/ModulSeitenbilder.h"
#include "guidora/classic/ModulSeitenrahmen4.h"
#include "platform/core/Cp1252.h"
#include "shared/Einstellungen.h"
#include "shared/GemeinsamesModulMarkierungspflege.h"

#include <QFile>
#include <QImage>

using ModulSeitenrahmen4::Marke;
using ModulSeitenrahmen4::Markensymbol;

// ard and zdf are favourites, rtl is not; now is Sunday 2 March 2014, 20:30.
class Liste4 : public Seiten4Test {
protected:
    void SetUp() override { Sender({{"ard", true, 1}, {"zdf", true, 2}, {"rtl", false, 3}}); }
    int32_t Tipp(const char* sender, int h, int m, int dauer, const char* titel, int32_t bewertung, int tage = 0)
    {
        return Sendung(sender, h, m, dauer, QString::fromLatin1(titel), {{"Bewertung", Variant(bewertung)}}, tage);
    }
    QString Tipps() const { return Seite(QStringLiteral("tagestipps.html")); }
    QString Bereich() const { return Seite(QStringLiteral("bereich.html")); }
    void Zeitfenster(int vonH, int vonM, int vonS, int bisH, int bisM, int bisS, int tage = 0)
    {
        bauer.ShowBereich(Plattform::TimeSerial(vonH, vonM, vonS), Plattform::TimeSerial(bisH, bisM, bisS), daten.Heute() + tage);
    }
};

TEST_F(Liste4, TagestippsUeberschriftUndAnzeigetag)
{
    Tipp("ard", 4, 59, 30, "Zu frueh", 5);
    Tipp("ard", 5, 0, 30, "Startpunkt", 3);
    Tipp("zdf", 5, 0, 30, "Endpunkt", 4, 1);
    Tipp("zdf", 5, 1, 30, "Morgen", 4, 1);
    Tipp("ard", 12, 0, 30, "Mittelmass", 2);
    Tipp("rtl", 12, 0, 30, "Fremdsender", 5);
    bauer.ShowTagestipps(daten.Heute());
    const QString seite = Tipps();
    EXPECT_TRUE(Zeilen(QStringLiteral("tagestipps.html")).contains(QStringLiteral("<b>Sendungen heute  02.03.2014 mit Tamsel:</b><BR><BR>")));
    for (const char* drin : {"Startpunkt", "Endpunkt"})
        EXPECT_TRUE(seite.contains(QLatin1String(drin))) << drin;
    for (const char* draussen : {"Zu frueh", "Morgen", "Mittelmass", "Fremdsender"})
        EXPECT_FALSE(seite.contains(QLatin1String(draussen))) << draussen;
    EXPECT_TRUE(seite.contains(QLatin1String("[Find]")));
    EXPECT_TRUE(rahmen.LeistenFreigegeben());

    Einstellungen.SchriftKorrektur = -1;
    bauer.ShowTagestipps(daten.Heute() + 1);
    const QStringList z = Zeilen(QStringLiteral("tagestipps.html"));
    EXPECT_TRUE(z.contains(QStringLiteral("<b>Sendungen am Montag 03.03.2014 mit Tamsel:</b><BR><BR>")));
    EXPECT_TRUE(z.contains(QStringLiteral("<FONT FACE=Verdana SIZE=1><B>")));
    EXPECT_TRUE(Tipps().contains(QLatin1String("<FONT FACE=Verdana SIZE=0 Color='#000000'>")));
}

TEST_F(Liste4, TagestippsOhneTrefferOhneBefehle)
{
    Tipp("ard", 21, 0, 30, "Mittelmass", 2);
    bauer.ShowTagestipps(daten.Heute());
    const QStringList z = Zeilen(QStringLiteral("tagestipps.html"));
    EXPECT_TRUE(z.contains(QStringLiteral("<tr><td></td><td><b>Keine Sendungen gefunden..</b></td></tr>")));
    EXPECT_FALSE(Tipps().contains(QLatin1String("sendung.html?[")));
    EXPECT_FALSE(Tipps().contains(QLatin1String("velmora_space.gif")));
    EXPECT_TRUE(Tipps().endsWith(QStringLiteral("</body>\r\n</html>\r\n")));
}

TEST_F(Liste4, TagestippsSchattierungVergangeneUndLaufende)
{
    Tipp("ard", 19, 0, 30, "Vorbei", 3);
    Tipp("ard", 20, 15, 60, "Jetzt", 3);
    Tipp("ard", 21, 30, 30, "Danach", 3);
    Tipp("zdf", 22, 0, 30, "Spaeter", 3);
    Tipp("ard", 23, 0, 30, "Drei", 3);
    Tipp("ard", 23, 0, 30, "Fuenf", 5);
    JetztBerechnen();
    bauer.ShowTagestipps(daten.Heute());
    const QString seite = Tipps();
    EXPECT_EQ(OeffnungMit(seite, QStringLiteral("Vorbei")), QStringLiteral("<TR >"));
    EXPECT_TRUE(ZeileMit(seite, QStringLiteral("Vorbei")).contains(QLatin1String("Color='C8C8C8'")));
    const QString jetzt = ZeileMit(seite, QStringLiteral("Jetzt"));
    EXPECT_TRUE(jetzt.startsWith(QStringLiteral("<TR bgcolor='#C0C0FF'>\r\n<TD valign=top align=right><FONT FACE=Verdana SIZE=1 Color='#000000'>")
                                 + Markensymbol(Marke::LaeuftJetzt) + QStringLiteral("</TD>")));
    EXPECT_EQ(OeffnungMit(seite, QStringLiteral("Danach")), QStringLiteral("<TR bgcolor='#EBEBEB'>"));
    EXPECT_TRUE(ZeileMit(seite, QStringLiteral("Danach")).contains(Markensymbol(Marke::HeuteNoch)));
    EXPECT_EQ(OeffnungMit(seite, QStringLiteral("Spaeter")), QStringLiteral("<TR >"));
    // Same minute on one channel: the better rating first.
    EXPECT_LT(seite.indexOf(QLatin1String("Fuenf")), seite.indexOf(QLatin1String("Drei")));
}

TEST_F(Liste4, ZeitfensterRegelUm2015)
{
    Sendung("ard", 20, 9, 60, QStringLiteral("Frueh lang"), {}, 0, 59);
    Sendung("ard", 20, 12, 110, QStringLiteral("Vorlauf lang"));
    Sendung("zdf", 20, 12, 3, QStringLiteral("Vorlauf kurz"));
    Sendung("zdf", 20, 14, 3, QStringLiteral("Vorlauf knapp"));
    Sendung("ard", 20, 15, 30, QStringLiteral("Punkt"), {}, 0, 30);
    Sendung("zdf", 21, 59, 30, QStringLiteral("Letzte"));
    Sendung("ard", 22, 0, 30, QStringLiteral("Danach"));
    Sendung("rtl", 21, 0, 30, QStringLiteral("Fremd"));
    struct Fall {
        int von[3], bis[3];
        std::vector<const char*> drin, draussen;
    };
    const Fall faelle[] = {
        {{20, 15, 0}, {21, 59, 59}, {"Vorlauf lang", "Punkt", "Letzte"}, {"Frueh lang", "Vorlauf kurz", "Vorlauf knapp", "Danach", "Fremd"}},
        {{18, 0, 0}, {20, 14, 59}, {"Frueh lang", "Vorlauf lang", "Vorlauf kurz", "Vorlauf knapp"}, {"Punkt", "Letzte"}},
        {{20, 15, 30}, {21, 59, 59}, {"Punkt", "Letzte"}, {"Vorlauf lang", "Vorlauf kurz"}},
    };
    ModulMain::GewähltesDatum = daten.Heute();
    for (const Fall& f : faelle) {
        Zeitfenster(f.von[0], f.von[1], f.von[2], f.bis[0], f.bis[1], f.bis[2]);
        const QString seite = Bereich();
        for (const char* t : f.drin)
            EXPECT_TRUE(seite.contains(QLatin1String(t))) << f.von[0] << ":" << f.von[1] << ":" << f.von[2] << " " << t;
        for (const char* t : f.draussen)
            EXPECT_FALSE(seite.contains(QLatin1String(t))) << f.von[0] << ":" << f.von[1] << ":" << f.von[2] << " " << t;
    }
    Zeitfenster(20, 15, 0, 21, 59, 59);
    EXPECT_TRUE(Zeilen(QStringLiteral("bereich.html")).contains(QStringLiteral("<b>Sendungen, die heute zwischen 20:15 und 22:00 beginnen</b><BR><BR>")));
    EXPECT_FALSE(rahmen.LeistenFreigegeben());
}

TEST_F(Liste4, NachtfensterGehoertZumGewaehltenTag)
{
    Sendung("ard", 1, 0, 30, QStringLiteral("Heute Nacht"));
    Sendung("ard", 1, 0, 30, QStringLiteral("Morgen Nacht"), {}, 1);
    ModulMain::GewähltesDatum = daten.Heute();
    Zeitfenster(0, 0, 0, 4, 59, 59, 1);
    EXPECT_TRUE(Zeilen(QStringLiteral("bereich.html")).contains(QStringLiteral("<b>Sendungen, die heute zwischen 00:00 und 05:00 beginnen</b><BR><BR>")));
    EXPECT_TRUE(Bereich().contains(QLatin1String("Morgen Nacht")));
    EXPECT_FALSE(Bereich().contains(QLatin1String("Heute Nacht")));

    ModulMain::GewähltesDatum = daten.Heute() + 1;
    Zeitfenster(0, 0, 0, 4, 59, 59, 2);
    EXPECT_TRUE(Zeilen(QStringLiteral("bereich.html"))
                    .contains(QStringLiteral("<b>Sendungen am Dienstag, die zwischen 00:00 und 05:00 beginnen</b><BR><BR>")));
}

TEST_F(Liste4, ZeitfensterUnbekannterSenderZaehltNicht)
{
    Einstellungen.EndeZeitAnzeigen = true;
    // A favourite of the table that the channel lists do not know yet.
    daten.SenderAnlegen(QStringLiteral("neu"), true, 4);
    Sendung("ard", 21, 0, 90, QStringLiteral("Erste"));
    Sendung("neu", 21, 5, 30, QStringLiteral("Unbekannt"));
    Sendung("zdf", 21, 10, 30, QStringLiteral("Zweite"));
    Sendung("ard", 21, 20, 30, QStringLiteral("Dritte"));
    Sendung("zdf", 20, 15, 10, QStringLiteral("Vorbei"));
    ModulMain::GewähltesDatum = daten.Heute();
    Zeitfenster(20, 15, 0, 21, 59, 59);
    const QString seite = Bereich();
    EXPECT_FALSE(seite.contains(QLatin1String("Unbekannt")));
    EXPECT_EQ(OeffnungMit(seite, QStringLiteral("Vorbei")), QStringLiteral("<TR >"));
    EXPECT_TRUE(ZeileMit(seite, QStringLiteral("Vorbei")).contains(QLatin1String("Color='#C8C8C8'")));
    EXPECT_EQ(OeffnungMit(seite, QStringLiteral("Erste")), QStringLiteral("<TR >"));
    EXPECT_EQ(OeffnungMit(seite, QStringLiteral("Zweite")), QStringLiteral("<TR bgcolor='#EBEBEB'>"));
    EXPECT_EQ(OeffnungMit(seite, QStringLiteral("Dritte")), QStringLiteral("<TR >"));
    const QStringList zeile = ZeileMit(seite, QStringLiteral("Erste")).split(QStringLiteral("\r\n"));
    EXPECT_TRUE(zeile.contains(QStringLiteral("<TD valign=top ALIGN='Left'>")));
    EXPECT_TRUE(zeile.contains(QStringLiteral("<FONT FACE=Verdana SIZE=2 Color='#000000'><B>21:00 - 22:30</B></TD>")));
    EXPECT_TRUE(seite.contains(QLatin1String("<td Width=100><img src='")));
}

TEST_F(Liste4, BewertungssymboleSoHochWieDieAnderenZeilensymbole)
{
    // They stand inline beside the film symbol; a taller one would stretch every rated row.
    ModulSeitenbilder::Bereitstellen(daten.Ordner());
    const QSize film = QImage(Pfad(QStringLiteral("gifs/velmora_symbol-film.gif"))).size();
    ASSERT_FALSE(film.isEmpty());
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(QImage(Pfad(QStringLiteral("gifs/velmora_symbol-bew%1.gif").arg(n))).size(), film) << n;
}

// The whole 20:15 page and another window against their copies from before, with the codes
// and the end times shown and without: running now, begun, later today, marks of every
// kind, ratings and features, texts to escape and outside ASCII, the grey of every other row.
TEST_F(Liste4, ZeitfensterSeiteWieIhreKopie)
{
    const int32_t erster = Sendung("ard", 20, 12, 110, QStringLiteral("Käse & \"Brot\""),
                                   {{"Bewertung", Variant(int32_t(3))},
                                    {"Aktualisierung", Variant(int32_t(2))},
                                    {"Showview", Variant(QStringLiteral("1234"))},
                                    {"ShowviewVPS", Variant(QStringLiteral("5678"))},
                                    {"Genre", Variant(QStringLiteral("Krimi"))},
                                    {"KurzBeschreibung", Variant(QStringLiteral("Spannung <b>pur</b>"))},
                                    {"Originaltitel", Variant(QStringLiteral("Cheese"))},
                                    {"KzWiederholung", Variant(true)},
                                    {"KzHDTV", Variant(true)}});
    Sendung("zdf", 20, 15, 10, QStringLiteral("Vorbei"), {{"Showview", Variant(QStringLiteral("77"))}, {"ShowviewVPS", Variant(QStringLiteral("77"))}});
    Sendung("zdf", 20, 28, 60, QStringLiteral("Läuft"), {{"Originaltitel", Variant(QStringLiteral("Runs"))}, {"Aktualisierung", Variant(int32_t(1))}});
    const int32_t danach = Sendung("ard", 21, 35, 30, QStringLiteral("Danach"), {{"KzFilm", Variant(true)}, {"KzTelefon", Variant(true)}});
    Sendung("zdf", 21, 30, 60, QStringLiteral("  Über 'alles'  "),
            {{"Bewertung", Variant(int32_t(5))}, {"Genre", Variant(QStringLiteral("Show"))}, {"KzStereo", Variant(true)},
             {"KzUntertitel", Variant(true)}});
    Sendung("zdf", 21, 50, 30, QStringLiteral("Später"), {{"KurzBeschreibung", Variant(QStringLiteral("Wer weiß <mehr>"))}});
    Sendung("rtl", 21, 0, 30, QStringLiteral("Fremd"));
    JetztBerechnen();
    GemeinsamesModul::FavoritenPosListe = QString::number(danach);
    GemeinsamesModul::AufzeichnungPosListe = QString::number(erster);
    GemeinsamesModul::ErinnerungPosListe = QString::number(erster) + QLatin1Char(';') + QString::number(danach);
    ModulMain::GewähltesDatum = daten.Heute();
    const struct {
        const char* datei;
        int von;
        bool codes;
    } faelle[] = {{"zeitfenster-2015.html", 20, false}, {"zeitfenster-2015-codes.html", 20, true}, {"zeitfenster-21-codes.html", 21, true}};
    for (const auto& fall : faelle) {
        Einstellungen.EndeZeitAnzeigen = fall.codes;
        Einstellungen.ShowViewCodesInÜbersichtZeigen = fall.codes;
        Einstellungen.ShowViewVPSCodesInÜbersichtZeigen = fall.codes;
        Zeitfenster(fall.von, fall.von == 20 ? 15 : 0, 0, 21, 59, 59);
        QFile f(QStringLiteral(QUINTARO_SOURCE_DIR "/tests/guidora/classic/Seitenkopien/") + QLatin1String(fall.datei));
        const QString seite = Bereich().replace(daten.Ordner(), QStringLiteral("<ordner>"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << fall.datei;
        EXPECT_TRUE(seite == Plattform::AusCp1252(f.readAll())) << fall.datei;
    }
}
