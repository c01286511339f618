// The list pages of the broadcast rows: tips, time window, category, finder and the
// new-data search.
#include "guidora/builders/Datenbankrahmen.h"
#include "guidora/builders/ModulListenzeilen.h"
#include "guidora/builders/Seitenrahmen.h"
#include "guidora/builders/Seitentext.h"
#include "guidora/builders/cSeitenbauer5.h"
#include "platform/core/Datum.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Prompter.h"
#include "platform/core/Uhr.h"
#include "shared/GemeinsamesModulMarkierungen.h"
#include "shared/ModulGrundbefehle.h"
#include "shared/ModulJokerErsetzen.h"
#include "shared/ModulTextZeile2CollectionArray.h"
#include "shared/cSendung.h"

using namespace ModulListenzeilen;
using namespace ModulSeitenrahmen;
using ModulGrundbefehle::SQLDatum;
using ModulGrundbefehle::SQLDatumUhrzeit;
using ModulGrundbefehle::SQLText;

namespace {

constexpr long ObjektNichtFestgelegt = 91;

// Rows of the recordset in the form; false when there was none.
bool ZeilenSchreiben(Seitendatei& f, const Seitenwerte& w, Dao::Recordset& rs, const Zeilenform& form, const QString& meldung)
{
    if (rs.Eof()) {
        KeineTrefferZeileSchreiben(f, w, meldung);
        return false;
    }
    SpaltenbreitenzeileSchreiben(f, w);
    QString letzterTag;
    const SendungsSpalten spalten(rs);
    for (; !rs.Eof(); rs.MoveNext()) {
        cSendung s;
        s.LeseVonDatensatz1(spalten);
        SendungszeileSchreiben(f, w, s, form, letzterTag);
    }
    return true;
}

// The same from a row reader over Sendungen.*: each row written from the reader's bytes.
bool ZeilenSchreiben(Seitendatei& f, const Seitenwerte& w, Dao::Zeilenleser& zeilen, const Zeilenform& form, const QString& meldung)
{
    if (zeilen.Eof()) {
        KeineTrefferZeileSchreiben(f, w, meldung);
        return false;
    }
    SpaltenbreitenzeileSchreiben(f, w);
    QString letzterTag;
    Zeilenschreiber zeile(zeilen);
    for (; !zeilen.Eof(); zeilen.MoveNext())
        zeile.Schreiben(f, w, form, letzterTag);
    return true;
}

}  // namespace

void cSeitenbauer5::ShowTagestipps(double Datum)
{
    BrowserWache wache(m_r);
    const Seitenwerte w = Seitenwerte::Lesen();
    const double tag = Plattform::NurTag(Datum);
    const QString titel = tag == Plattform::Heute()
                              ? QStringLiteral("Sendungen heute ") + Fmt(tag, QStringLiteral("dd\\.mm\\.yyyy")) + QStringLiteral(" mit Tamsel")
                              : QStringLiteral("Sendungen am ") + Fmt(tag, QStringLiteral("dddd dd\\.mm\\.yyyy")) + QStringLiteral(" mit Tamsel");
    Datenbankrahmen db;
    ListenseiteVorbereiten(m_r, w, titel, m_r.GetRGBTagesfarbe(tag), true);
    Seitendatei f(QStringLiteral("tagestipps.html"));
    SeitenkopfSchreiben(f, m_r.Titeltext(), m_r.Leistenfarbe(), {Fmt(tag, QStringLiteral("dd.mm.yyyy"))});
    ListenseitenkopfSchreiben(f, w);
    const Anzeigefenster fenster = DarstellungsFenster(tag, w);
    Dao::Zeilenleser zeilen = db.Zeilen(QStringLiteral(" Select Sendungen.* from Sendungen Inner Join Sender on Sendungen.SenderKennung = Sender.SenderKennung"
                                                       " Where Bewertung in (3,4,5) and Sender.Favorit=true and Beginn>=")
                                        + SQLDatumUhrzeit(fenster.Start) + QStringLiteral(" and Beginn<=") + SQLDatumUhrzeit(fenster.Ende)
                                        + QStringLiteral(" Order by Sendungen.Beginn,Sender.SortNr,Sendungen.Bewertung desc;"));
    ZeilenSchreiben(f, w, zeilen, Zeilenform::Standard(), QStringLiteral("<b>Keine Sendungen gefunden..</b>"));
    zeilen.Close();
    db.Schliessen();
    ListenseitenendeSchreiben(f, w, true);
    f.Schliessen();
    ListenseiteZeigen(m_r, f);
}

void cSeitenbauer5::ShowBereich(double UhrzeitVon, double UhrzeitBis, double Datum)
{
    BrowserWache wache(m_r);
    const Seitenwerte w = Seitenwerte::Lesen();
    const double tag = Plattform::NurTag(Datum);
    const double sekunde = Plattform::TimeSerial(0, 0, 1);
    const double von = Plattform::NurZeit(UhrzeitVon);
    const double bis = Plattform::NurZeit(UhrzeitBis);
    auto anzeige = [](double zeit) {
        return Fmt(zeit, QStringLiteral("hhnnss")) == QLatin1String("201300") ? Plattform::TimeSerial(20, 15, 0) : zeit;
    };
    QString titel;
    if (Plattform::NurTag(m_r.GewaehltesDatum()) == Plattform::Heute())
        titel = QStringLiteral("Sendungen, die heute zwischen ") + Fmt(anzeige(von), QStringLiteral("h\\:nn")) + QStringLiteral(" und ")
                + Fmt(anzeige(bis + sekunde), QStringLiteral("h\\:nn")) + QStringLiteral(" beginnen.");
    else
        titel = QStringLiteral("Sendungen am ") + Fmt(tag, QStringLiteral("dddd")) + QStringLiteral(", die zwischen ")
                + Fmt(von, QStringLiteral("h\\:nn")) + QStringLiteral(" und ") + Fmt(bis + sekunde, QStringLiteral("h\\:nn"))
                + QStringLiteral(" beginnen.");
    Datenbankrahmen db;
    ListenseiteVorbereiten(m_r, w, titel, m_r.GetRGBTagesfarbe(tag), true);
    Seitendatei f(QStringLiteral("bereich.html"));
    SeitenkopfSchreiben(f, m_r.Titeltext(), m_r.Leistenfarbe(),
                        {ModulGrundbefehle::DatumZuZeitstempel(UhrzeitVon), ModulGrundbefehle::DatumZuZeitstempel(UhrzeitBis)});
    ListenseitenkopfSchreiben(f, w);
    QString sql = QStringLiteral(" Select Sendungen.* from Sendungen Inner Join Sender on Sendungen.SenderKennung = Sender.SenderKennung "
                                 " Where Format(Beginn,'YYYYMMDD')='")
                  + Fmt(tag, QStringLiteral("YYYYMMDD")) + QStringLiteral("' ") + QStringLiteral(" and Sender.Favorit=true");
    if (Fmt(von, QStringLiteral("hhnnss")) == QLatin1String("201500"))
        sql += QStringLiteral(" and (Format(Beginn,'HHNNSS')='201500' or (Format(Beginn,'HHNNSS')>='201000' and Val(Dauer)>5))");
    else
        sql += QStringLiteral(" and (Format(Beginn,'HHNNSS')>='") + Fmt(von, QStringLiteral("HHNNSS")) + QStringLiteral("') ");
    sql += QStringLiteral(" and Format(Beginn,'HHNNSS')<='") + Fmt(bis, QStringLiteral("hhnnss")) + QStringLiteral("' ")
           + QStringLiteral(" Order by Sendungen.Beginn,Sender.SortNr;");
    Dao::Zeilenleser zeilen = db.Zeilen(sql);
    ZeilenSchreiben(f, w, zeilen, Zeilenform::Zeitfensterform(), QStringLiteral("<b>Keine Sendungen..</b>"));
    zeilen.Close();
    db.Schliessen();
    ListenseitenendeSchreiben(f, w, false);
    f.Schliessen();
    ListenseiteZeigen(m_r, f);
}

bool cSeitenbauer5::ShowFilter(const TextListe& colKeywords)
{
    BrowserWache wache(m_r);
    const Seitenwerte w = Seitenwerte::Lesen();
    Datenbankrahmen db;
    ListenseiteVorbereiten(m_r, w, QStringLiteral("Kategorie-Suche"), SuchseitenFarbe, false);
    Seitendatei f(QStringLiteral("filter.html"));
    SeitenkopfSchreiben(f, m_r.Titeltext(), m_r.Leistenfarbe(),
                        {ModulTextZeile2CollectionArray::Collection2TextZeile(colKeywords, QStringLiteral(","), false)});
    ListenseitenkopfSchreiben(f, w);
    QStringList oder;
    for (const QString& k : colKeywords) {
        // The keyword is matched literally: its pattern characters are escaped.
        QString muster = k;
        muster.replace(QLatin1Char('['), QLatin1String("[[]"));
        for (const char* joker : {"*", "?", "#"})
            muster.replace(QLatin1String(joker), QLatin1Char('[') + QLatin1String(joker) + QLatin1Char(']'));
        oder << QStringLiteral("(',' & Sendungen.Keywords & ',') Like ") + SQLText(QStringLiteral("*,") + muster + QStringLiteral(",*"));
    }
    const QString bedingung = oder.isEmpty() ? QStringLiteral("1=2") : oder.join(QStringLiteral(" or "));
    Dao::Zeilenleser zeilen = db.Zeilen(QStringLiteral("Select Sendungen.* from Sendungen Where Beginn>=Date() and (") + bedingung
                                        + QStringLiteral(") Order by Beginn;"));
    const bool gefunden =
        ZeilenSchreiben(f, w, zeilen, Zeilenform::MitSpaeterHeute(), QStringLiteral("<b>Keine passenden Sendungen gefunden..</b>"));
    zeilen.Close();
    db.Schliessen();
    ListenseitenendeSchreiben(f, w, true);
    f.Schliessen();
    ListenseiteZeigen(m_r, f);
    return gefunden;
}

bool cSeitenbauer5::ShowFilter(const QStringList& colKeywords)
{
    TextListe liste;
    for (const QString& k : colKeywords)
        liste.Add(k);
    return ShowFilter(liste);
}

bool cSeitenbauer5::ShowFinder(const QString& Findername, const QString& FinderBeschreibung, const QString& FinderSQLCode)
{
    const Seitenwerte w = Seitenwerte::Lesen();
    try {
        Datenbankrahmen db;
        ListenseiteVorbereiten(m_r, w, Findername, SuchseitenFarbe, false);
        Seitendatei f(QStringLiteral("finder.html"));
        SeitenkopfSchreiben(f, m_r.Titeltext(), m_r.Leistenfarbe(), {Findername, FinderBeschreibung, QString()});
        ListenseitenkopfSchreiben(f, w);
        QString sql = ModulJokerErsetzen::JokerErsetzen(FinderSQLCode, QStringLiteral("DateAnz()"), SQLDatum(m_r.GewaehltesDatum()));
        if (!GemeinsamesModul::FinderPlatzhalterErsetzen(sql)) {
            m_r.BrowserZeigen();
            return false;
        }
        Dao::Recordset rs = db.Abfrage(sql);
        ZeilenSchreiben(f, w, rs, Zeilenform::MitSpaeterHeute(), QStringLiteral("<b>Keine passenden Sendungen gefunden..</b>"));
        rs.Close();
        db.Schliessen();
        ListenseitenendeSchreiben(f, w, true,
                                  Optionslink(w, QStringLiteral("ZurDownloadsuche"), QStringLiteral("Sucheinträge&nbsp;verwalten")));
        f.Schliessen();
        ListenseiteZeigen(m_r, f);
        return true;
    } catch (const Laufzeitfehler& fehler) {
        if (!m_r.BrowserSichtbar())
            m_r.BrowserZeigen();
        if (fehler.Nummer != ObjektNichtFestgelegt)
            m_r.FehlerAnzeigen(QStringLiteral("Beim Anwenden des Finders ist ein Fehler aufgetreten."), fehler);
        return false;
    }
}

void cSeitenbauer5::ShowDownloadsuche()
{
    using ModulTextZeile2CollectionArray::Collection2TextZeile;
    using ModulTextZeile2CollectionArray::TextZeile2Collection;
    const Seitenwerte w = Seitenwerte::Lesen();
    const bool editor = m_r.DownloadSucheFormGeladen();
    auto fortschritt = [&](const QString& zusatz) {
        if (editor)
            m_r.DownloadSucheTitelSetzen(QStringLiteral("Neudaten-Suche") + zusatz);
        else
            m_r.FenstertitelSetzen(m_r.Anwendungsname() + zusatz);
    };
    QString aktuellerBegriff;
    try {
        m_r.SeiteRefreshZaehlerNull();
        m_r.BrowserVerbergen();
        fortschritt(QStringLiteral(" (Suche wird ausgeführt..)"));
        Datenbankrahmen db;
        m_r.TiteltextSetzen(QStringLiteral("Neudaten-Suche"));
        m_r.LeistenfarbeSetzen(SuchseitenFarbe);
        m_r.AnsichtMarkieren(0);
        m_r.TagesLeisteAktualisieren(false);
        m_r.VorschauSichtbarSetzen(w.VorschaufensterAnzeigen);
        m_r.RahmenNeuOrdnen();
        Seitendatei f(QStringLiteral("downloadsuche.html"));
        SeitenkopfSchreiben(f, m_r.Titeltext(), m_r.Leistenfarbe());
        ListenseitenkopfSchreiben(f, w);

        const double starttag = Plattform::Zeit() < w.DarstellungsStartzeit ? Plattform::Heute() - 1 : Plattform::Heute();
        const std::vector<SuchbegriffDaten> begriffe = m_r.Suchbegriffe();
        const Zeilenform form = Zeilenform::Neudaten();
        for (std::size_t i = 0; i < begriffe.size(); ++i) {
            const SuchbegriffDaten& b = begriffe[i];
            if (!b.Anzeigen && !b.Favoritenliste)
                continue;
            aktuellerBegriff = b.Suchtext;
            QString letzterTag;
            // The quotes are the program's own; the term between them is the user's, escaped
            // in the page.
            const QString auf = b.Suchtext.startsWith(QLatin1Char('"')) ? QString() : QStringLiteral("\"");
            const QString mitAuf = auf + b.Suchtext;
            const QString zu = !mitAuf.endsWith(QLatin1Char('"')) || mitAuf.size() == 1 ? QStringLiteral("\"") : QString();
            const auto zitiert = [&](const QString& darin) { return auf + darin + zu; };
            const QString kopf = QStringLiteral("<b>Suchbegriff ") + zitiert(H(b.Suchtext)) + QStringLiteral(" :</b>");
            fortschritt(QStringLiteral(" (Suche nach ") + zitiert(b.Suchtext) + QStringLiteral("..)"));
            const TextListe woerter = TextZeile2Collection(b.Suchtext, QStringLiteral(" "), QString(), true, true, false);
            Suchwoerter such;
            such.woerter = &woerter;
            such.hex = Seitentext::TextZuHex(Collection2TextZeile(woerter, QStringLiteral(";"), false));

            const bool mitDetails = b.Suchfelder.contains(QLatin1String("Beschreibung"), Qt::CaseInsensitive)
                                    || b.Suchfelder.contains(QLatin1String("Darsteller"), Qt::CaseInsensitive);
            QString sql = mitDetails
                              ? QStringLiteral(" Select Sendungen.*,SendungenDetails.Darsteller,SendungenDetails.Beschreibung,SendungenDetails.HTMLSeite,Sender.Bezeichnung"
                                               " from (Sendungen Inner Join Sender On Sendungen.SenderKennung = Sender.SenderKennung)"
                                               " Inner Join SendungenDetails On Sendungen.Pos = SendungenDetails.Pos")
                              : QStringLiteral(" Select Sendungen.* from Sendungen Inner Join Sender On Sendungen.SenderKennung = Sender.SenderKennung");
            sql += QStringLiteral(" Where (") + Seitentext::SuchausdruckZuSQL(b.Suchtext, b.Suchfelder) + QStringLiteral(")")
                   + QStringLiteral(" and Sender.Favorit=true ") + QStringLiteral(" and Beginn>=") + SQLDatum(starttag)
                   + QStringLiteral(" Order by Sendungen.Beginn,Sender.SortNr;");
            Dao::Recordset rs = db.Abfrage(sql);
            const QString trenner = i > 0 ? QStringLiteral("<img src='gifs/velmora5_htrenner.gif' width=100% height=3>") : QString();
            if (rs.Eof()) {
                if (b.Anzeigen) {
                    f.Zeile(QStringLiteral("<tr><td colspan=10>"));
                    f.Schreiben(QStringLiteral("<font face=Verdana size=") + w.N + QStringLiteral(" color=#A0A0A0>") + trenner);
                    f.Schreiben(kopf + QStringLiteral(" "));
                    f.Zeile(QStringLiteral("<b>Keine Übereinstimmungen gefunden.</b><br>"));
                    f.Zeile(QStringLiteral("</b></font>"));
                    f.Zeile(QStringLiteral("</td></tr>"));
                }
                rs.Close();
                continue;
            }
            if (b.Anzeigen) {
                f.Zeile(QStringLiteral("<tr><td colspan=10>"));
                f.Schreiben(QStringLiteral("<font face=Verdana size=") + w.N + QStringLiteral(" color=#000000>") + trenner);
                f.Zeile(kopf + QStringLiteral("<br><br>"));
                f.Zeile(QStringLiteral("</b></font>"));
                f.Zeile(QStringLiteral("</td></tr>"));
                SpaltenbreitenzeileSchreiben(f, w);
            }
            const SendungsSpalten spalten(rs);
            for (; !rs.Eof(); rs.MoveNext()) {
                cSendung s;
                s.LeseVonDatensatz1(spalten);
                if (b.Anzeigen)
                    SendungszeileSchreiben(f, w, s, form, letzterTag, &such);
                if (b.Favoritenliste) {
                    Dao::Recordset marken = db.Abfrage(QStringLiteral("Select * from Markierungen Where Pos=") + QString::number(s.Pos));
                    const bool frei = marken.Eof();
                    marken.Close();
                    if (frei) {
                        int16_t erinnerung = b.Erinnerung ? 1 : 0;
                        int16_t aufzeichnung = b.Aufzeichnung ? 1 : 0;
                        GemeinsamesModul::MarkierungSetzen(QStringLiteral("=") + QString::number(s.Pos), false, false, false, erinnerung,
                                                           aufzeichnung);
                    }
                }
            }
            rs.Close();
        }
        db.Schliessen();
        f.Zeile(QStringLiteral("</table>"));
        f.Schreiben(QStringLiteral("<BR>"));
        f.Schreiben(QStringLiteral("<font face=Verdana size=") + w.N + QStringLiteral(">"));
        if (w.MehrfachOptionen) {
            f.Schreiben(Optionslink(w, QStringLiteral("ZurDownloadsuche"), QStringLiteral("Sucheinträge&nbsp;verwalten"), true));
            if (w.SOErinnern)
                f.Schreiben(Optionslink(w, QStringLiteral("Weckora:seite;ZurFavoritenliste"), QStringLiteral("An&nbsp;Sendungen&nbsp;erinnern"), true));
            if (w.SOOutlook)
                f.Schreiben(Optionslink(w, QStringLiteral("Outlook:seite"), QStringLiteral("Sendungen&nbsp;nach&nbsp;Outlook"), true));
            if (w.SOFavoritenliste)
                f.Schreiben(Optionslink(w, QStringLiteral("FavoritenListe:seite;ZurFavoritenliste"),
                                        QStringLiteral("Sendungen&nbsp;zur&nbsp;Favoritenliste"), true));
            if (w.SOArchivieren)
                f.Schreiben(Optionslink(w, QStringLiteral("ArchivHinzu:seite;ZumArchiv"), QStringLiteral("Sendungen&nbsp;archivieren"), true));
            f.Schreiben(Optionslink(w, QStringLiteral("Find"), QStringLiteral("Diese&nbsp;Seite&nbsp;durchsuchen"), true));
        }
        f.Zeile(QStringLiteral("<br></font>"));
        f.Zeile(QStringLiteral("</td></tr></table>"));
        f.Zeile(QStringLiteral("</body>"));
        f.Zeile(QStringLiteral("</html>"));
        f.Schliessen();
        fortschritt(QString());
        m_r.StandardFrameZeigen();
        m_r.BrowserNavigieren(f.Pfad());
    } catch (const Laufzeitfehler&) {
        // The previous page stays; the browser must not stay hidden over it.
        m_r.BrowserZeigen();
        Plattform::MsgBox(QStringLiteral("Die Neudaten-Suche wurde abgebrochen bei Suchbegriff:\r\n") + aktuellerBegriff, Box::Critical,
                          QStringLiteral("Neudaten-Suche"));
    }
}
