#pragma once
// The pictures the pages name lie in the folder "gifs" of the program folder. Where an
// installation lacks one, a plain stand-in of the same size and role is drawn there once
// (PNG data, which browsers read whatever the file's extension), so a page never shows
// broken pictures. Installed pictures are never touched.
#include "shared/cSender.h"

#include <QString>

namespace ModulSeitenbilder {

// Draws the missing stand-ins of the fixed page pictures; later calls in the same program
// folder return at once.
void Bereitstellen(const QString& programmordner);
// The fixed pictures and the small and large logo of each channel (its SenderZeichen and
// "<name>_gr.gif", with the channel's short name on them), as each page asks for them:
// looked at again only when the channels' logo names or the picture folder changed since
// the last look, so that a picture removed from the folder is drawn again.
void SeitenbilderBereitstellen(const QString& programmordner, const SenderListe& sender);

}
