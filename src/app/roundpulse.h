// How long a repeating timer's face pulses when a round ends: one play of the alarm sound,
// the length of the .wav file the sound service would play for it (WaveLength), found in
// the program's sound directories as the service finds it. Muted, the face pulses as long
// as it would with sound on: Mute leaves no sound chosen, so the length is that of the
// sound a fresh start chooses. With no whole file to measure, one whole swing of the pulse.
#pragma once

#include <chrono>
#include <string>

// The length for the alarm sound of that base name; empty while sound is muted.
std::chrono::milliseconds RoundPulseLength(const std::string& soundName);
