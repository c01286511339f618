#include "Klassikhilfen.h"

#include "shared/Einstellungen.h"
#include "shared/GemeinsamesModulMarkierungspflege.h"

#include <QRegularExpression>

namespace {
const QStringList Rahmendateien{QStringLiteral("tabelle.html"), QStringLiteral("tabelle-a.html"), QStringLiteral("tabelle-b.html"),
                                QStringLiteral("tabelle-c.html"), QStringLiteral("tabelle-d.html")};
}

// Now is Sunday 2 March 2014, 20:30.
class Tabelle4 : public Klassiktest {
protected:
    // The grid cell (one line) that holds the text.
    static QString Zelle(const QString& seite, const QString& text)
    {
        const qsizetype i = seite.indexOf(text);
        if (i < 0)
            return {};
        const qsizetype a = seite.lastIndexOf(QLatin1String("\r\n"), i) + 2;
        return seite.mid(a, seite.indexOf(QLatin1String("\r\n"), i) - a);
    }
};

TEST_F(Tabelle4, OhneFavoritenNurGeschriebenNichtGezeigt)
{
    Sender({{"rtl", false, 1}});
    bauer.ShowTabelle(daten.Heute());
    const QString body = QStringLiteral("<body BGCOLOR='#FFFEFF' TEXT='#000000' LINK='#000000' VLINK='#800080' topmargin=5 leftmargin=5 ");
    QString s = Seite(QStringLiteral("tabelle.html"));
    EXPECT_TRUE(s.startsWith(QStringLiteral("<META http-equiv=\"content-type\" content=\"text/html; charset=iso-8859-1\"> \r\n"
                                             "<html><head><title>Das aktuelle Fernsehprogramm</title>\r\n")));
    EXPECT_FALSE(s.contains(QStringLiteral("Favoriten-Sender ausgewählt")));
    EXPECT_TRUE(s.contains(QStringLiteral("<IMG SRC='gifs\\velmora_symbol-mini-dreieck.gif' BORDER=0 Align='absbottom' ALT=''>"
                                          "<A HREF='sendung.html?[SenderHinzufuegen]'><FONT COLOR='#000000'>Sender&nbsp;hinzufügen&nbsp;/&nbsp;entfernen</FONT></A> "
                                          "</FONT><br><br></body></html>\r\n")));
    EXPECT_FALSE(Vorhanden(QStringLiteral("tabelle-b.html")));
    EXPECT_TRUE(rahmen.ZuletztNavigiert().isEmpty());

    Einstellungen.ShowSOTabellarischeUebersicht = false;
    bauer.ShowTabelle(daten.Heute());
    s = Seite(QStringLiteral("tabelle.html"));
    EXPECT_TRUE(s.contains(QStringLiteral("</head>\r\n") + body));
    EXPECT_TRUE(s.endsWith(QStringLiteral("return true\">\r\n</body></html>\r\n")));
    EXPECT_FALSE(s.contains(QLatin1String("<A HREF")));
}

TEST_F(Tabelle4, RahmenZellenUndMarken)
{
    Sender({{"ard", true, 1}, {"zdf", true, 2}, {"rtl", false, 3}});
    const int32_t laeuft = Sendung("ard", 20, 0, 60, QStringLiteral("Tagesschau & <Wetter>"));
    const int32_t film = Sendung("ard", 21, 0, 90, QStringLiteral("Der Film"),
                                 {{"KzFilm", Variant(true)}, {"Bewertung", Variant(int16_t(4))}, {"Genre", Variant(QStringLiteral("Krimi"))}});
    Sendung("ard", 1, 0, 30, QStringLiteral("Nachts"), {}, 1);
    const int32_t morgens = Sendung("zdf", 6, 0, 30, QStringLiteral("Morgens"));
    GemeinsamesModul::FavoritenPosListe = QString::number(morgens);
    bauer.ShowTabelle(daten.Heute() + 0.75);
    for (const QString& datei : Rahmendateien)
        EXPECT_TRUE(Vorhanden(datei)) << datei.toStdString();
    EXPECT_EQ(rahmen.ZuletztNavigiert(), Pfad(QStringLiteral("tabelle.html")));
    EXPECT_FALSE(rahmen.LeistenFreigegeben());

    const QString f = Seite(QStringLiteral("tabelle.html"));
    EXPECT_TRUE(f.contains(QStringLiteral("<frameset rows='35,*' Border=0 FrameBorder=0 FrameSpacing=0>\r\n  <frameset cols='51,*'>\r\n"
                                          "    <frame name='FrameNav0' SRC='tabelle-a.html' scrolling='no'>\r\n"
                                          "    <frame name='FrameTop'  SRC='tabelle-b.html' scrolling='no'>\r\n  </frameset>\r\n")));
    EXPECT_TRUE(Seite(QStringLiteral("tabelle-a.html")).contains(QStringLiteral("<img src='gifs\\velmora4_symbol-so.gif' alt='' border=0 width=46 height=30>")));

    const QString b = Seite(QStringLiteral("tabelle-b.html"));
    EXPECT_TRUE(b.contains(QStringLiteral("<tr><td colspan=2>\r\n<font face='Verdana,Arial,Helvetica,sans-serif' size='1' color='#FFFFFF'>\r\nSonntag 02.03.2014\r\n")));
    EXPECT_TRUE(b.contains(QStringLiteral("color='#060A77'>\r\nARD Eins | 21:00\r\n</font>")));
    EXPECT_TRUE(b.contains(QStringLiteral("color='#060A77'>\r\nZDF Eins\r\n</font>")));

    const QString d = Seite(QStringLiteral("tabelle-d.html"));
    // The evening highlight with its picture, and the plain default picture without one.
    const QString tipp = Zelle(d, QStringLiteral("<b>Der Film</b> | Krimi<br>"));
    EXPECT_TRUE(tipp.startsWith(QStringLiteral("<td width=125 height=50 bgcolor='#CCDDFE' valign=top align=center>")));
    EXPECT_TRUE(tipp.contains(QStringLiteral("sendung.html?'Sendungsoptionen:%1'\" class=\"no_underline\" target='_top'>").arg(film)));
    EXPECT_TRUE(d.contains(QStringLiteral("<td width=125 height=50 bgcolor='#CCDDFE' valign=top align=center><font face='Verdana,Arial,Helvetica,Sans-Serif' size=1 color='#000000'>"
                                          "<img width=115 src='gifs\\velmora4_defaultbild.jpg' alt='' border=0><br></font></td>")));
    // The running broadcast marks both of its cells; others keep an empty marker.
    const QString l = Zelle(d, QStringLiteral("Tagesschau &amp; &lt;Wetter&gt;"));
    EXPECT_TRUE(l.startsWith(QStringLiteral("<td height=50 bgcolor=#FFFFFF valign=top align=left><table border=0 cellspacing=0 cellpadding=0 width=100%>"
                                            "<tr><td valign=top align=left width=34 bgcolor='#C0C0FF'>")));
    EXPECT_TRUE(l.contains(QStringLiteral("20:00&nbsp;<br><img src='gifs\\velmora_symbol-mini-jetzt.gif' alt='Diese Sendung läuft im Moment.' border=0></A>")));
    EXPECT_TRUE(l.contains(QStringLiteral("<td valign=top align=left bgcolor='#C0C0FF'><font face='Verdana,Arial,Helvetica,Sans-Serif' size=1>"
                                          "<A HREF=\"%1sendung.html?'Sendungsoptionen:%2'\"").arg(Pfad(QString()) + QLatin1Char('/'), QString::number(laeuft))));
    EXPECT_TRUE(l.contains(QStringLiteral("<td valign=top align=left width=34 >")));   // the film after it
    EXPECT_TRUE(l.contains(QStringLiteral("<b>21:00&nbsp;<br></b><img src='gifs\\velmora_symbol-mini-film.gif' alt='Film' border=0>"
                                          "<img src='gifs\\velmora_symbol-mini-bew4.gif' alt='Tagestipp' border=0></A>")));
    EXPECT_TRUE(l.contains(QStringLiteral("<b>Der Film</b></A>")));
    EXPECT_FALSE(d.contains(QLatin1String("<Wetter>")));
    EXPECT_TRUE(Zelle(d, QStringLiteral("Morgens")).contains(QLatin1String("velmora_symbol-mini-markierung.gif")));
    EXPECT_TRUE(Zelle(d, QStringLiteral("Morgens")).startsWith(QStringLiteral("<td height=50 bgcolor=#FFFFFF ")));
    // Row 7: a filled cell ends with the spacer picture, an empty one holds a blank.
    EXPECT_TRUE(Zelle(d, QStringLiteral("Nachts")).endsWith(QStringLiteral("</table><img src='") + Pfad(QStringLiteral("gifs\\velmora_space.gif"))
                                                             + QStringLiteral("' Width=125 Height=0 BORDER=0 ALT=''></td>")));
    EXPECT_EQ(d.count(QStringLiteral("<td height=50 bgcolor=#FFFFFF valign=top align=left><font face='Verdana,Arial,Helvetica,Sans-Serif' size=1'>&nbsp;</font></td>")), 5);
    EXPECT_EQ(d.count(QStringLiteral("<td height=50 bgcolor=#CCDDFE valign=top align=left><font face='Verdana,Arial,Helvetica,Sans-Serif' size=1'>&nbsp;</font></td>")), 6);

    // The same cells in the header, hour and grid frames.
    const QString c = Seite(QStringLiteral("tabelle-c.html"));
    for (const QString& seite : {b, c})
        EXPECT_TRUE(seite.contains(l));
    QStringList stunden;
    const QRegularExpression stunde(QStringLiteral("<b>(\\d+)</b><br>\r\n<img width=45"));
    for (auto it = stunde.globalMatch(c); it.hasNext();)
        stunden << it.next().captured(1);
    EXPECT_EQ(stunden.join(QLatin1Char(',')), QStringLiteral("5,10,14,18,20,22,0"));
    EXPECT_TRUE(c.endsWith(QStringLiteral("</table><br><br><br><br><br>\r\n")));

    EXPECT_TRUE(d.contains(QStringLiteral("<body BGCOLOR='#FFFEFF' TEXT='#000000' LINK='#000000' VLINK='#800080' topmargin=0 leftmargin=0' onscroll='syncFrames()' onContextmenu=")));
    EXPECT_TRUE(d.contains(QStringLiteral("<font face=Verdana size=2>\r\n<table border=0 cellspacing=1 cellpadding=1 bgcolor='#0286C6' width=1>\r\n")));
    EXPECT_TRUE(d.endsWith(QStringLiteral("Sender&nbsp;hinzufügen&nbsp;/&nbsp;entfernen</FONT></A> </FONT><br><br></body>\r\n</html>\r\n")));
}

TEST_F(Tabelle4, EinstellungenDerRahmendateien)
{
    Sender({{"ard", true, 1}});
    Sendung("ard", 21, 0, 30, QStringLiteral("Eins"));
    Einstellungen.HyperlinksUnterstreichen = true;
    Einstellungen.IEKontextMenü = true;
    Einstellungen.SchriftKorrektur = -1;
    Einstellungen.DarstellungsStartzeit = 4.0 / 24;
    Einstellungen.DarstellungsEndzeit = 6.0 / 24;
    rahmen.grosseSchrift = true;
    bauer.ShowTabelle(daten.Heute());
    for (const QString& datei : Rahmendateien) {
        const QString s = Seite(datei);
        EXPECT_FALSE(s.contains(QLatin1String("no_underline"))) << datei.toStdString();
        EXPECT_FALSE(s.contains(QLatin1String("onContextmenu"))) << datei.toStdString();
    }
    EXPECT_TRUE(Seite(QStringLiteral("tabelle-a.html")).contains(QLatin1String("leftmargin=5  onMouseover=")));
    EXPECT_TRUE(Seite(QStringLiteral("tabelle.html")).contains(QLatin1String("<frameset rows='43,*'")));
    EXPECT_TRUE(Seite(QStringLiteral("tabelle-a.html")).contains(QLatin1String("width=46 height=38>")));
    const QString d = Seite(QStringLiteral("tabelle-d.html"));
    EXPECT_TRUE(d.contains(QLatin1String("<font face=Verdana size=1>\r\n<table")));
    EXPECT_TRUE(d.contains(QLatin1String("<br><FONT COLOR='#000000' FACE=Verdana Size=0>")));
    EXPECT_TRUE(d.contains(QLatin1String("size=1>")));   // grid cells keep their fixed size
    EXPECT_TRUE(Seite(QStringLiteral("tabelle-c.html")).contains(QLatin1String("<b>4</b><br>")));
    EXPECT_TRUE(Seite(QStringLiteral("tabelle-c.html")).contains(QLatin1String("<b>0</b><br>")));
}

TEST_F(Tabelle4, StundenspalteBeginntMitDemErstenGanzenAbschnitt)
{
    Sender({{"ard", true, 1}});
    Sendung("ard", 7, 0, 30, QStringLiteral("Morgen"));
    Einstellungen.DarstellungsStartzeit = 6.0 / 24;
    Einstellungen.DarstellungsEndzeit = 6.0 / 24;
    bauer.ShowTabelle(daten.Heute());
    const QString c = Seite(QStringLiteral("tabelle-c.html"));
    EXPECT_TRUE(c.contains(QLatin1String("<b>10</b><br>")));
    EXPECT_FALSE(c.contains(QLatin1String("<b>6</b><br>")));
    EXPECT_FALSE(Seite(QStringLiteral("tabelle-d.html")).contains(QLatin1String("Morgen")));
}

TEST_F(Tabelle4, ZellenMaskierenTitelInDerCodepageOhneKurzkritik)
{
    // Title, short review and rating as stored; what the cell shows of them in the page's
    // code page (read back here as text). The grid shows a rating's words alone.
    struct Fall {
        QString titel, kurzkritik;
        int bewertung;
        QString zelle, alt;
    } faelle[] = {
        {QStringLiteral("Tom & Jerry's <Show> \"Nr. 1\""), {}, 0, QStringLiteral("Tom &amp; Jerry&#39;s &lt;Show&gt; &quot;Nr. 1&quot;"), {}},
        {QStringLiteral("Über Öl – „Zitat“ für 5 € …"), QStringLiteral("Spaß & <Spannung>"), 3, QStringLiteral("Über Öl – „Zitat“ für 5 € …"),
         QStringLiteral("Empfehlenswert")},
        {QStringLiteral("Ωmega 🎬 Ŧ"), QStringLiteral("Ω"), 1, QStringLiteral("?mega ?? ?"), QStringLiteral("Eher uninteressant")},
        {QStringLiteral("Steuer\u0081zeichen\u00a0\u00ff"), QStringLiteral("Nie gezeigt"), 5, QStringLiteral("Steuer\u0081zeichen\u00a0\u00ff"),
         QStringLiteral("Empfehlenswert - Einer der besten Filme aller Zeiten")},
    };
    Sender({{"zdf", true, 1}});
    std::vector<int32_t> pos;
    int stunde = 6;
    for (const Fall& f : faelle)
        pos.push_back(Sendung("zdf", stunde++, 0, 30, f.titel, {{"Bewertung", Variant(int32_t(f.bewertung))}, {"Kurzkritik", f.kurzkritik}}));
    bauer.ShowTabelle(daten.Heute());
    const QString d = Seite(QStringLiteral("tabelle-d.html"));
    for (std::size_t i = 0; i < pos.size(); ++i) {
        const Fall& f = faelle[i];
        SCOPED_TRACE(f.titel.toStdString());
        const QString zelle = Zelle(d, QStringLiteral("Sendungsoptionen:%1'").arg(pos[i]));
        EXPECT_TRUE(zelle.contains(QStringLiteral("Sendungsoptionen:%1'\" class=\"no_underline\" target='_top'>").arg(pos[i]) + f.zelle
                                   + QStringLiteral("</A></font></td></tr>")));
        if (f.bewertung) {
            EXPECT_TRUE(zelle.contains(QStringLiteral("mini-bew%1.gif' alt='%2' border=0>").arg(f.bewertung).arg(f.alt)));
        }
    }
    // The same cells in the header and hour frames.
    for (const QString& datei : {QStringLiteral("tabelle-b.html"), QStringLiteral("tabelle-c.html")})
        EXPECT_TRUE(Seite(datei).contains(Zelle(d, QStringLiteral("Sendungsoptionen:%1'").arg(pos[1])))) << datei.toStdString();
}
