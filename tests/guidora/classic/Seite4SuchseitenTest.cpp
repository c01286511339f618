// The search page and the new-data search page of the classic look.
#include "Seiten4Hilfen.h"
#include "Suchmarkierfaelle.h"
#include "shared/GemeinsamesModulMarkierungspflege.h"
#include "shared/GemeinsamesModulAktuell.h"
#include "platform/core/Cp1252.h"
#include <QFile>

#include "guidora/classic/ModulSeitenrahmen4.h"
#include "guidora/builders/Seitentext.h"
#include "shared/Einstellungen.h"
#include "shared/ModulDatenbankSchema.h"

using ModulSeitenrahmen4::Marke;
using ModulSeitenrahmen4::Markensymbol;

// ard and zdf are favourites, rtl is not; now is Sunday 2 March 2014, 20:30.
class Suche4 : public Seiten4Test {
protected:
    void SetUp() override { Sender({{"ard", true, 1}, {"zdf", true, 2}, {"rtl", false, 3}}); }
    // A broadcast with its details row, which the search joins.
    int32_t Treffer(const char* sender, int h, int m, int dauer, const QString& titel, int tage = 0)
    {
        const int32_t pos = Sendung(sender, h, m, dauer, titel, {}, tage);
        daten.DetailsAnlegen(pos, QStringLiteral("Beschreibung"));
        return pos;
    }
    QString Suche() const { return Seite(QStringLiteral("suche.html")); }
    QString Neudaten() const { return Seite(QStringLiteral("downloadsuche.html")); }
    static SuchbegriffDaten Begriff(const QString& text, bool anzeigen = true, bool favoritenliste = false, bool erinnerung = false)
    {
        SuchbegriffDaten b;
        b.Suchtext = text;
        b.Suchfelder = QStringLiteral("Sendung");
        b.Anzeigen = anzeigen;
        b.Favoritenliste = favoritenliste;
        b.Erinnerung = erinnerung;
        return b;
    }
};

TEST_F(Suche4, UeberschriftenWerdenMaskiert)
{
    Treffer("ard", 21, 0, 30, QStringLiteral("Tom & Jerry"));
    EXPECT_FALSE(bauer.ShowSuche(QStringLiteral("Tom & <b>")));
    EXPECT_TRUE(Zeilen(QStringLiteral("suche.html")).contains(QStringLiteral("Ergebnisse der Suche nach \"Tom &amp; &lt;b&gt;\" :")));
    EXPECT_TRUE(rahmen.LeistenFreigegeben());
    EXPECT_EQ(rahmen.ZuletztNavigiert(), Pfad(QStringLiteral("suche.html")));

    bauer.ShowSuche(QStringLiteral("egal"), QStringLiteral("Titel='Tom & Jerry'"), QStringLiteral("Sendetermine <i>"));
    const QStringList z = Zeilen(QStringLiteral("suche.html"));
    const qsizetype b = z.indexOf(QStringLiteral("<b>"));
    ASSERT_GE(b, 0);
    EXPECT_EQ(z[b + 1], QStringLiteral("Sendetermine &lt;i&gt;"));
    EXPECT_EQ(z[b + 2], QStringLiteral("</b><BR><BR>"));
}

TEST_F(Suche4, SuchwoerterImLinkUndMarkiert)
{
    const int32_t pos = Treffer("ard", 21, 0, 30, QStringLiteral("Der Tatort heute"));
    Treffer("rtl", 21, 0, 30, QStringLiteral("Tatort fremd"));
    EXPECT_TRUE(bauer.ShowSuche(QStringLiteral("tatort")));
    QString seite = Suche();
    EXPECT_FALSE(seite.contains(QLatin1String("Tatort fremd")));
    EXPECT_TRUE(seite.contains(QStringLiteral("<A HREF=\"sendung.html?'Sendungsoptionen:%1;746174").arg(pos)));
    EXPECT_TRUE(seite.contains(QLatin1String("#FFFF00")));

    // An own condition: nothing marked, the link carries a lone ";".
    EXPECT_TRUE(bauer.ShowSuche(QStringLiteral("tatort"), QStringLiteral("Titel like '*Tatort*'")));
    seite = Suche();
    EXPECT_TRUE(seite.contains(QStringLiteral("<A HREF=\"sendung.html?'Sendungsoptionen:%1;'\"").arg(pos)));
    EXPECT_FALSE(seite.contains(QLatin1String("#FFFF00")));
}

TEST_F(Suche4, GrenzhinweisAbGenauSovielenTreffern)
{
    Einstellungen.MaximalAnzahlDatensätze = 3;
    for (int i = 0; i < 2; ++i)
        Treffer("ard", 21, i * 10, 5, QStringLiteral("Serie %1").arg(i));
    EXPECT_TRUE(bauer.ShowSuche(QStringLiteral("Serie")));
    EXPECT_EQ(Suche().count(QLatin1String("Sendungsoptionen:")), 2);
    EXPECT_FALSE(Suche().contains(QLatin1String("begrenzt")));

    Treffer("ard", 21, 20, 5, QStringLiteral("Serie 2"));
    EXPECT_TRUE(bauer.ShowSuche(QStringLiteral("Serie")));
    EXPECT_EQ(Suche().count(QLatin1String("Sendungsoptionen:")), 3);
    EXPECT_TRUE(Suche().contains(QStringLiteral("auf 3 Einträge begrenzt")));

    Treffer("zdf", 22, 0, 5, QStringLiteral("Serie 3"));
    EXPECT_TRUE(bauer.ShowSuche(QStringLiteral("Serie")));
    EXPECT_EQ(Suche().count(QLatin1String("Sendungsoptionen:")), 3);
    EXPECT_FALSE(Suche().contains(QLatin1String("Serie 3")));
    EXPECT_TRUE(Suche().contains(QStringLiteral("<BR>\r\nDas Ergebnis wurde auf 3 Einträge begrenzt.<br><br><IMG SRC=")));
}

TEST_F(Suche4, SchattierungMitUndOhneTagestrennung)
{
    Treffer("ard", 19, 0, 30, QStringLiteral("Serie vorbei"));
    Treffer("zdf", 20, 15, 60, QStringLiteral("Serie jetzt"));
    Treffer("ard", 21, 0, 30, QStringLiteral("Serie heute"));
    Treffer("ard", 21, 0, 30, QStringLiteral("Serie morgen"), 1);
    Treffer("ard", 21, 0, 30, QStringLiteral("Serie uebermorgen"), 2);
    JetztBerechnen();

    Einstellungen.DatumstrennlinieAnzeigen = false;
    ASSERT_TRUE(bauer.ShowSuche(QStringLiteral("Serie")));
    QString seite = Suche();
    EXPECT_EQ(OeffnungMit(seite, QStringLiteral(" vorbei")), QStringLiteral("<tr >"));
    EXPECT_TRUE(ZeileMit(seite, QStringLiteral(" vorbei")).contains(QLatin1String("Color='#C8C8C8'")));
    const QString jetzt = ZeileMit(seite, QStringLiteral(" jetzt"));
    EXPECT_TRUE(jetzt.startsWith(QStringLiteral("<tr bgcolor='#C0C0FF'>\r\n<TD valign=top align=right><FONT FACE=Verdana SIZE=1 Color='#000000'>")
                                 + Markensymbol(Marke::LaeuftJetzt) + QStringLiteral("02.So</TD>")));
    EXPECT_EQ(OeffnungMit(seite, QStringLiteral(" heute")), QStringLiteral("<tr bgcolor='#EBEBEB'>"));
    EXPECT_EQ(OeffnungMit(seite, QStringLiteral(" morgen")), QStringLiteral("<tr >"));
    EXPECT_EQ(OeffnungMit(seite, QStringLiteral(" uebermorgen")), QStringLiteral("<tr bgcolor='#EBEBEB'>"));

    Einstellungen.DatumstrennlinieAnzeigen = true;
    ASSERT_TRUE(bauer.ShowSuche(QStringLiteral("Serie")));
    seite = Suche();
    EXPECT_EQ(OeffnungMit(seite, QStringLiteral(" heute")), QStringLiteral("<tr >"));
    EXPECT_EQ(OeffnungMit(seite, QStringLiteral(" morgen")), QStringLiteral("<tr bgcolor='#EBEBEB'>"));
    EXPECT_TRUE(ZeileMit(seite, QStringLiteral(" morgen")).contains(QLatin1String("03.Mo</TD>")));
    EXPECT_EQ(OeffnungMit(seite, QStringLiteral(" uebermorgen")), QStringLiteral("<tr >"));
}

// The favourites' channel cells are kept from page to page; a page of another font size
// has its own.
TEST_F(Suche4, SenderzelleFolgtDerSchriftgroesse)
{
    Treffer("ard", 21, 0, 30, QStringLiteral("Serie heute"));
    Treffer("zdf", 19, 0, 30, QStringLiteral("Serie vorbei"));
    JetztBerechnen();
    const auto zelle = [](const char* groesse, const char* farbe, const char* name) {
        return QStringLiteral("<TD valign=top align=left><FONT FACE=Verdana SIZE=%1 Color='%2'><B><nobr>%3</nobr></B></TD>")
            .arg(QLatin1String(groesse), QLatin1String(farbe), QLatin1String(name));
    };
    for (const auto& [korrektur, groesse] : {std::pair{0, "1"}, std::pair{2, "3"}, std::pair{0, "1"}}) {
        Einstellungen.SchriftKorrektur = int16_t(korrektur);
        ASSERT_TRUE(bauer.ShowSuche(QStringLiteral("Serie")));
        const QString seite = Suche();
        SCOPED_TRACE(groesse);
        EXPECT_TRUE(ZeileMit(seite, QStringLiteral(" heute")).contains(zelle(groesse, "#000000", "ARD Eins")));
        EXPECT_TRUE(ZeileMit(seite, QStringLiteral(" vorbei")).contains(zelle(groesse, "#C8C8C8", "ZDF Eins")));
    }
}

TEST_F(Suche4, UnbekannterSenderMitRohemSchluesselUndEndzeit)
{
    Einstellungen.EndeZeitAnzeigen = true;
    daten.SenderAnlegen(QStringLiteral("neu&1"), true, 4);
    const double b = daten.Um(21, 0);
    const int32_t pos = daten.SendungAnlegen(QStringLiteral("neu&1"), b, b + 1.0 / 24, QStringLiteral("Neuer Sender"));
    daten.DetailsAnlegen(pos, QStringLiteral("x"));
    ASSERT_TRUE(bauer.ShowSuche(QStringLiteral("Neuer")));
    const QString zeile = ZeileMit(Suche(), QStringLiteral("neu&amp;1"));
    EXPECT_TRUE(zeile.contains(QLatin1String("<nobr>neu&amp;1</nobr>")));
    EXPECT_FALSE(zeile.contains(Markensymbol(Marke::LaeuftJetzt)));
    EXPECT_TRUE(zeile.contains(QLatin1String("<TD valign=top ALIGN=Left><FONT FACE=Verdana SIZE=1 Color='#000000'>21:00 - 22:00\r\n</TD>")));
    EXPECT_TRUE(Suche().contains(QLatin1String("<td Width=100><img src='")));
}

TEST_F(Suche4, OhneTrefferUndFehlerhafteBedingung)
{
    Treffer("ard", 21, 0, 30, QStringLiteral("Etwas"));
    EXPECT_FALSE(bauer.ShowSuche(QStringLiteral("Nichts")));
    EXPECT_TRUE(Zeilen(QStringLiteral("suche.html")).contains(QStringLiteral("<tr><td></td><td>Keine passenden Sendungen gefunden..</td></tr>")));
    EXPECT_FALSE(Suche().contains(QLatin1String("[Find]")));
    EXPECT_EQ(rahmen.anzeigen, 1);

    // A failed build shows nothing and reports nothing found; the previous page stays.
    EXPECT_FALSE(bauer.ShowSuche(QString(), QStringLiteral("Titel= and")));
    EXPECT_EQ(rahmen.anzeigen, 1);
    EXPECT_TRUE(Suche().contains(QLatin1String("Keine passenden Sendungen")));

    // A failure after rows were found reports them found, but shows nothing.
    ASSERT_TRUE(QFile::remove(Pfad(QStringLiteral("suche.html"))));
    ASSERT_TRUE(QDir().mkpath(Pfad(QStringLiteral("suche.html"))));
    EXPECT_TRUE(bauer.ShowSuche(QStringLiteral("Etwas")));
    EXPECT_EQ(rahmen.anzeigen, 1);
}

// Through the text index the page is the one its plain condition makes: one word, two
// words (looked for among a first choice of rows), a word only in a channel's name, beside
// a text's word, no word, more broadcasts than the index's numbers are read for, and the
// index while an import's notes are open.
TEST_F(Suche4, MitTextindexDieselbeSeite)
{
    Treffer("ard", 21, 0, 30, QStringLiteral("Kommissar in Flensburg"));
    Treffer("zdf", 21, 30, 30, QStringLiteral("Der Kommissar"));
    Treffer("zdf", 22, 0, 30, QStringLiteral("Flensburg Hafen"));
    Treffer("rtl", 22, 0, 30, QStringLiteral("Kommissar Flensburg fremd"));
    Treffer("ard", 23, 0, 30, QStringLiteral("Krimi am Abend"), 1);
    Treffer("zdf", 20, 0, 30, QStringLiteral("Ein Krimi"), -1);
    daten.Db().BeginTrans();
    for (int i = 0; i < 1010; ++i)
        Treffer(i % 2 ? "ard" : "zdf", 6 + i / 60, i % 60, 1, QStringLiteral("Serie %1").arg(i), 2);
    daten.Db().CommitTrans();
    const QString felder = QStringLiteral("Sendung,Beschreibung,Bezeichnung");
    const char* const suchen[] = {"kommissar", "kommissar flensburg", "flensburg -hafen", "eins", "zdf krimi", "", "serie", "serie 10"};
    auto seiten = [&] {
        QStringList s;
        for (const char* text : suchen) {
            bauer.ShowSuche(QString::fromUtf8(text), QString(), QString(), felder);
            s << Suche();
        }
        return s;
    };
    const QStringList ohne = seiten();
    const qsizetype zeilen[] = {2, 1, 1, 1016, 1, 0, 1010, 30};
    for (std::size_t i = 0; i < std::size(suchen); ++i)
        EXPECT_EQ(ohne[qsizetype(i)].count(QLatin1String("Sendungsoptionen:")), std::min<qsizetype>(zeilen[i], Einstellungen.MaximalAnzahlDatensätze))
            << suchen[i];

    ModulDatenbankSchema::SuchindizesAnlegen(daten.Db());
    ModulDatenbankSchema::TextindexAnlegen(daten.Db());
    for (const char* text : {"kommissar flensburg", "zdf krimi"})
        EXPECT_TRUE(Seitentext::Suchbedingung(QString::fromUtf8(text), felder, daten.Db()).Sql().contains(QLatin1String("SendungenSuchePos")))
            << text;
    const QStringList mit = seiten();
    for (std::size_t i = 0; i < std::size(suchen); ++i)
        EXPECT_TRUE(mit[qsizetype(i)] == ohne[qsizetype(i)]) << suchen[i];

    daten.Ausfuehren(QStringLiteral("Insert into SendungenSucheOffen (Pos) Values (1)"));
    const QStringList offen = seiten();
    for (std::size_t i = 0; i < std::size(suchen); ++i)
        EXPECT_TRUE(offen[qsizetype(i)] == ohne[qsizetype(i)]) << suchen[i];
}

// ---- New-data search ---------------------------------------------------------

TEST_F(Suche4, NeudatenOhneBegriffe)
{
    bauer.ShowDownloadsuche();
    EXPECT_TRUE(Zeilen(QStringLiteral("downloadsuche.html")).contains(QStringLiteral("<b>Ergebnisse der Neudaten-Suche nach  :</b><BR><BR>")));
    EXPECT_FALSE(Neudaten().contains(QLatin1String("<table")));
    EXPECT_TRUE(Neudaten().contains(QLatin1String("[ZurDownloadsuche]")));
    EXPECT_TRUE(Neudaten().contains(QLatin1String("[Find]")));
    EXPECT_EQ(rahmen.titel, (QStringList{"Quintaro (Suche wird ausgeführt..)", "Quintaro"}));
    EXPECT_TRUE(rahmen.LeistenFreigegeben());
}

TEST_F(Suche4, NeudatenAnfuehrungszeichenUndLeereTreffer)
{
    Treffer("ard", 21, 0, 30, QStringLiteral("Tatort"));
    rahmen.editorGeladen = true;
    rahmen.begriffe = {Begriff(QStringLiteral("Tatort")), Begriff(QStringLiteral("\"Gibt es nicht\"")),
                       Begriff(QStringLiteral("Tom & <Jerry>"))};
    bauer.ShowDownloadsuche();
    EXPECT_EQ(rahmen.titel, (QStringList{"Neudaten-Suche (Suche wird ausgeführt..)", "Neudaten-Suche (Suche nach \"Tatort\"..)",
                                         "Neudaten-Suche (Suche nach \"Gibt es nicht\"..)",
                                         "Neudaten-Suche (Suche nach \"Tom & <Jerry>\"..)", "Neudaten-Suche"}));
    // The quotes the page adds stand as they are; the user's text, its own quotes included,
    // is escaped.
    const QStringList z = Zeilen(QStringLiteral("downloadsuche.html"));
    EXPECT_TRUE(z.contains(QStringLiteral("<b>Ergebnisse der Neudaten-Suche nach 'Tatort','&quot;Gibt es nicht&quot;',"
                                          "'Tom &amp; &lt;Jerry&gt;' :</b><BR><BR>")));
    EXPECT_TRUE(z.contains(QStringLiteral("<b>Suchbegriff \"Tatort\" :</b><BR>")));
    EXPECT_TRUE(z.contains(QStringLiteral("<b>Suchbegriff \"Tom &amp; &lt;Jerry&gt;\" :</b> ")));
    const qsizetype leer = z.indexOf(QStringLiteral("<b>Suchbegriff &quot;Gibt es nicht&quot; :</b> "));
    ASSERT_GE(leer, 0);
    EXPECT_EQ(z[leer + 1], QStringLiteral("<FONT FACE=Verdana SIZE=1 Color=#A0A0A0><B>"));
    EXPECT_EQ(z[leer + 2], QStringLiteral("<b>keine Übereinstimmungen gefunden</b><BR>"));
}

TEST_F(Suche4, NeudatenMarkiertOhneAnzeigeNurUnmarkierte)
{
    const int32_t frei = Treffer("ard", 21, 0, 30, QStringLiteral("Krimi frei"));
    const int32_t belegt = Treffer("zdf", 22, 0, 30, QStringLiteral("Krimi belegt"));
    Testdaten::Markierung fremd;
    fremd.user = QStringLiteral("ANDERER");
    fremd.pos = belegt;
    fremd.sendung = QStringLiteral("Krimi belegt");
    fremd.senderKennung = QStringLiteral("zdf");
    fremd.beginn = daten.Um(22, 0);
    daten.MarkierungAnlegen(fremd);
    rahmen.begriffe = {Begriff(QStringLiteral("Krimi"), false, true, true)};
    bauer.ShowDownloadsuche();
    EXPECT_FALSE(Neudaten().contains(QLatin1String("Krimi frei")));
    EXPECT_EQ(Neudaten().count(QLatin1String("<table width=100% border=0 cellspacing=0 cellpadding=1>")), 1);
    EXPECT_EQ(daten.Anzahl(QStringLiteral("Markierungen"), QStringLiteral("Pos=%1 and Erinnerung=true").arg(frei)), 1);
    EXPECT_EQ(daten.Anzahl(QStringLiteral("Markierungen"), QStringLiteral("Pos=%1").arg(belegt)), 1);
    EXPECT_EQ(daten.Anzahl(QStringLiteral("Markierungen"), QStringLiteral("Pos=%1 and User='ANDERER'").arg(belegt)), 1);
}

TEST_F(Suche4, NeudatenStarttagUndSchattierungUeberBegriffe)
{
    Treffer("ard", 22, 0, 30, QStringLiteral("Gestern Abend"), -1);
    Treffer("ard", 19, 0, 30, QStringLiteral("Alpha vorbei"));
    Treffer("ard", 21, 0, 30, QStringLiteral("Alpha kommt"));
    Treffer("zdf", 21, 0, 30, QStringLiteral("Beta morgen"), 1);
    rahmen.begriffe = {Begriff(QStringLiteral("Alpha")), Begriff(QStringLiteral("Beta")), Begriff(QStringLiteral("Gestern"))};
    bauer.ShowDownloadsuche();
    QString seite = Neudaten();
    EXPECT_FALSE(seite.contains(QLatin1String(" Abend")));
    // Day separation: the first day plain, the next shaded, across the terms' tables.
    EXPECT_EQ(OeffnungMit(seite, QStringLiteral(" vorbei")), QStringLiteral("<tr >"));
    EXPECT_TRUE(ZeileMit(seite, QStringLiteral(" vorbei")).contains(QLatin1String("Color='#909090'")));
    EXPECT_TRUE(ZeileMit(seite, QStringLiteral(" kommt")).contains(QLatin1String("Color='#000000'")));
    EXPECT_EQ(OeffnungMit(seite, QStringLiteral(" morgen")), QStringLiteral("<tr bgcolor='#EBEBEB'>"));
    EXPECT_TRUE(seite.contains(QStringLiteral("\"") + Pfad(QStringLiteral("sendung.html?'Sendungsoptionen:"))));

    // Before the display day's start the search begins with yesterday.
    daten.UhrStellen(daten.Um(3, 0));
    bauer.ShowDownloadsuche();
    EXPECT_TRUE(Neudaten().contains(QLatin1String(" Abend")));
}

TEST_F(Suche4, NeudatenAbbruchMitMeldung)
{
    Treffer("ard", 21, 0, 30, QStringLiteral("Tatort"));
    bauer.ShowSuche(QStringLiteral("Tatort"));
    SuchbegriffDaten kaputt = Begriff(QStringLiteral("Tatort"));
    kaputt.Suchfelder = QStringLiteral("Gibtsnicht");
    rahmen.begriffe = {kaputt};
    const int vorher = rahmen.anzeigen;
    bauer.ShowDownloadsuche();
    EXPECT_EQ(rahmen.anzeigen, vorher);
    EXPECT_FALSE(QFile::exists(Pfad(QStringLiteral("downloadsuche.html"))));
    EXPECT_EQ(rahmen.titel.last(), QStringLiteral("Quintaro"));
    const auto& boxen = daten.Prompter().gezeigt;
    ASSERT_FALSE(boxen.empty());
    EXPECT_EQ(boxen.back().text, QStringLiteral("Die Neudaten-Suche wurde abgebrochen bei Suchbegriff:\r\nTatort"));
    EXPECT_EQ(boxen.back().titel, QStringLiteral("Neudaten-Suche"));
    EXPECT_EQ(boxen.back().stil & 0xF0, Box::Critical);
}

// The page against its copy from before, for words marked in every way the rows can hold
// them.
TEST_F(Suche4, SeitenWieIhreKopien)
{
    const auto g = Suchmarkierfaelle::Anlegen([&](const char* sender, int h, int m, int dauer, const QString& titel, Testdaten::Spalten mehr) {
        const int32_t pos = Sendung(sender, h, m, dauer, titel, mehr);
        daten.DetailsAnlegen(pos, QStringLiteral("Beschreibung"));
        return pos;
    });
    GemeinsamesModul::FavoritenPosListe = QString::number(g.favorit);
    GemeinsamesModul::AufzeichnungPosListe = QString::number(g.aufgezeichnet);
    GemeinsamesModul::ErinnerungPosListe = QString::number(g.erinnert) + QLatin1Char(';') + QString::number(g.aufgezeichnet);
    JetztBerechnen();
    for (const bool ende : {false, true}) {
        Einstellungen.EndeZeitAnzeigen = ende;
        for (const auto& s : Suchmarkierfaelle::Suchen) {
            const QString name = QStringLiteral("suche-") + QString::fromLatin1(s.fall) + (ende ? QStringLiteral("-ende.html") : QStringLiteral(".html"));
            SCOPED_TRACE(name.toStdString());
            EXPECT_TRUE(bauer.ShowSuche(QString::fromUtf8(s.text), QString(), QString(), Suchmarkierfaelle::Felder));
            const QString jetzt = Suche().replace(daten.Ordner(), QStringLiteral("<ordner>"));
            QFile f(QStringLiteral(QUINTARO_SOURCE_DIR "/tests/guidora/classic/Seitenkopien/") + name);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_TRUE(jetzt == Plattform::AusCp1252(f.readAll()));
        }
    }
}
