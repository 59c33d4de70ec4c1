// Synthesises the program's own sounds: the alarms offered in the Settings menu (looped
// while a timer rings) and the click played when the user lets go of the hand.
//
// Every sound is mono, 16-bit, kWavSampleRate samples a second. Each starts and ends on
// a zero sample with a short fade, so that a loop has no click at its seam, peaks below
// full scale and carries no DC offset. The output depends only on this code: no clock,
// no random seed, so generating twice gives the same samples.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// Scales the signal so that its largest magnitude lands at peakDbfs (decibels below full
// scale, at most 0) and rounds it to 16-bit samples. Silence stays silence.
std::vector<int16_t> ToPcm16(std::span<const double> signal, double peakDbfs);

// alarm01: two groups of three short beeps, each group followed by a pause.
std::vector<int16_t> SynthBeepAlarm();
// alarm02: a rising three-note chime of bell-like partials.
std::vector<int16_t> SynthChimeAlarm();
// alarm03: one strike of a low bell with inharmonic partials and a long decay.
std::vector<int16_t> SynthBellAlarm();
// sethand: a short soft tick.
std::vector<int16_t> SynthHandClick();

struct SoundFile {
    std::string_view FileName;
    std::vector<int16_t> (*Synth)();
};

// The sound files that lie beside the executable, in the order they are written.
std::span<const SoundFile> ProjectSounds();
