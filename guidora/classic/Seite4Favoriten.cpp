// The classic favourites list "favoriten.html".
#include "guidora/builders/Datenbankrahmen.h"
#include "guidora/builders/Seitentext.h"
#include "guidora/classic/ModulListenabfragen4.h"
#include "guidora/classic/ModulSeitenrahmen4.h"
#include "guidora/classic/Seitenrahmen4.h"
#include "guidora/classic/cSeitenbauer4.h"
#include "platform/core/Datum.h"
#include "platform/core/Uhr.h"
#include "shared/Einstellungen.h"
#include "shared/GemeinsamesModulMarkierungen.h"
#include "shared/GemeinsamesModulMarkierungspflege.h"
#include "shared/ModulGrundbefehle.h"
#include "shared/cSendung.h"

using namespace ModulSeitenrahmen4;

namespace {

// The command links of this page that spell their font "Color" and "</Font>".
QString Befehlslink2(const QString& befehl, const QString& text)
{
    return QStringLiteral("<IMG SRC='gifs\\velmora_symbol-mini-dreieck.gif' BORDER=0 Align='absbottom' ALT=''><A HREF='sendung.html?[")
           + befehl + QStringLiteral("]'><FONT Color='#000000'>") + text + QStringLiteral("</Font></A> ");
}

struct Ueberschneidung {
    QSet<int32_t> favoriten;
    QSet<int32_t> aufzeichnungen;
};

void FavoritenzeileSchreiben(Seitendatei& f, const Werte4& w, const Dao::Recordset& rs, bool nachTitel, Schattierung& g,
                             const Ueberschneidung& u, double jetzt)
{
    cSendung s;
    s.LeseVonDatensatz1(rs);
    const QString mSendung = Feldtext(rs, "MSendung");
    const QString mTag = Fmt(FeldDatum(rs, "MDatum"), QStringLiteral("YYYYMMDD"));
    // Sorted by title the groups are the titles, else the days.
    QString hintergrund = g.Naechste(w.DatumstrennlinieAnzeigen, nachTitel ? mSendung : mTag);
    QString farbe = QStringLiteral("#000000");
    const double ende = Plattform::DatumAddieren(QStringLiteral("n"), Plattform::Val(s.Dauer), s.Datum() + s.Uhrzeit());
    const bool vorbei = ende < jetzt;
    if (vorbei) {
        farbe = QStringLiteral("#C8C8C8");
        if (!nachTitel)
            hintergrund.clear();
    }
    const bool laeuft = LaeuftJetzt(s.SenderKennung, s.Pos);
    if (laeuft) {
        hintergrund = QStringLiteral("bgcolor='") + QLatin1String(FarbeLaufend) + QStringLiteral("'");
        farbe = QStringLiteral("#000000");
    }

    const QString schrift = QStringLiteral("<FONT FACE=Verdana SIZE=") + Groesse(w, 1) + QStringLiteral(" Color='") + farbe + QStringLiteral("'>");
    f.Zeile(QStringLiteral("<TR ") + hintergrund + QStringLiteral(">"));
    f.Schreiben(QStringLiteral("<TD valign=top align=right>") + schrift);
    if (laeuft)
        f.Schreiben(Markensymbol(Marke::LaeuftJetzt));
    if (LaeuftHeuteNoch(s.Beginn))
        f.Schreiben(Markensymbol(Marke::HeuteNoch));
    if (u.favoriten.contains(s.Pos))
        f.Schreiben(QStringLiteral("<IMG src='gifs/velmora_symbol-ueberschneidung.gif' Alt='Diese Sendung überschneidet sich mit einer anderen auf dieser Liste.' align=left>"));
    f.Schreiben(Fmt(s.Beginn, QStringLiteral("dd\\.ddd")));
    f.Zeile(QStringLiteral("</TD>"));
    f.Zeile(QStringLiteral("<TD></TD>"));

    f.Schreiben(QStringLiteral("<TD valign=top align=right>") + schrift + Fmt(s.Uhrzeit(), QStringLiteral("h:nn")));
    if (w.EndeZeitAnzeigen)
        f.Schreiben(QStringLiteral(" - ") + Endzeit(s.Uhrzeit(), s.Dauer));
    f.Zeile(QStringLiteral("</TD>"));
    f.Zeile(QStringLiteral("<TD></TD>"));

    f.Zeile(Senderzelle(schrift, s.SenderKennung));

    f.Schreiben(QStringLiteral("<TD valign=top>"));
    if (Plattform::Val(GemeinsamesModul::GetOptionWert(Feldtext(rs, "MOptionen"), QStringLiteral("Wiederkehrend"), QStringLiteral("0"))) == 1)
        f.Schreiben(QStringLiteral("<IMG src='gifs/") + (vorbei ? QStringLiteral("velmora_symbol-recyclegrau.gif") : QStringLiteral("velmora_symbol-recycle.gif"))
                    + QStringLiteral("' Alt=\"Dauerhafter Eintrag\" align=top> "));
    const bool erinnern = FeldWahr(rs, "MErinnerung");
    if (erinnern)
        f.Schreiben(QStringLiteral("<IMG src='gifs/") + (vorbei ? QStringLiteral("velmora_symbol-erinnerunggrau.gif") : QStringLiteral("velmora_symbol-erinnerung.gif"))
                    + QStringLiteral("' Alt=\"Erinnerung\" align=top> "));
    if (!vorbei)
        f.Schreiben(SendungSymboleHTML(rs, true));
    f.Zeile(QStringLiteral("</TD>"));
    f.Zeile(QStringLiteral("<TD></TD>"));

    const QString titelschrift = QStringLiteral("<FONT FACE=Verdana Size=") + Groesse(w, 2) + QStringLiteral(" Color='") + farbe + QStringLiteral("'><B>");
    f.Schreiben(QStringLiteral("<TD valign=top>") + titelschrift + SendungsoptionenLink(w, s.Pos));
    if (vorbei)
        f.Schreiben(titelschrift);
    f.Schreiben(TitelHTML(s.Titel));
    if (vorbei)
        f.Schreiben(QStringLiteral("</B></FONT>"));
    f.Schreiben(QStringLiteral("</A>") + QStringLiteral("</B></FONT>"));
    f.Schreiben(QStringLiteral("<FONT FACE=Verdana Size = ") + Groesse(w, 1) + QStringLiteral(" Color='") + farbe + QStringLiteral("'> "));
    if (w.ShowViewCodes)
        f.Schreiben(H(s.Showview));
    if (w.ShowViewVPSCodes)
        f.Schreiben(H(s.ShowviewVPS));
    f.Schreiben(QStringLiteral("</FONT>"));
    f.Schreiben(QStringLiteral("<FONT FACE=Verdana Size = ") + Groesse(w, 2) + QStringLiteral(" Color='") + farbe + QStringLiteral("'> ")
                + Seitentext::SendungKurztextHTML(s.Genre, s.Kurzbeschreibung, s.KzFilm, s.Originaltitel, s.KzWiederholung));
    f.Zeile(QStringLiteral("</TD>"));

    const QString id = QString::number(FeldZahl(rs, "ID"));
    auto schalter = [&](const QString& befehl, const QString& bild) {
        return QStringLiteral("<A HREF='sendung.html?[") + befehl + id + QStringLiteral("]'") + LinkKlasse(w) + QStringLiteral(">") + bild
               + QStringLiteral("</a> ");
    };
    f.Schreiben(QStringLiteral("<TD valign=top align=right><nobr>") + QStringLiteral(" <align=right><nobr>"));
    if (erinnern)
        f.Schreiben(schalter(QStringLiteral("AusFavoritenListeNichtErinnern:"),
                             QStringLiteral("<img src='gifs/velmora_fav_erinnern1.gif' alt='An diese Sendung wird erinnert.' align=left border=0>")));
    else
        f.Schreiben(schalter(QStringLiteral("AusFavoritenListeErinnern:"),
                             QStringLiteral("<img src='gifs/velmora_fav_erinnern0.gif' alt='An diese Sendung wird nicht erinnert.' align=left border=0>")));
    if (Einstellungen.ShowSOAufzeichnen) {
        if (FeldWahr(rs, "MAufzeichnung"))
            f.Schreiben(schalter(QStringLiteral("AusFavoritenListeNichtAufzeichnen:"),
                                 u.aufzeichnungen.contains(s.Pos)
                                     ? QStringLiteral("<img src='gifs/velmora_fav_aufzeichnen2.gif' alt='Diese Sendung überschneidet sich mit einer anderen geplanten Aufzeichnung.' align=left border=0>")
                                     : QStringLiteral("<img src='gifs/velmora_fav_aufzeichnen1.gif' alt='Diese Sendung wird aufgezeichnet.' align=left border=0>")));
        else
            f.Schreiben(schalter(QStringLiteral("AusFavoritenListeAufzeichnen:"),
                                 QStringLiteral("<img src='gifs/velmora_fav_aufzeichnen0.gif' alt='Diese Sendung wird nicht aufgezeichnet.' align=left border=0>")));
    }
    f.Schreiben(schalter(QStringLiteral("AusFavoritenListeEntfernen:"),
                         QStringLiteral("<img src='gifs/velmora_fav_entfernen.gif' alt='Diese Sendung von der Favoritenliste entfernen.' align=left border=0>")));
    f.Zeile(QStringLiteral("</nobr>"));
    f.Zeile(QStringLiteral("<BR>"));
    f.Zeile(QStringLiteral("</TD>"));
    f.Zeile(QStringLiteral("</TR>"));
}

}  // namespace

void cSeitenbauer4::ShowFavoriten()
{
    using namespace ModulListenabfragen4;
    const Werte4 w = Werte4::Lesen();
    const bool nachTitel = Einstellungen.FavoritenlisteNachTitelSortiert;
    GemeinsamesModul::MarkierungenAktualisieren(false, false);
    Datenbankrahmen db;
    const QString user = GemeinsamesModul::GetBenutzername();

    Seitendatei f(QStringLiteral("favoriten.html"));
    KopfSchreiben(f, w, QStringLiteral("Favoritenliste"));
    BodyZeileSchreiben(f, w);
    UeberschriftSchreiben(f, w, QStringLiteral("Sendungen auf der individuellen Favoritenliste ")
                                    + (nachTitel ? QStringLiteral("nach Titel sortiert") : QStringLiteral("nach Beginn sortiert")) + QStringLiteral(" :"));

    Ueberschneidung u;
    u.favoriten = Ueberschneidungen(db, MarkenAbfrage(user, QStringLiteral("Favorit")));
    u.aufzeichnungen = Ueberschneidungen(db, MarkenAbfrage(user, QStringLiteral("Aufzeichnung")));

    Dao::Recordset rs = db.Abfrage(FavoritenAbfrage(user, nachTitel, Einstellungen.DauererinnerungenAlleZeigen));
    auto versteckteUeberspringen = [&] {
        while (!rs.Eof() && FeldZahl(rs, "MKzAusblenden") != 0)
            rs.MoveNext();
    };
    // A list of hidden entries only is an empty list.
    versteckteUeberspringen();
    if (rs.Eof()) {
        LeerhinweisSchreiben(f, w, QStringLiteral("Noch keine Sendungen als Favorit markiert.."));
    } else {
        SpaltenkopfSchreiben(f, w, 80, 2);
        Schattierung g;
        const double jetzt = Plattform::Jetzt();
        for (; !rs.Eof(); rs.MoveNext(), versteckteUeberspringen())
            FavoritenzeileSchreiben(f, w, rs, nachTitel, g, u, jetzt);
        f.Zeile(QStringLiteral("</table>"));
        f.Zeile(QStringLiteral("<BR>"));
        f.Schreiben(QStringLiteral("<FONT Color='#000000' FACE=Verdana SIZE=") + Groesse(w, 1) + QStringLiteral(">"));
        f.Schreiben(Befehlslink2(QStringLiteral("NeuerSuchEintragInFavoritenListe"), QStringLiteral("Neue&nbsp;Sendung&nbsp;hinzufügen")));
        if (nachTitel)
            f.Schreiben(Befehlslink2(QStringLiteral("SortFavoritenListeNachBeginn"), QStringLiteral("Nach&nbsp;Sendungsbeginn&nbsp;umsortieren")));
        else
            f.Schreiben(Befehlslink2(QStringLiteral("SortFavoritenListeNachTitel"), QStringLiteral("Nach&nbsp;Sendungstitel&nbsp;umsortieren")));
        if (w.MehrfachOptionen) {
            if (w.SOErinnern)
                f.Schreiben(Befehlslink(QStringLiteral("Weckora:seite;ZurFavoritenliste"), QStringLiteral("An&nbsp;Sendungen&nbsp;erinnern")));
            if (w.SOOutlook)
                f.Schreiben(Befehlslink(QStringLiteral("Outlook:seite"), QStringLiteral("Sendungen&nbsp;nach&nbsp;Outlook")));
            if (w.SOArchivieren)
                f.Schreiben(Befehlslink(QStringLiteral("ArchivHinzu:seite;ZumArchiv"), QStringLiteral("Sendungen&nbsp;archivieren")));
            if (w.SOErinnern)
                f.Schreiben(Befehlslink(QStringLiteral("Weckora:CreateTermin"), QStringLiteral("Manuelle&nbsp;Erinnerung&nbsp;anlegen")));
            f.Schreiben(Befehlslink2(QStringLiteral("Find"), QStringLiteral("Diese&nbsp;Seite&nbsp;durchsuchen")));
        }
        f.Schreiben(Befehlslink2(QStringLiteral("AlteAusFavoritenListeEntfernen"), QStringLiteral("Vergangene&nbsp;Tage&nbsp;entfernen")));
        f.Schreiben(Befehlslink2(QStringLiteral("AlleAusFavoritenListeEntfernen"), QStringLiteral("Alle&nbsp;Sendungen&nbsp;entfernen")));
        f.Zeile(QStringLiteral("<br></FONT>"));
    }
    rs.Close();
    db.Schliessen();
    SeiteAbschliessen(f);
    SeiteZeigen(m_r, f, true);
}
