#pragma once
// The single-byte Windows-1252 codec of the files exchanged with the servers and of the pages.
#include <QByteArray>
#include <QString>

namespace Plattform {
QString AusCp1252(const QByteArray& bytes);
// Characters the code page cannot hold become "?".
QByteArray ZuCp1252(const QString& text);
QByteArray ZuCp1252(QStringView text);
// The same, appended to bytes already there.
void ZuCp1252Anhaengen(QByteArray& ziel, QStringView text);
// One character.
char ZuCp1252Zeichen(char16_t zeichen);
}
