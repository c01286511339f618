// The channel-by-time grid: "tabelle.html" (frameset with the page header),
// "tabelle-b.html" (channel header frame) and "tabelle-d.html" (data frame).
#include "guidora/builders/Datenbankrahmen.h"
#include "guidora/builders/ModulSendungssymbole.h"
#include "guidora/builders/ModulSeitenrahmen.h"
#include "guidora/builders/Rasterzeilen.h"
#include "guidora/builders/Seitenbytes.h"
#include "guidora/builders/Seitenrahmen.h"
#include "guidora/builders/Seitentext.h"
#include "guidora/builders/cSeitenbauer5.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Datum.h"
#include "platform/core/DeutschesFormat.h"
#include "platform/core/Uhr.h"
#include "shared/GemeinsamesModulMarkierungspflege.h"
#include "shared/GemeinsamesModulSender.h"
#include "shared/ModulGrundbefehle.h"
#include "shared/cSendung.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <vector>

using namespace ModulSeitenrahmen;
using namespace Rasterzeilen;

namespace {

const char* const META = "<META http-equiv=\"content-type\" content=\"text/html; charset=iso-8859-1\"> ";

struct Block {
    double Beginn = 0;
    double Ende = 0;
};

// The first hour and the end of each of the seven fixed blocks.
struct Blockart {
    int ersteStunde;
    int endeStunde, endeMinute, endeSekunde;
};
constexpr std::array<Blockart, 7> Blockarten{{{5, 9, 59, 59},
                                              {10, 13, 59, 59},
                                              {14, 17, 59, 59},
                                              {18, 19, 59, 59},
                                              {20, 21, 59, 59},
                                              {22, 23, 59, 59},
                                              {0, 4, 59, 59}}};

QString Stilblock(bool ohneUnterstreichung, bool scrollfarben)
{
    QString t = QStringLiteral("<STYLE type=\"text/css\">\r\n<!--\r\n");
    if (ohneUnterstreichung)
        t += QStringLiteral("a.no_underline {text-decoration: none;}\r\n");
    if (scrollfarben)
        t += QStringLiteral("body {\r\nscrollbar-base-color:#000000;\r\nscrollbar-track-color:#DADADA;\r\n"
                            "scrollbar-face-color:#F7F7F7;\r\nscrollbar-highlight-color:#F7F7F7;\r\n"
                            "scrollbar-3d-light-color:#F7F7F7;\r\nscrollbar-dark-shadow-color:#F7F7F7;\r\n"
                            "scrollbar-shadow-color:#F7F7F7;\r\nscrollbar-arrow-color:#000020;\r\n}\r\n");
    else
        t += QStringLiteral("BODY {}\r\n");
    t += QStringLiteral("//-->\r\n</STYLE>");
    return t;
}

// A name whose second-to-last character is a blank keeps its last character with it.
QString Namenszeile(const QString& bezeichnung)
{
    QString name = H(bezeichnung);
    if (bezeichnung.size() >= 2 && bezeichnung[bezeichnung.size() - 2] == QLatin1Char(' '))
        name = H(bezeichnung.left(bezeichnung.size() - 2)) + QStringLiteral("&nbsp;") + H(bezeichnung.right(1));
    const int laenge = bezeichnung.size() + (name.contains(QLatin1String("&nbsp;")) ? 5 : 0);
    return (laenge <= 10 ? QStringLiteral("<font face=Verdana size=2 color=#FFFFFF><b>") : QStringLiteral("<font face=Verdana size=1 color=#FFFFFF><b>"))
           + name + QStringLiteral("<br></b></font>");
}

QString GrossesLogo(const cSender& s)
{
    return QStringLiteral("<img src='gifs\\") + H(s.SenderZeichen.left(qMax(0, int(s.SenderZeichen.size()) - 4)))
           + QStringLiteral("_gr.gif' alt='' border=0><br>");
}

// What the cells show of a channel itself, in the pages' code page: made again only when
// its name or logo changed.
struct Kanalstuecke {
    QString bezeichnung, zeichen;
    QByteArray name;     // Namenszeile
    QByteArray logo;     // GrossesLogo
    QByteArray zeichenH; // the logo's name, escaped
};

const Kanalstuecke& Stuecke(int c, const cSender& s)
{
    static std::vector<Kanalstuecke> stuecke;
    if (stuecke.size() <= std::size_t(c))
        stuecke.resize(std::size_t(c) + 1);
    Kanalstuecke& k = stuecke[std::size_t(c)];
    if (k.name.isNull() || k.bezeichnung != s.Bezeichnung || k.zeichen != s.SenderZeichen) {
        k.bezeichnung = s.Bezeichnung;
        k.zeichen = s.SenderZeichen;
        k.name = Plattform::ZuCp1252(Namenszeile(s.Bezeichnung));
        k.logo = Plattform::ZuCp1252(GrossesLogo(s));
        k.zeichenH = Plattform::ZuCp1252(H(s.SenderZeichen));
    }
    return k;
}

}  // namespace

void cSeitenbauer5::ShowTabelle(double AnzeigeDatum)
{
    BrowserWache wache(m_r);
    using namespace GemeinsamesModul;
    const Seitenwerte w = Seitenwerte::Lesen();
    const double tag = Plattform::NurTag(AnzeigeDatum);

    m_r.BrowserVerbergen();
    m_r.SeiteRefreshZaehlerNull();
    m_r.TiteltextSetzen(QStringLiteral("Tagesprogramm ") + Fmt(tag, QStringLiteral("dddd, dd\\.mm\\.yyyy")));
    m_r.LeistenfarbeSetzen(m_r.GetRGBTagesfarbe(tag));
    m_r.TagesLeisteAktualisieren(true);
    m_r.AnsichtMarkieren(5);
    m_r.VorschauSichtbarSetzen(w.VorschaufensterAnzeigen);
    m_r.RahmenNeuOrdnen();

    const QString handler = BodyHandler(w);
    const bool ohneUnterstreichung = !w.HyperlinksUnterstreichen;

    if (colFavoritenSender.IstLeer()) {
        Seitendatei leer(QStringLiteral("tabelle.html"));
        SeitenkopfSchreiben(leer, m_r.Titeltext(), m_r.Leistenfarbe(), {Fmt(tag, QStringLiteral("dd.mm.yyyy"))});
        leer.Zeile(QString::fromLatin1(META));
        leer.Zeile(QStringLiteral("<html><head><title>Das aktuelle Fernsehprogramm</title>"));
        leer.Zeile(Stilblock(ohneUnterstreichung, true));
        leer.Zeile(QStringLiteral("</head>"));
        leer.Zeile(QStringLiteral("<body BGCOLOR='#FFFEFF' TEXT='#000000' LINK='#000000' VLINK='#800080' topmargin=0 leftmargin=0 ") + handler);
        leer.Zeile(QStringLiteral("</body></html>"));
        leer.Schliessen();
        return;
    }

    const QString tagesfarbe = m_r.GetHTMLTagesfarbe(tag);
    Datenbankrahmen db;

    const int n = colFavoritenSender.Count();
    Abendwahl abendwahl;

    // Display range and the seven blocks.
    int stunden = Plattform::Stunde(w.DarstellungsEndzeit) - Plattform::Stunde(w.DarstellungsStartzeit);
    if (stunden < 24)
        stunden += 24;
    std::array<Block, 8> bloecke{};
    {
        int zaehler = 1, stundenVersatz = 0, tagVersatz = 0;
        const int startStunde = Plattform::Stunde(w.DarstellungsStartzeit);
        while (zaehler <= 7) {
            const int stunde = (startStunde + stundenVersatz) % 24;
            for (const Blockart& b : Blockarten) {
                if (b.ersteStunde != stunde)
                    continue;
                if (b.ersteStunde == 0 && stundenVersatz > 0 && w.DarstellungsStartzeit > 0)
                    ++tagVersatz;
                const double basis = tag + tagVersatz;
                bloecke[zaehler].Beginn = basis + Plattform::TimeSerial(b.ersteStunde, 0, 0);
                bloecke[zaehler].Ende = basis + Plattform::TimeSerial(b.endeStunde, b.endeMinute, b.endeSekunde);
                ++zaehler;
                break;
            }
            ++stundenVersatz;
        }
        if (stunden > 24) {
            bloecke[1].Beginn = Plattform::NurTag(bloecke[1].Beginn) + w.DarstellungsStartzeit;
            const double t = bloecke[7].Ende + Plattform::TimeSerial(0, 0, 1);
            if (w.DarstellungsEndzeit < Plattform::NurZeit(t))
                bloecke[7].Ende = Plattform::NurTag(t) + w.DarstellungsEndzeit - Plattform::TimeSerial(0, 0, 1);
        }
    }
    const double bereichVon = tag + w.DarstellungsStartzeit;
    const double bereichBis = bereichVon + stunden / 24.0 - Plattform::TimeSerial(0, 0, 1);

    Dao::Zeilenleser zeilen = db.Zeilen(QStringLiteral(" Select * from Sendungen Where SenderKennung in(") + Kennungsliste(colFavoritenSender)
                                   + QStringLiteral(") and Beginn>=") + ModulGrundbefehle::SQLDatumUhrzeit(bereichVon)
                                   + QStringLiteral(" and Beginn<=") + ModulGrundbefehle::SQLDatumUhrzeit(bereichBis)
                                   + QStringLiteral(" Order by SenderKennung asc, Beginn asc;"));
    const double jetzt = Plattform::Jetzt();
    const double abend = tag + Plattform::TimeSerial(20, 15, 0);
    const double morgen5 = tag + 1 + Plattform::TimeSerial(5, 0, 0);
    // The cells show a few columns; the broadcast running now is read whole, as the other
    // pages take it for what runs.
    const SendungsZeilen zellenSpalten(zeilen, {QStringLiteral("Pos"), QStringLiteral("SenderKennung"), QStringLiteral("Beginn"),
                                                QStringLiteral("Titel"), QStringLiteral("Genre"), QStringLiteral("Bewertung"),
                                                QStringLiteral("Kurzkritik"), QStringLiteral("Dauer"), QStringLiteral("KzFilm"),
                                                QStringLiteral("Bilddateiname"), QStringLiteral("KzBilddateiHeruntergeladen")});
    const SendungsZeilen alleSpalten(zeilen);
    const int fKurzkritik = zeilen.Feldnummer(QStringLiteral("Kurzkritik")), fDauer = zeilen.Feldnummer(QStringLiteral("Dauer"));
    Rasterleser leser(zeilen, zellenSpalten);
    // The rows go into plain records kept from build to build; only the evening pick and
    // the broadcast running now become records of their own.
    static std::vector<Rasterzeile> raster;
    static std::vector<std::array<std::vector<int>, 8>> bloeckeJeKanal;
    static qsizetype texteZuletzt = 0;
    raster.clear();
    bloeckeJeKanal.resize(static_cast<std::size_t>(n + 1));
    for (auto& b : bloeckeJeKanal)
        for (auto& liste : b)
            liste.clear();
    QByteArray texte;
    texte.reserve(texteZuletzt + texteZuletzt / 8);
    Seitenbytes textbytes(texte);
    std::vector<int> wahlBewertung(static_cast<std::size_t>(n + 1), 0);
    // Whether a channel's pick is the record of a running one, read whole.
    std::vector<bool> wahlLaufend(static_cast<std::size_t>(n + 1), false);
    cSender* kanal = nullptr;
    int c = 0;
    for (; !zeilen.Eof(); zeilen.MoveNext()) {
        Rasterzeile z{};
        const double beginn = leser.Lesen(z);
        const Zeitpunkt zeitpunkt = Zerlegen(beginn);
        // The time of day in whole seconds, as Stunde, Minute and Sekunde give it.
        const double uhrzeit = double(zeitpunkt.sek) / 86400;

        if (leser.KanalGewechselt()) {
            c = leser.Kanal();
            kanal = colFavoritenSender(c).get();
        }

        z.nummer = int32_t(textbytes.Stelle());
        textbytes.Zahl(z.Pos);
        z.zeit = int32_t(textbytes.Stelle());
        StundeMinuteAnhaengen(textbytes, zeitpunkt.sek);
        z.titel = int32_t(textbytes.Stelle());
        leser.TitelAnhaengen(textbytes);
        z.kritik = int32_t(textbytes.Stelle());
        if (z.Bewertung >= 1 && z.Bewertung <= 4)
            TextAnhaengen(textbytes, zeilen, fKurzkritik);
        z.ende = int32_t(textbytes.Stelle());

        const int index = int(raster.size());
        raster.push_back(z);
        for (int k = 1; k <= 7; ++k)
            if (bloecke[k].Beginn <= beginn && bloecke[k].Ende >= beginn) {
                bloeckeJeKanal[c][k].push_back(index);
                break;
            }
        bool wahl = false;
        if (beginn >= abend && beginn < morgen5) {
            const int eigene = z.Bewertung == 5 ? 3 : z.Bewertung;
            wahl = abendwahl.Pos(c) == 0 || eigene > wahlBewertung[c];
        }
        // The start in whole seconds lies within a second of the stored one: the calendar
        // is asked only near now.
        std::shared_ptr<cSendung> laufend;
        if (beginn - 1.0 / (24 * 60) <= jetzt) {
            // From 1899 on the day's number is the date's, as DateSerial gives it.
            double datum = double(zeitpunkt.tag);
            if (beginn < 0) {
                int jahr = 0, monat = 0, tagImMonat = 0;
                Plattform::ZuQDate(beginn).getDate(&jahr, &monat, &tagImMonat);
                datum = Plattform::DateSerial(jahr, monat, tagImMonat);
            }
            const double start = datum + uhrzeit;
            if (start <= jetzt && start + Minuten(zeilen, fDauer, Val) / (24 * 60) > jetzt) {
                // The record of the last build takes the row where nothing else holds it.
                laufend = SendungVonZeile(alleSpalten, kanal->SendungAktuell.Inhalt());
                kanal->SendungAktuell.Set(laufend);
            }
        }
        if (wahl) {
            // A better row of the evening is read into the channel's pick where nothing else
            // holds that record (the empty one of this build, its earlier pick, or the pick
            // of the build before) and it was not read whole: the same columns, so the same
            // record as a new one.
            if (!laufend && !wahlLaufend[std::size_t(c)] && abendwahl.ImPlatz(c, zellenSpalten))
                wahlBewertung[c] = kanal->SendungTemp()->Bewertung;
            else {
                std::shared_ptr<cSendung> s = laufend;
                if (!s) {
                    s = std::make_shared<cSendung>();
                    s->LeseVonZeile(zellenSpalten);
                }
                wahlBewertung[c] = s->Bewertung;
                wahlLaufend[std::size_t(c)] = laufend != nullptr;
                abendwahl.Setzen(c, std::move(s));
            }
        }
    }
    abendwahl.Fertig();
    textbytes.Fertig();
    texteZuletzt = texte.size();
    zeilen.Close();
    db.Schliessen();

    // The cell table, row by row, in the pages' code page: it goes to two frames as it is.
    const QString linkVorn = QStringLiteral("<a href=\"") + w.P + QStringLiteral("sendung.html?'Sendungsoptionen:");
    const QString linkHinten = QStringLiteral("'\"") + (ohneUnterstreichung ? QStringLiteral(" class=\"no_underline\"") : QString())
                               + QStringLiteral(" target='_top'>");
    const QByteArray linkVornBytes = Plattform::ZuCp1252(linkVorn);
    const QByteArray linkHintenBytes = Plattform::ZuCp1252(linkHinten);
    const QByteArray abstandshalter =
        Plattform::ZuCp1252(QStringLiteral("<img src='") + w.P + QStringLiteral("gifs\\velmora_space.gif' Width=125 Height=0 BORDER=0 ALT=''>"));
    static qsizetype tafelZuletzt = 0;
    QByteArray zellen;
    zellen.reserve(tafelZuletzt + tafelZuletzt / 8);
    Seitenbytes tafel(zellen);
    const char zeilenende[] = "\r\n";
    tafel.An("<tr>");
    tafel.An(zeilenende);
    for (int c = 1; c <= n; ++c) {
        cSender& kanalC = *colFavoritenSender(c);
        const cSendung& wahl = *kanalC.SendungTemp();
        const Kanalstuecke& k = Stuecke(c, kanalC);
        tafel.An("<td width=120 height=50 bgcolor=#FFFFFF valign=top align=center><center>"
                 "<font face='Verdana,Arial,Helvetica,Sans-Serif' size=1 color=#000000>");
        if (wahl.Pos != 0) {
            tafel.An(linkVornBytes);
            tafel.Zahl(wahl.Pos);
            tafel.An(linkHintenBytes);
            tafel.An("<font face=Verdana size=1 color=#000000>");
            if (!wahl.Bilddateiname.isEmpty() && wahl.KzBilddateiHeruntergeladen) {
                tafel.An("<img src='");
                tafel.Text(H(Seitentext::BildVerkleinern(wahl.Bildpfad(w.Bilderordner), 0, 77)));
                tafel.An("' alt='' border=0><br>");
            } else
                tafel.An(k.logo);
            tafel.An("<b>");
            tafel.Text(H(wahl.Titel));
            tafel.An("</b> | ");
            tafel.Text(H(wahl.Genre));
            tafel.An("<br></font></a>");
        } else
            tafel.An(k.logo);
        tafel.An("</font></center></td>");
        tafel.An(zeilenende);
    }
    tafel.An("</tr>");
    tafel.An(zeilenende);
    std::vector<int32_t> laufendPos(static_cast<std::size_t>(n + 1), 0);
    for (int c = 1; c <= n; ++c) {
        const cSender& kanalC = *colFavoritenSender(c);
        laufendPos[std::size_t(c)] = kanalC.SendungAktuell.IstNichts() ? 0 : kanalC.SendungAktuell()->Pos;
    }
    const char* const t = texte.constData();
    const Zellform form("bgcolor=#D0E0FF", "<font face=Verdana size=1>", linkVornBytes, linkHintenBytes, "</a>");
    for (int k = 1; k <= 7; ++k) {
        tafel.An("<tr>");
        tafel.An(zeilenende);
        for (int c = 1; c <= n; ++c) {
            const std::vector<int>& liste = bloeckeJeKanal[c][k];
            Seitenbytes& b = tafel;
            b.An("<td height=50 background='gifs\\velmora5_background-tabspalte.jpg' valign=top align=left>");
            if (liste.empty())
                b.An("<font face=Verdana size=1>&nbsp;</font></td>");
            else {
                b.An("<table border=0 cellspacing=0 cellpadding=0 width=100%>");
                const int32_t laufendC = laufendPos[std::size_t(c)];
                for (const int i : liste) {
                    const Rasterzeile& s = raster[std::size_t(i)];
                    form.Anhaengen(b, s, t, laufendC != 0 && s.Pos == laufendC, InListe(FavoritenPosListe, s.Pos));
                }
                b.An("</table>");
                if (k == 7)
                    b.An(abstandshalter);
                b.An("</td>");
            }
            b.An(zeilenende);
        }
        tafel.An("</tr>");
        tafel.An(zeilenende);
    }
    tafelZuletzt = tafel.Stelle();
    // Without its last line end, which the page adds. Both frames write it from here.
    tafel.Zurueck(tafel.Stelle() - qsizetype(sizeof zeilenende - 1));
    tafel.Fertig();
    auto zellenSchreiben = [&](Seitendatei& f) { f.ZeileCp1252(zellen); };

    Seitendatei haupt(QStringLiteral("tabelle.html"));
    SeitenkopfSchreiben(haupt, m_r.Titeltext(), m_r.Leistenfarbe(), {Fmt(tag, QStringLiteral("dd.mm.yyyy"))});
    haupt.Zeile(QString::fromLatin1(META));
    haupt.Zeile(QStringLiteral("<html><title>Das aktuelle Fernsehprogramm</title><head>"));
    haupt.Zeile(QStringLiteral("</head>"));
    haupt.Zeile(QStringLiteral("<frameset rows='") + (m_r.GrosseSchriftAktiv() ? QStringLiteral("52") : QStringLiteral("36"))
                + QStringLiteral(",*' Border=0 FrameBorder=0 FrameSpacing=0>"));
    haupt.Zeile(QStringLiteral("    <frame name='FrameTop' SRC='tabelle-b.html' scrolling='no'>"));
    haupt.Zeile(QStringLiteral("    <frame name='FrameDaten' SRC='tabelle-d.html'>"));
    haupt.Zeile(QStringLiteral("</frameset>"));
    haupt.Zeile(QStringLiteral("</html>"));

    Seitendatei kopf(QStringLiteral("tabelle-b.html"));
    kopf.Zeile(QString::fromLatin1(META));
    kopf.Zeile(QStringLiteral("<html><head><title></title>"));
    kopf.Zeile(Stilblock(ohneUnterstreichung, false));
    kopf.Zeile(QStringLiteral("</head>"));
    kopf.Zeile(QStringLiteral("<body bgcolor=") + tagesfarbe + QStringLiteral(" text=#000000 link=#000000 vlink=#800080 topmargin=0 leftmargin=0 ")
               + handler);
    kopf.Zeile(QStringLiteral("<table border=0 cellspacing=1 cellpadding=1 bgcolor=#000000 align=left width=1>"));
    kopf.Zeile(QStringLiteral("<tr>"));
    {
        // The lines every channel's header cell starts with, written at once.
        const QByteArray anfang = Plattform::ZuCp1252(
            QStringLiteral("<td width=120 height=") + (m_r.GrosseSchriftAktiv() ? QStringLiteral("40") : QStringLiteral("34"))
            + QStringLiteral(" bgcolor='") + tagesfarbe
            + QStringLiteral("' valign=center align=left>\r\n<table border=0 cellspacing=0 cellpadding=0>\r\n<tr><td width=2></td><td>\r\n"));
        Seitenbytes b(kopf.Puffer());
        for (int c = 1; c <= n; ++c) {
            const cSender& kanalC = *colFavoritenSender(c);
            b.An(anfang);
            if (!kanalC.SenderZeichen.isEmpty()) {
                const bool mitLink = !kanalC.SenderWebseite.isEmpty();
                if (mitLink) {
                    b.An("<A HREF=sendung.html?[GotoSenderWebseite:");
                    b.Zahl(c);
                    b.An("]>");
                }
                b.An("<IMG SRC='gifs\\");
                b.An(Stuecke(c, kanalC).zeichenH);
                b.An("' border=0 align=middle>");
                if (mitLink)
                    b.An("</A>");
            }
            b.An("</td><td width=2></td><td>\r\n");
            b.An(Stuecke(c, kanalC).name);
            b.An("\r\n</td></tr>\r\n</table>\r\n</td>\r\n");
        }
    }
    kopf.Zeile(QStringLiteral("</tr>"));
    zellenSchreiben(kopf);
    kopf.Zeile(QStringLiteral("</table>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;"));
    kopf.Zeile(QStringLiteral("</body></html>"));

    Seitendatei daten(QStringLiteral("tabelle-d.html"));
    daten.Zeile(QString::fromLatin1(META));
    daten.Zeile(QStringLiteral("<HTML>"));
    daten.Zeile(QStringLiteral("<HEAD>"));
    daten.Zeile(QStringLiteral("<SCRIPT LANGUAGE='Javascript'>"));
    daten.Zeile(QStringLiteral("leftFrame = parent.frames.FrameLeft; "));
    daten.Zeile(QStringLiteral("topFrame = parent.frames.FrameTop; "));
    daten.Zeile(QStringLiteral("function syncFrames()"));
    daten.Zeile(QStringLiteral("{"));
    daten.Zeile(QStringLiteral("  topFrame.document.body.scrollLeft = document.body.scrollLeft;"));
    daten.Zeile(QStringLiteral("}"));
    daten.Zeile(QStringLiteral("</SCRIPT>"));
    daten.Zeile(QStringLiteral("<TITLE>Das aktuelle Fernsehprogramm</TITLE>"));
    daten.Zeile(Stilblock(ohneUnterstreichung, true));
    daten.Zeile(QStringLiteral("</HEAD>"));
    daten.Zeile(QStringLiteral("<body bgcolor=#FFFEFF text=#000000 link=#000000 vlink=#800080 topmargin=0 leftmargin=0 onscroll='syncFrames()' ")
                + handler);
    daten.Zeile(QStringLiteral("<font face=Verdana size=") + w.N + QStringLiteral(">"));
    daten.Zeile(QStringLiteral("<table border=0 cellspacing=1 cellpadding=1 bgcolor=#A6CAF0 width=1>"));
    zellenSchreiben(daten);
    daten.Zeile(QStringLiteral("<tr>"));
    {
        Seitenbytes b(daten.Puffer());
        for (int c = 1; c <= n; ++c) {
            const cSender& kanalC = *colFavoritenSender(c);
            b.An("<td width=120 valign=center align=left bgcolor=#ffffff>\r\n<table border=0 cellspacing=0 cellpadding=0>\r\n"
                 "<tr><td width=2></td><td>\r\n");
            if (!kanalC.SenderZeichen.isEmpty())
                b.An("<img src='gifs\\velmora_senderlogoplatzhalter.gif' border=0 align=middle>");
            b.An("</td><td width=2></td><td>\r\n");
            b.An(Stuecke(c, kanalC).name);
            b.An("\r\n</td></tr>\r\n</table>\r\n</td>\r\n");
        }
    }
    daten.Zeile(QStringLiteral("</tr>"));
    daten.Zeile(QStringLiteral("</table>"));
    daten.Zeile(QStringLiteral("</body>"));
    daten.Zeile(QStringLiteral("</html>"));
    Seitendatei::AlleSchliessen({&haupt, &kopf, &daten});

    m_r.LetzteAnsichtSetzen(2);
    m_r.SeiteAnzeigen(haupt.Pfad(), {}, false);
}
