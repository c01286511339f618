// The preview pane page "vorschau.html".
#include "guidora/builders/Datenbankrahmen.h"
#include "guidora/builders/ModulSendungsoptionen.h"
#include "guidora/builders/ModulSendungssymbole.h"
#include "guidora/builders/ModulSeitenrahmen.h"
#include "guidora/builders/Seitenrahmen.h"
#include "guidora/builders/Seitentext.h"
#include "guidora/builders/cSeitenbauer5.h"
#include "platform/core/Datum.h"
#include "shared/GemeinsamesModulSender.h"
#include "shared/cSendung.h"

using namespace ModulSeitenrahmen;


void cSeitenbauer5::ShowVorschauseite(int32_t SendungPos)
{
    const Seitenwerte w = Seitenwerte::Lesen();
    m_r.VorschauTagSetzen(QString::number(SendungPos));
    Seitendatei f(QStringLiteral("vorschau.html"));
    f.Zeile(QStringLiteral("<!--"));
    f.ZahlZeile(SendungPos);
    f.Zeile(QStringLiteral("//-->"));
    KopfzeilenBisHead(f);
    f.Zeile(QStringLiteral("<body background='gifs\\velmora5_background-vorschau.jpg' bgcolor=#FFFEFF text=#000000 link=#0000FF vlink=#800080 "
                           "topmargin=0 leftmargin=0 bottommargin=0 rightmargin=0 ")
            + BodyHandler(w));
    if (SendungPos >= 1) {
        Datenbankrahmen db;
        Dao::Recordset rs = db.Abfrage(DetailAbfrage(SendungPos));
        if (!rs.Eof()) {
            cSendung s;
            s.LeseVonDatensatz1(rs);
            const QString F = w.N;
            m_r.VorschauTitelfarbeSetzen(m_r.GetRGBTagesfarbe(s.Beginn));
            f.Zeile(QStringLiteral("<table border=0 cellspacing=0 cellpadding=0 width=100% height=100%>"));
            f.Zeile(QStringLiteral("<tr>"));
            f.Zeile(QStringLiteral("<td valign=top align=left>"));
            if (!s.Bilddateiname.isEmpty() && s.KzBilddateiHeruntergeladen) {
                f.Schreiben(SendungsLink(w, s.Pos));
                f.Schreiben(QStringLiteral("<img src='") + H(Seitentext::BildVerkleinern(s.Bildpfad(w.Bilderordner), 130, 0))
                            + QStringLiteral("' alt='' border=0>"));
                f.Schreiben(QStringLiteral("</a>"));
            }
            f.Zeile(QStringLiteral("</td>"));
            f.Schreiben(QStringLiteral("<td valign=top align=left width=100%>"));
            for (const char* z : {"<table border=0 cellspacing=0 cellpadding=0 width=100% height=100%>",
                                  "<tr><td width=4 height=4></td><td></td><td width=4></td></tr>", "<tr><td></td><td align=left valign=top>",
                                  "<table border=0 cellspacing=0 cellpadding=0 width=100% height=100%>", "<tr>", "<td align=left valign=top>"})
                f.Zeile(QString::fromLatin1(z));
            f.Schreiben(QStringLiteral("<font face=Verdana size=") + F + QStringLiteral("><b>"));
            f.Schreiben(H(s.Titel));
            f.Zeile(QStringLiteral("</b></font>"));
            f.Schreiben(QStringLiteral("<font face=Verdana size=") + F + QStringLiteral("><br>"));
            if (!s.Genre.isEmpty())
                f.Zeile(QStringLiteral("<nobr><font color=red><b>") + H(s.Genre.toUpper()) + QStringLiteral("</b></font> |</nobr>"));
            const QString kanal = GemeinsamesModul::colAlleSender.Enthaelt(s.SenderKennung)
                                      ? GemeinsamesModul::colAlleSender(s.SenderKennung)->Bezeichnung
                                      : s.SenderKennung;
            f.Schreiben(QStringLiteral("<nobr>") + NameNbsp(kanal) + QStringLiteral(" |</nobr> "));
            const double dauer = Val(s.Dauer);
            f.Schreiben(QStringLiteral("<nobr>") + Fmt(s.Beginn, QStringLiteral("ddd h\\:nn")));
            if (w.EndeZeitAnzeigen)
                f.Schreiben(QStringLiteral(" - ") + Fmt(s.Beginn + dauer / (24 * 60), QStringLiteral("h\\:nn")));
            f.Schreiben(QStringLiteral(" |</nobr> "));
            f.Schreiben(QStringLiteral("<nobr>") + Fmt(s.Beginn, QStringLiteral("dd\\.mm\\.yyyy")) + QStringLiteral(" |</nobr> "));
            if (!s.Herstellungsland.trimmed().isEmpty())
                f.Zeile(QStringLiteral("<nobr>") + H(s.Herstellungsland.trimmed()) + QLatin1Char(' ') + H(s.Herstellungsjahr.trimmed())
                        + QStringLiteral(" |</nobr> "));
            if (dauer > 0)
                f.Schreiben(QStringLiteral("<nobr>") + QString::number(dauer) + QStringLiteral(" Minuten |</nobr> "));
            f.Schreiben(SendungsLink(w, s.Pos) + QStringLiteral("<b>mehr..</b>") + QStringLiteral("</a>") + QStringLiteral("<br></font>"));
            f.Zeile(QStringLiteral("</td>"));
            f.Schreiben(QStringLiteral("<td align=right valign=top>"));
            f.Schreiben(ModulSendungssymbole::IncludeSendungssymbole(s, true));
            f.Zeile(QStringLiteral("</td>"));
            f.Zeile(QStringLiteral("</tr>"));
            f.Zeile(QStringLiteral("<tr>"));
            f.Zeile(QStringLiteral("<td height=100% align=left valign=top colspan=2>"));
            f.Schreiben(QStringLiteral("<font face=Verdana size=") + F + QStringLiteral(">"));
            f.Schreiben(QStringLiteral("<br>") + H(s.Originaltitel) + (s.Originaltitel.isEmpty() ? QString() : QStringLiteral("<br><br>")));
            f.Zeile(HFormat(Spaltentext(rs, "Beschreibung")));
            f.Zeile(QStringLiteral("<br></font>"));
            for (int i = 0; i < 2; ++i) {
                f.Zeile(QStringLiteral("</td>"));
                f.Zeile(QStringLiteral("</tr>"));
                f.Zeile(QStringLiteral("</table>"));
            }
            f.Zeile(QStringLiteral("</td>"));
            f.Zeile(QStringLiteral("<td bgcolor=#D1DAD9 valign=top align=left>"));
            ModulSendungsoptionen::IncludeSendungsoptionen(f, w, s, m_r.AddOns());
            f.Zeile(QStringLiteral("</td>"));
            f.Zeile(QStringLiteral("</tr>"));
            f.Schreiben(QStringLiteral("</table>"));
        }
        rs.Close();
        db.Schliessen();
    }
    f.Zeile(QStringLiteral("</body>"));
    f.Zeile(QStringLiteral("</html>"));
    f.Schliessen();
    m_r.VorschauNavigieren(f.Pfad());
}
