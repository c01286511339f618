// The classic result pages of the category search "filter.html" and of a finder
// "finder.html": one list of search-result rows under their own heading.
#include "guidora/builders/Datenbankrahmen.h"
#include "guidora/classic/ModulListenabfragen4.h"
#include "guidora/classic/ModulSeitenrahmen4.h"
#include "guidora/classic/Seitenrahmen4.h"
#include "guidora/classic/cSeitenbauer4.h"
#include "guidora/search/ModulFinderLauf.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Uhr.h"

using namespace ModulSeitenrahmen4;

namespace {

constexpr long ObjektNichtFestgelegt = 91;

void KopfUndUeberschrift(Seitendatei& f, const Werte4& w, const QString& titel, const QString& ueberschrift)
{
    KopfSchreiben(f, w, titel);
    BodyZeileSchreiben(f, w);
    f.Zeile(QStringLiteral("<BR>"));
    f.Zeile(QStringLiteral("<FONT FACE=Verdana SIZE=") + Groesse(w, 2) + QStringLiteral(">"));
    f.Zeile(ueberschrift);
    f.Zeile(QStringLiteral("<BR><BR>"));
    f.Zeile(QStringLiteral("</Font>"));
}

void SuchergebniszeileSchreiben(Seitendatei& f, const Werte4& w, const Dao::Recordset& rs, Schattierung& z, double jetzt)
{
    const int32_t pos = FeldZahl(rs, "Pos");
    const QString kennung = Feldtext(rs, "SenderKennung");
    const double beginn = FeldDatum(rs, "Beginn");

    QString hintergrund = z.Naechste(w.DatumstrennlinieAnzeigen, Fmt(beginn, QStringLiteral("YYYYMMDD")));
    QString farbe = QStringLiteral("#000000");
    if (beginn < jetzt) {
        hintergrund.clear();
        farbe = QStringLiteral("#C8C8C8");
    }
    const bool laeuft = LaeuftJetzt(kennung, pos);
    if (laeuft) {
        hintergrund = QStringLiteral("bgcolor='") + QLatin1String(FarbeLaufend) + QStringLiteral("'");
        farbe = QStringLiteral("#000000");
    }

    const QString schrift = QStringLiteral("<FONT FACE=Verdana SIZE=") + Groesse(w, 1) + QStringLiteral(" Color='") + farbe + QStringLiteral("'>");
    f.Zeile(QStringLiteral("<tr ") + hintergrund + QStringLiteral(">"));
    f.Schreiben(QStringLiteral("<TD valign=top align=right>") + schrift + Zeilenmarken(rs, laeuft, pos, beginn));
    f.Schreiben(Fmt(beginn, QStringLiteral("dd\\.ddd")));
    f.Zeile(QStringLiteral("</TD>"));
    f.Zeile(QStringLiteral("<TD></TD>"));

    f.Schreiben(QStringLiteral("<TD valign=top ALIGN=") + (w.EndeZeitAnzeigen ? QStringLiteral("Left") : QStringLiteral("Right"))
                + QStringLiteral("><FONT FACE=Verdana SIZE=") + Groesse(w, 1) + QStringLiteral(" Color='") + farbe + QStringLiteral("'>"));
    f.Schreiben(Fmt(beginn, QStringLiteral("h:nn")));
    if (w.EndeZeitAnzeigen)
        f.Zeile(QStringLiteral(" - ") + Fmt(FeldDatum(rs, "Ende"), QStringLiteral("h:nn")));
    f.Zeile(QStringLiteral("</TD>"));
    f.Zeile(QStringLiteral("<TD></TD>"));

    f.Zeile(Senderzelle(schrift, kennung));

    f.Zeile(Symbolzelle(rs, pos));
    f.Zeile(QStringLiteral("<TD></TD>"));
    f.Zeile(QStringLiteral("<TD valign=top>"));

    f.Schreiben(Titelblock(w, rs, farbe, SendungsoptionenLink(w, pos)));
    f.Zeile(QStringLiteral("</TD>"));
    f.Zeile(QStringLiteral("</tr>"));
}

// The list of the recordset; true when it held a row.
bool ErgebnislisteSchreiben(Seitendatei& f, const Werte4& w, Dao::Recordset& rs)
{
    if (rs.Eof()) {
        LeerhinweisSchreiben(f, w, QStringLiteral("Keine passenden Sendungen gefunden.."));
        return false;
    }
    SpaltenkopfSchreiben(f, w, 100, 1);
    Schattierung schatten;
    const double jetzt = Plattform::Jetzt();
    for (; !rs.Eof(); rs.MoveNext())
        SuchergebniszeileSchreiben(f, w, rs, schatten, jetzt);
    f.Zeile(QStringLiteral("</table>"));
    f.Zeile(QStringLiteral("<BR>"));
    f.Zeile(QStringLiteral("<FONT COLOR='#000000' FACE=Verdana Size=") + Groesse(w, 1) + QStringLiteral(">") + Listenbefehlslinks(w)
            + QStringLiteral("<br></FONT>"));
    return true;
}

}  // namespace

bool cSeitenbauer4::ShowFilter(const TextListe& colKeywords)
{
    const Werte4 w = Werte4::Lesen();
    try {
        const QString sql = ModulListenabfragen4::KategorieAbfrage(colKeywords);
        Datenbankrahmen db;
        Seitendatei f(QStringLiteral("filter.html"));
        KopfUndUeberschrift(f, w, QStringLiteral("Kategorie-Suche"),
                            QStringLiteral("<B>Kategorie-Suche:</b> ") + H(ModulListenabfragen4::KategorieUeberschrift(colKeywords)));
        Dao::Recordset rs = db.Abfrage(sql);
        const bool gefunden = ErgebnislisteSchreiben(f, w, rs);
        rs.Close();
        db.Schliessen();
        SeiteAbschliessen(f);
        SeiteZeigen(m_r, f, true);
        return gefunden;
    } catch (const Laufzeitfehler& fehler) {
        // The page is written only when complete, so the previous one stays as it was.
        if (fehler.Nummer != ObjektNichtFestgelegt)
            m_r.FehlerAnzeigen(QStringLiteral("Beim Erstellen der Ergebnisansicht ist ein Fehler aufgetreten."), fehler);
        return false;
    }
}

bool cSeitenbauer4::ShowFinder(const QString& Findername, const QString& FinderBeschreibung, const QString& FinderSQLCode)
{
    // The finder's text is the user's own query; the answers to its questions go in as
    // literals, and it runs as one read-only statement.
    QString sql = FinderSQLCode;
    if (!ModulFinderLauf::FinderSQLVorbereiten(sql, m_r.GewaehltesDatum()))
        return false;
    const Werte4 w = Werte4::Lesen();
    try {
        Seitendatei f(QStringLiteral("finder.html"));
        KopfUndUeberschrift(f, w, Findername, QStringLiteral("<B>") + H(Findername) + QStringLiteral("</B> ") + H(FinderBeschreibung));
        Datenbankrahmen db;
        Dao::Recordset rs = db.Abfrage(sql);
        ErgebnislisteSchreiben(f, w, rs);
        rs.Close();
        db.Schliessen();
        SeiteAbschliessen(f);
        SeiteZeigen(m_r, f, true);
        return true;
    } catch (const Laufzeitfehler& fehler) {
        if (fehler.Nummer != ObjektNichtFestgelegt)
            m_r.FehlerAnzeigen(QStringLiteral("Beim Anwenden des Finders ist ein Fehler aufgetreten."), fehler);
        return false;
    }
}
