#include "guidora/builders/ModulListenzeilen.h"

#include "guidora/builders/Seitenrahmen.h"
#include "guidora/builders/ModulSendungssymbole.h"
#include "guidora/builders/Seitentext.h"
#include "platform/core/Datum.h"
#include "platform/core/Uhr.h"
#include "shared/GemeinsamesModulAktuell.h"
#include "shared/GemeinsamesModulMarkierungspflege.h"
#include "shared/GemeinsamesModulSender.h"
#include "shared/cSendung.h"

namespace ModulListenzeilen {

using namespace ModulSeitenrahmen;

Zeilenform Zeilenform::Standard()
{
    Zeilenform z;
    z.Statussymbole = {Status::Laufend, Status::Favorit, Status::Aktualisiert};
    return z;
}

Zeilenform Zeilenform::MitSpaeterHeute()
{
    Zeilenform z;
    z.Statussymbole = {Status::Laufend, Status::SpaeterHeute, Status::Favorit, Status::Aktualisiert};
    z.Tagestrennlinien = true;
    return z;
}

Zeilenform Zeilenform::Suchform()
{
    Zeilenform z = MitSpaeterHeute();
    z.Suchseite = true;
    return z;
}

Zeilenform Zeilenform::Neudaten()
{
    Zeilenform z;
    z.Statussymbole = {Status::Favorit, Status::Laufend, Status::SpaeterHeute, Status::Aktualisiert};
    z.Tagestrennlinien = true;
    z.Downloadsuche = true;
    return z;
}

Zeilenform Zeilenform::Zeitfensterform()
{
    Zeilenform z;
    z.Statussymbole = {Status::Laufend, Status::Favorit, Status::Aktualisiert};
    z.GrauFuerVergangene = false;
    z.Zeitformat = QStringLiteral("h:nn");
    z.Zeitfenster = true;
    return z;
}

void ListenseitenkopfSchreiben(Seitendatei& f, const Seitenwerte& w)
{
    SkelettSchreiben(f, w, true);
    f.Zeile(QStringLiteral("<table border=0 cellspacing=0 cellpadding=10 width=100%><tr><td>"));
    f.Zeile(QStringLiteral("<table border=0 cellspacing=0 cellpadding=1>"));
}

namespace {
QString Abstandszelle(const Seitenwerte& w, int breite)
{
    return QStringLiteral("<td><img src='") + w.P + QStringLiteral("gifs\\velmora_space.gif' width=") + QString::number(breite)
           + QStringLiteral(" height=0 hspace=0 vspace=0 border=0 alt=''></td>");
}
}  // namespace

QString Spaltenbreitenzellen(const Seitenwerte& w)
{
    const QString leer = QStringLiteral("<td></td>");
    return Abstandszelle(w, 16) + leer + leer + Abstandszelle(w, 72) + Abstandszelle(w, Titelbreite(w.SchriftKorrektur)) + leer
           + leer;
}

void SpaltenbreitenzeileSchreiben(Seitendatei& f, const Seitenwerte& w)
{
    f.Zeile(QStringLiteral("<tr>"));
    f.Schreiben(Spaltenbreitenzellen(w));
    f.Zeile(QStringLiteral("</tr>"));
}

QString SenderBezeichnung(const QString& key) { return GemeinsamesModul::colAlleSender(key)->Bezeichnung; }

QString Markierungssymbole(int32_t pos)
{
    QString html;
    if (InListe(GemeinsamesModul::AufzeichnungPosListe, pos))
        html += QStringLiteral("<IMG src='gifs/velmora_symbol-aufzeichnung.gif' Alt='Aufzeichnung' align=top> ");
    if (InListe(GemeinsamesModul::ErinnerungPosListe, pos))
        html += QStringLiteral("<IMG src='gifs/velmora_symbol-erinnerung.gif' Alt='Erinnerung' align=top> ");
    return html;
}

void SendungszeileSchreiben(Seitendatei& f, const Seitenwerte& w, const cSendung& s, const Zeilenform& form,
                            QString& letzterTag, const Suchwoerter* such)
{
    using namespace GemeinsamesModul;
    const bool laufend = InListe(AktuellPosListe, s.Pos);
    const double jetzt = Plattform::Jetzt();

    if (form.Tagestrennlinien && w.Datumstrennlinie) {
        const QString d = Fmt(s.Beginn, QStringLiteral("YYYYMMDD"));
        if (!letzterTag.isEmpty() && letzterTag != d) {
            f.Zeile(QStringLiteral("<tr>"));
            f.Zeile(QStringLiteral("<td colspan=100 height=3 align=left valign=top><img src='gifs/velmora5_htrenner.gif' width=100% height=3></td>"));
            f.Zeile(QStringLiteral("</tr>"));
        }
        letzterTag = d;
    }

    QString c = QStringLiteral("#000000");
    if (s.Beginn < jetzt)
        c = QStringLiteral("#909090");
    if (laufend)
        c = QStringLiteral("#000000");
    const QString farbe = form.GrauFuerVergangene ? QStringLiteral(" color=") + c : QString();

    f.Zeile(QStringLiteral("<tr>"));
    if (form.Zeitfenster)
        f.Schreiben(QStringLiteral("<td valign=top align=left><font face=Verdana size=") + w.N + QStringLiteral("><B>"));
    else {
        f.Zeile(QStringLiteral("<td valign=top align=left>"));
        f.Schreiben(QStringLiteral("<font face=Verdana size=") + w.N + farbe + QStringLiteral(">"));
    }
    for (const Status st : form.Statussymbole) {
        switch (st) {
        case Status::Laufend:
            if (laufend)
                f.Schreiben(form.Zeitfenster
                                ? QStringLiteral("<IMG src='gifs/velmora_symbol-jetzt.gif' Alt='Diese Sendung läuft im Moment.' align=left>")
                                : QStringLiteral("<img src='gifs/velmora_symbol-jetzt.gif' alt='Diese Sendung läuft im Moment.' align=left>"));
            break;
        case Status::SpaeterHeute:
            if (Fmt(s.Beginn, QStringLiteral("YYYYMMDD")) == Fmt(jetzt, QStringLiteral("YYYYMMDD"))
                && Fmt(s.Beginn, QStringLiteral("HHNNSS")) > Fmt(jetzt, QStringLiteral("HHNNSS")) && !laufend)
                f.Schreiben(QStringLiteral("<IMG src='gifs/velmora_symbol-kalender.gif' Alt='Diese Sendung läuft heute noch.' align=left>"));
            break;
        case Status::Favorit:
            if (InListe(FavoritenPosListe, s.Pos))
                f.Schreiben(form.Zeitfenster
                                ? QStringLiteral("<IMG src='gifs/velmora_symbol-markierung.gif' Alt='Diese Sendung befindet sich auf der Favoritenliste.' align=left>")
                                : QStringLiteral("<img src='gifs/velmora_symbol-markierung.gif' alt='Diese Sendung befindet sich auf der Favoritenliste.' align=left>"));
            break;
        case Status::Aktualisiert:
            if (s.Aktualisierung >= 2)
                f.Schreiben(QStringLiteral("<img src='gifs/velmora_symbol-aktualisierung.gif' Alt='Diese Sendung wurde aktualisiert.' align=left>"));
            break;
        }
    }
    f.Schreiben(QStringLiteral("</font></td>"));

    f.Zeile(QStringLiteral("<td valign=top align=left><font face=Verdana size=") + w.N + farbe + QStringLiteral(">"));
    f.Schreiben(QStringLiteral("<nobr>"));
    f.Schreiben(Fmt(s.Beginn, form.Zeitformat));
    if (w.EndeZeitAnzeigen)
        f.Schreiben(QStringLiteral(" - ") + Fmt(s.Ende, QStringLiteral("h:nn")));
    f.Zeile(QStringLiteral("</nobr>"));
    f.Zeile(QStringLiteral("</font>"));
    f.Zeile(QStringLiteral("</td>"));

    f.Schreiben(QStringLiteral("<td valign=top align=left>"));
    if (form.Zeitfenster)
        f.Schreiben(QStringLiteral("<font face=Verdana color=#000000 size=") + w.N + QStringLiteral(">"));
    else if (form.Downloadsuche || form.Suchseite)
        f.Schreiben(QStringLiteral("<font face=Verdana size=") + w.N + farbe + QStringLiteral(">"));
    else
        f.Schreiben(QStringLiteral("<font face=Verdana color=#000000 size=") + w.N + farbe + QStringLiteral(">"));
    f.Schreiben(SenderLink(w, s.SenderKennung));
    f.Schreiben(QStringLiteral("<font color=#000000><b>"));
    f.Schreiben(NameNbsp(SenderBezeichnung(s.SenderKennung)));
    f.Schreiben(QStringLiteral("</b></font></a>"));
    f.Zeile(QStringLiteral("</font></td>"));

    f.Schreiben(QStringLiteral("<td valign=top align=left width=72>"));
    const bool grau = c != QLatin1String("#000000");
    if (!(form.Suchseite && grau))
        f.Schreiben(ModulSendungssymbole::IncludeSendungssymbole(s, false));
    f.Schreiben(ModulListenzeilen::Markierungssymbole(s.Pos));
    f.Zeile(QStringLiteral("</td>"));

    const TextListe* woerter = such ? such->woerter : nullptr;
    f.Schreiben(QStringLiteral("<td valign=top align=left>"));
    const QString t = grau ? c : QStringLiteral("#0000FF");
    const QString titelschrift = QStringLiteral("<font face=Verdana color=") + (form.GrauFuerVergangene ? t : QStringLiteral("#0000FF"))
                                 + QStringLiteral(" size=") + w.N + QStringLiteral(">");
    const QString link = SendungsLink(w, s.Pos, such ? QStringLiteral(";") + such->hex : QString());
    // Inside the link the font's colour wins over the browser's link colours: a past
    // title stays grey.
    f.Schreiben(form.Suchseite ? link : titelschrift);
    f.Schreiben(form.Suchseite ? titelschrift : link);
    f.Schreiben(QStringLiteral("<b>") + Seitentext::SuchbegriffeHervorheben(H(s.Titel.trimmed()), woerter) + QStringLiteral("</B>"));
    f.Schreiben(form.Suchseite ? QStringLiteral("</font>") : QStringLiteral("</a>"));
    f.Schreiben(form.Suchseite ? QStringLiteral("</a>") : QStringLiteral("</font>"));
    f.Zeile(QStringLiteral("</td>"));

    f.Schreiben(QStringLiteral("<td valign=top align=left>"));
    f.Schreiben(QStringLiteral("<font face=Verdana size=") + w.N + farbe + QStringLiteral("> "));
    if (w.ShowViewCodes && !s.Showview.isEmpty())
        f.Schreiben(H(s.Showview) + QLatin1Char(' '));
    if (w.ShowViewVPSCodes && !s.ShowviewVPS.isEmpty())
        f.Schreiben(QStringLiteral("(VPS:") + H(s.ShowviewVPS) + QStringLiteral(") "));
    f.Schreiben(Seitentext::SuchbegriffeHervorheben(Kurztext(s), woerter));
    f.Schreiben(QStringLiteral("</font>"));
    f.Zeile(QStringLiteral("</td>"));
    f.Zeile(QStringLiteral("<td valign=top align=right></td>"));
    f.Zeile(QStringLiteral("</tr>"));
}

void KeineTrefferZeileSchreiben(Seitendatei& f, const Seitenwerte& w, const QString& meldung)
{
    f.Zeile(QStringLiteral("<tr><td valign=top align=left>"));
    f.Zeile(QStringLiteral("<font face=Verdana size=") + w.N + QStringLiteral(">"));
    f.Zeile(meldung);
    f.Zeile(QStringLiteral("</font>"));
    f.Zeile(QStringLiteral("</td></tr>"));
}

QString Optionslink(const Seitenwerte& w, const QString& befehl, const QString& label, bool alignKlein,
                    const char* borderWort, const char* altWort)
{
    return QStringLiteral("<img src='gifs\\velmora_symbol-mini-dreieck.gif' ") + QLatin1String(borderWort)
           + (alignKlein ? QStringLiteral("=0 align='absbottom' ") : QStringLiteral("=0 Align='absbottom' ")) + QLatin1String(altWort)
           + QStringLiteral("=''>")
           + QStringLiteral("<A HREF='sendung.html?[") + befehl + QStringLiteral("]'\"") + w.U + QStringLiteral("><b>") + label
           + QStringLiteral("</b></a><br> ");
}

void SeitenoptionenSchreiben(Seitendatei& f, const Seitenwerte& w, const QString& eigeneLinks, bool alignKlein,
                             const char* altWort)
{
    if (!w.MehrfachOptionen)
        return;
    const auto link = [&](const QString& befehl, const QString& label) {
        f.Schreiben(Optionslink(w, befehl, label, alignKlein, "border", altWort));
    };
    f.Schreiben(eigeneLinks);
    if (w.SOErinnern)
        link(QStringLiteral("Weckora:seite;ZurFavoritenliste"), QStringLiteral("An&nbsp;Sendungen&nbsp;erinnern"));
    if (w.SOOutlook)
        link(QStringLiteral("Outlook:seite"), QStringLiteral("Sendungen&nbsp;nach&nbsp;Outlook"));
    if (w.SOFavoritenliste)
        link(QStringLiteral("FavoritenListe:seite;ZurFavoritenliste"), QStringLiteral("Sendungen&nbsp;zur&nbsp;Favoritenliste"));
    if (w.SOArchivieren)
        link(QStringLiteral("ArchivHinzu:seite;ZumArchiv"), QStringLiteral("Sendungen&nbsp;archivieren"));
    link(QStringLiteral("Find"), QStringLiteral("Diese&nbsp;Seite&nbsp;durchsuchen"));
}

void ListenseitenendeSchreiben(Seitendatei& f, const Seitenwerte& w, bool mitOptionen, const QString& eigeneLinks)
{
    f.Zeile(QStringLiteral("</table>"));
    if (mitOptionen) {
        f.Schreiben(QStringLiteral("<font face=Verdana size=") + w.N + QStringLiteral(">"));
        f.Schreiben(QStringLiteral("<br>"));
        SeitenoptionenSchreiben(f, w, eigeneLinks);
        f.Zeile(QStringLiteral("<br></font>"));
    }
    f.Zeile(QStringLiteral("</td></tr></table>"));
    f.Zeile(QStringLiteral("</body>"));
    f.Zeile(QStringLiteral("</html>"));
}

void ListenseiteVorbereiten(Seitenrahmen& r, const Seitenwerte& w, const QString& titel, int32_t farbe,
                            bool gewaehltenTagZeigen, int ansicht)
{
    r.SeiteRefreshZaehlerNull();
    r.BrowserVerbergen();
    r.TiteltextSetzen(titel);
    r.LeistenfarbeSetzen(farbe);
    if (ansicht >= 0)
        r.AnsichtMarkieren(static_cast<int16_t>(ansicht));
    r.TagesLeisteAktualisieren(gewaehltenTagZeigen);
    r.VorschauSichtbarSetzen(w.VorschaufensterAnzeigen);
    r.RahmenNeuOrdnen();
}

void ListenseiteZeigen(Seitenrahmen& r, const Seitendatei& f)
{
    r.StandardFrameZeigen();
    r.BrowserNavigieren(f.Pfad());
}

}  // namespace ModulListenzeilen
