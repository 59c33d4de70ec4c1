// The voice that says a ringing timer's note: one text at a time, in the user's language,
// through the desktop's speech service (Qt TextToSpeech). The Qt side lives in a module of
// its own (tarnbell_speech.so beside the program), loaded on the first question put to the
// speaker: a program that never speaks loads neither it nor the speech libraries, and never
// reaches the speech service. Tests put a speaker of their own in its place.
#pragma once

#include <functional>
#include <string>

class TSpeaker {
  public:
    virtual ~TSpeaker() = default;
    // Starts saying text, in place of anything said now; said runs once the words are
    // over, or failed, but not after Stop.
    virtual void Say(const std::string& text, std::function<void()> said) = 0;
    // Ends the words at once.
    virtual void Stop() = 0;
    // Why nothing can be said, in a few words ("the speech service could not be reached");
    // empty while the speech service answers.
    virtual std::string Problem() = 0;
};

// The module's one export: extern "C" TSpeaker* TarnbellMakeSpeaker().
using TMakeSpeaker = TSpeaker* (*)();
constexpr const char* kMakeSpeakerSymbol = "TarnbellMakeSpeaker";

// The speaker in use: the module's, loaded on first use.
TSpeaker& Speaker();
// Puts speaker in use (nullptr: the module's again) and answers the one it replaced,
// nullptr for the module's.
TSpeaker* ReplaceSpeaker(TSpeaker* speaker);
