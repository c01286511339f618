#pragma once
// Plays a wave file without waiting, through paplay or aplay where present. A file that
// cannot be played gives silence, never a default sound or an error.
#include <QString>
#include <QStringList>

namespace ModulWaveAbspielen {
void WaveAbspielen(const QString& datei);
// The player and its arguments for the file; empty when nothing is to be played.
QStringList Abspielbefehl(const QString& datei);
}
