#pragma once
// Add-on programs registered in the registry: reading them at start, offering them in
// the menus and as special buttons, starting them and removing a broken registration.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace ModulAddOns {
// The registry key holding the "AddOns" list and the key of one add-on.
QString AddOnsSchluessel();
QString AddOnSchluessel(const QString& name);
// Reads colAddOns and fills the main window's add-on menus and the add-on buttons.
void AddOnsEinlesen();
// Deletes the add-on's key and its entry in the list.
void AddOnEntfernen(const QString& name);
// Starts the add-on at the position (from 1); nothing for 0 or less.
void AddOnAusMenueStarten(int16_t Index);
// Starts the program; when it cannot be started, offers to remove the add-on.
void AddOnStarten(const QString& programm, const QStringList& argumente, const QString& AddOnName);
// The add-on's program and arguments: the file in the program folder when it names no
// folder, the fixed parameters split as a command line would (never through a shell).
QStringList AddOnBefehl(const QString& ExeDateiname, const QString& ParameterFest);
}
