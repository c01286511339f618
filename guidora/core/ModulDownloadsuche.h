#pragma once
// The new-data search terms' field lists.
#include <QString>

namespace ModulDownloadsuche {
// Every searchable field, the meaning of "(alle)".
QString AlleSuchfelder();
// True when both field lists name the same fields in the same order ("Titel" and
// "Sendung" count as one field).
bool SuchfelderGleich(const QString& Felder1, const QString& Felder2);
}
