// The classic details page of one broadcast (by default "sendung.html"), and the page
// colour of a day.
#include "guidora/builders/Datenbankrahmen.h"
#include "guidora/builders/ModulSeitenrahmen.h"
#include "guidora/builders/Seitentext.h"
#include "guidora/classic/ModulSendungsoptionen4.h"
#include "guidora/classic/ModulSeitenrahmen4.h"
#include "guidora/classic/Seitenrahmen4.h"
#include "guidora/classic/cSeitenbauer4.h"
#include "guidora/pages/ModulHTMLFragmente.h"
#include "platform/core/Variant.h"
#include "shared/ModulTextZeile2CollectionArray.h"
#include "shared/cSendung.h"

#include <cmath>

using namespace ModulSeitenrahmen4;

namespace {

QString Schrift(const Werte4& w, int stufe) { return QStringLiteral("<FONT FACE=Verdana SIZE=") + Groesse(w, stufe); }

QString Kategorietabelle(const Werte4& w, const QString& bewertungen)
{
    using ModulTextZeile2CollectionArray::TextZeile2Collection;
    QList<QPair<QString, int>> punkte;
    for (const QString& eintrag : TextZeile2Collection(bewertungen, QStringLiteral(";"), QString(), true, true, false))
        if (!eintrag.isEmpty())
            punkte.append({ModulHTMLFragmente::GetZeilenSchluessel(eintrag),
                           int(Plattform::Val(ModulHTMLFragmente::GetZeilenWert(eintrag)))});
    QString t = QStringLiteral("<table border=0 cellspacing=0 cellpadding=0>\r\n<tr>\r\n<td width=7></td>\r\n");
    for (const auto& [name, zahl] : punkte) {
        Q_UNUSED(zahl);
        t += QStringLiteral("<td bgcolor='#0286C6' Align='Center' width=30 height=15>\r\n") + Schrift(w, 1)
             + QStringLiteral(" color='#FFFFFF'>\r\n<b>&nbsp;") + H(name) + QStringLiteral("&nbsp;</b>\r\n</FONT> \r\n</td>\r\n<td width=2></td>\r\n");
    }
    t += QStringLiteral("</tr>\r\n<tr>\r\n");
    for (int i = 0; i < punkte.size(); ++i)
        t += QStringLiteral("<td height=2></td>\r\n");
    t += QStringLiteral("</tr>\r\n<tr>\r\n<td width=3></td>\r\n");
    for (const auto& [name, zahl] : punkte) {
        const int n = zahl >= 1 && zahl <= 3 ? zahl : 0;
        t += QStringLiteral("<td bgcolor='#FFFFFF' Align='Center' Valign=top>\r\n<img src='gifs\\velmora_symbol-bewpunkte%1.gif' alt='").arg(n)
             + H(name) + QStringLiteral(":%1' border=0>\r\n</td>\r\n<td width=2></td>\r\n").arg(n);
    }
    t += QStringLiteral("</tr>\r\n</table>");
    return t;
}

}  // namespace

void cSeitenbauer4::ShowSendungsDetails(int32_t pos, bool NavigationUnterdrücken, const TextListe* BegriffeZuMarkieren,
                                        const QString& Dateiname, const QString& TiteltextBeiNeuemFenster, bool NeuesFensterErzwingen)
{
    using ModulTextZeile2CollectionArray::TextZeile2Collection;
    const Werte4 w = Werte4::Lesen();
    // The caller's file name stays a bare name in the program folder.
    const QString name = Dateiname.section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1);
    Seitendatei f(name.isEmpty() ? QStringLiteral("sendung.html") : name);
    auto zeigen = [&] {
        if (!NavigationUnterdrücken)
            SeiteZeigen(m_r, f, false, TiteltextBeiNeuemFenster, NeuesFensterErzwingen);
    };

    // No broadcast gives an empty page, shown like any other.
    if (pos == 0) {
        f.Schliessen();
        zeigen();
        return;
    }
    Datenbankrahmen db;
    Dao::Recordset rs = db.Abfrage(ModulSeitenrahmen::DetailAbfrage(pos));
    if (rs.Eof()) {
        rs.Close();
        db.Schliessen();
        f.Schliessen();
        zeigen();
        return;
    }
    cSendung s;
    s.LeseVonDatensatz1(rs);
    const QString beschreibung = Feldtext(rs, "Beschreibung");
    const QString darsteller = Feldtext(rs, "Darsteller");
    auto mark = [&](const QString& html) { return Seitentext::SuchbegriffeHervorheben(html, BegriffeZuMarkieren); };
    const QString klasse = LinkKlasse(w);
    const QString n1 = Schrift(w, 1);
    const QString n2 = Schrift(w, 2);

    KopfSchreiben(f, w, s.Titel.trimmed());
    BodyZeileSchreiben(f, w);
    f.Zeile(QStringLiteral("<br>"));
    f.Zeile(QStringLiteral("<table width=100% border=0 cellspacing=3 cellpadding=1>"));

    // Title bar.
    f.Zeile(QStringLiteral("<tr>"));
    f.Zeile(QStringLiteral("<td colspan=3 bgcolor='#0286C6' height=16 valign=middle align=center>"));
    f.Zeile(QStringLiteral("<FONT face=Verdana size=") + Groesse(w, 1) + QStringLiteral(" color='#FFFFFF'>"));
    f.Zeile(QStringLiteral("<b>") + Fmt(s.Beginn, QStringLiteral("dd\\.mm\\.yyyy")) + QStringLiteral(" |") + Fmt(s.Beginn, QStringLiteral("hh:nn"))
            + QStringLiteral(" | ") + H(s.SenderKennung) + QStringLiteral("</b>"));
    f.Zeile(QStringLiteral("</FONT>"));
    f.Zeile(QStringLiteral("</td>"));
    f.Zeile(QStringLiteral("</tr>"));

    // Picture, title and symbols.
    const QString galerie = QStringLiteral("<A HREF='sendung.html?[GotoBildergalerie:") + LinkArgument(s.SendungID) + QStringLiteral("]'");
    f.Zeile(QStringLiteral("<tr>"));
    f.Zeile(QStringLiteral("<td width=* valign=top align=left>"));
    if (s.Bilddateiname.isEmpty() || !s.KzBilddateiHeruntergeladen)
        f.Zeile(QStringLiteral("<img src='gifs\\velmora4_defaultbild.jpg' alt='' border=0>"));
    else
        f.Zeile(galerie + QLatin1Char(' ') + klasse + QStringLiteral(">") + QStringLiteral("<img src='")
                + H(Seitentext::BildVerkleinern(Sendungsbildpfad(s.Bilddateiname), 200, 0)) + QStringLiteral("' alt='' border=0>")
                + QStringLiteral("</A>"));
    f.Zeile(QStringLiteral("</td>"));
    f.Zeile(QStringLiteral("<td width=70% valign=top align=left>"));
    f.Zeile(n2 + QStringLiteral(">"));
    f.Zeile(QStringLiteral("<br><b>") + mark(H(s.Titel)) + QStringLiteral("</b>"));
    f.Zeile(QStringLiteral("</FONT>"));
    f.Zeile(QStringLiteral("<br>"));
    f.Zeile(n1 + QStringLiteral(" color='#000000'>"));
    if (s.Bilddateiname.isEmpty())
        f.Zeile(H(s.Genre));
    else {
        f.Zeile(galerie + klasse + QStringLiteral(">"));
        f.Zeile(QStringLiteral("<b>zur Bildergalerie</b>"));
        f.Zeile(QStringLiteral("</A>"));
    }
    f.Zeile(QStringLiteral("</FONT>"));
    f.Zeile(QStringLiteral("</td>"));
    f.Zeile(QStringLiteral("<td width=30% valign=top align=right>"));
    f.Zeile(SendungSymboleHTML(rs, false) + AufzeichnungErinnerung(s.Pos, false));
    f.Zeile(QStringLiteral("</td>"));
    f.Zeile(QStringLiteral("</tr>"));

    // Genre.
    f.Zeile(QStringLiteral("<tr>"));
    f.Zeile(QStringLiteral("<td bgcolor='#A3BCEE' height=16 cellspacing=3 cellpadding=0 valign=middle align=left>"));
    f.Zeile(n1 + QStringLiteral(" color='#000000'><B>") + QStringLiteral("Genre:") + QStringLiteral("</B></FONT>"));
    f.Zeile(QStringLiteral("</td>"));
    f.Zeile(QStringLiteral("<td bgcolor='#CCDDFE' colspan=2 height=16 cellspacing=3 cellpadding=0 valign=middle align=left>"));
    f.Zeile(n1 + QStringLiteral(" color='#000000'><B>") + mark(H(s.Genre)) + QStringLiteral("</B></FONT>"));
    f.Zeile(QStringLiteral("</td>"));
    f.Zeile(QStringLiteral("</tr>"));

    // Production facts, director and cast.
    QString bezeichner, werte;
    auto fakt = [&](const QString& label, const QString& wert) {
        bezeichner += label + QStringLiteral("<BR>");
        werte += wert + QStringLiteral("<BR>");
    };
    if (!s.Herstellungsjahr.isEmpty())
        fakt(QStringLiteral("Herstellungsjahr:"), H(s.Herstellungsjahr));
    if (!s.Herstellungsland.isEmpty())
        fakt(QStringLiteral("Herstellungsland:"), H(s.Herstellungsland));
    if (!s.Originaltitel.isEmpty())
        fakt(QStringLiteral("Originaltitel:"), mark(H(s.Originaltitel)));
    auto suchlink = [&](const QString& befehl, const QString& argument, const QString& text) {
        return QStringLiteral("<a HREF='sendung.html?[") + befehl + LinkArgument(argument) + QStringLiteral("]'")
               + QStringLiteral(" class=\"no_underline\"") + QStringLiteral("><font color=#000000>") + mark(H(text)) + QStringLiteral("<BR>")
               + QStringLiteral("</font></a>");
    };
    if (!s.Regie.isEmpty()) {
        bezeichner += QStringLiteral("Regie:<BR>");
        werte += suchlink(QStringLiteral("SucheRegie:"), s.Regie.trimmed(), s.Regie);
    }
    if (!darsteller.isEmpty()) {
        bezeichner += QStringLiteral("Darsteller:<BR>");
        for (const QString& eintrag : TextZeile2Collection(darsteller, QStringLiteral(";"), QString(), true, true, false)) {
            if (eintrag.isEmpty())
                continue;
            const qsizetype klammer = eintrag.indexOf(QLatin1Char('('));
            werte += suchlink(QStringLiteral("SucheDarsteller:"), klammer < 0 ? eintrag : eintrag.left(klammer).trimmed(), eintrag);
        }
    }
    f.Zeile(QStringLiteral("<tr>"));
    f.Zeile(QStringLiteral("<td valign=top align=right>"));
    f.Zeile(n1 + QStringLiteral("><B>") + bezeichner + QStringLiteral("</B></FONT>"));
    f.Zeile(QStringLiteral("</td>"));
    f.Zeile(QStringLiteral("<td colspan=2>"));
    f.Zeile(n1 + QStringLiteral(">") + werte + QStringLiteral("</FONT>"));
    f.Zeile(QStringLiteral("</td>"));
    f.Zeile(QStringLiteral("</tr>"));

    // Channel, times and recording codes. A channel missing from the list shows its key.
    const QString senderName = Sendername(s.SenderKennung);
    f.Zeile(QStringLiteral("<tr>"));
    f.Zeile(QStringLiteral("<td colspan=3 valign=top align=left>"));
    f.Zeile(n1 + QStringLiteral(">"));
    f.Zeile(QStringLiteral("<BR>"));
    f.Zeile(QStringLiteral("[Sender: ") + Seitentext::LeerzeichenZuNbsp(H(senderName)) + QStringLiteral("] "));
    f.Zeile(QStringLiteral("[Beginn: ") + Fmt(s.Beginn, QStringLiteral("hh:nn")) + QStringLiteral("] "));
    if (std::lround(Plattform::Val(s.Dauer)) != 0) {
        f.Zeile(QStringLiteral("[Ende: ") + Fmt(s.Ende, QStringLiteral("hh:nn")) + QStringLiteral("] "));
        f.Zeile(QStringLiteral("[Dauer: ") + H(s.Dauer) + QStringLiteral("] "));
    }
    const QString sv = s.Showview.trimmed();
    const QString svVps = s.ShowviewVPS.trimmed();
    if (!sv.isEmpty())
        f.Zeile(QStringLiteral("[SV: ") + H(sv) + QStringLiteral("] "));
    if (!svVps.isEmpty() && svVps != sv)
        f.Zeile(QStringLiteral("[SV (VPS): ") + H(svVps) + QStringLiteral("] "));
    if (!s.VPS.trimmed().isEmpty())
        f.Zeile(QStringLiteral("[VPS: ") + H(s.VPS) + QStringLiteral("] "));
    f.Zeile(QStringLiteral("<BR><BR>"));
    f.Zeile(QStringLiteral("</FONT>"));
    f.Zeile(QStringLiteral("</td>"));
    f.Zeile(QStringLiteral("</tr>"));

    // Description; the listings' line breaks and bold marks stay.
    QString text = mark(Seitentext::HTMLTextMitFormat(beschreibung));
    if (s.FSK > 1)
        text += QStringLiteral(" Altersempfehlung:&nbsp;ab&nbsp;") + QString::number(s.FSK);
    f.Zeile(QStringLiteral("<tr>"));
    f.Zeile(QStringLiteral("<td colspan=3 valign=top align=left>"));
    f.Zeile(n2 + QStringLiteral(">"));
    f.Zeile(QStringLiteral("<P align=justify>") + text + QStringLiteral("</P><BR>"));
    f.Zeile(QStringLiteral("</FONT>"));
    f.Zeile(QStringLiteral("</td>"));
    f.Zeile(QStringLiteral("</tr>"));

    ModulSendungsoptionen4::SendungsoptionenSchreiben(f, w, {pos, s.Titel, s.SendungID}, m_r.Anwendungsname());
    f.Zeile(QStringLiteral("<tr>"));
    f.Zeile(QStringLiteral("<td colspan=3 valign=top align=left>"));
    f.Zeile(n2 + QStringLiteral(">"));
    f.Zeile(QStringLiteral("<br>"));
    f.Zeile(QStringLiteral("</Font>"));
    f.Zeile(QStringLiteral("</td>"));
    f.Zeile(QStringLiteral("</tr>"));
    f.Zeile(QStringLiteral("</table>"));

    // Rating, short review, categories and keywords.
    f.Zeile(QStringLiteral("<table width=100% border=0 cellspacing=3 cellpadding=1>"));
    f.Zeile(QStringLiteral("<tr Height=62>"));
    f.Zeile(QStringLiteral("<td bgcolor='#CCDDFE' valign=middle align=center width=50 height=48>"));
    if (!Bewertungsbild(s.Bewertung).isEmpty())
        f.Zeile(QStringLiteral("<img src='gifs\\") + Bewertungsbild(s.Bewertung) + QStringLiteral("' alt='' border=0>"));
    f.Zeile(QStringLiteral("</td>"));
    f.Zeile(QStringLiteral("<td bgcolor='#A3BCEE' valign=top >"));
    f.Zeile(n1 + QStringLiteral(">"));
    f.Zeile(QStringLiteral("<B>&nbsp;&nbsp;") + H(s.Kurzkritik) + QStringLiteral("</B>"));
    f.Zeile(QStringLiteral("</FONT>"));
    f.Zeile(n1 + QStringLiteral(">&nbsp;</FONT>"));
    f.Zeile(Kategorietabelle(w, s.Bewertungen));
    f.Zeile(QStringLiteral("</td>"));
    f.Zeile(QStringLiteral("</tr>"));
    f.Zeile(QStringLiteral("<tr><td colspan=2>") + QStringLiteral("<font face=Verdana SIZE=") + Groesse(w, 1) + QStringLiteral(">")
            + QStringLiteral("<br>Kategorie:&nbsp;") + H(s.Keywords) + QStringLiteral("</font>") + QStringLiteral("</td></tr>"));
    f.Zeile(QStringLiteral("</table>"));
    rs.Close();
    db.Schliessen();
    SeiteAbschliessen(f);
    zeigen();
}

QString cSeitenbauer4::GetHTMLTagesfarbe(double) const { return QStringLiteral("#007FBB"); }
