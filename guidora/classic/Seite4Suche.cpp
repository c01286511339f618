// The search results page "suche.html" of the classic look.
#include "guidora/builders/Datenbankrahmen.h"
#include "guidora/builders/Seitentext.h"
#include "guidora/classic/ModulSeitenrahmen4.h"
#include "guidora/classic/Seitenrahmen4.h"
#include "guidora/classic/cSeitenbauer4.h"
#include "guidora/classic/Zeilen4.h"
#include "guidora/builders/ModulListenzeilen.h"
#include "guidora/builders/ModulSeitenrahmen.h"
#include "guidora/builders/Seitenbytes.h"
#include "guidora/pages/ModulHTMLFragmente.h"
#include "platform/core/Cp1252.h"
#include "shared/Einstellungen.h"
#include "shared/GemeinsamesModulSender.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Uhr.h"
#include "shared/ModulTextZeile2CollectionArray.h"

#include <QHash>
#include <algorithm>
#include <array>

using namespace ModulSeitenrahmen4;
using namespace ModulZeilen4;

namespace {

// A row's channel: its cell in both colours (the row's font, its name) and what runs on it
// now, as Senderzelle and LaeuftJetzt give them.
struct Kanal4 {
    const QByteArray* zellen = nullptr;
    bool laufend = false;
    int32_t laufendePos = 0;
};

// The cells of the favourites, kept by their places while key and name stay, for the
// fonts they were made with.
struct Kanalplatz {
    QByteArray kennung;
    QString name;
    QByteArray zellen[2];
};
thread_local std::vector<Kanalplatz> kanalplaetze;
thread_local QByteArray kanalschrift[2];

// Once a page: the kept cells go where its fonts are others.
void KanalschriftPruefen(const QByteArray (&schrift)[2])
{
    if (kanalschrift[0] == schrift[0] && kanalschrift[1] == schrift[1])
        return;
    kanalplaetze.clear();
    kanalschrift[0] = schrift[0];
    kanalschrift[1] = schrift[1];
}

Kanal4 Kanalteile(const Dao::Zeilenleser& zeilen, int spalte, const QByteArray (&schrift)[2], GemeinsamesModul::Favoritenstand& favoriten)
{
    auto& plaetze = kanalplaetze;
    thread_local QByteArray andere[2];
    auto zellen = [&](QByteArray (&z)[2], const QString& key, int16_t index) {
        for (int i = 0; i < 2; ++i)
            z[i] = Plattform::ZuCp1252(Senderzelle(QString::fromLatin1(schrift[i]), key, index)) + "\r\n";
    };
    QByteArrayView kennung;
    const int platz = zeilen.Utf8(spalte, kennung) ? favoriten.Position(kennung) : 0;
    if (platz > 0) {
        const auto& sender = GemeinsamesModul::colFavoritenSender(platz);
        if (std::size_t(platz) >= plaetze.size())
            plaetze.resize(std::size_t(platz) + 1);
        Kanalplatz& p = plaetze[std::size_t(platz)];
        bool gilt = !p.zellen[0].isEmpty() && QByteArrayView(p.kennung) == kennung && p.name == sender->Bezeichnung;
        // Made for a key that names the channel the all-channels list gives by it.
        if (!gilt && sender->Key.toLower() == QString::fromUtf8(kennung).toLower()) {
            p.kennung = kennung.toByteArray();
            p.name = sender->Bezeichnung;
            const QString key = QString::fromUtf8(kennung);
            zellen(p.zellen, key, GemeinsamesModul::GetSenderIndex(key));
            gilt = true;
        }
        if (gilt) {
            Kanal4 k;
            k.zellen = p.zellen;
            k.laufend = !sender->SendungAktuell.IstNichts();
            k.laufendePos = k.laufend ? sender->SendungAktuell->Pos : 0;
            return k;
        }
    }
    // Any other channel as the helpers find it.
    const QString key = zeilen.Text(spalte);
    const int16_t index = GemeinsamesModul::GetSenderIndex(key);
    zellen(andere, key, index);
    Kanal4 k;
    k.zellen = andere;
    if (index >= 1) {
        const auto& sender = GemeinsamesModul::colAlleSender(index);
        k.laufend = !sender->SendungAktuell.IstNichts();
        k.laufendePos = k.laufend ? sender->SendungAktuell->Pos : 0;
    }
    return k;
}

// Writes and shows the page; true when something was listed. Throws on any failure
// before the file is complete; zeilenGelesen tells then whether the query had returned rows.
bool SuchseiteSchreiben(Seitenrahmen4& r, const QString& Suchtext, const QString& EigeneWhereBedingung,
                        const QString& EigenerBeschriftungstext, const QString& Suchfelder, bool& zeilenGelesen)
{
    using ModulTextZeile2CollectionArray::Collection2TextZeile;
    using ModulTextZeile2CollectionArray::TextZeile2Collection;
    const Werte4 w = Werte4::Lesen();
    const int32_t grenze = w.MaximalAnzahlDatensaetze;

    Seitendatei f(QStringLiteral("suche.html"));
    KopfSchreiben(f, w, QStringLiteral("Suchergebnisse"));
    BodyZeileSchreiben(f, w);
    UeberschriftSchreiben(f, w,
                          EigenerBeschriftungstext.isEmpty()
                              ? QStringLiteral("Ergebnisse der Suche nach \"") + H(Suchtext) + QStringLiteral("\" :")
                              : H(EigenerBeschriftungstext));

    // The candidates are read on the connection the query then reads with, in its snapshot.
    Datenbankrahmen db;
    TextListe woerter;
    QString bedingung = EigeneWhereBedingung;
    Seitentext::Suchbedingung suche;
    if (bedingung.isEmpty()) {
        woerter = TextZeile2Collection(Suchtext, QStringLiteral(" "), QString(), true, true, false);
        suche = Seitentext::Suchbedingung(Suchtext, Suchfelder, db.Db());
        bedingung = suche.Sql();
    }
    // The condition is bracketed so that an "or" in it cannot reach past the favourites test.
    const QString sql = QStringLiteral(" Select Top ") + QString::number(grenze)
                        + QStringLiteral(" Sendungen.*,SendungenDetails.Darsteller,SendungenDetails.Beschreibung,SendungenDetails.HTMLSeite"
                                         " from (Sendungen Inner Join Sender On Sendungen.SenderKennung = Sender.SenderKennung)"
                                         " Inner Join SendungenDetails On Sendungen.Pos = SendungenDetails.Pos"
                                         " Where (")
                        + bedingung + QStringLiteral(") and Sender.Favorit=true ") + QStringLiteral(" Order by Sendungen.Beginn,Sender.SortNr;");
    Dao::Zeilenleser zeilen = db.Zeilen(sql);
    suche.Freigeben();

    if (zeilen.Eof()) {
        LeerhinweisSchreiben(f, w, QStringLiteral("Keine passenden Sendungen gefunden.."));
        zeilen.Close();
        db.Schliessen();
        SeiteAbschliessen(f);
        SeiteZeigen(r, f, true);
        return false;
    }
    zeilenGelesen = true;

    f.Zeile(QStringLiteral("<table width=100% border=0 cellspacing=0 cellpadding=1>"));
    f.Zeile(QStringLiteral("<tr>"));
    f.Zeile(Abstandszelle(w, QStringLiteral("<td Width=30>"), QStringLiteral("Width=30 Height=1")));
    f.Zeile(Abstandszelle(w, QStringLiteral("<td Width=2 >"), QStringLiteral("Width=2  Height=1")));
    f.Zeile(Abstandszelle(w, w.EndeZeitAnzeigen ? QStringLiteral("<td Width=100>") : QStringLiteral("<td Width=30>"),
                          QStringLiteral("Width=30 Height=1")));
    f.Zeile(Abstandszelle(w, QStringLiteral("<td Width=2 >"), QStringLiteral("Width=2  Height=1")));
    f.Zeile(Abstandszelle(w, QStringLiteral("<td Width=30>"), QStringLiteral("Width=30 Height=1")));
    f.Zeile(Abstandszelle(w, QStringLiteral("<td Width=2 >"), QStringLiteral("Width=2  Height=1")));
    f.Zeile(Abstandszelle(w, QStringLiteral("<td>"), QStringLiteral("Height=1")));
    f.Zeile(QStringLiteral("</tr>"));

    const QString zusatz = QStringLiteral(";") + Seitentext::TextZuHex(Collection2TextZeile(woerter, QStringLiteral(";"), false));
    const TextListe* markieren = woerter.IstLeer() ? nullptr : &woerter;
    const QString g1 = Groesse(w, 1);
    int32_t anzahl = 0;
    {
        // Each row goes into the page's bytes as it is made: the columns found once, texts
        // from their stored UTF-8 with the words marked on the bytes, the fixed parts and
        // each channel's cell made once for the page.
        using Plattform::ZuCp1252;
        const Spalten4& sp = Spalten(zeilen);
        const ModulHTMLFragmente::Bytemarkierung markierung(markieren, Einstellungen.SuchbegriffeMarkieren);
        const QString farben[] = {QStringLiteral("#000000"), QStringLiteral("#C8C8C8")};
        QByteArray schrift[2], titelVorn[2];
        for (int i = 0; i < 2; ++i) {
            schrift[i] = ZuCp1252(QStringLiteral("<FONT FACE=Verdana SIZE=") + g1 + QStringLiteral(" Color='") + farben[i] + QStringLiteral("'>"));
            titelVorn[i] = ZuCp1252(QStringLiteral("<TD valign=top><FONT FACE=Verdana Size=") + Groesse(w, 2) + QStringLiteral(" Color='")
                                    + farben[i] + QStringLiteral("'><B>"));
        }
        const QByteArray zeitVorn = ZuCp1252(QStringLiteral("<TD valign=top ALIGN=") + (w.EndeZeitAnzeigen ? QStringLiteral("Left") : QStringLiteral("Right"))
                                             + QStringLiteral(">"));
        const QByteArray linkVorn = "<A HREF=\"sendung.html?'Sendungsoptionen:";
        const QByteArray linkHinten = ZuCp1252(zusatz + QStringLiteral("'\"") + LinkKlasse(w) + QStringLiteral(">"));
        const QByteArray showviewLeer = ZuCp1252(ShowviewBlock(w, {}, {}));
        const QByteArray kurzVorn = ZuCp1252(QStringLiteral("<FONT FACE=Verdana Size = ") + Groesse(w, 2) + QStringLiteral("> "));
        std::array<bool, 32> merkmale{};
        const std::size_t merkmalzahl = std::min(sp.merkmale.size(), merkmale.size());
        const double jetzt = Plattform::Jetzt();
        const QString tagKurz = QStringLiteral("dd.DDD"), uhrzeit = QStringLiteral("h:nn");
        Schattierung schatten;
        const QByteArray hintergrundGrau = QByteArrayLiteral("bgcolor='") + FarbeSchattiert + '\'';
        const QByteArray hintergrundLaufend = QByteArrayLiteral("bgcolor='") + FarbeLaufend + '\'';
        // The favourites' places, checked once for the rows.
        GemeinsamesModul::Favoritenstand& favoriten = GemeinsamesModul::Favoritenstand::Aktuell();
        KanalschriftPruefen(schrift);
        Seitenbytes b(f.Puffer());
        for (; !zeilen.Eof(); zeilen.MoveNext()) {
            ++anzahl;
            const Zahlen4 n = ZahlenLesen(zeilen, sp, std::span<bool>(merkmale.data(), merkmalzahl));
            const int32_t pos = n.pos;
            const double beginn = n.beginn;
            const Kanal4 k = Kanalteile(zeilen, sp.sender, schrift, favoriten);

            // The beginning taken apart once for the row's day, its shading and its times.
            const ModulListenzeilen::Datumsteile tag(beginn);
            const bool grau = schatten.Grau(w.DatumstrennlinieAnzeigen,
                                            w.DatumstrennlinieAnzeigen
                                                && ModulListenzeilen::TagGewechselt(schatten.letzterSchluessel, tag, beginn));
            const bool vergangen = beginn < jetzt;
            const bool laufend = pos != 0 && k.laufend && k.laufendePos == pos;
            const int farbe = vergangen && !laufend ? 1 : 0;

            b.An("<tr ");
            if (laufend)
                b.An(hintergrundLaufend);
            else if (grau && !vergangen)
                b.An(hintergrundGrau);
            b.An(">\r\n<TD valign=top align=right>");
            b.An(schrift[farbe]);
            if (laufend)
                b.An(Marke1252(Marke::LaeuftJetzt));
            if (AufFavoritenliste(pos))
                b.An(Marke1252(Marke::Favoritenliste));
            if (ModulListenzeilen::SpaeterHeute(tag, beginn, Plattform::Jetzt()))
                b.An(Marke1252(Marke::HeuteNoch));
            if (n.aktualisierung >= 2)
                b.An(Marke1252(Marke::Aktualisiert));
            ModulListenzeilen::ZeitangabeAnhaengen(b, tag, beginn, tagKurz);
            b.An("</TD>\r\n<TD></TD>\r\n");

            b.An(zeitVorn);
            b.An(schrift[farbe]);
            ModulListenzeilen::ZeitangabeAnhaengen(b, tag, beginn, uhrzeit);
            if (w.EndeZeitAnzeigen) {
                b.An(" - ");
                ModulListenzeilen::ZeitangabeAnhaengen(b, Zeitpunkt(zeilen, sp.ende), uhrzeit);
                b.An("\r\n");
            }
            b.An("</TD>\r\n<TD></TD>\r\n");

            b.An(k.zellen[farbe]);

            b.An("<TD valign=top>");
            SymboleUndMarkenAnhaengen(b, n, std::span<const bool>(merkmale.data(), merkmalzahl),
                                      Marke::AufzeichnungListe, Marke::ErinnerungListe);
            b.An("</TD>\r\n<TD></TD>\r\n");

            b.An(titelVorn[farbe]);
            b.An(linkVorn);
            b.Zahl(pos);
            b.An(linkHinten);
            QByteArrayView utf8;
            qsizetype anfang = b.Stelle();
            int fremde = b.Fremde();
            if (!zeilen.Utf8(sp.titel, utf8) || !b.Utf8GetrimmtEscaped(utf8)
                || !ModulListenzeilen::MarkiertGeschrieben(b, anfang, fremde, markierung))
                b.Text(Seitentext::SuchbegriffeHervorheben(TitelHTML(Feldtext(zeilen.Wert(sp.titel))), markieren));
            b.An("</A></B>");
            ShowviewAnhaengen(b, w, zeilen, sp, showviewLeer);
            // The short text is marked with the font in front of it, as one piece.
            anfang = b.Stelle();
            fremde = b.Fremde();
            b.An(kurzVorn);
            QByteArrayView genre, kurz, original;
            if (!zeilen.Utf8(sp.genre, genre) || !zeilen.Utf8(sp.kurz, kurz) || !zeilen.Utf8(sp.original, original)
                || !ModulSeitenrahmen::KurztextAnhaengen(b, genre, kurz, n.kzFilm, original, n.kzWiederholung)
                || !ModulListenzeilen::MarkiertGeschrieben(b, anfang, fremde, markierung)) {
                b.Zurueck(anfang);
                b.Text(Seitentext::SuchbegriffeHervorheben(KurztextBlock(w, Feldtext(zeilen.Wert(sp.genre)), Feldtext(zeilen.Wert(sp.kurz)),
                                                                         n.kzFilm, Feldtext(zeilen.Wert(sp.original)), n.kzWiederholung),
                                                           markieren));
            }
            b.An("</TD>\r\n</tr>\r\n");
        }
    }
    const int32_t zeilenzahl = anzahl;
    zeilen.Close();
    db.Schliessen();

    f.Zeile(QStringLiteral("</table>"));
    f.Schreiben(QStringLiteral("<FONT COLOR='#000000' FACE=Verdana Size=") + g1 + QStringLiteral(">"));
    f.Zeile(QStringLiteral("<BR>"));
    // Exactly as many rows as the limit count as cut: the query cannot tell them apart.
    if (zeilenzahl >= grenze)
        f.Schreiben(QStringLiteral("Das Ergebnis wurde auf ") + QString::number(grenze) + QStringLiteral(" Einträge begrenzt.<br><br>"));
    f.Schreiben(Listenbefehlslinks(w));
    f.Zeile(QStringLiteral("<br></FONT>"));
    SeiteAbschliessen(f);
    SeiteZeigen(r, f, true);
    return true;
}

}  // namespace

bool cSeitenbauer4::ShowSuche(const QString& Suchtext, const QString& EigeneWhereBedingung, const QString& EigenerBeschriftungstext,
                              const QString& Suchfelder)
{
    bool zeilenGelesen = false;
    try {
        return SuchseiteSchreiben(m_r, Suchtext, EigeneWhereBedingung, EigenerBeschriftungstext, Suchfelder, zeilenGelesen);
    } catch (const Laufzeitfehler&) {
        // The database layer has shown its own dialogs; the previous page stays. The result
        // says whether the query had found anything.
        return zeilenGelesen;
    }
}
