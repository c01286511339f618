#include "guidora/core/ModulTextfunktionen.h"

#include "platform/core/Cp1252.h"
#include "platform/core/Laufzeitfehler.h"
#include "shared/ModulGrundbefehle.h"

namespace ModulTextfunktionen {

using ModulTextZeile2CollectionArray::LeerzeichenTrimmen;

QString TextZuHex(const QString& Text)
{
    return QString::fromLatin1(Plattform::ZuCp1252(Text).toHex().toUpper());
}

namespace {
int HexWert(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}
}

QString HexZuText(const QString& Text)
{
    QByteArray bytes;
    const qsizetype n = Text.size() / 2;
    bytes.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        const int hoch = HexWert(Text[2 * i]);
        const int tief = HexWert(Text[2 * i + 1]);
        if (hoch < 0 || tief < 0)
            throw Laufzeitfehler(Fehlernummer::TypenUnvertraeglich);
        bytes.append(static_cast<char>(hoch * 16 + tief));
    }
    return Plattform::AusCp1252(bytes);
}

QString TrennstelleSuchen(const QString& Text, int32_t& Pos)
{
    const qsizetype laenge = Text.size();
    auto suche = [&](QChar c) {
        const qsizetype i = Text.indexOf(c, Pos);  // from the character after Pos
        return i < 0 ? laenge + 1 : i + 1;
    };
    qsizetype b = suche(QLatin1Char(' '));
    const qsizetype s = suche(QLatin1Char('/'));
    const qsizetype h = suche(QLatin1Char('-'));
    if (s < b)
        b = s;
    if (h < b)
        b = h;
    QString stueck;
    if (b <= laenge) {
        stueck = Text.mid(Pos - 1, b - Pos + 1);
        Pos = static_cast<int32_t>(b + 1);
    } else {
        stueck = Text.mid(Pos - 1);
        Pos = static_cast<int32_t>(laenge + 1);
    }
    return stueck;
}

namespace {
// Splits an over-wide text into lines character by character; the rest stays in kandidat.
void Zeichenweise(QString& kandidat, const Textbreite& breite, float max, TextListe& zeilen)
{
    while (kandidat.size() >= 2 && breite(LeerzeichenTrimmen(kandidat)) > max) {
        qsizetype n = 0;
        for (qsizetype k = 2; k <= kandidat.size(); ++k) {
            if (breite(LeerzeichenTrimmen(kandidat.left(k))) > max) {
                n = k;
                break;
            }
        }
        if (n == 0)
            break;
        // A blank cut off in front of a character makes no line.
        if (const QString teil = LeerzeichenTrimmen(kandidat.left(n - 1)); !teil.isEmpty())
            zeilen.Add(teil);
        kandidat = kandidat.mid(n - 1);
    }
}
}

TextListe TextUmbrechen(const QString& Text, const Textbreite& breite, float Breite)
{
    TextListe zeilen;
    QString zeile;
    int32_t pos = 1;
    while (pos <= Text.size()) {
        QString kandidat = zeile + TrennstelleSuchen(Text, pos);
        if (breite(LeerzeichenTrimmen(kandidat)) > Breite) {
            // Leading blanks alone make no line of their own.
            if (const QString fertig = LeerzeichenTrimmen(zeile); !fertig.isEmpty()) {
                zeilen.Add(fertig);
                kandidat = kandidat.mid(zeile.size());
            }
            // The piece alone may still be too wide, also behind other words: left whole it
            // would run into the next column.
            Zeichenweise(kandidat, breite, Breite, zeilen);
        }
        zeile = kandidat;
    }
    Zeichenweise(zeile, breite, Breite, zeilen);
    zeile = LeerzeichenTrimmen(zeile);
    if (!zeile.isEmpty())
        zeilen.Add(zeile);
    return zeilen;
}

QString LeerzeichenZuNbsp(const QString& Text)
{
    const QString nbsp = QStringLiteral("&nbsp;");
    QString t;
    for (qsizetype i = 0; i < Text.size() && i < 6; ++i)
        t += Text[i] == QLatin1Char(' ') ? nbsp : QString(Text[i]);
    t += Text.mid(6);
    if (t.size() >= 2 && t[t.size() - 2] == QLatin1Char(' '))
        t.replace(t.size() - 2, 1, nbsp);
    return t;
}

QString GetSeitenname(const QString& adresse)
{
    QString name = ModulGrundbefehle::GetDateiname(adresse).toLower();
    const qsizetype raute = name.indexOf(QLatin1Char('#'));
    if (raute >= 0)
        name.truncate(raute);
    return name;
}

}
