#include "guidora/builders/ModulListenzeilen.h"

#include "guidora/builders/Seitenbytes.h"
#include "guidora/builders/Seitenrahmen.h"
#include "guidora/builders/ModulSendungssymbole.h"
#include "guidora/builders/Seitentext.h"
#include "platform/core/Datum.h"
#include "platform/core/Uhr.h"
#include "shared/GemeinsamesModulAktuell.h"
#include "shared/GemeinsamesModulMarkierungspflege.h"
#include "shared/GemeinsamesModulSender.h"
#include "guidora/pages/ModulHTMLFragmente.h"
#include "platform/core/Cp1252.h"
#include "shared/Einstellungen.h"
#include "shared/cSendung.h"

#include <QHash>
#include <unordered_map>

namespace ModulListenzeilen {

using namespace ModulSeitenrahmen;

Zeilenform Zeilenform::Standard()
{
    Zeilenform z;
    z.Statussymbole = {Status::Laufend, Status::Favorit, Status::Aktualisiert};
    return z;
}

Zeilenform Zeilenform::MitSpaeterHeute()
{
    Zeilenform z;
    z.Statussymbole = {Status::Laufend, Status::SpaeterHeute, Status::Favorit, Status::Aktualisiert};
    z.Tagestrennlinien = true;
    return z;
}

Zeilenform Zeilenform::Suchform()
{
    Zeilenform z = MitSpaeterHeute();
    z.Suchseite = true;
    return z;
}

Zeilenform Zeilenform::Neudaten()
{
    Zeilenform z;
    z.Statussymbole = {Status::Favorit, Status::Laufend, Status::SpaeterHeute, Status::Aktualisiert};
    z.Tagestrennlinien = true;
    z.Downloadsuche = true;
    return z;
}

Zeilenform Zeilenform::Zeitfensterform()
{
    Zeilenform z;
    z.Statussymbole = {Status::Laufend, Status::Favorit, Status::Aktualisiert};
    z.GrauFuerVergangene = false;
    z.Zeitformat = QStringLiteral("h:nn");
    z.Zeitfenster = true;
    return z;
}

void ListenseitenkopfSchreiben(Seitendatei& f, const Seitenwerte& w)
{
    SkelettSchreiben(f, w, true);
    f.Zeile(QStringLiteral("<table border=0 cellspacing=0 cellpadding=10 width=100%><tr><td>"));
    f.Zeile(QStringLiteral("<table border=0 cellspacing=0 cellpadding=1>"));
}

namespace {
QString Abstandszelle(const Seitenwerte& w, int breite)
{
    return QStringLiteral("<td><img src='") + w.P + QStringLiteral("gifs\\velmora_space.gif' width=") + QString::number(breite)
           + QStringLiteral(" height=0 hspace=0 vspace=0 border=0 alt=''></td>");
}
}  // namespace

QString Spaltenbreitenzellen(const Seitenwerte& w)
{
    const QString leer = QStringLiteral("<td></td>");
    return Abstandszelle(w, 16) + leer + leer + Abstandszelle(w, 72) + Abstandszelle(w, Titelbreite(w.SchriftKorrektur)) + leer
           + leer;
}

void SpaltenbreitenzeileSchreiben(Seitendatei& f, const Seitenwerte& w)
{
    f.Zeile(QStringLiteral("<tr>"));
    f.Schreiben(Spaltenbreitenzellen(w));
    f.Zeile(QStringLiteral("</tr>"));
}

QString SenderBezeichnung(const QString& key) { return GemeinsamesModul::colAlleSender(key)->Bezeichnung; }

QString Markierungssymbole(int32_t pos)
{
    QString html;
    if (InListe(GemeinsamesModul::AufzeichnungPosListe, pos))
        html += QStringLiteral("<IMG src='gifs/velmora_symbol-aufzeichnung.gif' Alt='Aufzeichnung' align=top> ");
    if (InListe(GemeinsamesModul::ErinnerungPosListe, pos))
        html += QStringLiteral("<IMG src='gifs/velmora_symbol-erinnerung.gif' Alt='Erinnerung' align=top> ");
    return html;
}

// The symbols of a row depend on its marks and rating, and on its short review only for a
// rating of 1 to 4: the same few strips come back row after row.
const QByteArray& Symbolleiste(const cSendung& s)
{
    static std::unordered_map<uint32_t, QByteArray> bekannt;
    static QByteArray einzeln;
    if (s.Bewertung >= 1 && s.Bewertung <= 4 && !s.Kurzkritik.trimmed().isEmpty()) {
        einzeln = Plattform::ZuCp1252(ModulSendungssymbole::IncludeSendungssymbole(s, false));
        return einzeln;
    }
    uint32_t schluessel = uint16_t(s.Bewertung);
    for (const bool kz : {s.KzFilm, s.KzHDTV, s.KzDolby, s.KzDolbySurround, s.KzDolbyDigital, s.Kz16zu9, s.KzLive, s.KzStereo,
                          s.KzSchwarzweis, s.KzTelefon, s.KzUncoded, s.KzUntertitel, s.KzZweikanalton, s.KzAudiodescription})
        schluessel = (schluessel << 1) | uint32_t(kz);
    const auto it = bekannt.find(schluessel);
    if (it != bekannt.end())
        return it->second;
    if (bekannt.size() >= 256)
        bekannt.clear();
    return bekannt.emplace(schluessel, Plattform::ZuCp1252(ModulSendungssymbole::IncludeSendungssymbole(s, false))).first->second;
}

namespace {
constexpr char Aufzeichnungssymbol[] = "<IMG src='gifs/velmora_symbol-aufzeichnung.gif' Alt='Aufzeichnung' align=top> ";
constexpr char Erinnerungssymbol[] = "<IMG src='gifs/velmora_symbol-erinnerung.gif' Alt='Erinnerung' align=top> ";
}  // namespace

void MarkierungssymboleAnhaengen(QByteArray& b, int32_t pos)
{
    if (InListe(GemeinsamesModul::AufzeichnungPosListe, pos))
        b += Aufzeichnungssymbol;
    if (InListe(GemeinsamesModul::ErinnerungPosListe, pos))
        b += Erinnerungssymbol;
}

void MarkierungssymboleAnhaengen(Seitenbytes& b, int32_t pos)
{
    if (InListe(GemeinsamesModul::AufzeichnungPosListe, pos))
        b.An(Aufzeichnungssymbol);
    if (InListe(GemeinsamesModul::ErinnerungPosListe, pos))
        b.An(Erinnerungssymbol);
}

namespace {

// Day and time of a listings date as FormatDatum takes them apart; gueltig when both are.
struct Zeitpunkt {
    QDate tag;
    QTime zeit;
    bool gueltig;
    explicit Zeitpunkt(double datum)
        : tag(Plattform::ZuQDate(datum)), zeit(Plattform::ZuQTime(datum)), gueltig(tag.isValid() && zeit.isValid() && tag.year() >= 1000 && tag.year() <= 9999)
    {
    }
    int Tageszahl() const { return tag.year() * 10000 + tag.month() * 100 + tag.day(); }        // as "YYYYMMDD" orders
    int Sekundenzahl() const { return zeit.hour() * 10000 + zeit.minute() * 100 + zeit.second(); }  // as "HHNNSS" orders
};

void Zwei(QByteArray& b, int n)
{
    b += char('0' + n / 10);
    b += char('0' + n % 10);
}

// "h:nn"
void Uhrzeit(QByteArray& b, const QTime& t)
{
    if (t.hour() >= 10)
        b += char('0' + t.hour() / 10);
    b += char('0' + t.hour() % 10);
    b += ':';
    Zwei(b, t.minute());
}

// Fmt(datum, muster) in the code page, the row's two time forms from the numbers.
void Zeitangabe(QByteArray& b, double datum, const QString& muster)
{
    static const QString datumUndZeit = QStringLiteral("dd\\.mm\\.yyyy ddd h:nn"), zeit = QStringLiteral("h:nn");
    static const char* const tage[] = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    const bool mitDatum = muster == datumUndZeit;
    const Zeitpunkt z(datum);
    if (!z.gueltig || (!mitDatum && muster != zeit)) {
        Plattform::ZuCp1252Anhaengen(b, Fmt(datum, muster));
        return;
    }
    if (mitDatum) {
        Zwei(b, z.tag.day());
        b += '.';
        Zwei(b, z.tag.month());
        b += '.';
        b += QByteArray::number(z.tag.year());
        b += ' ';
        b += tage[z.tag.dayOfWeek() % 7];
        b += ' ';
    }
    Uhrzeit(b, z.zeit);
}

// "YYYYMMDD", the form the rows' day lines compare.
QString Tagesschluessel(double datum)
{
    const Zeitpunkt z(datum);
    return z.gueltig ? QString::number(z.Tageszahl()) : Fmt(datum, QStringLiteral("YYYYMMDD"));
}

// The channel's link with its name, kept per channel while the name and the link form stay.
const QByteArray& Kanalverweis(const Seitenwerte& w, const QString& key)
{
    struct Eintrag {
        QString name, u;
        QByteArray text;
    };
    static QHash<QString, Eintrag> bekannt;
    const QString& name = SenderBezeichnung(key);
    Eintrag& e = bekannt[key];
    if (e.text.isEmpty() || e.name != name || e.u != w.U) {
        e.name = name;
        e.u = w.U;
        e.text = Plattform::ZuCp1252(SenderLink(w, key) + QStringLiteral("<font color=#000000><b>") + NameNbsp(name)
                                     + QStringLiteral("</b></font></a>"));
    }
    return e.text;
}

}  // namespace

const QStringList& Zeilenspalten()
{
    static const QStringList spalten = {
        QStringLiteral("Pos"),          QStringLiteral("SenderKennung"),  QStringLiteral("Beginn"),        QStringLiteral("Ende"),
        QStringLiteral("Titel"),        QStringLiteral("Aktualisierung"), QStringLiteral("Showview"),      QStringLiteral("ShowviewVPS"),
        QStringLiteral("Genre"),        QStringLiteral("KurzBeschreibung"), QStringLiteral("Originaltitel"), QStringLiteral("Bewertung"),
        QStringLiteral("Kurzkritik"),   QStringLiteral("KzFilm"),         QStringLiteral("KzWiederholung"), QStringLiteral("KzHDTV"),
        QStringLiteral("KzDolby"),      QStringLiteral("KzDolbySurround"), QStringLiteral("KzDolbyDigital"), QStringLiteral("Kz16zu9"),
        QStringLiteral("KzLive"),       QStringLiteral("KzStereo"),       QStringLiteral("KzSchwarzweis"), QStringLiteral("KzTelefon"),
        QStringLiteral("KzUncoded"),    QStringLiteral("KzUntertitel"),   QStringLiteral("KzZweikanalton"), QStringLiteral("KzAudiodescription"),
    };
    return spalten;
}

const QString& Zeilenauswahl()
{
    static const QString auswahl = [] {
        QStringList s;
        for (const QString& spalte : Zeilenspalten())
            s << QStringLiteral("Sendungen.") + spalte;
        return s.join(u',');
    }();
    return auswahl;
}

void SendungszeileSchreiben(Seitendatei& f, const Seitenwerte& w, const cSendung& s, const Zeilenform& form,
                            QString& letzterTag, const Suchwoerter* such)
{
    using namespace GemeinsamesModul;
    const bool laufend = InListe(AktuellPosListe, s.Pos);
    const double jetzt = Plattform::Jetzt();
    // The row goes into the page's bytes as it is made.
    QByteArray& b = f.Puffer();
    const QByteArray& n = w.N1252;
    auto zeile = [&](const char* text) {
        b += text;
        b += "\r\n";
    };

    if (form.Tagestrennlinien && w.Datumstrennlinie) {
        const QString d = Tagesschluessel(s.Beginn);
        if (!letzterTag.isEmpty() && letzterTag != d) {
            zeile("<tr>");
            zeile("<td colspan=100 height=3 align=left valign=top><img src='gifs/velmora5_htrenner.gif' width=100% height=3></td>");
            zeile("</tr>");
        }
        letzterTag = d;
    }

    const bool grau = s.Beginn < jetzt && !laufend;
    const char* const farbe = !form.GrauFuerVergangene ? "" : grau ? " color=#909090" : " color=#000000";

    zeile("<tr>");
    if (form.Zeitfenster) {
        b += "<td valign=top align=left><font face=Verdana size=";
        b += n;
        b += "><B>";
    } else {
        zeile("<td valign=top align=left>");
        b += "<font face=Verdana size=";
        b += n;
        b += farbe;
        b += '>';
    }
    for (const Status st : form.Statussymbole) {
        switch (st) {
        case Status::Laufend:
            if (laufend)
                b += form.Zeitfenster ? "<IMG src='gifs/velmora_symbol-jetzt.gif' Alt='Diese Sendung l\xe4uft im Moment.' align=left>"
                                      : "<img src='gifs/velmora_symbol-jetzt.gif' alt='Diese Sendung l\xe4uft im Moment.' align=left>";
            break;
        case Status::SpaeterHeute: {
            if (laufend)
                break;
            const Zeitpunkt beginn(s.Beginn), nun(jetzt);
            const bool spaeter = beginn.gueltig && nun.gueltig
                                     ? beginn.Tageszahl() == nun.Tageszahl() && beginn.Sekundenzahl() > nun.Sekundenzahl()
                                     : Fmt(s.Beginn, QStringLiteral("YYYYMMDD")) == Fmt(jetzt, QStringLiteral("YYYYMMDD"))
                                           && Fmt(s.Beginn, QStringLiteral("HHNNSS")) > Fmt(jetzt, QStringLiteral("HHNNSS"));
            if (spaeter)
                b += "<IMG src='gifs/velmora_symbol-kalender.gif' Alt='Diese Sendung l\xe4uft heute noch.' align=left>";
            break;
        }
        case Status::Favorit:
            if (InListe(FavoritenPosListe, s.Pos))
                b += form.Zeitfenster
                         ? "<IMG src='gifs/velmora_symbol-markierung.gif' Alt='Diese Sendung befindet sich auf der Favoritenliste.' align=left>"
                         : "<img src='gifs/velmora_symbol-markierung.gif' alt='Diese Sendung befindet sich auf der Favoritenliste.' align=left>";
            break;
        case Status::Aktualisiert:
            if (s.Aktualisierung >= 2)
                b += "<img src='gifs/velmora_symbol-aktualisierung.gif' Alt='Diese Sendung wurde aktualisiert.' align=left>";
            break;
        }
    }
    b += "</font></td>";

    b += "<td valign=top align=left><font face=Verdana size=";
    b += n;
    b += farbe;
    zeile(">");
    b += "<nobr>";
    Zeitangabe(b, s.Beginn, form.Zeitformat);
    if (w.EndeZeitAnzeigen) {
        b += " - ";
        Zeitangabe(b, s.Ende, QStringLiteral("h:nn"));
    }
    zeile("</nobr>");
    zeile("</font>");
    zeile("</td>");

    b += "<td valign=top align=left>";
    if (form.Zeitfenster)
        b += "<font face=Verdana color=#000000 size=";
    else if (form.Downloadsuche || form.Suchseite)
        b += "<font face=Verdana size=";
    else
        b += "<font face=Verdana color=#000000 size=";
    b += n;
    if (!form.Zeitfenster)
        b += farbe;
    b += '>';
    b += Kanalverweis(w, s.SenderKennung);
    zeile("</font></td>");

    b += "<td valign=top align=left width=72>";
    if (!(form.Suchseite && grau))
        b += Symbolleiste(s);
    MarkierungssymboleAnhaengen(b, s.Pos);
    zeile("</td>");

    const TextListe* woerter = such ? such->woerter : nullptr;
    const bool markieren = Einstellungen.SuchbegriffeMarkieren;
    b += "<td valign=top align=left>";
    const QString titelschrift = QStringLiteral("<font face=Verdana color=")
                                 + (form.GrauFuerVergangene && grau ? QStringLiteral("#909090") : QStringLiteral("#0000FF"))
                                 + QStringLiteral(" size=") + w.N + QStringLiteral(">");
    const QString link = SendungsLink(w, s.Pos, such ? QStringLiteral(";") + such->hex : QString());
    // Inside the link the font's colour wins over the browser's link colours: a past
    // title stays grey.
    Plattform::ZuCp1252Anhaengen(b, form.Suchseite ? link : titelschrift);
    Plattform::ZuCp1252Anhaengen(b, form.Suchseite ? titelschrift : link);
    b += "<b>";
    ModulHTMLFragmente::SuchbegriffeHervorhebenAnhaengen(b, H(s.Titel.trimmed()), woerter, markieren);
    b += "</B>";
    b += form.Suchseite ? "</font></a>" : "</a></font>";
    zeile("</td>");

    b += "<td valign=top align=left>";
    b += "<font face=Verdana size=";
    b += n;
    b += farbe;
    b += "> ";
    if (w.ShowViewCodes && !s.Showview.isEmpty()) {
        Plattform::ZuCp1252Anhaengen(b, H(s.Showview));
        b += ' ';
    }
    if (w.ShowViewVPSCodes && !s.ShowviewVPS.isEmpty()) {
        b += "(VPS:";
        Plattform::ZuCp1252Anhaengen(b, H(s.ShowviewVPS));
        b += ") ";
    }
    ModulHTMLFragmente::SuchbegriffeHervorhebenAnhaengen(b, Kurztext(s), woerter, markieren);
    b += "</font>";
    zeile("</td>");
    zeile("<td valign=top align=right></td>");
    zeile("</tr>");
}

void KeineTrefferZeileSchreiben(Seitendatei& f, const Seitenwerte& w, const QString& meldung)
{
    f.Zeile(QStringLiteral("<tr><td valign=top align=left>"));
    f.Zeile(QStringLiteral("<font face=Verdana size=") + w.N + QStringLiteral(">"));
    f.Zeile(meldung);
    f.Zeile(QStringLiteral("</font>"));
    f.Zeile(QStringLiteral("</td></tr>"));
}

QString Optionslink(const Seitenwerte& w, const QString& befehl, const QString& label, bool alignKlein,
                    const char* borderWort, const char* altWort)
{
    return QStringLiteral("<img src='gifs\\velmora_symbol-mini-dreieck.gif' ") + QLatin1String(borderWort)
           + (alignKlein ? QStringLiteral("=0 align='absbottom' ") : QStringLiteral("=0 Align='absbottom' ")) + QLatin1String(altWort)
           + QStringLiteral("=''>")
           + QStringLiteral("<A HREF='sendung.html?[") + befehl + QStringLiteral("]'\"") + w.U + QStringLiteral("><b>") + label
           + QStringLiteral("</b></a><br> ");
}

void SeitenoptionenSchreiben(Seitendatei& f, const Seitenwerte& w, const QString& eigeneLinks, bool alignKlein,
                             const char* altWort)
{
    if (!w.MehrfachOptionen)
        return;
    const auto link = [&](const QString& befehl, const QString& label) {
        f.Schreiben(Optionslink(w, befehl, label, alignKlein, "border", altWort));
    };
    f.Schreiben(eigeneLinks);
    if (w.SOErinnern)
        link(QStringLiteral("Weckora:seite;ZurFavoritenliste"), QStringLiteral("An&nbsp;Sendungen&nbsp;erinnern"));
    if (w.SOOutlook)
        link(QStringLiteral("Outlook:seite"), QStringLiteral("Sendungen&nbsp;nach&nbsp;Outlook"));
    if (w.SOFavoritenliste)
        link(QStringLiteral("FavoritenListe:seite;ZurFavoritenliste"), QStringLiteral("Sendungen&nbsp;zur&nbsp;Favoritenliste"));
    if (w.SOArchivieren)
        link(QStringLiteral("ArchivHinzu:seite;ZumArchiv"), QStringLiteral("Sendungen&nbsp;archivieren"));
    link(QStringLiteral("Find"), QStringLiteral("Diese&nbsp;Seite&nbsp;durchsuchen"));
}

void ListenseitenendeSchreiben(Seitendatei& f, const Seitenwerte& w, bool mitOptionen, const QString& eigeneLinks)
{
    f.Zeile(QStringLiteral("</table>"));
    if (mitOptionen) {
        f.Schreiben(QStringLiteral("<font face=Verdana size=") + w.N + QStringLiteral(">"));
        f.Schreiben(QStringLiteral("<br>"));
        SeitenoptionenSchreiben(f, w, eigeneLinks);
        f.Zeile(QStringLiteral("<br></font>"));
    }
    f.Zeile(QStringLiteral("</td></tr></table>"));
    f.Zeile(QStringLiteral("</body>"));
    f.Zeile(QStringLiteral("</html>"));
}

void ListenseiteVorbereiten(Seitenrahmen& r, const Seitenwerte& w, const QString& titel, int32_t farbe,
                            bool gewaehltenTagZeigen, int ansicht)
{
    r.SeiteRefreshZaehlerNull();
    r.BrowserVerbergen();
    r.TiteltextSetzen(titel);
    r.LeistenfarbeSetzen(farbe);
    if (ansicht >= 0)
        r.AnsichtMarkieren(static_cast<int16_t>(ansicht));
    r.TagesLeisteAktualisieren(gewaehltenTagZeigen);
    r.VorschauSichtbarSetzen(w.VorschaufensterAnzeigen);
    r.RahmenNeuOrdnen();
}

void ListenseiteZeigen(Seitenrahmen& r, const Seitendatei& f)
{
    r.StandardFrameZeigen();
    r.BrowserNavigieren(f.Pfad());
}

}  // namespace ModulListenzeilen
