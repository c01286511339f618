#include "guidora/builders/Datenbankrahmen.h"

#include "shared/Einstellungen.h"
#include "shared/ModulDatenbankzugriff.h"

Datenbankrahmen::Datenbankrahmen() : m_db(ModulDatenbankzugriff::DatenbankOeffnen(Einstellungen.DBDatei)) {}

Datenbankrahmen::~Datenbankrahmen()
{
    try {
        Schliessen();
    } catch (...) {
    }
}

Dao::Recordset Datenbankrahmen::Abfrage(const QString& sql)
{
    return ModulDatenbankzugriff::RecordsetOeffnen(m_db, sql, Dao::dbOpenSnapshot, Dao::dbForwardOnly);
}

Dao::Zeilenleser Datenbankrahmen::Zeilen(const QString& sql) { return ModulDatenbankzugriff::ZeilenleserOeffnen(m_db, sql); }

void Datenbankrahmen::Schliessen()
{
    if (m_db && m_db.IstOffen())
        ModulDatenbankzugriff::DBObjektSchliessen(m_db);
}
