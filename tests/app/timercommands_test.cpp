/*
 * Checks the timer commands by their answers and by what they leave behind in the timer list, the
 * window, the sound and the notices. A table runs the commands against a timer in each starting
 * state; separate tests cover removal, the limit on timers, time ranges and the shared alarm
 * sound. Restarting is compared with resetting and then running, field by field, from the same
 * clock moment. Time moves when a test ticks the fixture's clock, so the remaining seconds are
 * exact. The window must exist before a command is given, and recorded sound requests are cleared
 * before the step whose sounds matter.
 */
#include "app/timercommands.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/slotlist.h"
#include "app/timerkeeper.h"
#include "app/timerslot.h"
#include "window_fixture.h"

namespace {

using enum TCommandAnswer;
using enum TTimerState;

// The states a timer is put in before a command: the second of two, so that it is the last
// one and may be removed.
enum class TStart : uint8_t { StoppedAtZero, Set, Running, Paused, Ringing, AfterRun, Missing };

// Counted from zero: the second timer, so removing it leaves SlotCount equal to kTimer.
constexpr int32_t kTimer = 1;

// One row of the table: a starting state, a command, the answer it must give and the timer
// afterwards. For a missing timer the row describes kTimer, which was left stopped at zero and
// must still be so.
struct CommandCase {
    const char* name;
    TStart start;
    std::function<TCommandAnswer(int32_t index)> command;
    TCommandAnswer answer;
    // The timer afterwards; nothing when it is gone.
    std::optional<TTimerState> state;
    // In seconds: 300 is the 5:00 that Prepare sets, 299 the same after one tick.
    int32_t remaining = 0;
    // The note of a timer nobody has named, so that rows give a note just where the command
    // changes it.
    const char* note = "???";
};

// Run works as the button does: it pauses a running timer, goes on with a paused one and resets a
// ringing one to its set time.
const auto kRun = [](int32_t i) { return RunTimer(i); };
const auto kPause = [](int32_t i) { return PauseTimer(i); };
// Taken from Paused alone; a stopped timer answers NotPaused even when it has a time set.
const auto kResume = [](int32_t i) { return ResumeTimer(i); };
// Gives back the set time, so a timer at 299 returns to 300. Without a run to undo the answer is
// NotStarted.
const auto kReset = [](int32_t i) { return ResetTimer(i); };
// Two minutes, hence 120 in the table. A running or ringing timer refuses with Counting, while a
// paused one takes the time and becomes Stopped.
const auto kSet = [](int32_t i) { return SetTimer(i, 0, 2, 0); };
// The spaces around the note must be trimmed, since the table expects "Tea". A note is taken in
// every state and leaves state and time alone.
const auto kNote = [](int32_t i) { return SetTimerNote(i, "  Tea "); };
// Refused while the timer runs or rings; a paused timer may be removed.
const auto kDrop = [](int32_t i) { return DropTimer(i); };
// Starts from the full set time. A running or paused timer is refused with NotFinished, so a run
// under way cannot be lost this way.
const auto kRestart = [](int32_t i) { return RestartTimer(i); };
// Adds to what is left, 299 + 60 = 359, and keeps the timer running or paused. A ringing timer
// instead runs again with 60 seconds; a stopped one is refused even after a run.
const auto kAddMinute = [](int32_t i) { return AddMinute(i); };

class TimerCommandsTest : public WindowTest, public ::testing::WithParamInterface<CommandCase> {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        MakeWindow();
        // The window starts with one timer, and the only timer cannot be removed, so a second is
        // needed for the removal rows.
        AddTimer();
    }

    // Puts the timer in a state as the user would; 5:00 set, one second run.
    int32_t Prepare(TStart start) {
        // Returns the index to give the command, which differs from kTimer just for Missing.
        switch (start) {
        case TStart::StoppedAtZero:
            break;
        case TStart::Set:
            SetTime(kTimer, 0, 5, 0);
            break;
        case TStart::Running:
        case TStart::Paused:
            SetTime(kTimer, 0, 5, 0);
            ClickRun(kTimer);
            Tick(kTimer);
            // A second click on Run pauses, leaving 299 seconds.
            if (start == TStart::Paused)
                ClickRun(kTimer);
            break;
        case TStart::Ringing:
            MakeRing(kTimer);
            break;
        // Stopped at 5:00 like Set, but with a run behind it, so the table can show that Run,
        // Restart and AddMinute treat both alike.
        case TStart::AfterRun:
            SetTime(kTimer, 0, 5, 0);
            ClickRun(kTimer);
            Tick(kTimer);
            ResetTimer(kTimer);
            break;
        case TStart::Missing:
            // One past the last timer, the nearest index that does not exist.
            return kTimer + 1;
        }
        return kTimer;
    }
};

TEST_P(TimerCommandsTest, AnswersAndLeavesTheTimerSo) {
    const CommandCase& c = GetParam();
    const int32_t index = Prepare(c.start);
    // Taken after Prepare, so that any difference in the second list comes from the command alone.
    const std::vector<TTimerRecord> before = ListTimers();
    EXPECT_EQ(c.command(index), c.answer);
    const std::vector<TTimerRecord> after = ListTimers();
    if (c.answer != Taken) {
        // The whole list is compared, so a refusal may not touch the other timer either.
        EXPECT_EQ(after, before) << "a refusal changes nothing";
    }
    // No expected state means the timer was removed, and there is no record left to look at.
    if (!c.state) {
        EXPECT_EQ(SlotCount, kTimer);
        EXPECT_EQ(after.size(), size_t(kTimer));
        return;
    }
    // Stops the test here if the timer is gone, since the lines below index its record.
    ASSERT_EQ(after.size(), size_t(kTimer + 1));
    EXPECT_EQ(after[kTimer].State, *c.state);
    EXPECT_EQ(after[kTimer].Remaining, c.remaining);
    EXPECT_EQ(after[kTimer].Note, c.note);
    EXPECT_TRUE(messages.empty()) << "a command shows no message";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Commands, TimerCommandsTest,
    ::testing::Values(
        CommandCase{"run_stopped_at_zero", TStart::StoppedAtZero, kRun, NothingToRun, Stopped, 0},
        CommandCase{"run_set", TStart::Set, kRun, Taken, Running, 300},
        CommandCase{"run_running", TStart::Running, kRun, Taken, Paused, 299},
        CommandCase{"run_paused", TStart::Paused, kRun, Taken, Running, 299},
        CommandCase{"run_ringing", TStart::Ringing, kRun, Taken, Stopped, 1},
        CommandCase{"run_missing", TStart::Missing, kRun, NoSuchTimer, Stopped, 0},
        CommandCase{"pause_stopped_at_zero", TStart::StoppedAtZero, kPause, NotRunning, Stopped, 0},
        CommandCase{"pause_set", TStart::Set, kPause, NotRunning, Stopped, 300},
        CommandCase{"pause_running", TStart::Running, kPause, Taken, Paused, 299},
        CommandCase{"pause_paused", TStart::Paused, kPause, NotRunning, Paused, 299},
        CommandCase{"pause_ringing", TStart::Ringing, kPause, NotRunning, Ringing, 0},
        CommandCase{"pause_missing", TStart::Missing, kPause, NoSuchTimer, Stopped, 0},
        CommandCase{"resume_stopped_at_zero", TStart::StoppedAtZero, kResume, NotPaused, Stopped, 0},
        CommandCase{"resume_set", TStart::Set, kResume, NotPaused, Stopped, 300},
        CommandCase{"resume_running", TStart::Running, kResume, NotPaused, Running, 299},
        CommandCase{"resume_paused", TStart::Paused, kResume, Taken, Running, 299},
        CommandCase{"resume_ringing", TStart::Ringing, kResume, NotPaused, Ringing, 0},
        CommandCase{"resume_missing", TStart::Missing, kResume, NoSuchTimer, Stopped, 0},
        CommandCase{"reset_stopped_at_zero", TStart::StoppedAtZero, kReset, NotStarted, Stopped, 0},
        CommandCase{"reset_set", TStart::Set, kReset, NotStarted, Stopped, 300},
        CommandCase{"reset_running", TStart::Running, kReset, Taken, Stopped, 300},
        CommandCase{"reset_paused", TStart::Paused, kReset, Taken, Stopped, 300},
        CommandCase{"reset_ringing", TStart::Ringing, kReset, Taken, Stopped, 1},
        CommandCase{"reset_missing", TStart::Missing, kReset, NoSuchTimer, Stopped, 0},
        CommandCase{"set_stopped_at_zero", TStart::StoppedAtZero, kSet, Taken, Stopped, 120},
        CommandCase{"set_set", TStart::Set, kSet, Taken, Stopped, 120},
        CommandCase{"set_running", TStart::Running, kSet, Counting, Running, 299},
        CommandCase{"set_paused", TStart::Paused, kSet, Taken, Stopped, 120},
        CommandCase{"set_ringing", TStart::Ringing, kSet, Counting, Ringing, 0},
        CommandCase{"set_missing", TStart::Missing, kSet, NoSuchTimer, Stopped, 0},
        CommandCase{"note_stopped_at_zero", TStart::StoppedAtZero, kNote, Taken, Stopped, 0, "Tea"},
        CommandCase{"note_set", TStart::Set, kNote, Taken, Stopped, 300, "Tea"},
        CommandCase{"note_running", TStart::Running, kNote, Taken, Running, 299, "Tea"},
        CommandCase{"note_paused", TStart::Paused, kNote, Taken, Paused, 299, "Tea"},
        CommandCase{"note_ringing", TStart::Ringing, kNote, Taken, Ringing, 0, "Tea"},
        CommandCase{"note_missing", TStart::Missing, kNote, NoSuchTimer, Stopped, 0},
        CommandCase{"remove_stopped_at_zero", TStart::StoppedAtZero, kDrop, Taken, std::nullopt},
        CommandCase{"remove_set", TStart::Set, kDrop, Taken, std::nullopt},
        CommandCase{"remove_running", TStart::Running, kDrop, Counting, Running, 299},
        CommandCase{"remove_paused", TStart::Paused, kDrop, Taken, std::nullopt},
        CommandCase{"remove_ringing", TStart::Ringing, kDrop, Counting, Ringing, 0},
        CommandCase{"remove_missing", TStart::Missing, kDrop, NoSuchTimer, Stopped, 0},
        CommandCase{"run_after_run", TStart::AfterRun, kRun, Taken, Running, 300},
        CommandCase{"restart_stopped_at_zero", TStart::StoppedAtZero, kRestart, NothingToRun, Stopped, 0},
        CommandCase{"restart_set", TStart::Set, kRestart, Taken, Running, 300},
        CommandCase{"restart_running", TStart::Running, kRestart, NotFinished, Running, 299},
        CommandCase{"restart_paused", TStart::Paused, kRestart, NotFinished, Paused, 299},
        CommandCase{"restart_ringing", TStart::Ringing, kRestart, Taken, Running, 1},
        CommandCase{"restart_after_run", TStart::AfterRun, kRestart, Taken, Running, 300},
        CommandCase{"restart_missing", TStart::Missing, kRestart, NoSuchTimer, Stopped, 0},
        CommandCase{"add_minute_stopped_at_zero", TStart::StoppedAtZero, kAddMinute, NotStarted, Stopped, 0},
        CommandCase{"add_minute_set", TStart::Set, kAddMinute, NotStarted, Stopped, 300},
        CommandCase{"add_minute_running", TStart::Running, kAddMinute, Taken, Running, 359},
        CommandCase{"add_minute_paused", TStart::Paused, kAddMinute, Taken, Paused, 359},
        CommandCase{"add_minute_ringing", TStart::Ringing, kAddMinute, Taken, Running, 60},
        CommandCase{"add_minute_after_run", TStart::AfterRun, kAddMinute, NotStarted, Stopped, 300},
        CommandCase{"add_minute_missing", TStart::Missing, kAddMinute, NoSuchTimer, Stopped, 0}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

class TimerCommandsEdgeTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        MakeWindow();
    }
};

struct IndexCase {
    int32_t index;
    TCommandAnswer answer;
};

TEST_F(TimerCommandsEdgeTest, OnlyTheLastOfSeveralTimersIsRemovedAndNeverTheOnlyOne) {
    // With a single timer the answer is OnlyTimer, not NotLast, although index 0 is also the last
    // one.
    EXPECT_EQ(DropTimer(0), OnlyTimer);
    AddTimer();
    AddTimer();
    // Three timers have the indices 0 to 2, so -1 and 3 lie just outside. Index 2 is left for
    // later because it would succeed and shift the limits.
    const IndexCase cases[] = {{-1, NoSuchTimer}, {0, NotLast}, {1, NotLast}, {3, NoSuchTimer}};
    for (const IndexCase& c : cases)
        EXPECT_EQ(DropTimer(c.index), c.answer) << "timer " << c.index;
    EXPECT_EQ(SlotCount, 3);
    EXPECT_EQ(DropTimer(2), Taken);
    EXPECT_EQ(SlotCount, 2);
    EXPECT_TRUE(messages.empty());
}

TEST_F(TimerCommandsEdgeTest, AppendsUpToFiveTimersStoppedAtZero) {
    // The count is what SlotCount must be after the append; the window already holds one timer, so
    // it starts at 2.
    for (int32_t count = 2; count <= kSlotCapacity; ++count) {
        SetTimerNote(count - 2, "old");
        EXPECT_EQ(AppendTimer(), Taken);
        ASSERT_EQ(SlotCount, count);
        // The record holds the index, the state, the seconds left, the set hours, minutes and
        // seconds, and the note.
        EXPECT_EQ(ListTimers().back(), (TTimerRecord{count - 1, Stopped, 0, 0, 0, 0, "???"}));
    }
    EXPECT_EQ(AppendTimer(), Full);
    EXPECT_EQ(SlotCount, kSlotCapacity);
    EXPECT_TRUE(messages.empty());
}

TEST_F(TimerCommandsEdgeTest, ATimeTheDigitsCannotShowIsRefused) {
    struct TimeCase {
        int32_t hours, minutes, seconds;
        TCommandAnswer answer;
    };
    // Each refused value is one step outside its range, and 99:59:59 is the largest time taken.
    // The cases share one timer, and the last one taken decides what it holds at the end.
    const TimeCase cases[] = {{99, 59, 59, Taken}, {100, 0, 0, BadTime}, {0, 60, 0, BadTime},
                              {0, 0, 60, BadTime}, {-1, 0, 0, BadTime},  {0, 0, -1, BadTime},
                              {1, 30, 0, Taken}};
    for (const TimeCase& c : cases)
        EXPECT_EQ(SetTimer(0, c.hours, c.minutes, c.seconds), c.answer)
            << c.hours << ":" << c.minutes << ":" << c.seconds;
    // The last case, 1:30:00, is 3600 + 1800 = 5400 seconds.
    EXPECT_EQ(ListTimers().front(), (TTimerRecord{0, Stopped, 5400, 1, 30, 0, "???"}));
}

// The one alarm sound is every ringing timer's: resetting a timer that has not rung yet
// must not silence another that rings.
TEST_F(TimerCommandsEdgeTest, ResettingATimerBeforeItsAlarmLeavesAnothersSoundPlaying) {
    TurnSoundOn();
    AddTimer();
    MakeRing(0);
    SetTime(1, 0, 5, 0);
    ClickRun(1);
    // Drops what starting the alarm asked for, so that the list holds just the requests of the
    // resets below.
    sound.requests.clear();
    EXPECT_EQ(ResetTimer(1), Taken);
    // Timer 1 was still counting, so its reset has no sound of its own to stop.
    EXPECT_TRUE(sound.requests.empty());
    EXPECT_EQ(ResetTimer(0), Taken);
    // Timer 0 does ring, and its reset asks once for the sound to stop.
    EXPECT_EQ(sound.requests, std::vector<TSoundRequest>({{"", 0, true}}));
}

TEST_F(TimerCommandsEdgeTest, EveryRefusalSaysWhy) {
    // Success has no text to show. The other answers need one, though just two of them are
    // compared word for word.
    EXPECT_EQ(AnswerText(Taken), "");
    EXPECT_EQ(AnswerText(Counting), "The timer is counting!");
    EXPECT_EQ(AnswerText(Full), "There can be only 5 timers!");
    for (const TCommandAnswer answer :
         {NoSuchTimer, NothingToRun, NotRunning, NotPaused, NotStarted, BadTime, OnlyTimer, NotLast,
          NotFinished, NoMoreTime})
        EXPECT_FALSE(AnswerText(answer).empty()) << int(answer);
}

// What a test can see of timer 0 and of the program around it, the wall-clock deadline of
// timers.dat aside (the real wall clock runs on between two windows).
struct TSeen {
    std::string digits;
    std::vector<TColor> digitColours;
    std::string setLine;
    std::string runCaption;
    TColor runColour = 0;
    bool runEnabled = false;
    int32_t remaining = 0;
    bool counting = false;
    bool alarmFired = false;
    TSlotCommand lastCommand = scSet;
    // On the fixture's clock, which Restarted sets to the same moment each time, so deadlines of
    // two windows can be compared.
    std::chrono::nanoseconds deadline{0};
    bool ticking = false;
    // A copy of the pixels of the clock face, so a hand drawn differently counts as a difference.
    std::vector<uint8_t> face;
    std::string title;
    std::vector<TSoundRequest> sounds;
    bool noticeShown = false;
    // What the timers file would hold for the timer, so both ways must also be saved alike.
    TKeptSlot kept;
    // Compares every member, so a field added here joins the comparison by itself, provided its
    // type can be compared.
    bool operator==(const TSeen&) const = default;
};

// The two ways that must lead to the same result: the single command, or the reset and run it
// stands for.
enum class TWay : uint8_t { Restart, ResetThenRun };

class RestartTest : public WindowTest {
  protected:
    // A fresh window at the same moment, timer 0 put in start, then restarted either way.
    TSeen Restarted(TStart start, TWay way, bool tickAfter) {
        // The old window goes first, so that nothing of the previous run is carried into the next
        // one.
        form.reset();
        // Without a common starting moment the deadlines of the two runs would differ.
        clock.now = std::chrono::hours(100);
        MakeWindow();
        TurnSoundOn();
        // Five seconds set is all that TStart::Set needs; the branches below add a run for the
        // other two states.
        SetTime(0, 0, 0, 5);
        if (start == TStart::Ringing) {
            ClickRun(0);
            Tick(0, std::chrono::seconds(7)); // two seconds of overtime
        } else if (start == TStart::AfterRun) {
            ClickRun(0);
            Tick(0);
            ResetTimer(0);
        }
        // Only the sounds of the restart itself are to be compared, not those of the alarm before
        // it.
        sound.requests.clear();
        if (way == TWay::Restart) {
            EXPECT_EQ(RestartTimer(0), Taken);
        } else {
            // The other two states are already stopped at their set time, where ResetTimer would
            // answer NotStarted.
            if (start == TStart::Ringing) {
                EXPECT_EQ(ResetTimer(0), Taken);
            }
            EXPECT_EQ(RunTimer(0), Taken);
        }
        if (tickAfter)
            Tick(0);
        const TTimerSlot& slot = Slots[0];
        // Values are copied out because the next call destroys this window and its labels.
        TSeen seen{Digits(0),
                   {slot.HoursLabel->FontColor(), slot.MinutesLabel->FontColor(),
                    slot.SecondsLabel->FontColor()},
                   slot.SetLabel->Caption(),
                   slot.RunButton->Caption(),
                   slot.RunButton->FontColor(),
                   slot.RunButton->isEnabled(),
                   slot.Remaining,
                   slot.Counting,
                   slot.AlarmFired,
                   slot.LastCommand,
                   slot.Deadline,
                   slot.CountTimer->Enabled(),
                   std::vector<uint8_t>(slot.Face.Bits, slot.Face.Bits + slot.Face.ImageSize),
                   Application.Title(),
                   sound.requests,
                   notifier.showing.contains(0),
                   KeptSlot(slot)};
        seen.kept.Deadline = {};
        return seen;
    }
};

TEST_F(RestartTest, RestartLeavesEverythingAsResetThenRunWould) {
    // Three states, each with and without a tick, make six comparisons. The tick shows that the
    // countdown also goes on alike, not just that it starts alike.
    for (const TStart start : {TStart::Ringing, TStart::AfterRun, TStart::Set}) {
        for (const bool tickAfter : {false, true}) {
            const TSeen restarted = Restarted(start, TWay::Restart, tickAfter);
            const TSeen resetAndRun = Restarted(start, TWay::ResetThenRun, tickAfter);
            EXPECT_TRUE(restarted == resetAndRun) << int(start) << (tickAfter ? " ticked" : "");
            // Equality alone would also hold if both ways were wrong in the same way, so the main
            // values are checked outright: 5 seconds at the start, 4 after a tick.
            EXPECT_EQ(restarted.digits, tickAfter ? "00:00:04" : "00:00:05");
            EXPECT_EQ(restarted.title, tickAfter ? "00:00:04" : "Tarnbell");
            EXPECT_EQ(restarted.runCaption, "Pause");
            EXPECT_FALSE(restarted.noticeShown);
        }
    }
    // The ringing timer's sound is stopped once, the others' left alone.
    EXPECT_EQ(Restarted(TStart::Ringing, TWay::Restart, false).sounds,
              std::vector<TSoundRequest>({{"", 0, true}}));
    // Nothing rings after a reset, so restarting must not ask for silence, which would cut off
    // another timer's alarm.
    EXPECT_TRUE(Restarted(TStart::AfterRun, TWay::Restart, false).sounds.empty());
}

class AddMinuteTest : public TimerCommandsEdgeTest {
  protected:
    void SetUp() override {
        TimerCommandsEdgeTest::SetUp();
        // Silencing can be seen just when the alarm had a sound to begin with.
        TurnSoundOn();
    }
};

TEST_F(AddMinuteTest, RingingTimerIsSilencedAndCountsDownAMinuteFromNow) {
    SetTime(0, 0, 0, 5);
    ClickRun(0);
    Tick(0, std::chrono::seconds(8)); // three seconds of overtime, in red
    // The notice has to be there first, or its absence after the command would prove nothing.
    ASSERT_TRUE(notifier.showing.contains(0));
    sound.requests.clear();
    EXPECT_EQ(AddMinute(0), Taken);
    const TTimerSlot& slot = Slots[0];
    EXPECT_EQ(sound.requests, std::vector<TSoundRequest>({{"", 0, true}}));
    EXPECT_FALSE(notifier.showing.contains(0));
    // The minute counts from now: the three seconds of overtime are not taken off, which would
    // give 57.
    EXPECT_EQ(Digits(0), "00:01:00");
    EXPECT_EQ(slot.SecondsLabel->FontColor(), kDigitColour);
    // The set time stays at 5 seconds; the added minute belongs to this run alone.
    EXPECT_EQ(slot.SetLabel->Caption(), "5 sec was set for");
    EXPECT_EQ(ListTimers()[0], (TTimerRecord{0, Running, 60, 0, 0, 5, "???"}));
    EXPECT_EQ(slot.RunButton->Caption(), "Pause");
    EXPECT_EQ(slot.Deadline, clock.now + std::chrono::seconds(60));
    EXPECT_EQ(slot.CountTimer->CurrentPeriod(), 1000) << "a fresh period to the new deadline";
    Tick(0);
    EXPECT_EQ(Digits(0), "00:00:59");
    // With the tick before it this makes 60 seconds, exactly the new deadline.
    Tick(0, std::chrono::seconds(59));
    EXPECT_TRUE(SlotRings(slot)) << "it rings again a minute later";
    EXPECT_TRUE(notifier.showing.contains(0));
    EXPECT_EQ(AddMinute(0), Taken) << "and takes another minute";
    EXPECT_EQ(Digits(0), "00:01:00");
    EXPECT_EQ(slot.SetLabel->Caption(), "5 sec was set for");
}

TEST_F(AddMinuteTest, RunningTimersDeadlineMovesAMinuteAndItsTicksStayOnItsSeconds) {
    SetTime(0, 0, 5, 0);
    ClickRun(0);
    // The digits round a started second up, so 298.5 seconds show as 299, or 4:59.
    Tick(0, std::chrono::milliseconds(1500)); // 298.5 s left
    const std::chrono::nanoseconds deadline = Slots[0].Deadline;
    const int32_t period = Slots[0].CountTimer->CurrentPeriod();
    EXPECT_EQ(Digits(0), "00:04:59");
    EXPECT_EQ(AddMinute(0), Taken);
    EXPECT_EQ(AddMinute(0), Taken) << "repeatable";
    EXPECT_EQ(Slots[0].Deadline, deadline + std::chrono::minutes(2));
    // A whole minute leaves the fraction of a second as it was, so the pending tick is still due
    // at the right moment and its period must not be restarted.
    EXPECT_EQ(Slots[0].CountTimer->CurrentPeriod(), period);
    // 299 + 120 = 419 seconds, or 6:59.
    EXPECT_EQ(Digits(0), "00:06:59");
    EXPECT_EQ(Slots[0].SetLabel->Caption(), "5 min was set for");
    // 298.5 + 120 - 0.5 = 418.
    Tick(0, std::chrono::milliseconds(500)); // 418 s left, whole
    EXPECT_EQ(Digits(0), "00:06:58");
    EXPECT_EQ(Application.Title(), "00:06:58");
}

TEST_F(AddMinuteTest, PausedTimerHasAMinuteMoreLeftAndStaysPaused) {
    SetTime(0, 0, 5, 0);
    ClickRun(0);
    Tick(0);
    ClickRun(0);
    EXPECT_EQ(AddMinute(0), Taken);
    // Paused with 299 seconds left, so 359 after the minute, while the set time remains 5:00.
    EXPECT_EQ(ListTimers()[0], (TTimerRecord{0, Paused, 359, 0, 5, 0, "???"}));
    EXPECT_EQ(Digits(0), "00:05:59");
    EXPECT_FALSE(Slots[0].CountTimer->Enabled());
    ClickRun(0);
    // A paused timer's time left is turned into a deadline on resuming, so the added minute must
    // show up here too.
    EXPECT_EQ(Slots[0].Deadline, clock.now + std::chrono::seconds(359));
}

TEST_F(AddMinuteTest, NoTimerGoesPast99Hours59Minutes59SecondsLeft) {
    struct CapCase {
        int32_t minutes, seconds;
        TCommandAnswer answer;
        const char* digits;
    };
    // From 99:58:00 the whole minute fits. From 99:59:00 only 59 seconds do, and the command is
    // still Taken. At 99:59:59 nothing can be added, and it is refused.
    const CapCase cases[] = {
        {58, 0, Taken, "99:59:00"}, {59, 0, Taken, "99:59:59"}, {59, 59, NoMoreTime, "99:59:59"}};
    for (const bool paused : {false, true}) {
        for (const CapCase& c : cases) {
            SetTime(0, 99, c.minutes, c.seconds);
            ClickRun(0);
            // A second click pauses at once; no time has passed, so the full set time is still
            // left.
            if (paused)
                ClickRun(0);
            const std::chrono::nanoseconds deadline = Slots[0].Deadline;
            EXPECT_EQ(AddMinute(0), c.answer) << c.minutes << ":" << c.seconds;
            EXPECT_EQ(Digits(0), c.digits) << c.minutes << ":" << c.seconds;
            // 99 x 3600 + 59 x 60 + 59 = 359999, the most the digits can show.
            EXPECT_LE(Slots[0].Remaining, 359999);
            if (!paused) {
                // The deadline must move by just what was added, 60, 59 or 0 seconds. If it moved
                // by a full minute at the limit, the digits and the alarm would disagree.
                EXPECT_EQ(Slots[0].Deadline - deadline,
                          std::chrono::seconds(Slots[0].Remaining -
                                               (99 * 3600 + c.minutes * 60 + c.seconds)));
            }
            // Ends the run, so that the next case sets its time on a stopped timer.
            ResetTimer(0);
        }
    }
}

// A command from outside takes the first timer stopped at 0:00, then a new one, and refuses
// when all five are in use, changing nothing.
TEST_F(TimerCommandsEdgeTest, StartsTheFirstFreeTimerThenNewOnesUntilTheRowIsFull) {
    AddTimer();
    AddTimer();
    SetTime(0, 0, 5, 0); // set, not free
    // A free timer may still carry a note; this one shows what an empty note does to it.
    SetTimerNote(2, "old");
    int32_t index = -1;
    // Timer 0 is stopped but has a time set, so timer 1 is the first free one.
    EXPECT_EQ(StartFreeTimer(0, 2, 0, "Tea", index), Taken);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(StartFreeTimer(0, 0, 30, "", index), Taken);
    EXPECT_EQ(index, 2);
    // Timers 1 and 2 now run and timer 0 is set, so a fourth timer is appended.
    EXPECT_EQ(StartFreeTimer(1, 0, 0, "Pasta", index), Taken);
    EXPECT_EQ(index, 3);
    const std::vector<TTimerRecord> started = ListTimers();
    ASSERT_EQ(started.size(), 4U);
    EXPECT_EQ(started[0], (TTimerRecord{0, Stopped, 300, 0, 5, 0, "???"}));
    EXPECT_EQ(started[1], (TTimerRecord{1, Running, 120, 0, 2, 0, "Tea"}));
    // Started with an empty note, the timer keeps the one it had.
    EXPECT_EQ(started[2], (TTimerRecord{2, Running, 30, 0, 0, 30, "old"}));
    EXPECT_EQ(started[3], (TTimerRecord{3, Running, 3600, 1, 0, 0, "Pasta"}));
    index = -1;
    EXPECT_EQ(StartFreeTimer(0, 0, 0, "x", index), NothingToRun);
    EXPECT_EQ(StartFreeTimer(0, 60, 0, "x", index), BadTime);
    EXPECT_EQ(StartFreeTimer(0, 1, 0, "", index), Taken);
    // Index 4 shows that the two refusals before it neither started nor added a timer.
    EXPECT_EQ(index, 4);
    // Timer 0 is stopped, but its set time keeps it from being taken, and there is no room for a
    // sixth.
    EXPECT_EQ(StartFreeTimer(0, 1, 0, "", index), Full);
    EXPECT_EQ(SlotCount, kSlotCapacity);
    EXPECT_TRUE(messages.empty());
}

} // namespace
