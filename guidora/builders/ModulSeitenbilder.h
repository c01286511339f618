#pragma once
// The pictures the pages name lie in the folder "gifs" of the program folder. Where an
// installation lacks one, a plain stand-in of the same size and role is drawn there once
// (PNG data, which browsers read whatever the file's extension), so a page never shows
// broken pictures. Installed pictures are never touched.
#include <QString>

namespace ModulSeitenbilder {

// Draws the missing stand-ins of the fixed page pictures; later calls in the same program
// folder return at once.
void Bereitstellen(const QString& programmordner);
// The small and large logo of a channel (its SenderZeichen and "<name>_gr.gif"), with
// the channel's short name on them.
void SenderlogoBereitstellen(const QString& programmordner, const QString& senderZeichen, const QString& kurzname);

}
