// The details page of one broadcast (by default "sendung.html").
#include "guidora/builders/Datenbankrahmen.h"
#include "guidora/builders/ModulListenzeilen.h"
#include "guidora/builders/ModulSendungsoptionen.h"
#include "guidora/builders/ModulSendungssymbole.h"
#include "guidora/builders/ModulSeitenrahmen.h"
#include "guidora/builders/Seitenrahmen.h"
#include "guidora/builders/Seitentext.h"
#include "guidora/builders/cSeitenbauer5.h"
#include "platform/core/Datum.h"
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
    const QString name = Dateiname.section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1);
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
    const QString beschreibung = zeile.Text(zeile.Feldnummer(QStringLiteral("Beschreibung")));
    const QString darsteller = zeile.Text(zeile.Feldnummer(QStringLiteral("Darsteller")));
    zeile.Close();
    db.Schliessen();
    const auto& alle = GemeinsamesModul::colAlleSender;
    const bool kanalBekannt = alle.Enthaelt(s.SenderKennung);
    const QString kanalName = kanalBekannt ? alle(s.SenderKennung)->Bezeichnung : s.SenderKennung;
    const QString zeichen = kanalBekannt ? alle(s.SenderKennung)->SenderZeichen : QString();
    auto mark = [&](const QString& text) { return Seitentext::SuchbegriffeHervorheben(text, BegriffeZuMarkieren); };

    if (!NeuesFensterErzwingen) {
        m_r.TiteltextSetzen(kanalName + QStringLiteral(" | ") + s.Titel);
        m_r.LeistenfarbeSetzen(m_r.GetRGBTagesfarbe(s.Beginn));
    }
    m_r.TagesLeisteAktualisieren(true);
    if (!NeuesFensterErzwingen)
        m_r.VorschauSichtbarSetzen(false);
    m_r.RahmenNeuOrdnen();

    const QString F = w.N;
    const QString F2 = w.N1;
    SeitenkopfSchreiben(f, m_r.Titeltext(), m_r.Leistenfarbe(), {ZahlAlsZeile(pos)});
    SkelettSchreiben(f, w);

    // Left column: picture or logo, then the options box.
    f.Zeile(QStringLiteral("<table border=0 width=100% height=100% cellspacing=0 cellpadding=0>"));
    f.Schreiben(QStringLiteral("<tr>"));
    f.Zeile(QStringLiteral("<td bgcolor=#D1DAD9 valign=top align=left>"));
    f.Zeile(QStringLiteral("<table border=0 width=100% height=100% cellspacing=0 cellpadding=0>"));
    f.Schreiben(QStringLiteral("<tr>"));
    f.Zeile(QStringLiteral("<td valign=top align=left height=1>"));
    const QString galerie = QStringLiteral("<a HREF='sendung.html?[GotoBildergalerie:") + LinkArgument(s.SendungID)
                            + QStringLiteral("]' class=\"no_underline\">");
    if (!s.Bilddateiname.isEmpty() && s.KzBilddateiHeruntergeladen) {
        f.Schreiben(galerie);
        f.Schreiben(QStringLiteral("<img src='")
                    + H(Seitentext::BildVerkleinern(s.Bildpfad(w.Bilderordner), 40 * w.SchriftKorrektur + 200, 0))
                    + QStringLiteral("' alt='' border=0>"));
        f.Zeile(QStringLiteral("</a>"));
    } else {
        f.Zeile(QStringLiteral("<table border=0 cellspacing=0 cellpadding=0 width=100%>"));
        f.Zeile(QStringLiteral("<tr><td bgcolor=#ffffff width=200 height=120 align=center valign=center>"));
        f.Schreiben(QStringLiteral("<img src='") + w.P + QStringLiteral("gifs\\") + H(zeichen.left(qMax(0, int(zeichen.size()) - 4)))
                    + QStringLiteral("_gr.gif' alt='' border=0>"));
        f.Zeile(QStringLiteral("</td></tr>"));
        f.Zeile(QStringLiteral("</table>"));
    }
    f.Schreiben(QStringLiteral("</td>"));
    f.Zeile(QStringLiteral("</tr>"));
    f.Schreiben(QStringLiteral("<tr>"));
    f.Zeile(QStringLiteral("<td valign=top align=left>"));
    ModulSendungsoptionen::IncludeSendungsoptionen(f, w, s, m_r.AddOns());
    f.Zeile(QStringLiteral("</td></tr>"));
    f.Zeile(QStringLiteral("</table>"));
    f.Zeile(QStringLiteral("</td>"));

    // Main column: title line and symbols.
    for (const char* z : {"<td width=100% valign=top align=left>", "<table border=0 width=100% height=100% cellspacing=0 cellpadding=8>",
                          "<tr><td valign=top align=left>", "<table border=0 width=100% cellspacing=0 cellpadding=0>", "<tr><td valign=top align=left>"})
        f.Zeile(QString::fromLatin1(z));
    f.Zeile(QStringLiteral("<font face=Verdana size=") + F2 + QStringLiteral(">"));
    f.Zeile(QStringLiteral("<b>") + mark(H(s.Titel)) + QStringLiteral(" ") + NameNbsp(kanalName) + QStringLiteral(" | ") + QStringLiteral(" <nobr>")
            + Fmt(s.Beginn, QStringLiteral("h\\:nn")) + QStringLiteral("</nobr></b>"));
    f.Zeile(QStringLiteral("</td><td valign=top align=right>"));
    f.Puffer() += ModulListenzeilen::Symbolleiste(s);
    f.Zeile(QStringLiteral("</td></tr>"));
    f.Zeile(QStringLiteral("</table>"));
    f.Zeile(QStringLiteral("<font face=Verdana size=") + F + QStringLiteral(">"));

    // Facts line.
    QString t;
    auto teil = [&t](const QString& stueck) {
        if (!t.isEmpty())
            t += QStringLiteral(" | ");
        t += stueck;
    };
    const double dauer = Val(s.Dauer);
    if (dauer > 0)
        teil(QStringLiteral("<nobr>Länge: ") + QString::number(dauer) + QStringLiteral(" Minuten</nobr>"));
    teil(QStringLiteral("<nobr>Datum: ") + Fmt(s.Beginn, QStringLiteral("dd\\.mm\\.yyyy")) + QStringLiteral("</nobr>"));
    teil(QStringLiteral("<nobr>Beginn: ") + Fmt(s.Beginn, QStringLiteral("h\\:nn")) + QStringLiteral("</nobr>"));
    teil(QStringLiteral("<nobr>Ende: ") + Fmt(s.Ende, QStringLiteral("h\\:nn")) + QStringLiteral("</nobr>"));
    if (!s.Showview.trimmed().isEmpty())
        teil(QStringLiteral("SV: ") + H(s.Showview.trimmed()));
    if (!s.ShowviewVPS.trimmed().isEmpty() && s.ShowviewVPS.trimmed() != s.Showview.trimmed())
        teil(QStringLiteral("SV(VPS): ") + H(s.ShowviewVPS.trimmed()));
    if (!s.VPS.trimmed().isEmpty())
        teil(QStringLiteral("VPS: ") + H(s.VPS.trimmed()));
    f.Zeile(t + QStringLiteral("<br><br>"));

    // Classification line.
    QString u;
    if (!s.Genre.isEmpty())
        u += QStringLiteral("<font color=red><b>") + mark(H(s.Genre.toUpper())) + QStringLiteral("</b></font>");
    if (!s.Herstellungsland.isEmpty()) {
        if (!u.trimmed().isEmpty())
            u += QStringLiteral(" | ");
        u += QStringLiteral("<b>") + H(s.Herstellungsland) + QStringLiteral("</b>");
        if (!s.Herstellungsjahr.isEmpty())
            u += QLatin1Char(' ') + H(s.Herstellungsjahr);
    }
    if (!s.Originaltitel.isEmpty()) {
        if (!u.trimmed().isEmpty() && !u.endsWith(QLatin1Char('|')))
            u += QStringLiteral(" | ");
        u += QStringLiteral("<b>Originaltitel</b>: ") + H(s.Originaltitel);
    }
    f.Zeile(u + QStringLiteral("<br><br>"));

    // Director and cast as search links.
    const QString regie = s.Regie.trimmed();
    if (!regie.isEmpty())
        f.Schreiben(QStringLiteral("<b>Regie</b>: ") + QStringLiteral("<a href='sendung.html?[SucheRegie:") + LinkArgument(regie)
                    + QStringLiteral("]' class=\"no_underline\"><font color=#000000>") + mark(H(regie)) + QStringLiteral("</font></a>")
                    + QStringLiteral(" "));
    const TextListe besetzung = TextZeile2Collection(darsteller, QStringLiteral(";"), QString(), true, true, false);
    QStringList namen;
    for (const QString& eintrag : besetzung)
        if (!eintrag.trimmed().isEmpty())
            namen << eintrag;
    if (!regie.isEmpty() && !namen.isEmpty())
        f.Schreiben(QStringLiteral(" | "));
    if (!namen.isEmpty()) {
        f.Schreiben(QStringLiteral("<b>Darsteller</b>: "));
        for (int i = 0; i < namen.size(); ++i) {
            const QString suchname = namen[i].section(QLatin1Char('('), 0, 0).trimmed();
            f.Schreiben(QStringLiteral("<a href='sendung.html?[SucheDarsteller:") + LinkArgument(suchname)
                        + QStringLiteral("]' class=\"no_underline\"><font color=#000000>") + mark(H(namen[i])) + QStringLiteral("</font></a>"));
            if (i + 1 < namen.size())
                f.Schreiben(QStringLiteral(", "));
        }
    }
    if (!regie.isEmpty() || !namen.isEmpty())
        f.Zeile(QStringLiteral("<br><br>"));

    // Description, gallery and back link.
    QString text = mark(HFormat(beschreibung));
    if (s.FSK > 1)
        text += QStringLiteral(" Altersempfehlung:&nbsp;ab&nbsp;") + QString::number(s.FSK);
    f.Zeile(text);
    f.Schreiben(QStringLiteral("<br><br>"));
    if (!s.Bilddateiname.trimmed().isEmpty())
        f.Schreiben(galerie + QStringLiteral("<img src='gifs\\velmora_symbol-mini-dreieck.gif' border=0 align='absbottom' alt=''>")
                    + QStringLiteral("<b>Bildergalerie aufrufen..</b>") + QStringLiteral("</a><br><br>"));
    if (!NeuesFensterErzwingen)
        f.Zeile(QStringLiteral("<a href='javascript:history.back()' class=\"no_underline\">")
                + QStringLiteral("<img src='gifs\\velmora_symbol-mini-dreieck2.gif' border=0 align='absbottom' alt=''>") + QStringLiteral("<img src='")
                + w.P + QStringLiteral("gifs\\velmora_space.gif' border=0 align='absbottom' alt='' width=1 height=0>") + QStringLiteral("<b>zurück</b>")
                + QStringLiteral("</a><br><br>"));
    f.Zeile(QStringLiteral("</font>"));

    // Rating box.
    const TextListe kategorien = TextZeile2Collection(s.Bewertungen, QStringLiteral(";"), QString(), true, true, false);
    QList<QPair<QString, QString>> punkte;
    for (const QString& k : kategorien)
        if (!k.trimmed().isEmpty())
            punkte.append({Schluessel(k), Wert(k)});
    if (!s.Kurzkritik.trimmed().isEmpty() || !punkte.isEmpty() || (s.Bewertung > 0 && s.Bewertung != 6)) {
        f.Zeile(QStringLiteral("<table width=100% border=0 cellspacing=1 cellpadding=1>"));
        f.Zeile(QStringLiteral("<tr height=62>"));
        f.Zeile(QStringLiteral("<td bgcolor='#CCDDFE' valign=middle align=center width=50 height=48>"));
        if (s.Bewertung >= 1 && s.Bewertung <= 5)
            f.Zeile(QStringLiteral("<img src='gifs\\velmora_symbol-bew") + QString::number(s.Bewertung) + QStringLiteral(".gif' alt='' border=0>"));
        f.Zeile(QStringLiteral("</td>"));
        f.Zeile(QStringLiteral("<td bgcolor=#A3BCEE valign=top >"));
        f.Zeile(QStringLiteral("<font face=Verdana size=") + F + QStringLiteral(">"));
        f.Zeile(QStringLiteral("<b>&nbsp;&nbsp;") + H(s.Kurzkritik) + QStringLiteral("</b>"));
        f.Zeile(QStringLiteral("</font>"));
        f.Zeile(QStringLiteral("<font face=Verdana size=") + F + QStringLiteral(">&nbsp;</FONT>"));
        f.Zeile(QStringLiteral("<table border=0 cellspacing=0 cellpadding=0>"));
        f.Zeile(QStringLiteral("<tr>"));
        f.Zeile(QStringLiteral("<td width=7></td>"));
        for (const auto& [kname, wert] : punkte) {
            f.Zeile(QStringLiteral("<td bgcolor=#0286C6 Align=Center width=30 height=15>"));
            f.Zeile(QStringLiteral("<font face=Verdana size=") + F + QStringLiteral(" color='#FFFFFF'>"));
            f.Zeile(QStringLiteral("<b>&nbsp;") + H(kname) + QStringLiteral("&nbsp;</b>"));
            f.Zeile(QStringLiteral("</font> "));
            f.Zeile(QStringLiteral("</td>"));
            f.Zeile(QStringLiteral("<td width=2></td>"));
        }
        f.Zeile(QStringLiteral("</tr>"));
        f.Zeile(QStringLiteral("<tr>"));
        for (int i = 0; i < punkte.size(); ++i)
            f.Zeile(QStringLiteral("<td height=2></td>"));
        f.Zeile(QStringLiteral("</tr>"));
        f.Zeile(QStringLiteral("<tr>"));
        f.Zeile(QStringLiteral("<td width=3></td>"));
        for (const auto& [kname, wert] : punkte) {
            const int zahl = static_cast<int>(Val(wert));
            const int n = zahl >= 1 && zahl <= 3 ? zahl : 0;
            f.Zeile(QStringLiteral("<td bgcolor=#FFFFFF Align=Center Valign=top>"));
            f.Zeile(QStringLiteral("<img src='gifs\\velmora_symbol-bewpunkte%1.gif' alt='").arg(n) + H(kname) + QStringLiteral(":%1' border=0>").arg(n));
            f.Zeile(QStringLiteral("</td>"));
            f.Zeile(QStringLiteral("<td width=2></td>"));
        }
        f.Zeile(QStringLiteral("</tr>"));
        f.Zeile(QStringLiteral("</table>"));
        f.Zeile(QStringLiteral("</font>"));
    }
    for (const char* z : {"</td>", "</tr>", "</table>", "</td>", "</tr>", "</table>"})
        f.Zeile(QString::fromLatin1(z));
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
