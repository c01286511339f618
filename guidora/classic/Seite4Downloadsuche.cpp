// The new-data search of the classic look: runs every search term, lists the hits of
// the terms that ask for it, marks the hits of the terms that ask for that, and writes
// "downloadsuche.html".
#include "guidora/builders/Datenbankrahmen.h"
#include "guidora/builders/Seitentext.h"
#include "guidora/classic/ModulSeitenrahmen4.h"
#include "guidora/classic/Seitenrahmen4.h"
#include "guidora/classic/cSeitenbauer4.h"
#include "platform/core/Datum.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Prompter.h"
#include "platform/core/Uhr.h"
#include "shared/GemeinsamesModulMarkierungen.h"
#include "shared/ModulGrundbefehle.h"
#include "shared/ModulTextZeile2CollectionArray.h"

#include <QStringList>

using namespace ModulSeitenrahmen4;

namespace {

// A term is never shown with doubled quotes. The marks are the program's own; between
// them stands the term as the place needs it (escaped in the page).
QString InAnfuehrungszeichen(const QString& text, const QString& darin)
{
    const QString auf = text.startsWith(QLatin1Char('"')) ? QString() : QStringLiteral("\"");
    const QString zu = text.endsWith(QLatin1Char('"')) ? QString() : QStringLiteral("\"");
    return auf + darin + zu;
}

void TrefferzeileSchreiben(Seitendatei& f, const Werte4& w, const Dao::Recordset& rs, Schattierung& sch, const QString& zusatz,
                           const TextListe* markieren, double jetzt)
{
    const int32_t pos = FeldZahl(rs, "Pos");
    const double beginn = FeldDatum(rs, "Beginn");
    const QString key = Feldtext(rs, "SenderKennung");

    QString hintergrund = sch.Naechste(w.DatumstrennlinieAnzeigen, Fmt(beginn, QStringLiteral("YYYYMMDD")));
    QString farbe = QStringLiteral("#000000");
    if (beginn < jetzt)
        farbe = QStringLiteral("#909090");
    const bool laufend = LaeuftJetzt(key, pos);
    if (laufend) {
        hintergrund = QStringLiteral("bgcolor='") + QLatin1String(FarbeLaufend) + QStringLiteral("'");
        farbe = QStringLiteral("#000000");
    }
    const QString schrift = QStringLiteral("<FONT FACE=Verdana SIZE=") + Groesse(w, 1) + QStringLiteral(" Color='") + farbe + QStringLiteral("'>");

    f.Zeile(QStringLiteral("<tr ") + hintergrund + QStringLiteral(">"));
    f.Schreiben(QStringLiteral("<TD valign=top align=right>") + schrift);
    if (AufFavoritenliste(pos))
        f.Schreiben(Markensymbol(Marke::Favoritenliste));
    if (laufend)
        f.Schreiben(Markensymbol(Marke::LaeuftJetzt));
    if (LaeuftHeuteNoch(beginn))
        f.Schreiben(Markensymbol(Marke::HeuteNoch));
    if (FeldZahl(rs, "Aktualisierung") >= 2)
        f.Schreiben(Markensymbol(Marke::Aktualisiert));
    f.Schreiben(Fmt(beginn, QStringLiteral("dd.DDD")));
    f.Zeile(QStringLiteral("</TD>"));
    f.Zeile(QStringLiteral("<TD></TD>"));

    f.Schreiben(QStringLiteral("<TD valign=top align=right>") + schrift + Fmt(beginn, QStringLiteral("h:nn")));
    f.Zeile(QStringLiteral("</TD>"));
    f.Zeile(QStringLiteral("<TD></TD>"));

    f.Zeile(Senderzelle(schrift, key));

    f.Zeile(Symbolzelle(rs, pos));
    f.Zeile(QStringLiteral("<TD></TD>"));

    f.Schreiben(QStringLiteral("<TD valign=top>") + Titelblock(w, rs, farbe, SendungsoptionenLink(w, pos, zusatz), markieren));
    f.Zeile(QStringLiteral("</TD>"));
    f.Zeile(QStringLiteral("</tr>"));
}

// Hits that no user has marked yet go onto the favourites list.
void TrefferMarkieren(Datenbankrahmen& db, int32_t pos, const SuchbegriffDaten& b)
{
    Dao::Recordset marken = db.Abfrage(QStringLiteral("Select * from Markierungen Where Pos=") + QString::number(pos));
    const bool frei = marken.Eof();
    marken.Close();
    if (!frei)
        return;
    int16_t erinnerung = b.Erinnerung ? 1 : 0;
    int16_t aufzeichnung = b.Aufzeichnung ? 1 : 0;
    GemeinsamesModul::MarkierungSetzen(QStringLiteral("=") + QString::number(pos), false, false, false, erinnerung, aufzeichnung);
}

}  // namespace

void cSeitenbauer4::ShowDownloadsuche()
{
    using ModulTextZeile2CollectionArray::Collection2TextZeile;
    using ModulTextZeile2CollectionArray::TextZeile2Collection;
    const bool editor = m_r.DownloadSucheFormGeladen();
    auto beschriften = [&](const QString& zusatz) {
        if (editor)
            m_r.DownloadSucheTitelSetzen(QStringLiteral("Neudaten-Suche") + zusatz);
        else
            m_r.FenstertitelSetzen(m_r.Anwendungsname() + zusatz);
    };
    QString aktuellerBegriff;
    try {
        const Werte4 w = Werte4::Lesen();
        const std::vector<SuchbegriffDaten> begriffe = m_r.Suchbegriffe();
        QStringList liste;
        for (const SuchbegriffDaten& b : begriffe)
            liste << QLatin1Char('\'') + H(b.Suchtext) + QLatin1Char('\'');

        beschriften(QStringLiteral(" (Suche wird ausgeführt..)"));
        Seitendatei f(QStringLiteral("downloadsuche.html"));
        KopfSchreiben(f, w, QStringLiteral("Suchergebnisse der Neudaten-Suche"));
        BodyZeileSchreiben(f, w);
        f.Zeile(QStringLiteral("<BR>"));
        f.Zeile(QStringLiteral("<FONT FACE=Verdana SIZE=") + Groesse(w, 2) + QStringLiteral("><B>"));
        f.Zeile(QStringLiteral("<b>Ergebnisse der Neudaten-Suche nach ") + liste.join(QLatin1Char(',')) + QStringLiteral(" :</b><BR><BR>"));
        f.Zeile(QStringLiteral("</B></Font>"));

        Datenbankrahmen db;
        const double starttag = Plattform::Zeit() < Plattform::NurZeit(w.DarstellungsStartzeit) ? Plattform::Heute() - 1 : Plattform::Heute();
        const double jetzt = Plattform::Jetzt();
        const QString g1 = Groesse(w, 1);
        // The shading runs on from one term's rows to the next.
        Schattierung sch;
        for (const SuchbegriffDaten& b : begriffe) {
            aktuellerBegriff = b.Suchtext;
            const TextListe woerter = TextZeile2Collection(b.Suchtext, QStringLiteral(" "), QString(), true, true, false);
            beschriften(QStringLiteral(" (Suche nach ") + InAnfuehrungszeichen(b.Suchtext, b.Suchtext) + QStringLiteral("..)"));
            f.Zeile(QStringLiteral("<table width=100% border=0 cellspacing=0 cellpadding=1>"));
            f.Zeile(QStringLiteral("<FONT FACE=Verdana SIZE=") + g1 + QStringLiteral("><B>"));

            const bool mitDetails = b.Suchfelder.contains(QLatin1String("Darsteller"), Qt::CaseInsensitive)
                                    || b.Suchfelder.contains(QLatin1String("Beschreibung"), Qt::CaseInsensitive);
            const QString sql = (mitDetails ? QStringLiteral(" Select Sendungen.*,SendungenDetails.Darsteller,SendungenDetails.Beschreibung,SendungenDetails.HTMLSeite"
                                                             " from (Sendungen Inner Join Sender On Sendungen.SenderKennung = Sender.SenderKennung)"
                                                             " Inner Join SendungenDetails On Sendungen.Pos = SendungenDetails.Pos")
                                            : QStringLiteral(" Select Sendungen.* from Sendungen Inner Join Sender On Sendungen.SenderKennung = Sender.SenderKennung"))
                                + QStringLiteral(" Where (") + Seitentext::SuchausdruckZuSQL(b.Suchtext, b.Suchfelder) + QStringLiteral(")")
                                + QStringLiteral(" and Sender.Favorit=true ") + QStringLiteral(" and Beginn>=")
                                + ModulGrundbefehle::SQLDatum(starttag) + QStringLiteral(" Order by Sendungen.Beginn,Sender.SortNr;");
            Dao::Recordset rs = db.Abfrage(sql);

            if (b.Anzeigen) {
                const QString kopf = QStringLiteral("<b>Suchbegriff ") + InAnfuehrungszeichen(b.Suchtext, H(b.Suchtext)) + QStringLiteral(" :</b>");
                if (!rs.Eof()) {
                    f.Zeile(kopf + QStringLiteral("<BR>"));
                } else {
                    f.Zeile(kopf + QLatin1Char(' '));
                    f.Zeile(QStringLiteral("<FONT FACE=Verdana SIZE=") + g1 + QStringLiteral(" Color=#A0A0A0><B>"));
                    f.Zeile(QStringLiteral("<b>keine Übereinstimmungen gefunden</b><BR>"));
                    f.Zeile(QStringLiteral("</B></Font>"));
                }
                f.Zeile(QStringLiteral("</B></Font>"));
                f.Zeile(QStringLiteral("<tr>"));
                for (int i = 0; i < 3; ++i) {
                    f.Zeile(Abstandszelle(w, QStringLiteral("<td>"), QStringLiteral("Width=30 Height=1")));
                    f.Zeile(Abstandszelle(w, QStringLiteral("<td>"), QStringLiteral("Width=2 Height=1")));
                }
                f.Zeile(Abstandszelle(w, QStringLiteral("<td>"), QStringLiteral("Height=1")));
                f.Zeile(QStringLiteral("</tr>"));
            }

            const QString zusatz = QStringLiteral(";") + Seitentext::TextZuHex(Collection2TextZeile(woerter, QStringLiteral(";"), false));
            const TextListe* markieren = woerter.IstLeer() ? nullptr : &woerter;
            for (; !rs.Eof(); rs.MoveNext()) {
                if (b.Anzeigen)
                    TrefferzeileSchreiben(f, w, rs, sch, zusatz, markieren, jetzt);
                if (b.Favoritenliste)
                    TrefferMarkieren(db, FeldZahl(rs, "Pos"), b);
            }
            rs.Close();
            f.Zeile(QStringLiteral("</table>"));
        }
        db.Schliessen();

        f.Zeile(QStringLiteral("<BR>"));
        f.Schreiben(QStringLiteral("<FONT COLOR='#000000' FACE=Verdana Size=") + g1 + QStringLiteral(">"));
        f.Schreiben(Listenbefehlslinks(w, true));
        f.Zeile(QStringLiteral("<br></FONT>"));
        SeiteAbschliessen(f);
        beschriften(QString());
        SeiteZeigen(m_r, f, true);
    } catch (const Laufzeitfehler&) {
        // The caption must not keep claiming that a search runs.
        beschriften(QString());
        Plattform::MsgBox(QStringLiteral("Die Neudaten-Suche wurde abgebrochen bei Suchbegriff:\r\n") + aktuellerBegriff, Box::OKOnly | Box::Critical,
                          QStringLiteral("Neudaten-Suche"));
    }
}
