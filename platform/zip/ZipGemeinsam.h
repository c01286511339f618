#pragma once
// Helpers shared by the unzip and the zip calls.
#include <QString>
#include <QStringView>
#include <ctime>

namespace Plattform::ZipIntern {

// Name pattern with "*" (any run) and "?" (one character), matched against the whole text.
bool MusterPasst(QStringView muster, QStringView text, Qt::CaseSensitivity cs);
inline bool HatJoker(const QString& s) { return s.contains(u'*') || s.contains(u'?'); }

// "\" counts as a folder separator in stored names, as archives from Windows use it.
inline QString Schraegstriche(QString s) { return s.replace(u'\\', u'/'); }

// The stored path's steps without empty and "." steps.
QStringList Schritte(const QString& pfad);

// ANSI bytes of a password, cut at the first zero byte.
QByteArray BisNull(const QByteArray& puffer);

}
