// The start page "startseite.html" with its inner pages "startseite0.html" (the day's
// tip) and "startseite1.html" (the day's marked broadcasts).
#include "guidora/builders/Datenbankrahmen.h"
#include "guidora/builders/ModulSendungssymbole.h"
#include "guidora/builders/ModulSeitenrahmen.h"
#include "guidora/builders/ModulUebersichtFinder.h"
#include "guidora/builders/Seitenbytes.h"
#include "guidora/builders/Seitenrahmen.h"
#include "guidora/builders/Seitentext.h"
#include "guidora/builders/cSeitenbauer5.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Datum.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Uhr.h"
#include "shared/GemeinsamesModulAktuell.h"
#include "shared/GemeinsamesModulMarkierungen.h"
#include "shared/GemeinsamesModulMarkierungspflege.h"
#include "shared/GemeinsamesModulSender.h"
#include "shared/ModulGrundbefehle.h"
#include "shared/ModulJokerErsetzen.h"
#include "shared/cSendung.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace ModulSeitenrahmen;
using ModulSendungssymbole::Mini;

namespace {

constexpr long ObjektNichtFestgelegt = 91;

struct Startwerte {
    Seitenwerte w;
    QString B;    // border row
    QString Bs;   // border row with a spacer
    QString V;    // vertical separator cell
};

Startwerte StartwerteLesen()
{
    Startwerte s;
    s.w = Seitenwerte::Lesen();
    s.B = QStringLiteral("<tr><td width=1 height=1 bgcolor=#A6CAF0></td><td bgcolor=#A6CAF0></td><td width=1 bgcolor=#A6CAF0></td></tr>");
    s.Bs = QStringLiteral("<tr><td width=1 height=1 bgcolor=#A6CAF0><img src='") + s.w.P
           + QStringLiteral("gifs\\velmora_space.gif' height=1 width=1></td><td bgcolor=#A6CAF0></td><td width=1 bgcolor=#A6CAF0></td></tr>");
    s.V = QStringLiteral("<td width=9 align=left valign=top background='gifs/velmora5_vtrenner.gif'></td>");
    return s;
}

void Zeilen(Seitendatei& f, std::initializer_list<QString> zeilen)
{
    for (const QString& z : zeilen)
        f.Zeile(z);
}

const cSender& Kanal(const QString& key) { return *GemeinsamesModul::colAlleSender(key); }

QString Kurzname(const QString& key) { return NameNbsp(Kanal(key).BezeichnungKurz); }

bool Favorit(int32_t pos) { return InListe(GemeinsamesModul::FavoritenPosListe, pos); }
bool Laufend(int32_t pos) { return InListe(GemeinsamesModul::AktuellPosListe, pos); }

bool MitBild(const cSendung& s) { return !s.Bilddateiname.isEmpty() && s.KzBilddateiHeruntergeladen; }

// The finder boxes below the top row.
void FinderBoxSchreiben(Seitenrahmen& r, Seitendatei& f, const Startwerte& sw, Datenbankrahmen& db, double datum, int box)
{
    const Seitenwerte& w = sw.w;
    FinderDaten finder;
    try {
        if (!r.FinderSuchen(ModulUebersichtFinder::Name(box), finder) || finder.SQLCode.isEmpty()) {
            ModulUebersichtFinder::UebersichtFinderAnlegen(r, box);
            if (!r.FinderSuchen(ModulUebersichtFinder::Name(box), finder))
                finder = ModulUebersichtFinder::Vorgabe(box);
        }
    } catch (...) {
        finder = ModulUebersichtFinder::Vorgabe(box);
    }
    const QString sql = ModulJokerErsetzen::JokerErsetzen(finder.SQLCode, QStringLiteral("DateAnz()"), ModulGrundbefehle::SQLDatum(datum));

    // One run of the finder: the featured broadcast (the first with a picture, else the
    // first) comes before the list, so the rows are kept.
    std::vector<cSendung> zeilen;
    {
        Dao::Recordset rs = db.Abfrage(sql);
        const SendungsSpalten spalten(rs);
        for (; !rs.Eof(); rs.MoveNext())
            zeilen.emplace_back().LeseVonDatensatz1(spalten);
        rs.Close();
    }
    cSendung aufmacher;
    const auto mitBild = std::find_if(zeilen.begin(), zeilen.end(), MitBild);
    if (mitBild != zeilen.end())
        aufmacher = *mitBild;
    else if (!zeilen.empty())
        aufmacher = zeilen.front();

    const bool eins = box == 1;
    f.Zeile(QStringLiteral("<table border=0 cellspacing=0 cellpadding=0 width=100% height=100%>"));
    f.Zeile(eins ? sw.Bs : sw.B);
    f.Zeile(QStringLiteral("<tr><td width=1 height=20 bgcolor=#A6CAF0></td>"));
    f.Zeile(QStringLiteral("<td bgcolor=") + r.GetHTMLTagesfarbe(datum) + QStringLiteral(">"));
    const QString kopf = QStringLiteral("<nobr><font face=Verdana size=") + w.N1 + QStringLiteral(" color=#FFFFFF>");
    if (eins)
        f.Schreiben(kopf);
    else
        f.Zeile(kopf);
    f.Schreiben(QStringLiteral("<b>") + H(finder.Beschreibung) + QStringLiteral("</b>"));
    f.Schreiben(QStringLiteral("</font>"));
    if (eins)
        f.Schreiben(QStringLiteral("<a HREF='sendung.html?[FinderDefinieren]' ") + w.U + QStringLiteral("><font face=Verdana size=") + w.N
                    + QStringLiteral(" color=#FFFFFF><b>&nbsp;|&nbsp;ändern</b></font></a>"));
    else {
        f.Schreiben(QStringLiteral("<a HREF='sendung.html?[FinderDefinieren]' ") + w.U + QStringLiteral(">"));
        f.Zeile(QStringLiteral("<font face=Verdana size=") + w.N + QStringLiteral(" color=#FFFFFF><b>&nbsp;|&nbsp;ändern</b>"));
        f.Schreiben(QStringLiteral("</font></a>"));
    }
    Zeilen(f, {QStringLiteral("</nobr></td><td width=1 bgcolor=#A6CAF0></td>"), QStringLiteral("</tr>"), eins ? sw.B : sw.Bs,
               QStringLiteral("<tr><td width=1 bgcolor=#A6CAF0></td>"), QStringLiteral("<td valign=top align=left>"),
               QStringLiteral("<table border=0 cellspacing=0 cellpadding=0 width=100%>")});

    if (zeilen.empty()) {
        Zeilen(f, {QStringLiteral("<tr><td valign=top align=left>"), QStringLiteral("<font face=Verdana size=") + w.N + QStringLiteral(" color=#000000>"),
                   QStringLiteral("Keine Sendungen gefunden."), QStringLiteral("</font>"), QStringLiteral("</td></tr>")});
    } else {
        // The featured broadcast.
        const cSendung& a = aufmacher;
        Zeilen(f, {QStringLiteral("<tr><td valign=top align=left colspan=5>"),
                   QStringLiteral("<table border=0 cellspacing=0 cellpadding=0 width=100% height=70>"), QStringLiteral("<tr>"),
                   QStringLiteral("<td valign=top align=left>")});
        if (MitBild(a)) {
            f.Schreiben(SendungsLink(w, a.Pos));
            f.Schreiben(QStringLiteral("<img src='") + H(Seitentext::BildVerkleinern(a.Bildpfad(w.Bilderordner), 0, 40))
                        + QStringLiteral("' alt='' border=0>"));
            f.Zeile(QStringLiteral("</a>"));
        } else {
            f.Zeile(QStringLiteral("<table border=0 cellspacing=0 cellpadding=0>"));
            f.Zeile(QStringLiteral("<tr><td bgcolor=#ffffff width=60 height=40 align=center valign=center>"));
            f.Schreiben(QStringLiteral("<img src='") + w.P + QStringLiteral("gifs\\velmora_space.gif' width=60 height=0 border=0 alt=''><br>"));
            f.Schreiben(SendungsLink(w, a.Pos));
            f.Schreiben(QStringLiteral("<img src='") + w.P + QStringLiteral("gifs\\") + H(Kanal(a.SenderKennung).SenderZeichen)
                        + QStringLiteral("' alt='' border=0>"));
            f.Schreiben(QStringLiteral("</a>"));
            f.Zeile(QStringLiteral("</td></tr>"));
            f.Zeile(QStringLiteral("</table>"));
        }
        f.Zeile(QStringLiteral("</td>"));
        f.Schreiben(QStringLiteral("<td><font face=Verdana size=1>&nbsp;</font></td>"));
        f.Schreiben(QStringLiteral("<td valign=top align=left width=100%>"));
        f.Schreiben(QStringLiteral("<font face=Verdana size=") + w.N + QStringLiteral(">"));
        f.Schreiben(Fmt(a.Uhrzeit(), QStringLiteral("hh:nn")) + QStringLiteral(" Uhr | "));
        f.Schreiben(SenderLink(w, a.SenderKennung));
        f.Schreiben(QStringLiteral("<font color=#000000>") + Kurzname(a.SenderKennung) + QStringLiteral("</font></a>"));
        f.Schreiben(QStringLiteral("<br>"));
        f.Schreiben(eins ? ModulSendungssymbole::MiniSymbole(a, {Mini::Laufend, Mini::Favorit, Mini::Film, Mini::Bewertung}, Laufend(a.Pos), Favorit(a.Pos), true)
                         : ModulSendungssymbole::MiniSymbole(a, {Mini::Favorit, Mini::Laufend, Mini::Film, Mini::Bewertung}, Laufend(a.Pos), Favorit(a.Pos), true));
        f.Schreiben(SendungsLink(w, a.Pos));
        f.Zeile(QStringLiteral("<b>") + H(a.Titel.trimmed()) + QStringLiteral("</b>"));
        f.Zeile(QStringLiteral("</a>"));
        f.Schreiben(QStringLiteral("<br>"));
        f.Zeile(H(a.Genre.trimmed()));
        f.Schreiben(QStringLiteral("</font>"));
        f.Zeile(QStringLiteral("</td></tr>"));
        f.Zeile(QStringLiteral("<tr height=100%><td valign=top align=left colspan=3>"));
        f.Schreiben(QStringLiteral("<font face=Verdana size=") + w.N + QStringLiteral(">"));
        f.Schreiben(Seitentext::SendungKurztextHTML(QString(), a.Kurzbeschreibung, a.KzFilm, a.Originaltitel, a.KzWiederholung)
                    + QStringLiteral("<br>"));
        f.Schreiben(QStringLiteral("</font>"));
        Zeilen(f, {QStringLiteral("</td></tr>"),
                   QStringLiteral("<tr><td width=100% height=3 align=left valign=top colspan=3 background='gifs/velmora5_htrenner.gif'></td></tr>"),
                   QStringLiteral("</table>"), QStringLiteral("</td></tr>")});

        // Every row of the finder, the featured one included.
        for (const cSendung& s : zeilen) {
            f.Zeile(QStringLiteral("<tr><td valign=top align=left>"));
            f.Schreiben(SenderLink(w, s.SenderKennung));
            f.Schreiben(QStringLiteral("<font face=Verdana size=") + w.N + QStringLiteral(" color=#000000>"));
            f.Schreiben(Kurzname(s.SenderKennung));
            if (eins) {
                f.Schreiben(QStringLiteral("</font></a>"));
                f.Zeile(QStringLiteral("</td>"));
            } else
                f.Schreiben(QStringLiteral("</font></a></td>"));
            f.Zeile(QStringLiteral("<td><font face=Verdana size=1>&nbsp;</font></td>"));
            f.Zeile(QStringLiteral("<td valign=top align=left>"));
            f.Schreiben(QStringLiteral("<font face=Verdana size=") + w.N + QStringLiteral(">"));
            f.Zeile(Fmt(s.Beginn, QStringLiteral("hh:nn")));
            f.Zeile(QStringLiteral("</font></td>"));
            f.Schreiben(QStringLiteral("<td valign=top align=left><font face=Verdana size=1>"));
            f.Schreiben(eins ? ModulSendungssymbole::MiniSymbole(s, {Mini::Laufend, Mini::Favorit, Mini::Film, Mini::Bewertung}, Laufend(s.Pos), Favorit(s.Pos))
                             : ModulSendungssymbole::MiniSymbole(s, {Mini::Favorit, Mini::Film, Mini::Bewertung, Mini::Laufend}, Laufend(s.Pos), Favorit(s.Pos)));
            f.Zeile(QStringLiteral("</font></td>"));
            f.Zeile(QStringLiteral("<td valign=top align=left width=100%>"));
            f.Schreiben(SendungsLink(w, s.Pos));
            f.Schreiben(QStringLiteral("<font face=Verdana size=") + w.N + QStringLiteral(">"));
            f.Schreiben(QStringLiteral("<b>") + H(s.Titel.trimmed()) + QStringLiteral("</b>"));
            f.Schreiben(QStringLiteral("</font>"));
            f.Schreiben(QStringLiteral("</a>"));
            f.Zeile(QStringLiteral("</td>"));
            f.Zeile(QStringLiteral("</tr>"));
        }
    }
    Zeilen(f, {QStringLiteral("</table>"), QStringLiteral("</td>"), QStringLiteral("<td width=1 bgcolor=#A6CAF0></td></tr>"), sw.B,
               QStringLiteral("</table>")});
}

// The four lists of the "Was läuft?" panel; the result is the film running now.
int32_t WasLaeuftPanelSchreiben(Seitenrahmen& r, Seitendatei& f, const Startwerte& sw, double datum)
{
    using namespace GemeinsamesModul;
    const Seitenwerte& w = sw.w;
    int32_t filmPos = 0;
    struct Liste {
        const char* id;
        const char* tab;
    };
    static const Liste listen[] = {{"jetzt", "jetzt"}, {"gleich", "gleich"}, {"2015", "20:15"}, {"2200", "22:00"}};

    // "gleich", "20:15" and "22:00": the next broadcast after now, 20:13 and 22:00, taken together.
    const std::vector<NaechsteTreffer> naechste =
        NaechsteSendungen({{Plattform::Zeit(), Plattform::Heute()}, {Plattform::TimeSerial(20, 13, 0), datum}, {Plattform::TimeSerial(22, 0, 0), datum}});
    // The pieces every row has: made once for the page, a channel's once for its four lists.
    const QByteArray schrift = Plattform::ZuCp1252(QStringLiteral("<font face=Verdana size=") + w.N + QStringLiteral(">"));
    std::vector<QByteArray> kanalzellen;
    for (int l = 0; l < 4; ++l) {
        const double farbtag = l >= 2 ? datum : Plattform::Heute();
        if (l >= 1) {
            for (const auto& k : colFavoritenSender)
                k->SendungTemp.Set(nullptr);
            for (const auto& [kanal, s] : naechste[std::size_t(l - 1)])
                kanal->SendungTemp.Set(s);
        }
        const QString id = QString::fromLatin1(listen[l].id);
        f.Zeile(QStringLiteral("<div id='") + id + QStringLiteral("'>"));
        f.Zeile(QStringLiteral("<table border=0 cellspacing=0 cellpadding=0 width=100% height=100%>"));
        f.Zeile(QStringLiteral("<tr><td width=1 height=1 bgcolor=#A6CAF0><img src='") + w.P
                + QStringLiteral("gifs\\velmora_space.gif' height=1 width=1></td><td bgcolor=#A6CAF0></td><td width=1 bgcolor=#A6CAF0><img src='") + w.P
                + QStringLiteral("gifs\\velmora_space.gif' height=1 width=1></td></tr>"));
        f.Zeile(QStringLiteral("<tr><td width=1 height=20 bgcolor=#A6CAF0></td>"));
        f.Zeile(QStringLiteral("<td bgcolor=") + r.GetHTMLTagesfarbe(farbtag) + QStringLiteral(">"));
        f.Zeile(QStringLiteral("<font face=Verdana size=") + w.N1 + QStringLiteral(" color=#FFFFFF>"));
        f.Schreiben(QStringLiteral("<nobr><b>Was läuft?</b>"));
        f.Schreiben(QStringLiteral("&nbsp;&nbsp;"));
        for (int t = 0; t < 4; ++t) {
            QString skript = QStringLiteral("&nbsp;<a href=\"javascript:");
            for (int u = 0; u < 4; ++u)
                skript += (u == t ? QStringLiteral("einblenden('") : QStringLiteral("ausblenden('")) + QString::fromLatin1(listen[u].id)
                          + QStringLiteral("');");
            skript += QStringLiteral("\" ") + w.U + QStringLiteral("><font face=Verdana size=") + w.N;
            const QString name = QString::fromLatin1(listen[t].tab);
            const QString trenner = t < 3 ? QStringLiteral("&nbsp;|") : QStringLiteral("&nbsp;");
            const QString ende = t == 0 ? QStringLiteral("</b></font></a>") : QStringLiteral("</b></a>");
            if (t == l)
                skript += QStringLiteral(" color=#FFFFFF><b><i>") + name + QStringLiteral("</i>") + trenner + ende;
            else
                skript += QStringLiteral(" color=#0000FF><b>") + name + trenner + ende;
            f.Schreiben(skript);
        }
        f.Zeile(QStringLiteral("</nobr></font>"));
        Zeilen(f, {QStringLiteral("</td><td width=1 bgcolor=#A6CAF0></td>"), QStringLiteral("</tr>"), sw.B,
                   QStringLiteral("<tr><td width=1 bgcolor=#A6CAF0></td>"), QStringLiteral("<td align=left valign=top>"),
                   QStringLiteral("<table border=0 cellspacing=1 cellpadding=0 width=100%>")});
        Seitenbytes b(f.Puffer());
        std::size_t nr = 0;
        for (const auto& kanal : colFavoritenSender) {
            const std::shared_ptr<cSendung> aktuell = kanal->SendungAktuell();
            const std::shared_ptr<cSendung> s = l == 0 ? aktuell : kanal->SendungTemp();
            if (nr == kanalzellen.size())
                kanalzellen.push_back(Plattform::ZuCp1252(SenderLink(w, kanal->Key) + QStringLiteral("<font face=Verdana size=") + w.N
                                                          + QStringLiteral(" color=#000000>") + NameNbsp(kanal->BezeichnungKurz)));
            const QByteArray& kanalzelle = kanalzellen[nr++];
            if (!s->Titel.trimmed().isEmpty()) {
                b.An("<tr><td valign=top align=left>\r\n");
                b.An(kanalzelle);
                b.An("\r\n</font></a>\r\n</td>\r\n<td><font face=Verdana size=1>&nbsp;</font></td>\r\n<td valign=top align=left>\r\n");
                b.An(schrift);
                StundeMinuteAnhaengen(b, s->Uhrzeit());
                b.An("\r\n</font></td>\r\n<td valign=top align=left><font face=Verdana size=1>");
                if (l == 0)
                    b.Text(ModulSendungssymbole::MiniSymbole(*s, {Mini::Favorit, Mini::Film, Mini::Bewertung}, false, Favorit(s->Pos)));
                else
                    b.Text(ModulSendungssymbole::MiniSymbole(*s, {Mini::Laufend, Mini::Favorit, Mini::Film, Mini::Bewertung},
                                                             aktuell->Pos != 0 && s->Pos == aktuell->Pos, Favorit(s->Pos)));
                b.An("</font></td>\r\n<td valign=top align=left width=100%>\r\n");
                b.An(schrift);
                SendungsLinkAnhaengen(b, w, s->Pos);
                b.An(schrift);
                b.An("<b>");
                b.Text(H(s->Titel));
                b.An("</b></font></a></td></tr>\r\n");
            }
            if (l == 0 && aktuell->KzFilm)
                filmPos = aktuell->Pos;
        }
        b.Fertig();
        Zeilen(f, {QStringLiteral("</table>"), QStringLiteral("</td>"), QStringLiteral("<td width=1 bgcolor=#A6CAF0></td></tr>"), sw.B,
                   QStringLiteral("</table>")});
        if (l < 3)
            f.Zeile(QStringLiteral("<table><tr><td height=3></td></tr></table>"));
        f.Zeile(QStringLiteral("</div>"));
    }
    return filmPos;
}

QString Wochentagname(double datum) { return Fmt(datum, QStringLiteral("dddd")); }

// "startseite0.html": the day's tip; the result is its position.
int32_t TagestippSeiteSchreiben(const Startwerte& sw, Datenbankrahmen& db, double datum)
{
    const Seitenwerte& w = sw.w;
    int32_t tippPos = 0;
    Seitendatei f(QStringLiteral("startseite0.html"));
    KopfzeilenBisHead(f);
    f.Zeile(QStringLiteral("<body background='gifs\\velmora5_background-vorschau.jpg' bgcolor=#FFFEFF text=#000000 link=#0000FF vlink=#800080 "
                           "topmargin=0 leftmargin=0 bottommargin=0 rightmargin=0 ")
            + BodyHandler(w));
    // The day as a range on the start, in the order of the rows; the page shows the first.
    Dao::Recordset rs = db.Abfrage(QStringLiteral("Select Top 1 Sendungen.*,SendungenDetails.Beschreibung,SendungenDetails.Darsteller,SendungenDetails.HTMLSeite "
                                                  "from Sendungen Left Join SendungenDetails On Sendungen.Pos=SendungenDetails.Pos "
                                                  "Where Beginn>=")
                                   + ModulGrundbefehle::SQLDatum(datum) + QStringLiteral(" and Beginn<") + ModulGrundbefehle::SQLDatum(datum + 1)
                                   + QStringLiteral(" and Bewertung=4 Order by Sendungen.Pos"));
    if (rs.Eof()) {
        f.Schreiben(QStringLiteral("<font face=Verdana size=") + w.N + QStringLiteral(" color=#000000><b>"));
        f.Zeile(QStringLiteral("Kein Tagestipp in den TV-Daten."));
        f.Zeile(QStringLiteral("</b></font>"));
    } else {
        cSendung s;
        s.LeseVonDatensatz1(rs);
        const QString beschreibung = Spaltentext(rs, "Beschreibung");
        tippPos = s.Pos;
        Zeilen(f, {QStringLiteral("<table border=0 cellspacing=0 cellpadding=0 width=100% height=100%>"), QStringLiteral("<tr>"),
                   QStringLiteral("<td valign=top align=left>")});
        f.Schreiben(SendungsLink(w, s.Pos));
        if (MitBild(s))
            f.Schreiben(QStringLiteral("<img src='") + H(Seitentext::BildVerkleinern(s.Bildpfad(w.Bilderordner), 0, 99))
                        + QStringLiteral("' alt='' border=0>"));
        else {
            const QString zeichen = Kanal(s.SenderKennung).SenderZeichen;
            f.Zeile(QStringLiteral("<table border=0 cellspacing=0 cellpadding=0>"));
            f.Zeile(QStringLiteral("<tr><td bgcolor=#ffffff width=130 height=99 align=center valign=center>"));
            f.Schreiben(QStringLiteral("<img src='") + w.P + QStringLiteral("gifs\\velmora_space.gif' width=120 height=0 border=0 alt=''><br>"));
            f.Schreiben(QStringLiteral("<img  src='") + w.P + QStringLiteral("gifs\\") + H(zeichen.left(qMax(0, int(zeichen.size()) - 4)))
                        + QStringLiteral("_gr.gif' alt='' border=0>"));
            f.Zeile(QStringLiteral("</td></tr>"));
            f.Zeile(QStringLiteral("</table>"));
        }
        f.Schreiben(QStringLiteral("</a>"));
        f.Zeile(QStringLiteral("</td>"));
        f.Schreiben(QStringLiteral("<td valign=top align=left width=100%>"));
        Zeilen(f, {QStringLiteral("<table border=0 cellspacing=0 cellpadding=0 width=100% height=100%>"),
                   QStringLiteral("<tr><td width=4 height=4></td><td></td><td width=4></td></tr>"),
                   QStringLiteral("<tr><td></td><td align=left valign=top>"),
                   QStringLiteral("<table border=0 cellspacing=0 cellpadding=0 width=100% height=100%>"), QStringLiteral("<tr>"),
                   QStringLiteral("<td align=left valign=top>")});
        f.Schreiben(QStringLiteral("<img src='gifs\\velmora_symbol-bew3.gif' align=bottom>"));
        Zeilen(f, {QStringLiteral("</td>"), QStringLiteral("<td align=left valign=center width=100%>")});
        f.Schreiben(QStringLiteral("<font face=Verdana size=") + QString::number(qMin(w.SchriftKorrektur + 4, 5)) + QStringLiteral(" color=#FF0000><b>"));
        Zeilen(f, {QStringLiteral("&nbsp;TAGESTIPP&nbsp;"), QStringLiteral("</b></font>"), QStringLiteral("</td>"),
                   QStringLiteral("<td align=right valign=center>")});
        f.Schreiben(QStringLiteral("<font face=Verdana size=") + w.N1 + QStringLiteral(" color=#000000><b>"));
        f.Schreiben(Fmt(s.Beginn, QStringLiteral("hh\\.nn")) + QStringLiteral("&nbsp;Uhr&nbsp;|&nbsp;"));
        f.Schreiben(SenderLink(w, s.SenderKennung) + QStringLiteral("<font color=#000000>") + Kurzname(s.SenderKennung) + QStringLiteral("</a>"));
        Zeilen(f, {QStringLiteral("</b></font>"), QStringLiteral("</td>"), QStringLiteral("</tr>"), QStringLiteral("<tr>"),
                   QStringLiteral("<td align=left valign=top colspan=3>")});
        f.Schreiben(QStringLiteral("<font face=Verdana size=") + w.N1 + QStringLiteral("><b>") + H(s.Titel));
        Zeilen(f, {QStringLiteral("</b></font>"), QStringLiteral("</td>"), QStringLiteral("</tr>"), QStringLiteral("<tr>"),
                   QStringLiteral("<td height=100% align=left valign=top colspan=3>")});
        f.Schreiben(QStringLiteral("<font face=Verdana size=") + w.N + QStringLiteral(">"));
        QString d = s.Kurzbeschreibung;
        if (d.isEmpty())
            d = beschreibung;
        if (d.size() > 150)
            d = d.left(150) + QStringLiteral("...");
        f.Schreiben(HFormat(d) + QStringLiteral("<br>"));
        f.Schreiben(SendungsLink(w, s.Pos) + QStringLiteral("<font face=Verdana size=") + w.N + QStringLiteral(">") + QStringLiteral("<b>mehr..</b>")
                    + QStringLiteral("</font>") + QStringLiteral("</a>"));
        Zeilen(f, {QStringLiteral("<br></font>"), QStringLiteral("</td>"), QStringLiteral("</tr>"), QStringLiteral("</table>"),
                   QStringLiteral("</td>"), QStringLiteral("</tr>"), QStringLiteral("</table>")});
        Zeilen(f, {QStringLiteral("</td>"), QStringLiteral("</tr>")});
        f.Schreiben(QStringLiteral("</table>"));
    }
    rs.Close();
    f.Zeile(QStringLiteral("</body>"));
    f.Zeile(QStringLiteral("</html>"));
    f.Schliessen();
    return tippPos;
}

// "startseite1.html": the user's marked broadcasts of the day.
void FavoritenHeuteSeiteSchreiben(const Startwerte& sw, Datenbankrahmen& db, double datum)
{
    const Seitenwerte& w = sw.w;
    Seitendatei f(QStringLiteral("startseite1.html"));
    KopfzeilenBisHead(f);
    f.Zeile(QStringLiteral("<body bgcolor=#FFFEFF text=#000000 link=#0000FF vlink=#800080 topmargin=0 leftmargin=0 bottommargin=0 rightmargin=0 ")
            + BodyHandler(w));
    f.Zeile(QStringLiteral("<font face=Verdana size=") + w.N + QStringLiteral(" color=#000000>"));
    const QString sql =
        QStringLiteral("Select Markierungen.ID as ID, Markierungen.Pos as MPos, Markierungen.Datum as MDatum, Markierungen.Uhrzeit as MUhrzeit, "
                       "Markierungen.Dauer as MDauer, "
                       "       Markierungen.Sendung as MSendung, Markierungen.Senderkennung as MSenderkennung, Markierungen.Favorit as MFavorit, "
                       "Markierungen.Erinnerung as MErinnerung, "
                       "       Markierungen.Optionen as MOptionen, "
                       "       Sendungen.*"
                       " From (Markierungen LEFT JOIN Sendungen ON Markierungen.Pos = Sendungen.Pos)"
                       " Left Join Sender on Sendungen.SenderKennung = Sender.SenderKennung"
                       " Where User=")
        + ModulGrundbefehle::SQLText(GemeinsamesModul::GetBenutzername()) + QStringLiteral(" and Sender.Favorit=true")
        + QStringLiteral(" and Sendungen.Beginn>=") + ModulGrundbefehle::SQLDatumUhrzeit(datum + w.DarstellungsStartzeit)
        + QStringLiteral(" and Sendungen.Beginn<") + ModulGrundbefehle::SQLDatumUhrzeit(datum + 1 + w.DarstellungsEndzeit)
        + QStringLiteral(" Order by Sendungen.Beginn,Sender.SortNr;");
    Dao::Recordset rs = db.Abfrage(sql);
    const QString mehr = QStringLiteral("<a HREF='sendung.html?[ShowFavoritenliste]'") + w.U + QStringLiteral(">") + QStringLiteral("<font face=Verdana size=")
                         + w.N + QStringLiteral(">") + QStringLiteral("<b>mehr..</b>");
    if (rs.Eof()) {
        f.Zeile(QStringLiteral("Keine vorgemerkten Sendungen ")
                + (datum == Plattform::Heute() ? QStringLiteral("heute") : QStringLiteral("am ") + Wochentagname(datum)) + QStringLiteral(".<br>"));
        f.Schreiben(mehr);
        f.Zeile(QStringLiteral("</font></a>"));
    } else {
        f.Zeile(QStringLiteral("<table border=0 cellspacing=1 cellpadding=0 width=100%>"));
        const SendungsSpalten spalten(rs);
        for (; !rs.Eof(); rs.MoveNext()) {
            cSendung s;
            s.LeseVonDatensatz1(spalten);
            f.Schreiben(QStringLiteral("<tr><td valign=top align=right>") + QStringLiteral("<font face=Verdana size=") + w.N + QStringLiteral(">"));
            if (Plattform::NurTag(s.Beginn) != datum)
                f.Schreiben(Fmt(s.Beginn, QStringLiteral("ddd")) + QStringLiteral("&nbsp;"));
            f.Schreiben(Fmt(s.Beginn, QStringLiteral("hh:nn")) + QStringLiteral("</font>"));
            f.Zeile(QStringLiteral("</td><td valign=top align=left>"));
            f.Schreiben(QStringLiteral("<font face=Verdana size=") + w.N + QStringLiteral(">") + QStringLiteral("&nbsp;") + SenderLink(w, s.SenderKennung)
                        + QStringLiteral("<font color=#000000>") + Kurzname(s.SenderKennung) + QStringLiteral("</a>"));
            f.Zeile(QStringLiteral("&nbsp;"));
            f.Schreiben(QStringLiteral("</font>"));
            f.Zeile(QStringLiteral("</td>"));
            f.Schreiben(QStringLiteral("<td valign=top align=left><font face=Verdana size=1>")
                        + ModulSendungssymbole::MiniSymbole(s, {Mini::Laufend, Mini::Favorit, Mini::Film, Mini::Bewertung}, Laufend(s.Pos), Favorit(s.Pos)));
            f.Zeile(QStringLiteral("</font></td>"));
            f.Zeile(QStringLiteral("<td valign=top align=left width=100%>"));
            f.Schreiben(SendungsLink(w, s.Pos) + QStringLiteral("<font face=Verdana size=") + w.N + QStringLiteral(">") + QStringLiteral("<b>")
                        + H(s.Titel) + QStringLiteral("</b><br>") + QStringLiteral("</font>") + QStringLiteral("</a>"));
            f.Zeile(QStringLiteral("</td></tr>"));
        }
        f.Schreiben(QStringLiteral("<tr><td valign=top align=left colspan=3>") + mehr + QStringLiteral("</font></a>"));
        f.Zeile(QStringLiteral("</td></tr>"));
        f.Zeile(QStringLiteral("</table>"));
    }
    rs.Close();
    f.Zeile(QStringLiteral("</font>"));
    f.Zeile(QStringLiteral("</body>"));
    f.Zeile(QStringLiteral("</html>"));
    f.Schliessen();
}

}  // namespace

void cSeitenbauer5::ShowUebersicht(double Datum, bool VorschauAuchSetzen)
{
    const double datum = Plattform::NurTag(Datum);
    try {
        const Startwerte sw = StartwerteLesen();
        const Seitenwerte& w = sw.w;
        m_r.BrowserVerbergen();
        m_r.SeiteRefreshZaehlerNull();
        int32_t filmPos = 0;
        int32_t tippPos = 0;
        Datenbankrahmen db;
        m_r.TiteltextSetzen(QStringLiteral("Überblick - ") + Fmt(datum, QStringLiteral("dddd dd\\.mm\\.yyyy")));
        m_r.LeistenfarbeSetzen(m_r.GetRGBTagesfarbe(datum));
        m_r.AnsichtMarkieren(1);
        m_r.TagesLeisteAktualisieren(true);
        if (m_r.VorschauSichtbar() != w.VorschaufensterAnzeigen) {
            m_r.VorschauSichtbarSetzen(w.VorschaufensterAnzeigen);
            m_r.RahmenNeuOrdnen();
        }
        GemeinsamesModul::AktuelleSendungenSetzen(Plattform::Zeit(), Plattform::Heute(), 1);
        float spalte = static_cast<float>(m_r.BrowserBreite() - 4) / 3.0f - 10.0f;
        if (spalte < 0)
            spalte = 0;
        const QString W = QString::number(static_cast<long>(std::nearbyint(spalte)));

        Seitendatei f(QStringLiteral("startseite.html"));
        SeitenkopfSchreiben(f, m_r.Titeltext(), m_r.Leistenfarbe(), {Fmt(datum, QStringLiteral("dd.mm.yyyy"))});
        KopfzeilenBisStyle(f);
        Zeilen(f, {QStringLiteral("<script type=\"text/javascript\">"), QStringLiteral(" function einblenden(elementname)"),
                   QStringLiteral("  {document.getElementById(elementname).style.display='block';}"),
                   QStringLiteral(" function ausblenden(elementname)"),
                   QStringLiteral("  {document.getElementById(elementname).style.display='none';}"), QStringLiteral("</script>"),
                   QStringLiteral("</head>")});
        QString body = BodyZeile(w);
        body.chop(1);   // the load handler goes into the tag
        const double sendetag = Plattform::Zeit() < w.DarstellungsStartzeit ? Plattform::Heute() - 1 : Plattform::Heute();
        if (datum == sendetag)
            body += QStringLiteral(" onload=\"javascript:einblenden('jetzt');ausblenden('gleich');ausblenden('2015');ausblenden('2200');\"");
        else
            body += QStringLiteral(" onload=\"javascript:ausblenden('jetzt');ausblenden('gleich');einblenden('2015');ausblenden('2200');\"");
        f.Zeile(body + QStringLiteral(">"));
        const QString farbe = m_r.GetHTMLTagesfarbe(datum);
        Zeilen(f, {QStringLiteral("<font face=Verdana size=") + w.N + QStringLiteral(">"),
                   QStringLiteral("<table border=0 cellspacing=0 cellpadding=0 width=100% height=100%>"),
                   QStringLiteral("<tr><td height=3></td></tr>"), QStringLiteral("<tr>"), QStringLiteral("<td width=3></td>"),
                   QStringLiteral("<td align=left valign=top colspan=3>"), QStringLiteral("<table border=0 cellspacing=0 cellpadding=0 width=100%>"),
                   sw.B, QStringLiteral("<tr><td width=1 bgcolor=#A6CAF0></td>"),
                   QStringLiteral("<td><iframe src='startseite0.html' height=99 width=100% frameborder=0 marginwidth=0 marginheight=10></iframe>"),
                   QStringLiteral("</td>"), QStringLiteral("<td width=1 bgcolor=#A6CAF0></td></tr>"), sw.B, QStringLiteral("</table>"),
                   QStringLiteral("</td>"), sw.V, QStringLiteral("<td align=left valign=top>"),
                   QStringLiteral("<table border=0 cellspacing=0 cellpadding=0 width=100%>"), sw.B,
                   QStringLiteral("<tr><td width=1 height=20 bgcolor=#A6CAF0></td>"), QStringLiteral("<td bgcolor=") + farbe + QStringLiteral(">"),
                   QStringLiteral("<font face=Verdana size=") + w.N1 + QStringLiteral(" color=#FFFFFF>"),
                   QStringLiteral("<b>Favoritenliste ") + (datum == Plattform::Heute() ? QStringLiteral("heute") : Wochentagname(datum))
                       + QStringLiteral("</b>"),
                   QStringLiteral("</font>"), QStringLiteral("</td><td width=1 bgcolor=#A6CAF0></td>"), QStringLiteral("</tr>"), sw.B,
                   QStringLiteral("<tr><td width=1 bgcolor=#A6CAF0></td>"),
                   QStringLiteral("<td><iframe src='startseite1.html' height=78 width=100% frameborder=0 marginwidth=0 marginheight=10></iframe>"),
                   QStringLiteral("</td>"), QStringLiteral("<td width=1 bgcolor=#A6CAF0></td></tr>"), sw.B, QStringLiteral("</table>"),
                   QStringLiteral("</td>"), QStringLiteral("<td width=3></td>"), QStringLiteral("</tr>"), QStringLiteral("<tr>"),
                   QStringLiteral("<td width=3></td>"), QStringLiteral("<td height=3 colspan=3></td>"), sw.V, QStringLiteral("<td width=3></td>"),
                   QStringLiteral("</tr>"), QStringLiteral("<tr>"), QStringLiteral("<td width=3></td>"),
                   QStringLiteral("<td align=left valign=top height=100% width=") + W + QStringLiteral(">")});
        FinderBoxSchreiben(m_r, f, sw, db, datum, 1);
        Zeilen(f, {QStringLiteral("</td>"), sw.V, QStringLiteral("<td align=left valign=top height=100% width=") + W + QStringLiteral(">")});
        FinderBoxSchreiben(m_r, f, sw, db, datum, 2);
        Zeilen(f, {QStringLiteral("</td>"), sw.V, QStringLiteral("<td align=left valign=top height=100%>")});
        filmPos = WasLaeuftPanelSchreiben(m_r, f, sw, datum);
        Zeilen(f, {QStringLiteral("</td>"), QStringLiteral("<td></td>"), QStringLiteral("</tr>"), QStringLiteral("<tr><td height=3></td></tr>"),
                   QStringLiteral("</table>"), QStringLiteral("</body>"), QStringLiteral("</html>")});
        f.Schliessen();

        tippPos = TagestippSeiteSchreiben(sw, db, datum);
        FavoritenHeuteSeiteSchreiben(sw, db, datum);
        db.Schliessen();
        m_r.LetzteAnsichtSetzen(0);
        m_r.StandardFrameZeigen();
        m_r.BrowserNavigieren(f.Pfad());
        if (VorschauAuchSetzen) {
            if (filmPos == 0)
                filmPos = tippPos;
            ShowVorschauseite(filmPos);
        }
    } catch (const Laufzeitfehler& fehler) {
        if (!m_r.BrowserSichtbar())
            m_r.BrowserZeigen();
        if (fehler.Nummer != ObjektNichtFestgelegt)
            m_r.FehlerAnzeigen(QStringLiteral("Beim Anzeigen der Seite ist ein Fehler aufgetreten."), fehler);
    }
}
