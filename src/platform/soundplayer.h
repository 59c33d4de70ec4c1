// The part of the sound service that talks to the sound server (PulseAudio, or PipeWire's
// server for it). It lives in a module of its own (tarnbell_sound.so beside the program),
// loaded on the first sound: a program that plays nothing, and every start-up, goes
// without loading the server's client library. Without a server it stays silent, with one
// message.
#pragma once

#include <chrono>
#include <string>

#include "platform/sound.h"

class TSoundPlayer {
  public:
    virtual ~TSoundPlayer() = default;
    // Plays the .wav file at path (already checked to be whole), once or until Stop, at
    // level.
    virtual void Play(const std::string& path, bool loop, const TSoundLevel& level) = 0;
    virtual void Stop() = 0;
    // Loads the file at path (checked as for Play) and readies its stream, so that its Play
    // starts at once; a sound that plays goes on.
    virtual void Prepare(const std::string& path) = 0;
};

// The volume a sound at level plays with, elapsed after it began: its Volume, on a rising
// line from silence while it fades in. Inline, as the module has none of the library's code.
inline float VolumeAfter(const TSoundLevel& level, std::chrono::milliseconds elapsed) {
    if (elapsed >= level.FadeIn)
        return level.Volume;
    if (elapsed.count() <= 0)
        return 0.0f;
    return level.Volume * float(elapsed.count()) / float(level.FadeIn.count());
}

// The module's one export: extern "C" TSoundPlayer* TarnbellMakeSoundPlayer().
using TMakeSoundPlayer = TSoundPlayer* (*)();
constexpr const char* kMakeSoundPlayerSymbol = "TarnbellMakeSoundPlayer";
