// Whole pages, built from a small fixture and compared line by line with pages written
// by hand: they guard the order and form of the pieces, which the fragment tests do not.
// "%P%" stands for the program folder, "%POS%" and "%ID%" for the fixture's numbers.
#include "Seitenhilfen.h"

#include "guidora/builders/ModulSeitenrahmen.h"
#include "platform/core/Uhr.h"
#include "shared/Einstellungen.h"
#include "shared/GemeinsamesModulAktuell.h"
#include "shared/GemeinsamesModulMarkierungspflege.h"
#include "shared/ModulFinder.h"

using Testdaten::Sender;

namespace {

const char* const Handler =
    "onContextmenu=\"status='rechtsklick('+document.selection.createRange().text+')';status='';return false\""
    " onMouseover=\"status='mouseover';status='';return false\""
    " onKeydown=\"status='keydown'+event.keyCode+','+event.shiftKey+','+event.ctrlKey+','+event.altKey;status='';return true\">";

const char* const Meta = "<META http-equiv=\"content-type\" content=\"text/html; charset=iso-8859-1\"> ";

const char* const Bildlaufleiste[] = {
    "scrollbar-base-color:#000000;",      "scrollbar-track-color:#DADADA;",      "scrollbar-face-color:#F7F7F7;",
    "scrollbar-highlight-color:#F7F7F7;", "scrollbar-3d-light-color:#F7F7F7;",   "scrollbar-dark-shadow-color:#F7F7F7;",
    "scrollbar-shadow-color:#F7F7F7;",    "scrollbar-arrow-color:#000020;",
};

// Header comment, skeleton and body line of a top-level page.
QStringList Kopf(const QStringList& kopfzeilen)
{
    QStringList z{QStringLiteral("<!--")};
    z << kopfzeilen << QStringLiteral("//-->");
    z << QString::fromLatin1(Meta) << QStringLiteral("<html><head>") << QStringLiteral("<style type=\"text/css\">")
      << QStringLiteral("<!--") << QStringLiteral("a.no_underline {text-decoration: none;}") << QStringLiteral("body {");
    for (const char* b : Bildlaufleiste)
        z << QString::fromLatin1(b);
    z << QStringLiteral("}") << QStringLiteral("//-->") << QStringLiteral("</style>") << QStringLiteral("</head>");
    z << QStringLiteral("<body style=\"background-image: url(gifs/velmora5_background-offset.jpg);background-attachment:fixed;\" "
                        "bgcolor=#FFFEFF text=#000000 link=#0000FF vlink=#800080 topmargin=0 leftmargin=0 bottommargin=0 rightmargin=0 ")
             + QString::fromLatin1(Handler);
    return z;
}

const QString U = QStringLiteral(" class=\"no_underline\"");

class Ganzseite : public Seitentest {
protected:
    void SetUp() override
    {
        Einstellungen.SchriftKorrektur = 0;
        Einstellungen.HyperlinksUnterstreichen = false;
        Einstellungen.IEKontextMenü = false;
        Einstellungen.ShowViewCodesInÜbersichtZeigen = false;
        Einstellungen.ShowViewVPSCodesInÜbersichtZeigen = false;
        Einstellungen.EndeZeitAnzeigen = false;
        Einstellungen.DatumstrennlinieAnzeigen = true;
        Einstellungen.DauererinnerungenAlleZeigen = true;
        Einstellungen.FavoritenlisteNachTitelSortiert = false;
        Einstellungen.ShowSOMehrfachOptionen = true;
        Einstellungen.ShowSOWiederholung = true;
        Einstellungen.ShowSOErinnern = false;
        Einstellungen.ShowSOOutlook = false;
        Einstellungen.ShowSOFavoritenliste = false;
        Einstellungen.ShowSOEmpfehlung = false;
        Einstellungen.ShowSOArchivieren = false;
        Einstellungen.ShowSOAufzeichnen = false;
        Einstellungen.ShowSOSendungoptionen = false;
        Einstellungen.SkriptDateiname.clear();
        Sender a;
        a.key = QStringLiteral("ard");
        a.favorit = true;
        a.sortNr = 1;
        a.bezeichnung = QStringLiteral("Das Erste");
        a.zeichen = Variant(QStringLiteral("ard.gif"));
        daten.SenderAnlegen(a);
        SenderLaden();
        // Now is 20:30: the crime film runs.
        tatort = daten.SendungAnlegen(QStringLiteral("ard"), daten.Um(20, 15), daten.Um(21, 45), QStringLiteral("Tatort"),
                                      {{"Genre", Variant(QStringLiteral("Krimi"))},
                                       {"KzFilm", Variant(true)},
                                       {"Bewertung", Variant(int32_t(4))},
                                       {"Kurzkritik", Variant(QStringLiteral("Spannend"))},
                                       {"Regie", Variant(QStringLiteral("Tom Tykwer"))},
                                       {"Herstellungsland", Variant(QStringLiteral("D"))},
                                       {"Herstellungsjahr", Variant(QStringLiteral("2014"))},
                                       {"FSK", Variant(int32_t(12))},
                                       {"Bewertungen", Variant(QStringLiteral("Action=2;Humor=0"))}});
        daten.DetailsAnlegen(tatort, QStringLiteral("Ein Fall."), QStringLiteral("Axel Prahl (Thiel);Jan Josef Liefers"));
        GemeinsamesModul::AktuelleSendungenSetzen(Plattform::Zeit(), Plattform::Heute(), 1);
    }

    // The hand-written page with its placeholders filled.
    QStringList Erwartet(QStringList zeilen, int32_t id = 0) const
    {
        const QString p = ModulSeitenrahmen::Seitenwerte::Lesen().P;
        for (QString& z : zeilen)
            z.replace(QLatin1String("%P%"), p).replace(QLatin1String("%POS%"), QString::number(tatort)).replace(QLatin1String("%ID%"), QString::number(id));
        zeilen << QString();   // every line ends with CR LF
        return zeilen;
    }

    // Compares line by line, so that a failure names the first line that differs.
    void Vergleichen(const QString& datei, const QStringList& erwartet) const
    {
        const QStringList ist = Zeilen(datei);
        for (int i = 0; i < std::max(ist.size(), erwartet.size()); ++i) {
            const QString a = i < ist.size() ? ist[i] : QStringLiteral("<fehlt>");
            const QString e = i < erwartet.size() ? erwartet[i] : QStringLiteral("<zu viel>");
            ASSERT_EQ(a.toStdString(), e.toStdString()) << datei.toStdString() << ", Zeile " << i + 1;
        }
    }

    // The options box with only the repeat search offered.
    static QStringList Optionsbox()
    {
        const QString wiederholung = QStringLiteral("<a href=\"sendung.html?[Wiederholungssuche:%POS%]\"") + U + QStringLiteral(">");
        return {QStringLiteral("<table border=0 width=100% height=100% cellspacing=0 cellpadding=0>"),
                QStringLiteral("<tr><td bgcolor=#DCDDE1 valign=center align=left>"),
                wiederholung + QStringLiteral("<img src='gifs\\velmora4_so-wiederholung.gif' BORDER=0 ALT=''></a>"),
                QStringLiteral("</td><td valign=center align=left>"),
                QStringLiteral("<font face=Verdana size=1>"),
                wiederholung + QStringLiteral("<nobr>Wiederholung suchen</nobr></a>"),
                QStringLiteral("</font>"),
                QStringLiteral("</td></tr>"),
                QStringLiteral("<tr><td bgcolor=#DCDDE1 valign=center align=left height=100%>"),
                QStringLiteral("</td><td valign=center align=left>"),
                QStringLiteral("</td></tr>"),
                QStringLiteral("</table>")};
    }

    int32_t tatort = 0;
};

}  // namespace

TEST_F(Ganzseite, Tagesprogramm)
{
    daten.SendungAnlegen(QStringLiteral("ard"), daten.Um(22, 0), daten.Um(22, 30), QStringLiteral("Tagesthemen"));
    bauer.ShowAktuell(1, daten.Heute());
    QStringList z = Kopf({QStringLiteral("Das Erste | Tagesprogramm Sonntag, 02.03.2014"), QStringLiteral(" 179199 "),
                          QStringLiteral(" 1 "), QStringLiteral("20140302000000")});
    z << QStringLiteral("<font face=Verdana size=1>")
      << QStringLiteral("<table border=0 cellspacing=0 cellpadding=10 width=100%><tr><td>")
      << QStringLiteral("<table border=0 cellspacing=0 cellpadding=1>")
      << QStringLiteral("<tr>")
      << QStringLiteral("<td><img src='%P%gifs\\velmora_space.gif' width=16 height=0 hspace=0 vspace=0 border=0 alt=''></td>"
                        "<td><img src='%P%gifs\\velmora_space.gif' width=20 height=0 hspace=0 vspace=0 border=0 alt=''></td>"
                        "<td><img src='%P%gifs\\velmora_space.gif' width=72 height=0 hspace=0 vspace=0 border=0 alt=''></td>"
                        "<td><img src='%P%gifs\\velmora_space.gif' width=150 height=0 hspace=0 vspace=0 border=0 alt=''></td>"
                        "<td><img src='%P%gifs\\velmora_space.gif' width=72 height=0 hspace=0 vspace=0 border=0 alt=''></td>"
                        "<td></td></tr>")
      // The running film.
      << QStringLiteral("<tr bgcolor=#D0E0FF>")
      << QStringLiteral("<td valign=top align=left><font face=Verdana size=1><B>"
                        "<IMG src='gifs/velmora_symbol-jetzt.gif' Alt='Diese Sendung läuft im Moment.' align=left>"
                        "</font></td><td valign=top align=left><font face=Verdana size=1>")
      << QStringLiteral("20:15</td>")
      << QStringLiteral("<td valign=top align=left width=72 nowrap>"
                        "<IMG src='gifs/velmora5_symbol-film.gif' Alt=\"Film\" align=top>"
                        "<IMG src='gifs/velmora5_symbol-bew3.gif' Alt=\"Empfehlenswert, Spannend\" align=top>"
                        "<IMG src='gifs/velmora5_symbol-bew4.gif' Alt=\"Tagestipp\" align=top></td>")
      << QStringLiteral("<td valign=top align=left><font face=Verdana color=#0000FF size=1>"
                        "<a href=\"%P%sendung.html?'Sendungsoptionen:%POS%'\"") + U + QStringLiteral("><b>Tatort</b></a></font></td>")
      << QStringLiteral("<td valign=top align=left><font face=Verdana size=1> Krimi</font></td>")
      << QStringLiteral("<td valign=top align=right></td>")
      << QStringLiteral("</tr>")
      // The news later on.
      << QStringLiteral("<tr>")
      << QStringLiteral("<td valign=top align=left><font face=Verdana size=1><B></font></td><td valign=top align=left><font face=Verdana size=1>")
      << QStringLiteral("22:00</td>")
      << QStringLiteral("<td valign=top align=left width=72 nowrap></td>")
      << QStringLiteral("<td valign=top align=left><font face=Verdana color=#0000FF size=1>"
                        "<a href=\"%P%sendung.html?'Sendungsoptionen:%1'\"").arg(tatort + 1) + U + QStringLiteral("><b>Tagesthemen</b></a></font></td>")
      << QStringLiteral("<td valign=top align=left><font face=Verdana size=1> </font></td>")
      << QStringLiteral("<td valign=top align=right></td>")
      << QStringLiteral("</tr>")
      << QStringLiteral("</table>") << QStringLiteral("</td></tr></table>") << QStringLiteral("</body>") << QStringLiteral("</html>");
    Vergleichen(QStringLiteral("aktuell.html"), Erwartet(z));

    // A day without broadcasts and without a known range asks for an update.
    auto& ard = *GemeinsamesModul::colAlleSender(1);
    ard.GueltigAb = 0;
    ard.GueltigBis = 0;
    bauer.ShowAktuell(1, daten.Heute() + 3);
    z = Kopf({QStringLiteral("Das Erste | Tagesprogramm Mittwoch, 05.03.2014"), QStringLiteral(" 8355584 "), QStringLiteral(" 1 "),
              QStringLiteral("20140305000000")});
    z << QStringLiteral("<font face=Verdana size=1>")
      << QStringLiteral("<table border=0 cellspacing=0 cellpadding=10 width=100%><tr><td>")
      << QStringLiteral("<table border=0 cellspacing=0 cellpadding=1>")
      << QStringLiteral("<tr><td valign=top align=left>")
      << QStringLiteral("<font face=Verdana size=1>")
      << QStringLiteral("<B>Keine Daten verfügbar..</B><BR>Führen Sie einen Download der TV-Daten durch, damit für diesen Sender "
                        "ebenfalls Daten heruntergeladen werden können.")
      << QStringLiteral("<br><br><IMG SRC='gifs\\velmora_symbol-mini-dreieck.gif' BORDER=0 Align='absbottom' ALT=''>"
                        "<A HREF='sendung.html?[StartFreshKick]'") + U + QStringLiteral("><b>TV-Update&nbsp;starten</b></A><br></font>")
      << QStringLiteral("</td></tr>")
      << QStringLiteral("</table>") << QStringLiteral("</td></tr></table>") << QStringLiteral("</body>") << QStringLiteral("</html>");
    Vergleichen(QStringLiteral("aktuell.html"), Erwartet(z));
}

TEST_F(Ganzseite, Tabelle)
{
    bauer.ShowTabelle(daten.Heute());
    const QString link = QStringLiteral("<a href=\"%P%sendung.html?'Sendungsoptionen:%POS%'\"") + U + QStringLiteral(" target='_top'>");
    const QString leer = QStringLiteral("<td height=50 background='gifs\\velmora5_background-tabspalte.jpg' valign=top align=left>"
                                        "<font face=Verdana size=1>&nbsp;</font></td>");
    QStringList zellen;
    zellen << QStringLiteral("<td width=120 height=50 bgcolor=#FFFFFF valign=top align=center><center>"
                             "<font face='Verdana,Arial,Helvetica,Sans-Serif' size=1 color=#000000>")
                  + link
                  + QStringLiteral("<font face=Verdana size=1 color=#000000><img src='gifs\\ard_gr.gif' alt='' border=0><br>"
                                   "<b>Tatort</b> | Krimi<br></font></a></font></center></td>");
    zellen << leer << leer << leer << leer;
    // The 20:00 block holds the running film.
    zellen << QStringLiteral("<td height=50 background='gifs\\velmora5_background-tabspalte.jpg' valign=top align=left>"
                             "<table border=0 cellspacing=0 cellpadding=0 width=100%>"
                             "<tr><td valign=top align=left width=34 bgcolor=#D0E0FF><font face=Verdana size=1>")
                  + link
                  + QStringLiteral("<b>20:15&nbsp;<br></b>"
                                   "<img src='gifs\\velmora_symbol-mini-film.gif' alt='Film' border=0>"
                                   "<img src='gifs\\velmora_symbol-mini-bew4.gif' alt='Tagestipp, Spannend' border=0>"
                                   "<img src='gifs\\velmora_symbol-mini-jetzt.gif' alt='Diese Sendung läuft im Moment.' border=0>"
                                   "</a></font></td>"
                                   "<td valign=top align=left bgcolor=#D0E0FF><font face=Verdana size=1>")
                  + link + QStringLiteral("<b>Tatort</b></a></font></td></tr></table></td>");
    zellen << leer << leer;
    QStringList zeilen;
    for (const QString& zelle : zellen)
        zeilen << QStringLiteral("<tr>") << zelle << QStringLiteral("</tr>");
    const QString name = QStringLiteral("<font face=Verdana size=2 color=#FFFFFF><b>Das Erste<br></b></font>");

    Vergleichen(QStringLiteral("tabelle.html"),
                Erwartet({QStringLiteral("<!--"), QStringLiteral("Tagesprogramm Sonntag, 02.03.2014"), QStringLiteral(" 179199 "),
                          QStringLiteral("02.03.2014"), QStringLiteral("//-->"), QString::fromLatin1(Meta),
                          QStringLiteral("<html><title>Das aktuelle Fernsehprogramm</title><head>"), QStringLiteral("</head>"),
                          QStringLiteral("<frameset rows='36,*' Border=0 FrameBorder=0 FrameSpacing=0>"),
                          QStringLiteral("    <frame name='FrameTop' SRC='tabelle-b.html' scrolling='no'>"),
                          QStringLiteral("    <frame name='FrameDaten' SRC='tabelle-d.html'>"), QStringLiteral("</frameset>"),
                          QStringLiteral("</html>")}));

    QStringList b{QString::fromLatin1(Meta),
                  QStringLiteral("<html><head><title></title>"),
                  QStringLiteral("<STYLE type=\"text/css\">"),
                  QStringLiteral("<!--"),
                  QStringLiteral("a.no_underline {text-decoration: none;}"),
                  QStringLiteral("BODY {}"),
                  QStringLiteral("//-->"),
                  QStringLiteral("</STYLE>"),
                  QStringLiteral("</head>"),
                  QStringLiteral("<body bgcolor=#FFBB02 text=#000000 link=#000000 vlink=#800080 topmargin=0 leftmargin=0 ") + QString::fromLatin1(Handler),
                  QStringLiteral("<table border=0 cellspacing=1 cellpadding=1 bgcolor=#000000 align=left width=1>"),
                  QStringLiteral("<tr>"),
                  QStringLiteral("<td width=120 height=34 bgcolor='#FFBB02' valign=center align=left>"),
                  QStringLiteral("<table border=0 cellspacing=0 cellpadding=0>"),
                  QStringLiteral("<tr><td width=2></td><td>"),
                  QStringLiteral("<A HREF=sendung.html?[GotoSenderWebseite:1]><IMG SRC='gifs\\ard.gif' border=0 align=middle></A></td><td width=2></td><td>"),
                  name,
                  QStringLiteral("</td></tr>"),
                  QStringLiteral("</table>"),
                  QStringLiteral("</td>"),
                  QStringLiteral("</tr>")};
    b << zeilen << QStringLiteral("</table>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;")
      << QStringLiteral("</body></html>");
    Vergleichen(QStringLiteral("tabelle-b.html"), Erwartet(b));

    QStringList d{QString::fromLatin1(Meta),
                  QStringLiteral("<HTML>"),
                  QStringLiteral("<HEAD>"),
                  QStringLiteral("<SCRIPT LANGUAGE='Javascript'>"),
                  QStringLiteral("leftFrame = parent.frames.FrameLeft; "),
                  QStringLiteral("topFrame = parent.frames.FrameTop; "),
                  QStringLiteral("function syncFrames()"),
                  QStringLiteral("{"),
                  QStringLiteral("  topFrame.document.body.scrollLeft = document.body.scrollLeft;"),
                  QStringLiteral("}"),
                  QStringLiteral("</SCRIPT>"),
                  QStringLiteral("<TITLE>Das aktuelle Fernsehprogramm</TITLE>"),
                  QStringLiteral("<STYLE type=\"text/css\">"),
                  QStringLiteral("<!--"),
                  QStringLiteral("a.no_underline {text-decoration: none;}"),
                  QStringLiteral("body {")};
    for (const char* s : Bildlaufleiste)
        d << QString::fromLatin1(s);
    // The stray quote after "leftmargin=0" is left out: it would swallow the attributes after it.
    d << QStringLiteral("}") << QStringLiteral("//-->") << QStringLiteral("</STYLE>") << QStringLiteral("</HEAD>")
      << QStringLiteral("<body bgcolor=#FFFEFF text=#000000 link=#000000 vlink=#800080 topmargin=0 leftmargin=0 onscroll='syncFrames()' ")
             + QString::fromLatin1(Handler)
      << QStringLiteral("<font face=Verdana size=1>")
      << QStringLiteral("<table border=0 cellspacing=1 cellpadding=1 bgcolor=#A6CAF0 width=1>") << zeilen << QStringLiteral("<tr>")
      << QStringLiteral("<td width=120 valign=center align=left bgcolor=#ffffff>") << QStringLiteral("<table border=0 cellspacing=0 cellpadding=0>")
      << QStringLiteral("<tr><td width=2></td><td>")
      << QStringLiteral("<img src='gifs\\velmora_senderlogoplatzhalter.gif' border=0 align=middle></td><td width=2></td><td>") << name
      << QStringLiteral("</td></tr>") << QStringLiteral("</table>") << QStringLiteral("</td>") << QStringLiteral("</tr>")
      << QStringLiteral("</table>") << QStringLiteral("</body>") << QStringLiteral("</html>");
    Vergleichen(QStringLiteral("tabelle-d.html"), Erwartet(d));
}

TEST_F(Ganzseite, Details)
{
    bool ohne = false;
    bauer.ShowSendungsDetails(tatort, ohne);
    QStringList z = Kopf({QStringLiteral("Das Erste | Tatort"), QStringLiteral(" 179199 "), QStringLiteral(" %POS% ")});
    z << QStringLiteral("<font face=Verdana size=1>")
      // Left column: the channel's large logo, then the options box.
      << QStringLiteral("<table border=0 width=100% height=100% cellspacing=0 cellpadding=0>")
      << QStringLiteral("<tr><td bgcolor=#D1DAD9 valign=top align=left>")
      << QStringLiteral("<table border=0 width=100% height=100% cellspacing=0 cellpadding=0>")
      << QStringLiteral("<tr><td valign=top align=left height=1>")
      << QStringLiteral("<table border=0 cellspacing=0 cellpadding=0 width=100%>")
      << QStringLiteral("<tr><td bgcolor=#ffffff width=200 height=120 align=center valign=center>")
      << QStringLiteral("<img src='%P%gifs\\ard_gr.gif' alt='' border=0></td></tr>")
      << QStringLiteral("</table>")
      << QStringLiteral("</td></tr>")
      << QStringLiteral("<tr><td valign=top align=left>")
      << Optionsbox()
      << QStringLiteral("</td></tr>")
      << QStringLiteral("</table>")
      << QStringLiteral("</td>")
      // Main column.
      << QStringLiteral("<td width=100% valign=top align=left>")
      << QStringLiteral("<table border=0 width=100% height=100% cellspacing=0 cellpadding=8>")
      << QStringLiteral("<tr><td valign=top align=left>")
      << QStringLiteral("<table border=0 width=100% cellspacing=0 cellpadding=0>")
      << QStringLiteral("<tr><td valign=top align=left>")
      << QStringLiteral("<font face=Verdana size=2>")
      // A blank between title and channel, so that the two do not run together.
      << QStringLiteral("<b>Tatort Das&nbsp;Erste |  <nobr>20:15</nobr></b>")
      << QStringLiteral("</td><td valign=top align=right>")
      << QStringLiteral("<IMG src='gifs/velmora5_symbol-film.gif' Alt=\"Film\" align=top>"
                        "<IMG src='gifs/velmora5_symbol-bew3.gif' Alt=\"Empfehlenswert, Spannend\" align=top>"
                        "<IMG src='gifs/velmora5_symbol-bew4.gif' Alt=\"Tagestipp\" align=top></td></tr>")
      << QStringLiteral("</table>")
      << QStringLiteral("<font face=Verdana size=1>")
      << QStringLiteral("<nobr>Länge: 90 Minuten</nobr> | <nobr>Datum: 02.03.2014</nobr> | <nobr>Beginn: 20:15</nobr> | "
                        "<nobr>Ende: 21:45</nobr><br><br>")
      << QStringLiteral("<font color=red><b>KRIMI</b></font> | <b>D</b> 2014<br><br>")
      << QStringLiteral("<b>Regie</b>: <a href='sendung.html?[SucheRegie:Tom%20Tykwer]'") + U
             + QStringLiteral("><font color=#000000>Tom Tykwer</font></a>  | <b>Darsteller</b>: "
                              "<a href='sendung.html?[SucheDarsteller:Axel%20Prahl]'")
             + U + QStringLiteral("><font color=#000000>Axel Prahl (Thiel)</font></a>, <a href='sendung.html?[SucheDarsteller:Jan%20Josef%20Liefers]'") + U
             + QStringLiteral("><font color=#000000>Jan Josef Liefers</font></a><br><br>")
      << QStringLiteral("Ein Fall. Altersempfehlung:&nbsp;ab&nbsp;12")
      << QStringLiteral("<br><br><a href='javascript:history.back()'") + U
             + QStringLiteral("><img src='gifs\\velmora_symbol-mini-dreieck2.gif' border=0 align='absbottom' alt=''>"
                              "<img src='%P%gifs\\velmora_space.gif' border=0 align='absbottom' alt='' width=1 height=0>"
                              "<b>zurück</b></a><br><br>")
      << QStringLiteral("</font>")
      // The rating box.
      << QStringLiteral("<table width=100% border=0 cellspacing=1 cellpadding=1>")
      << QStringLiteral("<tr height=62>")
      << QStringLiteral("<td bgcolor='#CCDDFE' valign=middle align=center width=50 height=48>")
      << QStringLiteral("<img src='gifs\\velmora_symbol-bew4.gif' alt='' border=0>")
      << QStringLiteral("</td>")
      << QStringLiteral("<td bgcolor=#A3BCEE valign=top >")
      << QStringLiteral("<font face=Verdana size=1>")
      << QStringLiteral("<b>&nbsp;&nbsp;Spannend</b>")
      << QStringLiteral("</font>")
      << QStringLiteral("<font face=Verdana size=1>&nbsp;</FONT>")
      << QStringLiteral("<table border=0 cellspacing=0 cellpadding=0>")
      << QStringLiteral("<tr>")
      << QStringLiteral("<td width=7></td>");
    for (const char* name : {"Action", "Humor"})
        z << QStringLiteral("<td bgcolor=#0286C6 Align=Center width=30 height=15>") << QStringLiteral("<font face=Verdana size=1 color='#FFFFFF'>")
          << QStringLiteral("<b>&nbsp;%1&nbsp;</b>").arg(QLatin1String(name)) << QStringLiteral("</font> ") << QStringLiteral("</td>")
          << QStringLiteral("<td width=2></td>");
    z << QStringLiteral("</tr>") << QStringLiteral("<tr>") << QStringLiteral("<td height=2></td>") << QStringLiteral("<td height=2></td>")
      << QStringLiteral("</tr>") << QStringLiteral("<tr>") << QStringLiteral("<td width=3></td>");
    for (const char* wert : {"2.gif' alt='Action:2' border=0>", "0.gif' alt='Humor:0' border=0>"})
        z << QStringLiteral("<td bgcolor=#FFFFFF Align=Center Valign=top>")
          << QStringLiteral("<img src='gifs\\velmora_symbol-bewpunkte") + QLatin1String(wert)
          << QStringLiteral("</td>") << QStringLiteral("<td width=2></td>");
    z << QStringLiteral("</tr>") << QStringLiteral("</table>") << QStringLiteral("</font>")
      << QStringLiteral("</td>") << QStringLiteral("</tr>") << QStringLiteral("</table>") << QStringLiteral("</td>") << QStringLiteral("</tr>")
      << QStringLiteral("</table>");
    Vergleichen(QStringLiteral("sendung.html"), Erwartet(z));
}

TEST_F(Ganzseite, Favoritenliste)
{
    const int32_t id = daten.MarkierungFuer(tatort, QStringLiteral("Wiederkehrend=0 OhneWiederholung=1 SenderEgal=0"), true);
    bauer.ShowFavoriten();
    QStringList z = Kopf({QStringLiteral("Sendungen auf der individuellen Favoritenliste"), QStringLiteral(" 10310182 ")});
    z << QStringLiteral("<font face='Verdana' size=1>")
      << QStringLiteral("<table border=0 cellspacing=0 cellpadding=10 width=100%><tr><td>")
      << QStringLiteral("<table border=0 cellspacing=0 cellpadding=1>")
      << QStringLiteral("<tr>")
      << QStringLiteral("<td><img src='%P%gifs\\velmora_space.gif' width=16 height=0 hspace=0 vspace=0 border=0 alt=''></td><td></td><td></td>"
                        "<td><img src='%P%gifs\\velmora_space.gif' width=72 height=0 hspace=0 vspace=0 border=0 alt=''></td>"
                        "<td><img src='%P%gifs\\velmora_space.gif' width=150 height=0 hspace=0 vspace=0 border=0 alt=''></td><td></td><td></td></tr>")
      << QStringLiteral("<tr>")
      << QStringLiteral("<td valign=top align=left><font face=Verdana size=1 color=#000000>"
                        "<img src='gifs/velmora_symbol-markierung.gif' alt='Diese Sendung befindet sich auf der Favoritenliste.' align=left>"
                        "<img src='gifs/velmora_symbol-jetzt.gif' alt='Diese Sendung läuft im Moment.' align=left></font></td>")
      // One line per cell.
      << QStringLiteral("<td valign=top align=left><font face=Verdana size=1 color=#000000><nobr>02.03.2014 So 20:15</nobr></font></td>")
      << QStringLiteral("<td valign=top align=left><font face=Verdana color=#000000 size=1 color=#000000>"
                        "<a href=\"sendung.html?[ShowTagesprogramm:ard]\"")
             + U
             + QStringLiteral("><font color=#000000><b>Das&nbsp;Erste</b></font></a></font></td>")
      << QStringLiteral("<td valign=top align=left width=72>"
                              "<IMG src='gifs/velmora5_symbol-film.gif' Alt=\"Film\" align=top>"
                              "<IMG src='gifs/velmora5_symbol-bew3.gif' Alt=\"Empfehlenswert, Spannend\" align=top>"
                              "<IMG src='gifs/velmora5_symbol-bew4.gif' Alt=\"Tagestipp\" align=top></td>")
      << QStringLiteral("<td valign=top align=left><font face=Verdana color=#0000FF size=1>"
                              "<a href=\"%P%sendung.html?'Sendungsoptionen:%POS%'\"")
             + U
             + QStringLiteral("><font face=Verdana color=#0000FF size=1><b>Tatort</B></font></a> </font></td>")
      << QStringLiteral("<td valign=top align=left><font face=Verdana size=1 color=#000000> Krimi</font></td>")
      << QStringLiteral("<td valign=top align=right><nobr><a HREF='sendung.html?[AusFavoritenListeNichtErinnern:%ID%]'")
             + U
             + QStringLiteral("><img src='gifs/velmora_fav_erinnern1.gif' alt='An diese Sendung wird erinnert.' align=left border=0></a> "
                              "<font face=Verdana size=1 color=#000000><a HREF='sendung.html?[AusFavoritenListeEntfernen:%ID%]'")
             + U
             + QStringLiteral("><img src='gifs/velmora_fav_entfernen.gif' alt='Diese Sendung von der Favoritenliste entfernen.' align=left border=0>"
                              "</a> </nobr></td></tr>")
      << QStringLiteral("</table>")
      << QStringLiteral("<font face=Verdana size=1>")
      << QStringLiteral("<br>");
    for (const auto& [befehl, text] : {std::pair{"NeuerSuchEintragInFavoritenListe", "Neue&nbsp;Sendung&nbsp;hinzufügen"},
                                       std::pair{"SortFavoritenListeNachTitel", "Nach&nbsp;Sendungstitel&nbsp;umsortieren"},
                                       std::pair{"Find", "Diese&nbsp;Seite&nbsp;durchsuchen"},
                                       std::pair{"AlteAusFavoritenListeEntfernen", "Vergangene&nbsp;Tage&nbsp;entfernen"},
                                       std::pair{"AlleAusFavoritenListeEntfernen", "Alle&nbsp;Sendungen&nbsp;entfernen"}})
        z << QStringLiteral("<img src='gifs\\velmora_symbol-mini-dreieck.gif' border=0 Align='absbottom' ALT=''><A HREF='sendung.html?[")
                 + QLatin1String(befehl) + QStringLiteral("]'\"") + U + QStringLiteral("><b>") + QString::fromUtf8(text)
                 + QStringLiteral("</b></a><br> ");
    z << QStringLiteral("<br></font>") << QStringLiteral("</td></tr></table>") << QStringLiteral("</body>") << QStringLiteral("</html>");
    Vergleichen(QStringLiteral("favoriten.html"), Erwartet(z, id));
}

// A past, a later-today and a next-day hit, one of them a favourite, the row limit reached.
TEST_F(Ganzseite, Suche)
{
    Einstellungen.MaximalAnzahlDatensätze = 3;
    Einstellungen.SuchbegriffeMarkieren = true;
    Einstellungen.ShowSOErinnern = Einstellungen.ShowSOOutlook = Einstellungen.ShowSOFavoritenliste = true;
    Einstellungen.ShowSOArchivieren = true;
    const int32_t vorhin = daten.SendungAnlegen(QStringLiteral("ard"), daten.Um(16, 0), daten.Um(17, 30), QStringLiteral("Krimi am Nachmittag"),
                                                {{"KzFilm", Variant(true)},
                                                 {"Bewertung", Variant(int32_t(4))},
                                                 {"KurzBeschreibung", Variant(QStringLiteral("Ein Krimi aus Köln"))}});
    const int32_t nachts = daten.SendungAnlegen(QStringLiteral("ard"), daten.Um(22, 30), daten.Um(23, 30), QStringLiteral("Krimi zur Nacht"));
    const int32_t montag = daten.SendungAnlegen(QStringLiteral("ard"), daten.Um(20, 15, 1), daten.Um(21, 45, 1), QStringLiteral("Krimi am Montag"),
                                                {{"KzFilm", Variant(true)}, {"Bewertung", Variant(int32_t(4))}, {"Aktualisierung", Variant(int32_t(2))}});
    daten.SendungAnlegen(QStringLiteral("ard"), daten.Um(20, 15, 2), daten.Um(21, 45, 2), QStringLiteral("Krimi am Dienstag"));
    GemeinsamesModul::FavoritenPosListe = QString::number(nachts);

    EXPECT_TRUE(bauer.ShowSuche(QStringLiteral("Krimi"), QString(), QString(), QStringLiteral("Sendung")));
    QStringList z = Kopf({QStringLiteral("Ergebnisse der Suche nach \"Krimi\""), QStringLiteral(" 10310182 "), QStringLiteral("Krimi"),
                          QString(), QString(), QStringLiteral("Sendung")});
    z << QStringLiteral("<font face=Verdana size=1>") << QStringLiteral("<table border=0 cellspacing=0 cellpadding=10 width=100%><tr><td>")
      << QStringLiteral("<table border=0 cellspacing=0 cellpadding=1>") << QStringLiteral("<tr>")
      << QStringLiteral("<td><img src='%P%gifs\\velmora_space.gif' width=16 height=0 hspace=0 vspace=0 border=0 alt=''></td><td></td><td></td>"
                        "<td><img src='%P%gifs\\velmora_space.gif' width=72 height=0 hspace=0 vspace=0 border=0 alt=''></td>"
                        "<td><img src='%P%gifs\\velmora_space.gif' width=150 height=0 hspace=0 vspace=0 border=0 alt=''></td><td></td><td></td></tr>");
    const QString krimi = QStringLiteral("<span style='background-color: #FFFF00'>Krimi</span>");
    // Cells 1 to 7 of a row in its colour.
    auto zeile = [&](int32_t pos, const QString& farbe, const QString& status, const QString& zeit, const QString& symbole,
                     const QString& titel, const QString& zusatz) {
        const QString schrift = QStringLiteral("<font face=Verdana size=1 color=") + farbe + QStringLiteral(">");
        const QString link = farbe == QLatin1String("#000000") ? QStringLiteral("#0000FF") : farbe;
        z << QStringLiteral("<tr>") << QStringLiteral("<td valign=top align=left>")
          << schrift + status + QStringLiteral("</font></td><td valign=top align=left>") + schrift
          << QStringLiteral("<nobr>") + zeit + QStringLiteral("</nobr>") << QStringLiteral("</font>") << QStringLiteral("</td>")
          << QStringLiteral("<td valign=top align=left>") + schrift + QStringLiteral("<a href=\"sendung.html?[ShowTagesprogramm:ard]\"") + U
                 + QStringLiteral("><font color=#000000><b>Das&nbsp;Erste</b></font></a></font></td>")
          << QStringLiteral("<td valign=top align=left width=72>") + symbole + QStringLiteral("</td>")
          << QStringLiteral("<td valign=top align=left><a href=\"%P%sendung.html?'Sendungsoptionen:%1;4B72696D69'\"").arg(pos) + U
                 + QStringLiteral("><font face=Verdana color=") + link + QStringLiteral(" size=1><b>") + titel
                 + QStringLiteral("</B></font></a></td>")
          << QStringLiteral("<td valign=top align=left>") + schrift + QStringLiteral(" ") + zusatz + QStringLiteral("</font></td>")
          << QStringLiteral("<td valign=top align=right></td>") << QStringLiteral("</tr>");
    };
    // Over: grey, the title too, and without its film and rating symbols.
    zeile(vorhin, QStringLiteral("#909090"), QString(), QStringLiteral("02.03.2014 So 16:00"), QString(), krimi + QStringLiteral(" am Nachmittag"),
          QStringLiteral("Ein ") + krimi + QStringLiteral(" aus Köln"));
    zeile(nachts, QStringLiteral("#000000"),
          QStringLiteral("<IMG src='gifs/velmora_symbol-kalender.gif' Alt='Diese Sendung läuft heute noch.' align=left>"
                         "<img src='gifs/velmora_symbol-markierung.gif' alt='Diese Sendung befindet sich auf der Favoritenliste.' align=left>"),
          QStringLiteral("02.03.2014 So 22:30"), QString(), krimi + QStringLiteral(" zur Nacht"), QString());
    z << QStringLiteral("<tr>")
      << QStringLiteral("<td colspan=100 height=3 align=left valign=top><img src='gifs/velmora5_htrenner.gif' width=100% height=3></td>")
      << QStringLiteral("</tr>");
    zeile(montag, QStringLiteral("#000000"),
          QStringLiteral("<img src='gifs/velmora_symbol-aktualisierung.gif' Alt='Diese Sendung wurde aktualisiert.' align=left>"),
          QStringLiteral("03.03.2014 Mo 20:15"),
          QStringLiteral("<IMG src='gifs/velmora5_symbol-film.gif' Alt=\"Film\" align=top>"
                         "<IMG src='gifs/velmora5_symbol-bew3.gif' Alt=\"Empfehlenswert\" align=top>"
                         "<IMG src='gifs/velmora5_symbol-bew4.gif' Alt=\"Tagestipp\" align=top>"),
          krimi + QStringLiteral(" am Montag"), QString());
    QString fuss = QStringLiteral("<font face=Verdana size=1><br>Das Ergebnis wurde auf 3 Einträge begrenzt.<br><br>");
    for (const auto& [befehl, text] : {std::pair{"Weckora:seite;ZurFavoritenliste", "An&nbsp;Sendungen&nbsp;erinnern"},
                                       std::pair{"Outlook:seite", "Sendungen&nbsp;nach&nbsp;Outlook"},
                                       std::pair{"FavoritenListe:seite;ZurFavoritenliste", "Sendungen&nbsp;zur&nbsp;Favoritenliste"},
                                       std::pair{"ArchivHinzu:seite;ZumArchiv", "Sendungen&nbsp;archivieren"},
                                       std::pair{"Find", "Diese&nbsp;Seite&nbsp;durchsuchen"}})
        fuss += QStringLiteral("<img src='gifs\\velmora_symbol-mini-dreieck.gif' border=0 align='absbottom' ALT=''><A HREF='sendung.html?[")
                + QLatin1String(befehl) + QStringLiteral("]'\"") + U + QStringLiteral("><b>") + QString::fromUtf8(text)
                + QStringLiteral("</b></a><br> ");
    z << QStringLiteral("</table>") << fuss + QStringLiteral("<br></font>") << QStringLiteral("</td></tr></table>") << QStringLiteral("</body>")
      << QStringLiteral("</html>");
    Vergleichen(QStringLiteral("suche.html"), Erwartet(z));
}

TEST_F(Ganzseite, StartseiteTippUndFavoriten)
{
    daten.MarkierungFuer(tatort);
    GemeinsamesModul::FavoritenPosListe = QString::number(tatort);
    bauer.ShowUebersicht(daten.Heute(), false);
    QStringList kopf = Kopf({});
    kopf = kopf.mid(2, 18);   // lines 1 to 18 of the skeleton: META line to "</head>"
    const QString link = QStringLiteral("<a href=\"%P%sendung.html?'Sendungsoptionen:%POS%'\"") + U + QStringLiteral(">");
    const QString sender = QStringLiteral("<a href=\"sendung.html?[ShowTagesprogramm:ard]\"") + U + QStringLiteral("><font color=#000000>ard");

    // The day's tip: the rated-4 crime film, with the channel's large logo.
    QStringList t = kopf;
    t << QStringLiteral("<body background='gifs\\velmora5_background-vorschau.jpg' bgcolor=#FFFEFF text=#000000 link=#0000FF vlink=#800080 "
                        "topmargin=0 leftmargin=0 bottommargin=0 rightmargin=0 ") + QString::fromLatin1(Handler)
      << QStringLiteral("<table border=0 cellspacing=0 cellpadding=0 width=100% height=100%>") << QStringLiteral("<tr>")
      << QStringLiteral("<td valign=top align=left>")
      << link + QStringLiteral("<table border=0 cellspacing=0 cellpadding=0>")
      << QStringLiteral("<tr><td bgcolor=#ffffff width=130 height=99 align=center valign=center>")
      << QStringLiteral("<img src='%P%gifs\\velmora_space.gif' width=120 height=0 border=0 alt=''><br>"
                        "<img  src='%P%gifs\\ard_gr.gif' alt='' border=0></td></tr>")
      << QStringLiteral("</table>")
      << QStringLiteral("</a></td>")
      << QStringLiteral("<td valign=top align=left width=100%><table border=0 cellspacing=0 cellpadding=0 width=100% height=100%>")
      << QStringLiteral("<tr><td width=4 height=4></td><td></td><td width=4></td></tr>")
      << QStringLiteral("<tr><td></td><td align=left valign=top>")
      << QStringLiteral("<table border=0 cellspacing=0 cellpadding=0 width=100% height=100%>") << QStringLiteral("<tr>")
      << QStringLiteral("<td align=left valign=top>")
      << QStringLiteral("<img src='gifs\\velmora_symbol-bew3.gif' align=bottom></td>")
      << QStringLiteral("<td align=left valign=center width=100%>")
      << QStringLiteral("<font face=Verdana size=4 color=#FF0000><b>&nbsp;TAGESTIPP&nbsp;")
      << QStringLiteral("</b></font>") << QStringLiteral("</td>") << QStringLiteral("<td align=right valign=center>")
      << QStringLiteral("<font face=Verdana size=2 color=#000000><b>20.15&nbsp;Uhr&nbsp;|&nbsp;") + sender + QStringLiteral("</a></b></font>")
      << QStringLiteral("</td>") << QStringLiteral("</tr>") << QStringLiteral("<tr>") << QStringLiteral("<td align=left valign=top colspan=3>")
      << QStringLiteral("<font face=Verdana size=2><b>Tatort</b></font>")
      << QStringLiteral("</td>") << QStringLiteral("</tr>") << QStringLiteral("<tr>")
      << QStringLiteral("<td height=100% align=left valign=top colspan=3>")
      << QStringLiteral("<font face=Verdana size=1>Ein Fall.<br>") + link + QStringLiteral("<font face=Verdana size=1><b>mehr..</b></font></a><br></font>")
      << QStringLiteral("</td>") << QStringLiteral("</tr>") << QStringLiteral("</table>") << QStringLiteral("</td>") << QStringLiteral("</tr>")
      << QStringLiteral("</table>") << QStringLiteral("</td>") << QStringLiteral("</tr>") << QStringLiteral("</table></body>")
      << QStringLiteral("</html>");
    Vergleichen(QStringLiteral("startseite0.html"), Erwartet(t));

    // Today's marks.
    QStringList f = kopf;
    f << QStringLiteral("<body bgcolor=#FFFEFF text=#000000 link=#0000FF vlink=#800080 topmargin=0 leftmargin=0 bottommargin=0 rightmargin=0 ")
             + QString::fromLatin1(Handler)
      << QStringLiteral("<font face=Verdana size=1 color=#000000>") << QStringLiteral("<table border=0 cellspacing=1 cellpadding=0 width=100%>")
      << QStringLiteral("<tr><td valign=top align=right><font face=Verdana size=1>20:15</font></td><td valign=top align=left>")
      << QStringLiteral("<font face=Verdana size=1>&nbsp;") + sender + QStringLiteral("</a>&nbsp;")
      << QStringLiteral("</font></td>")
      << QStringLiteral("<td valign=top align=left><font face=Verdana size=1>"
                        "<img src='gifs\\velmora_symbol-mini-jetzt.gif' alt='Diese Sendung läuft im Moment.' border=0>"
                        "<img src='gifs\\velmora_symbol-mini-markierung.gif' alt='Diese Sendung befindet sich auf der Favoritenliste.' border=0>"
                        "<img src='gifs\\velmora_symbol-mini-film.gif' alt='Film' border=0>"
                        "<img src='gifs\\velmora_symbol-mini-bew4.gif' alt='Tagestipp, Spannend' border=0></font></td>")
      << QStringLiteral("<td valign=top align=left width=100%>")
      << link + QStringLiteral("<font face=Verdana size=1><b>Tatort</b><br></font></a></td></tr>")
      << QStringLiteral("<tr><td valign=top align=left colspan=3><a HREF='sendung.html?[ShowFavoritenliste]'") + U
             + QStringLiteral("><font face=Verdana size=1><b>mehr..</b></font></a></td></tr>")
      << QStringLiteral("</table>") << QStringLiteral("</font>") << QStringLiteral("</body>") << QStringLiteral("</html>");
    Vergleichen(QStringLiteral("startseite1.html"), Erwartet(f));
}

TEST_F(Ganzseite, Startseite)
{
    // Box 1 finds the film, box 2 nothing.
    ModulMain::colFinder.Add(cFinder{QStringLiteral("Übersicht1-Finder"), QStringLiteral("Filme heute"),
                                     QStringLiteral("Select * from Sendungen Where Pos=%1").arg(tatort)},
                             QStringLiteral("Übersicht1-Finder"));
    ModulMain::colFinder.Add(cFinder{QStringLiteral("Übersicht2-Finder"), QStringLiteral("Nichts"), QStringLiteral("Select * from Sendungen Where Pos=0")},
                             QStringLiteral("Übersicht2-Finder"));
    rahmen.browserBreite = 934;   // W = 300
    bauer.ShowUebersicht(daten.Heute(), false);
    ASSERT_TRUE(rahmen.fehlertexte.isEmpty()) << rahmen.fehlertexte.join(QLatin1Char('\n')).toStdString();

    const QString B = QStringLiteral("<tr><td width=1 height=1 bgcolor=#A6CAF0></td><td bgcolor=#A6CAF0></td><td width=1 bgcolor=#A6CAF0></td></tr>");
    const QString Bs = QStringLiteral("<tr><td width=1 height=1 bgcolor=#A6CAF0><img src='%P%gifs\\velmora_space.gif' height=1 width=1></td>"
                                      "<td bgcolor=#A6CAF0></td><td width=1 bgcolor=#A6CAF0></td></tr>");
    const QString V = QStringLiteral("<td width=9 align=left valign=top background='gifs/velmora5_vtrenner.gif'></td>");
    const QString link = QStringLiteral("<a href=\"%P%sendung.html?'Sendungsoptionen:%POS%'\"") + U + QStringLiteral(">");
    const QString sender = QStringLiteral("<a href=\"sendung.html?[ShowTagesprogramm:ard]\"") + U + QStringLiteral(">");
    const QString jetzt = QStringLiteral("<img src='gifs\\velmora_symbol-mini-jetzt.gif' alt='Diese Sendung läuft im Moment.' border=0>");
    const QString film = QStringLiteral("<img src='gifs\\velmora_symbol-mini-film.gif' alt='Film' border=0>");
    const QString bew = QStringLiteral("<img src='gifs\\velmora_symbol-mini-bew4.gif' alt='Tagestipp, Spannend' border=0>");
    const auto unten = [](QString s) { return s.replace(QLatin1String("<img "), QLatin1String("<img align=bottom ")); };

    QStringList z{QStringLiteral("<!--"), QStringLiteral("Überblick - Sonntag 02.03.2014"), QStringLiteral(" 179199 "), QStringLiteral("02.03.2014"),
                  QStringLiteral("//-->")};
    z << Kopf({}).mid(2, 17);   // META line to "</style>"
    QString handler = QString::fromLatin1(Handler);
    handler.chop(1);
    z << QStringLiteral("<script type=\"text/javascript\">") << QStringLiteral(" function einblenden(elementname)")
      << QStringLiteral("  {document.getElementById(elementname).style.display='block';}") << QStringLiteral(" function ausblenden(elementname)")
      << QStringLiteral("  {document.getElementById(elementname).style.display='none';}") << QStringLiteral("</script>") << QStringLiteral("</head>")
      << QStringLiteral("<body style=\"background-image: url(gifs/velmora5_background-offset.jpg);background-attachment:fixed;\" "
                        "bgcolor=#FFFEFF text=#000000 link=#0000FF vlink=#800080 topmargin=0 leftmargin=0 bottommargin=0 rightmargin=0 ")
             + handler + QStringLiteral(" onload=\"javascript:einblenden('jetzt');ausblenden('gleich');ausblenden('2015');ausblenden('2200');\">")
      << QStringLiteral("<font face=Verdana size=1>") << QStringLiteral("<table border=0 cellspacing=0 cellpadding=0 width=100% height=100%>")
      << QStringLiteral("<tr><td height=3></td></tr>") << QStringLiteral("<tr>") << QStringLiteral("<td width=3></td>")
      << QStringLiteral("<td align=left valign=top colspan=3>") << QStringLiteral("<table border=0 cellspacing=0 cellpadding=0 width=100%>") << B
      << QStringLiteral("<tr><td width=1 bgcolor=#A6CAF0></td>")
      << QStringLiteral("<td><iframe src='startseite0.html' height=99 width=100% frameborder=0 marginwidth=0 marginheight=10></iframe>")
      << QStringLiteral("</td>") << QStringLiteral("<td width=1 bgcolor=#A6CAF0></td></tr>") << B << QStringLiteral("</table>") << QStringLiteral("</td>")
      << V << QStringLiteral("<td align=left valign=top>") << QStringLiteral("<table border=0 cellspacing=0 cellpadding=0 width=100%>") << B
      << QStringLiteral("<tr><td width=1 height=20 bgcolor=#A6CAF0></td>") << QStringLiteral("<td bgcolor=#FFBB02>")
      << QStringLiteral("<font face=Verdana size=2 color=#FFFFFF>") << QStringLiteral("<b>Favoritenliste heute</b>") << QStringLiteral("</font>")
      << QStringLiteral("</td><td width=1 bgcolor=#A6CAF0></td>") << QStringLiteral("</tr>") << B << QStringLiteral("<tr><td width=1 bgcolor=#A6CAF0></td>")
      << QStringLiteral("<td><iframe src='startseite1.html' height=78 width=100% frameborder=0 marginwidth=0 marginheight=10></iframe>")
      << QStringLiteral("</td>") << QStringLiteral("<td width=1 bgcolor=#A6CAF0></td></tr>") << B << QStringLiteral("</table>") << QStringLiteral("</td>")
      << QStringLiteral("<td width=3></td>") << QStringLiteral("</tr>")
      << QStringLiteral("<tr>") << QStringLiteral("<td width=3></td>") << QStringLiteral("<td height=3 colspan=3></td>") << V << QStringLiteral("<td width=3></td>")
      << QStringLiteral("</tr>") << QStringLiteral("<tr>") << QStringLiteral("<td width=3></td>") << QStringLiteral("<td align=left valign=top height=100% width=300>");

    // Finder box 1: the film, featured and listed.
    z << QStringLiteral("<table border=0 cellspacing=0 cellpadding=0 width=100% height=100%>") << Bs << QStringLiteral("<tr><td width=1 height=20 bgcolor=#A6CAF0></td>")
      << QStringLiteral("<td bgcolor=#FFBB02>")
      << QStringLiteral("<nobr><font face=Verdana size=2 color=#FFFFFF><b>Filme heute</b></font><a HREF='sendung.html?[FinderDefinieren]' ") + U
             + QStringLiteral("><font face=Verdana size=1 color=#FFFFFF><b>&nbsp;|&nbsp;ändern</b></font></a></nobr></td><td width=1 bgcolor=#A6CAF0></td>")
      << QStringLiteral("</tr>") << B << QStringLiteral("<tr><td width=1 bgcolor=#A6CAF0></td>") << QStringLiteral("<td valign=top align=left>")
      << QStringLiteral("<table border=0 cellspacing=0 cellpadding=0 width=100%>")
      << QStringLiteral("<tr><td valign=top align=left colspan=5>") << QStringLiteral("<table border=0 cellspacing=0 cellpadding=0 width=100% height=70>")
      << QStringLiteral("<tr>") << QStringLiteral("<td valign=top align=left>") << QStringLiteral("<table border=0 cellspacing=0 cellpadding=0>")
      << QStringLiteral("<tr><td bgcolor=#ffffff width=60 height=40 align=center valign=center>")
      << QStringLiteral("<img src='%P%gifs\\velmora_space.gif' width=60 height=0 border=0 alt=''><br>") + link
             + QStringLiteral("<img src='%P%gifs\\ard.gif' alt='' border=0></a></td></tr>")
      << QStringLiteral("</table>") << QStringLiteral("</td>")
      << QStringLiteral("<td><font face=Verdana size=1>&nbsp;</font></td><td valign=top align=left width=100%><font face=Verdana size=1>20:15 Uhr | ")
             + sender + QStringLiteral("<font color=#000000>ard</font></a><br>") + unten(jetzt) + unten(film) + unten(bew) + link
             + QStringLiteral("<b>Tatort</b>")
      << QStringLiteral("</a>") << QStringLiteral("<br>Krimi") << QStringLiteral("</font></td></tr>")
      << QStringLiteral("<tr height=100%><td valign=top align=left colspan=3>") << QStringLiteral("<font face=Verdana size=1><br></font></td></tr>")
      << QStringLiteral("<tr><td width=100% height=3 align=left valign=top colspan=3 background='gifs/velmora5_htrenner.gif'></td></tr>")
      << QStringLiteral("</table>") << QStringLiteral("</td></tr>")
      << QStringLiteral("<tr><td valign=top align=left>") << sender + QStringLiteral("<font face=Verdana size=1 color=#000000>ard</font></a></td>")
      << QStringLiteral("<td><font face=Verdana size=1>&nbsp;</font></td>") << QStringLiteral("<td valign=top align=left>")
      << QStringLiteral("<font face=Verdana size=1>20:15") << QStringLiteral("</font></td>")
      << QStringLiteral("<td valign=top align=left><font face=Verdana size=1>") + jetzt + film + bew + QStringLiteral("</font></td>")
      << QStringLiteral("<td valign=top align=left width=100%>") << link + QStringLiteral("<font face=Verdana size=1><b>Tatort</b></font></a></td>")
      << QStringLiteral("</tr>")
      << QStringLiteral("</table>") << QStringLiteral("</td>") << QStringLiteral("<td width=1 bgcolor=#A6CAF0></td></tr>") << B << QStringLiteral("</table>");
    z << QStringLiteral("</td>") << V << QStringLiteral("<td align=left valign=top height=100% width=300>");

    // Finder box 2: nothing found.
    z << QStringLiteral("<table border=0 cellspacing=0 cellpadding=0 width=100% height=100%>") << B << QStringLiteral("<tr><td width=1 height=20 bgcolor=#A6CAF0></td>")
      << QStringLiteral("<td bgcolor=#FFBB02>") << QStringLiteral("<nobr><font face=Verdana size=2 color=#FFFFFF>")
      << QStringLiteral("<b>Nichts</b></font><a HREF='sendung.html?[FinderDefinieren]' ") + U
             + QStringLiteral("><font face=Verdana size=1 color=#FFFFFF><b>&nbsp;|&nbsp;ändern</b>")
      << QStringLiteral("</font></a></nobr></td><td width=1 bgcolor=#A6CAF0></td>")
      << QStringLiteral("</tr>") << Bs << QStringLiteral("<tr><td width=1 bgcolor=#A6CAF0></td>") << QStringLiteral("<td valign=top align=left>")
      << QStringLiteral("<table border=0 cellspacing=0 cellpadding=0 width=100%>") << QStringLiteral("<tr><td valign=top align=left>")
      << QStringLiteral("<font face=Verdana size=1 color=#000000>") << QStringLiteral("Keine Sendungen gefunden.") << QStringLiteral("</font>")
      << QStringLiteral("</td></tr>")
      << QStringLiteral("</table>") << QStringLiteral("</td>") << QStringLiteral("<td width=1 bgcolor=#A6CAF0></td></tr>") << B << QStringLiteral("</table>");
    z << QStringLiteral("</td>") << V << QStringLiteral("<td align=left valign=top height=100%>");

    // "Was läuft?": the film now and at 20:15, nothing later.
    const char* const starts[4] = {
        "&nbsp;<a href=\"javascript:einblenden('jetzt');ausblenden('gleich');ausblenden('2015');ausblenden('2200');\" ",
        "&nbsp;<a href=\"javascript:ausblenden('jetzt');einblenden('gleich');ausblenden('2015');ausblenden('2200');\" ",
        "&nbsp;<a href=\"javascript:ausblenden('jetzt');ausblenden('gleich');einblenden('2015');ausblenden('2200');\" ",
        "&nbsp;<a href=\"javascript:ausblenden('jetzt');ausblenden('gleich');ausblenden('2015');einblenden('2200');\" "};
    const char* const aktiv[4] = {" color=#FFFFFF><b><i>jetzt</i>&nbsp;|</b></font></a>", " color=#FFFFFF><b><i>gleich</i>&nbsp;|</b></a>",
                                  " color=#FFFFFF><b><i>20:15</i>&nbsp;|</b></a>", " color=#FFFFFF><b><i>22:00</i>&nbsp;</b></a>"};
    const char* const passiv[4] = {" color=#0000FF><b>jetzt&nbsp;|</b></font></a>", " color=#0000FF><b>gleich&nbsp;|</b></a>",
                                   " color=#0000FF><b>20:15&nbsp;|</b></a>", " color=#0000FF><b>22:00&nbsp;</b></a>"};
    const char* const ids[4] = {"jetzt", "gleich", "2015", "2200"};
    for (int l = 0; l < 4; ++l) {
        QString tabs;
        for (int t = 0; t < 4; ++t)
            tabs += QString::fromLatin1(starts[t]) + U + QStringLiteral("><font face=Verdana size=1") + QString::fromLatin1(t == l ? aktiv[t] : passiv[t]);
        z << QStringLiteral("<div id='%1'>").arg(QLatin1String(ids[l])) << QStringLiteral("<table border=0 cellspacing=0 cellpadding=0 width=100% height=100%>")
          << QStringLiteral("<tr><td width=1 height=1 bgcolor=#A6CAF0><img src='%P%gifs\\velmora_space.gif' height=1 width=1></td><td bgcolor=#A6CAF0></td>"
                            "<td width=1 bgcolor=#A6CAF0><img src='%P%gifs\\velmora_space.gif' height=1 width=1></td></tr>")
          << QStringLiteral("<tr><td width=1 height=20 bgcolor=#A6CAF0></td>") << QStringLiteral("<td bgcolor=#FFBB02>")
          << QStringLiteral("<font face=Verdana size=2 color=#FFFFFF>") << QStringLiteral("<nobr><b>Was läuft?</b>&nbsp;&nbsp;") + tabs + QStringLiteral("</nobr></font>")
          << QStringLiteral("</td><td width=1 bgcolor=#A6CAF0></td>") << QStringLiteral("</tr>") << B << QStringLiteral("<tr><td width=1 bgcolor=#A6CAF0></td>")
          << QStringLiteral("<td align=left valign=top>") << QStringLiteral("<table border=0 cellspacing=1 cellpadding=0 width=100%>");
        if (l == 0 || l == 2) {
            // The name cell is closed once, and the time cell with "</td>".
            z << QStringLiteral("<tr><td valign=top align=left>") << sender + QStringLiteral("<font face=Verdana size=1 color=#000000>ard")
              << QStringLiteral("</font></a>") << QStringLiteral("</td>") << QStringLiteral("<td><font face=Verdana size=1>&nbsp;</font></td>")
              << QStringLiteral("<td valign=top align=left>") << QStringLiteral("<font face=Verdana size=1>20:15") << QStringLiteral("</font></td>")
              << QStringLiteral("<td valign=top align=left><font face=Verdana size=1>") + (l == 0 ? QString() : jetzt) + film + bew + QStringLiteral("</font></td>")
              << QStringLiteral("<td valign=top align=left width=100%>")
              << QStringLiteral("<font face=Verdana size=1>") + link + QStringLiteral("<font face=Verdana size=1><b>Tatort</b></font></a></td></tr>");
        }
        z << QStringLiteral("</table>") << QStringLiteral("</td>") << QStringLiteral("<td width=1 bgcolor=#A6CAF0></td></tr>") << B << QStringLiteral("</table>");
        if (l < 3)
            z << QStringLiteral("<table><tr><td height=3></td></tr></table>");
        z << QStringLiteral("</div>");
    }
    z << QStringLiteral("</td>") << QStringLiteral("<td></td>") << QStringLiteral("</tr>") << QStringLiteral("<tr><td height=3></td></tr>")
      << QStringLiteral("</table>") << QStringLiteral("</body>") << QStringLiteral("</html>");
    Vergleichen(QStringLiteral("startseite.html"), Erwartet(z));
}

TEST_F(Ganzseite, Vorschau)
{
    bauer.ShowVorschauseite(tatort);
    QStringList z{QStringLiteral("<!--"), QStringLiteral(" %POS% "), QStringLiteral("//-->")};
    z << Kopf({}).mid(2, 18)
      << QStringLiteral("<body background='gifs\\velmora5_background-vorschau.jpg' bgcolor=#FFFEFF text=#000000 link=#0000FF vlink=#800080 "
                        "topmargin=0 leftmargin=0 bottommargin=0 rightmargin=0 ") + QString::fromLatin1(Handler)
      << QStringLiteral("<table border=0 cellspacing=0 cellpadding=0 width=100% height=100%>") << QStringLiteral("<tr>")
      << QStringLiteral("<td valign=top align=left>") << QStringLiteral("</td>")
      << QStringLiteral("<td valign=top align=left width=100%><table border=0 cellspacing=0 cellpadding=0 width=100% height=100%>")
      << QStringLiteral("<tr><td width=4 height=4></td><td></td><td width=4></td></tr>") << QStringLiteral("<tr><td></td><td align=left valign=top>")
      << QStringLiteral("<table border=0 cellspacing=0 cellpadding=0 width=100% height=100%>") << QStringLiteral("<tr>")
      << QStringLiteral("<td align=left valign=top>") << QStringLiteral("<font face=Verdana size=1><b>Tatort</b></font>")
      << QStringLiteral("<font face=Verdana size=1><br><nobr><font color=red><b>KRIMI</b></font> |</nobr>")
      << QStringLiteral("<nobr>Das&nbsp;Erste |</nobr> <nobr>So 20:15 |</nobr> <nobr>02.03.2014 |</nobr> <nobr>D 2014 |</nobr> ")
      << QStringLiteral("<nobr>90 Minuten |</nobr> <a href=\"%P%sendung.html?'Sendungsoptionen:%POS%'\"") + U
             + QStringLiteral("><b>mehr..</b></a><br></font></td>")
      // The older rating pictures come after the technical symbols, without the review.
      << QStringLiteral("<td align=right valign=top><IMG src='gifs/velmora5_symbol-film.gif' Alt=\"Film\" align=top>"
                        "<IMG src='gifs/velmora_symbol-bew3.gif' Alt=\"Empfehlenswert\" align=top>"
                        "<IMG src='gifs/velmora_symbol-bew4.gif' Alt=\"Tagestipp\" align=top></td>")
      << QStringLiteral("</tr>") << QStringLiteral("<tr>") << QStringLiteral("<td height=100% align=left valign=top colspan=2>")
      << QStringLiteral("<font face=Verdana size=1><br>Ein Fall.") << QStringLiteral("<br></font>");
    for (int i = 0; i < 2; ++i)
        z << QStringLiteral("</td>") << QStringLiteral("</tr>") << QStringLiteral("</table>");
    z << QStringLiteral("</td>") << QStringLiteral("<td bgcolor=#D1DAD9 valign=top align=left>") << Optionsbox() << QStringLiteral("</td>")
      << QStringLiteral("</tr>") << QStringLiteral("</table></body>") << QStringLiteral("</html>");
    Vergleichen(QStringLiteral("vorschau.html"), Erwartet(z));
}
