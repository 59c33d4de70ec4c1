// The voice that says a ringing timer's note: one text at a time, in the user's language,
// through the desktop's speech service (Qt TextToSpeech). The Qt side lives in a module of
// its own (tarnbell_speech.so beside the program), loaded when the speaker is first started:
// a program that never speaks loads neither it nor the speech libraries, and never reaches
// the speech service. The engine is made, asked and ended on a thread of its own, as its
// start reads every language's voices from the service (a second and more) and each of its
// calls waits on the service's answer: the program's own thread never waits on it. Tests
// put a speaker of their own in its place.
#pragma once

#include <functional>
#include <memory>
#include <string>

// What the program's thread asks; every answer comes on that thread, from its event loop.
class TSpeaker {
  public:
    virtual ~TSpeaker() = default;
    // Starts the engine, unless started or starting; started runs once it has started or
    // failed to (at once when it has).
    virtual void Start(std::function<void()> started) = 0;
    // Whether the engine has started or failed to.
    virtual bool Started() = 0;
    // Why nothing can be said, in a few words ("the speech service could not be reached");
    // empty while the engine can speak, and while it starts.
    virtual std::string Problem() = 0;
    // Starts saying text, in place of anything said now; said runs once the words are
    // over, or failed, but not after Stop nor after other words began.
    virtual void Say(const std::string& text, std::function<void()> said) = 0;
    // Ends the words.
    virtual void Stop() = 0;
};

// The speech service itself, made, asked and ended on the speaker's thread alone: any of
// its calls may block. said runs on that thread.
class TSpeechEngine {
  public:
    virtual ~TSpeechEngine() = default;
    virtual std::string Problem() = 0;
    virtual void Say(const std::string& text, std::function<void()> said) = 0;
    virtual void Stop() = 0;
};

// The module's one export: extern "C" TSpeechEngine* TarnbellMakeSpeechEngine().
using TMakeSpeechEngine = TSpeechEngine* (*)();
constexpr const char* kMakeSpeechEngineSymbol = "TarnbellMakeSpeechEngine";

// A speaker whose engine make makes on a thread of its own once started, the requests
// queued to it in order. The thread ends with the application or the speaker, whichever
// goes first, after the engine.
std::unique_ptr<TSpeaker> MakeThreadedSpeaker(std::function<std::unique_ptr<TSpeechEngine>()> make);

// The speaker in use: the module's, loaded on its thread once started.
TSpeaker& Speaker();
// Puts speaker in use (nullptr: the module's again) and answers the one it replaced,
// nullptr for the module's.
TSpeaker* ReplaceSpeaker(TSpeaker* speaker);
