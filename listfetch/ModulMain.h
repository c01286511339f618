#pragma once
// The start-up of the listings update: command line, settings, single instance, the user
// agent, the update run, saving, the wait for the result window and the closing control
// lines to the main program and the reminder program.
#include <QString>
#include <functional>

namespace ModulMain {

// The switches of the command line into the program state (found anywhere, any case).
void KommandozeileAuswerten(const QString& Kommandozeile);

// The whole life of the process; returns the exit code.
int Main(const QString& Kommandozeile);

// The update run Main hands over to (the show flag); tests put their own in. Empty: the real run.
void UpdatelaufSetzen(std::function<void(bool)> lauf);

// Whether this process holds the program folder's single-instance lock (taken by Main).
enum class Instanz { Gesichert, AndererLauf, Unmoeglich };
// Unmoeglich: the lock file cannot be created (a read-only folder); meldung says so.
Instanz EinzigeInstanzSichern(QString* meldung = nullptr);
void EinzigeInstanzFreigeben();

// Control texts to the running main program; false when it is not running or did not take it.
bool SteuertextAnGuidoraSenden(const QString& Steuertext);

}
