#include "ModulInfDateiGrundbefehle.h"
#include "shared/ModulJokerErsetzen.h"

namespace ModulInfDateiGrundbefehle {
namespace {

bool IstLeer(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

QString LeerUndTabsEntfernen(const QString& text)
{
    qsizetype a = 0, e = text.size();
    while (a < e && IstLeer(text[a]))
        ++a;
    while (e > a && IstLeer(text[e - 1]))
        --e;
    return text.mid(a, e - a);
}

}  // namespace

QString InfKommentarAbschneiden(const QString& zeile)
{
    qsizetype pos = -1;
    for (;;) {
        pos = zeile.indexOf(QLatin1Char('\''), pos + 1);
        if (pos < 0)
            return zeile;
        // An apostrophe after an odd number of double quotes stands inside a quoted part.
        if (ModulJokerErsetzen::AnzahlVorkommen(zeile.left(pos + 1), QStringLiteral("\"")) % 2 == 0)
            return zeile.left(pos);
    }
}

QString GetInfSchluessel(const QString& zeile)
{
    const qsizetype gleich = zeile.indexOf(QLatin1Char('='));
    if (gleich < 0)
        return {};
    return LeerUndTabsEntfernen(zeile.left(gleich)).toLower();
}

QString GetInfWert(const QString& zeile)
{
    const qsizetype gleich = zeile.indexOf(QLatin1Char('='));
    if (gleich < 0)
        return {};
    QString wert = LeerUndTabsEntfernen(zeile.mid(gleich + 1));
    if (wert.startsWith(QLatin1Char('"'))) {
        wert.remove(0, 1);
        if (wert.endsWith(QLatin1Char('"')))
            wert.chop(1);
    }
    return wert;
}

}
