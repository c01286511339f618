// The channel day page "aktuell.html" of the classic look.
#include "guidora/builders/Datenbankrahmen.h"
#include "guidora/builders/ModulSeitenrahmen.h"
#include "guidora/builders/Seitenbytes.h"
#include "guidora/builders/Seitentext.h"
#include "guidora/classic/ModulSeitenrahmen4.h"
#include "guidora/classic/Seitenrahmen4.h"
#include "guidora/classic/Zeilen4.h"
#include "guidora/classic/cSeitenbauer4.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Datum.h"
#include "platform/core/Uhr.h"
#include "shared/GemeinsamesModulSender.h"
#include "shared/ModulGrundbefehle.h"

#include <algorithm>
#include <memory>
#include <array>
#include <vector>

using namespace ModulSeitenrahmen4;
using namespace ModulZeilen4;

namespace {

// The day's statement: the same channel and window come back page after page.
const QString& Tagesabfrage(const QString& key, double start, double ende)
{
    thread_local QString k, sql;
    thread_local double s = 0, e = 0;
    if (sql.isEmpty() || k != key || s != start || e != ende) {
        k = key;
        s = start;
        e = ende;
        sql = QStringLiteral("Select * from Sendungen Where SenderKennung=") + ModulGrundbefehle::SQLText(key)
              + QStringLiteral(" and Beginn>=") + ModulGrundbefehle::SQLDatumUhrzeit(start)
              + QStringLiteral(" and Beginn<=") + ModulGrundbefehle::SQLDatumUhrzeit(ende) + QStringLiteral(" Order by Beginn;");
    }
    return sql;
}

// The pieces of a row that only the settings change, in the page's code page.
struct Stuecke4 {
    bool gemacht = false;
    int16_t schrift = 0;
    bool unterstreichen = false;
    QString p;
    QByteArray zeitzelle, titelzelle, linkVorn, linkHinten, showviewLeer, kurzVorn;
};

const Stuecke4& Stuecke(const Werte4& w)
{
    using Plattform::ZuCp1252;
    thread_local Stuecke4 t;
    if (!t.gemacht || t.schrift != w.SchriftKorrektur || t.unterstreichen != w.HyperlinksUnterstreichen || t.p != w.P) {
        t.gemacht = true;
        t.schrift = w.SchriftKorrektur;
        t.unterstreichen = w.HyperlinksUnterstreichen;
        t.p = w.P;
        t.zeitzelle = ZuCp1252(QStringLiteral("<td valign=top align=left><font face=Verdana SIZE=") + Groesse(w, 2) + QStringLiteral("><b>"));
        t.titelzelle = ZuCp1252(QStringLiteral("<TD valign=top><FONT FACE=Verdana Size = ") + Groesse(w, 2) + QStringLiteral(">"));
        const Optionslinkteile link = SendungsoptionenLinkteile(w);
        t.linkVorn = link.vorn;
        t.linkHinten = link.hinten;
        t.showviewLeer = ZuCp1252(ShowviewBlock(w, {}, {}));
        t.kurzVorn = ZuCp1252(QStringLiteral("<FONT FACE=Verdana Size = ") + Groesse(w, 2) + QStringLiteral("> "));
    }
    return t;
}

}  // namespace

void cSeitenbauer4::ShowAktuell(int16_t SenderNr, double Datum)
{
    using namespace GemeinsamesModul;
    // No channel (0, or a number from a control line that names none): nothing to show.
    if (SenderNr < 1 || SenderNr > colAlleSender.Count())
        return;
    const Werte4 w = Werte4::Lesen();
    const std::shared_ptr<cSender> sender = colAlleSender(SenderNr);
    const double tag = Plattform::NurTag(Datum);
    const double start = tag + Plattform::NurZeit(w.DarstellungsStartzeit);
    const double ende = start + Anzeigestunden(w.DarstellungsStartzeit, w.DarstellungsEndzeit) / 24.0;

    Datenbankrahmen db;
    Dao::Zeilenleser zeilen = db.Zeilen(Tagesabfrage(sender->Key, start, ende));

    Seitendatei f(QStringLiteral("aktuell.html"));
    KopfSchreiben(f, w, QStringLiteral("Das aktuelle Fernsehprogramm"));
    BodyZeileSchreiben(f, w, BodyOeffnungTagesseite());
    f.Zeile(QStringLiteral("<FONT FACE=Verdana SIZE=") + Groesse(w, 2) + QStringLiteral(">"));
    f.Zeile(QStringLiteral("<table border=0 cellspacing=0 cellpadding=1 width=100%>"));

    f.Zeile(QStringLiteral("<tr>"));
    f.Zeile(QStringLiteral("<td width=0></td>"));
    f.Zeile(Abstandszelle(w, QStringLiteral("<td width=50>"), QStringLiteral("Width=50 Height=1")));
    f.Zeile(Abstandszelle(w, QStringLiteral("<td width=80>"), QStringLiteral("Width=80 Height=1")));
    f.Zeile(QStringLiteral("<td width=0></td>"));
    f.Zeile(QStringLiteral("<td></td>"));
    f.Zeile(QStringLiteral("</tr>"));

    f.Zeile(QStringLiteral("<tr>"));
    f.Zeile(QStringLiteral("<td></td>"));
    f.Zeile(QStringLiteral("<td align=left>"));
    if (!sender->SenderZeichen.isEmpty()) {
        const bool webseite = !sender->SenderWebseite.isEmpty();
        if (webseite)
            f.Schreiben(QStringLiteral("<A HREF=sendung.html?[GotoSenderWebseite:") + QString::number(SenderNr) + QStringLiteral("]>"));
        f.Schreiben(QStringLiteral("<IMG SRC='gifs\\") + H(sender->SenderZeichen) + QStringLiteral("' BORDER=0 ALT=''>"));
        if (webseite)
            f.Schreiben(QStringLiteral("</A>"));
    }
    f.Zeile(QStringLiteral("</td>"));
    f.Zeile(QStringLiteral("<td></td>"));
    f.Zeile(QStringLiteral("<td></td>"));
    f.Zeile(QStringLiteral("<td>"));
    f.Zeile(QStringLiteral("<FONT FACE=Verdana SIZE=") + Groesse(w, 3) + QStringLiteral("><B>"));
    f.Zeile(H(sender->Bezeichnung) + QLatin1Char(' ') + Fmt(tag, QStringLiteral("dddd, dd\\.mm\\.yyyy")));
    f.Zeile(QStringLiteral("<BR><BR></B></Font>"));
    f.Zeile(QStringLiteral("</td>"));

    const bool keineDaten = zeilen.Eof();
    // Each row goes into the page's bytes as it is made: the columns found once, texts
    // from their stored UTF-8, the fixed parts made once for the settings.
    const Spalten4& sp = Spalten(zeilen);
    const Stuecke4& t = Stuecke(w);
    // What runs now on this channel: the same for every row.
    const int16_t index = GetSenderIndex(sender->Key);
    const std::shared_ptr<cSender> kanal = index < 1 ? nullptr : colAlleSender(index);
    const bool mitLaufender = kanal && !kanal->SendungAktuell.IstNichts();
    const int32_t laufendePos = mitLaufender ? kanal->SendungAktuell->Pos : 0;
    std::array<bool, 32> merkmale{};
    const std::size_t merkmalzahl = std::min(sp.merkmale.size(), merkmale.size());
    Seitenbytes b(f.Puffer());
    for (; !zeilen.Eof(); zeilen.MoveNext()) {
        const Zahlen4 n = ZahlenLesen(zeilen, sp, std::span<bool>(merkmale.data(), merkmalzahl));
        const int32_t pos = n.pos;
        const double beginn = n.beginn;
        const bool laufend = pos != 0 && mitLaufender && laufendePos == pos;
        const QTime zeit = Plattform::ZuQTime(beginn);
        const int stunde = zeit.hour();
        // Fmt(beginn, "hhnnss") >= "201500"
        const bool abend = zeit.hour() * 10000 + zeit.minute() * 100 + zeit.second() >= 201500;
        if (laufend)
            b.An("<tr bgcolor='#C0C0FF'>\r\n");
        else if (abend || (stunde >= 15 && stunde <= 17))
            b.An("<tr bgcolor=#EBEBEB>\r\n");
        else
            b.An("<tr>\r\n");

        b.An("<td valign=top align=left>");
        if (AufFavoritenliste(pos))
            b.An(Marke1252(Marke::Favoritenliste));
        if (laufend)
            b.An(Marke1252(Marke::LaeuftJetzt));
        if (n.aktualisierung >= 2)
            b.An(Marke1252(Marke::Aktualisiert));
        b.An("</td>\r\n");

        b.An(t.zeitzelle);
        ModulSeitenrahmen::UhrzeitAnhaengen(b, beginn);
        b.An("</b></td>\r\n");

        // One line of symbols: the column widens instead of wrapping a row to a second line.
        b.An("<TD valign='center' nowrap>");
        SymboleUndMarkenAnhaengen(b, n, std::span<const bool>(merkmale.data(), merkmalzahl),
                                  Marke::AufzeichnungTagesseite, Marke::ErinnerungTagesseite);
        b.An("</TD>\r\n<TD></TD>\r\n");

        b.An(t.titelzelle);
        b.An(t.linkVorn);
        b.Zahl(pos);
        b.An(t.linkHinten);
        b.An("<B>");
        TitelAnhaengen(b, zeilen, sp);
        b.An("</B></A></FONT>");
        ShowviewAnhaengen(b, w, zeilen, sp, t.showviewLeer);
        b.An(t.kurzVorn);
        KurzblockAnhaengen(b, zeilen, sp, n);
        b.An("</FONT></TD>\r\n</TR>\r\n");
    }
    b.Fertig();

    if (keineDaten) {
        const QString zeile = QStringLiteral("<tr><td></td><td></td><td></td><td></td><td><FONT FACE=Verdana SIZE=") + Groesse(w, 2)
                              + QStringLiteral("><B>Keine Daten verfügbar..</B><BR>");
        const double ab = Plattform::NurTag(sender->GueltigAb);
        const double bis = Plattform::NurTag(sender->GueltigBis);
        f.Zeile(QStringLiteral("<FONT FACE=Verdana SIZE=") + Groesse(w, 2) + QStringLiteral("><B>"));
        if (tag >= ab && tag <= bis)
            f.Zeile(zeile + QStringLiteral("Führen Sie einen Download der TV-Daten durch, damit für diesen Sender ebenfalls Daten heruntergeladen werden können.</td></tr>"));
        if (tag < ab)
            f.Zeile(zeile + QStringLiteral("Das TV-Programm dieses Senders steht erst ab dem ") + Fmt(ab, QStringLiteral("dd\\.mm\\.yyyy"))
                    + QStringLiteral(" zur Verfügung.</td></tr>"));
        if (tag > bis)
            f.Zeile(zeile + QStringLiteral("Das TV-Programm dieses Senders ")
                    + (bis < Plattform::Heute() ? QStringLiteral("stand") : QStringLiteral("steht")) + QStringLiteral(" nur bis zum ")
                    + Fmt(bis, QStringLiteral("dd\\.mm\\.yyyy")) + QStringLiteral(" zur Verfügung.</td></tr>"));
        f.Zeile(QStringLiteral("</B></Font>"));
    }

    zeilen.Close();
    db.Schliessen();
    f.Zeile(QStringLiteral("</table>"));
    if (!keineDaten)
        f.Schreiben(Ansichtslinks(w));
    SeiteAbschliessen(f);
    SeiteZeigen(m_r, f, false);
}
