// The channel day page "aktuell.html".
#include "guidora/builders/Datenbankrahmen.h"
#include "guidora/builders/ModulListenzeilen.h"
#include "guidora/builders/ModulSendungssymbole.h"
#include "guidora/builders/ModulSeitenrahmen.h"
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

#include <array>
#include <iterator>
#include <memory>
#include <utility>


using namespace ModulSeitenrahmen;


namespace {

// The day's title text and its statement: the same few days and channels come back page
// after page.
struct Tagestexte {
    QString key;
    double datum = -1e300;
    double start = 0, ende = 0;
    QString titel, stempel, sql;
};

const Tagestexte& Texte(const QString& key, double datum, const Anzeigefenster& fenster)
{
    thread_local Tagestexte t;
    if (t.datum != datum) {
        t.datum = datum;
        t.titel = Fmt(datum, QStringLiteral("dddd, dd\\.mm\\.yyyy"));
        t.stempel = ModulGrundbefehle::DatumZuZeitstempel(datum);
        t.key.clear();
    }
    if (t.key.isNull() || t.key != key || t.start != fenster.Start || t.ende != fenster.Ende) {
        t.key = key;
        t.start = fenster.Start;
        t.ende = fenster.Ende;
        t.sql = QStringLiteral("Select * from Sendungen Where SenderKennung=") + ModulGrundbefehle::SQLText(key)
                + QStringLiteral(" and Beginn>=") + ModulGrundbefehle::SQLDatumUhrzeit(fenster.Start)
                + QStringLiteral(" and Beginn<=") + ModulGrundbefehle::SQLDatumUhrzeit(fenster.Ende)
                + QStringLiteral(" Order by Beginn asc");
    }
    return t;
}

// The record's columns the rows read as numbers: times, marks, symbols.
const QStringList& Zahlspalten()
{
    static const QStringList spalten = {
        QStringLiteral("Pos"), QStringLiteral("Beginn"), QStringLiteral("Aktualisierung"), QStringLiteral("Bewertung"),
        QStringLiteral("KzFilm"), QStringLiteral("KzWiederholung"), QStringLiteral("KzHDTV"), QStringLiteral("KzDolby"),
        QStringLiteral("KzDolbySurround"), QStringLiteral("KzDolbyDigital"), QStringLiteral("Kz16zu9"), QStringLiteral("KzLive"),
        QStringLiteral("KzStereo"), QStringLiteral("KzSchwarzweis"), QStringLiteral("KzTelefon"), QStringLiteral("KzUncoded"),
        QStringLiteral("KzUntertitel"), QStringLiteral("KzZweikanalton"), QStringLiteral("KzAudiodescription")};
    return spalten;
}

// The marks among them, after the four numbers, in the same order.
constexpr bool cSendung::* Kennzeichen[] = {
    &cSendung::KzFilm, &cSendung::KzWiederholung, &cSendung::KzHDTV, &cSendung::KzDolby, &cSendung::KzDolbySurround,
    &cSendung::KzDolbyDigital, &cSendung::Kz16zu9, &cSendung::KzLive, &cSendung::KzStereo, &cSendung::KzSchwarzweis,
    &cSendung::KzTelefon, &cSendung::KzUncoded, &cSendung::KzUntertitel, &cSendung::KzZweikanalton,
    &cSendung::KzAudiodescription};
constexpr std::size_t Zahlenzahl = 4 + std::size(Kennzeichen);

// The columns of the rows: the texts by position, the numbers with the kind each is read
// as (the record's reading for a row where one of them is stored otherwise).
struct Tagesspalten {
    int titel = 0, showview = 0, showviewVPS = 0, genre = 0, kurz = 0, original = 0, kritik = 0;
    std::array<std::pair<int, int>, Zahlenzahl> zahlen{};
};

Tagesspalten SpaltenSuchen(const Dao::Zeilenleser& zeilen)
{
    Tagesspalten s;
    s.titel = zeilen.Feldnummer(QStringLiteral("Titel"));
    s.showview = zeilen.Feldnummer(QStringLiteral("Showview"));
    s.showviewVPS = zeilen.Feldnummer(QStringLiteral("ShowviewVPS"));
    s.genre = zeilen.Feldnummer(QStringLiteral("Genre"));
    s.kurz = zeilen.Feldnummer(QStringLiteral("KurzBeschreibung"));
    s.original = zeilen.Feldnummer(QStringLiteral("Originaltitel"));
    s.kritik = zeilen.Feldnummer(QStringLiteral("Kurzkritik"));
    const QStringList& namen = Zahlspalten();
    for (std::size_t i = 0; i < Zahlenzahl; ++i) {
        const int nummer = zeilen.Feldnummer(namen[qsizetype(i)]);
        int typ = i == 0 ? Dao::dbLong : i == 1 ? Dao::dbDate : Dao::dbBoolean;
        if (i == 2 || i == 3) {
            // The record's two small numbers take a column declared Integer or Long alike.
            const int deklariert = zeilen.Spaltentyp(nummer);
            typ = deklariert == Dao::dbInteger || deklariert == Dao::dbLong ? deklariert : -1;
        }
        s.zahlen[i] = {nummer, typ};
    }
    return s;
}

const Tagesspalten& Spalten(const Dao::Zeilenleser& zeilen) { return SpaltenJeKopf<Tagesspalten, SpaltenSuchen>(zeilen); }

// The row's numbers into the record as cSendung::LeseVonZeile reads them, without its
// general way where they are stored as their columns' kinds say.
void ZahlenLesen(cSendung& s, const Dao::Zeilenleser& zeilen, const Tagesspalten& sp, const SendungsZeilen& zahlen)
{
    double n[Zahlenzahl];
    const auto klein = [](double d) { return d >= -32768 && d <= 32767; };
    if (!zeilen.Zahlen(sp.zahlen, n) || !klein(n[2]) || !klein(n[3])) {
        s.LeseVonZeile(zahlen);
        return;
    }
    s.Pos = int32_t(n[0]);
    s.Beginn = n[1];
    s.Aktualisierung = int16_t(n[2]);
    s.Bewertung = int16_t(n[3]);
    for (std::size_t i = 0; i < std::size(Kennzeichen); ++i)
        s.*Kennzeichen[i] = n[4 + i] != 0;
}

// The pieces of a row that only the settings change, in the page's code page, each run of
// fixed text between two values in one piece.
struct Tagesstuecke {
    QString n, p, u;
    QByteArray zeile, zeileLaufend, zeitzelle, titelzelle, textzelle;
};

const Tagesstuecke& Stuecke(const Seitenwerte& w)
{
    using Plattform::ZuCp1252;
    thread_local Tagesstuecke t;
    if (t.zeile.isEmpty() || t.n != w.N || t.p != w.P || t.u != w.U) {
        const QString& F = w.N;
        t.n = w.N;
        t.p = w.P;
        t.u = w.U;
        const QString symbolzelle = QStringLiteral("<td valign=top align=left><font face=Verdana size=") + F + QStringLiteral("><B>");
        t.zeile = ZuCp1252(QStringLiteral("<tr>\r\n") + symbolzelle);
        t.zeileLaufend = ZuCp1252(QStringLiteral("<tr bgcolor=#D0E0FF>\r\n") + symbolzelle
                                  + QStringLiteral("<IMG src='gifs/velmora_symbol-jetzt.gif' Alt='Diese Sendung läuft im Moment.' align=left>"));
        t.zeitzelle = ZuCp1252(QStringLiteral("</font></td><td valign=top align=left><font face=Verdana size=") + F + QStringLiteral(">\r\n"));
        t.titelzelle = ZuCp1252(QStringLiteral("</td>\r\n<td valign=top align=left><font face=Verdana color=#0000FF size=") + F
                                + QStringLiteral(">"));
        t.textzelle = ZuCp1252(QStringLiteral("</b></a></font></td>\r\n<td valign=top align=left><font face=Verdana size=") + F
                               + QStringLiteral("> "));
    }
    return t;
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

    const Anzeigefenster fenster = DarstellungsFenster(Datum, w);
    const Tagestexte& texte = Texte(sender->Key, Datum, fenster);
    m_r.TiteltextSetzen(sender->Bezeichnung + QStringLiteral(" | Tagesprogramm ") + texte.titel);
    m_r.LeistenfarbeSetzen(m_r.GetRGBTagesfarbe(Datum));
    m_r.AnsichtMarkieren(4);
    m_r.TagesLeisteAktualisieren(true);
    m_r.VorschauSichtbarSetzen(w.VorschaufensterAnzeigen);
    m_r.RahmenNeuOrdnen();

    Seitendatei f(QStringLiteral("aktuell.html"));
    SeitenkopfSchreiben(f, m_r.Titeltext(), m_r.Leistenfarbe(), {ZahlAlsZeile(SenderNr), texte.stempel});
    SkelettSchreiben(f, w);
    f.Puffer() += "<table border=0 cellspacing=0 cellpadding=10 width=100%><tr><td>\r\n"
                  "<table border=0 cellspacing=0 cellpadding=1>\r\n";

    Dao::Zeilenleser zeilen = db.Zeilen(texte.sql);
    const bool mitZeilen = !zeilen.Eof();
    // Each row goes into the page's bytes as it is made: numbers read as numbers, texts
    // from their stored UTF-8, the fixed parts made once.
    Seitenbytes b(f.Puffer());
    if (mitZeilen) {
        b.An("<tr>\r\n");
        for (const int breite : {16, 20, 72, Titelbreite(w.SchriftKorrektur), 72}) {
            b.An("<td><img src='");
            b.An(w.P1252);
            b.An("gifs\\velmora_space.gif' width=");
            b.Zahl(breite);
            b.An(" height=0 hspace=0 vspace=0 border=0 alt=''></td>");
        }
        b.An("<td></td></tr>\r\n");
    }
    const Tagesstuecke& t = Stuecke(w);
    const Tagesspalten& sp = Spalten(zeilen);
    const SendungsZeilen zahlen(zeilen, Zahlspalten());
    cSendung s;

    for (; !zeilen.Eof(); zeilen.MoveNext()) {
        ZahlenLesen(s, zeilen, sp, zahlen);
        const bool laufend = InListe(AktuellPosListe, s.Pos);
        b.An(laufend ? t.zeileLaufend : t.zeile);
        if (InListe(FavoritenPosListe, s.Pos))
            b.An("<IMG src='gifs/velmora_symbol-markierung.gif' Alt='Diese Sendung befindet sich auf der Favoritenliste.' align=left>");
        if (s.Aktualisierung >= 2)
            b.An("<img src='gifs/velmora_symbol-aktualisierung.gif' Alt='Diese Sendung wurde aktualisiert.' align=left>");
        b.An(t.zeitzelle);
        UhrzeitAnhaengen(b, s.Beginn);
        // One line of symbols: the column widens instead of wrapping a row to a second line.
        b.An("</td>\r\n<td valign=top align=left width=72 nowrap>");
        s.Kurzkritik = s.Bewertung >= 1 && s.Bewertung <= 4 ? zeilen.Text(sp.kritik) : QString();
        b.An(ModulListenzeilen::Symbolleiste(s));
        ModulListenzeilen::MarkierungssymboleAnhaengen(b, s.Pos);

        b.An(t.titelzelle);
        SendungsLinkAnhaengen(b, w, s.Pos);
        b.An("<b>");
        QByteArrayView utf8;
        if (!zeilen.Utf8(sp.titel, utf8) || !b.Utf8GetrimmtEscaped(utf8))
            b.Text(H(zeilen.Text(sp.titel).trimmed()));
        b.An(t.textzelle);
        if (w.ShowViewCodes) {
            const QString showview = zeilen.Text(sp.showview);
            if (!showview.isEmpty()) {
                b.Text(H(showview));
                b.Zeichen(' ');
            }
        }
        if (w.ShowViewVPSCodes) {
            const QString vps = zeilen.Text(sp.showviewVPS);
            if (!vps.isEmpty()) {
                b.An("(VPS:");
                b.Text(H(vps));
                b.An(") ");
            }
        }
        QByteArrayView genre, kurz, original;
        if (!zeilen.Utf8(sp.genre, genre) || !zeilen.Utf8(sp.kurz, kurz) || !zeilen.Utf8(sp.original, original)
            || !KurztextAnhaengen(b, genre, kurz, s.KzFilm, original, s.KzWiederholung)) {
            s.Genre = zeilen.Text(sp.genre);
            s.Kurzbeschreibung = zeilen.Text(sp.kurz);
            s.Originaltitel = zeilen.Text(sp.original);
            b.Text(Kurztext(s));
        }
        b.An("</font></td>\r\n<td valign=top align=right></td>\r\n</tr>\r\n");
    }
    b.Fertig();
    zeilen.Close();
    db.Schliessen();

    if (!mitZeilen) {
        const QString& F = w.N;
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
