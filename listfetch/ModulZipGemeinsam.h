#pragma once
// Small helpers of the two zip modules.
#include <QString>

namespace ModulZipGemeinsam {

// An error inside a callback is skipped: it never reaches the library.
template <class F>
void Geschuetzt(F&& schritt)
{
    try {
        schritt();
    } catch (...) {
    }
}

// The names of the library's lists and questions show "\" between folders, as the callers
// expect; its messages to the user keep the paths as the system writes them.
inline QString Rueckwaerts(QString s) { return s.replace(u'/', u'\\'); }

inline QString BisNull(const QString& s)
{
    const qsizetype null = s.indexOf(QChar(0));
    return null < 0 ? s : s.left(null);
}

// Blanks off both ends (blanks only, not tabs or zero characters).
QString Trim(const QString& s);

}
