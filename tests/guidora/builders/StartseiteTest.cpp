#include "Seitenhilfen.h"

#include "platform/core/Datum.h"
#include "platform/core/Uhr.h"
#include "shared/Einstellungen.h"
#include "shared/GemeinsamesModulAktuell.h"
#include "shared/GemeinsamesModulMarkierungspflege.h"
#include "guidora/core/ModulSteuertextAuswerten.h"

using Testdaten::Sender;

// Two favourite channels and one that is not; now is Sunday 2 March 2014, 20:30.
class Startseite : public Seitentest {
protected:
    void SetUp() override
    {
        for (auto [key, fav, nr] : {std::tuple{"ard", true, 1}, std::tuple{"zdf", true, 2}, std::tuple{"rtl", false, 3}}) {
            Sender s;
            s.key = QString::fromLatin1(key);
            s.favorit = fav;
            s.sortNr = nr;
            s.bezeichnung = s.key.toUpper() + QStringLiteral(" TV");
            s.zeichen = Variant(s.key + QStringLiteral(".gif"));
            daten.SenderAnlegen(s);
        }
        SenderLaden();
        film = daten.SendungAnlegen(QStringLiteral("ard"), daten.Um(20, 15), daten.Um(22, 0), QStringLiteral("Der <b>Film</b>"),
                                    {{"KzFilm", Variant(true)}, {"Bewertung", Variant(int32_t(4))}, {"Kurzkritik", QStringLiteral("Toll")}});
        spaeter = daten.SendungAnlegen(QStringLiteral("ard"), daten.Um(22, 0), daten.Um(23, 0), QStringLiteral("Tagesthemen"));
        nacht = daten.SendungAnlegen(QStringLiteral("ard"), daten.Um(23, 0), daten.Um(0, 30, 1), QStringLiteral("Nachtfilm"));
        zdf = daten.SendungAnlegen(QStringLiteral("zdf"), daten.Um(20, 0), daten.Um(21, 0), QStringLiteral("Show"),
                                   {{"Bewertung", Variant(int32_t(6))}, {"KzFilm", Variant(false)}});
        zdf2 = daten.SendungAnlegen(QStringLiteral("zdf"), daten.Um(21, 0), daten.Um(22, 30), QStringLiteral("Krimi"));
        daten.SendungAnlegen(QStringLiteral("rtl"), daten.Um(20, 0), daten.Um(22, 0), QStringLiteral("Fremdsender"));
    }
    int32_t film = 0, spaeter = 0, nacht = 0, zdf = 0, zdf2 = 0;
};

TEST_F(Startseite, KopfRahmenUndInnereSeiten)
{
    rahmen.browserBreite = 934;
    bauer.ShowUebersicht(daten.Heute(), true);
    ASSERT_TRUE(rahmen.fehlertexte.isEmpty()) << rahmen.fehlertexte.join(QLatin1Char('\n')).toStdString();

    const QStringList z = Zeilen(QStringLiteral("startseite.html"));
    EXPECT_EQ(z[1], QStringLiteral("Überblick - Sonntag 02.03.2014"));
    EXPECT_EQ(z[3], QStringLiteral("02.03.2014"));
    EXPECT_EQ(z[4], QStringLiteral("//-->"));
    const QString seite = Seite(QStringLiteral("startseite.html"));
    EXPECT_TRUE(seite.contains(QLatin1String("onload=\"javascript:einblenden('jetzt');")));
    EXPECT_TRUE(seite.contains(QLatin1String("height=100% width=300>")));
    EXPECT_TRUE(seite.contains(QLatin1String("<b>Favoritenliste heute</b>")));
    // Running now on ard: the film, shown in "jetzt" with a link carrying its Pos.
    EXPECT_TRUE(seite.contains(QStringLiteral("Sendungsoptionen:%1'").arg(film)));
    EXPECT_FALSE(seite.contains(QLatin1String("<b>Film</b>")));
    EXPECT_TRUE(seite.contains(QLatin1String("Der &lt;b&gt;Film&lt;/b&gt;")));
    EXPECT_FALSE(seite.contains(QLatin1String("Fremdsender")));
    // 22:00 list: the broadcast after 22:00, not the one at 22:00.
    const QString liste2200 = seite.mid(seite.indexOf(QLatin1String("<div id='2200'>")));
    EXPECT_TRUE(liste2200.contains(QLatin1String("Nachtfilm")));
    EXPECT_FALSE(liste2200.contains(QLatin1String("Tagesthemen")));
    // The default finder boxes were made and show their description.
    EXPECT_TRUE(seite.contains(QLatin1String("<b>Spielfilme</b>")));
    EXPECT_TRUE(seite.contains(QLatin1String("<b>Weitere TV-Highlights</b>")));
    EXPECT_EQ(ModulMain::colFinder.Count(), 2);
    // Box 1 (rated films from an hour ago on) features the running film and lists it; box 2
    // (other highlights) the show, with the channel logo as no picture is there.
    const int box2 = seite.indexOf(QLatin1String("<b>Weitere TV-Highlights</b>"));
    const QString box1 = seite.mid(0, box2);
    EXPECT_EQ(box1.count(QStringLiteral("Sendungsoptionen:%1'").arg(film)), 3);
    const QString zweite = seite.mid(box2, seite.indexOf(QLatin1String("<div id='jetzt'>")) - box2);
    EXPECT_TRUE(zweite.contains(QStringLiteral("Sendungsoptionen:%1'").arg(zdf)));
    EXPECT_TRUE(zweite.contains(QLatin1String("gifs\\zdf.gif")));

    // The tip page shows the rating-4 broadcast, the preview shows the running film.
    const QString tipp = Seite(QStringLiteral("startseite0.html"));
    EXPECT_TRUE(tipp.startsWith(QLatin1String("<META")));
    EXPECT_TRUE(tipp.contains(QLatin1String("&nbsp;TAGESTIPP&nbsp;")));
    EXPECT_TRUE(tipp.contains(QLatin1String("gifs\\ard_gr.gif")));
    EXPECT_TRUE(Seite(QStringLiteral("startseite1.html")).contains(QLatin1String("Keine vorgemerkten Sendungen heute.")));
    EXPECT_EQ(rahmen.VorschauTag(), QString::number(film));
    EXPECT_TRUE(Seite(QStringLiteral("vorschau.html")).startsWith(QStringLiteral("<!--\r\n %1 \r\n//-->").arg(film)));

    EXPECT_EQ(rahmen.ZuletztNavigiert(), Pfad(QStringLiteral("startseite.html")));
    EXPECT_EQ(ModulMain::LetzteAnsicht, 0);
    EXPECT_EQ(rahmen.MarkierteAnsicht(), 1);
}

TEST_F(Startseite, AndererTagUndVorgemerkte)
{
    daten.MarkierungFuer(nacht);
    GemeinsamesModul::MarkierungenAktualisieren(true, true);
    bauer.ShowUebersicht(daten.Heute() + 1, false);
    ASSERT_TRUE(rahmen.fehlertexte.isEmpty()) << rahmen.fehlertexte.join(QLatin1Char('\n')).toStdString();
    const QString seite = Seite(QStringLiteral("startseite.html"));
    EXPECT_TRUE(seite.contains(QLatin1String("onload=\"javascript:ausblenden('jetzt');ausblenden('gleich');einblenden('2015');")));
    EXPECT_TRUE(seite.contains(QLatin1String("<b>Favoritenliste Montag</b>")));
    EXPECT_TRUE(Seite(QStringLiteral("startseite1.html")).contains(QLatin1String("Keine vorgemerkten Sendungen am Montag.")));
    EXPECT_TRUE(Seite(QStringLiteral("startseite0.html")).contains(QLatin1String("Kein Tagestipp in den TV-Daten.")));
    EXPECT_TRUE(rahmen.VorschauNavigiert().isEmpty());

    bauer.ShowUebersicht(daten.Heute(), false);
    const QString vorgemerkt = Seite(QStringLiteral("startseite1.html"));
    EXPECT_TRUE(vorgemerkt.contains(QLatin1String("Nachtfilm")));
    EXPECT_TRUE(vorgemerkt.contains(QLatin1String("[ShowFavoritenliste]")));
}

TEST_F(Startseite, FehlerZeigenDenBrowserWieder)
{
    daten.Ausfuehren(QStringLiteral("Drop Table SendungenDetails"));
    bauer.ShowUebersicht(daten.Heute(), false);
    EXPECT_TRUE(rahmen.BrowserSichtbar());
    ASSERT_EQ(rahmen.fehlertexte.size(), 1);
    EXPECT_TRUE(rahmen.fehlertexte[0].startsWith(QStringLiteral("Beim Anzeigen der Seite ist ein Fehler aufgetreten.")));
    EXPECT_TRUE(rahmen.ZuletztNavigiert().isEmpty());
}

TEST_F(Startseite, TabelleMitBloeckenAbendtippUndLinks)
{
    bauer.ShowTabelle(daten.Heute());
    const QStringList z = Zeilen(QStringLiteral("tabelle.html"));
    EXPECT_EQ(z[1], QStringLiteral("Tagesprogramm Sonntag, 02.03.2014"));
    EXPECT_EQ(z[3], QStringLiteral("02.03.2014"));
    EXPECT_TRUE(Seite(QStringLiteral("tabelle.html")).contains(QLatin1String("<frameset rows='36,*'")));
    const QString d = Seite(QStringLiteral("tabelle-d.html"));
    EXPECT_TRUE(d.startsWith(QLatin1String("<META")));
    // Evening pick of ard: the rated film, with the large logo (no picture downloaded).
    EXPECT_TRUE(d.contains(QStringLiteral("Sendungsoptionen:%1'\" class=\"no_underline\" target='_top'><font face=Verdana size=1 color=#000000>"
                                          "<img src='gifs\\ard_gr.gif' alt='' border=0><br><b>Der &lt;b&gt;Film&lt;/b&gt;</b>")
                               .arg(film)));
    // The running film is highlighted in its block.
    EXPECT_TRUE(d.contains(QLatin1String("width=34 bgcolor=#D0E0FF>")));
    EXPECT_TRUE(d.contains(QLatin1String("velmora_symbol-mini-jetzt.gif")));
    EXPECT_FALSE(d.contains(QLatin1String("Fremdsender")));
    EXPECT_TRUE(Seite(QStringLiteral("tabelle-b.html")).contains(QLatin1String("[GotoSenderWebseite:2]")));
    EXPECT_EQ(rahmen.ZuletztNavigiert(), Pfad(QStringLiteral("tabelle.html")));
    EXPECT_EQ(ModulMain::LetzteAnsicht, 2);
    EXPECT_EQ(GemeinsamesModul::colFavoritenSender(QStringLiteral("ard"))->SendungTemp()->Pos, film);
}

TEST_F(Startseite, TabelleNimmtFuerDenBesserenAbendtippNichtsVomLaufendenVorigen)
{
    // The film (20:15, running) is the pick until a better one; a second running broadcast
    // takes what runs in between, so nothing else holds the film's whole record.
    daten.Ausfuehren(QStringLiteral("Update Sendungen Set Originaltitel='The Film', Showview='4711' Where Pos=%1").arg(film));
    const int32_t zwischen = daten.SendungAnlegen(QStringLiteral("ard"), daten.Um(20, 20), daten.Um(21, 0), QStringLiteral("Einschub"),
                                                  {{"Bewertung", Variant(int32_t(1))}});
    const int32_t besser = daten.SendungAnlegen(QStringLiteral("ard"), daten.Um(21, 30), daten.Um(22, 0), QStringLiteral("Besser"),
                                                {{"Bewertung", Variant(int32_t(6))}});
    for (int lauf = 1; lauf <= 2; ++lauf) {
        SCOPED_TRACE(lauf);
        bauer.ShowTabelle(daten.Heute());
        const cSender& ard = *GemeinsamesModul::colFavoritenSender(QStringLiteral("ard"));
        EXPECT_EQ(ard.SendungAktuell()->Pos, zwischen);
        EXPECT_EQ(ard.SendungTemp()->Pos, besser);
        EXPECT_EQ(ard.SendungTemp()->Titel, QStringLiteral("Besser"));
        EXPECT_TRUE(ard.SendungTemp()->Originaltitel.isEmpty());
        EXPECT_TRUE(ard.SendungTemp()->Showview.isEmpty());
    }
}

TEST_F(Startseite, TabelleMaskiertTitelUndKurzkritikInDerCodepage)
{
    // Title and short review as stored; what the cell shows of them in the page's code page
    // (read back here as text). A review shows with ratings 1 to 4 only.
    struct Fall {
        QString titel, kurzkritik;
        int bewertung;
        QString zelle, alt;
    } faelle[] = {
        {QStringLiteral("Tom & Jerry's <Show> \"Nr. 1\""), {}, 0, QStringLiteral("Tom &amp; Jerry&#39;s &lt;Show&gt; &quot;Nr. 1&quot;"), {}},
        {QStringLiteral("Über Öl – „Zitat“ für 5 € …"), QStringLiteral("Spaß & <Spannung>"), 3,
         QStringLiteral("Über Öl – „Zitat“ für 5 € …"), QStringLiteral("Empfehlenswert, Spaß &amp; &lt;Spannung&gt;")},
        {QStringLiteral("Ωmega 🎬 Ŧ"), QStringLiteral("Ω"), 1, QStringLiteral("?mega ?? ?"), QStringLiteral("Eher uninteressant, ?")},
        {QStringLiteral("Steuer\u0081zeichen\u00a0\u00ff"), QStringLiteral("Nie gezeigt"), 5, QStringLiteral("Steuer\u0081zeichen\u00a0\u00ff"),
         QStringLiteral("Empfehlenswert - Einer der besten Filme aller Zeiten")},
    };
    std::vector<int32_t> pos;
    int stunde = 6;
    for (const Fall& f : faelle) {
        pos.push_back(daten.SendungAnlegen(QStringLiteral("zdf"), daten.Um(stunde, 0), daten.Um(stunde, 30), f.titel,
                                           {{"Bewertung", Variant(int32_t(f.bewertung))}, {"Kurzkritik", f.kurzkritik}}));
        ++stunde;
    }
    bauer.ShowTabelle(daten.Heute());
    const QString d = Seite(QStringLiteral("tabelle-d.html"));
    for (std::size_t i = 0; i < pos.size(); ++i) {
        const Fall& f = faelle[i];
        const QString link = QStringLiteral("Sendungsoptionen:%1'\" class=\"no_underline\" target='_top'>").arg(pos[i]);
        EXPECT_TRUE(d.contains(link + f.zelle + QStringLiteral("</a></font></td></tr>"))) << f.titel.toStdString();
        if (f.bewertung) {
            EXPECT_TRUE(d.contains(QStringLiteral("mini-bew%1.gif' alt='%2' border=0>").arg(f.bewertung).arg(f.alt))) << f.titel.toStdString();
        }
    }
    // Both frames carry the same cells.
    const QString b = Seite(QStringLiteral("tabelle-b.html"));
    EXPECT_TRUE(b.contains(QStringLiteral("Sendungsoptionen:%1'\" class=\"no_underline\" target='_top'>").arg(pos[1]) + faelle[1].zelle));
}

TEST_F(Startseite, TabelleMitSpaeteremTagesbeginnBeginntMitDemErstenGanzenBlock)
{
    // 12:00 to 05:00: 17 hours; the first block is the 14:00 one.
    Einstellungen.DarstellungsStartzeit = Plattform::TimeSerial(12, 0, 0);
    Einstellungen.DarstellungsEndzeit = Plattform::TimeSerial(5, 0, 0);
    daten.SendungAnlegen(QStringLiteral("ard"), daten.Um(12, 30), daten.Um(13, 30), QStringLiteral("Mittagsmagazin"));
    daten.SendungAnlegen(QStringLiteral("ard"), daten.Um(14, 0), daten.Um(15, 0), QStringLiteral("Nachmittag"));
    daten.SendungAnlegen(QStringLiteral("ard"), daten.Um(4, 30, 1), daten.Um(5, 0, 1), QStringLiteral("Nachtschicht"));
    bauer.ShowTabelle(daten.Heute());
    const QString d = Seite(QStringLiteral("tabelle-d.html"));
    EXPECT_FALSE(d.contains(QLatin1String("Mittagsmagazin")));
    EXPECT_TRUE(d.contains(QLatin1String("Nachmittag")));
    EXPECT_TRUE(d.contains(QLatin1String("Nachtschicht")));
}

TEST_F(Startseite, TabelleOhneFavoritenIstLeer)
{
    daten.Ausfuehren(QStringLiteral("Update Sender Set Favorit=false"));
    SenderLaden();
    rahmen.LetzteAnsichtSetzen(1);
    bauer.ShowTabelle(daten.Heute());
    EXPECT_TRUE(Vorhanden(QStringLiteral("tabelle.html")));
    EXPECT_FALSE(Vorhanden(QStringLiteral("tabelle-d.html")));
    EXPECT_TRUE(Seite(QStringLiteral("tabelle.html")).contains(QLatin1String("<title>Das aktuelle Fernsehprogramm</title>")));
    EXPECT_TRUE(rahmen.ZuletztNavigiert().isEmpty());
    EXPECT_EQ(ModulMain::LetzteAnsicht, 1);
}

// The guide read no channel at its start; an update brings one with listings and ends with
// its line: the start page and a broadcast's page show them, without an error.
TEST_F(Seitentest, NachDemUpdateZeigenDieSeitenDieNeuenSender)
{
    SenderLaden();
    daten.SenderAnlegen(Sender::Favorit(QStringLiteral("zdf"), 1, QStringLiteral("ZDF TV")));
    const int32_t show = daten.SendungAnlegen(QStringLiteral("zdf"), daten.Um(20, 0), daten.Um(21, 0), QStringLiteral("Show"),
                                              {{"Bewertung", Variant(int32_t(6))}});
    ModulSteuertextAuswerten::SteuertextAuswerten(QStringLiteral("FreshKickNeueDaten"));

    bauer.ShowUebersicht(daten.Heute(), false);
    ASSERT_TRUE(rahmen.fehlertexte.isEmpty()) << rahmen.fehlertexte.join(QLatin1Char('\n')).toStdString();
    const QString seite = Seite(QStringLiteral("startseite.html"));
    const QString jetzt = seite.mid(seite.indexOf(QLatin1String("<div id='jetzt'>")));
    EXPECT_TRUE(jetzt.contains(QStringLiteral("Sendungsoptionen:%1'").arg(show)));

    bauer.ShowSendungsDetails(show, false);
    EXPECT_TRUE(rahmen.fehlertexte.isEmpty()) << rahmen.fehlertexte.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Zeilen(QStringLiteral("sendung.html")).value(1), QStringLiteral("ZDF TV | Show"));
}

// Channels in the table but none chosen: each "Was läuft?" list is its heading and an
// empty inner table, and the page is built without an error.
TEST_F(Startseite, OhneGewaehlteSenderSindDieListenLeer)
{
    daten.Ausfuehren(QStringLiteral("Update Sender Set Favorit=false"));
    SenderLaden();
    bauer.ShowUebersicht(daten.Heute(), false);
    ASSERT_TRUE(rahmen.fehlertexte.isEmpty()) << rahmen.fehlertexte.join(QLatin1Char('\n')).toStdString();
    const QString seite = Seite(QStringLiteral("startseite.html"));
    for (const char* id : {"jetzt", "gleich", "2015", "2200"}) {
        const qsizetype liste = seite.indexOf(QStringLiteral("<div id='%1'>").arg(QLatin1String(id)));
        ASSERT_GE(liste, 0) << id;
        EXPECT_TRUE(seite.mid(liste, seite.indexOf(QLatin1String("</b>"), liste) - liste).contains(QStringLiteral("Was läuft?"))) << id;
        const QString innen = QStringLiteral("<table border=0 cellspacing=1 cellpadding=0 width=100%>");
        const qsizetype von = seite.indexOf(innen, liste) + innen.size();
        EXPECT_EQ(seite.mid(von, seite.indexOf(QLatin1String("</table>"), von) - von).trimmed(), QString()) << id;
    }
}
