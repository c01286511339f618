#pragma once
// The standing schema of the listings database tvdaten.mdb: its tables, indexes, saved
// queries and version rows. Each routine creates one part the way the set-up creates
// it, so that the upgrade can call the same routines for what an older file lacks.
#include "platform/dao/Dao.h"
#include <QString>

namespace ModulDatenbankSchema {

constexpr int SpaltenSendungen = 43;
constexpr int SpaltenSender = 14;
constexpr int SpaltenMarkierungen = 16;

// Jet texts of the saved queries.
QString SQLFavoritensender();
QString SQLFinderBasis();
QString SQLTVDaten();

// Tables as first created. Informationen gets its two version rows. Markierungen and
// Sender get their first columns (up to Optionen and Favorit); SpaltenErgaenzen adds
// the later ones. Sendungen has 42 columns with its indexes; KzHDTV comes with
// SpaltenErgaenzen.
void InformationenAnlegen(Dao::Database& db);
void MarkierungenAnlegen(Dao::Database& db);
void KeywordsAnlegen(Dao::Database& db);
void SenderAnlegen(Dao::Database& db);
void SendungenAnlegen(Dao::Database& db);
void SendungenDetailsAnlegen(Dao::Database& db);
// Adds the later columns of Markierungen, Sender and Sendungen that are missing, with
// the statements the upgrade uses.
void SpaltenErgaenzen(Dao::Database& db);
// Creates the saved query of that name with its text when it is missing.
void AbfrageAnlegen(Dao::Database& db, const QString& name);

// Creates what is missing of the current schema (tables, columns, indexes, queries).
void SchemaAnlegen(Dao::Database& db);
// The indexes over channel and start and over the channel key. Creates what is missing.
void SuchindizesAnlegen(Dao::Database& db);
// The text index SendungenSuche: one row per broadcast text over the searched columns of
// Sendungen and SendungenDetails, the broadcasts' numbers in SendungenSuchePos. Triggers keep it
// in step with every writer in the same statement; the search uses it where it exists.
// True when it exists with a row for every broadcast and no notes left; otherwise
// TextindexAnlegen builds it anew from the rows (some seconds on a big database).
bool TextindexVollstaendig(Dao::Database& db);
void TextindexAnlegen(Dao::Database& db);
// For an import: called in its open transaction before its rows are written, the
// row-by-row triggers give way to ones that only note what the transaction touches;
// TextindexNachfuehren, called before the commit, brings the index up to date in bulk,
// reindexing only texts that changed, and puts the row-by-row triggers back. Notes left by
// an earlier transaction are kept and taken in too; into an empty index over a table that
// held no row nothing is noted, as the upkeep then takes every row. True when the index
// holds no text yet: a first fill may then leave the notes through several transactions
// and go in at once after the last (meanwhile the search does without the index).
bool TextindexSammeln(Dao::Database& db);
void TextindexNachfuehren(Dao::Database& db);

// Creates a new database file with the current schema (3204 when it exists).
void LeereDatenbankErzeugen(const QString& pfad);

}
