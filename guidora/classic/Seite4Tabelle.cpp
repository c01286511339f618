// The classic grid of the day: the frameset "tabelle.html" with the weekday picture
// "tabelle-a.html", the date and channel header "tabelle-b.html", the hour column
// "tabelle-c.html" and the scrolling grid "tabelle-d.html". The three grid frames hold
// the same cells, so their rows and columns line up; the grid frame's scroll position
// is copied to the header and hour frames.
#include "guidora/builders/Seitenbytes.h"
#include "guidora/builders/Seitentext.h"
#include "guidora/classic/ModulSeitenrahmen4.h"
#include "guidora/classic/ModulTabellendaten.h"
#include "guidora/classic/Seitenrahmen4.h"
#include "guidora/classic/cSeitenbauer4.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Datum.h"
#include "platform/core/DeutschesFormat.h"
#include "platform/core/Programmordner.h"
#include "shared/GemeinsamesModulSender.h"
#include "shared/cSendung.h"

#include <QDir>
#include <array>
#include <span>
#include <vector>

using namespace ModulSeitenrahmen4;

namespace {

const QString META = QStringLiteral("<META http-equiv=\"content-type\" content=\"text/html; charset=iso-8859-1\"> ");

QString Stilblock(const Werte4& w)
{
    QString t = QStringLiteral("<STYLE type=\"text/css\">\r\n<!--\r\n");
    if (!w.HyperlinksUnterstreichen)
        t += QStringLiteral("a.no_underline {text-decoration: none;}\r\n");
    return t + QStringLiteral("BODY {}\r\n//-->\r\n</STYLE>");
}

QString Bodyzeile(const Werte4& w, const QString& raender)
{
    return QStringLiteral("<body BGCOLOR='#FFFEFF' TEXT='#000000' LINK='#000000' VLINK='#800080' ") + raender + QLatin1Char(' ')
           + BodyHandler(w);
}

// The command links of the grid, on one line.
QString Befehlsreihe(const Werte4& w)
{
    return QStringLiteral("<br><FONT COLOR='#000000' FACE=Verdana Size=") + Groesse(w, 1) + QStringLiteral(">")
           + Befehlslink(QStringLiteral("ZurEinzelsicht"), QStringLiteral("Sender&nbsp;einzeln&nbsp;anzeigen"))
           + Befehlslink(QStringLiteral("ZurFavoritenliste"), QStringLiteral("Favoritenliste&nbsp;anzeigen"))
           + Befehlslink(QStringLiteral("SenderHinzufuegen"), QStringLiteral("Sender&nbsp;hinzufügen&nbsp;/&nbsp;entfernen"))
           + QStringLiteral("</FONT><br><br>");
}

// standard keeps the default picture once it is made: within one build every tip without
// a picture of its own shows the same copy.
QString Abendtippbild(const cSendung& tipp, QString& standard)
{
    if (tipp.Bilddateiname.isEmpty() || !tipp.KzBilddateiHeruntergeladen) {
        if (standard.isNull())
            standard = Seitentext::BildVerkleinern(QDir(Plattform::Programmordner()).filePath(QStringLiteral("gifs/velmora4_defaultbild.jpg")), 115, 0);
        return standard;
    }
    return Seitentext::BildVerkleinern(Sendungsbildpfad(tipp.Bilddateiname), 0, 77);
}

void Abendtippzelle(Seitenbytes& b, const Optionslinkteile& link, const cSendung& tipp, QString& standardbild)
{
    b.An("<td width=125 height=50 bgcolor='#CCDDFE' valign=top align=center><font face='Verdana,Arial,Helvetica,Sans-Serif' size=1 "
         "color='#000000'>");
    if (tipp.Pos != 0) {
        b.An(link.vorn);
        b.Zahl(tipp.Pos);
        b.An(link.hinten);
        b.An("<font face='Verdana,Arial,Helvetica,sans-serif' size='1' color='#000000'><img src='");
        b.Text(H(Abendtippbild(tipp, standardbild)));
        b.An("' alt='' border=0><br><b>");
        b.Text(H(tipp.Titel));
        b.An("</b> | ");
        b.Text(H(tipp.Genre));
        b.An("<br></font></A>");
    } else
        b.An("<img width=115 src='gifs\\velmora4_defaultbild.jpg' alt='' border=0><br>");
    b.An("</font></td>");
}

QString Zeilenfarbe(int zeile) { return zeile % 2 == 0 ? QStringLiteral("#CCDDFE") : QStringLiteral("#FFFFFF"); }
QString Stundenfarbe(int zeile) { return zeile % 2 == 0 ? QStringLiteral("#A3BCEE") : QStringLiteral("#FFFFFF"); }

// The grid's section rows 1 to 7, cell by cell and each cell on a line of its own, in the
// pages' code page: the three frames that show the grid take them as they are. von and bis
// bound each row's cells, without the line end of the last.
struct Rasterreihen {
    QByteArray b;
    std::array<qsizetype, 8> von{}, bis{};
    // Valid while b stays as it is.
    QByteArray Reihe(int zeile) const
    {
        return QByteArray::fromRawData(b.constData() + von[std::size_t(zeile)], bis[std::size_t(zeile)] - von[std::size_t(zeile)]);
    }
};

void ReihenSchreiben(Rasterreihen& r, const Werte4& w, const Optionslinkteile& link, const ModulTabellendaten::Tagesraster& raster)
{
    using GemeinsamesModul::colFavoritenSender;
    const int n = colFavoritenSender.Count();
    const QByteArray abstandshalter =
        Plattform::ZuCp1252(QStringLiteral("<img src='") + Leerbildpfad(w) + QStringLiteral("' Width=125 Height=0 BORDER=0 ALT=''>"));
    const Rasterzeilen::Zellform form(QByteArray("bgcolor='") + FarbeLaufend + "'", "<font face='Verdana,Arial,Helvetica,Sans-Serif' size=1>",
                                      link.vorn, link.hinten, "</A>");
    const char zeilenende[] = "\r\n";
    const char* const t = raster.Texte.constData();
    Seitenbytes b(r.b);
    for (int zeile = 1; zeile <= 7; ++zeile) {
        const QByteArray anfang = Plattform::ZuCp1252(QStringLiteral("<td height=50 bgcolor=") + Zeilenfarbe(zeile) + QStringLiteral(" valign=top align=left>"));
        r.von[std::size_t(zeile)] = b.Stelle();
        for (int c = 1; c <= n; ++c) {
            if (c > 1)
                b.An(zeilenende);
            b.An(anfang);
            const std::span<const int> liste = raster.Abschnitt(c, zeile);
            if (liste.empty()) {
                b.An("<font face='Verdana,Arial,Helvetica,Sans-Serif' size=1'>&nbsp;</font></td>");
                continue;
            }
            const cSender& kanal = *colFavoritenSender(c);
            const int32_t laufendPos = kanal.SendungAktuell.IstNichts() ? 0 : kanal.SendungAktuell()->Pos;
            b.An("<table border=0 cellspacing=0 cellpadding=0 width=100%>");
            for (const int i : liste) {
                const Rasterzeilen::Rasterzeile& s = raster.Zeilen[std::size_t(i)];
                // The grid's rows carry no short review, so a rating says its words alone.
                form.Anhaengen(b, s, t, laufendPos != 0 && s.Pos == laufendPos, AufFavoritenliste(s.Pos));
            }
            b.An("</table>");
            if (zeile == 7)
                b.An(abstandshalter);
            b.An("</td>");
        }
        r.bis[std::size_t(zeile)] = b.Stelle();
    }
}

const char* const Wochentagskuerzel[] = {"mo", "di", "mi", "do", "fr", "sa", "so"};

}  // namespace

void cSeitenbauer4::ShowTabelle(double AnzeigeDatum)
{
    using GemeinsamesModul::colFavoritenSender;
    const Werte4 w = Werte4::Lesen();
    const double tag = Plattform::NurTag(AnzeigeDatum);

    if (colFavoritenSender.IstLeer()) {
        // Written only: the browser keeps the page it shows.
        Seitendatei hinweis(QStringLiteral("tabelle.html"));
        hinweis.Zeile(META);
        hinweis.Zeile(QStringLiteral("<html><head><title>Das aktuelle Fernsehprogramm</title>"));
        hinweis.Zeile(Stilblock(w));
        hinweis.Zeile(QStringLiteral("</head>"));
        hinweis.Zeile(Bodyzeile(w, QStringLiteral("topmargin=5 leftmargin=5")));
        if (w.SOTabellarischeUebersicht)
            hinweis.Schreiben(Befehlsreihe(w));
        hinweis.Zeile(QStringLiteral("</body></html>"));
        hinweis.Schliessen();
        return;
    }

    const ModulTabellendaten::Tagesraster raster = ModulTabellendaten::SendungenEinordnen(tag);
    const ModulTabellendaten::Tageseinteilung& einteilung = raster.Einteilung;

    // Every cell once, for the three frames that show the grid, in the pages' code page:
    // the evening highlights, then the sections row by row.
    const int n = colFavoritenSender.Count();
    // The options links leave the frame, so that the main window gets the click.
    const Optionslinkteile link = SendungsoptionenLinkteile(w, QStringLiteral(" target='_top'"));
    // The highlights each on a line of their own, without the line end of the last.
    static qsizetype tippsZuletzt = 0;
    QByteArray tipps;
    tipps.reserve(tippsZuletzt + tippsZuletzt / 8);
    {
        Seitenbytes b(tipps);
        QString standardbild;
        for (int c = 1; c <= n; ++c) {
            if (c > 1)
                b.An("\r\n");
            Abendtippzelle(b, link, *colFavoritenSender(c)->SendungTemp(), standardbild);
        }
    }
    tippsZuletzt = tipps.size();
    static qsizetype reihenZuletzt = 0;
    Rasterreihen reihen;
    reihen.b.reserve(reihenZuletzt + reihenZuletzt / 8);
    ReihenSchreiben(reihen, w, link, raster);
    reihenZuletzt = reihen.b.size();
    auto zellenSchreiben = [&](Seitendatei& f, int zeile) { f.ZeileCp1252(zeile == 0 ? tipps : reihen.Reihe(zeile)); };
    auto rasterSchreiben = [&](Seitendatei& f) {
        for (int zeile = 0; zeile <= 7; ++zeile) {
            f.Zeile(QStringLiteral("<tr>"));
            zellenSchreiben(f, zeile);
            f.Zeile(QStringLiteral("</tr>"));
        }
    };
    auto kopf = [&](Seitendatei& f, const QString& raender) {
        f.Zeile(META);
        f.Zeile(QStringLiteral("<html><head><title></title>"));
        f.Zeile(Stilblock(w));
        f.Zeile(QStringLiteral("</head>"));
        f.Zeile(Bodyzeile(w, raender));
    };

    Seitendatei frameset(QStringLiteral("tabelle.html"));
    frameset.Zeile(META);
    frameset.Zeile(QStringLiteral("<html><title>Das aktuelle Fernsehprogramm</title><head>"));
    frameset.Zeile(QStringLiteral("</head>"));
    frameset.Zeile(QStringLiteral("<frameset rows='") + (m_r.GrosseSchriftAktiv() ? QStringLiteral("43") : QStringLiteral("35"))
                 + QStringLiteral(",*' Border=0 FrameBorder=0 FrameSpacing=0>"));
    frameset.Zeile(QStringLiteral("  <frameset cols='51,*'>"));
    frameset.Zeile(QStringLiteral("    <frame name='FrameNav0' SRC='tabelle-a.html' scrolling='no'>"));
    frameset.Zeile(QStringLiteral("    <frame name='FrameTop'  SRC='tabelle-b.html' scrolling='no'>"));
    frameset.Zeile(QStringLiteral("  </frameset>"));
    frameset.Zeile(QStringLiteral("  <frameset cols='51,*'>"));
    frameset.Zeile(QStringLiteral("    <frame name='FrameLeft'  SRC='tabelle-c.html' scrolling='no'>"));
    frameset.Zeile(QStringLiteral("    <frame name='FrameDaten' SRC='tabelle-d.html'>"));
    frameset.Zeile(QStringLiteral("  </frameset>"));
    frameset.Zeile(QStringLiteral("</frameset>"));
    frameset.Zeile(QStringLiteral("</html>"));

    Seitendatei seiteA(QStringLiteral("tabelle-a.html"));
    kopf(seiteA, QStringLiteral("topmargin=5 leftmargin=5"));
    seiteA.Zeile(QStringLiteral("<img src='gifs\\velmora4_symbol-") + QString::fromLatin1(Wochentagskuerzel[Plattform::Wochentag(tag, 2) - 1])
            + QStringLiteral(".gif' alt='' border=0 width=46 height=") + (m_r.GrosseSchriftAktiv() ? QStringLiteral("38") : QStringLiteral("30"))
            + QStringLiteral(">"));
    seiteA.Zeile(QStringLiteral("</body></html>"));

    Seitendatei seiteB(QStringLiteral("tabelle-b.html"));
    kopf(seiteB, QStringLiteral("topmargin=5 leftmargin=0"));
    seiteB.Zeile(QStringLiteral("<table border=0 cellspacing=1 cellpadding=1 bgcolor='#0286C6' align=left width=1>"));
    seiteB.Zeile(QStringLiteral("<tr><td colspan=") + QString::number(n) + QStringLiteral(">"));
    seiteB.Zeile(QStringLiteral("<font face='Verdana,Arial,Helvetica,sans-serif' size='1' color='#FFFFFF'>"));
    seiteB.Zeile(Fmt(tag, QStringLiteral("dddd dd\\.mm\\.yyyy")));
    seiteB.Zeile(QStringLiteral("</font>"));
    seiteB.Zeile(QStringLiteral("</td></tr>"));
    seiteB.Zeile(QStringLiteral("<tr>"));
    {
        Seitenbytes b(seiteB.Puffer());
        for (int c = 1; c <= n; ++c) {
            const cSender& kanal = *colFavoritenSender(c);
            const cSendung& tipp = *kanal.SendungTemp();
            b.An("<td width=125 bgcolor='#A3BCEE' valign=top align=center>\r\n"
                 "<font face='Verdana,Arial,Helvetica,Sans-Serif' size='1' color='#060A77'>\r\n");
            QString name = H(kanal.Bezeichnung);
            if (tipp.Pos != 0) {
                name += QStringLiteral(" | ");
                Plattform::StundeMinuteAnhaengen(name, tipp.Uhrzeit());
            }
            b.Text(name);
            b.An("\r\n</font>\r\n</td>\r\n");
        }
    }
    seiteB.Zeile(QStringLiteral("</tr>"));
    rasterSchreiben(seiteB);
    seiteB.Zeile(QStringLiteral("</table>") + QStringLiteral("&nbsp;").repeated(12));
    seiteB.Zeile(QStringLiteral("</body></html>"));

    Seitendatei seiteC(QStringLiteral("tabelle-c.html"));
    kopf(seiteC, QStringLiteral("topmargin=0 leftmargin=5"));
    seiteC.Zeile(QStringLiteral("<table border=0 cellspacing=1 cellpadding=1 bgcolor='#0286C6' width=1>"));
    for (int zeile = 0; zeile <= 7; ++zeile) {
        seiteC.Zeile(QStringLiteral("<tr>"));
        if (zeile == 0) {
            seiteC.Zeile(QStringLiteral("<td>"));
            seiteC.Zeile(QStringLiteral("</td>"));
        } else {
            seiteC.Zeile(QStringLiteral("<td bgcolor=") + Stundenfarbe(zeile) + QStringLiteral(" valign=center align=center width=45 height=50>"));
            seiteC.Zeile(QStringLiteral("<font face='Verdana,Arial,Helvetica,sans-serif' size='5' color='#060A77'>"));
            seiteC.Zeile(QStringLiteral("<img width=45 height=0 scr='' alt='' border=0><br>"));
            seiteC.Zeile(QStringLiteral("<b>") + QString::number(Plattform::Stunde(einteilung.Abschnitt[zeile].Beginn)) + QStringLiteral("</b><br>"));
            seiteC.Zeile(QStringLiteral("<img width=45 height=0 scr='' alt='' border=0><br>"));
            seiteC.Zeile(QStringLiteral("</font>"));
            seiteC.Zeile(QStringLiteral("</td>"));
        }
        zellenSchreiben(seiteC, zeile);
        seiteC.Zeile(QStringLiteral("</tr>"));
    }
    seiteC.Zeile(QStringLiteral("</table><br><br><br><br><br>"));

    Seitendatei seiteD(QStringLiteral("tabelle-d.html"));
    seiteD.Zeile(META);
    seiteD.Zeile(QStringLiteral("<HTML>"));
    seiteD.Zeile(QStringLiteral("<HEAD>"));
    for (const char* z : {"<SCRIPT LANGUAGE='Javascript'>", "leftFrame = parent.frames.FrameLeft; ", "topFrame = parent.frames.FrameTop; ",
                          "function syncFrames()", "{", "  leftFrame.document.body.scrollTop = document.body.scrollTop;",
                          "  topFrame.document.body.scrollLeft = document.body.scrollLeft;", "}", "</SCRIPT>"})
        seiteD.Zeile(QString::fromLatin1(z));
    seiteD.Zeile(QStringLiteral("<TITLE>Das aktuelle Fernsehprogramm</TITLE>"));
    seiteD.Zeile(Stilblock(w));
    seiteD.Zeile(QStringLiteral("</HEAD>"));
    seiteD.Zeile(Bodyzeile(w, QStringLiteral("topmargin=0 leftmargin=0' onscroll='syncFrames()'")));
    seiteD.Zeile(QStringLiteral("<font face=Verdana size=") + Groesse(w, 2) + QStringLiteral(">"));
    seiteD.Zeile(QStringLiteral("<table border=0 cellspacing=1 cellpadding=1 bgcolor='#0286C6' width=1>"));
    rasterSchreiben(seiteD);
    seiteD.Zeile(QStringLiteral("</table>"));
    seiteD.Zeile((w.SOTabellarischeUebersicht ? Befehlsreihe(w) : QString()) + QStringLiteral("</body>"));
    seiteD.Zeile(QStringLiteral("</html>"));

    // All five complete before the browser goes to the frameset.
    Seitendatei::AlleSchliessen({&seiteA, &seiteB, &seiteC, &seiteD, &frameset});
    SeiteZeigen(m_r, frameset, false);
}
