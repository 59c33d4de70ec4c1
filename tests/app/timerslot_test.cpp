#include "app/timerslot.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "app/apptitle.h"
#include "face/clockface.h"
#include "myimage/pixelbuffer.h"
#include "window_fixture.h"

using namespace std::chrono_literals;

namespace {

// ---- Pure helpers ----

struct SetWordsCase {
    const char* name;
    int32_t hours, minutes, seconds;
    const char* words;
};

const SetWordsCase kSetWords[] = {
    {"whole_hour", 1, 0, 0, "1 hr"},
    {"hours_and_minutes", 1, 30, 0, "01:30:00"},
    {"hours_and_seconds", 2, 0, 5, "02:00:05"},
    {"whole_minutes", 0, 25, 0, "25 min"},
    {"minutes_and_seconds", 0, 2, 30, "02:30"},
    {"seconds_only", 0, 0, 5, "5 sec"},
    {"nothing", 0, 0, 0, "nothing"},
};

class SetTimeWordsTest : public ::testing::TestWithParam<SetWordsCase> {};

TEST_P(SetTimeWordsTest, NamesTheSetTime) {
    const SetWordsCase& c = GetParam();
    EXPECT_EQ(SetTimeWords(c.hours, c.minutes, c.seconds), c.words);
}

INSTANTIATE_TEST_SUITE_P(Words, SetTimeWordsTest, ::testing::ValuesIn(kSetWords),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TwoDigitsTest, PadsToTwoDigitsAndKeepsLongerValues) {
    EXPECT_EQ(TwoDigits(0), "00");
    EXPECT_EQ(TwoDigits(7), "07");
    EXPECT_EQ(TwoDigits(59), "59");
    EXPECT_EQ(TwoDigits(123), "123");
}

TEST(FormatClockTimeTest, SplitsSecondsIntoHoursMinutesSeconds) {
    EXPECT_EQ(FormatClockTime(0), "00:00:00");
    EXPECT_EQ(FormatClockTime(300), "00:05:00");
    EXPECT_EQ(FormatClockTime(4 * 3600 + 59 * 60 + 59), "04:59:59");
}

// Guards the swing's ends: each is held for two ticks and a whole swing takes 54 ticks.
TEST(StepBlinkLevelTest, SwingsBetweenEndsHoldingEachForTwoTicks) {
    BlinkLevel = 0;
    BlinkStep = 1;
    std::vector<int32_t> levels;
    for (int i = 0; i < 80; ++i) {
        StepBlinkLevel();
        levels.push_back(BlinkLevel);
    }
    EXPECT_EQ(levels[0], 10);
    EXPECT_EQ(levels[17], 180); // 18th tick reaches the top
    EXPECT_EQ(levels[18], 180); // and holds it
    EXPECT_EQ(levels[19], 170);
    EXPECT_EQ(levels[44], -80);
    EXPECT_EQ(levels[45], -80);
    EXPECT_EQ(levels[46], -70);
    EXPECT_EQ(levels[17 + 54], 180); // one swing later, the top again
    for (int32_t level : levels) {
        EXPECT_GE(level, -80);
        EXPECT_LE(level, 180);
    }
}

// Catching up must land where ticking one by one lands, across both ends of the swing
// and across whole swings.
TEST(CatchUpBlinkLevelTest, EqualsTickingTheSameNumberOfTimes) {
    for (int64_t ticks : {0, 1, 17, 18, 45, 53, 54, 55, 200, 1000003}) {
        for (int32_t start : {0, 180, -80, 70}) {
            BlinkLevel = start;
            BlinkStep = start == 180 ? -1 : 1;
            for (int64_t i = 0; i < ticks % 54; ++i)
                StepBlinkLevel();
            const int32_t level = BlinkLevel, step = BlinkStep;
            BlinkLevel = start;
            BlinkStep = start == 180 ? -1 : 1;
            CatchUpBlinkLevel(ticks);
            EXPECT_EQ(BlinkLevel, level) << ticks << " ticks from " << start;
            EXPECT_EQ(BlinkStep, step) << ticks << " ticks from " << start;
        }
    }
}

// ---- The slot in the window ----

const std::vector<TSoundRequest> kStopOnly = {{"", 0, true}};

std::vector<uint8_t> FaceBytes(const TTimerSlot& slot) {
    const uint8_t* bits = slot.Face.Bits;
    return std::vector<uint8_t>(bits, bits + size_t(slot.Face.Stride) * slot.Face.Height);
}

class SlotTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        MakeWindow();
    }
};

TEST_F(SlotTest, NewSlotIsStoppedAtZeroWithGreyDigitsAndDisabledRun) {
    const TTimerSlot& slot = Slots[0];
    EXPECT_EQ(Digits(0), "00:00:00");
    EXPECT_EQ(slot.HoursLabel->FontColor(), kZeroGroupColour);
    EXPECT_EQ(slot.MinutesLabel->FontColor(), kZeroGroupColour);
    EXPECT_EQ(slot.SecondsLabel->FontColor(), kZeroGroupColour);
    EXPECT_EQ(slot.SetLabel->Caption(), "nothing was set for");
    EXPECT_EQ(slot.CommentLabel->Caption(), "???");
    EXPECT_EQ(slot.RunButton->Caption(), "Run");
    EXPECT_EQ(slot.RunButton->FontColor(), kRunCaptionColour);
    EXPECT_FALSE(slot.RunButton->isEnabled());
    EXPECT_FALSE(slot.Counting);
    EXPECT_EQ(slot.Remaining, 0);
    EXPECT_EQ(slot.LastCommand, scSet);
}

TEST_F(SlotTest, SetWritesTheSetTimeAndEnablesRun) {
    SetTime(0, 0, 25, 0);
    const TTimerSlot& slot = Slots[0];
    EXPECT_EQ(slot.Remaining, 1500);
    EXPECT_EQ(slot.SetMinute, 25);
    EXPECT_EQ(slot.SetLabel->Caption(), "25 min was set for");
    EXPECT_TRUE(slot.RunButton->isEnabled());
    EXPECT_EQ(Application.Title(), "Tarnbell");
}

struct ColourCase {
    const char* name;
    int32_t hours, minutes, seconds;
    bool negative;
    TColor hoursColour, minutesColour, secondsColour;
};

constexpr TColor G = kZeroGroupColour;
constexpr TColor C = kDigitColour;
constexpr TColor R = kNegativeDigitColour;

const ColourCase kColours[] = {
    {"all_zero", 0, 0, 0, false, G, G, G},         {"minutes_set", 0, 25, 0, false, G, C, C},
    {"seconds_only", 0, 0, 5, false, G, G, C},     {"hours_set", 1, 0, 0, false, C, C, C},
    {"negative_seconds", 0, 0, 16, true, G, G, R}, {"negative_minutes", 0, 1, 5, true, G, R, R},
    {"negative_zero", 0, 0, 0, true, G, G, G},
};

class DigitColourTest : public WindowTest, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(DigitColourTest, LeadingZeroGroupsAreGreyTheRestColoured) {
    MakeWindow();
    const ColourCase& c = GetParam();
    SetSlotDigits(Slots[0], c.hours, c.minutes, c.seconds);
    UpdateDigitColours(Slots[0], c.negative);
    EXPECT_EQ(Slots[0].HoursLabel->FontColor(), c.hoursColour);
    EXPECT_EQ(Slots[0].MinutesLabel->FontColor(), c.minutesColour);
    EXPECT_EQ(Slots[0].SecondsLabel->FontColor(), c.secondsColour);
}

INSTANTIATE_TEST_SUITE_P(Colours, DigitColourTest, ::testing::ValuesIn(kColours),
                         [](const auto& info) { return std::string(info.param.name); });

// Every transition of the state table: how to get there from a new slot, and the state it
// must leave.
class TransitionTest;

struct TransitionCase {
    const char* name;
    std::function<void(TransitionTest&)> act;
    bool counting;
    int32_t remaining;
    bool alarmFired;
    TSlotCommand lastCommand;
    const char* caption;
    TColor captionColour;
    bool runEnabled;
};

class TransitionTest : public WindowTest, public ::testing::WithParamInterface<TransitionCase> {
  public:
    using WindowTest::ClickRun;
    using WindowTest::MakeRing;
    using WindowTest::SetTime;
    using WindowTest::Tick;
};

const TransitionCase kTransitions[] = {
    {"added_is_stopped_at_zero", [](TransitionTest&) {}, false, 0, false, scSet, "Run",
     kRunCaptionColour, false},
    {"set_keeps_it_stopped", [](TransitionTest& t) { t.SetTime(0, 0, 10, 0); }, false, 600, false,
     scSet, "Run", kRunCaptionColour, true},
    {"run_starts_a_stopped_slot",
     [](TransitionTest& t) {
         t.SetTime(0, 0, 10, 0);
         t.ClickRun(0);
     },
     true, 600, false, scStart, "Pause", kPauseCaptionColour, true},
    {"run_pauses_a_running_slot",
     [](TransitionTest& t) {
         t.SetTime(0, 0, 10, 0);
         t.ClickRun(0);
         t.Tick(0);
         t.ClickRun(0);
     },
     false, 599, false, scPause, "Run", kRunCaptionColour, true},
    {"run_resumes_a_paused_slot",
     [](TransitionTest& t) {
         t.SetTime(0, 0, 10, 0);
         t.ClickRun(0);
         t.ClickRun(0);
         t.ClickRun(0);
     },
     true, 600, false, scResume, "Pause", kPauseCaptionColour, true},
    {"set_stops_a_paused_slot",
     [](TransitionTest& t) {
         t.SetTime(0, 0, 10, 0);
         t.ClickRun(0);
         t.ClickRun(0);
         t.SetTime(0, 0, 3, 0);
     },
     false, 180, false, scSet, "Run", kRunCaptionColour, true},
    {"tick_to_zero_rings", [](TransitionTest& t) { t.MakeRing(0); }, true, 0, true, scStart,
     "Reset", kRunCaptionColour, true},
    {"ringing_tick_counts_on",
     [](TransitionTest& t) {
         t.MakeRing(0);
         t.Tick(0);
     },
     true, -1, true, scStart, "Reset", kRunCaptionColour, true},
    {"run_resets_a_ringing_slot",
     [](TransitionTest& t) {
         t.MakeRing(0, 3);
         t.Tick(0);
         t.ClickRun(0);
     },
     false, 3, false, scReset, "Run", kRunCaptionColour, true},
};

TEST_P(TransitionTest, LeavesTheStateOfTheTable) {
    MakeWindow();
    const TransitionCase& c = GetParam();
    c.act(*this);
    const TTimerSlot& slot = Slots[0];
    EXPECT_EQ(slot.Counting, c.counting);
    EXPECT_EQ(slot.Remaining, c.remaining);
    EXPECT_EQ(slot.AlarmFired, c.alarmFired);
    EXPECT_EQ(slot.LastCommand, c.lastCommand);
    EXPECT_EQ(slot.RunButton->Caption(), c.caption);
    EXPECT_EQ(slot.RunButton->FontColor(), c.captionColour);
    EXPECT_EQ(slot.RunButton->isEnabled(), c.runEnabled);
    EXPECT_EQ(slot.CountTimer->Enabled(), c.counting);
}

INSTANTIATE_TEST_SUITE_P(States, TransitionTest, ::testing::ValuesIn(kTransitions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SlotTest, RunButtonChoosesTheCommandFromTheState) {
    TTimerSlot& slot = Slots[0];
    slot.Counting = false;
    slot.LastCommand = scSet;
    EXPECT_EQ(RunButtonCommand(slot), scStart);
    slot.LastCommand = scReset;
    EXPECT_EQ(RunButtonCommand(slot), scStart);
    slot.LastCommand = scPause;
    EXPECT_EQ(RunButtonCommand(slot), scResume);
    slot.Counting = true;
    slot.Remaining = 1;
    EXPECT_EQ(RunButtonCommand(slot), scPause);
    slot.Remaining = 0;
    EXPECT_EQ(RunButtonCommand(slot), scReset);
}

TEST_F(SlotTest, LastSecondRaisesTheAlarmOnceWithGreyZerosAndTheLoopedSound) {
    TurnSoundOn();
    SetTime(0, 0, 0, 2);
    ClickRun(0);
    Tick(0);
    EXPECT_TRUE(sound.requests.empty());
    Tick(0);
    EXPECT_EQ(Digits(0), "00:00:00");
    EXPECT_EQ(Slots[0].SecondsLabel->FontColor(), kZeroGroupColour);
    EXPECT_EQ(Slots[0].RunButton->Caption(), "Reset");
    EXPECT_EQ(Application.Title(), "Tarnbell");
    EXPECT_TRUE(form->T_RestoreApp->Running());
    EXPECT_EQ(form->T_RestoreApp->Interval(), 100);
    for (int i = 0; i < 5; ++i)
        Tick(0);
    const std::vector<TSoundRequest> once = {{"alarm01", kSndAsync | kSndNoDefault | kSndLoop}};
    EXPECT_EQ(sound.requests, once);
    EXPECT_EQ(kSndAsync | kSndNoDefault | kSndLoop, 11u);
}

TEST_F(SlotTest, RingingSlotCountsTheTimeSinceTheAlarmInRed) {
    MakeRing(0);
    for (int i = 0; i < 65; ++i)
        Tick(0);
    EXPECT_EQ(Slots[0].Remaining, -65);
    EXPECT_EQ(Digits(0), "00:01:05");
    EXPECT_EQ(Slots[0].MinutesLabel->FontColor(), kNegativeDigitColour);
    EXPECT_EQ(Slots[0].SecondsLabel->FontColor(), kNegativeDigitColour);
    EXPECT_EQ(Slots[0].HoursLabel->FontColor(), kZeroGroupColour);
}

TEST_F(SlotTest, MutedAlarmAndResetMakeNoSoundRequests) {
    ASSERT_TRUE(form->MI_SoundMute->isChecked());
    MakeRing(0);
    ClickRun(0);
    EXPECT_TRUE(sound.requests.empty());
    EXPECT_FALSE(Slots[0].Counting);
}

// The first ring once loaded the multimedia module and the file, and the alarm came 34 ms
// late: a counting timer readies its sound in its last three seconds (earlier it would
// hold the memory all along), after the tick or command itself, unless sound is muted;
// the alarm then plays it before it draws anything.
TEST_F(SlotTest, CountingReadiesTheAlarmSoundAndTheAlarmPlaysItFirst) {
    SetTime(0, 0, 5, 0);
    ClickRun(0);
    Tick(0, 297s);
    QCoreApplication::processEvents();
    EXPECT_TRUE(sound.prepared.empty()) << "muted";
    ClickRun(0); // pause
    TurnSoundOn();
    ClickRun(0); // resume, 3 s left
    EXPECT_TRUE(sound.prepared.empty()) << "not before the command is done";
    QCoreApplication::processEvents();
    EXPECT_EQ(sound.prepared, std::vector<std::string>{"alarm01"});

    sound.prepared.clear();
    ClickRun(0); // pause
    SetTime(0, 0, 5, 0);
    ClickRun(0);
    Tick(0, 296s);
    QCoreApplication::processEvents();
    EXPECT_TRUE(sound.prepared.empty()) << "four seconds ahead";
    Tick(0);
    EXPECT_TRUE(sound.prepared.empty()) << "not before the tick is done";
    QCoreApplication::processEvents();
    EXPECT_EQ(sound.prepared, std::vector<std::string>{"alarm01"});
    ASSERT_TRUE(sound.requests.empty());

    // What the window showed when the sound was asked for.
    struct TFirstLook : TRecordingSound {
        TColor digits = 0;
        void PlayAtLevel(const std::string& name, uint32_t flags,
                         const TSoundLevel& level) override {
            digits = Slots[0].SecondsLabel->FontColor();
            TRecordingSound::PlayAtLevel(name, flags, level);
        }
    } firstLook;
    ReplaceSoundService(&firstLook);
    Tick(0, 3s);
    ReplaceSoundService(&sound);
    ASSERT_TRUE(SlotRings(Slots[0]));
    EXPECT_EQ(firstLook.requests.size(), 1u);
    EXPECT_EQ(firstLook.digits, kDigitColour) << "the sound came after the digits turned grey";
}

TEST_F(SlotTest, AlarmWithoutASoundNameStillRingsAndAsksForNoFile) {
    TurnSoundOn();
    AlarmSoundName.clear();
    MakeRing(0);
    ASSERT_EQ(sound.requests.size(), 1u);
    EXPECT_EQ(sound.requests[0].Name, "");
    EXPECT_TRUE(SlotRings(Slots[0]));
}

TEST_F(SlotTest, ResetRestoresTheSetTimeKeepsTheSetLabelAndStopsTheSound) {
    TurnSoundOn();
    SetTime(0, 1, 30, 0);
    ClickRun(0);
    Tick(0, 5400s);
    Tick(0);
    ASSERT_TRUE(SlotRings(Slots[0]));
    sound.requests.clear();
    ClickRun(0);
    EXPECT_EQ(Digits(0), "01:30:00");
    EXPECT_EQ(Slots[0].Remaining, 5400);
    EXPECT_EQ(Slots[0].SetMinute, 30);
    EXPECT_EQ(Slots[0].SetLabel->Caption(), "01:30:00 was set for");
    EXPECT_EQ(Slots[0].HoursLabel->FontColor(), kDigitColour);
    EXPECT_TRUE(Slots[0].RunButton->isEnabled());
    EXPECT_EQ(sound.requests, kStopOnly);
}

// One sound serves the whole program: resetting one ringing slot silences both, and the
// other goes on ringing, pulsing and bringing the window back.
TEST_F(SlotTest, ResetOfOneOfTwoRingingSlotsSilencesBothAndTheOtherRingsOn) {
    form->MI_TimerAddClick();
    TurnSoundOn();
    MakeRing(0);
    MakeRing(1);
    sound.requests.clear();
    ClickRun(0);
    EXPECT_EQ(sound.requests, kStopOnly);
    Tick(1);
    EXPECT_TRUE(SlotRings(Slots[1]));
    EXPECT_EQ(Slots[1].SecondsLabel->FontColor(), kNegativeDigitColour);

    const std::vector<uint8_t> before = FaceBytes(Slots[1]);
    BlinkLevel = 100;
    form->T_BlinkTimerTimer();
    EXPECT_NE(FaceBytes(Slots[1]), before) << "the face pulses red";

    form->showMinimized();
    form->T_RestoreAppTimer();
    EXPECT_FALSE(form->isMinimized());
    EXPECT_EQ(form->T_RestoreApp->Interval(), 10000);
}

// A ringing face shows nothing but the blink level, clamped to 0..100: a tick at the same
// level as the one before leaves the picture alone (a mark made in it stays), any other
// level draws it anew, exactly as a fresh drawing at that level.
TEST_F(SlotTest, BlinkTickRedrawsARingingFaceOnlyWhenItsLevelChanges) {
    struct Step {
        int32_t level;
        bool redrawn;
    };
    const Step steps[] = {{-80, true}, {-10, false}, {0, false},   {10, true},
                          {100, true}, {180, false}, {100, false}, {90, true}};
    MakeRing(0);
    for (const Step& step : steps) {
        uint8_t* mark = Slots[0].Face.Bits;
        const uint8_t marked = uint8_t(mark[0] ^ 0xFF);
        mark[0] = marked;
        BlinkLevel = step.level;
        form->T_BlinkTimerTimer();
        EXPECT_EQ(mark[0] != marked, step.redrawn) << "level " << step.level;
        const std::vector<uint8_t> shown = FaceBytes(Slots[0]);
        BlinkLevel = step.level;
        DrawSlotFace(Slots[0]);
        if (step.redrawn) {
            EXPECT_EQ(FaceBytes(Slots[0]), shown) << "level " << step.level;
        }
        BlinkLevel = step.level;
        form->T_BlinkTimerTimer(); // the fresh drawing is not a blink tick's: drawn again
    }
}

// Ringing faces of one size are one picture: a tick draws it once and copies it to the
// others. Each must still come out as its own drawing at that level would, including a
// face that starts ringing while the others rest at the end of the swing.
TEST_F(SlotTest, EveryRingingFaceShowsItsOwnDrawingOfTheLevel) {
    form->MI_TimerAddClick();
    form->MI_TimerAddClick();
    MakeRing(0);
    MakeRing(1);
    SetTime(2, 0, 5, 0);
    const auto freshDrawing = [](TTimerSlot& slot) {
        const std::vector<uint8_t> shown = FaceBytes(slot);
        const THandPoints hand = slot.HandPoints;
        slot.HandPoints = {};
        const int32_t level = BlinkLevel;
        DrawSlotFace(slot);
        BlinkLevel = level;
        EXPECT_EQ(slot.HandPoints, hand);
        return FaceBytes(slot) == shown;
    };
    for (const int32_t level : {30, 100, 140}) {
        BlinkLevel = level;
        form->T_BlinkTimerTimer();
        BlinkLevel = level;
        EXPECT_TRUE(freshDrawing(Slots[1])) << "level " << level;
        EXPECT_NE(FaceBytes(Slots[2]), FaceBytes(Slots[1])) << "a set face is not ringing";
        form->T_BlinkTimerTimer(); // draws the two again: the fresh drawings were not a tick's
    }
    MakeRing(2);
    BlinkLevel = 150; // resting at full red: slots 0 and 1 are not drawn this tick
    form->T_BlinkTimerTimer();
    BlinkLevel = 150;
    EXPECT_TRUE(freshDrawing(Slots[2]));
    EXPECT_TRUE(freshDrawing(Slots[0]));
}

// Keys typed into another program must never land on a timer's buttons: the window comes
// back and rises, but the active window stays the other one.
TEST_F(SlotTest, RestoreTimerBringsTheWindowBackWithoutTakingTheFocus) {
    form->showMinimized();
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    MakeRing(0);
    form->T_RestoreAppTimer();
    EXPECT_FALSE(form->isMinimized());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), &other);
}

TEST_F(SlotTest, RestoreTimerLeavesTheWindowAloneWhileNothingRings) {
    SetTime(0, 0, 5, 0);
    ClickRun(0);
    form->showMinimized();
    form->T_RestoreAppTimer();
    EXPECT_TRUE(form->isMinimized());
    EXPECT_EQ(form->T_RestoreApp->Interval(), 10000);
}

// An idle window must not wake 25 times a second; the pulse still moves on in the
// meantime, so an alarm finds it where a timer that never rested would have left it.
TEST_F(SlotTest, BlinkTimerRestsWhileNothingRingsAndAnAlarmWakesItWhereItWouldBe) {
    form->T_BlinkTimerTimer();
    EXPECT_FALSE(form->T_Blink->Enabled());
    EXPECT_EQ(BlinkLevel, 10);
    Advance(600ms);
    SetTime(0, 0, 0, 1);
    ClickRun(0);
    Tick(0); // 1.6 s of rest: forty blink ticks
    ASSERT_TRUE(SlotRings(Slots[0]));
    EXPECT_TRUE(form->T_Blink->Running());
    EXPECT_EQ(form->T_Blink->Interval(), 40);
    EXPECT_EQ(BlinkLevel, -40) << "up 17 ticks to 180, held one, down 22";
    form->T_BlinkTimerTimer();
    EXPECT_TRUE(form->T_Blink->Enabled()) << "it keeps running while a timer rings";
    ClickRun(0);
    form->T_BlinkTimerTimer();
    EXPECT_FALSE(form->T_Blink->Enabled());
}

// The first ringing face once showed the pulse where the timer had left it at rest.
TEST_F(SlotTest, FirstRingingFaceShowsThePulseCaughtUp) {
    form->T_BlinkTimerTimer();
    ASSERT_EQ(BlinkLevel, 10);
    Advance(1840ms);
    SetTime(0, 0, 0, 1);
    ClickRun(0);
    Tick(0); // 2.84 s of rest: 71 blink ticks, one whole swing and 17 up to full red
    ASSERT_TRUE(SlotRings(Slots[0]));
    ASSERT_EQ(BlinkLevel, 180);
    const myimage::TPixelBuffer& face = Slots[0].Face;
    std::vector<int32_t> first;
    for (int32_t y = 0; y < face.Height; ++y)
        for (int32_t x = 0; x < face.Width; ++x)
            first.push_back(myimage::ReadPixel(face, x, y));
    DrawSlotFace(Slots[0]);
    int32_t differing = 0;
    for (int32_t y = 0; y < face.Height; ++y)
        for (int32_t x = 0; x < face.Width; ++x)
            differing += myimage::ReadPixel(face, x, y) != first[size_t(y * face.Width + x)];
    EXPECT_EQ(differing, 0) << "pixels of the first ringing face not drawn at level 180";
}

// A ringing face used to be woken 25 times a second through the rests at white and at
// full red, where it does not change. The blink timer's own tick sleeps through them: the
// frames shown, and when each comes, must be those of a tick every 40 ms.
TEST_F(SlotTest, BlinkTimerSleepsThroughTheRestsAndShowsEveryFrameOnTime) {
    MakeRing(0);
    struct Frame {
        int32_t at, level; // ms since the first tick; the level the face shows
        bool operator==(const Frame&) const = default;
    };
    const auto shown = [](std::vector<Frame>& frames, int32_t at) {
        const int32_t level = Slots[0].RingingFrame.Level;
        if (frames.empty() || frames.back().level != level)
            frames.push_back({at, level});
    };
    constexpr int32_t kSwings = 3;
    BlinkLevel = 0;
    BlinkStep = 1;
    std::vector<Frame> everyTick;
    for (int32_t tick = 0; tick < kSwings * kBlinkSwingTicks; ++tick) {
        form->T_BlinkTimerTimer();
        shown(everyTick, tick * kBlinkIntervalMs);
    }
    BlinkLevel = 0;
    BlinkStep = 1;
    std::vector<Frame> sleeping;
    int32_t at = 0, ticks = 0;
    while (at < kSwings * kBlinkSwingTicks * kBlinkIntervalMs) {
        // A fresh period, as the timer's own tick starts one before it calls its handler.
        form->T_Blink->SetEnabled(false);
        form->T_Blink->SetEnabled(true);
        form->BlinkTimerTick();
        shown(sleeping, at);
        ASSERT_TRUE(form->T_Blink->Running());
        at += form->T_Blink->CurrentPeriod();
        ++ticks;
    }
    EXPECT_EQ(sleeping, everyTick);
    EXPECT_EQ(ticks, 1 + kSwings * 20)
        << "the first frame, then twenty a swing and no tick between";
}

TEST_F(SlotTest, BlinkTimerRedrawsOnlyRingingFaces) {
    SetTime(0, 0, 5, 0);
    ClickRun(0);
    myimage::WritePixel(Slots[0].Face, 86, 30, 0x123456);
    form->T_BlinkTimerTimer();
    EXPECT_EQ(myimage::ReadPixel(Slots[0].Face, 86, 30), 0x123456);
}

TEST_F(SlotTest, TitleShowsTheShortestTimeLeftOfTwoRunningSlots) {
    form->MI_TimerAddClick();
    SetTime(0, 0, 10, 0);
    SetTime(1, 0, 5, 0);
    ClickRun(0);
    ClickRun(1);
    EXPECT_EQ(Application.Title(), "Tarnbell");
    Tick(0);
    EXPECT_EQ(Application.Title(), "00:05:00");
    EXPECT_EQ(form->windowTitle().toStdString(), "00:05:00");
    form->T_CountTimer0Timer(Slots[1].CountTimer);
    EXPECT_EQ(Application.Title(), "00:04:59");
    form->B_Run0Click(Slots[1].RunButton); // pause the shorter one
    EXPECT_EQ(Application.Title(), "Tarnbell");
    Tick(0);
    EXPECT_EQ(Application.Title(), "00:09:58");
}

TEST_F(SlotTest, TitleStaysWhileAnySlotRings) {
    form->MI_TimerAddClick();
    SetTime(0, 0, 10, 0);
    ClickRun(0);
    MakeRing(1);
    Tick(0);
    EXPECT_EQ(Application.Title(), "Tarnbell");
}

// ---- Time is never lost ----

TEST_F(SlotTest, OnTimeTicksLowerRemainingByOneEach) {
    SetTime(0, 0, 10, 0);
    ClickRun(0);
    // Ticks a few milliseconds late, as a loaded machine delivers them, count one each.
    for (std::chrono::nanoseconds by : {1000ms, 1003ms, 998ms, 1001ms}) {
        const int32_t before = Slots[0].Remaining;
        Tick(0, by);
        EXPECT_EQ(Slots[0].Remaining, before - 1);
    }
    EXPECT_EQ(Digits(0), "00:09:56");
}

struct DeadlineTickCase {
    const char* name;
    std::chrono::milliseconds fromDeadline; // when the tick comes
    const char* digits;
    bool rings;
    int32_t nextTickIn; // ms
};

// The seconds shown are the time left rounded up, so the alarm can never come before the
// deadline; a tick that finds a part of a second left brings the next one to the moment
// the time left is whole again, so that the alarm is not a second late either.
const DeadlineTickCase kDeadlineTicks[] = {
    {"600_ms_before", -600ms, "00:00:01", false, 600},
    {"400_ms_before", -400ms, "00:00:01", false, 400},
    {"1_ms_before", -1ms, "00:00:01", false, 1},
    {"at_the_deadline", 0ms, "00:00:00", true, 1000},
    {"1_ms_after", 1ms, "00:00:00", true, 999},
    {"a_second_and_1_ms_after", 1001ms, "00:00:01", true, 999},
};

class DeadlineTickTest : public WindowTest,
                         public ::testing::WithParamInterface<DeadlineTickCase> {};

TEST_P(DeadlineTickTest, ShowsTheTimeLeftRoundedUpAndRingsNeverBeforeTheDeadline) {
    const DeadlineTickCase& c = GetParam();
    MakeWindow();
    SetTime(0, 0, 0, 5);
    ClickRun(0);
    Tick(0, 5s + c.fromDeadline);
    EXPECT_EQ(Digits(0), c.digits);
    EXPECT_EQ(Slots[0].AlarmFired, c.rings);
    EXPECT_EQ(Slots[0].RunButton->Caption(), c.rings ? "Reset" : "Pause");
    EXPECT_EQ(Slots[0].CountTimer->CurrentPeriod(), c.nextTickIn);
    if (!c.rings) {
        Tick(0, -c.fromDeadline); // the tick it asked for
        EXPECT_EQ(Digits(0), "00:00:00");
        EXPECT_TRUE(Slots[0].AlarmFired);
    }
}

INSTANTIATE_TEST_SUITE_P(Ticks, DeadlineTickTest, ::testing::ValuesIn(kDeadlineTicks),
                         [](const auto& info) { return std::string(info.param.name); });

struct OvertimeCase {
    const char* name;
    std::chrono::seconds over;
    const char* digits;
};

// The hours label holds two digits: overtime beyond 99:59:59 is held there rather than
// shown cut to the middle of a longer number.
const OvertimeCase kOvertimes[] = {
    {"a_minute", 60s, "00:01:00"},
    {"99_hours_59_59", 99h + 59min + 59s, "99:59:59"},
    {"100_hours", 100h, "99:59:59"},
    {"499316_hours", 499316h, "99:59:59"},
    {"more_than_the_count_holds", 600000h, "99:59:59"},
};

class OvertimeTest : public WindowTest, public ::testing::WithParamInterface<OvertimeCase> {};

TEST_P(OvertimeTest, DigitsNeverShowAWrongNumber) {
    MakeWindow();
    MakeRing(0);
    Tick(0, GetParam().over);
    EXPECT_EQ(Digits(0), GetParam().digits);
    EXPECT_EQ(Slots[0].HoursLabel->FontColor(),
              GetParam().over >= 1h ? kNegativeDigitColour : kZeroGroupColour);
    EXPECT_TRUE(SlotRings(Slots[0]));
}

INSTANTIATE_TEST_SUITE_P(Overtimes, OvertimeTest, ::testing::ValuesIn(kOvertimes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SlotTest, TickEightMinutesLateAppliesTheMissedTime) {
    SetTime(0, 0, 10, 0);
    ClickRun(0);
    Tick(0, 1s + 8min);
    EXPECT_EQ(Slots[0].Remaining, 119);
    EXPECT_EQ(Digits(0), "00:01:59");
    EXPECT_FALSE(Slots[0].AlarmFired);
}

TEST_F(SlotTest, TickTwentySecondsLatePastZeroRingsAndShowsTheOvertimeInRed) {
    TurnSoundOn();
    SetTime(0, 0, 0, 5);
    ClickRun(0);
    Tick(0, 1s + 20s);
    EXPECT_EQ(Slots[0].Remaining, -16);
    EXPECT_EQ(Digits(0), "00:00:16");
    EXPECT_EQ(Slots[0].SecondsLabel->FontColor(), kNegativeDigitColour);
    EXPECT_TRUE(Slots[0].AlarmFired);
    EXPECT_EQ(Slots[0].RunButton->Caption(), "Reset");
    EXPECT_EQ(sound.requests.size(), 1u);
}

// A pause drops the part of a second already run, and the count resumes a whole second
// after Run.
TEST_F(SlotTest, PauseAndResumeKeepTheirTiming) {
    SetTime(0, 0, 10, 0);
    ClickRun(0);
    Tick(0);
    Advance(700ms);
    ClickRun(0);
    EXPECT_EQ(Slots[0].Remaining, 599);
    Advance(8300ms);
    ClickRun(0);
    EXPECT_EQ(Slots[0].LastCommand, scResume);
    EXPECT_EQ(Slots[0].RunButton->Caption(), "Pause");
    Tick(0);
    EXPECT_EQ(Slots[0].Remaining, 598);
    Tick(0);
    EXPECT_EQ(Slots[0].Remaining, 597);
}

// ---- The note ----

struct NoteCase {
    const char* name;
    std::optional<std::string> answer;
    const char* note;
};

const NoteCase kNotes[] = {
    {"ok_takes_the_trimmed_text", std::string("  tea \t"), "tea"},
    {"only_blanks_become_empty", std::string("   "), ""},
    {"cancel_keeps_the_note", std::nullopt, "???"},
};

class NoteTest : public WindowTest, public ::testing::WithParamInterface<NoteCase> {};

TEST_P(NoteTest, ClickOnTheNoteEditsIt) {
    MakeWindow();
    SetTime(0, 0, 25, 0);
    noteAnswer = GetParam().answer;
    form->L_Comment0Click(Slots[0].CommentLabel);
    ASSERT_EQ(noteDialogs.size(), 1u);
    EXPECT_EQ(noteDialogs[0].first, "25 min was set for");
    EXPECT_EQ(noteDialogs[0].second, "???");
    EXPECT_EQ(Slots[0].CommentLabel->Caption(), GetParam().note);
}

INSTANTIATE_TEST_SUITE_P(Notes, NoteTest, ::testing::ValuesIn(kNotes),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
