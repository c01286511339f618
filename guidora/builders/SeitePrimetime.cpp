// The now-and-next page "primetime.html".
#include "guidora/builders/ModulListenzeilen.h"
#include "guidora/builders/ModulSendungssymbole.h"
#include "guidora/builders/Seitenrahmen.h"
#include "guidora/builders/cSeitenbauer5.h"
#include "platform/core/Datum.h"
#include "platform/core/Uhr.h"
#include "shared/GemeinsamesModulAktuell.h"
#include "shared/GemeinsamesModulMarkierungspflege.h"
#include "shared/GemeinsamesModulSender.h"
#include "shared/ModulGrundbefehle.h"
#include "shared/cSendung.h"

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

    // A channel without a hit keeps an old working broadcast otherwise.
    for (const auto& kanal : colFavoritenSender)
        kanal->SendungTemp.Set(nullptr);
    AktuelleSendungenSetzen(Plattform::NurZeit(DatumUhrzeit), Plattform::NurTag(DatumUhrzeit), Modus);
    const QString n = w.N;
    for (const auto& kanal : colFavoritenSender) {
        if (kanal->SendungTemp.IstNichts())
            continue;
        const cSendung& s = *kanal->SendungTemp();
        if (s.Pos <= 0)
            continue;
        f.Schreiben(QStringLiteral("<tr>"));
        f.Schreiben(QStringLiteral("<td valign=top align=left><font face=Verdana size=") + n + QStringLiteral("><B>"));
        if (InListe(AktuellPosListe, s.Pos))
            f.Schreiben(QStringLiteral("<IMG src='gifs/velmora_symbol-jetzt.gif' Alt='Diese Sendung läuft im Moment.' Align=Left>"));
        if (InListe(FavoritenPosListe, s.Pos))
            f.Schreiben(QStringLiteral("<IMG src='gifs/velmora_symbol-markierung.gif' Alt='Diese Sendung befindet sich auf der Favoritenliste.' Align=Left>"));
        if (s.Aktualisierung >= 1)
            f.Schreiben(QStringLiteral("<img src='gifs/velmora_symbol-aktualisierung.gif' Alt='Diese Sendung wurde aktualisiert.' align=left>"));
        f.Zeile(QStringLiteral("</font></td>"));
        f.Schreiben(QStringLiteral("<td valign=top align=left><font face=Verdana size=") + n + QStringLiteral(">") + QStringLiteral("<nobr>")
                    + Fmt(s.Uhrzeit(), QStringLiteral("h:nn")));
        if (w.EndeZeitAnzeigen)
            f.Schreiben(QStringLiteral(" - ") + Fmt(s.Uhrzeit() + Val(s.Dauer) / (24 * 60), QStringLiteral("h:nn")));
        f.Zeile(QStringLiteral("</nobr>") + QStringLiteral("</td>"));
        f.Zeile(QStringLiteral("<td valign=top align=left>") + QStringLiteral("<font face=Verdana color=#000000 size=") + n + QStringLiteral(">")
                + SenderLink(w, kanal->Key) + QStringLiteral("<font color=#000000><b>") + NameNbsp(kanal->Bezeichnung)
                + QStringLiteral("</b></font></a>") + QStringLiteral("</td>"));
        f.Schreiben(QStringLiteral("<td valign=top align=left width=72>") + ModulSendungssymbole::IncludeSendungssymboleSendung(s));
        f.Schreiben(ModulListenzeilen::Markierungssymbole(s.Pos));
        f.Zeile(QStringLiteral("</td>"));
        f.Zeile(QStringLiteral("<td valign=top align=left>") + QStringLiteral("<font face=Verdana color=#0000FF size=") + n + QStringLiteral(">")
                + SendungsLink(w, s.Pos) + QStringLiteral("<b>") + H(s.Titel.trimmed()) + QStringLiteral("</B>") + QStringLiteral("</a>")
                + QStringLiteral("</font>") + QStringLiteral("</td>"));
        f.Schreiben(QStringLiteral("<td valign=top align=left>") + QStringLiteral("<font face=Verdana size=") + n + QStringLiteral("> "));
        if (w.ShowViewCodes && !s.Showview.isEmpty())
            f.Schreiben(H(s.Showview) + QLatin1Char(' '));
        if (w.ShowViewVPSCodes && !s.ShowviewVPS.isEmpty())
            f.Schreiben(QStringLiteral("(VPS:") + H(s.ShowviewVPS) + QStringLiteral(") "));
        f.Zeile(Kurztext(s) + QStringLiteral("</font>") + QStringLiteral("</td>"));
        f.Zeile(QStringLiteral("<td valign=top align=right></td>") + QStringLiteral("</tr>"));
    }
    f.Zeile(QStringLiteral("</table>"));
    f.Zeile(QStringLiteral("</td></tr></table>"));
    f.Zeile(QStringLiteral("</body>"));
    f.Zeile(QStringLiteral("</html>"));
    f.Schliessen();
    m_r.StandardFrameZeigen();
    m_r.BrowserNavigieren(f.Pfad());
}
