#pragma once
// The calendar export command: broadcasts as calendar entries from the user's templates.
#include <QString>

namespace Dao {
class Recordset;
}

namespace ModulKalenderexport {
// The template with the placeholders "[Titel]" … "[Darsteller]" filled from the current
// row of the broadcast query (with its details columns), in their fixed order and
// without regard to case; "[Darsteller]" only when mitDarsteller.
QString VorlageFuellen(const QString& vorlage, const Dao::Recordset& rs, bool mitDarsteller);
}
