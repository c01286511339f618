#pragma once
// The window's pictures come from the folder "gifs" of the program folder. Where an
// installation lacks one, a plain stand-in of the same role is drawn once into the
// program's Temp folder, so every control still shows a usable face.
#include <QImage>
#include <QString>

namespace ModulErsatzbilder {
// Full path of the picture: the installed file, else the stand-in (drawn on first use);
// the installed path when no stand-in is known for the name.
QString Bildpfad(const QString& programmPath, const QString& name);
// The picture itself: the installed file, else its stand-in (drawn in memory when it
// cannot be stored); an empty image only for a name without a stand-in.
QImage Bild(const QString& programmPath, const QString& name);
}
