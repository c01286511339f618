#include "guidora/builders/Seitentext.h"

#include "platform/core/Cp1252.h"
#include "platform/core/Programmordner.h"
#include "shared/Einstellungen.h"
#include "shared/ModulJokerErsetzen.h"

#include <QDir>
#include <QImage>
#include <QUrl>

namespace Seitentext {

QString HTMLText(const QString& text)
{
    QString aus;
    aus.reserve(text.size() + 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&': aus += QLatin1String("&amp;"); break;
        case '<': aus += QLatin1String("&lt;"); break;
        case '>': aus += QLatin1String("&gt;"); break;
        case '"': aus += QLatin1String("&quot;"); break;
        case '\'': aus += QLatin1String("&#39;"); break;
        default:
            if (c.unicode() < 32 && c.unicode() != '\t')
                aus += QLatin1Char(' ');
            else if (c.unicode() > 255 && Plattform::ZuCp1252(QString(c)) == "?")
                aus += QStringLiteral("&#%1;").arg(c.unicode());
            else
                aus += c;
        }
    }
    return aus;
}

QString HTMLTextMitFormat(const QString& text)
{
    QString aus = HTMLText(text);
    for (const char* tag : {"br", "b", "/b"}) {
        const QString escaped = QStringLiteral("&lt;") + QLatin1String(tag) + QStringLiteral("&gt;");
        aus.replace(escaped, QLatin1Char('<') + QLatin1String(tag) + QLatin1Char('>'), Qt::CaseInsensitive);
    }
    return aus;
}

QString LeerzeichenZuNbsp(const QString& text)
{
    QString aus;
    for (int i = 0; i < text.size() && i < 6; ++i)
        aus += text[i] == QLatin1Char(' ') ? QStringLiteral("&nbsp;") : QString(text[i]);
    aus += text.mid(6);
    if (aus.size() >= 2 && aus[aus.size() - 2] == QLatin1Char(' '))
        aus = aus.left(aus.size() - 2) + QStringLiteral("&nbsp;") + aus.right(1);
    return aus;
}

QString SendungKurztextHTML(const QString& g, const QString& k, bool f, const QString& o, bool w)
{
    QString t;
    if (k.left(g.size() + 1) == g + QLatin1Char(',') || k == g)
        t = k;
    else if (!g.isEmpty() && !k.isEmpty())
        t = g + QStringLiteral(", ") + (w ? QStringLiteral("Wiederholung, ") : QString()) + k;
    else if (!g.isEmpty()) {
        t = g + (w ? QStringLiteral(", Wiederholung") : QString());
        if (!o.isEmpty() && !f)
            t += QStringLiteral(", '") + o + QLatin1Char('\'');
    } else if (!k.isEmpty())
        t = (w ? QStringLiteral("Wiederholung, ") : QString()) + k;
    if (t.size() <= 200)
        return HTMLTextMitFormat(t);
    int schnitt = 200;
    for (int p = 200; p >= 190; --p)
        if (t[p - 1] == QLatin1Char(' ')) {
            schnitt = p;
            break;
        }
    QString rest = t.mid(schnitt);
    for (const char* tag : {"<br>", "<b>", "</b>"})
        rest.replace(QLatin1String(tag), QLatin1String(" "), Qt::CaseInsensitive);
    return HTMLTextMitFormat(t.left(schnitt).trimmed())
           + QStringLiteral("<img align=baseline src='gifs\\velmora_symbol-dreipunkte.gif' alt='...") + HTMLText(rest.trimmed())
           + QStringLiteral("'>");
}

QString SuchbegriffeHervorheben(const QString& text, const TextListe* woerter)
{
    if (!woerter || woerter->IstLeer() || !Einstellungen.SuchbegriffeMarkieren)
        return text;
    QString t = text;
    for (const QString& roh : *woerter) {
        const QString wort = HTMLText(roh);
        if (wort.isEmpty())
            continue;
        QString aus;
        bool imTag = false;
        for (int i = 0; i < t.size();) {
            const QChar c = t[i];
            if (c == QLatin1Char('<'))
                imTag = true;
            else if (c == QLatin1Char('>'))
                imTag = false;
            if (!imTag && t.mid(i, wort.size()).compare(wort, Qt::CaseInsensitive) == 0) {
                aus += QStringLiteral("<span style='background-color: #FFFF00'>") + t.mid(i, wort.size())
                       + QStringLiteral("</span>");
                i += wort.size();
                continue;
            }
            aus += c;
            ++i;
        }
        t = aus;
    }
    return t;
}

QString TextZuHex(const QString& text)
{
    QString aus;
    for (const char b : Plattform::ZuCp1252(text))
        aus += QStringLiteral("%1").arg(static_cast<unsigned char>(b), 2, 16, QLatin1Char('0')).toUpper();
    return aus;
}

QString GetEmpfehlungsMailto(const QString& titel, const QString& sendungID)
{
    auto kod = [](const QString& s) { return QString::fromLatin1(QUrl::toPercentEncoding(s)); };
    return QStringLiteral("mailto:?subject=") + kod(QStringLiteral("TV-Empfehlung")) + QStringLiteral("&body=")
           + kod(QStringLiteral("Hallo")) + QStringLiteral("%0D%0A%0D%0A")
           + kod(QStringLiteral("Mein TV-Tipp: \"") + titel.trimmed().left(25) + QLatin1Char('"')) + QStringLiteral("%0D%0A")
           + kod(sendungID) + QStringLiteral("%0D%0A");
}

QString SuchausdruckZuSQL(const QString& ausdruck, const QString& felder)
{
    const QStringList woerter = ausdruck.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (woerter.isEmpty())
        return QStringLiteral("1=2");
    QStringList und;
    for (QString wort : woerter) {
        wort.remove(QLatin1Char('"'));
        wort.replace(QLatin1Char('\''), QLatin1String("''"));
        wort.replace(QLatin1Char('['), QLatin1String("[[]"));
        wort.replace(QLatin1Char('*'), QLatin1String("[*]"));
        wort.replace(QLatin1Char('?'), QLatin1String("[?]"));
        wort.replace(QLatin1Char('#'), QLatin1String("[#]"));
        QStringList oder;
        for (const QString& feld : felder.split(QLatin1Char(','), Qt::SkipEmptyParts))
            oder << feld.trimmed() + QStringLiteral(" Like '*") + wort + QStringLiteral("*'");
        und << QLatin1Char('(') + oder.join(QStringLiteral(" or ")) + QLatin1Char(')');
    }
    return und.join(QStringLiteral(" and "));
}

QString BildVerkleinern(const QString& quelle, int breite, int hoehe)
{
    static int zaehler = 0;
    QImage bild(quelle);
    if (bild.isNull())
        return quelle;
    const QImage klein = hoehe < 1 ? bild.scaledToWidth(qMax(1, breite), Qt::SmoothTransformation)
                                   : bild.scaledToHeight(hoehe, Qt::SmoothTransformation);
    QDir temp(Plattform::Programmordner());
    temp.mkpath(QStringLiteral("Temp"));
    zaehler = zaehler % 99 + 1;
    const QString ziel = temp.filePath(QStringLiteral("Temp/bild%1.bmp").arg(zaehler, 2, 10, QLatin1Char('0')));
    return klein.save(ziel, "BMP") ? ziel : quelle;
}

}  // namespace Seitentext
