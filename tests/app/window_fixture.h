// A main window built offscreen with every outside service replaced: a fixed screen, a
// clock the test moves, a sound service that records, message boxes that record and
// answer, a fixed random draw, a recording URL opener, note editor, notifier and taskbar.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/comment.h"
#include "app/mainwindow.h"
#include "app/timerslot.h"
#include "app/windowsettings.h"
#include "desktop/launcherentry.h"
#include "desktop/notifier.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/screenmetrics.h"
#include "platform/sound.h"
#include "platform/urlopener.h"

// Work area 1040 high under a 1920 x 1080 screen, chrome 50: ladder 172, 215, 258, 302,
// 345, 388 with the default step 1. Tests may move the screen and its work area.
class TFixedScreen : public TScreenMetrics {
  public:
    TRect WorkArea() const override { return workArea; }
    TPoint ScreenOrigin() const override { return origin; }
    int32_t ScreenWidth() const override { return 1920; }
    int32_t ScreenHeight() const override { return 1080; }
    int32_t CaptionHeight() const override { return 22; }
    int32_t FrameHeight() const override { return 4; }
    int32_t MenuHeight() const override { return 20; }
    TRect workArea{0, 40, 1920, 1080};
    TPoint origin;
};

class TTestClock : public TClock {
  public:
    std::chrono::nanoseconds Now() const override { return now; }
    std::chrono::nanoseconds now = std::chrono::hours(100);
};

struct TSoundRequest {
    std::string Name; // empty for a stop
    uint32_t Flags = 0;
    bool Stop = false;
    TSoundLevel Level = {};
    friend bool operator==(const TSoundRequest&, const TSoundRequest&) = default;
};

class TRecordingSound : public TSoundService {
  public:
    void Play(const std::string& name, uint32_t flags) override {
        requests.push_back({name, flags, false});
    }
    void PlayAtLevel(const std::string& name, uint32_t flags, const TSoundLevel& level) override {
        requests.push_back({name, flags, false, level});
    }
    void Stop() override { requests.push_back({"", 0, true}); }
    void Prepare(const std::string& name) override { prepared.push_back(name); }
    std::vector<TSoundRequest> requests;
    std::vector<std::string> prepared;
};

// Records the notices shown and withdrawn, and which are shown now, by key.
class TRecordingNotifier : public TNotifier {
  public:
    void Show(int32_t key, const TNotice& notice) override {
        shows.push_back({key, notice});
        showing[key] = notice;
    }
    void Withdraw(int32_t key) override {
        withdrawals.push_back(key);
        showing.erase(key);
    }
    std::vector<std::pair<int32_t, TNotice>> shows;
    std::vector<int32_t> withdrawals;
    std::map<int32_t, TNotice> showing;
};

inline std::ostream& operator<<(std::ostream& out, const TLauncherProgress& progress) {
    return out << "{progress " << progress.Progress << (progress.ProgressVisible ? " shown" : "")
               << ", count " << progress.Count << (progress.CountVisible ? " shown" : "")
               << (progress.Urgent ? ", urgent" : "") << "}";
}

// Records every Update the taskbar entry is sent.
class TRecordingTaskbar : public TLauncherSender {
  public:
    void Send(const TLauncherProgress& progress) override { sent.push_back(progress); }
    std::vector<TLauncherProgress> sent;
};

// Records what the window asks of the settings, with the slot count at that moment.
class TRecordingSettings : public TWindowSettings {
  public:
    void BuildAlarmList(TF_Main&) override { calls.push_back({"build", SlotCount}); }
    void ReadSettings(TF_Main&) override { calls.push_back({"read", SlotCount}); }
    void WriteSettings(TF_Main&) override { calls.push_back({"write", SlotCount}); }
    std::vector<std::pair<std::string, int32_t>> calls;
};

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ReplaceScreenMetrics(&screen);
        ReplaceClock(&clock);
        ReplaceSoundService(&sound);
        ReplaceNotifier(&notifier);
        ReplaceLauncherSender(&taskbar);
        ReplaceWindowSettings(&settings);
        ReplaceRandom([this](int32_t) { return draw; });
        ReplaceMessageBox([this](const TMessageRequest& request) {
            messages.push_back(request);
            return answer;
        });
        ReplaceUrlOpener([this](const std::string& url) { openedUrls.push_back(url); });
        ReplaceNoteEditor([this](const std::string& setText, const std::string& note) {
            noteDialogs.push_back({setText, note});
            return noteAnswer;
        });
        Application.SetName("Tarnbell");
        Application.SetTitle("Tarnbell");
    }

    void TearDown() override {
        form.reset();
        ReplaceNoteEditor({});
        ReplaceUrlOpener({});
        ReplaceMessageBox({});
        ReplaceRandom({});
        ReplaceWindowSettings(nullptr);
        ReplaceLauncherSender(nullptr);
        ReplaceNotifier(nullptr);
        ReplaceSoundService(nullptr);
        ReplaceClock(nullptr);
        ReplaceScreenMetrics(nullptr);
    }

    // Builds the window: start-up runs in the constructor.
    void MakeWindow() { form = std::make_unique<TF_Main>(); }

    // Sound on with the alarm "alarm01", as choosing it in the Settings menu leaves it.
    void TurnSoundOn() {
        auto* item = new QAction("alarm01", form->SoundGroup);
        item->setCheckable(true);
        item->setChecked(true);
        AlarmSoundName = "alarm01";
    }

    // Sets a slot's time as the hand drag does: digit labels, then scSet.
    void SetTime(int32_t slot, int32_t hours, int32_t minutes, int32_t seconds) {
        SetSlotDigits(Slots[slot], hours, minutes, seconds);
        ApplySlotCommand(Slots[slot], scSet);
    }

    void ClickRun(int32_t slot) { form->B_Run0Click(Slots[slot].RunButton); }

    void Advance(std::chrono::nanoseconds by) { clock.now += by; }

    // One tick of the slot's timer, by after the clock's present time.
    void Tick(int32_t slot, std::chrono::nanoseconds by = std::chrono::seconds(1)) {
        Advance(by);
        form->T_CountTimer0Timer(Slots[slot].CountTimer);
    }

    std::string Digits(int32_t slot) const {
        const TTimerSlot& s = Slots[slot];
        return s.HoursLabel->Caption() + ":" + s.MinutesLabel->Caption() + ":" +
               s.SecondsLabel->Caption();
    }

    // Starts slot with a time of seconds and ticks it past zero: it rings.
    void MakeRing(int32_t slot, int32_t seconds = 1) {
        SetTime(slot, 0, 0, seconds);
        ClickRun(slot);
        Tick(slot, std::chrono::seconds(seconds));
    }

    TFixedScreen screen;
    TTestClock clock;
    TRecordingSound sound;
    TRecordingNotifier notifier;
    TRecordingTaskbar taskbar;
    TRecordingSettings settings;
    int32_t draw = 50; // no banner
    int answer = kIdYes;
    std::vector<TMessageRequest> messages;
    std::vector<std::string> openedUrls;
    std::vector<std::pair<std::string, std::string>> noteDialogs;
    std::optional<std::string> noteAnswer;
    std::unique_ptr<TF_Main> form;
};
