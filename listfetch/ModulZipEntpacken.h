#pragma once
// The one call into the unzip library and its callbacks, which raise the events of
// the unzip object that made the call.
#include "platform/zip/UnzipBibliothek.h"

#include <QStringList>
#include <cstdint>

class cZipEntpacken;

namespace ModulZipEntpacken {

// Lists or extracts with the object's option record and the include and exclude
// names (at most 1023 each). Returns the library's result code. A failure to run the
// call raises its error again with the source "<program>.VBUnzip".
int32_t VBUnzip(cZipEntpacken& cUnzipObject, Plattform::DCL& tDCL, int32_t lNumFiles, const QStringList& sInc,
                int32_t lNumExcFiles, const QStringList& sExc);

}
