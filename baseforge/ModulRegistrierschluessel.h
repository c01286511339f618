#pragma once
// The registry keys of the older versions that the set-up reads and corrects.
#include <QString>

namespace Schluessel {
inline const QString Gemeinsames = QStringLiteral("Software\\Ornavel\\Guidora\\Gemeinsames");
inline const QString Guidora = QStringLiteral("Software\\Ornavel\\Guidora\\Guidora");
inline const QString FreshKick = QStringLiteral("Software\\Ornavel\\Guidora\\FreshKick");
inline const QString Finder = QStringLiteral("Software\\Ornavel\\Guidora\\Guidora\\Finder");
inline const QString Termine = QStringLiteral("Software\\Ornavel\\Guidora\\Nudgebell\\Termine");
}
