#include "guidora/builders/ModulListenzeilen.h"

#include "guidora/builders/Datenbankrahmen.h"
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
#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <cstring>
#include <tuple>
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
    // The same line for every list page of the same folder and font size.
    struct Zeile {
        QString p;
        int16_t schrift = 0;
        QByteArray bytes;
    };
    thread_local Zeile z;
    if (z.bytes.isEmpty() || z.p != w.P || z.schrift != w.SchriftKorrektur)
        z = {w.P, w.SchriftKorrektur, "<tr>\r\n" + Plattform::ZuCp1252(Spaltenbreitenzellen(w)) + "</tr>\r\n"};
    f.Puffer() += z.bytes;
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

namespace {
// A strip of symbols by the marks and the rating it is made of, in the code page; made once
// for each such set.
template <typename Machen>
const QByteArray& Leiste(std::unordered_map<uint32_t, QByteArray>& bekannt, const cSendung& s, Machen machen)
{
    uint32_t schluessel = uint16_t(s.Bewertung);
    for (const bool kz : {s.KzFilm, s.KzHDTV, s.KzDolby, s.KzDolbySurround, s.KzDolbyDigital, s.Kz16zu9, s.KzLive, s.KzStereo,
                          s.KzSchwarzweis, s.KzTelefon, s.KzUncoded, s.KzUntertitel, s.KzZweikanalton, s.KzAudiodescription})
        schluessel = (schluessel << 1) | uint32_t(kz);
    const auto it = bekannt.find(schluessel);
    if (it != bekannt.end())
        return it->second;
    if (bekannt.size() >= 256)
        bekannt.clear();
    return bekannt.emplace(schluessel, Plattform::ZuCp1252(machen())).first->second;
}
}  // namespace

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
    return Leiste(bekannt, s, [&] { return ModulSendungssymbole::IncludeSendungssymbole(s, false); });
}

void SymbolleisteAnhaengen(Seitenbytes& b, const cSendung& s, QByteArrayView kritik)
{
    if (!(s.Bewertung >= 1 && s.Bewertung <= 4) || s.Kurzkritik.trimmed().isEmpty()) {
        b.An(Symbolleiste(s));
        return;
    }
    // The strip around the short review, made once per set of marks and rating with a
    // stand-in review the strip holds once: the row's escaped review goes in its place.
    struct Teile {
        QByteArray vorn, hinten;
    };
    static std::unordered_map<uint32_t, Teile> bekannt;
    uint32_t schluessel = uint16_t(s.Bewertung);
    for (const bool kz : {s.KzFilm, s.KzHDTV, s.KzDolby, s.KzDolbySurround, s.KzDolbyDigital, s.Kz16zu9, s.KzLive, s.KzStereo,
                          s.KzSchwarzweis, s.KzTelefon, s.KzUncoded, s.KzUntertitel, s.KzZweikanalton, s.KzAudiodescription})
        schluessel = (schluessel << 1) | uint32_t(kz);
    auto it = bekannt.find(schluessel);
    if (it == bekannt.end()) {
        cSendung muster;
        muster.Bewertung = s.Bewertung;
        muster.KzFilm = s.KzFilm;
        muster.KzHDTV = s.KzHDTV;
        muster.KzDolby = s.KzDolby;
        muster.KzDolbySurround = s.KzDolbySurround;
        muster.KzDolbyDigital = s.KzDolbyDigital;
        muster.Kz16zu9 = s.Kz16zu9;
        muster.KzLive = s.KzLive;
        muster.KzStereo = s.KzStereo;
        muster.KzSchwarzweis = s.KzSchwarzweis;
        muster.KzTelefon = s.KzTelefon;
        muster.KzUncoded = s.KzUncoded;
        muster.KzUntertitel = s.KzUntertitel;
        muster.KzZweikanalton = s.KzZweikanalton;
        muster.KzAudiodescription = s.KzAudiodescription;
        muster.Kurzkritik = QStringLiteral("\x01");
        const QByteArray ganz = Plattform::ZuCp1252(ModulSendungssymbole::IncludeSendungssymbole(muster, false));
        const qsizetype stelle = ganz.indexOf('\x01');
        if (stelle < 0 || ganz.indexOf('\x01', stelle + 1) >= 0) {
            b.An(Symbolleiste(s));
            return;
        }
        if (bekannt.size() >= 256)
            bekannt.clear();
        it = bekannt.emplace(schluessel, Teile{ganz.left(stelle), ganz.mid(stelle + 1)}).first;
    }
    b.An(it->second.vorn);
    if (kritik.isNull() || !b.Utf8Escaped(kritik))
        b.Text(ModulSeitenrahmen::H(s.Kurzkritik));
    b.An(it->second.hinten);
}

const QByteArray& Sendungssymbolleiste(const cSendung& s)
{
    static std::unordered_map<uint32_t, QByteArray> bekannt;
    return Leiste(bekannt, s, [&] { return ModulSendungssymbole::IncludeSendungssymboleSendung(s); });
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

// "h:nn"
void Uhrzeit(Seitenbytes& b, const QTime& t)
{
    b.Zahl(t.hour());
    b.Zeichen(':');
    b.Zwei(t.minute());
}

}  // namespace

void ZeitangabeAnhaengen(Seitenbytes& b, const Datumsteile& z, double datum, const QString& muster)
{
    static const QString datumUndZeit = QStringLiteral("dd\\.mm\\.yyyy ddd h:nn"), zeit = QStringLiteral("h:nn"),
                         tagKurz = QStringLiteral("dd.DDD");
    static const char* const tage[] = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    const bool mitDatum = muster == datumUndZeit;
    const bool tagAllein = !mitDatum && muster == tagKurz;
    if (!z.gueltig || (!mitDatum && !tagAllein && muster != zeit)) {
        b.Text(Fmt(datum, muster));
        return;
    }
    if (tagAllein) {
        b.Zwei(z.tagImMonat);
        b.Zeichen('.');
        b.An(tage[z.tag.dayOfWeek() % 7], 2);
        return;
    }
    if (mitDatum) {
        b.Zwei(z.tagImMonat);
        b.Zeichen('.');
        b.Zwei(z.monat);
        b.Zeichen('.');
        b.Zahl(z.jahr);
        b.Zeichen(' ');
        b.An(tage[z.tag.dayOfWeek() % 7], 2);
        b.Zeichen(' ');
    }
    Uhrzeit(b, z.zeit);
}

namespace {

bool SpaeterHeute(const Datumsteile& b, double beginn, const Datumsteile& n, double jetzt)
{
    return b.gueltig && n.gueltig ? b.Tageszahl() == n.Tageszahl() && b.Sekundenzahl() > n.Sekundenzahl()
                                  : Fmt(beginn, QStringLiteral("YYYYMMDD")) == Fmt(jetzt, QStringLiteral("YYYYMMDD"))
                                        && Fmt(beginn, QStringLiteral("HHNNSS")) > Fmt(jetzt, QStringLiteral("HHNNSS"));
}

// The clock's moment taken apart, kept while the clock gives the same value: the rows of
// a page are written within a few of its ticks. Any other date is taken apart the same way.
const Datumsteile& JetztZerlegt(double jetzt)
{
    thread_local std::optional<std::pair<double, Datumsteile>> n;
    if (!n || n->first != jetzt)
        n.emplace(jetzt, Datumsteile(jetzt));
    return n->second;
}

}  // namespace

bool TagGewechselt(QString& letzterTag, const Datumsteile& z, double datum)
{
    if (!z.gueltig) {
        const QString d = Fmt(datum, QStringLiteral("YYYYMMDD"));
        const bool anders = !letzterTag.isEmpty() && letzterTag != d;
        letzterTag = d;
        return anders;
    }
    char t[16];
    const auto ende = std::to_chars(t, t + sizeof t, z.Tageszahl()).ptr;
    const QLatin1String d(t, ende - t);
    // Compared digit by digit in place: the same day row after row.
    if (letzterTag.size() == d.size()
        && std::equal(t, ende, letzterTag.constData(), [](char a, QChar b) { return b.unicode() == char16_t(uchar(a)); }))
        return false;
    const bool anders = !letzterTag.isEmpty();
    letzterTag = d;
    return anders;
}

Datumsteile::Datumsteile(double datum)
{
    Plattform::ZuQDateUndQTime(datum, tag, zeit);
    tag.getDate(&jahr, &monat, &tagImMonat);
    gueltig = tag.isValid() && zeit.isValid() && jahr >= 1000 && jahr <= 9999;
}

void ZeitangabeAnhaengen(Seitenbytes& b, double datum, const QString& muster)
{
    ZeitangabeAnhaengen(b, Datumsteile(datum), datum, muster);
}

const QByteArray& Kanalverweis(const Seitenwerte& w, const QString& key, const QString& name)
{
    struct Eintrag {
        QString name, u;
        QByteArray text;
    };
    thread_local QHash<QString, Eintrag> bekannt;
    Eintrag& e = bekannt[key];
    if (e.text.isEmpty() || e.name != name || e.u != w.U) {
        e.name = name;
        e.u = w.U;
        e.text = Plattform::ZuCp1252(SenderLink(w, key) + QStringLiteral("<font color=#000000><b>") + NameNbsp(name)
                                     + QStringLiteral("</b></font></a>"));
    }
    return e.text;
}

const QByteArray& Kanalverweis(const Seitenwerte& w, int platz, QByteArrayView kennung)
{
    struct Eintrag {
        QByteArray kennung;
        QString name, u;
        QByteArray text;
    };
    thread_local std::vector<Eintrag> plaetze;
    const QString& name = GemeinsamesModul::colFavoritenSender(platz)->Bezeichnung;
    if (std::size_t(platz) >= plaetze.size())
        plaetze.resize(std::size_t(platz) + 1);
    Eintrag& e = plaetze[std::size_t(platz)];
    if (e.text.isEmpty() || QByteArrayView(e.kennung) != kennung || e.name != name || e.u != w.U) {
        e.kennung = kennung.toByteArray();
        e.name = name;
        e.u = w.U;
        e.text = Kanalverweis(w, QString::fromUtf8(kennung), name);
    }
    return e.text;
}

void GemerkterKurztext(Seitenbytes& b, std::size_t platz, const cSendung& s)
{
    thread_local Stueckablage<std::tuple<QString, QString, bool, QString, bool>> kurztexte;
    kurztexte.Anhaengen(b, platz, {s.Genre, s.Kurzbeschreibung, s.KzFilm, s.Originaltitel, s.KzWiederholung}, [&] {
        b.Text(Seitentext::SendungKurztextHTML(s.Genre, s.Kurzbeschreibung, s.KzFilm, s.Originaltitel, s.KzWiederholung));
    });
}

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

namespace {

// Where a row's texts come from: the record, or the row reader's stored UTF-8 (the record
// then holds the numbers alone).
struct Textquelle {
    const Dao::Zeilenleser* z = nullptr;
    int titel = -1, showview = -1, vps = -1, genre = -1, kurz = -1, original = -1, sender = -1;
    GemeinsamesModul::Favoritenstand* favoriten = nullptr;   // the channels' places, checked once for the rows
    QByteArrayView kritik;   // the row's short review as stored, where the record's is read from it
};

// The page's search words, made ready for the rows' bytes once for the page.
const ModulHTMLFragmente::Bytemarkierung& MarkierungFuer(const Suchwoerter* such)
{
    const TextListe* woerter = such ? such->woerter : nullptr;
    const bool markieren = Einstellungen.SuchbegriffeMarkieren;
    thread_local ModulHTMLFragmente::Bytemarkierung m;
    if (!m.Fuer(woerter, markieren))
        m = ModulHTMLFragmente::Bytemarkierung(woerter, markieren);
    return m;
}

// The title font of a row, grey or blue, in the code page: made once per font size.
const QByteArray& Titelschrift(const Seitenwerte& w, bool grau)
{
    thread_local QByteArray n, grauBytes, blauBytes;
    if (grauBytes.isEmpty() || n != w.N1252) {
        n = w.N1252;
        grauBytes = "<font face=Verdana color=#909090 size=" + n + '>';
        blauBytes = "<font face=Verdana color=#0000FF size=" + n + '>';
    }
    return grau ? grauBytes : blauBytes;
}

// ";" and the words in hex form, carried in the title link; the same page after page.
QByteArrayView Linkzusatz(const Suchwoerter* such)
{
    if (!such)
        return {};
    thread_local QString hex;
    thread_local QByteArray bytes;
    if (bytes.isEmpty() || hex != such->hex) {
        hex = such->hex;
        bytes = ';' + Plattform::ZuCp1252(hex);
    }
    return bytes;
}

void ZeileSchreiben(Seitendatei& f, const Seitenwerte& w, const cSendung& s, const Textquelle* q, const Zeilenform& form,
                    QString& letzterTag, const Suchwoerter* such)
{
    using namespace GemeinsamesModul;
    const bool laufend = InListe(AktuellPosListe, s.Pos);
    const double jetzt = Plattform::Jetzt();
    // The row goes into the page's bytes as it is made.
    Seitenbytes b(f.Puffer());
    const QByteArray& n = w.N1252;

    // The row's beginning taken apart once for its day line, its symbols and its time.
    const Datumsteile beginn(s.Beginn);
    if (form.Tagestrennlinien && w.Datumstrennlinie) {
        if (TagGewechselt(letzterTag, beginn, s.Beginn))
            b.An("<tr>\r\n"
                 "<td colspan=100 height=3 align=left valign=top><img src='gifs/velmora5_htrenner.gif' width=100% height=3></td>\r\n"
                 "</tr>\r\n");
    }

    const bool grau = s.Beginn < jetzt && !laufend;
    const char* const farbe = !form.GrauFuerVergangene ? "" : grau ? " color=#909090" : " color=#000000";
    const qsizetype farbeLaenge = qsizetype(std::strlen(farbe));

    b.An("<tr>\r\n");
    if (form.Zeitfenster) {
        b.An("<td valign=top align=left><font face=Verdana size=");
        b.An(n);
        b.An("><B>");
    } else {
        b.An("<td valign=top align=left>\r\n<font face=Verdana size=");
        b.An(n);
        b.An(farbe, farbeLaenge);
        b.Zeichen('>');
    }
    for (const Status st : form.Statussymbole) {
        switch (st) {
        case Status::Laufend:
            if (laufend) {
                if (form.Zeitfenster)
                    b.An("<IMG src='gifs/velmora_symbol-jetzt.gif' Alt='Diese Sendung l\xe4uft im Moment.' align=left>");
                else
                    b.An("<img src='gifs/velmora_symbol-jetzt.gif' alt='Diese Sendung l\xe4uft im Moment.' align=left>");
            }
            break;
        case Status::SpaeterHeute: {
            if (laufend)
                break;
            if (SpaeterHeute(beginn, s.Beginn, JetztZerlegt(jetzt), jetzt))
                b.An("<IMG src='gifs/velmora_symbol-kalender.gif' Alt='Diese Sendung l\xe4uft heute noch.' align=left>");
            break;
        }
        case Status::Favorit:
            if (InListe(FavoritenPosListe, s.Pos)) {
                if (form.Zeitfenster)
                    b.An("<IMG src='gifs/velmora_symbol-markierung.gif' Alt='Diese Sendung befindet sich auf der Favoritenliste.' align=left>");
                else
                    b.An("<img src='gifs/velmora_symbol-markierung.gif' alt='Diese Sendung befindet sich auf der Favoritenliste.' align=left>");
            }
            break;
        case Status::Aktualisiert:
            if (s.Aktualisierung >= 2)
                b.An("<img src='gifs/velmora_symbol-aktualisierung.gif' Alt='Diese Sendung wurde aktualisiert.' align=left>");
            break;
        }
    }
    b.An("</font></td><td valign=top align=left><font face=Verdana size=");
    b.An(n);
    b.An(farbe, farbeLaenge);
    b.An(">\r\n<nobr>");
    ZeitangabeAnhaengen(b, beginn, s.Beginn, form.Zeitformat);
    if (w.EndeZeitAnzeigen) {
        b.An(" - ");
        ZeitangabeAnhaengen(b, s.Ende, QStringLiteral("h:nn"));
    }
    b.An("</nobr>\r\n</font>\r\n</td>\r\n<td valign=top align=left>");
    if (form.Zeitfenster || !(form.Downloadsuche || form.Suchseite))
        b.An("<font face=Verdana color=#000000 size=");
    else
        b.An("<font face=Verdana size=");
    b.An(n);
    if (!form.Zeitfenster)
        b.An(farbe, farbeLaenge);
    b.Zeichen('>');
    // A favourite's name by its place, else by its key.
    QByteArrayView kennung;
    int platz = 0;
    if (q && q->favoriten && q->z->Utf8(q->sender, kennung) && (platz = q->favoriten->Position(kennung)) > 0)
        b.An(Kanalverweis(w, platz, kennung));
    else {
        const QString key = q ? q->z->Text(q->sender) : s.SenderKennung;
        b.An(Kanalverweis(w, key, SenderBezeichnung(key)));
    }
    b.An("</font></td>\r\n<td valign=top align=left width=72>");
    if (!(form.Suchseite && grau))
        SymbolleisteAnhaengen(b, s, q ? q->kritik : QByteArrayView());
    MarkierungssymboleAnhaengen(b, s.Pos);
    b.An("</td>\r\n<td valign=top align=left>");

    const TextListe* woerter = such ? such->woerter : nullptr;
    const bool markieren = Einstellungen.SuchbegriffeMarkieren;
    const ModulHTMLFragmente::Bytemarkierung& markierung = MarkierungFuer(such);
    // A text from its stored UTF-8 where that gives the page's bytes, else the record's way.
    auto escaped = [&](int spalte, bool getrimmt) {
        QByteArrayView utf8;
        if (!q || !q->z->Utf8(spalte, utf8))
            return false;
        const qsizetype anfang = b.Stelle();
        const int fremde = b.Fremde();
        return (getrimmt ? b.Utf8GetrimmtEscaped(utf8) : b.Utf8Escaped(utf8)) && MarkiertGeschrieben(b, anfang, fremde, markierung);
    };
    auto text = [&](const QString& eigen, int spalte) { return q ? q->z->Text(spalte) : eigen; };

    // Inside the link the font's colour wins over the browser's link colours: a past
    // title stays grey.
    const QByteArray& titelschrift = Titelschrift(w, form.GrauFuerVergangene && grau);
    if (form.Suchseite) {
        SendungsLinkAnhaengen(b, w, s.Pos, Linkzusatz(such));
        b.An(titelschrift);
    } else {
        b.An(titelschrift);
        SendungsLinkAnhaengen(b, w, s.Pos, Linkzusatz(such));
    }
    b.An("<b>");
    if (!escaped(q ? q->titel : -1, true))
        ModulHTMLFragmente::SuchbegriffeHervorhebenAnhaengen(b.Fertig(), H(text(s.Titel, q ? q->titel : -1).trimmed()), woerter,
                                                             markieren);
    b.An("</B>");
    if (form.Suchseite)
        b.An("</font></a>");
    else
        b.An("</a></font>");
    b.An("</td>\r\n<td valign=top align=left><font face=Verdana size=");
    b.An(n);
    b.An(farbe, farbeLaenge);
    b.An("> ");
    auto code = [&](const QString& eigen, int spalte, const char* vorn, const char* hinten) {
        QByteArrayView utf8;
        if (q && q->z->Utf8(spalte, utf8)) {
            if (utf8.isEmpty())
                return;
            b.An(vorn, qsizetype(std::strlen(vorn)));
            if (!b.Utf8Escaped(utf8))
                b.Text(H(q->z->Text(spalte)));
        } else {
            const QString t = text(eigen, spalte);
            if (t.isEmpty())
                return;
            b.An(vorn, qsizetype(std::strlen(vorn)));
            b.Text(H(t));
        }
        b.An(hinten, qsizetype(std::strlen(hinten)));
    };
    if (w.ShowViewCodes)
        code(s.Showview, q ? q->showview : -1, "", " ");
    if (w.ShowViewVPSCodes)
        code(s.ShowviewVPS, q ? q->vps : -1, "(VPS:", ") ");
    bool kurz = false;
    if (q) {
        QByteArrayView genre, beschreibung, original;
        if (q->z->Utf8(q->genre, genre) && q->z->Utf8(q->kurz, beschreibung) && q->z->Utf8(q->original, original)) {
            const qsizetype anfang = b.Stelle();
            const int fremde = b.Fremde();
            kurz = KurztextAnhaengen(b, genre, beschreibung, s.KzFilm, original, s.KzWiederholung)
                   && MarkiertGeschrieben(b, anfang, fremde, markierung);
        }
    }
    if (!kurz) {
        const QString t = q ? Seitentext::SendungKurztextHTML(q->z->Text(q->genre), q->z->Text(q->kurz), s.KzFilm,
                                                              q->z->Text(q->original), s.KzWiederholung)
                            : Kurztext(s);
        ModulHTMLFragmente::SuchbegriffeHervorhebenAnhaengen(b.Fertig(), t, woerter, markieren);
    }
    b.An("</font></td>\r\n<td valign=top align=right></td>\r\n</tr>\r\n");
}

// The record's columns a row reader's row gives as numbers: the rest of the row is written
// from the reader's bytes.
const QStringList& Zahlspalten()
{
    static const QStringList spalten = {
        QStringLiteral("Pos"), QStringLiteral("Beginn"), QStringLiteral("Ende"),
        QStringLiteral("Aktualisierung"), QStringLiteral("Bewertung"), QStringLiteral("KzFilm"), QStringLiteral("KzWiederholung"),
        QStringLiteral("KzHDTV"), QStringLiteral("KzDolby"), QStringLiteral("KzDolbySurround"), QStringLiteral("KzDolbyDigital"),
        QStringLiteral("Kz16zu9"), QStringLiteral("KzLive"), QStringLiteral("KzStereo"), QStringLiteral("KzSchwarzweis"),
        QStringLiteral("KzTelefon"), QStringLiteral("KzUncoded"), QStringLiteral("KzUntertitel"), QStringLiteral("KzZweikanalton"),
        QStringLiteral("KzAudiodescription")};
    return spalten;
}

}  // namespace

bool MarkiertGeschrieben(Seitenbytes& b, qsizetype anfang, int fremde, const ModulHTMLFragmente::Bytemarkierung& m)
{
    using Ergebnis = ModulHTMLFragmente::Bytemarkierung::Ergebnis;
    if (m.Leer())
        return true;
    thread_local QByteArray markiert;
    const Ergebnis e = b.Fremde() != fremde ? Ergebnis::Offen : m.Markieren(b.Seit(anfang), markiert);
    if (e == Ergebnis::Unveraendert)
        return true;
    b.Zurueck(anfang);
    if (e == Ergebnis::Offen)
        return false;
    b.Bytes(markiert);
    return true;
}

bool SpaeterHeute(double beginn, double jetzt) { return SpaeterHeute(Datumsteile(beginn), beginn, jetzt); }

bool SpaeterHeute(const Datumsteile& z, double beginn, double jetzt)
{
    return SpaeterHeute(z, beginn, JetztZerlegt(jetzt), jetzt);
}

void SendungszeileSchreiben(Seitendatei& f, const Seitenwerte& w, const cSendung& s, const Zeilenform& form,
                            QString& letzterTag, const Suchwoerter* such)
{
    ZeileSchreiben(f, w, s, nullptr, form, letzterTag, such);
}

namespace {

// What a row writer reads of a statement's columns, found once for them.
struct Zeilenspaltenstand {
    int titel = -1, showview = -1, vps = -1, genre = -1, kurz = -1, original = -1, sender = -1, kritik = -1;
    // Zahlspalten() with the kind each is read as in one call.
    std::vector<std::pair<int, int>> zahlen;
};

Zeilenspaltenstand ZeilenspaltenSuchen(const Dao::Zeilenleser& zeilen)
{
    Zeilenspaltenstand s;
    s.titel = zeilen.Feldnummer(QStringLiteral("Titel"));
    s.showview = zeilen.Feldnummer(QStringLiteral("Showview"));
    s.vps = zeilen.Feldnummer(QStringLiteral("ShowviewVPS"));
    s.genre = zeilen.Feldnummer(QStringLiteral("Genre"));
    s.kurz = zeilen.Feldnummer(QStringLiteral("KurzBeschreibung"));
    s.original = zeilen.Feldnummer(QStringLiteral("Originaltitel"));
    s.sender = zeilen.Feldnummer(QStringLiteral("SenderKennung"));
    s.kritik = zeilen.Feldnummer(QStringLiteral("Kurzkritik"));
    for (const QString& name : Zahlspalten()) {
        const int nummer = zeilen.Feldnummer(name);
        const int typ = zeilen.Spaltentyp(nummer);
        const bool datum = name == QLatin1String("Beginn") || name == QLatin1String("Ende");
        const bool ganz = typ == Dao::dbLong || typ == Dao::dbInteger;
        s.zahlen.push_back({nummer, datum ? Dao::dbDate : name.startsWith(QLatin1String("Kz")) ? Dao::dbBoolean : ganz ? typ : -1});
    }
    return s;
}

}  // namespace

struct Zeilenschreiber::Kern {
    const Dao::Zeilenleser& z;
    const Zeilenspaltenstand sp;
    std::optional<SendungsZeilen> zahlen;   // for rows whose numbers are not all stored as their kinds
    Textquelle q;
    cSendung s;
    explicit Kern(const Dao::Zeilenleser& zeilen) : z(zeilen), sp(SpaltenJeKopf<Zeilenspaltenstand, ZeilenspaltenSuchen>(zeilen))
    {
        q.z = &zeilen;
        q.titel = sp.titel;
        q.showview = sp.showview;
        q.vps = sp.vps;
        q.genre = sp.genre;
        q.kurz = sp.kurz;
        q.original = sp.original;
        q.sender = sp.sender;
        q.favoriten = &GemeinsamesModul::Favoritenstand::Aktuell();
    }
    // The row's numbers into the record, as LeseVonZeile reads them.
    void ZahlenLesen()
    {
        std::array<double, 20> w;
        if (sp.zahlen.size() != w.size() || !z.Zahlen(sp.zahlen, w.data())) {
            if (!zahlen)
                zahlen.emplace(z, Zahlspalten());
            s.LeseVonZeile(*zahlen);
            return;
        }
        s.Pos = int32_t(w[0]);
        s.Beginn = w[1];
        s.Ende = w[2];
        s.Aktualisierung = int16_t(w[3]);
        s.Bewertung = int16_t(w[4]);
        bool* const kz[] = {&s.KzFilm,         &s.KzWiederholung, &s.KzHDTV,      &s.KzDolby,       &s.KzDolbySurround,
                            &s.KzDolbyDigital, &s.Kz16zu9,        &s.KzLive,      &s.KzStereo,      &s.KzSchwarzweis,
                            &s.KzTelefon,      &s.KzUncoded,      &s.KzUntertitel, &s.KzZweikanalton, &s.KzAudiodescription};
        for (std::size_t i = 0; i < std::size(kz); ++i)
            *kz[i] = w[5 + i] != 0;
        s.Temp_DetailsGeladen = false;
    }
};

Zeilenschreiber::Zeilenschreiber(const Dao::Zeilenleser& zeilen) : m_k(std::make_unique<Kern>(zeilen)) {}

Zeilenschreiber::~Zeilenschreiber() = default;

void Zeilenschreiber::Schreiben(Seitendatei& f, const Seitenwerte& w, const Zeilenform& form, QString& letzterTag,
                                const Suchwoerter* such)
{
    Kern& k = *m_k;
    k.ZahlenLesen();
    // The symbols read the short review only for a rating of 1 to 4.
    k.q.kritik = {};
    k.s.Kurzkritik.clear();
    if (k.s.Bewertung >= 1 && k.s.Bewertung <= 4) {
        QByteArrayView t;
        if (!k.z.Utf8(k.sp.kritik, t))
            k.s.Kurzkritik = k.z.Text(k.sp.kritik);
        else if (!t.isNull()) {
            k.q.kritik = t;
            k.s.Kurzkritik = QString::fromUtf8(t);
        }
    }
    ZeileSchreiben(f, w, k.s, &k.q, form, letzterTag, such);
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
    // The same links for every page of the same settings: made once for them.
    struct Optionen {
        bool gemacht = false, erinnern = false, outlook = false, favoritenliste = false, archivieren = false, klein = false;
        QString u, eigene;
        QByteArray alt, bytes;
    };
    thread_local Optionen o;
    if (!o.gemacht || o.erinnern != w.SOErinnern || o.outlook != w.SOOutlook || o.favoritenliste != w.SOFavoritenliste
        || o.archivieren != w.SOArchivieren || o.klein != alignKlein || o.u != w.U || o.eigene != eigeneLinks || o.alt != altWort) {
        QString text = eigeneLinks;
        const auto link = [&](const QString& befehl, const QString& label) {
            text += Optionslink(w, befehl, label, alignKlein, "border", altWort);
        };
        if (w.SOErinnern)
            link(QStringLiteral("Weckora:seite;ZurFavoritenliste"), QStringLiteral("An&nbsp;Sendungen&nbsp;erinnern"));
        if (w.SOOutlook)
            link(QStringLiteral("Outlook:seite"), QStringLiteral("Sendungen&nbsp;nach&nbsp;Outlook"));
        if (w.SOFavoritenliste)
            link(QStringLiteral("FavoritenListe:seite;ZurFavoritenliste"), QStringLiteral("Sendungen&nbsp;zur&nbsp;Favoritenliste"));
        if (w.SOArchivieren)
            link(QStringLiteral("ArchivHinzu:seite;ZumArchiv"), QStringLiteral("Sendungen&nbsp;archivieren"));
        link(QStringLiteral("Find"), QStringLiteral("Diese&nbsp;Seite&nbsp;durchsuchen"));
        o = {true, w.SOErinnern, w.SOOutlook, w.SOFavoritenliste, w.SOArchivieren, alignKlein, w.U, eigeneLinks, altWort,
             Plattform::ZuCp1252(text)};
    }
    f.Puffer() += o.bytes;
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
