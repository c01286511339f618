// The time-window page "bereich.html" of the classic look: the broadcasts on favourite
// channels that begin on one day within a window of times of day.
#include "guidora/builders/Datenbankrahmen.h"
#include "guidora/classic/ModulSeitenrahmen4.h"
#include "guidora/classic/Seitenrahmen4.h"
#include "guidora/classic/cSeitenbauer4.h"
#include "platform/core/Datum.h"
#include "platform/core/Uhr.h"
#include "shared/GemeinsamesModulSender.h"

using namespace ModulSeitenrahmen4;

void cSeitenbauer4::ShowBereich(double UhrzeitVon, double UhrzeitBis, double Datum)
{
    const Werte4 w = Werte4::Lesen();
    const double tag = Plattform::NurTag(Datum);
    const double von = Plattform::NurZeit(UhrzeitVon);
    const double bis = Plattform::NurZeit(UhrzeitBis);
    // 21:59:59 is shown as 22:00.
    const QString vonText = Fmt(von, QStringLiteral("hh\\:nn"));
    const QString bisText = Fmt(bis + Plattform::TimeSerial(0, 0, 1), QStringLiteral("hh\\:nn"));

    Datenbankrahmen db;
    Seitendatei f(QStringLiteral("bereich.html"));
    KopfSchreiben(f, w, QStringLiteral("Zeitbereich"));
    BodyZeileSchreiben(f, w);
    f.Zeile(QStringLiteral("<font face=Verdana size=") + Groesse(w, 2) + QStringLiteral(">"));
    if (Plattform::NurTag(m_r.GewaehltesDatum()) == Plattform::Heute())
        f.Zeile(QStringLiteral("<b>Sendungen, die heute zwischen ") + vonText + QStringLiteral(" und ") + bisText
                + QStringLiteral(" beginnen</b><BR><BR>"));
    else
        f.Zeile(QStringLiteral("<b>Sendungen am ") + Fmt(tag, QStringLiteral("dddd")) + QStringLiteral(", die zwischen ") + vonText
                + QStringLiteral(" und ") + bisText + QStringLiteral(" beginnen</b><BR><BR>"));
    f.Zeile(QStringLiteral("</font>"));
    f.Zeile(QStringLiteral("<table width=100% border=0 cellspacing=0 cellpadding=1>"));
    f.Zeile(QStringLiteral("<tr>"));
    const QString zelle30 = Abstandszelle(w, QStringLiteral("<td Width=30>"), QStringLiteral("Width=30 Height=1"));
    const QString zelle2 = Abstandszelle(w, QStringLiteral("<td Width=2>"), QStringLiteral("Width=2 Height=1"));
    f.Zeile(zelle30);
    f.Zeile(zelle2);
    f.Zeile(w.EndeZeitAnzeigen ? Abstandszelle(w, QStringLiteral("<td Width=100>"), QStringLiteral("Width=100 Height=1")) : zelle30);
    f.Zeile(zelle2);
    f.Zeile(zelle30);
    f.Zeile(zelle2);
    f.Zeile(Abstandszelle(w, QStringLiteral("<td>"), QStringLiteral("Height=1")));
    f.Zeile(QStringLiteral("</tr>"));

    QString sql = QStringLiteral(" Select Sendungen.* from Sendungen Inner Join Sender on Sendungen.SenderKennung = Sender.SenderKennung ")
                  // The day's digits as a text: the engine compares the formatted text with text only.
                  + QStringLiteral(" Where Format(Beginn,'YYYYMMDD')='") + Fmt(tag, QStringLiteral("YYYYMMDD")) + QStringLiteral("' ")
                  + QStringLiteral(" and Sender.Favorit=true");
    // The 20:15 window also takes what begins a little earlier and runs longer than five minutes.
    if (Fmt(von, QStringLiteral("hhnnss")) == QLatin1String("201500"))
        sql += QStringLiteral(" and (Format(Beginn,'HHNNSS')>='201500' or (Format(Beginn,'HHNNSS')>='201000' and Val(Dauer)>5))");
    else
        sql += QStringLiteral(" and Format(Beginn,'HHNNSS')>='") + Fmt(von, QStringLiteral("hhnnss")) + QStringLiteral("' ");
    sql += QStringLiteral(" and Format(Beginn,'HHNNSS')<='") + Fmt(bis, QStringLiteral("hhnnss")) + QStringLiteral("' ")
           + QStringLiteral(" Order by Sendungen.Beginn,Sender.SortNr;");
    Dao::Recordset rs = db.Abfrage(sql);

    const QString g2 = Groesse(w, 2);
    // The rows' fixed beginnings, made once for the page.
    const QString zeitzelle = QStringLiteral("<TD valign=top align=right><FONT FACE=Verdana SIZE=") + Groesse(w, 1);
    const QString schrift2 = QStringLiteral("<FONT FACE=Verdana SIZE=") + g2;
    const QString zeitspalte = QStringLiteral("<TD valign=top ALIGN='")
                               + (w.EndeZeitAnzeigen ? QStringLiteral("Left") : QStringLiteral("Right")) + QStringLiteral("'>");
    const double jetzt = Plattform::Jetzt();
    Schattierung schatten;
    const Senderplaetze plaetze;
    const Symbolspalten symbolspalten(rs);
    const Zeilenwerte z(rs);
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString key = Feldtext(z, "SenderKennung");
        const int16_t index = plaetze.Index(key);
        if (index < 1)
            continue;
        const int32_t pos = FeldZahl(z, "Pos");
        const double beginn = FeldDatum(z, "Beginn");
        QString hintergrund = schatten.Naechste();
        QString farbe = QStringLiteral("#000000");
        if (beginn < jetzt) {
            hintergrund.clear();
            farbe = QStringLiteral("#C8C8C8");
        }
        const bool laufend = LaeuftJetzt(index, pos);
        if (laufend) {
            hintergrund = QStringLiteral("bgcolor='") + QLatin1String(FarbeLaufend) + QStringLiteral("'");
            farbe = QStringLiteral("#000000");
        }
        const QString farbteil = QStringLiteral(" Color='") + farbe + QStringLiteral("'>");

        f.Zeile(QStringLiteral("<TR ") + hintergrund + QStringLiteral(">"));
        f.Schreiben(zeitzelle + farbteil);
        if (laufend)
            f.Schreiben(Markensymbol(Marke::LaeuftJetzt));
        if (LaeuftHeuteNoch(beginn))
            f.Schreiben(Markensymbol(Marke::HeuteNoch));
        if (AufFavoritenliste(pos))
            f.Schreiben(Markensymbol(Marke::Favoritenliste));
        if (FeldZahl(z, "Aktualisierung") >= 2)
            f.Schreiben(Markensymbol(Marke::Aktualisiert));
        f.Zeile(QStringLiteral("</TD>"));
        f.Zeile(QStringLiteral("<TD></TD>"));

        f.Zeile(zeitspalte);
        f.Schreiben(schrift2 + farbteil + QStringLiteral("<B>") + Fmt(beginn, QStringLiteral("h:nn")));
        if (w.EndeZeitAnzeigen)
            f.Schreiben(QStringLiteral(" - ") + Fmt(FeldDatum(z, "Ende"), QStringLiteral("h:nn")));
        f.Zeile(QStringLiteral("</B></TD>"));
        f.Zeile(QStringLiteral("<TD></TD>"));

        f.Zeile(Senderzelle(schrift2 + farbteil, key, index));

        f.Zeile(Symbolzelle(rs, symbolspalten, pos));
        f.Zeile(QStringLiteral("<TD></TD>"));
        f.Zeile(QStringLiteral("<TD valign=top>"));

        f.Schreiben(Titelblock(w, z, farbe, SendungsoptionenLink(w, pos)));
        f.Zeile(QStringLiteral("</TD>"));
        f.Zeile(QStringLiteral("</TR>"));
    }
    rs.Close();
    db.Schliessen();

    f.Zeile(QStringLiteral("</table>"));
    f.Schreiben(Ansichtslinks(w));
    SeiteAbschliessen(f);
    SeiteZeigen(m_r, f, false);
}
