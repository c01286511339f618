// The Jet SQL translator: finder texts, update statements and the users' own queries.
#include "Fuzzhilfen.h"
#include "platform/jet/JetSql.h"

void Lesen(const uint8_t* daten, size_t groesse)
{
    const QString sql = QString::fromUtf8(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    Jet::CacheLeeren();
    try {
        (void)Jet::Parameter(sql);
    } catch (const Laufzeitfehler& e) {
        if (e.Beschreibung.isEmpty())
            std::abort();
    }
    (void)Jet::Uebersetzen(sql);
}
