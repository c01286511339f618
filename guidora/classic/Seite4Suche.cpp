// The search results page "suche.html" of the classic look.
#include "guidora/builders/Datenbankrahmen.h"
#include "guidora/builders/Seitentext.h"
#include "guidora/classic/ModulSeitenrahmen4.h"
#include "guidora/classic/Seitenrahmen4.h"
#include "guidora/classic/cSeitenbauer4.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Uhr.h"
#include "shared/ModulTextZeile2CollectionArray.h"

using namespace ModulSeitenrahmen4;

namespace {

// Writes and shows the page; true when something was listed. Throws on any failure
// before the file is complete; zeilenGelesen tells then whether the query had returned rows.
bool SuchseiteSchreiben(Seitenrahmen4& r, const QString& Suchtext, const QString& EigeneWhereBedingung,
                        const QString& EigenerBeschriftungstext, const QString& Suchfelder, bool& zeilenGelesen)
{
    using ModulTextZeile2CollectionArray::Collection2TextZeile;
    using ModulTextZeile2CollectionArray::TextZeile2Collection;
    const Werte4 w = Werte4::Lesen();
    const int32_t grenze = w.MaximalAnzahlDatensaetze;

    Seitendatei f(QStringLiteral("suche.html"));
    KopfSchreiben(f, w, QStringLiteral("Suchergebnisse"));
    BodyZeileSchreiben(f, w);
    UeberschriftSchreiben(f, w,
                          EigenerBeschriftungstext.isEmpty()
                              ? QStringLiteral("Ergebnisse der Suche nach \"") + H(Suchtext) + QStringLiteral("\" :")
                              : H(EigenerBeschriftungstext));

    TextListe woerter;
    QString bedingung = EigeneWhereBedingung;
    if (bedingung.isEmpty()) {
        woerter = TextZeile2Collection(Suchtext, QStringLiteral(" "), QString(), true, true, false);
        bedingung = Seitentext::SuchausdruckZuSQL(Suchtext, Suchfelder);
    }
    // The condition is bracketed so that an "or" in it cannot reach past the favourites test.
    const QString sql = QStringLiteral(" Select Top ") + QString::number(grenze)
                        + QStringLiteral(" Sendungen.*,SendungenDetails.Darsteller,SendungenDetails.Beschreibung,SendungenDetails.HTMLSeite"
                                         " from (Sendungen Inner Join Sender On Sendungen.SenderKennung = Sender.SenderKennung)"
                                         " Inner Join SendungenDetails On Sendungen.Pos = SendungenDetails.Pos"
                                         " Where (")
                        + bedingung + QStringLiteral(") and Sender.Favorit=true ") + QStringLiteral(" Order by Sendungen.Beginn,Sender.SortNr;");
    Datenbankrahmen db;
    Dao::Recordset rs = db.Abfrage(sql);

    if (rs.Eof()) {
        LeerhinweisSchreiben(f, w, QStringLiteral("Keine passenden Sendungen gefunden.."));
        rs.Close();
        db.Schliessen();
        SeiteAbschliessen(f);
        SeiteZeigen(r, f, true);
        return false;
    }
    zeilenGelesen = true;

    f.Zeile(QStringLiteral("<table width=100% border=0 cellspacing=0 cellpadding=1>"));
    f.Zeile(QStringLiteral("<tr>"));
    f.Zeile(Abstandszelle(w, QStringLiteral("<td Width=30>"), QStringLiteral("Width=30 Height=1")));
    f.Zeile(Abstandszelle(w, QStringLiteral("<td Width=2 >"), QStringLiteral("Width=2  Height=1")));
    f.Zeile(Abstandszelle(w, w.EndeZeitAnzeigen ? QStringLiteral("<td Width=100>") : QStringLiteral("<td Width=30>"),
                          QStringLiteral("Width=30 Height=1")));
    f.Zeile(Abstandszelle(w, QStringLiteral("<td Width=2 >"), QStringLiteral("Width=2  Height=1")));
    f.Zeile(Abstandszelle(w, QStringLiteral("<td Width=30>"), QStringLiteral("Width=30 Height=1")));
    f.Zeile(Abstandszelle(w, QStringLiteral("<td Width=2 >"), QStringLiteral("Width=2  Height=1")));
    f.Zeile(Abstandszelle(w, QStringLiteral("<td>"), QStringLiteral("Height=1")));
    f.Zeile(QStringLiteral("</tr>"));

    const QString zusatz = QStringLiteral(";") + Seitentext::TextZuHex(Collection2TextZeile(woerter, QStringLiteral(";"), false));
    const TextListe* markieren = woerter.IstLeer() ? nullptr : &woerter;
    const QString g1 = Groesse(w, 1);
    const double jetzt = Plattform::Jetzt();
    int32_t zeilen = 0;
    Schattierung schatten;
    for (; !rs.Eof(); rs.MoveNext()) {
        ++zeilen;
        const int32_t pos = FeldZahl(rs, "Pos");
        const double beginn = FeldDatum(rs, "Beginn");
        const QString key = Feldtext(rs, "SenderKennung");

        QString hintergrund = schatten.Naechste(w.DatumstrennlinieAnzeigen, Fmt(beginn, QStringLiteral("YYYYMMDD")));
        QString farbe = QStringLiteral("#000000");
        if (beginn < jetzt) {
            hintergrund.clear();
            farbe = QStringLiteral("#C8C8C8");
        }
        const bool laufend = LaeuftJetzt(key, pos);
        if (laufend) {
            hintergrund = QStringLiteral("bgcolor='") + QLatin1String(FarbeLaufend) + QStringLiteral("'");
            farbe = QStringLiteral("#000000");
        }
        const QString schrift = QStringLiteral("<FONT FACE=Verdana SIZE=") + g1 + QStringLiteral(" Color='") + farbe + QStringLiteral("'>");

        f.Zeile(QStringLiteral("<tr ") + hintergrund + QStringLiteral(">"));
        f.Schreiben(QStringLiteral("<TD valign=top align=right>") + schrift + Zeilenmarken(rs, laufend, pos, beginn));
        f.Schreiben(Fmt(beginn, QStringLiteral("dd.DDD")));
        f.Zeile(QStringLiteral("</TD>"));
        f.Zeile(QStringLiteral("<TD></TD>"));

        f.Schreiben(QStringLiteral("<TD valign=top ALIGN=") + (w.EndeZeitAnzeigen ? QStringLiteral("Left") : QStringLiteral("Right")) + QStringLiteral(">")
                    + schrift + Fmt(beginn, QStringLiteral("h:nn")));
        if (w.EndeZeitAnzeigen)
            f.Zeile(QStringLiteral(" - ") + Fmt(FeldDatum(rs, "Ende"), QStringLiteral("h:nn")));
        f.Zeile(QStringLiteral("</TD>"));
        f.Zeile(QStringLiteral("<TD></TD>"));

        f.Zeile(Senderzelle(schrift, key));

        f.Zeile(Symbolzelle(rs, pos));
        f.Zeile(QStringLiteral("<TD></TD>"));

        f.Schreiben(QStringLiteral("<TD valign=top>") + Titelblock(w, rs, farbe, SendungsoptionenLink(w, pos, zusatz, false), markieren));
        f.Zeile(QStringLiteral("</TD>"));
        f.Zeile(QStringLiteral("</tr>"));
    }
    rs.Close();
    db.Schliessen();

    f.Zeile(QStringLiteral("</table>"));
    f.Schreiben(QStringLiteral("<FONT COLOR='#000000' FACE=Verdana Size=") + g1 + QStringLiteral(">"));
    f.Zeile(QStringLiteral("<BR>"));
    // Exactly as many rows as the limit count as cut: the query cannot tell them apart.
    if (zeilen >= grenze)
        f.Schreiben(QStringLiteral("Das Ergebnis wurde auf ") + QString::number(grenze) + QStringLiteral(" Einträge begrenzt.<br><br>"));
    f.Schreiben(Listenbefehlslinks(w));
    f.Zeile(QStringLiteral("<br></FONT>"));
    SeiteAbschliessen(f);
    SeiteZeigen(r, f, true);
    return true;
}

}  // namespace

bool cSeitenbauer4::ShowSuche(const QString& Suchtext, const QString& EigeneWhereBedingung, const QString& EigenerBeschriftungstext,
                              const QString& Suchfelder)
{
    bool zeilenGelesen = false;
    try {
        return SuchseiteSchreiben(m_r, Suchtext, EigeneWhereBedingung, EigenerBeschriftungstext, Suchfelder, zeilenGelesen);
    } catch (const Laufzeitfehler&) {
        // The database layer has shown its own dialogs; the previous page stays. The result
        // says whether the query had found anything.
        return zeilenGelesen;
    }
}
