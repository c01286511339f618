#pragma once
// The one call into the zip library and its callbacks, which raise the events of the
// zip object that made the call.
#include "platform/zip/ZipBibliothek.h"

#include <QStringList>
#include <cstdint>

class cZipErstellen;

namespace ModulZipErstellen {

// Runs the library with the object's options and at most 1022 specifications (more
// raise error 9); returns the library's result code, 0 for success.
int32_t ZipBibliothekAufrufen(cZipErstellen& cZipObject, Plattform::ZPOPT& tZPOPT, const QStringList& sSpecs,
                              int32_t lAnzahl);

}
