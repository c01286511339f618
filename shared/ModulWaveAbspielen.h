#pragma once
// Plays a wave file without waiting, through pw-play, paplay or aplay, whichever is
// present. A file that cannot be played gives silence and a line in the program's log,
// never a default sound or a box.
#include <QString>
#include <QStringList>
#include <functional>

namespace ModulWaveAbspielen {
void WaveAbspielen(const QString& datei);
// The player and its arguments for the file; empty when nothing is to be played.
QStringList Abspielbefehl(const QString& datei);
// A line about sound for the program's log (and standard error); never a box.
void Protokollieren(const QString& text);
// Whether the machine has a sound output: a playback device, or a sound server to play to.
bool AusgabeVorhanden();

// Where sound goes instead of the machine's own output (tests put a recorder in); empty
// functions restore the machine's own.
struct Abspieler {
    std::function<bool()> ausgabeVorhanden;
    // True when the file was handed to a player.
    std::function<bool(const QString& datei)> abspielen;
};
void AbspielerSetzen(Abspieler abspieler);
}
