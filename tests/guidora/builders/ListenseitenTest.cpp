#include "Seitenhilfen.h"
#include "guidora/builders/ModulListenzeilen.h"
#include "shared/cSendung.h"

#include "platform/core/Datum.h"
#include "platform/core/Uhr.h"
#include "shared/Einstellungen.h"
#include "shared/GemeinsamesModulAktuell.h"
#include "shared/GemeinsamesModulMarkierungspflege.h"

using Testdaten::Sender;

// ard and zdf are favourites, rtl is not; now is Sunday 2 March 2014, 20:30.
class Listenseite : public Seitentest {
protected:
    void SetUp() override
    {
        for (auto [key, fav, nr] : {std::tuple{"ard", true, 1}, std::tuple{"zdf", true, 2}, std::tuple{"rtl", false, 3}}) {
            Sender s;
            s.key = QString::fromLatin1(key);
            s.favorit = fav;
            s.sortNr = nr;
            daten.SenderAnlegen(s);
        }
        SenderLaden();
    }
    int32_t Sendung(const char* sender, int h, int m, int dauer, const char* titel, Testdaten::Spalten mehr = {}, int tage = 0)
    {
        const double b = daten.Um(h, m, tage);
        return daten.SendungAnlegen(QString::fromLatin1(sender), b, b + dauer / 1440.0, QString::fromUtf8(titel), mehr);
    }
};

TEST_F(Listenseite, TagestippsNurEmpfohleneAufFavoriten)
{
    const int32_t tipp = Sendung("ard", 21, 0, 90, "Empfohlen", {{"Bewertung", Variant(int32_t(3))}});
    Sendung("ard", 22, 0, 30, "Mittelmass", {{"Bewertung", Variant(int32_t(2))}});
    Sendung("rtl", 21, 0, 90, "Fremd", {{"Bewertung", Variant(int32_t(5))}});
    bauer.ShowTagestipps(daten.Heute());
    const QStringList z = Zeilen(QStringLiteral("tagestipps.html"));
    EXPECT_EQ(z[1], QStringLiteral("Sendungen heute 02.03.2014 mit Tamsel"));
    const QString seite = Seite(QStringLiteral("tagestipps.html"));
    EXPECT_TRUE(seite.contains(QStringLiteral("Sendungsoptionen:%1'").arg(tipp)));
    EXPECT_FALSE(seite.contains(QLatin1String("Mittelmass")));
    EXPECT_FALSE(seite.contains(QLatin1String("Fremd")));
    EXPECT_TRUE(seite.contains(QLatin1String("[Find]")));

    bauer.ShowTagestipps(daten.Heute() + 1);
    EXPECT_EQ(Zeilen(QStringLiteral("tagestipps.html"))[1], QStringLiteral("Sendungen am Montag 03.03.2014 mit Tamsel"));
    EXPECT_TRUE(Seite(QStringLiteral("tagestipps.html")).contains(QLatin1String("<b>Keine Sendungen gefunden..</b>")));
}

TEST_F(Listenseite, ZeitfensterMitPrimetimeRegel)
{
    Sendung("ard", 20, 12, 3, "Kurz vorher");
    Sendung("zdf", 20, 12, 60, "Lang vorher");
    Sendung("ard", 20, 15, 3, "Punkt");
    Sendung("zdf", 20, 30, 3, "Kurz danach");
    ModulMain::GewähltesDatum = daten.Heute();
    bauer.ShowBereich(Plattform::TimeSerial(20, 15, 0), Plattform::TimeSerial(21, 59, 59), daten.Heute());
    QString seite = Seite(QStringLiteral("bereich.html"));
    EXPECT_FALSE(seite.contains(QLatin1String("Kurz vorher")));
    EXPECT_TRUE(seite.contains(QLatin1String("Lang vorher")));
    EXPECT_TRUE(seite.contains(QLatin1String("Punkt")));
    EXPECT_FALSE(seite.contains(QLatin1String("Kurz danach")));
    EXPECT_FALSE(seite.contains(QLatin1String("[Find]")));

    bauer.ShowBereich(Plattform::TimeSerial(20, 13, 0), Plattform::TimeSerial(21, 59, 59), daten.Heute());
    const QStringList z = Zeilen(QStringLiteral("bereich.html"));
    EXPECT_EQ(z[1], QStringLiteral("Sendungen, die heute zwischen 20:15 und 22:00 beginnen."));
    EXPECT_EQ(z[3], QStringLiteral("18991230201300"));
    seite = Seite(QStringLiteral("bereich.html"));
    EXPECT_TRUE(seite.contains(QLatin1String("Kurz danach")));
    EXPECT_FALSE(seite.contains(QLatin1String("Lang vorher")));

    ModulMain::GewähltesDatum = daten.Heute() + 1;
    bauer.ShowBereich(Plattform::TimeSerial(18, 0, 0), Plattform::TimeSerial(20, 12, 59), daten.Heute() + 1);
    EXPECT_EQ(Zeilen(QStringLiteral("bereich.html"))[1], QStringLiteral("Sendungen am Montag, die zwischen 18:00 und 20:13 beginnen."));
    EXPECT_TRUE(Seite(QStringLiteral("bereich.html")).contains(QLatin1String("<b>Keine Sendungen..</b>")));
}

TEST_F(Listenseite, KategorieNurGanzeEintraege)
{
    const int32_t treffer = Sendung("rtl", 21, 0, 30, "Treffer", {{"Keywords", QStringLiteral("Krimi,O'Neil")}});
    Sendung("ard", 21, 0, 30, "Teilwort", {{"Keywords", QStringLiteral("Krimiserie")}});
    TextListe k;
    k.Add(QStringLiteral("O'Neil"));
    k.Add(QStringLiteral("Krimi"));
    EXPECT_TRUE(bauer.ShowFilter(k));
    const QStringList z = Zeilen(QStringLiteral("filter.html"));
    EXPECT_EQ(z[1], QStringLiteral("Kategorie-Suche"));
    EXPECT_EQ(z[2], QStringLiteral(" 10310182 "));
    EXPECT_EQ(z[3], QStringLiteral("O'Neil,Krimi"));
    const QString seite = Seite(QStringLiteral("filter.html"));
    EXPECT_TRUE(seite.contains(QStringLiteral("Sendungsoptionen:%1'").arg(treffer)));
    EXPECT_FALSE(seite.contains(QLatin1String("Teilwort")));

    TextListe nichts;
    nichts.Add(QStringLiteral("Oper"));
    EXPECT_FALSE(bauer.ShowFilter(nichts));
}

TEST_F(Listenseite, FinderMitTagUndPlatzhalter)
{
    const int32_t morgen = Sendung("ard", 10, 0, 30, "Morgen", {}, 1);
    Sendung("ard", 10, 0, 30, "Heute");
    ModulMain::GewähltesDatum = daten.Heute() + 1;
    EXPECT_TRUE(bauer.ShowFinder(QStringLiteral("Mein Finder"), QString(),
                                 QStringLiteral("Select * from Sendungen Where Format(Beginn,'yyyymmdd')=Format(DATEANZ(),'yyyymmdd')")));
    const QStringList z = Zeilen(QStringLiteral("finder.html"));
    EXPECT_EQ(z[1], QStringLiteral("Mein Finder"));
    EXPECT_EQ(z[3], QStringLiteral("Mein Finder"));
    EXPECT_EQ(z[4], QString());
    EXPECT_EQ(z[5], QString());
    EXPECT_EQ(z[6], QStringLiteral("//-->"));
    const QString seite = Seite(QStringLiteral("finder.html"));
    EXPECT_TRUE(seite.contains(QStringLiteral("Sendungsoptionen:%1'").arg(morgen)));
    EXPECT_FALSE(seite.contains(QLatin1String(">Heute<")));
    EXPECT_LT(seite.indexOf(QLatin1String("[ZurDownloadsuche]")), seite.indexOf(QLatin1String("[Weckora:seite")));

    // An unanswered placeholder ends the call; the old page stays.
    const QString vorher = rahmen.ZuletztNavigiert();
    rahmen.BrowserVerbergen();
    EXPECT_FALSE(bauer.ShowFinder(QStringLiteral("Frage"), QString(), QStringLiteral("Select * from Sendungen Where Titel=[Welcher Titel?]")));
    EXPECT_TRUE(rahmen.BrowserSichtbar());

    // A query the database rejects shows the error window text and returns false.
    EXPECT_FALSE(bauer.ShowFinder(QStringLiteral("Kaputt"), QString(), QStringLiteral("Select * from Gibtsnicht")));
    ASSERT_EQ(rahmen.fehlertexte.size(), 1);
    EXPECT_TRUE(rahmen.fehlertexte[0].startsWith(QStringLiteral("Beim Anwenden des Finders ist ein Fehler aufgetreten.")));
    EXPECT_TRUE(rahmen.BrowserSichtbar());
}

TEST_F(Listenseite, NeudatensucheAbschnitteUndVormerkung)
{
    const int32_t tatort = Sendung("ard", 21, 45, 90, "Tatort");
    Sendung("ard", 8, 0, 30, "Frühstück");
    cSuchbegriff zeigen;
    zeigen.Suchtext = QStringLiteral("Tatort");
    zeigen.Suchfelder = QStringLiteral("Titel");
    zeigen.Anzeigen = true;
    cSuchbegriff merken;
    merken.Suchtext = QStringLiteral("Tatort");
    merken.Suchfelder = QStringLiteral("Titel");
    merken.Anzeigen = false;
    merken.Favoritenliste = true;
    merken.Erinnerung = true;
    cSuchbegriff leer;
    leer.Suchtext = QStringLiteral("\"Gibt es nicht\"");
    leer.Suchfelder = QStringLiteral("Titel");
    leer.Anzeigen = true;
    cSuchbegriff zeichen = leer;
    zeichen.Suchtext = QStringLiteral("Tom & <Jerry>");
    for (const cSuchbegriff& b : {zeigen, merken, leer, zeichen})
        ModulMain::colSuchbegriffe.Add(b);
    bauer.ShowDownloadsuche();

    const QString seite = Seite(QStringLiteral("downloadsuche.html"));
    EXPECT_EQ(Zeilen(QStringLiteral("downloadsuche.html"))[1], QStringLiteral("Neudaten-Suche"));
    // The quotes the page adds stand as they are; the user's text, its own quotes included,
    // is escaped.
    EXPECT_TRUE(seite.contains(QLatin1String("<b>Suchbegriff \"Tatort\" :</b><br><br>")));
    EXPECT_TRUE(seite.contains(QLatin1String("<b>Suchbegriff &quot;Gibt es nicht&quot; :</b> ")));
    EXPECT_TRUE(seite.contains(QLatin1String("<b>Suchbegriff \"Tom &amp; &lt;Jerry&gt;\" :</b> ")));
    EXPECT_TRUE(seite.contains(QStringLiteral("Sendungsoptionen:%1;546174").arg(tatort))) << "hex of the search word";
    EXPECT_FALSE(seite.contains(QStringLiteral("Frühstück")));
    EXPECT_EQ(daten.Anzahl(QStringLiteral("Markierungen"), QStringLiteral("Pos=%1 and Erinnerung=true").arg(tatort)), 1);
    EXPECT_EQ(rahmen.Fenstertitel(), QStringLiteral("Velmora Quintaro"));
    EXPECT_EQ(rahmen.ZuletztNavigiert(), Pfad(QStringLiteral("downloadsuche.html")));

    // A second run leaves the existing mark alone.
    bauer.ShowDownloadsuche();
    EXPECT_EQ(daten.Anzahl(QStringLiteral("Markierungen"), QStringLiteral("Pos=%1").arg(tatort)), 1);
}

// The marking rules of the run: from the TV day's start, favourite channels only, one
// mark per broadcast (the first marking term's options), another user's mark left alone,
// the details joined for a cast search.
TEST_F(Listenseite, NeudatensucheMarkierregeln)
{
    const int32_t koeln = Sendung("zdf", 21, 0, 60, "Tatort Koeln");
    const int32_t ard = Sendung("ard", 21, 0, 60, "Tatort");
    const int32_t frueh = Sendung("ard", 1, 0, 60, "Tatort frueh");
    const int32_t gestern = Sendung("ard", 21, 0, 60, "Tatort gestern", {}, -1);
    const int32_t fremd = Sendung("rtl", 21, 0, 60, "Tatort RTL");
    const int32_t krimi = Sendung("ard", 23, 0, 30, "Krimiabend");
    daten.DetailsAnlegen(krimi, QStringLiteral("lang"), QStringLiteral("Ken O'Neill"));
    daten.MarkierungFuer(ard, QStringLiteral("Wiederkehrend=0"), false, true, QStringLiteral("ANDERER"));
    const auto begriff = [](const char* text, const char* felder, bool anzeigen, bool favoriten, bool erinnerung) {
        cSuchbegriff b;
        b.Suchtext = QString::fromUtf8(text);
        b.Suchfelder = QString::fromUtf8(felder);
        b.Anzeigen = anzeigen;
        b.Favoritenliste = favoriten;
        b.Erinnerung = erinnerung;
        return b;
    };
    for (const cSuchbegriff& b : {begriff("tatort", "Titel", true, true, true), begriff("Krimiabend", "Titel", false, false, false),
                                  begriff("tatort", "Titel", false, true, false), begriff("O'Neill", "Darsteller", true, false, false)})
        ModulMain::colSuchbegriffe.Add(b);
    bauer.ShowDownloadsuche();

    const QString seite = Seite(QStringLiteral("downloadsuche.html"));
    EXPECT_FALSE(seite.contains(QLatin1String("Suchbegriff \"Krimiabend\""))) << "a term with neither action is skipped";
    EXPECT_TRUE(seite.contains(QLatin1String("<b>Suchbegriff \"O&#39;Neill\" :</b><br><br>")));
    EXPECT_TRUE(seite.contains(QStringLiteral("Sendungsoptionen:%1;").arg(krimi))) << "found through the cast";
    for (int32_t nicht : {gestern, fremd})
        EXPECT_FALSE(seite.contains(QStringLiteral("Sendungsoptionen:%1;").arg(nicht)));
    EXPECT_LT(seite.indexOf(QStringLiteral("Sendungsoptionen:%1;").arg(frueh)), seite.indexOf(QStringLiteral("Sendungsoptionen:%1;").arg(ard)));
    EXPECT_LT(seite.indexOf(QStringLiteral("Sendungsoptionen:%1;").arg(ard)), seite.indexOf(QStringLiteral("Sendungsoptionen:%1;").arg(koeln)))
        << "same start: channel order";
    // Marked once, with the first marking term's reminder; the other user's mark stays alone.
    for (int32_t pos : {koeln, frueh})
        EXPECT_EQ(daten.Anzahl(QStringLiteral("Markierungen"), QStringLiteral("Pos=%1 and Favorit=true and Erinnerung=true").arg(pos)), 1)
            << pos;
    EXPECT_EQ(daten.Anzahl(QStringLiteral("Markierungen"), QStringLiteral("Pos=%1").arg(ard)), 1);
    EXPECT_EQ(daten.Wert(QStringLiteral("Select User from Markierungen where Pos=%1").arg(ard)).ToString(), QStringLiteral("ANDERER"));
    EXPECT_EQ(daten.Anzahl(QStringLiteral("Markierungen")), 3);

    // Before the display start the TV day is yesterday's.
    Einstellungen.DarstellungsStartzeit = 5.0 / 24;
    daten.UhrStellen(daten.Um(3, 0));
    bauer.ShowDownloadsuche();
    EXPECT_EQ(daten.Anzahl(QStringLiteral("Markierungen"), QStringLiteral("Pos=%1").arg(gestern)), 1);
}

// The search, tips, time-window and category pages write their rows from the row reader's
// bytes: each row must come out as the record's row writer writes it, whatever its texts hold
// and whatever the search words mark.
TEST_F(Listenseite, RowsFromTheReaderAreWrittenAsTheRecordsRows)
{
    struct Fall {
        const char* titel;
        const char* genre;
        const char* kurz;
        const char* original;
        int bewertung;
        bool film, wiederholung;
    };
    const Fall faelle[] = {
        {"Krimi am Abend", "Krimi", "Krimi, D 2003", "", 3, false, false},
        {"Der \xe2\x84\xaarimi", "Serie", "Mord im K\xc3\xb6nigshaus", "", 0, false, true},   // a sign that folds to a letter
        {"Was ist [mark]krimi[/mark]", "", "", "", 5, true, false},
        {"Tom & Jerry <live>", "Zeichentrick", "", "Tom and Jerry", 2, false, true},
        {"Fu\xc3\x9f" "ball \xe2\x84\xa2 \xe2\x80\x93 \xc3\x84rger", "Sport", "Bundesliga", "", 4, false, false},
        {"  Leerzeichen  ", "Show", "Show, mit <b>Gast</b>", "", 1, false, false},
        {"Krimi? Nein \xf0\x9f\x98\x80", "Doku", "", "Original 'krimi'", 0, true, false},
        {"ohne Treffer", "", "Ein langer Text, der \xc3\xbc" "ber zweihundert Zeichen geht und deshalb gek\xc3\xbcrzt wird, "
                           "damit die Zeile nicht zu lang wird: noch mehr Worte, noch mehr Worte, noch mehr Worte, noch mehr "
                           "Worte, noch mehr Worte, Krimi am Ende, noch mehr Worte, noch mehr Worte", "", 0, false, false},
    };
    int minute = 0;
    for (const Fall& f : faelle)
        Sendung("ard", 21, minute += 5, 30, f.titel,
                {{"Genre", Variant(QString::fromUtf8(f.genre))},
                 {"KurzBeschreibung", Variant(QString::fromUtf8(f.kurz))},
                 {"Originaltitel", Variant(QString::fromUtf8(f.original))},
                 {"Bewertung", Variant(int32_t(f.bewertung))},
                 {"Kurzkritik", Variant(QStringLiteral("Spannend & gut"))},
                 {"Showview", Variant(QStringLiteral("12<3"))},
                 {"KzFilm", Variant(f.film)},
                 {"KzWiederholung", Variant(f.wiederholung)}});
    Sendung("zdf", 19, 0, 30, "Vorbei, Krimi");   // past: grey, on the search page without symbols

    const QString sql = QStringLiteral("Select * from Sendungen Order by Beginn");
    const bool markierenVorher = Einstellungen.SuchbegriffeMarkieren;
    struct Woerter {
        QStringList woerter;
        bool markieren;
    };
    for (const Woerter& wf : {Woerter{{}, true}, Woerter{{QStringLiteral("krimi")}, true}, Woerter{{QStringLiteral("krimi")}, false},
                              Woerter{{QStringLiteral("Ärger")}, true}, Woerter{{QStringLiteral("Tom"), QStringLiteral("Krimi")}, true},
                              Woerter{{QStringLiteral("&")}, true}, Woerter{{QStringLiteral("2003")}, true}}) {
        Einstellungen.SuchbegriffeMarkieren = wf.markieren;
        TextListe liste;
        for (const QString& w : wf.woerter)
            liste.Add(w);
        ModulListenzeilen::Suchwoerter such;
        such.woerter = &liste;
        such.hex = QStringLiteral("4B72");
        for (const ModulListenzeilen::Zeilenform& form :
             {ModulListenzeilen::Zeilenform::Suchform(), ModulListenzeilen::Zeilenform::Standard(),
              ModulListenzeilen::Zeilenform::Zeitfensterform()}) {
            const ModulSeitenrahmen::Seitenwerte w = ModulSeitenrahmen::Seitenwerte::Lesen();
            Seitendatei alt(Pfad(QStringLiteral("alt.html"))), neu(Pfad(QStringLiteral("neu.html")));
            QString tagAlt, tagNeu;
            {
                Dao::Zeilenleser z(daten.Db(), sql);
                const SendungsZeilen alle(z);
                for (; !z.Eof(); z.MoveNext()) {
                    cSendung s;
                    s.LeseVonZeile(alle);
                    ModulListenzeilen::SendungszeileSchreiben(alt, w, s, form, tagAlt, wf.woerter.isEmpty() ? nullptr : &such);
                }
            }
            {
                Dao::Zeilenleser z(daten.Db(), sql);
                ModulListenzeilen::Zeilenschreiber zeile(z);
                for (; !z.Eof(); z.MoveNext())
                    zeile.Schreiben(neu, w, form, tagNeu, wf.woerter.isEmpty() ? nullptr : &such);
            }
            EXPECT_EQ(neu.Puffer(), alt.Puffer()) << qPrintable(wf.woerter.join(u' ')) << " marking " << wf.markieren;
            EXPECT_EQ(tagNeu, tagAlt);
        }
    }
    Einstellungen.SuchbegriffeMarkieren = markierenVorher;
}
