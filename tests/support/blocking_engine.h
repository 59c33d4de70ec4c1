// A speech engine that holds its thread at its start until the test opens a gate, as the
// speech-dispatcher engine does while it reads every language's voices. A test whose own
// thread waited on the engine would never open the gate: the wait gives up after a minute
// and says so in GaveUp.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/speaker.h"

struct TEngineGate {
    void Open() {
        std::lock_guard lock(mutex);
        open = true;
        opened.notify_all();
    }
    void Wait() {
        std::unique_lock lock(mutex);
        if (!opened.wait_for(lock, std::chrono::minutes(1), [this] { return open; }))
            gaveUp = true;
    }
    bool GaveUp() {
        std::lock_guard lock(mutex);
        return gaveUp;
    }
    // What the engine was asked, and on which thread.
    std::vector<std::string> Texts() {
        std::lock_guard lock(mutex);
        return texts;
    }
    void Heard(const std::string& text) {
        std::lock_guard lock(mutex);
        texts.push_back(text);
        threads.push_back(std::this_thread::get_id());
    }

    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
    bool gaveUp = false;
    std::vector<std::string> texts;
    std::vector<std::thread::id> threads; // of its start, every request and its end
};

// Says each text at once; no problem.
class TBlockingEngine : public TSpeechEngine {
  public:
    explicit TBlockingEngine(TEngineGate& gate) : gate_(gate) {
        gate_.Wait();
        gate_.Heard("(start)");
    }
    ~TBlockingEngine() override { gate_.Heard("(end)"); }
    std::string Problem() override { return {}; }
    void Say(const std::string& text, std::function<void()> said) override {
        gate_.Heard(text);
        said();
    }
    void Stop() override { gate_.Heard("(stop)"); }

  private:
    TEngineGate& gate_;
};

inline std::function<std::unique_ptr<TSpeechEngine>()> MakeBlockingEngine(TEngineGate& gate) {
    return [&gate] { return std::make_unique<TBlockingEngine>(gate); };
}
