#pragma once
// Scaled copies of pictures for the pages, in the temporary folder. A picture is scaled
// and written once per size and reused while its source keeps its time and size and the
// copy is still there as it was written. Every copy has a name of its own ("bild" and a
// counter), so a page never shows another page's picture under a reused name; the
// least recently used copies beyond a few hundred are deleted.
#include <QString>

namespace Bildkopien {

// The copy's path; the source itself when it cannot be read or the copy not written.
// By width when hoehe < 1.
QString Verkleinert(const QString& quelle, int breite, int hoehe, const QString& ordner);

}
