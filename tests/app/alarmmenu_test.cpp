// The alarm's tuning in the Settings menu, alarm.dat, and the alarm's sound as it shapes it:
// volume, the fade-in and the silence after the tuned time, timed on the test's clock by
// calling the silence timer's handler.
#include "app/alarmmenu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/alarmsound.h"
#include "app/alarmtuning.h"
#include "app/soundsettings.h"
#include "platform/timer.h"
#include "window_fixture.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr uint32_t kPreview = kSndAsync | kSndNoDefault;
constexpr uint32_t kAlarm = kSndAsync | kSndNoDefault | kSndLoop;
const TSoundRequest kStop{"", 0, true};

class AlarmMenuTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        dir = fs::temp_directory_path() /
              ("tarnbell-alarmmenu-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        MakeWindow();
        AppDir = dir.string() + "/"; // alarm.dat goes here, not beside the test program
        TurnSoundOn();
    }
    void TearDown() override {
        WindowTest::TearDown();
        fs::remove_all(dir);
    }

    std::string Kept() const {
        std::ifstream in(dir / "alarm.dat", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void Keep(const std::string& text) const {
        std::ofstream(dir / "alarm.dat", std::ios::binary) << text;
    }
    std::vector<std::string> Texts(const char* menu) const {
        std::vector<std::string> texts;
        for (const QAction* item : form->findChild<QMenu*>(menu)->actions())
            texts.push_back(item->text().toStdString());
        return texts;
    }
    void Tune(const TAlarmTuning& tuning) { SetAlarmTuning(tuning); }
    // The silence timer's tick, by after the clock's present time.
    void SilenceTick(std::chrono::nanoseconds by) {
        Advance(by);
        AlarmSilenceTimerTimer();
    }

    fs::path dir;
};

TEST_F(AlarmMenuTest, OffersTheChoicesBelowTheSizesCheckedAsTheDefaults) {
    EXPECT_EQ(Texts("MI_AlarmVolume"), (std::vector<std::string>{"25 %", "50 %", "75 %", "100 %"}));
    EXPECT_EQ(Texts("MI_SilenceAfter"),
              (std::vector<std::string>{"1 min", "5 min", "10 min", "&Never"}));
    EXPECT_TRUE(AlarmVolumeItem(*form, 100)->isChecked());
    EXPECT_TRUE(AlarmVolumeItem(*form, 100)->actionGroup()->isExclusive());
    EXPECT_FALSE(AlarmLouderItem(*form)->isChecked());
    EXPECT_TRUE(AlarmLouderItem(*form)->isCheckable());
    EXPECT_TRUE(SilenceAfterItem(*form, kNeverSilent)->isChecked());
    EXPECT_TRUE(SilenceAfterItem(*form, 1)->actionGroup()->isExclusive());

    const QList<QAction*> items = form->MI_Set->actions();
    const qsizetype louder = items.indexOf(AlarmLouderItem(*form));
    EXPECT_EQ(items[louder - 1]->text(), "Alarm &volume");
    EXPECT_EQ(items[louder + 1]->text(), "Silence &after");
    EXPECT_GT(louder, items.indexOf(form->MI_SizeDec));
    EXPECT_LT(louder, items.indexOf(form->MI_SetPanel));
    EXPECT_TRUE(items[items.indexOf(form->MI_SetPanel) - 1]->isSeparator());
}

// A new volume is heard at once, in a preview of the chosen sound at that volume.
TEST_F(AlarmMenuTest, EveryVolumeIsPreviewedAtItsLevelAndKept) {
    for (const int32_t percent : {25, 50, 75, 100}) {
        sound.requests.clear();
        AlarmVolumeItem(*form, percent)->trigger();
        const TSoundRequest preview{"alarm01", kPreview, false, {float(percent) / 100.0f, 0ms}};
        EXPECT_EQ(sound.requests, std::vector<TSoundRequest>{preview}) << percent;
        EXPECT_EQ(Kept(),
                  "Volume=" + std::to_string(percent) + "\nGraduallyLouder=0\nSilenceAfter=0\n");
        EXPECT_EQ(CurrentAlarmTuning().Volume, percent);
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(AlarmMenuTest, MutedVolumeIsKeptWithoutAPreview) {
    MI_SoundMuteClick(*form);
    sound.requests.clear();
    AlarmVolumeItem(*form, 50)->trigger();
    EXPECT_TRUE(sound.requests.empty());
    EXPECT_EQ(Kept(), "Volume=50\nGraduallyLouder=0\nSilenceAfter=0\n");
}

TEST_F(AlarmMenuTest, LouderAndSilenceAreKeptAtOnceAndPlayNothing) {
    AlarmLouderItem(*form)->trigger();
    EXPECT_EQ(Kept(), "Volume=100\nGraduallyLouder=1\nSilenceAfter=0\n");
    SilenceAfterItem(*form, 5)->trigger();
    EXPECT_EQ(Kept(), "Volume=100\nGraduallyLouder=1\nSilenceAfter=5\n");
    AlarmLouderItem(*form)->trigger();
    EXPECT_EQ(Kept(), "Volume=100\nGraduallyLouder=0\nSilenceAfter=5\n");
    EXPECT_EQ(CurrentAlarmTuning(), (TAlarmTuning{100, false, 5}));
    EXPECT_TRUE(sound.requests.empty());
}

TEST_F(AlarmMenuTest, KeptChoicesAreCheckedAndRingAtStartUp) {
    Keep("Volume=50\nGraduallyLouder=1\nSilenceAfter=10\n");
    std::optional<std::string> readError;
    ReadAlarmChoices(*form, readError);
    EXPECT_FALSE(readError);
    EXPECT_TRUE(AlarmVolumeItem(*form, 50)->isChecked());
    EXPECT_FALSE(AlarmVolumeItem(*form, 100)->isChecked());
    EXPECT_TRUE(AlarmLouderItem(*form)->isChecked());
    EXPECT_TRUE(SilenceAfterItem(*form, 10)->isChecked());
    MakeRing(0);
    EXPECT_EQ(sound.requests,
              (std::vector<TSoundRequest>{{"alarm01", kAlarm, false, {0.5f, 10s}}}));
}

// A broken alarm.dat is told in the one message of start-up; nothing else is lost.
TEST_F(AlarmMenuTest, BrokenFileJoinsTheStartUpMessageAndKeepsTheDefaults) {
    Keep("Volume=50\nGraduallyLouder=maybe\n");
    AlarmVolumeItem(*form, 25)->setChecked(true);
    std::optional<std::string> readError = "The settings file could not be read.";
    ReadAlarmChoices(*form, readError);
    ASSERT_TRUE(readError);
    EXPECT_EQ(*readError, "The settings file could not be read.\n\nThe alarm settings in " +
                              (dir / "alarm.dat").string() +
                              " could not be read (line 2 is not one of its settings); the "
                              "alarm rings at full volume until Reset.");
    EXPECT_TRUE(AlarmVolumeItem(*form, 100)->isChecked());
    EXPECT_TRUE(SilenceAfterItem(*form, kNeverSilent)->isChecked());
    EXPECT_EQ(CurrentAlarmTuning(), TAlarmTuning{});
    EXPECT_EQ(Kept(), "Volume=50\nGraduallyLouder=maybe\n") << "the file stays until a choice";
    EXPECT_FALSE(fs::exists(dir / "settings.dat"));
}

TEST_F(AlarmMenuTest, FailedWriteIsReportedAndTheChoiceHolds) {
    fs::create_directory(dir / "alarm.dat");
    SilenceAfterItem(*form, 1)->trigger();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].Text.find("The alarm settings could not be saved: "), std::string::npos)
        << messages[0].Text;
    EXPECT_EQ(CurrentAlarmTuning().SilenceAfter, 1);
}

TEST_F(AlarmMenuTest, AlarmRingsAtTheVolumeFromSilenceWhenGraduallyLouder) {
    Tune({25, true, kNeverSilent});
    MakeRing(0);
    EXPECT_EQ(sound.requests,
              (std::vector<TSoundRequest>{{"alarm01", kAlarm, false, {0.25f, 10s}}}));
    EXPECT_TRUE(AlarmSounds());
    EXPECT_FALSE(AlarmSilenceTimer().Running()) << "never silent";
    SilenceTick(10h);
    EXPECT_EQ(sound.requests.size(), 1u);
}

// After the tuned time the sound stops; the timer rings on, its face pulsing and its
// digits counting, until Reset.
TEST_F(AlarmMenuTest, SilentAfterTheTunedTimeWhileTheTimerRingsOn) {
    for (const int32_t minutes : {1, 5, 10}) {
        Tune({100, false, minutes});
        sound.requests.clear();
        MakeRing(0);
        ASSERT_EQ(sound.requests.size(), 1u);
        EXPECT_TRUE(AlarmSilenceTimer().Running());
        EXPECT_EQ(AlarmSilenceTimer().Interval(), minutes * 60000);
        SilenceTick(std::chrono::minutes(minutes) - 1s); // a tick that came early
        EXPECT_EQ(sound.requests.size(), 1u) << minutes;
        EXPECT_EQ(AlarmSilenceTimer().Interval(), 1000);
        SilenceTick(1s);
        EXPECT_EQ(sound.requests.back(), kStop) << minutes;
        EXPECT_FALSE(AlarmSounds());
        EXPECT_FALSE(AlarmSilenceTimer().Running());

        EXPECT_TRUE(SlotRings(Slots[0]));
        EXPECT_TRUE(form->T_Blink->Running()) << "the face pulses on";
        Tick(0, 0s);
        const std::string digits = Digits(0);
        Tick(0);
        EXPECT_NE(Digits(0), digits) << "the digits count on";
        EXPECT_EQ(sound.requests.back(), kStop);
        ClickRun(0); // Reset
        EXPECT_FALSE(Slots[0].Counting);
    }
}

// A second alarm while the first sounds starts the sound again at the full tuned volume
// (no drop back to silence), and the silence is counted from then.
TEST_F(AlarmMenuTest, SecondAlarmWhileTheFirstSoundsGoesOnLoudAndCountsAnew) {
    form->MI_TimerAddClick();
    Tune({75, true, 1});
    MakeRing(0);
    Advance(29s);
    MakeRing(1);
    EXPECT_EQ(sound.requests,
              (std::vector<TSoundRequest>{{"alarm01", kAlarm, false, {0.75f, 10s}},
                                          {"alarm01", kAlarm, false, {0.75f, 0ms}}}));
    SilenceTick(30s); // a minute after the first alarm
    EXPECT_EQ(sound.requests.size(), 2u);
    SilenceTick(30s);
    EXPECT_EQ(sound.requests.back(), kStop);
}

// An alarm after the sound fell silent is a new call: heard again, faded in again.
TEST_F(AlarmMenuTest, AlarmAfterTheSilenceIsHeardAgainFromSilence) {
    form->MI_TimerAddClick();
    Tune({100, true, 1});
    MakeRing(0);
    SilenceTick(1min);
    ASSERT_EQ(sound.requests.back(), kStop);
    Advance(30s);
    MakeRing(1);
    EXPECT_EQ(sound.requests.back(), (TSoundRequest{"alarm01", kAlarm, false, {1.0f, 10s}}));
    SilenceTick(59s);
    EXPECT_EQ(sound.requests.size(), 3u);
    SilenceTick(1s);
    EXPECT_EQ(sound.requests.back(), kStop);
}

// The silence timer stops only the alarm: after Reset, a preview or the hand-set click it
// has nothing to stop, and the next alarm fades in again.
TEST_F(AlarmMenuTest, WhatEndsTheAlarmLeavesTheSilenceTimerNothingToStop) {
    const std::vector<std::pair<const char*, std::function<void()>>> ends = {
        {"reset", [this] { ClickRun(0); }},
        {"preview", [this] { AlarmVolumeItem(*form, 50)->trigger(); }},
        {"mute", [this] { MI_SoundMuteClick(*form); }},
        {"hand set", [] { PlayOtherSound("sethand.wav"); }},
    };
    for (const auto& [name, end] : ends) {
        Tune({50, true, 1});
        TurnSoundOn();
        MakeRing(0);
        end();
        EXPECT_FALSE(AlarmSounds()) << name;
        EXPECT_FALSE(AlarmSilenceTimer().Running()) << name;
        const size_t requests = sound.requests.size();
        SilenceTick(2min);
        EXPECT_EQ(sound.requests.size(), requests) << name;
        if (Slots[0].Counting)
            ClickRun(0);
    }
}

// Tuned while the alarm sounds: the new time counts from when the sound began.
TEST_F(AlarmMenuTest, SilenceChosenWhileRingingCountsFromTheAlarm) {
    MakeRing(0);
    Advance(3min);
    SilenceAfterItem(*form, 5)->trigger();
    EXPECT_EQ(AlarmSilenceTimer().Interval(), 120000);
    SilenceAfterItem(*form, 1)->trigger();
    EXPECT_TRUE(AlarmSilenceTimer().Running());
    SilenceTick(0s);
    EXPECT_EQ(sound.requests.back(), kStop);
    EXPECT_TRUE(SlotRings(Slots[0]));
}

} // namespace
