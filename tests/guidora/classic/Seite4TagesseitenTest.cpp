// The channel day page and the prime-time page of the classic look.
#include "Seiten4Hilfen.h"

#include "guidora/classic/ModulSeitenrahmen4.h"
#include "shared/Einstellungen.h"
#include "shared/GemeinsamesModulMarkierungspflege.h"

#include "platform/core/Cp1252.h"

#include <QFile>
#include <functional>

using ModulSeitenrahmen4::Marke;
using ModulSeitenrahmen4::Markensymbol;

class Tagesseite4 : public Seiten4Test {
protected:
    void SetUp() override { Sender({{"ard", true, 1}, {"zdf", true, 2}}); }
    QString Aktuell() const { return Seite(QStringLiteral("aktuell.html")); }
};

TEST_F(Tagesseite4, NachmittagAbendUndLaufendeSendungSchattiert)
{
    struct Fall {
        int h, m, s;
        const char* titel;
        const char* oeffnung;
    };
    const Fall faelle[] = {
        {14, 59, 0, "Vierzehn59", "<tr>"},          {15, 0, 0, "Fuenfzehn", "<tr bgcolor=#EBEBEB>"},
        {17, 59, 0, "Siebzehn59", "<tr bgcolor=#EBEBEB>"}, {18, 0, 0, "Achtzehn", "<tr>"},
        {20, 14, 59, "Vor2015", "<tr>"},            {20, 15, 0, "Punkt2015", "<tr bgcolor=#EBEBEB>"},
    };
    for (const Fall& f : faelle)
        Sendung("ard", f.h, f.m, 1, QString::fromLatin1(f.titel), {}, 0, f.s);
    Sendung("zdf", 16, 0, 1, QStringLiteral("Nicht hier"));
    const int32_t laufend = Sendung("ard", 20, 25, 60, QStringLiteral("Laeuft"));
    GemeinsamesModul::FavoritenPosListe = QString::number(laufend);
    JetztBerechnen();

    bauer.ShowAktuell(1, daten.Heute());
    const QString seite = Aktuell();
    for (const Fall& f : faelle)
        EXPECT_EQ(OeffnungMit(seite, QString::fromLatin1(f.titel)), QLatin1String(f.oeffnung)) << f.titel;
    EXPECT_FALSE(seite.contains(QLatin1String("Nicht hier")));
    const QString zeile = ZeileMit(seite, QStringLiteral("Laeuft"));
    EXPECT_TRUE(zeile.startsWith(QStringLiteral("<tr bgcolor='#C0C0FF'>\r\n<td valign=top align=left>")
                                 + Markensymbol(Marke::Favoritenliste) + Markensymbol(Marke::LaeuftJetzt) + QStringLiteral("</td>")));
    EXPECT_EQ(rahmen.ZuletztNavigiert(), Pfad(QStringLiteral("aktuell.html")));
    EXPECT_FALSE(rahmen.LeistenFreigegeben());
}

TEST_F(Tagesseite4, AnzeigetagMitBeidenGrenzen)
{
    Sendung("ard", 4, 59, 30, QStringLiteral("Laeuft schon"));
    Sendung("ard", 5, 0, 30, QStringLiteral("Beginn Start"));
    Sendung("ard", 5, 0, 30, QStringLiteral("Beginn Ende"), {}, 1);
    Sendung("ard", 5, 1, 30, QStringLiteral("Zu spaet"), {}, 1);
    Sendung("ard", 3, 0, 30, QStringLiteral("Drei Uhr"), {}, 1);
    bauer.ShowAktuell(1, daten.Heute());
    QString seite = Aktuell();
    EXPECT_FALSE(seite.contains(QLatin1String("Laeuft schon")));
    EXPECT_TRUE(seite.contains(QLatin1String("Beginn Start")));
    EXPECT_TRUE(seite.contains(QLatin1String("Beginn Ende")));
    EXPECT_FALSE(seite.contains(QLatin1String("Zu spaet")));

    // 5:00 to 3:00 is a day of 22 hours.
    Einstellungen.DarstellungsEndzeit = Plattform::TimeSerial(3, 0, 0);
    bauer.ShowAktuell(1, daten.Heute());
    seite = Aktuell();
    EXPECT_TRUE(seite.contains(QLatin1String("Drei Uhr")));
    EXPECT_FALSE(seite.contains(QLatin1String("Beginn Ende")));
}

TEST_F(Tagesseite4, OhneDatenSagtDieSeiteWarum)
{
    const double heute = daten.Heute();
    struct Fall {
        const char* key;
        double ab, bis, tag;
        const char* text;
    };
    const Fall faelle[] = {
        {"noch", heute - 10, heute + 10, heute,
         "<B>Keine Daten verfügbar..</B><BR>Führen Sie einen Download der TV-Daten durch, damit für diesen Sender ebenfalls Daten heruntergeladen werden können.</td></tr>"},
        {"spaeter", heute + 3, heute + 10, heute + 1,
         "<B>Keine Daten verfügbar..</B><BR>Das TV-Programm dieses Senders steht erst ab dem 05.03.2014 zur Verfügung.</td></tr>"},
        {"vorbei", heute - 10, heute - 1, heute,
         "<B>Keine Daten verfügbar..</B><BR>Das TV-Programm dieses Senders stand nur bis zum 01.03.2014 zur Verfügung.</td></tr>"},
        {"bald", heute - 10, heute + 1, heute + 2,
         "<B>Keine Daten verfügbar..</B><BR>Das TV-Programm dieses Senders steht nur bis zum 03.03.2014 zur Verfügung.</td></tr>"},
    };
    for (const Fall& f : faelle) {
        Testdaten::Sender s;
        s.key = QString::fromLatin1(f.key);
        s.favorit = true;
        s.gueltigAb = f.ab;
        s.gueltigBis = f.bis;
        daten.SenderAnlegen(s);
    }
    GemeinsamesModul::FillAlleSenderUndFavoritenSender();
    for (const Fall& f : faelle) {
        bauer.ShowAktuell(GemeinsamesModul::GetSenderIndex(QString::fromLatin1(f.key)), f.tag);
        const QStringList z = Zeilen(QStringLiteral("aktuell.html"));
        const QString erwartet = QStringLiteral("<tr><td></td><td></td><td></td><td></td><td><FONT FACE=Verdana SIZE=2>") + QString::fromUtf8(f.text);
        EXPECT_EQ(z.count(erwartet), 1) << f.key;
        EXPECT_EQ(Aktuell().count(QStringLiteral("Keine Daten verfügbar")), 1) << f.key;
        EXPECT_FALSE(Aktuell().contains(QLatin1String("ZurTabellarischenUebersicht"))) << f.key;
    }
}

TEST_F(Tagesseite4, LogoMitWebseiteUndOhneLogo)
{
    auto& ard = GemeinsamesModul::colAlleSender(1);
    ard->SenderWebseite = QStringLiteral("https://ard.example/");
    ard->SenderZeichen = QStringLiteral("ard&co.gif");
    Sendung("ard", 10, 0, 30, QStringLiteral("Etwas"));
    bauer.ShowAktuell(1, daten.Heute());
    EXPECT_TRUE(Zeilen(QStringLiteral("aktuell.html"))
                    .contains(QStringLiteral("<A HREF=sendung.html?[GotoSenderWebseite:1]><IMG SRC='gifs\\ard&amp;co.gif' BORDER=0 ALT=''></A></td>")));
    EXPECT_TRUE(Aktuell().contains(QLatin1String("[ZurTabellarischenUebersicht]")));

    ard->SenderZeichen.clear();
    bauer.ShowAktuell(1, daten.Heute());
    const QStringList z = Zeilen(QStringLiteral("aktuell.html"));
    const qsizetype zelle = z.indexOf(QStringLiteral("<td align=left>"));
    ASSERT_GE(zelle, 0);
    EXPECT_EQ(z[zelle + 1], QStringLiteral("</td>"));
    EXPECT_FALSE(Aktuell().contains(QLatin1String("GotoSenderWebseite")));
}

TEST_F(Tagesseite4, KeinSenderKeineSeite)
{
    for (const int16_t nr : {int16_t(0), int16_t(-1), int16_t(3)}) {
        bauer.ShowAktuell(nr, daten.Heute());
        EXPECT_FALSE(QFile::exists(Pfad(QStringLiteral("aktuell.html")))) << nr;
    }
    EXPECT_EQ(rahmen.anzeigen, 0);
}

TEST_F(Tagesseite4, TexteDerListenWerdenMaskiert)
{
    GemeinsamesModul::colAlleSender(1)->Bezeichnung = QStringLiteral("A&B <TV>");
    Sendung("ard", 10, 0, 30, QStringLiteral("  <script>alert(1)</script> & Co  "), {{"Genre", Variant(QStringLiteral("<i>Krimi</i>"))}});
    bauer.ShowAktuell(1, daten.Heute());
    const QString seite = Aktuell();
    EXPECT_FALSE(seite.contains(QLatin1String("<script>")));
    EXPECT_FALSE(seite.contains(QLatin1String("<i>")));
    EXPECT_TRUE(seite.contains(QLatin1String("<B>&lt;script&gt;alert(1)&lt;/script&gt; &amp; Co</B>")));
    EXPECT_TRUE(Zeilen(QStringLiteral("aktuell.html")).contains(QStringLiteral("A&amp;B &lt;TV&gt; Sonntag, 02.03.2014")));
}

// Pages one after another under changing settings: each is the one its settings make.
TEST_F(Tagesseite4, JedeSeiteFolgtDenEinstellungenVonJetzt)
{
    const int32_t pos = Sendung("ard", 20, 15, 45, QStringLiteral("Mit Codes"),
                                {{"Showview", QStringLiteral(" 1234 ")}, {"ShowviewVPS", QStringLiteral("5678")}, {"KzHDTV", Variant(true)}});
    Sendung("ard", 21, 0, 45, QStringLiteral("Ohne"), {{"Bewertung", Variant(int32_t(3))}, {"KzFilm", Variant(true)}});
    struct Fall {
        std::function<void()> wechsel;
        QString darin;   // a piece of the page after the change
    };
    const Fall faelle[] = {
        {[] { Einstellungen.SchriftKorrektur = 2; }, QStringLiteral("<font face=Verdana SIZE=4><b>20:15</b>")},
        {[] { Einstellungen.SchriftKorrektur = -1; }, QStringLiteral("<FONT FACE=Verdana Size = 1>")},
        {[] { Einstellungen.HyperlinksUnterstreichen = true; }, QStringLiteral("Sendungsoptionen:%1'\"><B>").arg(pos)},
        {[] { Einstellungen.ShowViewCodesInÜbersichtZeigen = true; }, QStringLiteral("> 1234</FONT>")},
        {[] { Einstellungen.ShowViewVPSCodesInÜbersichtZeigen = true; }, QStringLiteral(" (VPS:5678) </FONT>")},
    };
    const Einstellungssatz vorher = Einstellungen;
    for (const Fall& f : faelle) {
        Einstellungen = vorher;
        bauer.ShowAktuell(1, daten.Heute());
        const QString vor = Aktuell();
        f.wechsel();
        bauer.ShowAktuell(1, daten.Heute());
        const QString nach = Aktuell();
        EXPECT_NE(nach, vor) << f.darin.toStdString();
        EXPECT_TRUE(nach.contains(f.darin)) << f.darin.toStdString();
        Einstellungen = vorher;
        bauer.ShowAktuell(1, daten.Heute());
        EXPECT_EQ(Aktuell(), vor) << f.darin.toStdString();
        f.wechsel();
        bauer.ShowAktuell(1, daten.Heute());
        EXPECT_EQ(Aktuell(), nach) << f.darin.toStdString();
    }
    Einstellungen = vorher;
}

// ---- Prime time ----------------------------------------------------------------

class Primetime4 : public Seiten4Test {
protected:
    QString Primetime() const { return Seite(QStringLiteral("primetime.html")); }
    // The heading line after "<FONT …><B>".
    QString Ueberschrift() const
    {
        const QStringList z = Zeilen(QStringLiteral("primetime.html"));
        const qsizetype i = z.indexOf(QStringLiteral("<FONT FACE=Verdana SIZE=2><B>"));
        return i >= 0 && i + 1 < z.size() ? z[i + 1] : QString();
    }
};

TEST_F(Primetime4, UeberschriftJeModus)
{
    Sender({{"ard", true, 1}});
    ModulMain::GewähltesDatum = daten.Heute();
    const double jetzt = daten.Jetzt();
    const double minute = 1.0 / 1440;
    bauer.ShowPrimetime(jetzt, 1);
    EXPECT_EQ(Ueberschrift(), QStringLiteral("<b>Laufende Sendungen um 20:30</b><BR><BR>"));
    bauer.ShowPrimetime(jetzt + minute, 2);
    EXPECT_EQ(Ueberschrift(), QStringLiteral("<b>Sendungen heute ab 20:31</b><BR><BR>"));
    // The heading names the chosen day, whatever day the broadcasts are on.
    ModulMain::GewähltesDatum = daten.Heute() + 1;
    bauer.ShowPrimetime(jetzt + minute, 2);
    EXPECT_EQ(Ueberschrift(), QStringLiteral("<b>Sendungen am Montag ab 20:31</b><BR><BR>"));
    bauer.ShowPrimetime(daten.Um(9, 5), 3);
    EXPECT_EQ(Ueberschrift(), QStringLiteral("<b>Sendungen die ab 09:05 als nächstes beginnen</b><BR><BR>"));
    bauer.ShowPrimetime(jetzt, 7);
    EXPECT_EQ(Ueberschrift(), QStringLiteral("</B></Font>"));
    EXPECT_EQ(rahmen.ZuletztNavigiert(), Pfad(QStringLiteral("primetime.html")));
    EXPECT_FALSE(rahmen.LeistenFreigegeben());
}

TEST_F(Primetime4, WechselZaehltAuchSenderOhneDaten)
{
    Sender({{"ard", true, 1}, {"leer", true, 2}, {"zdf", true, 3}, {"rtl", true, 4}});
    Sendung("ard", 21, 0, 60, QStringLiteral("Erster"), {{"Bewertung", Variant(int32_t(5))}});
    Sendung("zdf", 21, 0, 60, QStringLiteral("Dritter & Co"));
    Sendung("rtl", 20, 0, 60, QStringLiteral("Vierter laeuft"));
    Sendung("rtl", 21, 0, 60, QStringLiteral("Vierter danach"));
    JetztBerechnen();
    bauer.ShowPrimetime(daten.Jetzt(), 2);
    const QString seite = Primetime();
    EXPECT_EQ(OeffnungMit(seite, QStringLiteral("Erster")), QStringLiteral("<TR bgcolor='#EBEBEB'>"));
    // A channel without data has no running broadcast either, so both are 0: running.
    EXPECT_EQ(OeffnungMit(seite, QStringLiteral("LEER Eins")), QStringLiteral("<TR BGColor='#C0C0FF'>"));
    EXPECT_TRUE(ZeileMit(seite, QStringLiteral("LEER Eins")).contains(QLatin1String("\r\n< keine Daten >\r\n")));
    EXPECT_EQ(OeffnungMit(seite, QStringLiteral("Dritter &amp; Co")), QStringLiteral("<TR bgcolor='#EBEBEB'>"));
    EXPECT_EQ(OeffnungMit(seite, QStringLiteral("Vierter danach")), QStringLiteral("<TR >"));
    EXPECT_TRUE(ZeileMit(seite, QStringLiteral("Erster"))
                    .contains(QLatin1String("<TD valign=top><IMG src='gifs/velmora_symbol-bew5.gif' Alt=\"Empfehlenswert - Einer der besten Filme aller Zeiten\"> </TD>")));

    bauer.ShowPrimetime(daten.Jetzt(), 1);
    const QString jetzt = ZeileMit(Primetime(), QStringLiteral("Vierter laeuft"));
    EXPECT_TRUE(jetzt.startsWith(QStringLiteral("<TR BGColor='#C0C0FF'>")));
    EXPECT_TRUE(jetzt.contains(Markensymbol(Marke::LaeuftJetzt)));
}

TEST_F(Primetime4, EndzeitUeberMitternacht)
{
    Einstellungen.EndeZeitAnzeigen = true;
    Sender({{"ard", true, 1}});
    Sendung("ard", 23, 30, 105, QStringLiteral("Spaetfilm"));
    bauer.ShowPrimetime(daten.Um(23, 0), 2);
    const QStringList z = ZeileMit(Primetime(), QStringLiteral("Spaetfilm")).split(QStringLiteral("\r\n"));
    const qsizetype zeit = z.indexOf(QStringLiteral("<TD valign=top ALIGN='Left'><FONT FACE=Verdana SIZE=2><B>23:30"));
    ASSERT_GE(zeit, 0);
    EXPECT_EQ(z[zeit + 1], QStringLiteral(" - 1:15"));
    EXPECT_TRUE(Primetime().contains(QLatin1String("<td Width=100><img src='")));
}

TEST_F(Primetime4, OhneFavoritenNurAbstandszeileUndAnsichtslinks)
{
    Sender({{"rtl", false, 1}});
    Sendung("rtl", 20, 0, 60, QStringLiteral("Fremd"));
    bauer.ShowPrimetime(daten.Jetzt(), 1);
    const QString seite = Primetime();
    EXPECT_FALSE(seite.contains(QLatin1String("<TR ")));
    EXPECT_EQ(seite.count(QLatin1String("velmora_space.gif")), 8);
    EXPECT_TRUE(seite.contains(QLatin1String("[ZurTabellarischenUebersicht]")));
    EXPECT_TRUE(seite.contains(QLatin1String("[ZurFavoritenliste]")));
}

// The rows of what runs now follow their broadcasts' texts from minute to minute, also
// where a changed row keeps its number, and come back as they were with the texts.
TEST_F(Primetime4, JetztFolgtDenTextenJederMinute)
{
    Sender({{"ard", true, 1}, {"zdf", true, 2}});
    const int32_t a = Sendung("ard", 20, 0, 60, QStringLiteral("Erster"),
                              {{"Genre", Variant(QStringLiteral("Krimi"))}, {"KurzBeschreibung", Variant(QStringLiteral("Spannend"))}});
    const int32_t b = Sendung("zdf", 20, 15, 30, QStringLiteral("Zweiter"), {{"Genre", Variant(QStringLiteral("Show"))}});
    const auto bauen = [&](int minute) {
        daten.UhrStellen(daten.Um(20, minute));
        bauer.ShowPrimetime(daten.Jetzt(), 1);
        return Primetime();
    };
    const QString vorher = bauen(30);
    EXPECT_TRUE(ZeileMit(vorher, QStringLiteral("Erster")).contains(QLatin1String("Krimi, Spannend")));
    daten.Ausfuehren(QStringLiteral("Update Sendungen Set Titel='Neu & anders', KurzBeschreibung='Ruhig' Where Pos=%1").arg(a));
    daten.Ausfuehren(QStringLiteral("Update Sendungen Set Genre='Quiz', Originaltitel='Rock''n''Roll & mehr' Where Pos=%1").arg(b));
    const QString geaendert = bauen(31);
    EXPECT_TRUE(ZeileMit(geaendert, QStringLiteral("Neu &amp; anders")).contains(QLatin1String("Krimi, Ruhig")));
    EXPECT_TRUE(ZeileMit(geaendert, QStringLiteral("Zweiter")).contains(QLatin1String("Quiz, 'Rock&#39;n&#39;Roll &amp; mehr'")));
    EXPECT_FALSE(geaendert.contains(QLatin1String("Erster")));
    EXPECT_FALSE(geaendert.contains(QLatin1String("Spannend")));
    daten.Ausfuehren(QStringLiteral("Update Sendungen Set Titel='Erster', KurzBeschreibung='Spannend' Where Pos=%1").arg(a));
    daten.Ausfuehren(QStringLiteral("Update Sendungen Set Genre='Show', Originaltitel=Null Where Pos=%1").arg(b));
    QString zurueck = bauen(32);
    EXPECT_EQ(zurueck.replace(QLatin1String("20:32"), QLatin1String("20:30")), vorher);
}

// The whole page against its copy from before, for now and soon, with the codes and the
// end times shown and without: marks of every kind, a rating, a channel without data,
// texts to escape and outside ASCII.
TEST_F(Primetime4, SeiteWieIhreKopie)
{
    Sender({{"ard", true, 1}, {"leer", true, 2}, {"zdf", true, 3}, {"rtl", true, 4}});
    const int32_t erster = Sendung("ard", 20, 0, 95, QStringLiteral("Käse & \"Brot\""),
                                   {{"Bewertung", Variant(int32_t(3))},
                                    {"Aktualisierung", Variant(int32_t(1))},
                                    {"Showview", Variant(QStringLiteral("1234"))},
                                    {"ShowviewVPS", Variant(QStringLiteral("5678"))},
                                    {"Genre", Variant(QStringLiteral("Krimi"))},
                                    {"KurzBeschreibung", Variant(QStringLiteral("Spannung <b>pur</b>"))},
                                    {"Originaltitel", Variant(QStringLiteral("Cheese"))},
                                    {"KzWiederholung", Variant(true)}});
    const int32_t danach = Sendung("ard", 21, 35, 30, QStringLiteral("Danach"), {{"KzFilm", Variant(true)}});
    Sendung("zdf", 21, 0, 60, QStringLiteral("  Über 'alles'  "), {{"Bewertung", Variant(int32_t(5))}, {"Genre", Variant(QStringLiteral("Show"))}});
    Sendung("rtl", 20, 15, 60, QStringLiteral("Läuft"), {{"Originaltitel", Variant(QStringLiteral("Runs"))}});
    Sendung("rtl", 21, 15, 60, QStringLiteral("Später"), {{"KurzBeschreibung", Variant(QStringLiteral("Wer weiß"))}});
    JetztBerechnen();
    GemeinsamesModul::FavoritenPosListe = QString::number(erster) + QLatin1Char(';') + QString::number(danach);
    GemeinsamesModul::AufzeichnungPosListe = QString::number(erster);
    GemeinsamesModul::ErinnerungPosListe = QString::number(erster) + QLatin1Char(';') + QString::number(danach);
    const struct {
        const char* datei;
        int16_t modus;
        bool codes;
    } faelle[] = {{"primetime-jetzt.html", 1, false}, {"primetime-gleich.html", 2, false},
                  {"primetime-jetzt-codes.html", 1, true}, {"primetime-gleich-codes.html", 2, true}};
    for (const auto& fall : faelle) {
        Einstellungen.EndeZeitAnzeigen = fall.codes;
        Einstellungen.ShowViewCodesInÜbersichtZeigen = fall.codes;
        Einstellungen.ShowViewVPSCodesInÜbersichtZeigen = fall.codes;
        bauer.ShowPrimetime(daten.Jetzt(), fall.modus);
        QFile f(QStringLiteral(QUINTARO_SOURCE_DIR "/tests/guidora/classic/Seitenkopien/") + QLatin1String(fall.datei));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << fall.datei;
        const QString jetzt = Primetime().replace(daten.Ordner(), QStringLiteral("<ordner>"));
        EXPECT_TRUE(jetzt == Plattform::AusCp1252(f.readAll())) << fall.datei;
    }
}
