// The frame every classic page shares: head, body scripts, font sizes, symbols, title
// pieces, command links and escaping.
#include "Seiten4Hilfen.h"

#include "guidora/builders/Datenbankrahmen.h"
#include "guidora/classic/ModulSeitenrahmen4.h"
#include "platform/core/Uhr.h"
#include "shared/Einstellungen.h"
#include "shared/GemeinsamesModulMarkierungspflege.h"

using namespace ModulSeitenrahmen4;

namespace {

QString KopfUndBody(const Werte4& w)
{
    Seitendatei f(QStringLiteral("probe.html"));
    KopfSchreiben(f, w, QStringLiteral("Tom & <Jerry>"));
    BodyZeileSchreiben(f, w);
    return f.Inhalt();
}

}  // namespace

TEST_F(Seiten4Test, KopfStilblockUndBodyNachEinstellungen)
{
    Werte4 w = Werte4::Lesen();
    w.HyperlinksUnterstreichen = false;
    w.IEKontextMenü = false;
    const QStringList mitKlasse = KopfUndBody(w).split(QStringLiteral("\r\n"));
    ASSERT_GE(mitKlasse.size(), 11);
    EXPECT_EQ(mitKlasse[0], QStringLiteral("<META http-equiv=\"content-type\" content=\"text/html; charset=iso-8859-1\"> "));
    EXPECT_EQ(mitKlasse[2], QStringLiteral("<TITLE>Tom &amp; &lt;Jerry&gt;</TITLE>"));
    EXPECT_EQ(mitKlasse.mid(4, 5), (QStringList{"<!--", "a.no_underline {text-decoration: none;}", "BODY {}", "//-->", "</STYLE>"}));
    EXPECT_EQ(mitKlasse[10],
              QStringLiteral("<BODY BGCOLOR='#FFFEFF' TEXT='#000000'  Link='#0000FF' VLINK='#800080' "
                             "onContextmenu=\"status='rechtsklick('+document.selection.createRange().text+')';status='';return false\""
                             " onMouseover=\"status='mouseover';status='';return false\""
                             " onKeydown=\"status='keydown'+event.keyCode+','+event.shiftKey+','+event.ctrlKey+','+event.altKey;status='';return true\">"));
    EXPECT_TRUE(SendungsoptionenLink(w, 7).endsWith(QStringLiteral("Sendungsoptionen:7'\" class=\"no_underline\">")));

    w.HyperlinksUnterstreichen = true;
    w.IEKontextMenü = true;
    const QStringList ohne = KopfUndBody(w).split(QStringLiteral("\r\n"));
    EXPECT_EQ(ohne.mid(4, 4), (QStringList{"<!--", "BODY {}", "//-->", "</STYLE>"}));
    EXPECT_TRUE(ohne[9].startsWith(QStringLiteral("<BODY BGCOLOR='#FFFEFF' TEXT='#000000'  Link='#0000FF' VLINK='#800080'  onMouseover=")));
    EXPECT_FALSE(ohne[9].contains(QLatin1String("onContextmenu")));
    EXPECT_TRUE(ohne[9].contains(QLatin1String("onKeydown=")));
    EXPECT_TRUE(SendungsoptionenLink(w, 7).endsWith(QStringLiteral("Sendungsoptionen:7'\">")));
    EXPECT_EQ(SendungsoptionenLink(w, 7, QStringLiteral(";41"), false), QStringLiteral("<A HREF=\"sendung.html?'Sendungsoptionen:7;41'\">"));
}

TEST_F(Seiten4Test, SchriftgroessenFolgenDerKorrektur)
{
    Werte4 w;
    for (auto [korrektur, eins, zwei] : {std::tuple{-1, "0", "1"}, std::tuple{0, "1", "2"}, std::tuple{1, "2", "3"}, std::tuple{-3, "-2", "-1"}}) {
        w.SchriftKorrektur = int16_t(korrektur);
        EXPECT_EQ(Groesse(w, 1), QLatin1String(eins));
        EXPECT_EQ(Groesse(w, 2), QLatin1String(zwei));
    }
}

TEST_F(Seiten4Test, MarkenlistenNurGanzeZahlen)
{
    EXPECT_FALSE(InListe(QStringLiteral("112;120"), 12));
    EXPECT_TRUE(InListe(QStringLiteral("112;12;120"), 12));
    EXPECT_TRUE(InListe(QStringLiteral("12"), 12));
    EXPECT_FALSE(InListe(QString(), 12));
    GemeinsamesModul::AufzeichnungPosListe = QStringLiteral("5;9");
    GemeinsamesModul::ErinnerungPosListe = QStringLiteral("9");
    EXPECT_EQ(AufzeichnungErinnerung(9, false), Markensymbol(Marke::AufzeichnungListe) + Markensymbol(Marke::ErinnerungListe));
    EXPECT_EQ(AufzeichnungErinnerung(9, true),
              QStringLiteral("<IMG src='gifs/velmora_symbol-aufzeichnung.gif' Alt='Aufzeichnung' align=left> "
                             "<IMG src='gifs/velmora_symbol-erinnerung.gif' Alt='Erinnerung' align=left> "));
    EXPECT_EQ(AufzeichnungErinnerung(95, false), QString());
}

TEST_F(Seiten4Test, HeuteNochNurSpaeterAmSelbenTag)
{
    // Now is 20:30:00.
    EXPECT_TRUE(LaeuftHeuteNoch(daten.Um(20, 30, 0, 1)));
    EXPECT_TRUE(LaeuftHeuteNoch(daten.Um(23, 59, 0, 59)));
    EXPECT_FALSE(LaeuftHeuteNoch(daten.Um(20, 30)));
    EXPECT_FALSE(LaeuftHeuteNoch(daten.Um(10, 0)));
    EXPECT_FALSE(LaeuftHeuteNoch(daten.Um(21, 0, 1)));
    // compared in whole seconds as written: 0.4 s later is the same second, 0.4 ms before
    // midnight is tomorrow's 00:00:00
    const double sekunde = Plattform::TimeSerial(0, 0, 1);
    EXPECT_FALSE(LaeuftHeuteNoch(daten.Um(20, 30) + 0.4 * sekunde));
    EXPECT_TRUE(LaeuftHeuteNoch(daten.Um(20, 30) + 0.6 * sekunde));
    EXPECT_TRUE(LaeuftHeuteNoch(daten.Um(0, 0, 1) - 0.6 * sekunde));
    EXPECT_FALSE(LaeuftHeuteNoch(daten.Um(0, 0, 1) - 0.0004 * sekunde));
}

TEST_F(Seiten4Test, SymboleInFesterReihenfolge)
{
    Sender({{"ard", true, 1}});
    const int32_t alles = Sendung("ard", 10, 0, 90, QStringLiteral("Alles"),
                                  {{"KzFilm", Variant(true)}, {"Bewertung", Variant(int32_t(4))}, {"KzStereo", Variant(true)},
                                   {"KzHDTV", Variant(true)}, {"KzTelefon", Variant(true)}, {"KzAudioDescription", Variant(true)}});
    const int32_t leer = Sendung("ard", 12, 0, 90, QStringLiteral("Leer"), {{"Bewertung", Variant::Null()}, {"KzFilm", Variant::Null()}});
    Datenbankrahmen db;
    auto symbole = [&](int32_t pos, bool nurFilm) {
        Dao::Recordset rs = db.Abfrage(QStringLiteral("Select * from Sendungen Where Pos=") + QString::number(pos));
        const QString s = SendungSymboleHTML(rs, nurFilm);
        rs.Close();
        return s;
    };
    EXPECT_EQ(symbole(alles, false),
              QStringLiteral("<IMG src='gifs/velmora_symbol-film.gif' Alt=\"Film\" align=top> "
                             "<IMG src='gifs/velmora_symbol-bew4.gif' Alt=\"Tagestipp\" align=top> "
                             "<IMG src='gifs/velmora_symbol-hdtv.gif' Alt=\"HDTV Format\" align=top> "
                             "<IMG src='gifs/velmora_symbol-stereo.gif' Alt=\"Stereo\" align=top> "
                             "<IMG src='gifs/velmora_symbol-telefon.gif' Alt=\"\" align=top> "
                             "<IMG src='gifs/velmora_symbol-audiodescription.gif' Alt=\"Audio-Description\" align=top> "));
    EXPECT_EQ(symbole(alles, true),
              QStringLiteral("<IMG src='gifs/velmora_symbol-film.gif' Alt=\"Film\" align=top> "
                             "<IMG src='gifs/velmora_symbol-bew4.gif' Alt=\"Tagestipp\" align=top> "));
    EXPECT_EQ(symbole(leer, false), QString());
}

TEST_F(Seiten4Test, ShowviewBlockOhneDoppeltenVPSCode)
{
    Werte4 w;
    w.ShowViewCodes = true;
    w.ShowViewVPSCodes = true;
    EXPECT_EQ(ShowviewBlock(w, QStringLiteral(" 1234 "), QStringLiteral("1234")), QStringLiteral("<FONT FACE=Verdana Size = 1> 1234</FONT>"));
    EXPECT_EQ(ShowviewBlock(w, QString(), QStringLiteral("2015")), QStringLiteral("<FONT FACE=Verdana Size = 1>  (VPS:2015) </FONT>"));
    EXPECT_EQ(ShowviewBlock(w, QStringLiteral("12"), QStringLiteral("<b>")),
              QStringLiteral("<FONT FACE=Verdana Size = 1> 12 (VPS:&lt;b&gt;) </FONT>"));
    w.ShowViewCodes = false;
    w.ShowViewVPSCodes = false;
    EXPECT_EQ(ShowviewBlock(w, QStringLiteral("12"), QStringLiteral("34")), QStringLiteral("<FONT FACE=Verdana Size = 1> </FONT>"));
}

TEST_F(Seiten4Test, ListenbefehleUnterIhrenEinstellungen)
{
    Werte4 w;
    w.SOErinnern = w.SOOutlook = w.SOFavoritenliste = w.SOArchivieren = false;
    EXPECT_EQ(Listenbefehlslinks(w),
              QStringLiteral("<IMG SRC='gifs\\velmora_symbol-mini-dreieck.gif' BORDER=0 Align='absbottom' ALT=''>"
                             "<A HREF='sendung.html?[Find]'><FONT COLOR='#000000'>Diese&nbsp;Seite&nbsp;durchsuchen</FONT></A> "));
    w.SOOutlook = true;
    const QString mitVerwaltung = Listenbefehlslinks(w, true);
    EXPECT_LT(mitVerwaltung.indexOf(QLatin1String("[ZurDownloadsuche]")), mitVerwaltung.indexOf(QLatin1String("[Outlook:seite]")));
    EXPECT_LT(mitVerwaltung.indexOf(QLatin1String("[Outlook:seite]")), mitVerwaltung.indexOf(QLatin1String("[Find]")));
    EXPECT_FALSE(mitVerwaltung.contains(QLatin1String("Weckora")));
    w.MehrfachOptionen = false;
    EXPECT_EQ(Listenbefehlslinks(w, true), QString());
}

TEST_F(Seiten4Test, AnzeigetagStunden)
{
    for (auto [von, bis, stunden] : {std::tuple{5, 5, 24}, std::tuple{5, 3, 22}, std::tuple{6, 23, 41}, std::tuple{0, 0, 24}})
        EXPECT_EQ(Anzeigestunden(Plattform::TimeSerial(von, 0, 0), Plattform::TimeSerial(bis, 0, 0)), stunden) << von << "-" << bis;
}

TEST_F(Seiten4Test, SeiteWirdErsetztUndEndetMitBodyUndHtml)
{
    Sender({{"ard", true, 1}});
    Sendung("ard", 21, 0, 60, QStringLiteral("Erste <Fassung>"), {{"Bewertung", Variant(int32_t(3))}});
    bauer.ShowTagestipps(daten.Heute());
    const QString erste = Seite(QStringLiteral("tagestipps.html"));
    EXPECT_TRUE(erste.contains(QLatin1String("Erste &lt;Fassung&gt;")));
    EXPECT_FALSE(erste.contains(QLatin1String("<Fassung>")));
    daten.Ausfuehren(QStringLiteral("Delete from Sendungen"));
    bauer.ShowTagestipps(daten.Heute());
    const QString zweite = Seite(QStringLiteral("tagestipps.html"));
    EXPECT_FALSE(zweite.contains(QLatin1String("Fassung")));
    EXPECT_EQ(zweite.count(QLatin1String("<META ")), 1);
    EXPECT_TRUE(zweite.endsWith(QStringLiteral("</body>\r\n</html>\r\n")));
    EXPECT_EQ(rahmen.ZuletztNavigiert(), Pfad(QStringLiteral("tagestipps.html")));
    // A folder without the installation's pictures gets stand-ins for the symbols.
    EXPECT_TRUE(QFile::exists(Pfad(QStringLiteral("gifs/velmora_symbol-film.gif"))));
}
