// The now-and-next page "primetime.html" of the classic look: one row per favourite
// channel, from the channel records that the now-running computation fills.
#include "guidora/builders/ModulSeitenrahmen.h"
#include "guidora/classic/ModulSeitenrahmen4.h"
#include "guidora/classic/Seitenrahmen4.h"
#include "guidora/classic/cSeitenbauer4.h"
#include "platform/core/Datum.h"
#include "platform/core/Uhr.h"
#include "shared/GemeinsamesModulAktuell.h"
#include "shared/GemeinsamesModulSender.h"
#include "shared/cSendung.h"

using namespace ModulSeitenrahmen4;

void cSeitenbauer4::ShowPrimetime(double DatumUhrzeit, int16_t Modus)
{
    using namespace GemeinsamesModul;
    const Werte4 w = Werte4::Lesen();
    const QString zeit = Fmt(DatumUhrzeit, QStringLiteral("hh\\:nn"));
    const double tag = Plattform::NurTag(DatumUhrzeit);
    const double gewaehlt = Plattform::NurTag(m_r.GewaehltesDatum());

    Seitendatei f(QStringLiteral("primetime.html"));
    KopfSchreiben(f, w, QStringLiteral("Sendungen zur Prime Time"));
    BodyZeileSchreiben(f, w, BodyOeffnungPrimetime());
    f.Zeile(QStringLiteral("<FONT FACE=Verdana SIZE=") + Groesse(w, 2) + QStringLiteral("><B>"));
    if (Modus == 1)
        f.Zeile(QStringLiteral("<b>Laufende Sendungen um ") + zeit + QStringLiteral("</b><BR><BR>"));
    else if (Modus == 2 && gewaehlt == Plattform::Heute())
        f.Zeile(QStringLiteral("<b>Sendungen heute ab ") + zeit + QStringLiteral("</b><BR><BR>"));
    else if (Modus == 2)
        f.Zeile(QStringLiteral("<b>Sendungen am ") + Fmt(gewaehlt, QStringLiteral("dddd")) + QStringLiteral(" ab ") + zeit
                + QStringLiteral("</b><BR><BR>"));
    else if (Modus == 3)
        f.Zeile(QStringLiteral("<b>Sendungen die ab ") + zeit + QStringLiteral(" als nächstes beginnen</b><BR><BR>"));
    f.Zeile(QStringLiteral("</B></Font>"));

    f.Zeile(QStringLiteral("<table width=100% border=0 cellspacing=0 cellpadding=1>"));
    f.Zeile(QStringLiteral("<tr>"));
    f.Zeile(Abstandszelle(w, QStringLiteral("<td Width=30>"), QStringLiteral("Width=30 Height=1")));
    f.Zeile(Abstandszelle(w, QStringLiteral("<td Width=2>"), QStringLiteral("Width=2 Height=1")));
    if (w.EndeZeitAnzeigen)
        f.Zeile(Abstandszelle(w, QStringLiteral("<td Width=100>"), QStringLiteral("Width=100 Height=1")));
    else
        f.Zeile(Abstandszelle(w, QStringLiteral("<td Width=30>"), QStringLiteral("Width=30 Height=1")));
    f.Zeile(Abstandszelle(w, QStringLiteral("<td Width=2  >"), QStringLiteral("Width=2  Height=1")));
    f.Zeile(Abstandszelle(w, QStringLiteral("<td Width=30 >"), QStringLiteral("Width=30 Height=1")));
    f.Zeile(Abstandszelle(w, QStringLiteral("<td Width=2  >"), QStringLiteral("Width=2  Height=1")));
    f.Zeile(Abstandszelle(w, QStringLiteral("<td Width=16 >"), QStringLiteral("Height=1")));
    f.Zeile(Abstandszelle(w, QStringLiteral("<td>          "), QStringLiteral("         Height=1")));
    f.Zeile(QStringLiteral("</tr>"));

    // A channel without a hit must not show what an earlier computation left there.
    for (const auto& kanal : colFavoritenSender)
        kanal->SendungTemp.Set(nullptr);
    AktuelleSendungenSetzen(Plattform::NurZeit(DatumUhrzeit), tag, Modus);

    const QString g2 = Groesse(w, 2);
    Schattierung schatten;
    for (const auto& kanal : colFavoritenSender) {
        const cSendung& s = *kanal->SendungTemp();
        QString hintergrund = schatten.Naechste();
        // A channel with neither a hit nor a running broadcast counts as running too.
        const bool laufend = s.Pos == kanal->SendungAktuell->Pos;
        if (laufend)
            hintergrund = QStringLiteral("BGColor='") + QLatin1String(FarbeLaufend) + QStringLiteral("'");

        if (s.Pos == 0) {
            f.Zeile(QStringLiteral("<TR ") + hintergrund + QStringLiteral(">"));
            f.Zeile(QStringLiteral("<TD valign=top align=right><FONT FACE=Verdana SIZE=") + g2 + QStringLiteral("></TD>"));
            for (int i = 0; i < 3; ++i)
                f.Zeile(QStringLiteral("<TD></TD>"));
            f.Zeile(QStringLiteral("<TD valign=top align=left><FONT FACE=Verdana SIZE=") + g2 + QStringLiteral("><B><nobr>")
                    + H(kanal->Bezeichnung) + QStringLiteral("</nobr></B></TD>"));
            f.Zeile(QStringLiteral("<TD></TD>"));
            f.Zeile(QStringLiteral("<TD></TD>"));
            f.Zeile(QStringLiteral("<TD valign=top><FONT FACE=Verdana Size=") + g2 + QStringLiteral(">"));
            f.Zeile(QStringLiteral("< keine Daten >"));   // the page's own text, written as it stands
            f.Zeile(QStringLiteral("</TD>"));
            f.Zeile(QStringLiteral("</TR>"));
            continue;
        }

        f.Zeile(QStringLiteral("<TR ") + hintergrund + QStringLiteral(">"));
        f.Schreiben(QStringLiteral("<TD valign=top align=right><FONT FACE=Verdana SIZE=") + g2 + QStringLiteral(">"));
        if (AufFavoritenliste(s.Pos))
            f.Schreiben(Markensymbol(Marke::Favoritenliste));
        if (laufend)
            f.Schreiben(Markensymbol(Marke::LaeuftJetzt));
        if (s.Aktualisierung > 0)
            f.Schreiben(Markensymbol(Marke::Aktualisiert));
        f.Schreiben(AufzeichnungErinnerung(s.Pos, false));
        f.Zeile(QStringLiteral("</TD>"));
        f.Zeile(QStringLiteral("<TD></TD>"));

        f.Schreiben(QStringLiteral("<TD valign=top ALIGN='") + (w.EndeZeitAnzeigen ? QStringLiteral("Left") : QStringLiteral("Right"))
                    + QStringLiteral("'><FONT FACE=Verdana SIZE=") + g2 + QStringLiteral("><B>"));
        f.Zeile(Fmt(s.Uhrzeit(), QStringLiteral("h:nn")));
        if (w.EndeZeitAnzeigen)
            f.Zeile(QStringLiteral(" - ") + Fmt(s.Uhrzeit() + ModulSeitenrahmen::Val(s.Dauer) / (24 * 60), QStringLiteral("h:nn")));
        f.Zeile(QStringLiteral("</B></TD>"));
        f.Zeile(QStringLiteral("<TD></TD>"));

        f.Schreiben(QStringLiteral("<TD valign=top align=left><FONT FACE=Verdana SIZE=") + g2 + QStringLiteral("><B><nobr>") + H(kanal->Bezeichnung)
                    + QStringLiteral("</nobr>"));
        f.Zeile(QStringLiteral("</B></TD>"));

        f.Schreiben(QStringLiteral("<TD valign=top>"));
        if (!Bewertungsbild(s.Bewertung).isEmpty())
            f.Schreiben(QStringLiteral("<IMG src='gifs/") + Bewertungsbild(s.Bewertung) + QStringLiteral("' Alt=\"") + Bewertungstext(s.Bewertung)
                        + QStringLiteral("\"> "));
        f.Zeile(QStringLiteral("</TD>"));
        f.Zeile(QStringLiteral("<TD></TD>"));

        f.Zeile(QStringLiteral("<TD valign=top>"));
        f.Schreiben(QStringLiteral("<FONT FACE=Verdana Size=") + g2 + QStringLiteral("><B>") + SendungsoptionenLink(w, s.Pos) + H(s.Titel)
                    + QStringLiteral("</A>") + QStringLiteral("</B> ") + QStringLiteral("<FONT FACE=Verdana Size = ") + Groesse(w, 1)
                    + QStringLiteral(">"));
        if (w.ShowViewCodes)
            f.Schreiben(H(s.Showview));
        if (w.ShowViewVPSCodes && !s.ShowviewVPS.isEmpty())
            f.Schreiben(QStringLiteral(" (VPS:") + H(s.ShowviewVPS) + QStringLiteral(") "));
        f.Schreiben(QStringLiteral("</FONT>"));
        f.Schreiben(KurztextBlock(w, s.Genre, s.Kurzbeschreibung, s.KzFilm, s.Originaltitel, s.KzWiederholung));
        f.Zeile(QStringLiteral("</TD>"));
        f.Zeile(QStringLiteral("</TR>"));
    }

    f.Zeile(QStringLiteral("</table>"));
    f.Schreiben(Ansichtslinks(w));
    SeiteAbschliessen(f);
    SeiteZeigen(m_r, f, false);
}
