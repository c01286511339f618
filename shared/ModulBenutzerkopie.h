#pragma once
// A per-user copy of a program folder the user cannot write (made by launchgate) names
// the installed folder it follows in a file of its own, so that what starts from the copy
// can reach the installation: the launcher that refreshes the copy, an autostart entry
// that a desktop skips once the installation is gone.
#include <QString>

namespace ModulBenutzerkopie {

// The file in the copy that names the installed folder.
QString HerkunftDatei(const QString& ordner);
// The installed folder a copy follows (without a trailing "/"); empty when the folder is
// no such copy.
QString Installationsordner(const QString& ordner);
// Marks a folder as the copy of an installed one; false (with the reason in fehler) when
// the mark cannot be written.
bool HerkunftSchreiben(const QString& ordner, const QString& installation, QString* fehler = nullptr);

}
