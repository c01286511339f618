// The channel day page "aktuell.html" of the classic look.
#include "guidora/builders/Datenbankrahmen.h"
#include "guidora/classic/ModulSeitenrahmen4.h"
#include "guidora/classic/Seitenrahmen4.h"
#include "guidora/classic/cSeitenbauer4.h"
#include "platform/core/Datum.h"
#include "platform/core/Uhr.h"
#include "shared/GemeinsamesModulSender.h"
#include "shared/ModulGrundbefehle.h"

using namespace ModulSeitenrahmen4;

void cSeitenbauer4::ShowAktuell(int16_t SenderNr, double Datum)
{
    using namespace GemeinsamesModul;
    // No channel (0, or a number from a control line that names none): nothing to show.
    if (SenderNr < 1 || SenderNr > colAlleSender.Count())
        return;
    const Werte4 w = Werte4::Lesen();
    const std::shared_ptr<cSender> sender = colAlleSender(SenderNr);
    const double tag = Plattform::NurTag(Datum);
    const double start = tag + Plattform::NurZeit(w.DarstellungsStartzeit);
    const double ende = start + Anzeigestunden(w.DarstellungsStartzeit, w.DarstellungsEndzeit) / 24.0;

    Datenbankrahmen db;
    Dao::Recordset rs = db.Abfrage(QStringLiteral("Select * from Sendungen Where SenderKennung=") + ModulGrundbefehle::SQLText(sender->Key)
                                   + QStringLiteral(" and Beginn>=") + ModulGrundbefehle::SQLDatumUhrzeit(start)
                                   + QStringLiteral(" and Beginn<=") + ModulGrundbefehle::SQLDatumUhrzeit(ende)
                                   + QStringLiteral(" Order by Beginn;"));

    Seitendatei f(QStringLiteral("aktuell.html"));
    KopfSchreiben(f, w, QStringLiteral("Das aktuelle Fernsehprogramm"));
    BodyZeileSchreiben(f, w, BodyOeffnungTagesseite());
    f.Zeile(QStringLiteral("<FONT FACE=Verdana SIZE=") + Groesse(w, 2) + QStringLiteral(">"));
    f.Zeile(QStringLiteral("<table border=0 cellspacing=0 cellpadding=1 width=100%>"));

    f.Zeile(QStringLiteral("<tr>"));
    f.Zeile(QStringLiteral("<td width=0></td>"));
    f.Zeile(Abstandszelle(w, QStringLiteral("<td width=50>"), QStringLiteral("Width=50 Height=1")));
    f.Zeile(Abstandszelle(w, QStringLiteral("<td width=80>"), QStringLiteral("Width=80 Height=1")));
    f.Zeile(QStringLiteral("<td width=0></td>"));
    f.Zeile(QStringLiteral("<td></td>"));
    f.Zeile(QStringLiteral("</tr>"));

    f.Zeile(QStringLiteral("<tr>"));
    f.Zeile(QStringLiteral("<td></td>"));
    f.Zeile(QStringLiteral("<td align=left>"));
    if (!sender->SenderZeichen.isEmpty()) {
        const bool webseite = !sender->SenderWebseite.isEmpty();
        if (webseite)
            f.Schreiben(QStringLiteral("<A HREF=sendung.html?[GotoSenderWebseite:") + QString::number(SenderNr) + QStringLiteral("]>"));
        f.Schreiben(QStringLiteral("<IMG SRC='gifs\\") + H(sender->SenderZeichen) + QStringLiteral("' BORDER=0 ALT=''>"));
        if (webseite)
            f.Schreiben(QStringLiteral("</A>"));
    }
    f.Zeile(QStringLiteral("</td>"));
    f.Zeile(QStringLiteral("<td></td>"));
    f.Zeile(QStringLiteral("<td></td>"));
    f.Zeile(QStringLiteral("<td>"));
    f.Zeile(QStringLiteral("<FONT FACE=Verdana SIZE=") + Groesse(w, 3) + QStringLiteral("><B>"));
    f.Zeile(H(sender->Bezeichnung) + QLatin1Char(' ') + Fmt(tag, QStringLiteral("dddd, dd\\.mm\\.yyyy")));
    f.Zeile(QStringLiteral("<BR><BR></B></Font>"));
    f.Zeile(QStringLiteral("</td>"));

    const bool keineDaten = rs.Eof();
    for (; !rs.Eof(); rs.MoveNext()) {
        const int32_t pos = FeldZahl(rs, "Pos");
        const double beginn = FeldDatum(rs, "Beginn");
        const bool laufend = LaeuftJetzt(sender->Key, pos);
        const int stunde = Plattform::Stunde(beginn);
        if (laufend)
            f.Zeile(QStringLiteral("<tr bgcolor='") + QLatin1String(FarbeLaufend) + QStringLiteral("'>"));
        else if (Fmt(beginn, QStringLiteral("hhnnss")) >= QLatin1String("201500") || (stunde >= 15 && stunde <= 17))
            f.Zeile(QStringLiteral("<tr bgcolor=") + QLatin1String(FarbeSchattiert) + QStringLiteral(">"));
        else
            f.Zeile(QStringLiteral("<tr>"));

        f.Schreiben(QStringLiteral("<td valign=top align=left>"));
        if (AufFavoritenliste(pos))
            f.Schreiben(Markensymbol(Marke::Favoritenliste));
        if (laufend)
            f.Schreiben(Markensymbol(Marke::LaeuftJetzt));
        if (FeldZahl(rs, "Aktualisierung") >= 2)
            f.Schreiben(Markensymbol(Marke::Aktualisiert));
        f.Zeile(QStringLiteral("</td>"));

        f.Schreiben(QStringLiteral("<td valign=top align=left><font face=Verdana SIZE=") + Groesse(w, 2) + QStringLiteral("><b>")
                    + Fmt(beginn, QStringLiteral("h:nn")));
        f.Zeile(QStringLiteral("</b></td>"));

        // One line of symbols: the column widens instead of wrapping a row to a second line.
        f.Schreiben(QStringLiteral("<TD valign='center' nowrap>") + SendungSymboleHTML(rs, false) + AufzeichnungErinnerung(pos, true));
        f.Zeile(QStringLiteral("</TD>"));
        f.Zeile(QStringLiteral("<TD></TD>"));

        f.Schreiben(QStringLiteral("<TD valign=top>") + QStringLiteral("<FONT FACE=Verdana Size = ") + Groesse(w, 2) + QStringLiteral(">")
                    + SendungsoptionenLink(w, pos) + QStringLiteral("<B>") + TitelHTML(Feldtext(rs, "Titel")) + QStringLiteral("</B>")
                    + QStringLiteral("</A>") + QStringLiteral("</FONT>") + ShowviewBlock(w, Feldtext(rs, "Showview"), Feldtext(rs, "ShowviewVPS"))
                    + KurztextBlock(w, rs) + QStringLiteral("</FONT>"));
        f.Zeile(QStringLiteral("</TD>"));
        f.Zeile(QStringLiteral("</TR>"));
    }

    if (keineDaten) {
        const QString zeile = QStringLiteral("<tr><td></td><td></td><td></td><td></td><td><FONT FACE=Verdana SIZE=") + Groesse(w, 2)
                              + QStringLiteral("><B>Keine Daten verfügbar..</B><BR>");
        const double ab = Plattform::NurTag(sender->GueltigAb);
        const double bis = Plattform::NurTag(sender->GueltigBis);
        f.Zeile(QStringLiteral("<FONT FACE=Verdana SIZE=") + Groesse(w, 2) + QStringLiteral("><B>"));
        if (tag >= ab && tag <= bis)
            f.Zeile(zeile + QStringLiteral("Führen Sie einen Download der TV-Daten durch, damit für diesen Sender ebenfalls Daten heruntergeladen werden können.</td></tr>"));
        if (tag < ab)
            f.Zeile(zeile + QStringLiteral("Das TV-Programm dieses Senders steht erst ab dem ") + Fmt(ab, QStringLiteral("dd\\.mm\\.yyyy"))
                    + QStringLiteral(" zur Verfügung.</td></tr>"));
        if (tag > bis)
            f.Zeile(zeile + QStringLiteral("Das TV-Programm dieses Senders ")
                    + (bis < Plattform::Heute() ? QStringLiteral("stand") : QStringLiteral("steht")) + QStringLiteral(" nur bis zum ")
                    + Fmt(bis, QStringLiteral("dd\\.mm\\.yyyy")) + QStringLiteral(" zur Verfügung.</td></tr>"));
        f.Zeile(QStringLiteral("</B></Font>"));
    }

    rs.Close();
    db.Schliessen();
    f.Zeile(QStringLiteral("</table>"));
    if (!keineDaten)
        f.Schreiben(Ansichtslinks(w));
    SeiteAbschliessen(f);
    SeiteZeigen(m_r, f, false);
}
