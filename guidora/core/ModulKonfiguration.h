#pragma once
// The settings record's defaults, and loading and saving the whole configuration:
// the settings file guidora.cfg, the favourite channels in table Sender and the
// registry values the other programs read.
#include <QString>
#include <functional>

namespace ModulKonfiguration {

// Every setting to its default, and the run-time values (shown day, chosen channel,
// data range, temporary folder…). Needs ModulMain::ProgrammPath. Keeps
// SendungsOptionenInKurzForm, the window position and size and the collections.
void Voreinstellungen();

// Fills the record from the settings file (nothing to read without one), then checks
// what the program cannot run with. A refused question ends the program at once
// (raises SofortBeenden).
void KonfigurationLaden();

// Writes the record: favourites into table Sender, the settings array, the registry.
void KonfigurationSpeichern();
// The same for a save the user's action goes on after (a menu entry, a start): a failure
// is shown in the error window ("Die Einstellungen konnten nicht gespeichert werden: …")
// instead of leaving the handler; false then.
bool KonfigurationSpeichernGemeldet(const QString& ort);

// The look's special-button table procedure for GUIName (lower case): "quintaro4" or
// "quintaro5"; other names call none.
void SpezialButtonTabelleDesLooks();

// Raised where a refused question ends the program at once, without saving; the
// start-up returns "end" when it meets it.
struct SofortBeenden {};

// The screen width the look check uses (tests; empty: the primary screen's).
void BildschirmbreiteSetzen(std::function<int()> breite);

// The registry key of the main program's values and its sub-keys.
QString RegistrierSchluessel(const QString& unterschluessel);

}
