#pragma once
// Corrections of values an older version left behind, in the registry and the settings
// file, and the default finders. Each changes only what still has the old form.
#include <QString>

namespace ModulKorrekturen {

// The installed version's text sorts before "500" (compared character by character).
bool VorVersion500(const QString& version);

// Channel order list: "RTL2" becomes "RTL II".
void SenderreihenfolgeKorrigieren();
// Download method, dial-up mode, finder words, legacy download values, calendar text.
void RegistryKorrigieren(const QString& installierteVersion);
// A registry finder's SQL text with the renamed rating words and without the old sort column;
// the Sci-Fi finder without a genre condition gets the standard text.
QString FindertextKorrigieren(const QString& name, const QString& sql);
QString SciFiFindertext();

// Writes the default finders when none exist; with version "504" the overview finders' texts.
void FinderAnlegen(const QString& installierteVersion);

// Old configuration file names and files.
void KonfigurationsdateienKorrigieren();

// Finder texts written for the old single table: read FinderBasis and Beginn instead.
QString FindertextAnpassen(const QString& name, const QString& sql);
void RegistryFindertexteAnpassen();

// The overview finders of the settings file: the exact old text becomes the new one.
void UebersichtFinderAktualisieren();

}
