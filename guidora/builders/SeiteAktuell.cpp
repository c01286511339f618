// The channel day page "aktuell.html".
#include "guidora/builders/Datenbankrahmen.h"
#include "guidora/builders/ModulListenzeilen.h"
#include "guidora/builders/ModulSendungssymbole.h"
#include "guidora/builders/ModulSeitenrahmen.h"
#include "guidora/builders/Seitenrahmen.h"
#include "guidora/builders/cSeitenbauer5.h"
#include "platform/core/Datum.h"
#include "platform/core/Uhr.h"
#include "shared/GemeinsamesModulAktuell.h"
#include "shared/GemeinsamesModulMarkierungspflege.h"
#include "shared/GemeinsamesModulSender.h"
#include "shared/ModulGrundbefehle.h"
#include "shared/cSendung.h"

#include <unordered_map>

using namespace ModulSeitenrahmen;

namespace {

// A row's symbols depend on a few marks only, and the review only with a rating of 1 to 4:
// the same few strips come back row after row and build after build.
QString Symbole(const cSendung& s)
{
    static std::unordered_map<uint32_t, QString> bekannt;
    if (s.Bewertung >= 1 && s.Bewertung <= 4 && !s.Kurzkritik.trimmed().isEmpty())
        return ModulSendungssymbole::IncludeSendungssymbole(s, false);
    uint32_t schluessel = uint16_t(s.Bewertung);
    for (const bool kz : {s.KzFilm, s.KzHDTV, s.KzDolby, s.KzDolbySurround, s.KzDolbyDigital, s.Kz16zu9, s.KzLive, s.KzStereo,
                          s.KzSchwarzweis, s.KzTelefon, s.KzUncoded, s.KzUntertitel, s.KzZweikanalton, s.KzAudiodescription})
        schluessel = (schluessel << 1) | uint32_t(kz);
    const auto it = bekannt.find(schluessel);
    if (it != bekannt.end())
        return it->second;
    if (bekannt.size() >= 256)
        bekannt.clear();
    return bekannt.emplace(schluessel, ModulSendungssymbole::IncludeSendungssymbole(s, false)).first->second;
}

}  // namespace

void cSeitenbauer5::ShowAktuell(int16_t SenderNr, double Datum)
{
    BrowserWache wache(m_r);
    using namespace GemeinsamesModul;
    const Seitenwerte w = Seitenwerte::Lesen();
    m_r.BrowserVerbergen();
    m_r.SeiteRefreshZaehlerNull();
    const std::shared_ptr<cSender> sender = colAlleSender(SenderNr);
    Datenbankrahmen db;

    m_r.TiteltextSetzen(sender->Bezeichnung + QStringLiteral(" | Tagesprogramm ") + Fmt(Datum, QStringLiteral("dddd, dd\\.mm\\.yyyy")));
    m_r.LeistenfarbeSetzen(m_r.GetRGBTagesfarbe(Datum));
    m_r.AnsichtMarkieren(4);
    m_r.TagesLeisteAktualisieren(true);
    m_r.VorschauSichtbarSetzen(w.VorschaufensterAnzeigen);
    m_r.RahmenNeuOrdnen();

    Seitendatei f(QStringLiteral("aktuell.html"));
    SeitenkopfSchreiben(f, m_r.Titeltext(), m_r.Leistenfarbe(),
                        {ZahlAlsZeile(SenderNr), ModulGrundbefehle::DatumZuZeitstempel(Datum)});
    SkelettSchreiben(f, w);
    f.Zeile(QStringLiteral("<table border=0 cellspacing=0 cellpadding=10 width=100%><tr><td>"));
    f.Zeile(QStringLiteral("<table border=0 cellspacing=0 cellpadding=1>"));

    const Anzeigefenster fenster = DarstellungsFenster(Datum, w);
    Dao::Zeilenleser zeilen = db.Zeilen(QStringLiteral("Select * from Sendungen Where SenderKennung=") + ModulGrundbefehle::SQLText(sender->Key)
                                   + QStringLiteral(" and Beginn>=") + ModulGrundbefehle::SQLDatumUhrzeit(fenster.Start)
                                   + QStringLiteral(" and Beginn<=") + ModulGrundbefehle::SQLDatumUhrzeit(fenster.Ende)
                                   + QStringLiteral(" Order by Beginn asc"));
    const bool mitZeilen = !zeilen.Eof();
    if (mitZeilen) {
        f.Zeile(QStringLiteral("<tr>"));
        for (const int breite : {16, 20, 72, Titelbreite(w.SchriftKorrektur), 72})
            f.Schreiben(QStringLiteral("<td><img src='") + w.P + QStringLiteral("gifs\\velmora_space.gif' width=") + QString::number(breite)
                        + QStringLiteral(" height=0 hspace=0 vspace=0 border=0 alt=''></td>"));
        f.Schreiben(QStringLiteral("<td></td>"));
        f.Zeile(QStringLiteral("</tr>"));
    }
    const QString F = w.N;
    // The rows show a few columns: read by position into one record used again for each
    // row, and each row's text gathered and written to the page at once.
    static const QStringList gezeigt = {
        QStringLiteral("Pos"), QStringLiteral("Beginn"), QStringLiteral("Aktualisierung"), QStringLiteral("Titel"),
        QStringLiteral("Showview"), QStringLiteral("ShowviewVPS"), QStringLiteral("Genre"), QStringLiteral("KurzBeschreibung"),
        QStringLiteral("Originaltitel"), QStringLiteral("Bewertung"), QStringLiteral("Kurzkritik"), QStringLiteral("KzFilm"),
        QStringLiteral("KzWiederholung"), QStringLiteral("KzHDTV"), QStringLiteral("KzDolby"), QStringLiteral("KzDolbySurround"),
        QStringLiteral("KzDolbyDigital"), QStringLiteral("Kz16zu9"), QStringLiteral("KzLive"), QStringLiteral("KzStereo"),
        QStringLiteral("KzSchwarzweis"), QStringLiteral("KzTelefon"), QStringLiteral("KzUncoded"), QStringLiteral("KzUntertitel"),
        QStringLiteral("KzZweikanalton"), QStringLiteral("KzAudiodescription")};
    const SendungsZeilen spalten(zeilen, gezeigt);
    const QString symbolzelle = QStringLiteral("<td valign=top align=left><font face=Verdana size=") + F + QStringLiteral("><B>");
    const QString zeitzelle = QStringLiteral("</font></td><td valign=top align=left><font face=Verdana size=") + F + QStringLiteral(">\r\n");
    const QString titelzelle = QStringLiteral("<td valign=top align=left><font face=Verdana color=#0000FF size=") + F + QStringLiteral(">");
    const QString textzelle = QStringLiteral("</font></td>\r\n<td valign=top align=left><font face=Verdana size=") + F + QStringLiteral("> ");
    // SendungsLink, its fixed parts taken once.
    const QString linkVorn = QStringLiteral("<a href=\"") + w.P + QStringLiteral("sendung.html?'Sendungsoptionen:");
    const QString linkHinten = QStringLiteral("'\"") + w.U + QStringLiteral(">");
    cSendung s;
    QString z;
    for (; !zeilen.Eof(); zeilen.MoveNext()) {
        s.LeseVonZeile(spalten);
        const bool laufend = InListe(AktuellPosListe, s.Pos);
        z.resize(0);
        z += laufend ? QStringLiteral("<tr bgcolor=#D0E0FF>\r\n") : QStringLiteral("<tr>\r\n");
        z += symbolzelle;
        if (laufend)
            z += QStringLiteral("<IMG src='gifs/velmora_symbol-jetzt.gif' Alt='Diese Sendung läuft im Moment.' align=left>");
        if (InListe(FavoritenPosListe, s.Pos))
            z += QStringLiteral("<IMG src='gifs/velmora_symbol-markierung.gif' Alt='Diese Sendung befindet sich auf der Favoritenliste.' align=left>");
        if (s.Aktualisierung >= 2)
            z += QStringLiteral("<img src='gifs/velmora_symbol-aktualisierung.gif' Alt='Diese Sendung wurde aktualisiert.' align=left>");
        z += zeitzelle;
        // "h:nn"
        const QTime beginn = Plattform::ZuQTime(s.Beginn);
        z += QString::number(beginn.hour());
        z += beginn.minute() < 10 ? QStringLiteral(":0") : QStringLiteral(":");
        z += QString::number(beginn.minute());
        z += QStringLiteral("</td>\r\n");

        // One line of symbols: the column widens instead of wrapping a row to a second line.
        z += QStringLiteral("<td valign=top align=left width=72 nowrap>");
        z += Symbole(s);
        z += ModulListenzeilen::Markierungssymbole(s.Pos);
        z += QStringLiteral("</td>\r\n");

        z += titelzelle;
        z += linkVorn;
        z += QString::number(s.Pos);
        z += linkHinten;
        z += QStringLiteral("<b>");
        z += H(s.Titel.trimmed());
        z += QStringLiteral("</b></a>");
        z += textzelle;
        if (w.ShowViewCodes && !s.Showview.isEmpty()) {
            z += H(s.Showview);
            z += QLatin1Char(' ');
        }
        if (w.ShowViewVPSCodes && !s.ShowviewVPS.isEmpty()) {
            z += QStringLiteral("(VPS:");
            z += H(s.ShowviewVPS);
            z += QStringLiteral(") ");
        }
        z += Kurztext(s);
        z += QStringLiteral("</font></td>\r\n<td valign=top align=right></td>\r\n</tr>");
        f.Zeile(z);
    }
    zeilen.Close();
    db.Schliessen();

    if (!mitZeilen) {
        f.Zeile(QStringLiteral("<tr><td valign=top align=left>"));
        f.Zeile(QStringLiteral("<font face=Verdana size=") + F + QStringLiteral(">"));
        const double tag = Plattform::NurTag(Datum);
        const bool abBekannt = sender->GueltigAb != 0;
        const bool bisBekannt = sender->GueltigBis != 0;
        // A range never set (0) does not hide the reason: the channel simply has no data yet.
        if (abBekannt && tag < sender->GueltigAb) {
            f.Zeile(QStringLiteral("<B>Keine Daten verfügbar..</B><BR>Das TV-Programm dieses Senders steht erst ab dem ")
                    + Fmt(sender->GueltigAb, QStringLiteral("dd\\.mm\\.yyyy")) + QStringLiteral(" zur Verfügung."));
        } else if (bisBekannt && tag > sender->GueltigBis) {
            f.Zeile(QStringLiteral("<B>Keine Daten verfügbar..</B><BR>Das TV-Programm dieses Senders ")
                    + (sender->GueltigBis < Plattform::Heute() ? QStringLiteral("stand") : QStringLiteral("steht")) + QStringLiteral(" nur bis zum ")
                    + Fmt(sender->GueltigBis, QStringLiteral("dd\\.mm\\.yyyy")) + QStringLiteral(" zur Verfügung."));
        } else {
            f.Zeile(QStringLiteral("<B>Keine Daten verfügbar..</B><BR>Führen Sie einen Download der TV-Daten durch, damit für diesen Sender ebenfalls Daten heruntergeladen werden können."));
            f.Schreiben(QStringLiteral("<br><br><IMG SRC='gifs\\velmora_symbol-mini-dreieck.gif' BORDER=0 Align='absbottom' ALT=''><A HREF='sendung.html?[StartFreshKick]'")
                        + w.U + QStringLiteral("><b>TV-Update&nbsp;starten</b></A><br>"));
        }
        f.Zeile(QStringLiteral("</font>"));
        f.Zeile(QStringLiteral("</td></tr>"));
    }
    f.Zeile(QStringLiteral("</table>"));
    f.Zeile(QStringLiteral("</td></tr></table>"));
    f.Zeile(QStringLiteral("</body>"));
    f.Zeile(QStringLiteral("</html>"));
    f.Schliessen();
    m_r.LetzteAnsichtSetzen(1);
    m_r.StandardFrameZeigen();
    m_r.BrowserNavigieren(f.Pfad());
}
