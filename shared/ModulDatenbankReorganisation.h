#pragma once
// Finding the listings database file, and repairing and compacting it through a copy
// that replaces the file only while no other program has it open.
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Variant.h"
#include <QString>
#include <functional>

namespace ModulDatenbankReorganisation {

// Settings index 1, then the registry value DBDatei, then tvdaten.mdb in the program
// folder. A configured path is returned without checking it. Error 1 (source
// "FindDatenbankdatei") when none is found.
QString FindDatenbankdatei();

// Repairs the file and compacts it into "<pfad>.cmp", which then takes the file's place;
// a missing file is left alone. A failing step asks Retry/Cancel in the reorganisation box:
// Retry runs the step again, Cancel raises the error with the program's file name as source.
// Whatever fails, the database file stays whole.
Variant DatenbankReorganisieren(const QString& pfad);

// The text of the reorganisation box for an error.
QString Reorganisationsfehlertext(long nummer, const QString& beschreibung);

// Takes the file to itself, compacts it into the copy and renames the copy over the file.
// 3045 while another connection, of any program, has the file open; the copy is then
// removed. A failed rename raises UmbenennenFehlgeschlagen; the old file is untouched.
void VerdichtenUndErsetzen(const QString& pfad, const QString& kopie);

// Raised by VerdichtenUndErsetzen when the copy could not take the file's place.
class UmbenennenFehlgeschlagen : public Laufzeitfehler {
public:
    using Laufzeitfehler::Laufzeitfehler;
};

// For tests: the rename of the copy over the file (default: rename(2), atomic). An empty
// function restores the default.
void UmbenennerSetzen(std::function<bool(const QString& von, const QString& nach)> umbenenner);

}
