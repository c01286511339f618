// The tips page "tagestipps.html" of the classic look: the broadcasts rated 3 to 5 on
// the favourite channels within the display day.
#include "guidora/builders/Datenbankrahmen.h"
#include "guidora/classic/ModulSeitenrahmen4.h"
#include "guidora/classic/Seitenrahmen4.h"
#include "guidora/classic/cSeitenbauer4.h"
#include "platform/core/Datum.h"
#include "platform/core/Uhr.h"
#include "shared/ModulGrundbefehle.h"

using namespace ModulSeitenrahmen4;
using ModulGrundbefehle::SQLDatumUhrzeit;

void cSeitenbauer4::ShowTagestipps(double Datum)
{
    const Werte4 w = Werte4::Lesen();
    const double tag = Plattform::NurTag(Datum);
    const double start = tag + Plattform::NurZeit(w.DarstellungsStartzeit);
    const double ende = start + Anzeigestunden(w.DarstellungsStartzeit, w.DarstellungsEndzeit) / 24.0;

    Datenbankrahmen db;
    Seitendatei f(QStringLiteral("tagestipps.html"));
    KopfSchreiben(f, w, QStringLiteral("Tagestipps"));
    BodyZeileSchreiben(f, w);
    f.Zeile(QStringLiteral("<BR>"));
    f.Zeile(QStringLiteral("<FONT FACE=Verdana SIZE=") + Groesse(w, 2) + QStringLiteral("><B>"));
    if (tag == Plattform::Heute())
        f.Zeile(QStringLiteral("<b>Sendungen heute ") + Fmt(tag, QStringLiteral(" dd\\.mm\\.yyyy")) + QStringLiteral(" mit Tamsel:</b><BR><BR>"));
    else
        f.Zeile(QStringLiteral("<b>Sendungen am ") + Fmt(tag, QStringLiteral("dddd dd\\.mm\\.yyyy")) + QStringLiteral(" mit Tamsel:</b><BR><BR>"));
    f.Zeile(QStringLiteral("</B></Font>"));

    Dao::Recordset rs = db.Abfrage(QStringLiteral(" Select Sendungen.* from Sendungen Inner Join Sender on Sendungen.SenderKennung = Sender.SenderKennung")
                                   + QStringLiteral(" Where Bewertung in (3,4,5)") + QStringLiteral(" and Sender.Favorit=true")
                                   + QStringLiteral(" and Beginn>=") + SQLDatumUhrzeit(start) + QStringLiteral(" and Beginn<=") + SQLDatumUhrzeit(ende)
                                   + QStringLiteral(" Order by Sendungen.Beginn,Sender.SortNr,Sendungen.Bewertung desc;"));
    if (rs.Eof()) {
        f.Zeile(QStringLiteral("<FONT FACE=Verdana SIZE=") + Groesse(w, 1) + QStringLiteral("><B>"));
        f.Zeile(QStringLiteral("<tr><td></td><td><b>Keine Sendungen gefunden..</b></td></tr>"));
        f.Zeile(QStringLiteral("</B></Font>"));
        f.Zeile(QStringLiteral("</table>"));
        rs.Close();
        db.Schliessen();
        SeiteAbschliessen(f);
        SeiteZeigen(m_r, f, true);
        return;
    }

    f.Zeile(QStringLiteral("<table width=100% border=0 cellspacing=0 cellpadding=1>"));
    f.Zeile(QStringLiteral("<tr>"));
    for (int i = 0; i < 3; ++i) {
        f.Zeile(Abstandszelle(w, QStringLiteral("<td Width=30>"), QStringLiteral("Width=30 Height=1")));
        f.Zeile(Abstandszelle(w, QStringLiteral("<td Width=2 >"), QStringLiteral("Width=2  Height=1")));
    }
    f.Zeile(Abstandszelle(w, QStringLiteral("<td>         "), QStringLiteral("Height=1")));
    f.Zeile(QStringLiteral("</tr>"));

    const QString g1 = Groesse(w, 1);
    const double jetzt = Plattform::Jetzt();
    Schattierung schatten;
    for (; !rs.Eof(); rs.MoveNext()) {
        const int32_t pos = FeldZahl(rs, "Pos");
        const double beginn = FeldDatum(rs, "Beginn");
        const QString key = Feldtext(rs, "SenderKennung");
        QString hintergrund = schatten.Naechste();
        QString farbe = QStringLiteral("#000000");
        if (beginn < jetzt) {
            hintergrund.clear();
            farbe = QStringLiteral("C8C8C8");
        }
        const bool laufend = LaeuftJetzt(key, pos);
        if (laufend) {
            hintergrund = QStringLiteral("bgcolor='") + QLatin1String(FarbeLaufend) + QStringLiteral("'");
            farbe = QStringLiteral("#000000");
        }
        const QString schrift = QStringLiteral("<FONT FACE=Verdana SIZE=") + g1 + QStringLiteral(" Color='") + farbe + QStringLiteral("'>");

        f.Zeile(QStringLiteral("<TR ") + hintergrund + QStringLiteral(">"));
        f.Zeile(QStringLiteral("<TD valign=top align=right>") + schrift + Zeilenmarken(rs, laufend, pos, beginn) + QStringLiteral("</TD>"));
        f.Zeile(QStringLiteral("<TD></TD>"));

        f.Schreiben(QStringLiteral("<TD valign=top align=right>") + schrift + Fmt(beginn, QStringLiteral("h:nn")));
        f.Zeile(QStringLiteral("</TD>"));
        f.Zeile(QStringLiteral("<TD></TD>"));

        // Every channel of the table is in the list; a row of one that is not still shows its key.
        f.Zeile(Senderzelle(schrift, key));

        f.Zeile(Symbolzelle(rs, pos));
        f.Zeile(QStringLiteral("<TD></TD>"));
        f.Zeile(QStringLiteral("<TD valign=top>"));

        f.Schreiben(Titelblock(w, rs, farbe, SendungsoptionenLink(w, pos)));
        f.Zeile(QStringLiteral("</TD>"));
        f.Zeile(QStringLiteral("</TR>"));
    }
    rs.Close();
    db.Schliessen();

    f.Zeile(QStringLiteral("</table>"));
    f.Zeile(QStringLiteral("<BR>"));
    f.Schreiben(QStringLiteral("<FONT COLOR='#000000' FACE=Verdana Size=") + g1 + QStringLiteral(">"));
    f.Schreiben(Listenbefehlslinks(w));
    f.Zeile(QStringLiteral("<br></FONT>"));
    SeiteAbschliessen(f);
    SeiteZeigen(m_r, f, true);
}
