#pragma once
// Bringing the listings database, whatever layout it has, to the current schema. Every
// step tests for what it adds, so the run can be repeated; each statement runs through
// the run's error box (Retry, Ignore, Abort).
#include "platform/dao/Dao.h"
#include <QString>

namespace ModulSchema {

// A free column definition; size -1 leaves the engine's default. Settings the engine
// refuses for the type are skipped.
Dao::Field FeldErzeugen(const QString& name, int typ, int groesse = -1, const QString& gueltigkeitstext = {},
                        bool leerErlaubt = true);
// "alter table <t> add column <c> <typ>[(<groesse>)] NULL;" (-1: no size).
void SpalteHinzufuegen(Dao::Database& db, const QString& tabelle, const QString& spalte, const QString& typwort,
                       int groesse);
// Column names compare without regard to case, as the engine compares them.
bool FeldVorhanden(Dao::Database& db, const QString& tabelle, const QString& spalte);
bool TabelleVorhanden(Dao::Database& db, const QString& tabelle);
bool AbfrageVorhanden(Dao::Database& db, const QString& name);

// Opens the database file of this installation through the error box; false when the
// user went on without it.
bool Oeffnen(Dao::Database& db);
void Schliessen(Dao::Database& db);
void NeuOeffnen(Dao::Database& db);
// One statement through the error box.
bool Sql(Dao::Database& db, const QString& sql);

// The database steps up to the saved queries and the registry finder texts (the
// database is closed afterwards).
void DatenbankAnpassen();
// The steps after the settings migration, on the database opened again.
void DatenbankErgaenzen(Dao::Database& db);
// The column KzHDTV of Sendungen.
void KzHDTVAnlegen(Dao::Database& db);

// The first fill of an empty Keywords table from the broadcasts.
void KeywordsFuellen(Dao::Database& db);

}
