// The favourites list page "favoriten.html" and the archive page "archiv.html".
#include "guidora/builders/Datenbankrahmen.h"
#include "guidora/builders/ModulListenzeilen.h"
#include "guidora/builders/ModulSendungssymbole.h"
#include "guidora/builders/Seitenrahmen.h"
#include "guidora/builders/cSeitenbauer5.h"
#include "platform/core/Datum.h"
#include "platform/core/Uhr.h"
#include "shared/Einstellungen.h"
#include "shared/GemeinsamesModulAktuell.h"
#include "shared/GemeinsamesModulMarkierungen.h"
#include "shared/GemeinsamesModulMarkierungspflege.h"
#include "shared/ModulGrundbefehle.h"
#include "shared/cSendung.h"

#include <QSet>

using namespace ModulSeitenrahmen;
using ModulListenzeilen::Optionslink;
using ModulListenzeilen::SenderBezeichnung;

namespace {

// Pos of marks that overlap the mark before them in begin order.
QSet<int32_t> Ueberschneidungen(Datenbankrahmen& db, const QString& sql)
{
    QSet<int32_t> menge;
    Dao::Recordset rs = db.Abfrage(sql);
    QString vorEnde = ModulGrundbefehle::DatumZuZeitstempel(0);
    int32_t vorPos = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        const int32_t pos = rs.Fields(QStringLiteral("Pos")).Value().ToLong();
        if (pos <= 0)
            continue;
        const double start = rs.Fields(QStringLiteral("Datum")).Value().ToDouble() + rs.Fields(QStringLiteral("Uhrzeit")).Value().ToDouble();
        const Variant dauer = rs.Fields(QStringLiteral("Dauer")).Value();
        const double ende = start + Val(dauer.IstNull() ? QString() : dauer.ToString()) / (24 * 60);
        if (ModulGrundbefehle::DatumZuZeitstempel(start) < vorEnde) {
            menge.insert(vorPos);
            menge.insert(pos);
        }
        vorEnde = ModulGrundbefehle::DatumZuZeitstempel(ende);
        vorPos = pos;
    }
    rs.Close();
    return menge;
}

QString SpaeterHeute(double beginn, bool laufend)
{
    const double jetzt = Plattform::Jetzt();
    if (!laufend && Fmt(beginn, QStringLiteral("YYYYMMDD")) == Fmt(jetzt, QStringLiteral("YYYYMMDD"))
        && Fmt(beginn, QStringLiteral("HHNNSS")) > Fmt(jetzt, QStringLiteral("HHNNSS")))
        return QStringLiteral("<IMG src='gifs/velmora_symbol-kalender.gif' Alt='Diese Sendung läuft heute noch.' align=left>");
    return {};
}

const QString FavoritSymbol = QStringLiteral("<img src='gifs/velmora_symbol-markierung.gif' alt='Diese Sendung befindet sich auf der Favoritenliste.' align=left>");
const QString JetztSymbol = QStringLiteral("<img src='gifs/velmora_symbol-jetzt.gif' alt='Diese Sendung läuft im Moment.' align=left>");
const QString AktualisiertSymbol = QStringLiteral("<img src='gifs/velmora_symbol-aktualisierung.gif' Alt='Diese Sendung wurde aktualisiert.' align=left>");

void Kopf(Seitendatei& f, const Seitenwerte& w, const QString& fontFace)
{
    SkelettSchreiben(f, w, false);
    f.Zeile(QStringLiteral("<font face=") + fontFace + QStringLiteral(" size=") + w.N + QStringLiteral(">"));
    f.Zeile(QStringLiteral("<table border=0 cellspacing=0 cellpadding=10 width=100%><tr><td>"));
    f.Zeile(QStringLiteral("<table border=0 cellspacing=0 cellpadding=1>"));
}

void Leermeldung(Seitendatei& f, const Seitenwerte& w, const QString& text)
{
    f.Zeile(QStringLiteral("<tr><td valign=top align=left>"));
    f.Zeile(QStringLiteral("<font face=Verdana size=") + w.N + QStringLiteral(">"));
    f.Zeile(QStringLiteral("<b>") + text + QStringLiteral("</b>"));
    f.Zeile(QStringLiteral("</font>"));
    f.Zeile(QStringLiteral("</td></tr>"));
}

void Ende(Seitendatei& f)
{
    f.Zeile(QStringLiteral("<br></font>"));
    f.Zeile(QStringLiteral("</td></tr></table>"));
    f.Zeile(QStringLiteral("</body>"));
    f.Zeile(QStringLiteral("</html>"));
}

void Codes(Seitendatei& f, const Seitenwerte& w, const cSendung& s)
{
    if (w.ShowViewCodes && !s.Showview.isEmpty())
        f.Schreiben(H(s.Showview) + QLatin1Char(' '));
    if (w.ShowViewVPSCodes && !s.ShowviewVPS.isEmpty())
        f.Schreiben(QStringLiteral("(VPS:") + H(s.ShowviewVPS) + QStringLiteral(") "));
    f.Schreiben(Kurztext(s));
}

}  // namespace

void cSeitenbauer5::ShowFavoriten()
{
    BrowserWache wache(m_r);
    using namespace GemeinsamesModul;
    using ModulGrundbefehle::SQLText;
    const Seitenwerte w = Seitenwerte::Lesen();
    const bool nachTitel = Einstellungen.FavoritenlisteNachTitelSortiert;
    m_r.BrowserVerbergen();
    m_r.SeiteRefreshZaehlerNull();
    const QString user = SQLText(GetBenutzername());
    MarkierungenAktualisieren(false, false);
    Datenbankrahmen db;
    m_r.TiteltextSetzen(QStringLiteral("Sendungen auf der individuellen Favoritenliste") + (nachTitel ? QStringLiteral(" (nach Titel)") : QString()));
    m_r.LeistenfarbeSetzen(SuchseitenFarbe);
    m_r.AnsichtMarkieren(2);
    m_r.TagesLeisteAktualisieren(false);
    m_r.VorschauSichtbarSetzen(w.VorschaufensterAnzeigen);
    m_r.RahmenNeuOrdnen();

    const QSet<int32_t> favUeber = Ueberschneidungen(
        db, QStringLiteral("Select * from Markierungen Where User=") + user + QStringLiteral(" and Favorit=true and KzAusblenden=0 Order by Datum,Uhrzeit;"));
    const QSet<int32_t> aufUeber = Ueberschneidungen(
        db, QStringLiteral("Select * from Markierungen Where User=") + user + QStringLiteral(" and Aufzeichnung=true and KzAusblenden=0 Order by Datum,Uhrzeit;"));

    QString sql = QStringLiteral(
                      "Select Markierungen.ID as ID, Markierungen.Pos as MPos, Markierungen.Datum as MDatum, Markierungen.Uhrzeit as MUhrzeit, "
                      "Markierungen.Dauer as MDauer, Markierungen.Sendung as MSendung, Markierungen.SenderKennung as MSenderkennung, "
                      "Markierungen.Favorit as MFavorit, Markierungen.Erinnerung as MErinnerung, Markierungen.Aufzeichnung as MAufzeichnung, "
                      "Markierungen.Optionen as MOptionen, Markierungen.Aktualisierung as MAktualisierung, "
                      "Markierungen.KzAusblenden as MKzAusblenden, Sendungen.*"
                      " From (Markierungen Left Join Sendungen On Markierungen.Pos = Sendungen.Pos)"
                      " Left Join Sender On Sendungen.SenderKennung = Sender.SenderKennung"
                      " Where Markierungen.User=")
                  + user + QStringLiteral(" and Sender.Favorit=true");
    if (!Einstellungen.DauererinnerungenAlleZeigen)
        sql += QStringLiteral(" and Markierungen.ID in (Select m2.ID from Markierungen as m2 Inner Join"
                              " (Select Sendung, Min(Datum+Uhrzeit) as Frueheste from Markierungen Where User=")
               + user
               + QStringLiteral(" and Datum+Uhrzeit>=date()+time() Group by Sendung) as t1"
                                " On m2.Sendung = t1.Sendung and m2.Datum+m2.Uhrzeit = t1.Frueheste Where m2.User=")
               + user + QStringLiteral(")");
    sql += QStringLiteral(" Order by ") + (nachTitel ? QStringLiteral("Sendungen.Titel,") : QString())
           + QStringLiteral("Sendungen.Beginn,Sender.SortNr;");

    Seitendatei f(QStringLiteral("favoriten.html"));
    SeitenkopfSchreiben(f, m_r.Titeltext(), m_r.Leistenfarbe());
    Kopf(f, w, QStringLiteral("'Verdana'"));
    Dao::Recordset rs = db.Abfrage(sql);
    const bool aufzeichnungMoeglich = !Einstellungen.SkriptDateiname.isEmpty() && Einstellungen.TVAnwendungNutzen && Einstellungen.ShowSOAufzeichnen;
    if (rs.Eof())
        Leermeldung(f, w, QStringLiteral("Noch keine Sendungen als Favorit markiert.."));
    else {
        f.Zeile(QStringLiteral("<tr>"));
        f.Schreiben(ModulListenzeilen::Spaltenbreitenzellen(w));
        f.Zeile(QStringLiteral("</tr>"));
    }
    const double jetzt = Plattform::Jetzt();
    QString letzterSchluessel;
    const SendungsSpalten spalten(rs);
    for (; !rs.Eof(); rs.MoveNext()) {
        if (rs.Fields(QStringLiteral("MKzAusblenden")).Value().ToLong() != 0)
            continue;
        cSendung s;
        s.LeseVonDatensatz1(spalten);
        const int32_t id = rs.Fields(QStringLiteral("ID")).Value().ToLong();
        const double mBeginn = rs.Fields(QStringLiteral("MDatum")).Value().ToDouble() + rs.Fields(QStringLiteral("MUhrzeit")).Value().ToDouble();
        const Variant mDauer = rs.Fields(QStringLiteral("MDauer")).Value();
        const QString mSendung = Spaltentext(rs, "MSendung");
        if (w.Datumstrennlinie) {
            const QString schluessel = nachTitel ? mSendung : Fmt(mBeginn, QStringLiteral("yyyymmdd"));
            if (!letzterSchluessel.isEmpty() && letzterSchluessel != schluessel) {
                f.Zeile(QStringLiteral("<tr>"));
                f.Zeile(QStringLiteral("<td colspan=100 height=3 align=left valign=top><img src='gifs/velmora5_htrenner.gif' width=100% height=3></td>"));
                f.Zeile(QStringLiteral("</tr>"));
            }
            letzterSchluessel = schluessel;
        }
        const bool laufend = InListe(AktuellPosListe, s.Pos);
        const bool vorbei = mBeginn + Val(mDauer.IstNull() ? QString() : mDauer.ToString()) / (24 * 60) < jetzt && !laufend;
        const QString farbe = vorbei ? QStringLiteral("#909090") : QStringLiteral("#000000");
        const QString font = QStringLiteral("<font face=Verdana size=") + w.N + QStringLiteral(" color=") + farbe + QStringLiteral(">");

        f.Zeile(QStringLiteral("<tr>"));
        f.Schreiben(QStringLiteral("<td valign=top align=left>") + font);
        if (InListe(FavoritenPosListe, s.Pos))
            f.Schreiben(FavoritSymbol);
        if (laufend)
            f.Schreiben(JetztSymbol);
        f.Schreiben(SpaeterHeute(s.Beginn, laufend));
        if (rs.Fields(QStringLiteral("MAktualisierung")).Value().ToLong() >= 2)
            f.Schreiben(AktualisiertSymbol);
        if (favUeber.contains(s.Pos))
            f.Schreiben(QStringLiteral("<IMG src='gifs/velmora_symbol-ueberschneidung.gif' Alt='Diese Sendung überschneidet sich mit einer anderen auf dieser Liste.' align=left>"));
        f.Zeile(QStringLiteral("</font></td>"));

        f.Schreiben(QStringLiteral("<td valign=top align=left>") + font + QStringLiteral("<nobr>") + Fmt(s.Beginn, QStringLiteral("dd\\.mm\\.yyyy ddd h:nn")));
        if (w.EndeZeitAnzeigen)
            f.Schreiben(QStringLiteral(" - ") + Fmt(s.Ende, QStringLiteral("h:nn")));
        f.Zeile(QStringLiteral("</nobr></font></td>"));

        f.Zeile(QStringLiteral("<td valign=top align=left>") + QStringLiteral("<font face=Verdana color=#000000 size=") + w.N + QStringLiteral(" color=") + farbe
                + QStringLiteral(">") + SenderLink(w, s.SenderKennung) + QStringLiteral("<font color=") + farbe + QStringLiteral("><b>")
                + NameNbsp(SenderBezeichnung(s.SenderKennung)) + QStringLiteral("</b></font></a>") + QStringLiteral("</font></td>"));

        f.Schreiben(QStringLiteral("<td valign=top align=left width=72>"));
        if (Val(GetOptionWert(Spaltentext(rs, "MOptionen"), QStringLiteral("Wiederkehrend"), QStringLiteral("0"))) == 1)
            f.Schreiben(QStringLiteral("<IMG src='gifs/") + (vorbei || s.Pos == 0 ? QStringLiteral("velmora_symbol-recyclegrau.gif") : QStringLiteral("velmora_symbol-recycle.gif"))
                        + QStringLiteral("' Alt=\"Dauerhafter Eintrag\" align=top> "));
        if (!vorbei)
            f.Schreiben(ModulSendungssymbole::IncludeSendungssymbole(s, false));
        f.Zeile(QStringLiteral("</td>"));

        const QString titelfont = QStringLiteral("<font face=Verdana color=") + (vorbei ? QStringLiteral("#909090") : QStringLiteral("#0000FF"))
                                  + QStringLiteral(" size=") + w.N + QStringLiteral(">");
        f.Zeile(QStringLiteral("<td valign=top align=left>") + titelfont + SendungsLink(w, s.Pos) + titelfont + QStringLiteral("<b>") + H(s.Titel.trimmed())
                + QStringLiteral("</B>") + QStringLiteral("</font>") + QStringLiteral("</a> ") + QStringLiteral("</font>") + QStringLiteral("</td>"));

        f.Schreiben(QStringLiteral("<td valign=top align=left>") + QStringLiteral("<font face=Verdana size=") + w.N + QStringLiteral(" color=") + farbe
                    + QStringLiteral("> "));
        Codes(f, w, s);
        f.Zeile(QStringLiteral("</font>") + QStringLiteral("</td>"));

        const QString idText = QString::number(id);
        auto schalter = [&](const QString& befehl, const QString& bild) {
            return QStringLiteral("<a HREF='sendung.html?[") + befehl + idText + QStringLiteral("]'") + w.U + QStringLiteral(">") + bild + QStringLiteral("</a> ");
        };
        f.Schreiben(QStringLiteral("<td valign=top align=right><nobr>"));
        if (rs.Fields(QStringLiteral("MErinnerung")).Value().ToBool())
            f.Schreiben(schalter(QStringLiteral("AusFavoritenListeNichtErinnern:"),
                                 QStringLiteral("<img src='gifs/velmora_fav_erinnern1.gif' alt='An diese Sendung wird erinnert.' align=left border=0>")));
        else
            f.Schreiben(schalter(QStringLiteral("AusFavoritenListeErinnern:"),
                                 QStringLiteral("<img src='gifs/velmora_fav_erinnern0.gif' alt='An diese Sendung wird nicht erinnert.' align=left border=0>")));
        if (aufzeichnungMoeglich) {
            if (rs.Fields(QStringLiteral("MAufzeichnung")).Value().ToBool())
                f.Schreiben(schalter(QStringLiteral("AusFavoritenListeNichtAufzeichnen:"),
                                     aufUeber.contains(s.Pos)
                                         ? QStringLiteral("<img src='gifs/velmora_fav_aufzeichnen2.gif' alt='Diese Sendung überschneidet sich mit einer anderen geplanten Aufzeichnung.' align=left border=0>")
                                         : QStringLiteral("<img src='gifs/velmora_fav_aufzeichnen1.gif' alt='Diese Sendung wird aufgezeichnet.' align=left border=0>")));
            else
                f.Schreiben(schalter(QStringLiteral("AusFavoritenListeAufzeichnen:"),
                                     QStringLiteral("<img src='gifs/velmora_fav_aufzeichnen0.gif' alt='Diese Sendung wird nicht aufgezeichnet.' align=left border=0>")));
        }
        f.Schreiben(font + schalter(QStringLiteral("AusFavoritenListeEntfernen:"),
                                    QStringLiteral("<img src='gifs/velmora_fav_entfernen.gif' alt='Diese Sendung von der Favoritenliste entfernen.' align=left border=0>")));
        f.Zeile(QStringLiteral("</nobr>") + QStringLiteral("</td>") + QStringLiteral("</tr>"));
    }
    rs.Close();
    db.Schliessen();

    f.Zeile(QStringLiteral("</table>"));
    f.Zeile(QStringLiteral("<font face=Verdana size=") + w.N + QStringLiteral(">"));
    f.Zeile(QStringLiteral("<br>"));
    // One line per command.
    const auto befehl = [&](const QString& b, const QString& text) { f.Zeile(Optionslink(w, b, text, false, "border", "ALT")); };
    befehl(QStringLiteral("NeuerSuchEintragInFavoritenListe"), QStringLiteral("Neue&nbsp;Sendung&nbsp;hinzufügen"));
    if (nachTitel)
        befehl(QStringLiteral("SortFavoritenListeNachBeginn"), QStringLiteral("Nach&nbsp;Sendungsbeginn&nbsp;umsortieren"));
    else
        befehl(QStringLiteral("SortFavoritenListeNachTitel"), QStringLiteral("Nach&nbsp;Sendungstitel&nbsp;umsortieren"));
    if (w.MehrfachOptionen && w.SOErinnern)
        befehl(QStringLiteral("Weckora:seite;ZurFavoritenliste"), QStringLiteral("An&nbsp;Sendungen&nbsp;erinnern"));
    if (w.MehrfachOptionen && w.SOOutlook)
        befehl(QStringLiteral("Outlook:seite"), QStringLiteral("Sendungen&nbsp;nach&nbsp;Outlook"));
    if (w.MehrfachOptionen && w.SOArchivieren)
        befehl(QStringLiteral("ArchivHinzu:seite;ZumArchiv"), QStringLiteral("Sendungen&nbsp;archivieren"));
    if (w.MehrfachOptionen && w.SOErinnern)
        befehl(QStringLiteral("Weckora:CreateTermin"), QStringLiteral("Manuelle&nbsp;Erinnerung&nbsp;anlegen"));
    if (w.MehrfachOptionen)
        befehl(QStringLiteral("Find"), QStringLiteral("Diese&nbsp;Seite&nbsp;durchsuchen"));
    befehl(QStringLiteral("AlteAusFavoritenListeEntfernen"), QStringLiteral("Vergangene&nbsp;Tage&nbsp;entfernen"));
    befehl(QStringLiteral("AlleAusFavoritenListeEntfernen"), QStringLiteral("Alle&nbsp;Sendungen&nbsp;entfernen"));
    Ende(f);
    f.Schliessen();
    m_r.StandardFrameZeigen();
    m_r.BrowserNavigieren(f.Pfad());
}

void cSeitenbauer5::ShowArchiv()
{
    BrowserWache wache(m_r);
    using namespace GemeinsamesModul;
    const Seitenwerte w = Seitenwerte::Lesen();
    const bool nachTitel = Einstellungen.ArchivNachTitelSortiert;
    m_r.BrowserVerbergen();
    m_r.SeiteRefreshZaehlerNull();
    Datenbankrahmen db;
    m_r.TiteltextSetzen(QStringLiteral("Sendungen im Archiv") + (nachTitel ? QStringLiteral(" (nach Titel)") : QString()));
    m_r.LeistenfarbeSetzen(SuchseitenFarbe);
    m_r.AnsichtMarkieren(10);
    m_r.TagesLeisteAktualisieren(false);
    m_r.VorschauSichtbarSetzen(w.VorschaufensterAnzeigen);
    m_r.RahmenNeuOrdnen();

    Seitendatei f(QStringLiteral("archiv.html"));
    SeitenkopfSchreiben(f, m_r.Titeltext(), m_r.Leistenfarbe());
    Kopf(f, w, QStringLiteral("Verdana"));
    Dao::Recordset rs = db.Abfrage(QStringLiteral(" Select Sendungen.* from Sendungen Inner Join Sender on Sendungen.SenderKennung = Sender.SenderKennung"
                                                  " Where Sendungen.KzImArchiv=true Order by ")
                                   + (nachTitel ? QStringLiteral("Sendungen.Titel,") : QString()) + QStringLiteral("Sendungen.Beginn,Sender.SortNr;"));
    if (rs.Eof())
        Leermeldung(f, w, QStringLiteral("Noch keine Sendungen im Archiv.."));
    else {
        f.Zeile(QStringLiteral("<tr>"));
        f.Schreiben(ModulListenzeilen::Spaltenbreitenzellen(w));
        f.Zeile(QStringLiteral("</tr>"));
    }
    const QString font = QStringLiteral("<font face=Verdana size=") + w.N + QStringLiteral(">");
    const SendungsSpalten spalten(rs);
    for (; !rs.Eof(); rs.MoveNext()) {
        cSendung s;
        s.LeseVonDatensatz1(spalten);
        const bool laufend = InListe(AktuellPosListe, s.Pos);
        f.Zeile(QStringLiteral("<tr>"));
        f.Schreiben(QStringLiteral("<td valign=top align=left>") + font);
        if (InListe(FavoritenPosListe, s.Pos))
            f.Schreiben(FavoritSymbol);
        if (laufend)
            f.Schreiben(JetztSymbol);
        f.Schreiben(SpaeterHeute(s.Beginn, laufend));
        if (s.Aktualisierung >= 2)
            f.Schreiben(AktualisiertSymbol);
        f.Zeile(QStringLiteral("</font></td>"));
        f.Schreiben(QStringLiteral("<td valign=top align=left>") + font + QStringLiteral("<nobr>") + Fmt(s.Beginn, QStringLiteral("dd\\.mm\\.yyyy ddd h:nn")));
        if (w.EndeZeitAnzeigen)
            f.Schreiben(QStringLiteral(" - ") + Fmt(s.Ende, QStringLiteral("h:nn")));
        f.Zeile(QStringLiteral("</nobr>") + QStringLiteral("</td>"));
        f.Zeile(QStringLiteral("<td valign=top align=left>") + QStringLiteral("<font face=Verdana color=#000000 size=") + w.N + QStringLiteral(">")
                + SenderLink(w, s.SenderKennung) + QStringLiteral("<font color=#000000><b>") + NameNbsp(SenderBezeichnung(s.SenderKennung))
                + QStringLiteral("</b></font></a>") + QStringLiteral("</td>"));
        f.Schreiben(QStringLiteral("<td valign=top align=left width=72>") + ModulSendungssymbole::IncludeSendungssymbole(s, false));
        f.Schreiben(ModulListenzeilen::Markierungssymbole(s.Pos));
        f.Zeile(QStringLiteral("</td>"));
        f.Zeile(QStringLiteral("<td valign=top align=left>") + QStringLiteral("<font face=Verdana color=#0000FF size=") + w.N + QStringLiteral(">")
                + SendungsLink(w, s.Pos) + QStringLiteral("<b>") + H(s.Titel.trimmed()) + QStringLiteral("</B>") + QStringLiteral("</a>")
                + QStringLiteral("</font>") + QStringLiteral("</td>"));
        f.Schreiben(QStringLiteral("<td valign=top align=left>") + font.chopped(1) + QStringLiteral("> "));
        Codes(f, w, s);
        f.Zeile(QStringLiteral("</font>") + QStringLiteral("</td>"));
        f.Zeile(QStringLiteral("<td valign=top align=right>") + font + QStringLiteral("<A HREF='sendung.html?[ArchivEntfernen:") + QString::number(s.Pos)
                + QStringLiteral("]'") + w.U + QStringLiteral(">")
                + QStringLiteral("<img src='gifs/velmora_fav_entfernen.gif' alt='Diese Sendung aus dem Archiv entfernen.' align=left border=0>")
                + QStringLiteral("</a> ") + QStringLiteral("<BR>") + QStringLiteral("</td>") + QStringLiteral("</tr>"));
    }
    rs.Close();
    db.Schliessen();
    f.Zeile(QStringLiteral("</table>"));
    f.Zeile(font);
    f.Zeile(QStringLiteral("<br>"));
    // One line per command; the commands after the sorting write BORDER.
    const auto befehl = [&](const QString& b, const QString& text, const char* border) {
        f.Zeile(Optionslink(w, b, text, false, border, "ALT"));
    };
    if (nachTitel)
        befehl(QStringLiteral("SortArchivNachBeginn"), QStringLiteral("Nach&nbsp;Sendungsbeginn&nbsp;umsortieren"), "border");
    else
        befehl(QStringLiteral("SortArchivNachTitel"), QStringLiteral("Nach&nbsp;Sendungstitel&nbsp;umsortieren"), "border");
    if (w.MehrfachOptionen && w.SOErinnern)
        befehl(QStringLiteral("Weckora:seite;ZurFavoritenliste"), QStringLiteral("An&nbsp;Sendungen&nbsp;erinnern"), "BORDER");
    if (w.MehrfachOptionen && w.SOOutlook)
        befehl(QStringLiteral("Outlook:seite"), QStringLiteral("Sendungen&nbsp;nach&nbsp;Outlook"), "BORDER");
    if (w.MehrfachOptionen)
        befehl(QStringLiteral("Find"), QStringLiteral("Diese&nbsp;Seite&nbsp;durchsuchen"), "BORDER");
    befehl(QStringLiteral("ArchivEntfernen:seite"), QStringLiteral("Sendungen&nbsp;aus&nbsp;Archiv&nbsp;entfernen"), "BORDER");
    Ende(f);
    f.Schliessen();
    m_r.StandardFrameZeigen();
    m_r.BrowserNavigieren(f.Pfad());
}
