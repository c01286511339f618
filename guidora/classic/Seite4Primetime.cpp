// The now-and-next page "primetime.html" of the classic look: one row per favourite
// channel, from the channel records that the now-running computation fills.
#include "guidora/builders/ModulListenzeilen.h"
#include "guidora/builders/ModulSeitenrahmen.h"
#include "guidora/builders/Seitenbytes.h"
#include "guidora/classic/ModulSeitenrahmen4.h"
#include "guidora/classic/Seitenrahmen4.h"
#include "guidora/classic/cSeitenbauer4.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Datum.h"
#include "platform/core/Uhr.h"
#include "shared/GemeinsamesModulAktuell.h"
#include "shared/GemeinsamesModulSender.h"
#include "shared/cSendung.h"

#include <cstring>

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
    SendungenFuerSeiteSetzen(Plattform::NurZeit(DatumUhrzeit), tag, Modus);

    const QString g2 = Groesse(w, 2);
    // Each row goes into the page's bytes as it is made, the fixed parts made once.
    using Plattform::ZuCp1252;
    const QByteArray schrift = ZuCp1252(QStringLiteral("<FONT FACE=Verdana SIZE=") + g2 + QStringLiteral(">"));
    const QByteArray zeitzelle = ZuCp1252(QStringLiteral("<TD valign=top ALIGN='") + (w.EndeZeitAnzeigen ? QStringLiteral("Left") : QStringLiteral("Right"))
                                          + QStringLiteral("'><FONT FACE=Verdana SIZE=") + g2 + QStringLiteral("><B>"));
    const QByteArray titelschrift = ZuCp1252(QStringLiteral("<FONT FACE=Verdana Size=") + g2 + QStringLiteral("><B>"));
    const QByteArray codeschrift = ZuCp1252(QStringLiteral("</A></B> <FONT FACE=Verdana Size = ") + Groesse(w, 1) + QStringLiteral(">"));
    const QByteArray favorit = ZuCp1252(Markensymbol(Marke::Favoritenliste));
    const QByteArray jetztMarke = ZuCp1252(Markensymbol(Marke::LaeuftJetzt));
    const QByteArray aktualisiert = ZuCp1252(Markensymbol(Marke::Aktualisiert));
    const QByteArray kurzschrift = ZuCp1252(QStringLiteral("<FONT FACE=Verdana Size = ") + g2 + QStringLiteral("> "));
    // The titles and short texts kept per row place: the same broadcasts come again.
    thread_local ModulListenzeilen::Stueckablage<QString> titeltexte;
    thread_local ModulListenzeilen::Stueckablage<QString> kanalnamen;
    const Optionslinkteile link = SendungsoptionenLinkteile(w);
    std::size_t platz = 0;
    Schattierung schatten;
    Seitenbytes b(f.Puffer());
    for (const auto& kanal : colFavoritenSender) {
        ++platz;
        const cSendung& s = *kanal->SendungTemp();
        const QString schattiert = schatten.Naechste();
        // A channel with neither a hit nor a running broadcast counts as running too.
        const bool laufend = s.Pos == kanal->SendungAktuell->Pos;
        b.An("<TR ");
        if (laufend) {
            b.An("BGColor='");
            b.An(FarbeLaufend, qsizetype(std::strlen(FarbeLaufend)));
            b.Zeichen('\'');
        } else
            b.Text(schattiert);
        b.An(">\r\n");

        if (s.Pos == 0) {
            b.An("<TD valign=top align=right>");
            b.An(schrift);
            b.An("</TD>\r\n<TD></TD>\r\n<TD></TD>\r\n<TD></TD>\r\n<TD valign=top align=left>");
            b.An(schrift);
            b.An("<B><nobr>");
            kanalnamen.Anhaengen(b, platz, kanal->Bezeichnung, [&] { b.Text(H(kanal->Bezeichnung)); });
            b.An("</nobr></B></TD>\r\n<TD></TD>\r\n<TD></TD>\r\n<TD valign=top><FONT FACE=Verdana Size=");
            b.Text(g2);
            // the page's own text, written as it stands
            b.An(">\r\n< keine Daten >\r\n</TD>\r\n</TR>\r\n");
            continue;
        }

        b.An("<TD valign=top align=right>");
        b.An(schrift);
        if (AufFavoritenliste(s.Pos))
            b.An(favorit);
        if (laufend)
            b.An(jetztMarke);
        if (s.Aktualisierung > 0)
            b.An(aktualisiert);
        b.Text(AufzeichnungErinnerung(s.Pos, false));
        b.An("</TD>\r\n<TD></TD>\r\n");

        b.An(zeitzelle);
        ModulSeitenrahmen::UhrzeitAnhaengen(b, s.Uhrzeit());
        b.An("\r\n");
        if (w.EndeZeitAnzeigen) {
            b.An(" - ");
            ModulSeitenrahmen::UhrzeitAnhaengen(b, s.Uhrzeit() + ModulSeitenrahmen::Val(s.Dauer) / (24 * 60));
            b.An("\r\n");
        }
        b.An("</B></TD>\r\n<TD></TD>\r\n");

        b.An("<TD valign=top align=left>");
        b.An(schrift);
        b.An("<B><nobr>");
        kanalnamen.Anhaengen(b, platz, kanal->Bezeichnung, [&] { b.Text(H(kanal->Bezeichnung)); });
        b.An("</nobr></B></TD>\r\n");

        b.An("<TD valign=top>");
        const QString bild = Bewertungsbild(s.Bewertung);
        if (!bild.isEmpty()) {
            b.An("<IMG src='gifs/");
            b.Text(bild);
            b.An("' Alt=\"");
            b.Text(Bewertungstext(s.Bewertung));
            b.An("\"> ");
        }
        b.An("</TD>\r\n<TD></TD>\r\n");

        b.An("<TD valign=top>\r\n");
        b.An(titelschrift);
        b.An(link.vorn);
        b.Zahl(s.Pos);
        b.An(link.hinten);
        titeltexte.Anhaengen(b, platz, s.Titel, [&] { b.Text(H(s.Titel)); });
        b.An(codeschrift);
        if (w.ShowViewCodes)
            b.Text(H(s.Showview));
        if (w.ShowViewVPSCodes && !s.ShowviewVPS.isEmpty()) {
            b.An(" (VPS:");
            b.Text(H(s.ShowviewVPS));
            b.An(") ");
        }
        b.An("</FONT>");
        b.An(kurzschrift);
        ModulListenzeilen::GemerkterKurztext(b, platz, s);
        b.An("</TD>\r\n</TR>\r\n");
    }
    b.Fertig();

    f.Zeile(QStringLiteral("</table>"));
    f.Schreiben(Ansichtslinks(w));
    SeiteAbschliessen(f);
    SeiteZeigen(m_r, f, false);
}
