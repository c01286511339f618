#pragma once
// The first settings file: when guidora.cfg is missing, an array is filled from the
// registry values of an older version (or the slot table's initial values) and written.
#include "platform/core/Variant.h"

namespace ModulEinstellungenMigration {

// The array as the registry gives it; every read runs through the run's error box.
Variant EinstellungsarrayAusRegistry();
// Writes the file from the registry when none exists; true when it wrote one.
bool EinstellungenMigrieren();

}
