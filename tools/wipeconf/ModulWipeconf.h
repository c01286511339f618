#pragma once
// Removes every stored setting: the programs' registry keys, the reminder program's
// autostart values and guidora.cfg. Asks first unless confirmed on the command line.
#include <QStringList>

namespace ModulWipeconf {

// True when one argument is "/ja" or "/yes" (any case).
bool Bestaetigt(const QStringList& Argumente);

// The keys below HKEY_LOCAL_MACHINE, children before their parents.
QStringList Schluessel();

// Deletes the keys, the autostart values and the settings file of the program folder.
// Raises when the settings file exists and cannot be deleted.
void EinstellungenEntfernen();

// The whole program: decides, asks and deletes.
void Main(const QStringList& Argumente);

}
