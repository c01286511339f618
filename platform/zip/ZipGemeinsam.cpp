#include "platform/zip/ZipGemeinsam.h"
#include <QStringList>

namespace Plattform::ZipIntern {

bool MusterPasst(QStringView muster, QStringView text, Qt::CaseSensitivity cs)
{
    qsizetype m = 0, t = 0, stern = -1, merk = 0;
    auto gleich = [cs](QChar a, QChar b) {
        return cs == Qt::CaseSensitive ? a == b : a.toCaseFolded() == b.toCaseFolded();
    };
    while (t < text.size()) {
        if (m < muster.size() && (muster[m] == u'?' || (muster[m] != u'*' && gleich(muster[m], text[t])))) {
            ++m;
            ++t;
        } else if (m < muster.size() && muster[m] == u'*') {
            stern = m++;
            merk = t;
        } else if (stern >= 0) {
            m = stern + 1;
            t = ++merk;
        } else {
            return false;
        }
    }
    while (m < muster.size() && muster[m] == u'*')
        ++m;
    return m == muster.size();
}

QStringList Schritte(const QString& pfad)
{
    QStringList ergebnis;
    for (const QString& s : Schraegstriche(pfad).split(u'/'))
        if (!s.isEmpty() && s != u".")
            ergebnis << s;
    return ergebnis;
}

QByteArray BisNull(const QByteArray& puffer)
{
    const qsizetype null = puffer.indexOf('\0');
    return null < 0 ? puffer : puffer.left(null);
}

}
