#pragma once
// The open-file dialog with a preset file name.
#include <QString>

namespace ModulDateiAuswählen {
// Filter as cDialogBox takes it; the chosen path, or an empty text when cancelled.
QString DateiAuswaehlen(const QString& Filter = {}, const QString& StartOrdner = {},
                        const QString& Dateiname = {});
}
