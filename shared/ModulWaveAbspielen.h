#pragma once
// Plays a wave file without waiting, through pw-play, paplay or aplay, whichever is
// present. A play that fails (a file that cannot be read, no player, a player that cannot
// start, ends with an error or does not end within the sound's length and a few seconds)
// gives the system beep and a line in the program's log, never a box.
#include <QString>
#include <QStringList>
#include <functional>

namespace ModulWaveAbspielen {
void WaveAbspielen(const QString& datei);
// The player and its arguments for the file; empty when nothing is to be played.
QStringList Abspielbefehl(const QString& datei);
// How long a player may take for the file before it is ended, in whole seconds as
// milliseconds: the sound's length and a few seconds more.
int SpielgrenzeMs(const QString& datei);
// A line about sound for the program's log (and standard error); never a box.
void Protokollieren(const QString& text);
// The line for a sound file that could not be played: why, and that the system beep sounds instead.
void SystemtonStatt(const QString& grund, const QString& datei);
// Whether the machine has a sound output: a playback device, or a sound server to play to
// (an installed player alone is none).
bool AusgabeVorhanden();
// The system beep, where no sound file can be played.
void Systemton();

// Where sound goes instead of the machine's own output (tests put a recorder in); empty
// functions restore the machine's own.
struct Abspieler {
    std::function<bool()> ausgabeVorhanden;
    // True when the file was handed to a player.
    std::function<bool(const QString& datei)> abspielen;
    std::function<void()> systemton;
};
void AbspielerSetzen(Abspieler abspieler);
}
