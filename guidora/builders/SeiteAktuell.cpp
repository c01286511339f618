// The channel day page "aktuell.html".
#include "guidora/builders/Datenbankrahmen.h"
#include "guidora/builders/ModulListenzeilen.h"
#include "guidora/builders/ModulSendungssymbole.h"
#include "guidora/builders/ModulSeitenrahmen.h"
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


using namespace ModulSeitenrahmen;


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
    // Each row goes into the page's bytes as it is made, its fixed parts converted once.
    using Plattform::ZuCp1252;
    using Plattform::ZuCp1252Anhaengen;
    const QByteArray symbolzelle = ZuCp1252(QStringLiteral("<td valign=top align=left><font face=Verdana size=") + F + QStringLiteral("><B>"));
    const QByteArray zeitzelle =
        ZuCp1252(QStringLiteral("</font></td><td valign=top align=left><font face=Verdana size=") + F + QStringLiteral(">\r\n"));
    const QByteArray titelzelle = ZuCp1252(QStringLiteral("<td valign=top align=left><font face=Verdana color=#0000FF size=") + F + QStringLiteral(">"));
    const QByteArray textzelle =
        ZuCp1252(QStringLiteral("</font></td>\r\n<td valign=top align=left><font face=Verdana size=") + F + QStringLiteral("> "));
    // SendungsLink, its fixed parts taken once.
    const QByteArray linkVorn = ZuCp1252(QStringLiteral("<a href=\"") + w.P + QStringLiteral("sendung.html?'Sendungsoptionen:"));
    const QByteArray linkHinten = ZuCp1252(QStringLiteral("'\"") + w.U + QStringLiteral(">"));
    QByteArray& b = f.Puffer();
    cSendung s;
    for (; !zeilen.Eof(); zeilen.MoveNext()) {
        s.LeseVonZeile(spalten);
        const bool laufend = InListe(AktuellPosListe, s.Pos);
        b += laufend ? "<tr bgcolor=#D0E0FF>\r\n" : "<tr>\r\n";
        b += symbolzelle;
        if (laufend)
            b += "<IMG src='gifs/velmora_symbol-jetzt.gif' Alt='Diese Sendung l\xe4uft im Moment.' align=left>";
        if (InListe(FavoritenPosListe, s.Pos))
            b += "<IMG src='gifs/velmora_symbol-markierung.gif' Alt='Diese Sendung befindet sich auf der Favoritenliste.' align=left>";
        if (s.Aktualisierung >= 2)
            b += "<img src='gifs/velmora_symbol-aktualisierung.gif' Alt='Diese Sendung wurde aktualisiert.' align=left>";
        b += zeitzelle;
        // "h:nn"
        const QTime beginn = Plattform::ZuQTime(s.Beginn);
        b += QByteArray::number(beginn.hour());
        b += beginn.minute() < 10 ? ":0" : ":";
        b += QByteArray::number(beginn.minute());
        b += "</td>\r\n";

        // One line of symbols: the column widens instead of wrapping a row to a second line.
        b += "<td valign=top align=left width=72 nowrap>";
        b += ModulListenzeilen::Symbolleiste(s);
        ModulListenzeilen::MarkierungssymboleAnhaengen(b, s.Pos);
        b += "</td>\r\n";

        b += titelzelle;
        b += linkVorn;
        b += QByteArray::number(s.Pos);
        b += linkHinten;
        b += "<b>";
        ZuCp1252Anhaengen(b, H(s.Titel.trimmed()));
        b += "</b></a>";
        b += textzelle;
        if (w.ShowViewCodes && !s.Showview.isEmpty()) {
            ZuCp1252Anhaengen(b, H(s.Showview));
            b += ' ';
        }
        if (w.ShowViewVPSCodes && !s.ShowviewVPS.isEmpty()) {
            b += "(VPS:";
            ZuCp1252Anhaengen(b, H(s.ShowviewVPS));
            b += ") ";
        }
        ZuCp1252Anhaengen(b, Kurztext(s));
        b += "</font></td>\r\n<td valign=top align=right></td>\r\n</tr>\r\n";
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
