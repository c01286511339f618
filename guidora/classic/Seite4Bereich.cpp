// The time-window page "bereich.html" of the classic look: the broadcasts on favourite
// channels that begin on one day within a window of times of day.
#include "guidora/builders/Datenbankrahmen.h"
#include "guidora/builders/ModulSeitenrahmen.h"
#include "guidora/builders/Seitenbytes.h"
#include "guidora/classic/ModulSeitenrahmen4.h"
#include "guidora/classic/Seitenrahmen4.h"
#include "guidora/classic/Zeilen4.h"
#include "guidora/classic/cSeitenbauer4.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Datum.h"
#include "platform/core/Uhr.h"
#include "shared/GemeinsamesModulSender.h"

#include <algorithm>
#include <array>
#include <vector>

using namespace ModulSeitenrahmen4;
using namespace ModulZeilen4;

void cSeitenbauer4::ShowBereich(double UhrzeitVon, double UhrzeitBis, double Datum)
{
    const Werte4 w = Werte4::Lesen();
    const double tag = Plattform::NurTag(Datum);
    const double von = Plattform::NurZeit(UhrzeitVon);
    const double bis = Plattform::NurZeit(UhrzeitBis);
    // 21:59:59 is shown as 22:00.
    const QString vonText = Fmt(von, QStringLiteral("hh\\:nn"));
    const QString bisText = Fmt(bis + Plattform::TimeSerial(0, 0, 1), QStringLiteral("hh\\:nn"));

    Datenbankrahmen db;
    Seitendatei f(QStringLiteral("bereich.html"));
    KopfSchreiben(f, w, QStringLiteral("Zeitbereich"));
    BodyZeileSchreiben(f, w);
    f.Zeile(QStringLiteral("<font face=Verdana size=") + Groesse(w, 2) + QStringLiteral(">"));
    if (Plattform::NurTag(m_r.GewaehltesDatum()) == Plattform::Heute())
        f.Zeile(QStringLiteral("<b>Sendungen, die heute zwischen ") + vonText + QStringLiteral(" und ") + bisText
                + QStringLiteral(" beginnen</b><BR><BR>"));
    else
        f.Zeile(QStringLiteral("<b>Sendungen am ") + Fmt(tag, QStringLiteral("dddd")) + QStringLiteral(", die zwischen ") + vonText
                + QStringLiteral(" und ") + bisText + QStringLiteral(" beginnen</b><BR><BR>"));
    f.Zeile(QStringLiteral("</font>"));
    f.Zeile(QStringLiteral("<table width=100% border=0 cellspacing=0 cellpadding=1>"));
    f.Zeile(QStringLiteral("<tr>"));
    const QString zelle30 = Abstandszelle(w, QStringLiteral("<td Width=30>"), QStringLiteral("Width=30 Height=1"));
    const QString zelle2 = Abstandszelle(w, QStringLiteral("<td Width=2>"), QStringLiteral("Width=2 Height=1"));
    f.Zeile(zelle30);
    f.Zeile(zelle2);
    f.Zeile(w.EndeZeitAnzeigen ? Abstandszelle(w, QStringLiteral("<td Width=100>"), QStringLiteral("Width=100 Height=1")) : zelle30);
    f.Zeile(zelle2);
    f.Zeile(zelle30);
    f.Zeile(zelle2);
    f.Zeile(Abstandszelle(w, QStringLiteral("<td>"), QStringLiteral("Height=1")));
    f.Zeile(QStringLiteral("</tr>"));

    QString sql = QStringLiteral(" Select Sendungen.* from Sendungen Inner Join Sender on Sendungen.SenderKennung = Sender.SenderKennung ")
                  // The day's digits as a text: the engine compares the formatted text with text only.
                  + QStringLiteral(" Where Format(Beginn,'YYYYMMDD')='") + Fmt(tag, QStringLiteral("YYYYMMDD")) + QStringLiteral("' ")
                  + QStringLiteral(" and Sender.Favorit=true");
    // The 20:15 window also takes what begins a little earlier and runs longer than five minutes.
    if (Fmt(von, QStringLiteral("hhnnss")) == QLatin1String("201500"))
        sql += QStringLiteral(" and (Format(Beginn,'HHNNSS')>='201500' or (Format(Beginn,'HHNNSS')>='201000' and Val(Dauer)>5))");
    else
        sql += QStringLiteral(" and Format(Beginn,'HHNNSS')>='") + Fmt(von, QStringLiteral("hhnnss")) + QStringLiteral("' ");
    sql += QStringLiteral(" and Format(Beginn,'HHNNSS')<='") + Fmt(bis, QStringLiteral("hhnnss")) + QStringLiteral("' ")
           + QStringLiteral(" Order by Sendungen.Beginn,Sender.SortNr;");
    Dao::Zeilenleser zeilen = db.Zeilen(sql);

    // Each row goes into the page's bytes as it is made: the columns found once, texts from
    // their stored UTF-8, the fixed parts made once for the page in its code page.
    using Plattform::ZuCp1252;
    const QString g2 = Groesse(w, 2);
    const QString schrift2 = QStringLiteral("<FONT FACE=Verdana SIZE=") + g2;
    // By the row's colour: 0 black, 1 the grey of what has begun.
    struct Farbstuecke {
        QByteArray zeitzelle, zeitspalte, senderzelle, titel;
    };
    auto farbstuecke = [&](const QString& farbe) {
        const QString farbteil = QStringLiteral(" Color='") + farbe + QStringLiteral("'>");
        return Farbstuecke{
            ZuCp1252(QStringLiteral("<TD valign=top align=right><FONT FACE=Verdana SIZE=") + Groesse(w, 1) + farbteil),
            ZuCp1252(QStringLiteral("<TD valign=top ALIGN='") + (w.EndeZeitAnzeigen ? QStringLiteral("Left") : QStringLiteral("Right"))
                     + QStringLiteral("'>\r\n") + schrift2 + farbteil + QStringLiteral("<B>")),
            ZuCp1252(QStringLiteral("<TD valign=top align=left>") + schrift2 + farbteil + QStringLiteral("<B><nobr>")),
            ZuCp1252(QStringLiteral("<FONT FACE=Verdana Size=") + g2 + QStringLiteral(" Color='") + farbe + QStringLiteral("'><B>"))};
    };
    const std::array<Farbstuecke, 2> farben = {farbstuecke(QStringLiteral("#000000")), farbstuecke(QStringLiteral("#C8C8C8"))};
    const QByteArray schattiert = ZuCp1252(QStringLiteral("<TR bgcolor='") + QLatin1String(FarbeSchattiert) + QStringLiteral("'>\r\n"));
    const QByteArray laufendZeile = ZuCp1252(QStringLiteral("<TR bgcolor='") + QLatin1String(FarbeLaufend) + QStringLiteral("'>\r\n"));
    const Optionslinkteile link = SendungsoptionenLinkteile(w);
    const QByteArray showviewLeer = ZuCp1252(ShowviewBlock(w, {}, {}));
    const QByteArray kurzVorn = ZuCp1252(QStringLiteral("<FONT FACE=Verdana Size = ") + g2 + QStringLiteral("> "));
    const double jetzt = Plattform::Jetzt();
    Schattierung schatten;
    const Senderplaetze plaetze;
    // The channels' escaped names by their place, made when a row first shows one.
    std::vector<QByteArray> sendernamen(std::size_t(GemeinsamesModul::colAlleSender.Count()) + 1);
    const Spalten4& sp = Spalten(zeilen);
    std::array<bool, 32> merkmale{};
    const std::size_t merkmalzahl = std::min(sp.merkmale.size(), merkmale.size());
    Seitenbytes b(f.Puffer());
    for (; !zeilen.Eof(); zeilen.MoveNext()) {
        const QString key = Feldtext(zeilen.Wert(sp.sender));
        const int16_t index = plaetze.Index(key);
        if (index < 1)
            continue;
        const Zahlen4 n = ZahlenLesen(zeilen, sp, std::span<bool>(merkmale.data(), merkmalzahl));
        const int32_t pos = n.pos;
        const double beginn = n.beginn;
        const bool grau = schatten.Grau(false, false);
        const bool begonnen = beginn < jetzt;
        const bool laufend = LaeuftJetzt(index, pos);
        const Farbstuecke& t = farben[begonnen && !laufend ? 1 : 0];

        if (laufend)
            b.An(laufendZeile);
        else if (grau && !begonnen)
            b.An(schattiert);
        else
            b.An("<TR >\r\n");
        b.An(t.zeitzelle);
        if (laufend)
            b.An(Marke1252(Marke::LaeuftJetzt));
        if (LaeuftHeuteNoch(beginn))
            b.An(Marke1252(Marke::HeuteNoch));
        if (AufFavoritenliste(pos))
            b.An(Marke1252(Marke::Favoritenliste));
        if (n.aktualisierung >= 2)
            b.An(Marke1252(Marke::Aktualisiert));
        b.An("</TD>\r\n<TD></TD>\r\n");

        b.An(t.zeitspalte);
        ModulSeitenrahmen::UhrzeitAnhaengen(b, beginn);
        if (w.EndeZeitAnzeigen) {
            b.An(" - ");
            ModulSeitenrahmen::UhrzeitAnhaengen(b, Zeitpunkt(zeilen, sp.ende));
        }
        b.An("</B></TD>\r\n<TD></TD>\r\n");

        b.An(t.senderzelle);
        QByteArray& name = sendernamen[std::size_t(index)];
        if (name.isEmpty())
            name = ZuCp1252(H(GemeinsamesModul::colAlleSender(index)->Bezeichnung));
        b.An(name);
        b.An("</nobr></B></TD>\r\n");

        b.An("<TD valign=top>");
        SymboleUndMarkenAnhaengen(b, n, std::span<const bool>(merkmale.data(), merkmalzahl),
                                  Marke::AufzeichnungListe, Marke::ErinnerungListe);
        b.An("</TD>\r\n<TD></TD>\r\n<TD valign=top>\r\n");

        b.An(t.titel);
        b.An(link.vorn);
        b.Zahl(pos);
        b.An(link.hinten);
        TitelAnhaengen(b, zeilen, sp);
        b.An("</A></B>");
        ShowviewAnhaengen(b, w, zeilen, sp, showviewLeer);
        b.An(kurzVorn);
        KurzblockAnhaengen(b, zeilen, sp, n);
        b.An("</TD>\r\n</TR>\r\n");
    }
    b.Fertig();
    zeilen.Close();
    db.Schliessen();

    f.Zeile(QStringLiteral("</table>"));
    f.Schreiben(Ansichtslinks(w));
    SeiteAbschliessen(f);
    SeiteZeigen(m_r, f, false);
}
