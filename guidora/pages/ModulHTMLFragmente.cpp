#include "ModulHTMLFragmente.h"

#include "ModulBefehlsteile.h"
#include "ModulHTML.h"
#include "platform/core/Cp1252.h"
#include "platform/core/DeutschesFormat.h"
#include "shared/Einstellungen.h"
#include "shared/ModulGrundbefehle.h"
#include "shared/ModulInfDatei.h"
#include "shared/ModulTextZeile2CollectionArray.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <QLocale>
#include <QRegularExpression>

using ModulHTML::HTMLText;
using ModulTextZeile2CollectionArray::LeerzeichenTrimmen;

namespace ModulHTMLFragmente {
namespace {

const QString kMarkAuf = QStringLiteral("<[mark]>");
const QString kMarkZu = QStringLiteral("</[mark]>");


// Encloses each occurrence of wort outside tags and entities; the enclosed text is the
// text's own letters, or anzeige when given. The scan goes on after each inserted mark.
QString Markieren(QString s, const QString& wort, const QString* anzeige)
{
    if (wort.isEmpty())
        return s;
    bool imTag = false;
    qsizetype i = 0;
    while (i < s.size()) {
        const QChar c = s[i];
        if (c == u'<')
            imTag = true;
        else if (c == u'>')
            imTag = false;
        if (!imTag) {
            if (QStringView(s).mid(i, wort.size()).compare(wort, Qt::CaseInsensitive) == 0) {
                const QString inhalt = anzeige ? *anzeige : s.mid(i, wort.size());
                const QString ersatz = kMarkAuf + inhalt + kMarkZu;
                s.replace(i, wort.size(), ersatz);
                i += ersatz.size();
                continue;
            }
            const qsizetype ende = c == u'&' ? ModulHTML::EntitaetEnde(s, i) : -1;
            if (ende > 0) {
                i = ende;
                continue;
            }
        }
        ++i;
    }
    return s;
}

// The plain-text rule: a number from 1 up to the count of words is no search word.
bool ZahlUnterdrueckt(const QString& wort, int anzahl)
{
    const QString t = wort.trimmed();
    // A number has a digit: a word without one needs neither parser (thousands of
    // instructions each), and a spelled-out infinity or NaN, which both take, is a word.
    if (std::none_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); }))
        return false;
    bool ok = false;
    double wert = t.toDouble(&ok);
    if (!ok)
        wert = Plattform::DeutschesLocale().toDouble(t, &ok);
    return ok && std::isfinite(wert) && wert != 0 && wert <= anzahl;
}

}  // namespace

QString SendungKurztext(const QString& g, const QString& k, bool kzFilm, const QString& o, bool w)
{
    QString r;
    if (k == g || k.startsWith(g + u',')) {
        r = k;
    } else if (!g.isEmpty() && !k.isEmpty()) {
        r = g + QStringLiteral(", ") + (w ? QStringLiteral("Wiederholung, ") : QString()) + k;
    } else if (!g.isEmpty()) {
        r = g;
        if (w)
            r += QStringLiteral(", Wiederholung");
        if (!o.isEmpty() && !kzFilm)
            r += QStringLiteral(", '") + o + u'\'';
    } else {
        r = (w ? QStringLiteral("Wiederholung, ") : QString()) + k;
    }
    return r;
}

QString SendungKurztextHTML(const QString& g, const QString& k, bool kzFilm, const QString& o, bool w)
{
    const QString r = SendungKurztext(g, k, kzFilm, o, w);
    // The quotes around an original title are our own and stand bare; the data around them
    // is escaped piece by piece. Only the genre-alone branch quotes the title.
    const bool zitiert = k.isEmpty() && !g.isEmpty() && !o.isEmpty() && !kzFilm;
    const qsizetype zitatAuf = zitiert ? r.size() - o.size() - 2 : -1;
    const qsizetype zitatZu = zitiert ? r.size() - 1 : -1;
    auto sichtbarHTML = [&](qsizetype a, qsizetype e) {
        QString aus;
        qsizetype von = a;
        for (const qsizetype q : {zitatAuf, zitatZu}) {
            if (q < a || q >= e)
                continue;
            aus += ModulHTML::HTMLTextMitFormat(r.mid(von, q - von));
            aus += u'\'';
            von = q + 1;
        }
        return aus + ModulHTML::HTMLTextMitFormat(r.mid(von, e - von));
    };
    if (r.size() <= 200)
        return sichtbarHTML(0, r.size());

    int schnitt = 200;
    for (int p = 200; p >= 190; --p) {
        if (r[p - 1] == u' ') {
            schnitt = p;
            break;
        }
    }
    qsizetype a = 0, e = schnitt;
    while (a < e && r[a] == u' ')
        ++a;
    while (e > a && r[e - 1] == u' ')
        --e;
    QString rest = r.mid(schnitt);
    static const QRegularExpression format(QStringLiteral("<br>|<b>|</b>"), QRegularExpression::CaseInsensitiveOption);
    rest.replace(format, QStringLiteral(" "));
    rest = LeerzeichenTrimmen(rest);
    // Inside the quoted alt attribute every quote is escaped, ours too.
    return sichtbarHTML(a, e) +
           QStringLiteral("<img align=baseline src='gifs\\velmora_symbol-dreipunkte.gif' alt='...") + HTMLText(rest) +
           QStringLiteral("'>");
}

QString SuchbegriffeHervorheben(const QString& text, const TextListe* woerter)
{
    return SuchbegriffeHervorheben(text, woerter, Einstellungen.SuchbegriffeMarkieren);
}

QString SuchbegriffeHervorheben(const QString& text, const TextListe* woerter, bool markieren)
{
    if (!woerter || woerter->IstLeer() || !markieren)
        return text;
    QString s = text;
    for (const QString& roh : *woerter) {
        const QString wort = HTMLText(roh);
        if (s.contains(u'<')) {
            s = Markieren(s, wort, nullptr);
        } else if (!roh.isEmpty() && !ZahlUnterdrueckt(roh, woerter->Count())) {
            s = Markieren(s, wort, &wort);
        }
    }
    s.replace(kMarkAuf, QStringLiteral("<span style='background-color: #FFFF00'>"), Qt::CaseInsensitive);
    s.replace(kMarkZu, QStringLiteral("</span>"), Qt::CaseInsensitive);
    return s;
}

void SuchbegriffeHervorhebenAnhaengen(QByteArray& ziel, const QString& text, const TextListe* woerter, bool markieren)
{
    if (!woerter || woerter->IstLeer() || !markieren) {
        Plattform::ZuCp1252Anhaengen(ziel, text);
        return;
    }
    // Several words mark each other's marks; a text holding the marks' own form is left to
    // the general way too.
    const QString& roh = woerter->Item(1);
    if (woerter->Count() != 1 || roh.isEmpty()
        || (text.contains(u'[') && text.contains(QLatin1String("[mark]"), Qt::CaseInsensitive))) {
        Plattform::ZuCp1252Anhaengen(ziel, SuchbegriffeHervorheben(text, woerter, markieren));
        return;
    }
    // The word is the same row after row: its number test and escaped form are kept.
    static QString zuletzt, wort;
    static bool unterdrueckt = false;
    if (roh.constData() != zuletzt.constData() || roh != zuletzt) {
        zuletzt = roh;
        wort = HTMLText(roh);
        unterdrueckt = ZahlUnterdrueckt(roh, 1);
    }
    const bool html = text.contains(u'<');
    if (!html && unterdrueckt) {
        Plattform::ZuCp1252Anhaengen(ziel, text);
        return;
    }
    // As Markieren steps: each candidate the search finds is taken where Markieren would
    // reach it outside tags and entities.
    const QStringView t(text);
    const qsizetype n = t.size();
    qsizetype i = 0, geschrieben = 0;
    bool imTag = false;
    while (i < n) {
        const qsizetype p = text.indexOf(wort, i, Qt::CaseInsensitive);
        const qsizetype bis = p < 0 ? n : p;
        while (i < bis) {
            const QChar c = t[i];
            if (c == u'<')
                imTag = true;
            else if (c == u'>')
                imTag = false;
            const qsizetype ende = !imTag && c == u'&' ? ModulHTML::EntitaetEnde(text, i) : -1;
            i = ende > 0 ? ende : i + 1;
        }
        if (p < 0 || i > p)
            continue;
        const QChar c = t[p];
        if (c == u'<')
            imTag = true;
        else if (c == u'>')
            imTag = false;
        if (imTag) {
            ++i;
            continue;
        }
        Plattform::ZuCp1252Anhaengen(ziel, t.mid(geschrieben, p - geschrieben));
        ziel += "<span style='background-color: #FFFF00'>";
        Plattform::ZuCp1252Anhaengen(ziel, html ? t.mid(p, wort.size()) : QStringView(wort));
        ziel += "</span>";
        i = geschrieben = p + wort.size();
    }
    Plattform::ZuCp1252Anhaengen(ziel, t.mid(geschrieben));
}

namespace {

// Each byte of the code page by what Qt's case-blind comparison makes of its character.
const std::array<char16_t, 256>& Faltung()
{
    static const std::array<char16_t, 256> tabelle = [] {
        std::array<char16_t, 256> t{};
        QByteArray alle(256, '\0');
        for (int b = 0; b < 256; ++b)
            alle[b] = char(b);
        const QString zeichen = Plattform::AusCp1252(alle);
        for (int b = 0; b < 256; ++b)
            t[std::size_t(b)] = zeichen[b].toCaseFolded().unicode();
        return t;
    }();
    return tabelle;
}

constexpr char SpanAuf[] = "<span style='background-color: #FFFF00'>";
constexpr char SpanZu[] = "</span>";

// ModulHTML::EntitaetEnde on bytes: the end of "&#digits;", "&#xhex;" or "&name;" at i, or -1.
qsizetype EntitaetEndeBytes(QByteArrayView s, qsizetype i)
{
    const qsizetype n = s.size();
    const auto ziffer = [](char c) { return c >= '0' && c <= '9'; };
    const auto hex = [&](char c) { return ziffer(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); };
    const auto buchstabe = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const auto lauf = [&](qsizetype von, qsizetype hoechstens, auto art) {
        qsizetype k = von;
        while (k < n && k - von < hoechstens && art(s[k]))
            ++k;
        return k;
    };
    qsizetype k = i + 1;
    if (k < n && s[k] == '#') {
        const qsizetype z = lauf(k + 1, 7, ziffer);
        if (z > k + 1 && z < n && s[z] == ';')
            return z + 1;
        if (k + 1 < n && (s[k + 1] == 'x' || s[k + 1] == 'X')) {
            const qsizetype h = lauf(k + 2, 6, hex);
            if (h > k + 2 && h < n && s[h] == ';')
                return h + 1;
        }
        return -1;
    }
    if (k < n && buchstabe(s[k])) {
        const qsizetype e = lauf(k + 1, 31, [&](char c) { return buchstabe(c) || ziffer(c); });
        if (e < n && s[e] == ';')
            return e + 1;
    }
    return -1;
}

bool GleichAb(QByteArrayView s, qsizetype i, const QByteArray& wort)
{
    const auto& f = Faltung();
    if (s.size() - i < wort.size())
        return false;
    // The word as typed is the usual find.
    if (std::memcmp(s.data() + i, wort.constData(), std::size_t(wort.size())) == 0)
        return true;
    for (qsizetype k = 0; k < wort.size(); ++k)
        if (f[static_cast<unsigned char>(s[i + k])] != f[static_cast<unsigned char>(wort[k])])
            return false;
    return true;
}

// Markieren on bytes, with the span written where Markieren writes its mark (both are one
// tag to the words after it); the number of marks made. halt holds the bytes the walk must
// look at: a tag's edges, an entity's start and every byte the word can begin with; the
// others are passed over as Markieren passes them. aus is spare room, s's old bytes after it.
int MarkierenBytes(QByteArray& s, QByteArray& aus, const QByteArray& wort, const std::array<bool, 256>& halt, bool alsWort)
{
    if (wort.isEmpty())
        return 0;
    bool imTag = false;
    int marken = 0;
    qsizetype i = 0, geschrieben = 0;
    const qsizetype n = s.size();
    const QByteArrayView v(s);
    const char* d = s.constData();
    while (i < n) {
        while (i < n && !halt[static_cast<unsigned char>(d[i])])
            ++i;
        if (i >= n)
            break;
        const char c = d[i];
        if (c == '<')
            imTag = true;
        else if (c == '>')
            imTag = false;
        if (!imTag) {
            if (GleichAb(v, i, wort)) {
                if (!marken)
                    aus.resize(0);
                aus.append(d + geschrieben, i - geschrieben);
                aus.append(SpanAuf);
                aus.append(alsWort ? QByteArrayView(wort) : QByteArrayView(d + i, wort.size()));
                aus.append(SpanZu);
                ++marken;
                i = geschrieben = i + wort.size();
                continue;
            }
            const qsizetype ende = c == '&' ? EntitaetEndeBytes(v, i) : -1;
            if (ende > 0) {
                i = ende;
                continue;
            }
        }
        ++i;
    }
    if (marken) {
        aus.append(d + geschrieben, n - geschrieben);
        s.swap(aus);
    }
    return marken;
}

bool EnthaeltOhneFall(QByteArrayView text, const QByteArray& wort)
{
    if (wort.isEmpty())
        return false;
    const auto& f = Faltung();
    const char16_t erstes = f[static_cast<unsigned char>(wort[0])];
    for (qsizetype i = 0; i + wort.size() <= text.size(); ++i)
        if (f[static_cast<unsigned char>(text[i])] == erstes && GleichAb(text, i, wort))
            return true;
    return false;
}

// The bytes whose character folds as the word's first.
std::array<bool, 256> ErsteBytes(const QByteArray& wort)
{
    std::array<bool, 256> t{};
    if (wort.isEmpty())
        return t;
    const auto& f = Faltung();
    const char16_t erstes = f[static_cast<unsigned char>(wort[0])];
    for (int b = 0; b < 256; ++b)
        t[std::size_t(b)] = f[std::size_t(b)] == erstes;
    return t;
}

}  // namespace

Bytemarkierung::Bytemarkierung(const TextListe* woerter, bool markieren) : m_markieren(markieren)
{
    if (!woerter || woerter->IstLeer() || !markieren)
        return;
    for (const QString& roh : *woerter) {
        m_roh << roh;
        const QString wort = HTMLText(roh);
        Wort w;
        w.bytes = Plattform::ZuCp1252(wort);
        w.markiertImText = !roh.isEmpty() && !ZahlUnterdrueckt(roh, woerter->Count());
        w.erstes = ErsteBytes(w.bytes);
        for (int b = 0; b < 256; ++b) {
            w.halt[std::size_t(b)] = w.erstes[std::size_t(b)] || b == '<' || b == '>' || b == '&';
            m_erstesIrgendeines[std::size_t(b)] = m_erstesIrgendeines[std::size_t(b)] || w.erstes[std::size_t(b)];
        }
        // A word the code page cannot hold is compared as characters only.
        if (Plattform::AusCp1252(w.bytes) != wort)
            m_entscheidbar = false;
        m_woerter.push_back(std::move(w));
    }
    for (int b = 0; b < 256; ++b)
        if (m_erstesIrgendeines[std::size_t(b)]) {
            if (m_ersteZahl < int(m_ersteWenige.size()))
                m_ersteWenige[std::size_t(m_ersteZahl)] = static_cast<unsigned char>(b);
            ++m_ersteZahl;
        }
}

bool Bytemarkierung::Fuer(const TextListe* woerter, bool markieren) const
{
    if (!woerter || woerter->IstLeer() || !markieren)
        return m_roh.isEmpty();
    if (m_markieren != markieren || qsizetype(m_roh.size()) != qsizetype(woerter->Count()))
        return false;
    qsizetype i = 0;
    for (const QString& roh : *woerter)
        if (m_roh[i++] != roh)
            return false;
    return true;
}

Bytemarkierung::Ergebnis Bytemarkierung::Markieren(QByteArrayView text, QByteArray& ziel) const
{
    if (m_woerter.empty())
        return Ergebnis::Unveraendert;
    if (!m_entscheidbar)
        return Ergebnis::Offen;
    // The marks' own form in the text would become a span too.
    static const QByteArray eigeneMarke = QByteArrayLiteral("[mark]");
    if (text.contains('[') && EnthaeltOhneFall(text, eigeneMarke))
        return Ergebnis::Offen;
    // Most texts hold none of the words and stay as they are: one walk over the text, each
    // word tried only where a byte it can begin with stands.
    bool irgendeins = false;
    const char* d = text.data();
    const qsizetype n = text.size();
    const auto versuchen = [&](qsizetype i) {
        const unsigned char c = static_cast<unsigned char>(d[i]);
        for (const Wort& w : m_woerter)
            if (w.erstes[c] && GleichAb(text, i, w.bytes))
                return true;
        return false;
    };
    if (m_ersteZahl <= int(m_ersteWenige.size())) {
        // A byte or two to look for: each found by memchr, the order of the tries is no matter.
        for (int k = 0; k < m_ersteZahl && n > 0 && !irgendeins; ++k)
            for (const char* p = d; !irgendeins && (p = static_cast<const char*>(std::memchr(p, m_ersteWenige[std::size_t(k)],
                                                                                              std::size_t(d + n - p)))); ++p)
                irgendeins = versuchen(p - d);
    } else {
        for (qsizetype i = 0; i < n && !irgendeins; ++i)
            if (m_erstesIrgendeines[static_cast<unsigned char>(d[i])])
                irgendeins = versuchen(i);
    }
    if (!irgendeins)
        return Ergebnis::Unveraendert;
    // One word in a text without tags and entities, the listings' usual case: its places
    // found as above and marked in one pass, without the walk over every byte.
    if (m_woerter.size() == 1 && !text.contains('<') && !text.contains('&')) {
        const Wort& w = m_woerter.front();
        if (!w.markiertImText)
            return Ergebnis::Unveraendert;
        const qsizetype laenge = w.bytes.size();
        ziel.resize(0);
        ziel.reserve(n + 64);
        qsizetype geschrieben = 0;
        // The next place of a byte the word can begin with: by memchr where there are two at
        // most, else byte by byte.
        const auto naechste = [&](qsizetype i) -> qsizetype {
            if (m_ersteZahl > int(m_ersteWenige.size())) {
                while (i < n && !w.erstes[static_cast<unsigned char>(d[i])])
                    ++i;
                return i;
            }
            qsizetype best = n;
            for (int k = 0; k < m_ersteZahl; ++k)
                if (const void* p = std::memchr(d + i, m_ersteWenige[std::size_t(k)], std::size_t(best - i)))
                    best = static_cast<const char*>(p) - d;
            return best;
        };
        for (qsizetype i = naechste(0); i + laenge <= n; i = naechste(i)) {
            if (GleichAb(text, i, w.bytes)) {
                ziel.append(d + geschrieben, i - geschrieben);
                ziel.append(SpanAuf, qsizetype(sizeof SpanAuf - 1));
                ziel.append(w.bytes.constData(), laenge);
                ziel.append(SpanZu, qsizetype(sizeof SpanZu - 1));
                i = geschrieben = i + laenge;
            } else {
                ++i;
            }
        }
        ziel.append(d + geschrieben, n - geschrieben);
        return Ergebnis::Markiert;
    }
    ziel.resize(0);
    ziel.append(text);
    thread_local QByteArray frei;
    bool spitz = ziel.contains('<');
    int marken = 0;
    for (const Wort& w : m_woerter) {
        if (spitz)
            marken += MarkierenBytes(ziel, frei, w.bytes, w.halt, false);
        else if (w.markiertImText)
            marken += MarkierenBytes(ziel, frei, w.bytes, w.halt, true);
        spitz = spitz || marken > 0;
    }
    return marken ? Ergebnis::Markiert : Ergebnis::Unveraendert;
}

QString URLKodieren(const QString& text)
{
    static const char ziffern[] = "0123456789ABCDEF";
    QString s;
    s.reserve(text.size() * 3);
    auto kodiert = [&](unsigned char byte) {
        s += u'%';
        s += QLatin1Char(ziffern[byte >> 4]);
        s += QLatin1Char(ziffern[byte & 15]);
    };
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '(' || u == ')')
            s += c;
        else if (u < 0x80)   // the code page's first half is ASCII
            kodiert(static_cast<unsigned char>(u));
        else
            for (const char byte : Plattform::ZuCp1252(QString(c)))
                kodiert(static_cast<unsigned char>(byte));
    }
    return s;
}

QString GetEmpfehlungsMailto(const QString& titel, const QString& sendungID)
{
    const QString zeilenende = QStringLiteral("%0D%0A");
    return QStringLiteral("mailto:") + QStringLiteral("?subject=") + URLKodieren(QStringLiteral("TV-Empfehlung")) +
           QStringLiteral("&body=") + URLKodieren(QStringLiteral("Hallo")) + zeilenende + zeilenende +
           URLKodieren(QStringLiteral("Mein TV-Tipp: \"") + titel.trimmed().left(25) + u'"') + zeilenende +
           URLKodieren((ModulInfDatei::Konfiguration.wwwsendungdetailsweb + sendungID).trimmed()) + zeilenende;
}

int32_t PositiveZahl(const QString& text)
{
    if (text.isEmpty() || text.size() > 10)
        return 0;
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return 0;
    const qint64 wert = text.toLongLong();
    return wert >= 1 && wert <= 2147483647 ? static_cast<int32_t>(wert) : 0;
}

std::vector<int32_t> GetSendungPositionenDerSeite(const QString& pfad)
{
    std::vector<int32_t> liste;
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return liste;
    const QString text = Plattform::AusCp1252(f.readAll()).toLower();
    // Only the links' own quoted form counts: the page's text has its quotes escaped, so a
    // title or a name can add no broadcast.
    const QString marke = QStringLiteral("'sendungsoptionen:");
    qsizetype p = text.indexOf(marke);
    while (p >= 0) {
        const qsizetype anfang = p + marke.size();
        qsizetype ende = text.indexOf(u'\'', anfang);
        if (ende < 0)
            break;
        const qsizetype semikolon = text.indexOf(u';', anfang);
        if (semikolon >= 0 && semikolon < ende)
            ende = semikolon;
        if (const int32_t pos = PositiveZahl(text.mid(anfang, ende - anfang)))
            liste.push_back(pos);
        p = text.indexOf(marke, ende);
    }
    return liste;
}

int32_t SendungsoptionenPosAusLink(const QString& linktext)
{
    // The link's own command, never a text inside another command's arguments.
    const auto befehle = ModulBefehlsteile::Befehle(linktext);
    const ModulBefehlsteile::Befehl* b = ModulBefehlsteile::Finden(befehle, "'Sendungsoptionen:");
    if (!b)
        return 0;
    const QString& teil = b->text;
    const qsizetype c = teil.indexOf(u':');
    qsizetype ende = teil.indexOf(u'\'', c + 1);
    if (ende < 0)
        return 0;
    const qsizetype s = teil.indexOf(u';', c + 1);
    if (s >= 0 && s < ende)
        ende = s;
    return PositiveZahl(teil.mid(c + 1, ende - c - 1));
}

std::shared_ptr<cSendung> GetSendungsoptionenPos(const QString& linktext)
{
    auto sendung = std::make_shared<cSendung>();
    if (const int32_t pos = SendungsoptionenPosAusLink(linktext))
        sendung->FillAusDatenbank1(pos);
    return sendung;
}

QString GetSeitenname(const QString& location)
{
    QString name = ModulGrundbefehle::GetDateiname(location).toLower();
    const qsizetype raute = name.indexOf(u'#');
    if (raute >= 0)
        name.truncate(raute);
    return name;
}

namespace {
QString BlankTabTrimmen(const QString& s)
{
    qsizetype a = 0, e = s.size();
    while (a < e && (s[a] == u' ' || s[a] == u'\t'))
        ++a;
    while (e > a && (s[e - 1] == u' ' || s[e - 1] == u'\t'))
        --e;
    return s.mid(a, e - a);
}
}  // namespace

QString GetZeilenSchluessel(const QString& zeile)
{
    const qsizetype g = zeile.indexOf(u'=');
    return g < 0 ? QString() : BlankTabTrimmen(zeile.left(g));
}

QString GetZeilenWert(const QString& zeile)
{
    const qsizetype g = zeile.indexOf(u'=');
    if (g < 0)
        return {};
    QString w = BlankTabTrimmen(zeile.mid(g + 1));
    if (w.startsWith(u'"'))
        w.remove(0, 1);
    if (w.endsWith(u'"'))
        w.chop(1);
    return w;
}

}
