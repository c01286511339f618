#pragma once
// Typed registry values: integers as DWORD, texts with their terminating NUL, booleans
// as "typboolean:true"/"typboolean:false", dates as "typdate:" and the 14-digit timestamp.
// No operation raises an error of its own or shows a message; each reports through its
// result (the one error that can leave a read is the date parser's for an unreadable
// "typdate:" value). A damaged store answers false and stays as it is
// (Plattform::RegLetzterFehler() says why).
#include "platform/core/Variant.h"
#include "platform/registry/Registrierungsspeicher.h"
#include <QString>

namespace ModulRegistrierung {

// True when the key can be opened for reading.
bool RegSchluesselVorhanden(HKEY wurzel, const QString& schluessel);
// True only when the key did not exist and was created now.
bool RegSchluesselAnlegen(HKEY wurzel, const QString& schluessel, const QString& klasse);
// True when the key exists and the value was stored. Kinds that cannot be stored
// (floating point, currency, byte, empty, null, arrays) store nothing and return false.
// Does not create a missing key.
bool RegWertSchreiben(HKEY wurzel, const QString& schluessel, const QString& wertname, const Variant& wert);
// True when the key was deleted (a key with sub-keys is not).
bool RegSchluesselLoeschen(HKEY wurzel, const QString& schluessel);
bool RegWertLoeschen(HKEY wurzel, const QString& schluessel, const QString& wertname);
// True when key and value were found; wert then holds the value (texts, booleans, dates,
// 32-bit integers). Values of other stored types leave wert as it was and still return
// true; on false wert is untouched, so a preset default stays. roh gives every text
// value as stored, prefix included.
bool RegWertLesen(HKEY wurzel, const QString& schluessel, const QString& wertname, Variant& wert, bool roh = false);

// A text value under HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Run is what
// starts a program at log-on, so it is mirrored into the desktop's autostart folder: writing
// it writes "$XDG_CONFIG_HOME/autostart/<value name in lower case>.desktop" with the same
// command line (a write whose entry cannot be made is undone and fails), deleting it removes
// that entry.
QString AutostartDatei(const QString& wertname);
// The program an entry starts for a command line as the Run value holds it: its full path
// when it exists (a per-user copy's program named in the installation it follows), named
// again by the entry's TryExec line.
QString AutostartProgramm(const QString& befehlszeile);
// The entry's Exec line for a command line as the Run value holds it.
QString AutostartBefehl(const QString& befehlszeile);

}
