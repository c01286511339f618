#include "guidora/builders/ModulSeitenrahmen.h"

#include "guidora/builders/ModulSeitenbilder.h"
#include "guidora/builders/Seitenbytes.h"
#include "guidora/builders/Seitentext.h"
#include "shared/GemeinsamesModulSender.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Datum.h"
#include "platform/core/DeutschesFormat.h"
#include "platform/core/Programmordner.h"
#include "shared/Einstellungen.h"
#include "shared/cSendung.h"

#include <QUrl>
#include <algorithm>
#include <array>
#include <limits>
#include <vector>

namespace ModulSeitenrahmen {

namespace {
QString MitTrenner(QString pfad)
{
    pfad.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!pfad.endsWith(QLatin1Char('/')))
        pfad += QLatin1Char('/');
    return pfad;
}
}  // namespace

Seitenwerte Seitenwerte::Lesen()
{
    const Einstellungssatz& e = Einstellungen;
    // The texts made of the folder and a few settings: made again only when one of those
    // changed, every other page shares them.
    struct Texte {
        bool gemacht = false;
        int16_t schrift = 0;
        bool unterstreichen = false, kontextmenue = false;
        QString ordner, hyperlinks;
        Seitenwerte w;
    };
    thread_local Texte t;
    const QString ordner = Plattform::Programmordner();
    if (!t.gemacht || t.schrift != e.SchriftKorrektur || t.unterstreichen != e.HyperlinksUnterstreichen
        || t.kontextmenue != e.IEKontextMenü || t.ordner != ordner || t.hyperlinks != e.ProgrammHyperlinksPath) {
        Seitenwerte& v = t.w;
        v.N = QString::number(e.SchriftKorrektur + 1);
        v.N1252 = v.N.toLatin1();
        v.N1 = QString::number(e.SchriftKorrektur + 2);
        v.P = MitTrenner(ordner);
        v.P1252 = Plattform::ZuCp1252(v.P);
        v.U = Unterstreichung();
        v.U1252 = Plattform::ZuCp1252(v.U);
        v.K = e.IEKontextMenü
                  ? QString()
                  : QStringLiteral("onContextmenu=\"status='rechtsklick('+document.selection.createRange().text+')';status='';return false\"");
        v.Bilderordner = e.ProgrammHyperlinksPath.isEmpty() ? v.P + QStringLiteral("Hyperlinks/") : MitTrenner(e.ProgrammHyperlinksPath);
        t.gemacht = true;
        t.schrift = e.SchriftKorrektur;
        t.unterstreichen = e.HyperlinksUnterstreichen;
        t.kontextmenue = e.IEKontextMenü;
        t.ordner = ordner;
        t.hyperlinks = e.ProgrammHyperlinksPath;
    }
    Seitenwerte w;
    w.SchriftKorrektur = e.SchriftKorrektur;
    w.N = t.w.N;
    w.N1252 = t.w.N1252;
    w.N1 = t.w.N1;
    w.P = t.w.P;
    w.P1252 = t.w.P1252;
    w.HyperlinksUnterstreichen = e.HyperlinksUnterstreichen;
    w.U = t.w.U;
    w.U1252 = t.w.U1252;
    w.K = t.w.K;
    w.EndeZeitAnzeigen = e.EndeZeitAnzeigen;
    w.ShowViewCodes = e.ShowViewCodesInÜbersichtZeigen;
    w.ShowViewVPSCodes = e.ShowViewVPSCodesInÜbersichtZeigen;
    w.Datumstrennlinie = e.DatumstrennlinieAnzeigen;
    w.MehrfachOptionen = e.ShowSOMehrfachOptionen;
    w.SOWiederholung = e.ShowSOWiederholung;
    w.SOErinnern = e.ShowSOErinnern;
    w.SOOutlook = e.ShowSOOutlook;
    w.SOFavoritenliste = e.ShowSOFavoritenliste;
    w.SOEmpfehlung = e.ShowSOEmpfehlung;
    w.SOArchivieren = e.ShowSOArchivieren;
    w.SOAufzeichnen = e.ShowSOAufzeichnen;
    w.SOSendungoptionen = e.ShowSOSendungoptionen;
    w.VorschaufensterAnzeigen = e.VorschaufensterAnzeigen;
    w.DarstellungsStartzeit = e.DarstellungsStartzeit;
    w.DarstellungsEndzeit = e.DarstellungsEndzeit;
    w.Bilderordner = t.w.Bilderordner;
    ModulSeitenbilder::SeitenbilderBereitstellen(ordner, GemeinsamesModul::colAlleSender);
    return w;
}

QString Unterstreichung()
{
    return Einstellungen.HyperlinksUnterstreichen ? QString() : QStringLiteral(" class=\"no_underline\"");
}

QString KopfzeileBereinigen(const QString& zeile)
{
    if (!zeile.contains(QLatin1Char('\r')) && !zeile.contains(QLatin1Char('\n')) && !zeile.contains(QLatin1String("--")))
        return zeile;
    QString z = zeile;
    z.replace(QLatin1String("\r\n"), QLatin1String(" "));
    z.replace(QLatin1Char('\r'), QLatin1Char(' '));
    z.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // The comment must run to its own last line.
    while (z.contains(QLatin1String("-->")) || z.contains(QLatin1String("--!>"))) {
        z.replace(QLatin1String("-->"), QLatin1String("-- >"));
        z.replace(QLatin1String("--!>"), QLatin1String("--! >"));
    }
    return z;
}

void SeitenkopfSchreiben(Seitendatei& f, const QString& titel, int32_t farbe, const QStringList& parameter)
{
    f.Zeile(QStringLiteral("<!--"));
    f.Zeile(KopfzeileBereinigen(titel));
    f.ZahlZeile(farbe);
    for (const QString& p : parameter)
        f.Zeile(KopfzeileBereinigen(p));
    f.Zeile(QStringLiteral("//-->"));
}

namespace {
const char* const KopfzeilenText[] = {
        "<META http-equiv=\"content-type\" content=\"text/html; charset=iso-8859-1\"> ",
        "<html><head>",
        "<style type=\"text/css\">",
        "<!--",
        "a.no_underline {text-decoration: none;}",
        "body {",
        "scrollbar-base-color:#000000;",
        "scrollbar-track-color:#DADADA;",
        "scrollbar-face-color:#F7F7F7;",
        "scrollbar-highlight-color:#F7F7F7;",
        "scrollbar-3d-light-color:#F7F7F7;",
        "scrollbar-dark-shadow-color:#F7F7F7;",
        "scrollbar-shadow-color:#F7F7F7;",
        "scrollbar-arrow-color:#000020;",
        "}",
        "//-->",
        "</style>",
};

// Lines 1 to 17, each with its line end.
const QByteArray& Kopfzeilen()
{
    static const QByteArray zeilen = [] {
        QByteArray b;
        for (const char* z : KopfzeilenText) {
            b += z;
            b += "\r\n";
        }
        return b;
    }();
    return zeilen;
}
}  // namespace

void KopfzeilenBisStyle(Seitendatei& f) { f.Puffer() += Kopfzeilen(); }

void KopfzeilenBisHead(Seitendatei& f)
{
    KopfzeilenBisStyle(f);
    f.Puffer() += "</head>\r\n";
}

QString BodyHandler(const Seitenwerte& w)
{
    return w.K
           + QStringLiteral(" onMouseover=\"status='mouseover';status='';return false\" "
                            "onKeydown=\"status='keydown'+event.keyCode+','+event.shiftKey+','+event.ctrlKey+','+event.altKey;status='';return true\">");
}

QString BodyZeile(const Seitenwerte& w)
{
    return QStringLiteral("<body style=\"background-image: url(gifs/velmora5_background-offset.jpg);background-attachment:fixed;\" "
                          "bgcolor=#FFFEFF text=#000000 link=#0000FF vlink=#800080 topmargin=0 leftmargin=0 bottommargin=0 rightmargin=0 ")
           + BodyHandler(w);
}

void SkelettSchreiben(Seitendatei& f, const Seitenwerte& w, bool schriftzeile)
{
    // The same lines for every page of the same settings: made once for them.
    struct Skelett {
        QString k, n;
        QByteArray bytes;
    };
    thread_local Skelett mit, ohne;
    Skelett& s = schriftzeile ? mit : ohne;
    if (s.bytes.isEmpty() || s.k != w.K || s.n != w.N) {
        QByteArray b = Kopfzeilen() + "</head>\r\n" + Plattform::ZuCp1252(BodyZeile(w)) + "\r\n";
        if (schriftzeile)
            b += "<font face=Verdana size=" + Plattform::ZuCp1252(w.N) + ">\r\n";
        s = Skelett{w.K, w.N, b};
    }
    f.Puffer() += s.bytes;
}

QString SendungsLink(const Seitenwerte& w, int32_t pos, const QString& zusatz)
{
    return QStringLiteral("<a href=\"") + w.P + QStringLiteral("sendung.html?'Sendungsoptionen:") + QString::number(pos)
           + zusatz + QStringLiteral("'\"") + w.U + QStringLiteral(">");
}

void SendungsLinkAnhaengen(Seitenbytes& b, const Seitenwerte& w, int32_t pos, QByteArrayView zusatz)
{
    b.An("<a href=\"");
    b.An(w.P1252);
    b.An("sendung.html?'Sendungsoptionen:");
    b.Zahl(pos);
    b.Bytes(zusatz);
    b.An("'\"");
    b.An(w.U1252);
    b.Zeichen('>');
}

QString SenderLink(const Seitenwerte& w, const QString& key)
{
    return QStringLiteral("<a href=\"sendung.html?[ShowTagesprogramm:") + LinkArgument(key) + QStringLiteral("]\"") + w.U
           + QStringLiteral(">");
}

QString LinkArgument(const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }

namespace {
// The entries of a list that are numbers as QString::number spells them, sorted; any other
// entry ("007", "-0", " 7") is no number's.
std::vector<int32_t> Zahlen(const QString& liste)
{
    std::vector<int32_t> zahlen;
    const QChar* p = liste.constData();
    const qsizetype n = liste.size();
    for (qsizetype i = 0; i <= n;) {
        qsizetype j = i;
        while (j < n && p[j] != QLatin1Char(';'))
            ++j;
        qsizetype k = i;
        const bool minus = k < j && p[k] == QLatin1Char('-');
        if (minus)
            ++k;
        const qsizetype ziffern = j - k;
        bool zahl = ziffern >= 1 && ziffern <= 10 && !(p[k] == QLatin1Char('0') && (ziffern > 1 || minus));
        qint64 wert = 0;
        for (qsizetype m = k; zahl && m < j; ++m) {
            const char16_t c = p[m].unicode();
            zahl = c >= u'0' && c <= u'9';
            wert = wert * 10 + (c - u'0');
        }
        if (minus)
            wert = -wert;
        if (zahl && wert >= std::numeric_limits<int32_t>::min() && wert <= std::numeric_limits<int32_t>::max())
            zahlen.push_back(int32_t(wert));
        i = j + 1;
    }
    std::sort(zahlen.begin(), zahlen.end());
    return zahlen;
}
}  // namespace

bool InListe(const QString& liste, int32_t pos)
{
    // The number as a whole entry between semicolons or the list's ends. Pages ask the same
    // few lists once or twice per row: each is read into sorted numbers once, and taken
    // again while its text is the same.
    struct Gelesen {
        QString text;
        std::vector<int32_t> zahlen;
    };
    thread_local std::array<Gelesen, 4> gelesen;
    thread_local std::size_t naechste = 0;
    for (const Gelesen& g : gelesen)
        if (g.text.size() == liste.size() && g.text == liste)
            return std::binary_search(g.zahlen.begin(), g.zahlen.end(), pos);
    Gelesen& g = gelesen[naechste];
    naechste = (naechste + 1) % gelesen.size();
    g.text = liste;
    g.zahlen = Zahlen(liste);
    return std::binary_search(g.zahlen.begin(), g.zahlen.end(), pos);
}

QString H(const QString& text) { return Seitentext::HTMLText(text); }
QString HFormat(const QString& text) { return Seitentext::HTMLTextMitFormat(text); }
QString NameNbsp(const QString& name) { return Seitentext::LeerzeichenZuNbsp(H(name)); }

QString Fmt(double datum, const QString& muster) { return Plattform::FormatDatum(datum, muster); }

namespace {
// The time of day as "h:nn" or, with zweistellig, "hh:nn"; the text way where it is no time.
void ZeitAnhaengen(Seitenbytes& b, double datum, bool zweistellig)
{
    const QTime t = Plattform::ZuQTime(datum);
    if (!t.isValid()) {
        b.Text(Fmt(datum, zweistellig ? QStringLiteral("hh:nn") : QStringLiteral("h\\:nn")));
        return;
    }
    if (zweistellig)
        b.Zwei(t.hour());
    else
        b.Zahl(t.hour());
    b.Zeichen(':');
    b.Zwei(t.minute());
}
}  // namespace

void UhrzeitAnhaengen(Seitenbytes& b, double datum) { ZeitAnhaengen(b, datum, false); }

void StundeMinuteAnhaengen(Seitenbytes& b, double datum) { ZeitAnhaengen(b, datum, true); }

void DatumAnhaengen(Seitenbytes& b, double datum)
{
    const QDate d = Plattform::ZuQDate(datum);
    if (!d.isValid() || d.year() < 1000 || d.year() > 9999) {
        b.Text(Fmt(datum, QStringLiteral("dd\\.mm\\.yyyy")));
        return;
    }
    b.Zwei(d.day());
    b.Zeichen('.');
    b.Zwei(d.month());
    b.Zeichen('.');
    b.Zahl(d.year());
}

double Val(const QString& text)
{
    const QString t = text.trimmed();
    int ende = 0;
    while (ende < t.size() && (t[ende].isDigit() || (ende == 0 && (t[0] == QLatin1Char('-') || t[0] == QLatin1Char('+')))
                               || (t[ende] == QLatin1Char('.') && !t.left(ende).contains(QLatin1Char('.')))))
        ++ende;
    bool ok = false;
    const double v = t.left(ende).toDouble(&ok);
    return ok ? v : 0;
}

int Titelbreite(int16_t schriftKorrektur)
{
    if (schriftKorrektur == 0)
        return 150;
    if (schriftKorrektur == 1)
        return 220;
    return 280;
}

Anzeigefenster DarstellungsFenster(double datum, const Seitenwerte& w)
{
    Anzeigefenster a;
    a.Stunden = Plattform::Stunde(w.DarstellungsEndzeit) - Plattform::Stunde(w.DarstellungsStartzeit);
    if (a.Stunden < 24)
        a.Stunden += 24;
    a.Start = Plattform::NurTag(datum) + w.DarstellungsStartzeit;
    a.Ende = a.Start + a.Stunden / 24.0;
    return a;
}

QString Kurztext(const cSendung& s)
{
    return Seitentext::SendungKurztextHTML(s.Genre, s.Kurzbeschreibung, s.KzFilm, s.Originaltitel, s.KzWiederholung);
}

bool KurztextAnhaengen(Seitenbytes& b, QByteArrayView g, QByteArrayView k, bool kzFilm, QByteArrayView o, bool w)
{
    // The choice of SendungKurztext, made on the bytes: for the texts written here, equal
    // bytes are equal texts. The text is written as it goes, and taken back where it is
    // longer than 200 characters (it is then cut) or holds a "<" (maybe a kept tag).
    const qsizetype anfang = b.Stelle();
    qsizetype laenge = 0;
    bool spitz = false;
    bool gut = true;
    auto text = [&](QByteArrayView t) { gut = gut && b.Utf8Escaped(t, laenge, spitz); };
    // Our own pieces are written as they are, the quotes around a title too.
    auto wort = [&](QByteArrayView t) {
        b.Bytes(t);
        laenge += t.size();
    };
    if (k == g || (k.startsWith(g) && k.size() > g.size() && k[g.size()] == ',')) {
        text(k);
    } else if (!g.isEmpty() && !k.isEmpty()) {
        text(g);
        wort(w ? QByteArrayView(", Wiederholung, ") : QByteArrayView(", "));
        text(k);
    } else if (!g.isEmpty()) {
        text(g);
        if (w)
            wort(", Wiederholung");
        if (!o.isEmpty() && !kzFilm) {
            wort(", '");
            text(o);
            wort("'");
        }
    } else {
        if (w)
            wort("Wiederholung, ");
        text(k);
    }
    if (gut && laenge <= 200 && !spitz)
        return true;
    b.Zurueck(anfang);
    return false;
}

QString DetailAbfrage(int32_t pos)
{
    return QStringLiteral("Select Sendungen.*,SendungenDetails.Beschreibung,SendungenDetails.Darsteller,SendungenDetails.HTMLSeite from Sendungen "
                          "Left Join SendungenDetails On Sendungen.Pos=SendungenDetails.Pos Where Sendungen.Pos=")
           + QString::number(pos);
}

QString Spaltentext(const Dao::Recordset& rs, const char* spalte)
{
    const Variant v = rs.Wert(rs.Feldnummer(QString::fromLatin1(spalte)));
    return v.IstNull() || v.IstEmpty() ? QString() : v.ToString();
}

}  // namespace ModulSeitenrahmen
