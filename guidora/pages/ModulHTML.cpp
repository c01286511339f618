#include "ModulHTML.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace ModulHTML {

QString HTMLText(const QString& text)
{
    // Most texts have nothing to escape and are shared as they are.
    if (std::none_of(text.cbegin(), text.cend(), [](QChar c) {
            const char16_t u = c.unicode();
            return u == '&' || u == '<' || u == '>' || u == '"' || u == '\'';
        }))
        return text;
    QString s;
    s.reserve(text.size() + text.size() / 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&': s += QLatin1String("&amp;"); break;
        case '<': s += QLatin1String("&lt;"); break;
        case '>': s += QLatin1String("&gt;"); break;
        case '"': s += QLatin1String("&quot;"); break;
        case '\'': s += QLatin1String("&#39;"); break;
        default: s += c;
        }
    }
    return s;
}

QString HTMLTextMitFormat(const QString& text)
{
    QString s = HTMLText(text);
    // A tag to keep begins with an escaped "<".
    if (!s.contains(QLatin1String("&lt;")))
        return s;
    static const QRegularExpression format(QStringLiteral("&lt;(/?b|br)&gt;"), QRegularExpression::CaseInsensitiveOption);
    QString aus;
    qsizetype pos = 0;
    for (auto it = format.globalMatch(s); it.hasNext();) {
        const auto m = it.next();
        aus += QStringView(s).mid(pos, m.capturedStart() - pos);
        aus += u'<' + m.captured(1).toLower() + u'>';
        pos = m.capturedEnd();
    }
    aus += QStringView(s).mid(pos);
    return aus;
}

namespace {

// Tags removed together with everything up to their closing tag.
const QSet<QString>& MitInhaltEntfernen()
{
    static const QSet<QString> s{"script", "style", "iframe", "frame", "frameset", "object", "embed", "applet",
                                 "noscript", "noembed", "noframes", "template", "textarea", "select", "form", "svg",
                                 "math", "title", "head", "xml", "button", "video", "audio", "canvas"};
    return s;
}

const QSet<QString>& ErlaubteTags()
{
    static const QSet<QString> s{"a", "b", "i", "u", "s", "em", "strong", "br", "p", "div", "span", "font", "img",
                                 "table", "thead", "tbody", "tfoot", "tr", "td", "th", "caption", "col", "colgroup",
                                 "ul", "ol", "li", "dl", "dt", "dd", "h1", "h2", "h3", "h4", "h5", "h6", "hr",
                                 "center", "small", "big", "sup", "sub", "blockquote", "pre", "tt", "nobr", "cite",
                                 "abbr", "q", "strike", "address"};
    return s;
}

const QSet<QString>& ErlaubteAttribute()
{
    static const QSet<QString> s{"href", "src", "alt", "title", "width", "height", "align", "valign", "border",
                                 "colspan", "rowspan", "color", "size", "face", "class", "cellpadding",
                                 "cellspacing", "bgcolor", "nowrap", "hspace", "vspace", "name", "id"};
    return s;
}

bool IstNamenszeichen(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-' ||
           c == u'_' || c == u':';
}

// Resolves character references, so that scheme checks see what the browser sees.
QString EntitaetenAufloesen(const QString& wert)
{
    static const QRegularExpression ref(QStringLiteral("&(#[0-9]+|#[xX][0-9a-fA-F]+|[a-zA-Z]+);?"));
    QString s;
    qsizetype pos = 0;
    auto it = ref.globalMatch(wert);
    while (it.hasNext()) {
        const auto m = it.next();
        s += QStringView(wert).mid(pos, m.capturedStart() - pos);
        const QString name = m.captured(1);
        QString ersatz = m.captured(0);
        if (name.startsWith(u'#')) {
            bool ok = false;
            const uint code = name.size() > 1 && (name[1] == u'x' || name[1] == u'X') ? name.mid(2).toUInt(&ok, 16)
                                                                                      : name.mid(1).toUInt(&ok, 10);
            const char32_t zeichen = code;
            ersatz = ok && code > 0 && code <= 0x10FFFF ? QString::fromUcs4(&zeichen, 1)
                                                        : QString();
        } else {
            const QString n = name.toLower();
            if (n == u"amp") ersatz = QStringLiteral("&");
            else if (n == u"lt") ersatz = QStringLiteral("<");
            else if (n == u"gt") ersatz = QStringLiteral(">");
            else if (n == u"quot") ersatz = QStringLiteral("\"");
            else if (n == u"apos") ersatz = QStringLiteral("'");
            else if (n == u"colon") ersatz = QStringLiteral(":");
            else if (n == u"tab" || n == u"newline") ersatz = QString();
        }
        s += ersatz;
        pos = m.capturedEnd();
    }
    s += QStringView(wert).mid(pos);
    return s;
}

// The address as the browser compares schemes: lower case, without blanks and controls.
QString AdresseVerdichtet(const QString& wert)
{
    QString s;
    for (const QChar c : wert)
        if (c.unicode() > 32)
            s += c.toLower();
    return s;
}

bool IstProgrammbefehl(const QString& verdichtet)
{
    return verdichtet.contains(u"sendung.html") || verdichtet.contains(u"sendungsoptionen:") ||
           verdichtet.contains(u"sendungsvorschau:");
}

bool LinkErlaubt(const QString& wert)
{
    const QString a = AdresseVerdichtet(wert);
    if (IstProgrammbefehl(a))
        return false;
    return a.startsWith(u"http://") || a.startsWith(u"https://") || a.startsWith(u"mailto:");
}

bool BildquelleErlaubt(const QString& wert)
{
    const QString a = AdresseVerdichtet(wert);
    if (a.isEmpty() || IstProgrammbefehl(a))
        return false;
    if (a.startsWith(u"http://") || a.startsWith(u"https://"))
        return true;
    // A relative path: no scheme, no query.
    return !a.contains(u':') && !a.contains(u'?') && !a.startsWith(u"//");
}

// Attributes of one tag (the text between the name and ">"), filtered and re-written.
QString AttributeFiltern(const QString& tag, const QString& roh)
{
    QString aus;
    const qsizetype n = roh.size();
    qsizetype i = 0;
    while (i < n) {
        while (i < n && (roh[i].isSpace() || roh[i] == u'/'))
            ++i;
        const qsizetype nameAnfang = i;
        while (i < n && !roh[i].isSpace() && roh[i] != u'=' && roh[i] != u'/')
            ++i;
        const QString name = roh.mid(nameAnfang, i - nameAnfang).toLower();
        if (name.isEmpty()) {
            ++i;
            continue;
        }
        while (i < n && roh[i].isSpace())
            ++i;
        bool hatWert = false;
        QString wert;
        if (i < n && roh[i] == u'=') {
            hatWert = true;
            ++i;
            while (i < n && roh[i].isSpace())
                ++i;
            if (i < n && (roh[i] == u'"' || roh[i] == u'\'')) {
                const QChar q = roh[i++];
                const qsizetype ende = roh.indexOf(q, i);
                const qsizetype e = ende < 0 ? n : ende;
                wert = roh.mid(i, e - i);
                i = ende < 0 ? n : ende + 1;
            } else {
                const qsizetype a = i;
                while (i < n && !roh[i].isSpace())
                    ++i;
                wert = roh.mid(a, i - a);
            }
        }
        if (!ErlaubteAttribute().contains(name))
            continue;
        if (!hatWert) {
            if (name == u"nowrap")
                aus += QStringLiteral(" nowrap");
            continue;
        }
        const QString klar = EntitaetenAufloesen(wert);
        if (name == u"href" && (tag != u"a" || !LinkErlaubt(klar)))
            continue;
        if (name == u"src" && (tag != u"img" || !BildquelleErlaubt(klar)))
            continue;
        aus += u' ' + name + QStringLiteral("=\"") + HTMLText(klar) + u'"';
    }
    return aus;
}

// End of the tag that starts at i ("<"), quotes respected; -1 when it is not closed.
qsizetype TagEnde(const QString& s, qsizetype i)
{
    QChar q;
    for (qsizetype k = i + 1; k < s.size(); ++k) {
        const QChar c = s[k];
        if (!q.isNull()) {
            if (c == q)
                q = QChar();
        } else if (c == u'"' || c == u'\'') {
            q = c;
        } else if (c == u'>') {
            return k;
        }
    }
    return -1;
}

}  // namespace

QString Klartext(const QString& text)
{
    if (!text.contains(u'<') && !text.contains(u'&'))
        return text;
    static const QRegularExpression teil(QStringLiteral(
        "<\\s*/?\\s*([A-Za-z][A-Za-z0-9]*)(?:\\s[^<>]*|\\s*/)?>|&(#[0-9]{1,7}|#[xX][0-9a-fA-F]{1,6}|[a-zA-Z]{2,6});"));
    QString aus;
    aus.reserve(text.size());
    qsizetype pos = 0;
    for (auto it = teil.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        aus += QStringView(text).mid(pos, m.capturedStart() - pos);
        pos = m.capturedEnd();
        if (m.capturedLength(1) > 0) {
            if (m.captured(1).compare(QLatin1String("br"), Qt::CaseInsensitive) == 0)
                aus += QLatin1String("\r\n");
            continue;
        }
        const QString name = m.captured(2);
        QString zeichen;
        if (name.startsWith(u'#')) {
            bool ok = false;
            const bool hex = name.size() > 1 && (name[1] == u'x' || name[1] == u'X');
            const uint code = hex ? name.mid(2).toUInt(&ok, 16) : name.mid(1).toUInt(&ok, 10);
            const char32_t c = code;
            if (ok && code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF))
                zeichen = QString::fromUcs4(&c, 1);
        } else if (name == u"amp") {
            zeichen = QStringLiteral("&");
        } else if (name == u"lt") {
            zeichen = QStringLiteral("<");
        } else if (name == u"gt") {
            zeichen = QStringLiteral(">");
        } else if (name == u"quot") {
            zeichen = QStringLiteral("\"");
        } else if (name == u"apos") {
            zeichen = QStringLiteral("'");
        } else if (name == u"nbsp") {
            zeichen = QChar(0xA0);
        }
        aus += zeichen.isEmpty() ? m.captured(0) : zeichen;
    }
    aus += QStringView(text).mid(pos);
    return aus;
}

qsizetype EntitaetEnde(const QString& s, qsizetype i)
{
    static const QRegularExpression ref(QStringLiteral("&(#[0-9]{1,7}|#[xX][0-9a-fA-F]{1,6}|[a-zA-Z][a-zA-Z0-9]{0,31});"));
    const auto m = ref.match(s, i, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
    return m.hasMatch() ? m.capturedEnd() : -1;
}

QString HTMLBereinigen(const QString& html)
{
    QString aus;
    aus.reserve(html.size());
    const qsizetype n = html.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = html[i];
        if (c == u'<') {
            if (html.mid(i, 4) == u"<!--") {
                const qsizetype e = html.indexOf(QStringLiteral("-->"), i + 4);
                i = e < 0 ? n : e + 3;
                continue;
            }
            qsizetype k = i + 1;
            const bool schliessend = k < n && html[k] == u'/';
            if (schliessend)
                ++k;
            if (k < n && (html[k] == u'!' || html[k] == u'?')) {
                const qsizetype e = html.indexOf(u'>', k);
                i = e < 0 ? n : e + 1;
                continue;
            }
            const qsizetype nameAnfang = k;
            while (k < n && IstNamenszeichen(html[k]))
                ++k;
            const QString name = html.mid(nameAnfang, k - nameAnfang).toLower();
            if (name.isEmpty() || !html[nameAnfang].isLetter()) {
                aus += QLatin1String("&lt;");
                ++i;
                continue;
            }
            const qsizetype ende = TagEnde(html, i);
            if (ende < 0)
                break;  // an unclosed tag: the rest is dropped
            if (MitInhaltEntfernen().contains(name)) {
                i = ende + 1;
                if (!schliessend) {
                    const QRegularExpression zu(QStringLiteral("</\\s*%1[^>]*>").arg(name),
                                                QRegularExpression::CaseInsensitiveOption);
                    const auto m = zu.match(html, i);
                    i = m.hasMatch() ? m.capturedEnd() : n;
                }
                continue;
            }
            if (ErlaubteTags().contains(name)) {
                aus += u'<';
                if (schliessend)
                    aus += u'/';
                aus += name;
                if (!schliessend)
                    aus += AttributeFiltern(name, html.mid(k, ende - k));
                aus += u'>';
            }
            i = ende + 1;
            continue;
        }
        if (c == u'>')
            aus += QLatin1String("&gt;");
        else if (c == u'&' && EntitaetEnde(html, i) < 0)
            aus += QLatin1String("&amp;");
        else
            aus += c;
        ++i;
    }
    return aus;
}

}
