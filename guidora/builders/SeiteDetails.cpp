// The details page of one broadcast (by default "sendung.html").
#include "guidora/builders/Datenbankrahmen.h"
#include "guidora/builders/ModulListenzeilen.h"
#include "guidora/builders/ModulSendungsoptionen.h"
#include "guidora/builders/ModulSendungssymbole.h"
#include "guidora/builders/ModulSeitenrahmen.h"
#include "guidora/builders/Seitenbytes.h"
#include "guidora/builders/Seitenrahmen.h"
#include "guidora/builders/Seitentext.h"
#include "guidora/builders/cSeitenbauer5.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Datum.h"
#include "shared/Einstellungen.h"
#include "shared/GemeinsamesModulSender.h"
#include "shared/ModulTextZeile2CollectionArray.h"
#include "shared/cSendung.h"

using namespace ModulSeitenrahmen;

namespace {

QString Schluessel(const QString& zeile)
{
    const int gleich = zeile.indexOf(QLatin1Char('='));
    return (gleich < 0 ? zeile : zeile.left(gleich)).trimmed();
}

QString Wert(const QString& zeile)
{
    const int gleich = zeile.indexOf(QLatin1Char('='));
    QString w = gleich < 0 ? QString() : zeile.mid(gleich + 1).trimmed();
    if (w.size() >= 2 && w.startsWith(QLatin1Char('"')) && w.endsWith(QLatin1Char('"')))
        w = w.mid(1, w.size() - 2);
    return w;
}

}  // namespace

void cSeitenbauer5::ShowSendungsDetails(int32_t pos, bool, const TextListe* BegriffeZuMarkieren, const QString& Dateiname,
                                        const QString& TiteltextBeiNeuemFenster, bool NeuesFensterErzwingen)
{
    using ModulTextZeile2CollectionArray::TextZeile2Collection;
    const Seitenwerte w = Seitenwerte::Lesen();
    m_r.SeiteRefreshZaehlerNull();
    // The file name is the caller's; it stays a bare name in the program folder.
    const QString name = Dateiname.contains(QLatin1Char('/')) || Dateiname.contains(QLatin1Char('\\'))
                             ? Dateiname.section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1)
                             : Dateiname;
    Seitendatei f(name.isEmpty() ? QStringLiteral("sendung.html") : name);
    Datenbankrahmen db;
    // The one row is read straight from the statement, by position, and the database is
    // let go before the page is made.
    Dao::Zeilenleser zeile = db.Zeilen(DetailAbfrage(pos));
    if (zeile.Eof()) {
        zeile.Close();
        db.Schliessen();
        f.Schliessen();
        m_r.SeiteAnzeigen(f.Pfad(), TiteltextBeiNeuemFenster, NeuesFensterErzwingen);
        return;
    }
    cSendung s;
    s.LeseVonZeile(SendungsZeilen(zeile));
    // The description as stored, when it can go into the page without a QString.
    const int fBeschreibung = zeile.Feldnummer(QStringLiteral("Beschreibung"));
    QByteArrayView utf8;
    const bool alsUtf8 = zeile.Utf8(fBeschreibung, utf8);
    const QByteArray beschreibungUtf8 = alsUtf8 ? utf8.toByteArray() : QByteArray();
    const QString beschreibungText = alsUtf8 ? QString() : zeile.Text(fBeschreibung);
    const QString darsteller = zeile.Text(zeile.Feldnummer(QStringLiteral("Darsteller")));
    zeile.Close();
    db.Schliessen();
    const auto& alle = GemeinsamesModul::colAlleSender;
    const bool kanalBekannt = alle.Enthaelt(s.SenderKennung);
    const QString kanalName = kanalBekannt ? alle(s.SenderKennung)->Bezeichnung : s.SenderKennung;
    const QString zeichen = kanalBekannt ? alle(s.SenderKennung)->SenderZeichen : QString();
    // Without words (or with marking off) a text stays as it is.
    const bool markieren = BegriffeZuMarkieren && !BegriffeZuMarkieren->IstLeer() && Einstellungen.SuchbegriffeMarkieren;
    auto mark = [&](const QString& text) { return markieren ? Seitentext::SuchbegriffeHervorheben(text, BegriffeZuMarkieren) : text; };

    if (!NeuesFensterErzwingen) {
        m_r.TiteltextSetzen(kanalName + QStringLiteral(" | ") + s.Titel);
        m_r.LeistenfarbeSetzen(m_r.GetRGBTagesfarbe(s.Beginn));
    }
    m_r.TagesLeisteAktualisieren(true);
    if (!NeuesFensterErzwingen)
        m_r.VorschauSichtbarSetzen(false);
    m_r.RahmenNeuOrdnen();

    SeitenkopfSchreiben(f, m_r.Titeltext(), m_r.Leistenfarbe(), {ZahlAlsZeile(pos)});
    SkelettSchreiben(f, w);
    // The page's bytes: the fixed parts as they are, the texts in the code page.
    Seitenbytes b(f.Puffer());

    // Left column: picture or logo, then the options box.
    b.An("<table border=0 width=100% height=100% cellspacing=0 cellpadding=0>\r\n"
         "<tr><td bgcolor=#D1DAD9 valign=top align=left>\r\n"
         "<table border=0 width=100% height=100% cellspacing=0 cellpadding=0>\r\n"
         "<tr><td valign=top align=left height=1>\r\n");
    // The gallery link's target; the picture's link opens it with "HREF", the foot's with "href".
    QByteArray galerie;
    if (!s.Bilddateiname.isEmpty())
        galerie = Plattform::ZuCp1252(QStringLiteral("'sendung.html?[GotoBildergalerie:") + LinkArgument(s.SendungID)
                                      + QStringLiteral("]' class=\"no_underline\">"));
    if (!s.Bilddateiname.isEmpty() && s.KzBilddateiHeruntergeladen) {
        b.An("<a HREF=");
        b.An(galerie);
        b.An("<img src='");
        b.Text(H(Seitentext::BildVerkleinern(s.Bildpfad(w.Bilderordner), 40 * w.SchriftKorrektur + 200, 0)));
        b.An("' alt='' border=0></a>\r\n");
    } else {
        b.An("<table border=0 cellspacing=0 cellpadding=0 width=100%>\r\n"
             "<tr><td bgcolor=#ffffff width=200 height=120 align=center valign=center>\r\n"
             "<img src='");
        b.An(w.P1252);
        b.An("gifs\\");
        b.Text(H(zeichen.left(qMax(0, int(zeichen.size()) - 4))));
        b.An("_gr.gif' alt='' border=0></td></tr>\r\n"
             "</table>\r\n");
    }
    b.An("</td></tr>\r\n"
         "<tr><td valign=top align=left>\r\n");
    ModulSendungsoptionen::IncludeSendungsoptionen(b, w, s, m_r.AddOns());
    b.An("</td></tr>\r\n"
         "</table>\r\n"
         "</td>\r\n");

    // Main column: title line and symbols.
    b.An("<td width=100% valign=top align=left>\r\n"
         "<table border=0 width=100% height=100% cellspacing=0 cellpadding=8>\r\n"
         "<tr><td valign=top align=left>\r\n"
         "<table border=0 width=100% cellspacing=0 cellpadding=0>\r\n"
         "<tr><td valign=top align=left>\r\n"
         "<font face=Verdana size=");
    b.Text(w.N1);
    b.An(">\r\n<b>");
    b.Text(mark(H(s.Titel)));
    b.Zeichen(' ');
    b.Text(NameNbsp(kanalName));
    b.An(" |  <nobr>");
    UhrzeitAnhaengen(b, s.Beginn);
    b.An("</nobr></b>\r\n"
         "</td><td valign=top align=right>\r\n");
    b.An(ModulListenzeilen::Symbolleiste(s));
    b.An("</td></tr>\r\n"
         "</table>\r\n"
         "<font face=Verdana size=");
    b.An(w.N1252);
    b.An(">\r\n");

    // Facts line.
    bool erstes = true;
    auto teil = [&](const auto& anfang) {
        if (!erstes)
            b.An(" | ");
        erstes = false;
        b.An(anfang);
    };
    const double dauer = Val(s.Dauer);
    if (dauer > 0) {
        teil("<nobr>L\xe4nge: ");
        b.Text(QString::number(dauer));
        b.An(" Minuten</nobr>");
    }
    teil("<nobr>Datum: ");
    DatumAnhaengen(b, s.Beginn);
    b.An("</nobr>");
    teil("<nobr>Beginn: ");
    UhrzeitAnhaengen(b, s.Beginn);
    b.An("</nobr>");
    teil("<nobr>Ende: ");
    UhrzeitAnhaengen(b, s.Ende);
    b.An("</nobr>");
    const QString showview = s.Showview.trimmed();
    const QString showviewVPS = s.ShowviewVPS.trimmed();
    const QString vps = s.VPS.trimmed();
    if (!showview.isEmpty()) {
        teil("SV: ");
        b.Text(H(showview));
    }
    if (!showviewVPS.isEmpty() && showviewVPS != showview) {
        teil("SV(VPS): ");
        b.Text(H(showviewVPS));
    }
    if (!vps.isEmpty()) {
        teil("VPS: ");
        b.Text(H(vps));
    }
    b.An("<br><br>\r\n");

    // Classification line: its pieces joined by " | ", none after a piece that ends in one.
    bool etwas = false;
    bool strich = false;
    if (!s.Genre.isEmpty()) {
        b.An("<font color=red><b>");
        b.Text(mark(H(s.Genre.toUpper())));
        b.An("</b></font>");
        etwas = true;
    }
    if (!s.Herstellungsland.isEmpty()) {
        if (etwas)
            b.An(" | ");
        b.An("<b>");
        b.Text(H(s.Herstellungsland));
        b.An("</b>");
        if (!s.Herstellungsjahr.isEmpty()) {
            const QString jahr = H(s.Herstellungsjahr);
            b.Zeichen(' ');
            b.Text(jahr);
            strich = jahr.endsWith(QLatin1Char('|'));
        }
        etwas = true;
    }
    if (!s.Originaltitel.isEmpty()) {
        if (etwas && !strich)
            b.An(" | ");
        b.An("<b>Originaltitel</b>: ");
        b.Text(H(s.Originaltitel));
    }
    b.An("<br><br>\r\n");

    // Director and cast as search links.
    const QString regie = s.Regie.trimmed();
    if (!regie.isEmpty()) {
        b.An("<b>Regie</b>: <a href='sendung.html?[SucheRegie:");
        b.Text(LinkArgument(regie));
        b.An("]' class=\"no_underline\"><font color=#000000>");
        b.Text(mark(H(regie)));
        b.An("</font></a> ");
    }
    QStringList namen;
    if (!darsteller.isEmpty())
        for (const QString& eintrag : TextZeile2Collection(darsteller, QStringLiteral(";"), QString(), true, true, false))
            if (!eintrag.trimmed().isEmpty())
                namen << eintrag;
    if (!regie.isEmpty() && !namen.isEmpty())
        b.An(" | ");
    if (!namen.isEmpty()) {
        b.An("<b>Darsteller</b>: ");
        for (int i = 0; i < namen.size(); ++i) {
            const QString suchname = namen[i].section(QLatin1Char('('), 0, 0).trimmed();
            b.An("<a href='sendung.html?[SucheDarsteller:");
            b.Text(LinkArgument(suchname));
            b.An("]' class=\"no_underline\"><font color=#000000>");
            b.Text(mark(H(namen[i])));
            b.An("</font></a>");
            if (i + 1 < namen.size())
                b.An(", ");
        }
    }
    if (!regie.isEmpty() || !namen.isEmpty())
        b.An("<br><br>\r\n");

    // Description, gallery and back link. A description without "<" has no format tag to
    // keep and goes from its stored bytes.
    if (!(alsUtf8 && !markieren && !beschreibungUtf8.contains('<') && b.Utf8Escaped(beschreibungUtf8)))
        b.Text(mark(HFormat(alsUtf8 ? QString::fromUtf8(beschreibungUtf8) : beschreibungText)));
    if (s.FSK > 1) {
        b.An(" Altersempfehlung:&nbsp;ab&nbsp;");
        b.Zahl(s.FSK);
    }
    b.An("\r\n<br><br>");
    if (!s.Bilddateiname.trimmed().isEmpty()) {
        b.An("<a href=");
        b.An(galerie);
        b.An("<img src='gifs\\velmora_symbol-mini-dreieck.gif' border=0 align='absbottom' alt=''>"
             "<b>Bildergalerie aufrufen..</b></a><br><br>");
    }
    if (!NeuesFensterErzwingen) {
        b.An("<a href='javascript:history.back()' class=\"no_underline\">"
             "<img src='gifs\\velmora_symbol-mini-dreieck2.gif' border=0 align='absbottom' alt=''><img src='");
        b.An(w.P1252);
        b.An("gifs\\velmora_space.gif' border=0 align='absbottom' alt='' width=1 height=0><b>zur\xfc" "ck</b></a><br><br>\r\n");
    }
    b.An("</font>\r\n");

    // Rating box.
    const TextListe kategorien = s.Bewertungen.isEmpty()
                                     ? TextListe()
                                     : TextZeile2Collection(s.Bewertungen, QStringLiteral(";"), QString(), true, true, false);
    QList<QPair<QString, QString>> punkte;
    for (const QString& k : kategorien)
        if (!k.trimmed().isEmpty())
            punkte.append({Schluessel(k), Wert(k)});
    if (!s.Kurzkritik.trimmed().isEmpty() || !punkte.isEmpty() || (s.Bewertung > 0 && s.Bewertung != 6)) {
        b.An("<table width=100% border=0 cellspacing=1 cellpadding=1>\r\n"
             "<tr height=62>\r\n"
             "<td bgcolor='#CCDDFE' valign=middle align=center width=50 height=48>\r\n");
        if (s.Bewertung >= 1 && s.Bewertung <= 5) {
            b.An("<img src='gifs\\velmora_symbol-bew");
            b.Zahl(s.Bewertung);
            b.An(".gif' alt='' border=0>\r\n");
        }
        b.An("</td>\r\n"
             "<td bgcolor=#A3BCEE valign=top >\r\n"
             "<font face=Verdana size=");
        b.An(w.N1252);
        b.An(">\r\n<b>&nbsp;&nbsp;");
        b.Text(H(s.Kurzkritik));
        b.An("</b>\r\n"
             "</font>\r\n"
             "<font face=Verdana size=");
        b.An(w.N1252);
        b.An(">&nbsp;</FONT>\r\n"
             "<table border=0 cellspacing=0 cellpadding=0>\r\n"
             "<tr>\r\n"
             "<td width=7></td>\r\n");
        for (const auto& [kname, wert] : punkte) {
            b.An("<td bgcolor=#0286C6 Align=Center width=30 height=15>\r\n"
                 "<font face=Verdana size=");
            b.An(w.N1252);
            b.An(" color='#FFFFFF'>\r\n<b>&nbsp;");
            b.Text(H(kname));
            b.An("&nbsp;</b>\r\n"
                 "</font> \r\n"
                 "</td>\r\n"
                 "<td width=2></td>\r\n");
        }
        b.An("</tr>\r\n"
             "<tr>\r\n");
        for (int i = 0; i < punkte.size(); ++i)
            b.An("<td height=2></td>\r\n");
        b.An("</tr>\r\n"
             "<tr>\r\n"
             "<td width=3></td>\r\n");
        for (const auto& [kname, wert] : punkte) {
            const int zahl = static_cast<int>(Val(wert));
            const int n = zahl >= 1 && zahl <= 3 ? zahl : 0;
            b.An("<td bgcolor=#FFFFFF Align=Center Valign=top>\r\n"
                 "<img src='gifs\\velmora_symbol-bewpunkte");
            b.Zahl(n);
            b.An(".gif' alt='");
            b.Text(H(kname));
            b.Zeichen(':');
            b.Zahl(n);
            b.An("' border=0>\r\n"
                 "</td>\r\n"
                 "<td width=2></td>\r\n");
        }
        b.An("</tr>\r\n"
             "</table>\r\n"
             "</font>\r\n");
    }
    b.An("</td>\r\n</tr>\r\n</table>\r\n</td>\r\n</tr>\r\n</table>\r\n");
    b.Fertig();
    f.Schliessen();
    m_r.SeiteAnzeigen(f.Pfad(), TiteltextBeiNeuemFenster, NeuesFensterErzwingen);
}

void cSeitenbauer5::ShowSendungsDetails(int32_t pos, bool NavigationUnterdrücken, const QStringList* BegriffeZuMarkieren,
                                        const QString& Dateiname, const QString& TiteltextBeiNeuemFenster, bool NeuesFensterErzwingen)
{
    TextListe woerter;
    if (BegriffeZuMarkieren)
        for (const QString& w : *BegriffeZuMarkieren)
            woerter.Add(w);
    ShowSendungsDetails(pos, NavigationUnterdrücken, BegriffeZuMarkieren ? &woerter : nullptr, Dateiname, TiteltextBeiNeuemFenster,
                        NeuesFensterErzwingen);
}
