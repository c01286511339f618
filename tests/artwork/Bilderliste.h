#pragma once
// The pictures the build renders, as artwork/bilder.txt lists them, and where it puts them.
#include <QFile>
#include <QRegularExpression>
#include <QSize>
#include <QString>
#include <QTextStream>
#include <map>

inline const QString Installiert = QStringLiteral(QUINTARO_BIN_DIR "/gifs/");

// File name and size of every listed picture.
inline std::map<QString, QSize> Bilderliste()
{
    std::map<QString, QSize> liste;
    QFile f(QStringLiteral(QUINTARO_SOURCE_DIR "/artwork/bilder.txt"));
    if (!f.open(QIODevice::ReadOnly))
        return liste;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString zeile = in.readLine().trimmed();
        if (zeile.isEmpty() || zeile.startsWith(QLatin1Char('#')))
            continue;
        const QStringList teile = zeile.split(QRegularExpression(QStringLiteral("\\s+")));
        if (teile.size() >= 4)
            liste[teile[1]] = QSize(teile[2].toInt(), teile[3].toInt());
    }
    return liste;
}
