// The now-and-next page "primetime.html".
#include "guidora/builders/ModulListenzeilen.h"
#include "guidora/builders/Seitenbytes.h"
#include "guidora/builders/Seitenrahmen.h"
#include "guidora/builders/cSeitenbauer5.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Datum.h"
#include "platform/core/Uhr.h"
#include "shared/GemeinsamesModulAktuell.h"
#include "shared/GemeinsamesModulMarkierungspflege.h"
#include "shared/GemeinsamesModulSender.h"
#include "shared/ModulGrundbefehle.h"
#include "shared/cSendung.h"

#include <QHash>
#include <tuple>

using namespace ModulSeitenrahmen;


void cSeitenbauer5::ShowPrimetime(double DatumUhrzeit, int16_t Modus)
{
    BrowserWache wache(m_r);
    using namespace GemeinsamesModul;
    const Seitenwerte w = Seitenwerte::Lesen();
    const QString zeit = Fmt(DatumUhrzeit, QStringLiteral("h\\:nn"));
    QString titel;
    if (Modus == 1)
        titel = QStringLiteral("Laufende Sendungen um ") + zeit;
    else if (Modus == 2)
        titel = Plattform::NurTag(DatumUhrzeit) == Plattform::Heute()
                    ? QStringLiteral("Sendungen heute ab ") + zeit
                    : QStringLiteral("Sendungen am ") + Fmt(DatumUhrzeit, QStringLiteral("dddd")) + QStringLiteral(" ab ") + zeit;
    else
        titel = QStringLiteral("Sendungen die ab ") + zeit + QStringLiteral(" als nächstes beginnen");

    m_r.BrowserVerbergen();
    m_r.SeiteRefreshZaehlerNull();
    m_r.TiteltextSetzen(titel);
    if (Modus == 1)
        m_r.AnsichtMarkieren(6);
    m_r.LeistenfarbeSetzen(m_r.GetRGBTagesfarbe(DatumUhrzeit));
    m_r.TagesLeisteAktualisieren(true);
    m_r.VorschauSichtbarSetzen(w.VorschaufensterAnzeigen);
    m_r.RahmenNeuOrdnen();

    Seitendatei f(QStringLiteral("primetime.html"));
    SeitenkopfSchreiben(f, m_r.Titeltext(), m_r.Leistenfarbe(), {ModulGrundbefehle::DatumZuZeitstempel(DatumUhrzeit), ZahlAlsZeile(Modus)});
    SkelettSchreiben(f, w, false);
    f.Zeile(QStringLiteral("<font face=Verdana size=") + w.N + QStringLiteral(">"));
    f.Zeile(QStringLiteral("<table border=0 cellspacing=0 cellpadding=10 width=100%><tr><td>"));
    f.Zeile(QStringLiteral("<table border=0 cellspacing=0 cellpadding=1>"));
    f.Zeile(QStringLiteral("<tr>"));
    f.Schreiben(ModulListenzeilen::Spaltenbreitenzellen(w));
    f.Zeile(QStringLiteral("</tr>"));

    // A channel without a hit keeps no old working broadcast.
    SendungenFuerSeiteSetzen(Plattform::NurZeit(DatumUhrzeit), Plattform::NurTag(DatumUhrzeit), Modus);
    // Each row goes into the page's bytes as it is made, a channel's cell kept from page to page.
    Seitenbytes b(f.Puffer());
    // The titles and short texts kept per row place: the same broadcasts come again.
    thread_local ModulListenzeilen::Stueckablage<QString> titeltexte;
    thread_local ModulListenzeilen::Stueckablage<std::tuple<QString, QString, QString>> kanalverweise;
    std::size_t platz = 0;
    for (const auto& kanal : colFavoritenSender) {
        ++platz;
        if (kanal->SendungTemp.IstNichts())
            continue;
        const cSendung& s = *kanal->SendungTemp();
        if (s.Pos <= 0)
            continue;
        b.An("<tr><td valign=top align=left><font face=Verdana size=");
        b.An(w.N1252);
        b.An("><B>");
        if (InListe(AktuellPosListe, s.Pos))
            b.An("<IMG src='gifs/velmora_symbol-jetzt.gif' Alt='Diese Sendung l\xe4uft im Moment.' Align=Left>");
        if (InListe(FavoritenPosListe, s.Pos))
            b.An("<IMG src='gifs/velmora_symbol-markierung.gif' Alt='Diese Sendung befindet sich auf der Favoritenliste.' Align=Left>");
        if (s.Aktualisierung >= 1)
            b.An("<img src='gifs/velmora_symbol-aktualisierung.gif' Alt='Diese Sendung wurde aktualisiert.' align=left>");
        b.An("</font></td>\r\n<td valign=top align=left><font face=Verdana size=");
        b.An(w.N1252);
        b.An("><nobr>");
        UhrzeitAnhaengen(b, s.Uhrzeit());
        if (w.EndeZeitAnzeigen) {
            b.An(" - ");
            UhrzeitAnhaengen(b, s.Uhrzeit() + Val(s.Dauer) / (24 * 60));
        }
        b.An("</nobr></td>\r\n");
        b.An("<td valign=top align=left><font face=Verdana color=#000000 size=");
        b.An(w.N1252);
        b.Zeichen('>');
        kanalverweise.Anhaengen(b, platz, {kanal->Key, kanal->Bezeichnung, w.U},
                                [&] { b.An(ModulListenzeilen::Kanalverweis(w, kanal->Key, kanal->Bezeichnung)); });
        b.An("</td>\r\n<td valign=top align=left width=72>");
        b.An(ModulListenzeilen::Sendungssymbolleiste(s));
        ModulListenzeilen::MarkierungssymboleAnhaengen(b, s.Pos);
        b.An("</td>\r\n<td valign=top align=left><font face=Verdana color=#0000FF size=");
        b.An(w.N1252);
        b.Zeichen('>');
        SendungsLinkAnhaengen(b, w, s.Pos);
        b.An("<b>");
        titeltexte.Anhaengen(b, platz, s.Titel, [&] { b.Text(H(s.Titel.trimmed())); });
        b.An("</B></a></font></td>\r\n<td valign=top align=left><font face=Verdana size=");
        b.An(w.N1252);
        b.An("> ");
        if (w.ShowViewCodes && !s.Showview.isEmpty()) {
            b.Text(H(s.Showview));
            b.Zeichen(' ');
        }
        if (w.ShowViewVPSCodes && !s.ShowviewVPS.isEmpty()) {
            b.An("(VPS:");
            b.Text(H(s.ShowviewVPS));
            b.An(") ");
        }
        ModulListenzeilen::GemerkterKurztext(b, platz, s);
        b.An("</font></td>\r\n<td valign=top align=right></td></tr>\r\n");
    }
    b.Fertig();
    f.Zeile(QStringLiteral("</table>"));
    f.Zeile(QStringLiteral("</td></tr></table>"));
    f.Zeile(QStringLiteral("</body>"));
    f.Zeile(QStringLiteral("</html>"));
    f.Schliessen();
    m_r.StandardFrameZeigen();
    m_r.BrowserNavigieren(f.Pfad());
}
