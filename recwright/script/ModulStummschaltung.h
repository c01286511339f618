#pragma once
// The master mute of the speakers: pactl where present, else amixer; without either the
// calls do nothing.
#include <QStringList>
#include <functional>
#include <optional>

namespace ModulStummschaltung {

// Remembers the current mute state and switches mute on.
void PCStummSchalten();
// Puts back the remembered state. Without a prior PCStummSchalten nothing changes, so a
// mute the user set by hand stays.
void PCStummschaltungZuruecksetzen();

// The mixer commands; tests put a fake in. Lesen answers the mute state, or nothing when
// it cannot be read; Setzen switches it.
struct Mixer {
    std::function<std::optional<bool>()> Lesen;
    std::function<void(bool stumm)> Setzen;
};
void MixerSetzen(const Mixer& m);  // empty functions: the system mixer

// Reading of the tools' answers: "Mute: yes" (pactl) and "[off]" on a playback line (amixer).
std::optional<bool> PactlAntwortLesen(const QString& ausgabe);
std::optional<bool> AmixerAntwortLesen(const QString& ausgabe);

}
