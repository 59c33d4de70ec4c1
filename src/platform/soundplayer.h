// The part of the sound service that needs Qt Multimedia. It lives in a module of its own
// (tarnbell_sound.so beside the program), loaded on the first sound: a program that plays
// nothing, and every start-up, goes without loading the multimedia libraries.
#pragma once

#include <string>

class TSoundPlayer {
  public:
    virtual ~TSoundPlayer() = default;
    // Plays the .wav file at path (already checked to be whole), once or until Stop.
    virtual void Play(const std::string& path, bool loop) = 0;
    virtual void Stop() = 0;
    // Loads the file at path (checked as for Play), so that its Play starts at once, unless
    // a sound plays.
    virtual void Prepare(const std::string& path) = 0;
};

// The module's one export: extern "C" TSoundPlayer* TarnbellMakeSoundPlayer().
using TMakeSoundPlayer = TSoundPlayer* (*)();
constexpr const char* kMakeSoundPlayerSymbol = "TarnbellMakeSoundPlayer";
