#include "Klassikhilfen.h"

#include "shared/Einstellungen.h"
#include "shared/GemeinsamesModulMarkierungspflege.h"

// ard is a favourite; now is Sunday 2 March 2014, 20:30.
class Details4 : public Klassiktest {
protected:
    void SetUp() override { Sender({{"ard", true, 1}}); }
    QString Sendungsseite() const { return Seite(QStringLiteral("sendung.html")); }
};

TEST_F(Details4, OhneSendungEineLeereSeite)
{
    // Position 0 never touches the database.
    Einstellungen.DBDatei = Pfad(QStringLiteral("fehlt/tvdaten.mdb"));
    {
        QFile alt(Pfad(QStringLiteral("sendung.html")));
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        alt.write("alt");
    }
    bauer.ShowSendungsDetails(0, false);
    ASSERT_TRUE(Vorhanden(QStringLiteral("sendung.html")));
    EXPECT_TRUE(Sendungsseite().isEmpty());
    EXPECT_EQ(rahmen.ZuletztNavigiert(), Pfad(QStringLiteral("sendung.html")));
    EXPECT_FALSE(rahmen.LeistenFreigegeben());

    Einstellungen.DBDatei = daten.Pfad();
    Klassikrahmen still;
    cSeitenbauer4 b2(still);
    b2.ShowSendungsDetails(999, true, nullptr, QStringLiteral("../neu.html"));
    ASSERT_TRUE(Vorhanden(QStringLiteral("neu.html")));
    EXPECT_TRUE(Seite(QStringLiteral("neu.html")).isEmpty());
    EXPECT_TRUE(still.ZuletztNavigiert().isEmpty());
}

TEST_F(Details4, AlleFelderEscapedVerlinktUndMarkiert)
{
    const double b = daten.Um(20, 15);
    const int32_t pos = daten.SendungAnlegen(
        QStringLiteral("ard"), b, b + 90 / 1440.0, QStringLiteral(" Mord & <Tat> "),
        {{"Genre", Variant(QStringLiteral("Krimi Mord"))},
         {"Herstellungsjahr", Variant(QStringLiteral("2013"))},
         {"Herstellungsland", Variant(QStringLiteral("D"))},
         {"Regie", Variant(QStringLiteral(" Hans O'Neill "))},
         {"Showview", Variant(QStringLiteral(" 1234 "))},
         {"ShowviewVPS", Variant(QStringLiteral("1234"))},
         {"VPS", Variant(QStringLiteral("20:15 "))},
         {"FSK", Variant(int16_t(12))},
         {"Bewertung", Variant(int16_t(4))},
         {"Kurzkritik", Variant(QStringLiteral("Spannend"))},
         {"Bewertungen", Variant(QStringLiteral("Humor=2;Action=5"))},
         {"Keywords", Variant(QStringLiteral("Krimi,Thriller"))},
         {"SendungID", Variant(QStringLiteral("S 1"))},
         {"KzFilm", Variant(true)}});
    daten.DetailsAnlegen(pos, QStringLiteral("Ein Mord<br>im <i>Haus</i>."), QStringLiteral("Ulrich Tukur (Kommissar); Anna Maria;"));
    GemeinsamesModul::AufzeichnungPosListe = QString::number(pos);
    GemeinsamesModul::ErinnerungPosListe = QStringLiteral("1") + QString::number(pos);
    TextListe woerter;
    woerter.Add(QStringLiteral("Mord"));
    bauer.ShowSendungsDetails(pos, false, &woerter, QStringLiteral("sendung.html"), QStringLiteral("Fenster"), true);
    const QString s = Sendungsseite();
    const QString mark = QStringLiteral("<span style='background-color: #FFFF00'>Mord</span>");

    EXPECT_TRUE(s.contains(QStringLiteral("<TITLE>Mord &amp; &lt;Tat&gt;</TITLE>")));
    EXPECT_TRUE(s.contains(QStringLiteral("<b>02.03.2014 |20:15 | ard</b>")));
    EXPECT_TRUE(s.contains(QStringLiteral("<br><b> ") + mark + QStringLiteral(" &amp; &lt;Tat&gt; </b>")));
    // The genre under the title stays plain, the genre row is marked.
    EXPECT_TRUE(s.contains(QStringLiteral("color='#000000'>\r\nKrimi Mord\r\n</FONT>")));
    EXPECT_TRUE(s.contains(QStringLiteral("<B>Krimi ") + mark + QStringLiteral("</B></FONT>")));
    EXPECT_TRUE(s.contains(QStringLiteral("<IMG src='gifs/velmora_symbol-film.gif' Alt=\"Film\" align=top> "
                                          "<IMG src='gifs/velmora_symbol-bew4.gif' Alt=\"Tagestipp\" align=top> "
                                          "<IMG src='gifs/velmora_symbol-aufzeichnung.gif' Alt=\"Aufzeichnung\" align=top> \r\n")));
    EXPECT_FALSE(s.contains(QLatin1String("velmora_symbol-erinnerung.gif")));   // 1<pos> is another broadcast

    EXPECT_TRUE(s.contains(QStringLiteral("<B>Herstellungsjahr:<BR>Herstellungsland:<BR>Regie:<BR>Darsteller:<BR></B>")));
    EXPECT_TRUE(s.contains(QStringLiteral("<a HREF='sendung.html?[SucheRegie:Hans%20O%27Neill]' class=\"no_underline\">"
                                          "<font color=#000000> Hans O&#39;Neill <BR></font></a>")));
    EXPECT_TRUE(s.contains(QStringLiteral("[SucheDarsteller:Ulrich%20Tukur]' class=\"no_underline\"><font color=#000000>Ulrich Tukur (Kommissar)<BR>")));
    EXPECT_TRUE(s.contains(QStringLiteral("[SucheDarsteller:Anna%20Maria]'")));
    EXPECT_EQ(s.count(QLatin1String("[SucheDarsteller:")), 2);

    EXPECT_TRUE(s.contains(QStringLiteral("[Sender: ARD&nbsp;Eins] \r\n[Beginn: 20:15] \r\n[Ende: 21:45] \r\n[Dauer: 90] \r\n[SV: 1234] \r\n[VPS: 20:15 ] \r\n<BR><BR>")));
    EXPECT_TRUE(s.contains(QStringLiteral("<P align=justify>Ein ") + mark + QStringLiteral("<br>im &lt;i&gt;Haus&lt;/i&gt;. Altersempfehlung:&nbsp;ab&nbsp;12</P><BR>")));
    EXPECT_TRUE(s.contains(QStringLiteral("[Wiederholungssuche:%1]").arg(pos)));
    EXPECT_TRUE(s.contains(QStringLiteral("<img src='gifs\\velmora_symbol-bew4.gif' alt='' border=0>")));
    EXPECT_TRUE(s.contains(QStringLiteral("<b>&nbsp;Humor&nbsp;</b>")));
    EXPECT_TRUE(s.contains(QStringLiteral("velmora_symbol-bewpunkte2.gif' alt='Humor:2' border=0>")));
    EXPECT_TRUE(s.contains(QStringLiteral("velmora_symbol-bewpunkte0.gif' alt='Action:0' border=0>")));
    EXPECT_TRUE(s.contains(QStringLiteral("<tr><td colspan=2><font face=Verdana SIZE=1><br>Kategorie:&nbsp;Krimi,Thriller</font></td></tr>\r\n</table>\r\n</body>")));
    EXPECT_FALSE(s.contains(QLatin1String("<Tat>")));
    EXPECT_FALSE(s.contains(QLatin1String("<i>")));
    EXPECT_FALSE(rahmen.LeistenFreigegeben());
}

TEST_F(Details4, BildGalerieUndKnappeSendung)
{
    // Without a picture: default picture, no gallery, the plain genre; no details row, no
    // duration, an unknown channel and an odd rating still give a whole page.
    const double b = daten.Um(21, 0);
    const int32_t schlicht = daten.SendungAnlegen(QStringLiteral("xyz"), b, b, QStringLiteral("Schlicht"),
                                                  {{"Genre", Variant(QStringLiteral("Show"))}, {"Dauer", Variant(QStringLiteral("0"))},
                                                   {"Bewertung", Variant(int16_t(6))}});
    bauer.ShowSendungsDetails(schlicht, true);
    QString s = Sendungsseite();
    EXPECT_TRUE(s.contains(QStringLiteral("<img src='gifs\\velmora4_defaultbild.jpg' alt='' border=0>")));
    EXPECT_FALSE(s.contains(QLatin1String("GotoBildergalerie")));
    EXPECT_TRUE(s.contains(QStringLiteral("color='#000000'>\r\nShow\r\n</FONT>")));
    EXPECT_TRUE(s.contains(QStringLiteral("[Sender: xyz] \r\n[Beginn: 21:00] \r\n<BR><BR>")));
    EXPECT_TRUE(s.contains(QStringLiteral("<P align=justify></P><BR>")));
    EXPECT_FALSE(s.contains(QLatin1String("Darsteller:")));
    EXPECT_TRUE(s.contains(QStringLiteral("align=center width=50 height=48>\r\n</td>")));
    EXPECT_TRUE(s.contains(QStringLiteral("<table border=0 cellspacing=0 cellpadding=0>\r\n<tr>\r\n<td width=7></td>\r\n</tr>\r\n<tr>\r\n</tr>\r\n"
                                          "<tr>\r\n<td width=3></td>\r\n</tr>\r\n</table>")));

    // A picture name that is not downloaded yet: default picture, gallery link under the title.
    const int32_t ohneBild = daten.SendungAnlegen(QStringLiteral("ard"), b, b + 0.02, QStringLiteral("Bild folgt"),
                                                  {{"Bilddateiname", Variant(QStringLiteral("a.jpg"))}, {"SendungID", Variant(QStringLiteral("77"))}});
    bauer.ShowSendungsDetails(ohneBild, true);
    s = Sendungsseite();
    EXPECT_TRUE(s.contains(QStringLiteral("<img src='gifs\\velmora4_defaultbild.jpg' alt='' border=0>")));
    EXPECT_TRUE(s.contains(QStringLiteral("<A HREF='sendung.html?[GotoBildergalerie:77]' class=\"no_underline\">\r\n<b>zur Bildergalerie</b>")));

    // A downloaded picture is read from the pictures folder only, whatever path its name holds.
    const int32_t mitBild = daten.SendungAnlegen(QStringLiteral("ard"), b, b + 0.02, QStringLiteral("Mit Bild"),
                                                 {{"Bilddateiname", Variant(QStringLiteral("..\\..\\geheim.jpg"))},
                                                  {"KzBilddateiHeruntergeladen", Variant(true)}, {"SendungID", Variant(QStringLiteral("78"))}});
    bauer.ShowSendungsDetails(mitBild, true);
    s = Sendungsseite();
    EXPECT_TRUE(s.contains(QStringLiteral("<A HREF='sendung.html?[GotoBildergalerie:78]'  class=\"no_underline\"><img src='")
                           + Pfad(QStringLiteral("Hyperlinks/geheim.jpg")) + QStringLiteral("' alt='' border=0></A>")));
}
