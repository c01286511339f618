// The classic archive page "archiv.html".
#include "guidora/builders/Datenbankrahmen.h"
#include "guidora/classic/ModulListenabfragen4.h"
#include "guidora/classic/ModulSeitenrahmen4.h"
#include "guidora/classic/Seitenrahmen4.h"
#include "guidora/classic/cSeitenbauer4.h"
#include "shared/Einstellungen.h"
#include "shared/cSendung.h"

using namespace ModulSeitenrahmen4;

namespace {

void ArchivzeileSchreiben(Seitendatei& f, const Werte4& w, const Dao::Recordset& rs, const cSendung& s, const QString& hintergrund,
                          const QString& farbe)
{
    const QString schrift = QStringLiteral("<FONT FACE=Verdana SIZE=") + Groesse(w, 1) + QStringLiteral(" Color='") + farbe + QStringLiteral("'>");
    f.Zeile(QStringLiteral("<TR ") + hintergrund + QStringLiteral(">"));
    f.Schreiben(QStringLiteral("<TD valign=top align=right>") + schrift);
    if (LaeuftJetzt(s.SenderKennung, s.Pos))
        f.Schreiben(Markensymbol(Marke::LaeuftJetzt));
    if (LaeuftHeuteNoch(s.Beginn))
        f.Schreiben(Markensymbol(Marke::HeuteNoch));
    f.Schreiben(Fmt(s.Datum(), QStringLiteral("dd\\.mm\\.yyyy")));
    f.Zeile(QStringLiteral("</TD>"));
    f.Zeile(QStringLiteral("<TD></TD>"));

    f.Schreiben(QStringLiteral("<TD valign=top align=right>") + schrift + Fmt(s.Uhrzeit(), QStringLiteral("h:nn")));
    if (w.EndeZeitAnzeigen)
        f.Schreiben(QStringLiteral(" - ") + Endzeit(s.Uhrzeit(), s.Dauer));
    f.Zeile(QStringLiteral("</TD>"));
    f.Zeile(QStringLiteral("<TD></TD>"));

    f.Zeile(Senderzelle(schrift, s.SenderKennung));

    f.Schreiben(QStringLiteral("<TD valign=top>") + SendungSymboleHTML(rs, true));
    f.Zeile(QStringLiteral("</TD>"));
    f.Zeile(QStringLiteral("<TD></TD>"));
    f.Zeile(QStringLiteral("<TD valign=top>"));

    f.Schreiben(QStringLiteral("<FONT FACE=Verdana Size=") + Groesse(w, 2) + QStringLiteral(" Color='") + farbe + QStringLiteral("'><B>"));
    if (s.Pos != 0)
        f.Schreiben(SendungsoptionenLink(w, s.Pos));
    f.Schreiben(TitelHTML(s.Titel));
    if (s.Pos != 0)
        f.Schreiben(QStringLiteral("</A>"));
    f.Zeile(QStringLiteral("</B>"));
    // The codes follow each other without a separator on this page.
    f.Schreiben(QStringLiteral("<FONT FACE=Verdana Size = ") + Groesse(w, 1) + QStringLiteral("> "));
    if (w.ShowViewCodes)
        f.Schreiben(H(s.Showview));
    if (w.ShowViewVPSCodes && !s.ShowviewVPS.isEmpty())
        f.Schreiben(H(s.ShowviewVPS));
    f.Schreiben(QStringLiteral("</FONT>"));
    f.Schreiben(KurztextBlock(w, s.Genre, s.Kurzbeschreibung, s.KzFilm, s.Originaltitel, s.KzWiederholung));
    f.Schreiben(QStringLiteral("<BR>"));
    f.Zeile(QStringLiteral("</TD>"));

    f.Zeile(QStringLiteral("<TD valign=top align=right>"));
    f.Schreiben(QStringLiteral("<A HREF='sendung.html?[ArchivEntfernen:") + QString::number(s.Pos) + QStringLiteral("]'") + LinkKlasse(w)
                + QStringLiteral(">"));
    f.Schreiben(QStringLiteral("<img src='gifs/velmora_fav_entfernen.gif' alt='Diese Sendung aus dem Archiv entfernen.' align=left border=0>"));
    f.Schreiben(QStringLiteral("</a> "));
    f.Zeile(QStringLiteral("</TD>"));
    f.Zeile(QStringLiteral("</TR>"));
}

}  // namespace

void cSeitenbauer4::ShowArchiv()
{
    const Werte4 w = Werte4::Lesen();
    const bool nachTitel = Einstellungen.ArchivNachTitelSortiert;
    Datenbankrahmen db;
    Seitendatei f(QStringLiteral("archiv.html"));
    KopfSchreiben(f, w, QStringLiteral("Sendungen im Archiv"));
    BodyZeileSchreiben(f, w);
    UeberschriftSchreiben(f, w, QStringLiteral("Sendungen im Archiv ") + (nachTitel ? QStringLiteral("nach Titel sortiert") : QStringLiteral("nach Beginn sortiert"))
                                    + QStringLiteral(" :"));
    Dao::Recordset rs = db.Abfrage(ModulListenabfragen4::ArchivAbfrage(nachTitel));
    if (rs.Eof()) {
        f.Zeile(QStringLiteral("<font face=Verdana size=") + Groesse(w, 2) + QStringLiteral(">"));
        f.Zeile(QStringLiteral("<tr><td></td><td>Noch keine Sendungen im Archiv..</td></tr>"));
        f.Zeile(QStringLiteral("</font>"));
        f.Zeile(QStringLiteral("</table>"));
    } else {
        SpaltenkopfSchreiben(f, w, 80, 2);
        Schattierung schatten;
        const SendungsSpalten spalten(rs);
        for (; !rs.Eof(); rs.MoveNext()) {
            cSendung s;
            s.LeseVonDatensatz1(spalten);
            // Grey and white alternate; a running broadcast is marked without breaking that.
            QString hintergrund = schatten.Naechste();
            if (s.Pos >= 1 && LaeuftJetzt(s.SenderKennung, s.Pos))
                hintergrund = QStringLiteral("bgcolor='") + QLatin1String(FarbeLaufend) + QStringLiteral("'");
            ArchivzeileSchreiben(f, w, rs, s, hintergrund, QStringLiteral("#000000"));
        }
        f.Zeile(QStringLiteral("</table>"));
        f.Zeile(QStringLiteral("<BR>"));
        f.Schreiben(QStringLiteral("<FONT Color='#000000' FACE=Verdana SIZE=") + Groesse(w, 1) + QStringLiteral(">"));
        if (nachTitel)
            f.Schreiben(Befehlslink(QStringLiteral("SortArchivNachBeginn"), QStringLiteral("Nach&nbsp;Sendungsbeginn&nbsp;umsortieren")));
        else
            f.Schreiben(Befehlslink(QStringLiteral("SortArchivNachTitel"), QStringLiteral("Nach&nbsp;Sendungstitel&nbsp;umsortieren")));
        if (w.MehrfachOptionen) {
            if (w.SOErinnern)
                f.Schreiben(Befehlslink(QStringLiteral("Weckora:seite;ZurFavoritenliste"), QStringLiteral("An&nbsp;Sendungen&nbsp;erinnern")));
            if (w.SOOutlook)
                f.Schreiben(Befehlslink(QStringLiteral("Outlook:seite"), QStringLiteral("Sendungen&nbsp;nach&nbsp;Outlook")));
            f.Schreiben(Befehlslink(QStringLiteral("Find"), QStringLiteral("Diese&nbsp;Seite&nbsp;durchsuchen")));
        }
        f.Schreiben(Befehlslink(QStringLiteral("ArchivEntfernen:seite"), QStringLiteral("Sendungen&nbsp;aus&nbsp;Archiv&nbsp;entfernen")));
        f.Zeile(QStringLiteral("<br></FONT>"));
    }
    rs.Close();
    db.Schliessen();
    SeiteAbschliessen(f);
    SeiteZeigen(m_r, f, true);
}
