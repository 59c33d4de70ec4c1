#include "app/timerkeeper.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/linkmarks.h"
#include "app/slotlist.h"
#include "app/timercommands.h"
#include "support/oddfiles.h"
#include "window_fixture.h"

namespace fs = std::filesystem;

namespace {

using namespace std::chrono;

// The wall clock goes on with the boot-time clock while the machine runs; a restart of the
// machine, or the user setting the clock, moves it apart.
class TTestWallClock : public TWallClock {
  public:
    explicit TTestWallClock(const TTestClock& boot) : boot_(boot) {}
    system_clock::time_point Now() const override {
        return system_clock::time_point(duration_cast<system_clock::duration>(boot_.now)) + offset;
    }
    void Set(system_clock::time_point now) { offset += now - Now(); }
    system_clock::duration offset{};

  private:
    const TTestClock& boot_;
};

// 2026-12-16 05:00:00 UTC: the moment the last run ended.
const TWallTime kClosed = TWallTime(sys_days(year(2026) / 12 / 16)) + hours(5);

TKeptSlot Kept(TKeptState state, int32_t minutes, int32_t pausedLeft = 0,
               seconds deadlineAfterClose = {}, std::string note = "???") {
    const bool counting = state == TKeptState::Running || state == TKeptState::Ringing;
    return {state,
            0,
            minutes,
            0,
            pausedLeft,
            counting ? kClosed + deadlineAfterClose : TWallTime{},
            std::move(note),
            false,
            1,
            {}};
}

class KeepTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        wall.Set(kClosed);
        ReplaceWallClock(&wall);
        dir = temp.path().toStdString();
        path = (dir / "timers.dat").string();
    }

    void TearDown() override {
        KeepTimers(false);
        WindowTest::TearDown();
        ReplaceWallClock(nullptr);
    }

    // Start-up with the program's files in dir: the window, then the kept timers.
    void Start() {
        MakeWindow();
        AppDir = dir.string() + "/";
        TurnSoundOn();
        KeepTimers(true);
        RestoreTimers();
    }

    // The program stays closed for that long, the machine perhaps restarted meanwhile (its
    // boot-time clock then starts again near zero) or its wall clock set back.
    void StayClosed(seconds closedFor, bool reboot = false, seconds setBack = {}) {
        const system_clock::time_point later = wall.Now() + closedFor - setBack;
        clock.now = reboot ? seconds(40) : clock.now + closedFor;
        wall.Set(later);
    }

    void Restart(seconds closedFor) {
        form.reset();
        KeepTimers(false);
        StayClosed(closedFor);
        Start();
    }

    void Put(const std::string& text) const { Put(path, text); }
    void Put(const std::string& file, const std::string& text) const {
        std::ofstream(file, std::ios::binary) << text;
    }

    std::string Content(const fs::path& file) const {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    std::vector<TKeptSlot> File() const { return ParseTimers(Content(path)); }

    TTestWallClock wall{clock};
    QTemporaryDir temp;
    fs::path dir;
    std::string path;
};

struct RestoreCase {
    const char* name;
    std::string file; // timers.dat as the last run left it
    seconds closedFor;
    bool reboot;
    seconds setBack; // the wall clock, meanwhile
    const char* digits;
    const char* runCaption;
    bool counting;
    bool red;
    const char* note;
    bool refused; // one message, one empty timer, and the file set aside
};

const RestoreCase kRestores[] = {
    {"running 5 min left, closed 2 min",
     FormatTimers({Kept(TKeptState::Running, 25, 0, minutes(5), "Tea")}),
     minutes(2),
     false,
     {},
     "00:03:00",
     "Pause",
     true,
     false,
     "Tea",
     false},
    {"running 5 min left, machine off 2 min",
     FormatTimers({Kept(TKeptState::Running, 25, 0, minutes(5), "Tea")}),
     minutes(2),
     true,
     {},
     "00:03:00",
     "Pause",
     true,
     false,
     "Tea",
     false},
    {"running 5 min left, closed 10 min",
     FormatTimers({Kept(TKeptState::Running, 25, 0, minutes(5))}),
     minutes(10),
     false,
     {},
     "00:05:00",
     "Reset",
     true,
     true,
     "???",
     false},
    {"running, machine off for a day",
     FormatTimers({Kept(TKeptState::Running, 25, 0, minutes(5))}),
     hours(24),
     true,
     {},
     "23:55:00",
     "Reset",
     true,
     true,
     "???",
     false},
    {"running, wall clock set back an hour",
     FormatTimers({Kept(TKeptState::Running, 25, 0, minutes(5))}), minutes(2), false, hours(1),
     "00:25:00", "Pause", true, false, "???", false},
    {"paused 20 min left, closed an hour",
     FormatTimers({Kept(TKeptState::Paused, 25, 1200, {}, "Bread")}),
     hours(1),
     true,
     {},
     "00:20:00",
     "Run",
     false,
     false,
     "Bread",
     false},
    {"ringing 1 min over, closed 2 min",
     FormatTimers({Kept(TKeptState::Ringing, 5, 0, -minutes(1))}),
     minutes(2),
     false,
     {},
     "00:03:00",
     "Reset",
     true,
     true,
     "???",
     false},
    {"ringing, wall clock set back an hour",
     FormatTimers({Kept(TKeptState::Ringing, 5, 0, -minutes(1))}), minutes(2), false, hours(1),
     "00:00:00", "Reset", true, false, "???", false},
    {"stopped with a note",
     FormatTimers({Kept(TKeptState::Stopped, 25, 0, {}, "Eggs")}),
     minutes(2),
     false,
     {},
     "00:25:00",
     "Run",
     false,
     false,
     "Eggs",
     false},
    {"broken file",
     "TarnbellTimers=1\nSlotCount=1\nSlot=running 0:05:00 soon\n",
     minutes(2),
     false,
     {},
     "00:00:00",
     "Run",
     false,
     false,
     "???",
     true},
    {"file of a later version",
     "TarnbellTimers=2\nSlotCount=1\nSlot=stopped 0:05:00 - \nAlarmAt=07:00\n",
     minutes(2),
     false,
     {},
     "00:00:00",
     "Run",
     false,
     false,
     "???",
     true},
    {"empty file", "", minutes(2), false, {}, "00:00:00", "Run", false, false, "???", true},
};

class RestoreTest : public KeepTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(RestoreTest, BringsBackTheTimerAsTheTimeSinceTheCloseLeavesIt) {
    const RestoreCase& c = GetParam();
    Put(c.file);
    StayClosed(c.closedFor, c.reboot, c.setBack);
    Start();

    const TTimerSlot& slot = Slots[0];
    EXPECT_EQ(SlotCount, 1);
    EXPECT_EQ(Digits(0), c.digits);
    EXPECT_EQ(slot.RunButton->Caption(), c.runCaption);
    EXPECT_TRUE(slot.RunButton->isEnabled() || c.refused);
    EXPECT_EQ(slot.Counting, c.counting);
    EXPECT_EQ(slot.SecondsLabel->FontColor() == kNegativeDigitColour, c.red);
    EXPECT_EQ(slot.CommentLabel->Caption(), c.note);
    EXPECT_EQ(messages.size(), c.refused ? 1u : 0u);
    EXPECT_EQ(fs::exists(dir / "timers.dat.bad"), c.refused);
    if (c.refused) {
        EXPECT_EQ(Content(dir / "timers.dat.bad"), c.file);
        EXPECT_FALSE(fs::exists(path));
        EXPECT_EQ(messages[0].Icon, TMessageIcon::miError);
        EXPECT_NE(messages[0].Text.find(path), std::string::npos) << messages[0].Text;
        EXPECT_NE(messages[0].Text.find("timers.dat.bad"), std::string::npos) << messages[0].Text;
    }
}

INSTANTIATE_TEST_SUITE_P(Closes, RestoreTest, ::testing::ValuesIn(kRestores), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
});

TEST_F(KeepTest, RestoredRunningTimerShowsItsTimeAtOnceAndRingsAtItsDeadline) {
    Put(FormatTimers({Kept(TKeptState::Running, 25, 0, minutes(5))}));
    StayClosed(minutes(2));
    Start();
    EXPECT_EQ(Application.Title(), "00:03:00");
    EXPECT_TRUE(sound.requests.empty());
    Tick(0);
    EXPECT_EQ(Digits(0), "00:02:59");
    Tick(0, seconds(179));
    EXPECT_EQ(Slots[0].RunButton->Caption(), "Reset");
    EXPECT_EQ(sound.requests, (std::vector<TSoundRequest>{
                                  {"alarm01", kSndAsync | kSndNoDefault | kSndLoop, false}}));
}

TKeptSlot RepeatingKept(TKeptSlot kept, int32_t round) {
    kept.Repeats = true;
    kept.Round = round;
    return kept;
}

// Closed in round 2 of 25 min rounds with 5 min left, opened 70 min later: rounds 2 to 4
// ended meanwhile, so round 5 counts, to 5 + 3 x 25 min after the close, with no alarm.
TEST_F(KeepTest, ARepeatingTimerComesBackOnTheRoundItWouldBeOn) {
    Put(FormatTimers({RepeatingKept(Kept(TKeptState::Running, 25, 0, minutes(5)), 2)}));
    StayClosed(minutes(70));
    Start();
    EXPECT_TRUE(Slots[0].Repeats);
    EXPECT_EQ(Slots[0].Round, 5);
    EXPECT_EQ(Slots[0].Remaining, 10 * 60);
    EXPECT_FALSE(Slots[0].AlarmFired);
    EXPECT_FALSE(Slots[0].RanOutWhileClosed);
    EXPECT_EQ(Slots[0].SetLabel->Caption(), "25 min · round 5");
    EXPECT_TRUE(sound.requests.empty());
    Tick(0, minutes(10));
    EXPECT_EQ(Slots[0].Round, 6);
    EXPECT_EQ(Slots[0].Remaining, 25 * 60);
    EXPECT_EQ(sound.requests.size(), 1u);
}

// The program keeps a repeating timer through a restart in every state but ringing.
TEST_F(KeepTest, RepeatAndRoundOutliveARestart) {
    Start();
    AddTimer();
    AddTimer();
    for (int32_t i = 0; i < 3; ++i) {
        SetTimer(i, 0, 0, 3);
        SetTimerRepeat(i, true);
    }
    RunTimer(0);
    RunTimer(1);
    Tick(0, milliseconds(3500)); // round 2 of timer 1, 2.5 s left
    Tick(1, {});
    PauseTimer(1);
    EXPECT_EQ(File().at(0).Round, 2);
    EXPECT_EQ(Content(path).substr(0, 17), "TarnbellTimers=2\n");
    Restart(seconds(4)); // timer 1 passes a deadline while closed: 1.5 s left of round 3
    EXPECT_TRUE(Slots[0].Repeats);
    EXPECT_EQ(Slots[0].Round, 3);
    EXPECT_EQ(Slots[0].Remaining, 2);
    EXPECT_TRUE(Slots[1].Repeats);
    EXPECT_EQ(Slots[1].Round, 2);
    EXPECT_EQ(Slots[1].LastCommand, scPause);
    EXPECT_TRUE(Slots[2].Repeats);
    EXPECT_FALSE(Slots[2].Counting);
    ResetTimer(0);
    ResetTimer(1);
    SetTimerRepeat(2, false);
    EXPECT_EQ(Content(path).substr(0, 17), "TarnbellTimers=1\n");
}

TKeptSlot LinkedKept(TKeptSlot kept) {
    kept.Linked = true;
    return kept;
}

TKeptSlot RoundsKept(TKeptSlot kept, int32_t round, int32_t rounds) {
    kept = RepeatingKept(kept, round);
    kept.Rounds = rounds;
    return kept;
}

struct SequenceRestoreCase {
    const char* name;
    std::vector<TKeptSlot> kept;
    seconds closedFor;
    int32_t counting; // the timer that counts when the program is back
    int32_t round;    // of the sequence
    int32_t remaining;
    bool rings;
};

class SequenceRestoreTest : public KeepTest,
                            public ::testing::WithParamInterface<SequenceRestoreCase> {};

// "Work 25 min, Break 5 min, 4 rounds", closed in some step: back on the step and round it
// would be on, counting from that step's deadline, with no alarm for the steps it missed;
// one that ended meanwhile rings on its last timer with the overtime of its last deadline.
TEST_P(SequenceRestoreTest, ComesBackOnTheStepItWouldBeOn) {
    const SequenceRestoreCase& c = GetParam();
    Put(FormatTimers(c.kept));
    StayClosed(c.closedFor);
    Start();
    ASSERT_EQ(SlotCount, 2);
    EXPECT_TRUE(Slots[0].Linked);
    EXPECT_TRUE(Slots[1].Repeats);
    EXPECT_EQ(Slots[c.counting].Counting, true);
    EXPECT_EQ(Slots[1 - c.counting].Counting, false);
    EXPECT_EQ(Slots[1].Round, c.round);
    EXPECT_EQ(Slots[c.counting].Remaining, c.remaining);
    EXPECT_EQ(SlotRings(Slots[c.counting]), c.rings);
    EXPECT_EQ(sound.requests.size(), c.rings ? 1u : 0u);
    const std::string round = std::to_string(c.round);
    EXPECT_EQ(Slots[0].SetLabel->Caption(), "25 min · round " + round + "/4");
    EXPECT_EQ(Slots[1].SetLabel->Caption(), "5 min · round " + round + "/4");
    EXPECT_TRUE(LinkMarkShown(0));
    // And it is kept so: a second restart at once finds the same.
    Restart(seconds(0));
    EXPECT_EQ(Slots[c.counting].Remaining, c.remaining);
    EXPECT_EQ(Slots[1].Round, c.round);
}

const std::vector<TKeptSlot> kInWork = {
    LinkedKept(Kept(TKeptState::Running, 25, 0, minutes(10), "Work")),
    RoundsKept(Kept(TKeptState::Stopped, 5, 0, {}, "Break"), 2, 4)};
const std::vector<TKeptSlot> kInBreak = {
    LinkedKept(Kept(TKeptState::Stopped, 25, 0, {}, "Work")),
    RoundsKept(Kept(TKeptState::Running, 5, 0, minutes(2), "Break"), 3, 4)};

INSTANTIATE_TEST_SUITE_P(
    Sequences, SequenceRestoreTest,
    ::testing::Values(
        SequenceRestoreCase{"StillInTheSameStep", kInWork, minutes(4), 0, 2, 6 * 60, false},
        // Work's deadline 10 min after the close; Break to 15 min.
        SequenceRestoreCase{"InTheNextStep", kInWork, minutes(12), 1, 2, 3 * 60, false},
        // Round 3's Work to 40 min, its Break to 45 min.
        SequenceRestoreCase{"RoundsLater", kInWork, minutes(42), 1, 3, 3 * 60, false},
        SequenceRestoreCase{"InTheMiddleOfABreak", kInBreak, minutes(1), 1, 3, 60, false},
        // Round 4's Work to 27 min after the close.
        SequenceRestoreCase{"FromABreakToTheNextRound", kInBreak, minutes(3), 0, 4, 24 * 60, false},
        // Round 4's Break ended 32 min after the close.
        SequenceRestoreCase{"AfterTheLastRound", kInBreak, minutes(40), 1, 4, -8 * 60, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A sequence started in the window outlives a restart in the middle of a step.
TEST_F(KeepTest, ASequenceOutlivesARestart) {
    Start();
    int32_t first = -1;
    ASSERT_EQ(StartSequence({{0, 0, 3, "A"}, {0, 0, 3, "B"}}, false, 2, first),
              TCommandAnswer::Taken);
    Tick(0, milliseconds(3500)); // B of round 1, 2.5 s left
    EXPECT_EQ(Content(path).substr(0, 17), "TarnbellTimers=3\n");
    sound.requests.clear();
    Restart(seconds(4)); // B ran out 1.5 s ago: A of round 2, 1.5 s left
    EXPECT_TRUE(Slots[0].Counting);
    EXPECT_EQ(Slots[0].Remaining, 2);
    EXPECT_EQ(Slots[1].Round, 2);
    EXPECT_EQ(Slots[0].Deadline - clock.now, milliseconds(1500));
    EXPECT_TRUE(sound.requests.empty());
    ResetTimer(0);
    SetTimerLink(0, false);
    SetTimerRepeat(1, false);
    EXPECT_EQ(Content(path).substr(0, 17), "TarnbellTimers=1\n");
}

TEST_F(KeepTest, DeadlinePassedWhileClosedRaisesTheAlarmAtOnce) {
    Put(FormatTimers({Kept(TKeptState::Running, 25, 0, minutes(5))}));
    StayClosed(minutes(10));
    Start();
    EXPECT_TRUE(Slots[0].AlarmFired);
    EXPECT_EQ(Slots[0].Remaining, -300);
    EXPECT_EQ(Application.Title(), "Tarnbell");
    EXPECT_EQ(sound.requests, (std::vector<TSoundRequest>{
                                  {"alarm01", kSndAsync | kSndNoDefault | kSndLoop, false}}));
    EXPECT_TRUE(form->T_RestoreApp->Enabled());
    EXPECT_EQ(form->T_RestoreApp->Interval(), 100);
}

// The taskbar hears of the timers as they come back, once, not of the start and pause
// that bring back a paused one.
TEST_F(KeepTest, RestoredTimersReachTheTaskbarOnce) {
    struct {
        const char* name;
        std::vector<TKeptSlot> kept;
        std::vector<TLauncherProgress> sent;
    } cases[] = {
        {"paused", {Kept(TKeptState::Paused, 10, 300)}, {}},
        {"running and paused",
         {Kept(TKeptState::Paused, 10, 300), Kept(TKeptState::Running, 10, 0, minutes(5))},
         {{0.5, true, 1, true, false}}},
        {"run out while closed",
         {Kept(TKeptState::Running, 10, 0, minutes(-1))},
         {{0, false, 0, false, true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        form.reset();
        KeepTimers(false);
        Put(FormatTimers(c.kept));
        taskbar.sent.clear();
        ReplaceLauncherSender(&taskbar); // a new start shows nothing yet
        Start();
        EXPECT_EQ(taskbar.sent, c.sent);
    }
}

TEST_F(KeepTest, RestoredPausedTimerResumesWithItsTimeLeft) {
    Put(FormatTimers({Kept(TKeptState::Paused, 25, 1200)}));
    Start();
    EXPECT_EQ(Slots[0].LastCommand, scPause);
    ClickRun(0);
    EXPECT_EQ(Slots[0].LastCommand, scResume);
    Tick(0);
    EXPECT_EQ(Digits(0), "00:19:59");
}

TEST_F(KeepTest, EveryKeptSlotComesBackInItsPlace) {
    Put(FormatTimers({Kept(TKeptState::Stopped, 5, 0, {}, "a"),
                      Kept(TKeptState::Running, 10, 0, minutes(8), "b"),
                      Kept(TKeptState::Paused, 15, 60, {}, "c")}));
    Start();
    EXPECT_EQ(SlotCount, 3);
    EXPECT_FALSE(Slots[2].ClockImage->isHidden());
    EXPECT_TRUE(Slots[3].ClockImage->isHidden());
    EXPECT_TRUE(form->MI_TimerRemove->isEnabled());
    EXPECT_EQ(Digits(0) + Digits(1) + Digits(2), "00:05:0000:08:0000:01:00");
    EXPECT_EQ(Slots[0].CommentLabel->Caption() + Slots[1].CommentLabel->Caption() +
                  Slots[2].CommentLabel->Caption(),
              "abc");
    EXPECT_EQ(Slots[1].SetLabel->Caption(), "10 min was set for");
    EXPECT_EQ(Application.Title(), "00:08:00");
    EXPECT_TRUE(messages.empty());
}

// Two timers set, one run and one noted, then a restart: the same timers come back.
TEST_F(KeepTest, WhatIsKeptComesBackAfterARestart) {
    Start();
    SetTime(0, 0, 5, 0);
    noteAnswer = "Tea";
    form->L_Comment0Click(Slots[0].CommentLabel);
    ClickRun(0);
    form->MI_TimerAddClick();
    SetTime(1, 1, 30, 0);
    noteAnswer = "Eggs";
    form->L_Comment0Click(Slots[1].CommentLabel);
    Tick(0, seconds(20));

    Restart(seconds(100));
    EXPECT_EQ(SlotCount, 2);
    EXPECT_EQ(Digits(0), "00:03:00");
    EXPECT_TRUE(Slots[0].Counting);
    EXPECT_EQ(Slots[0].CommentLabel->Caption(), "Tea");
    EXPECT_EQ(Digits(1), "01:30:00");
    EXPECT_FALSE(Slots[1].Counting);
    EXPECT_EQ(Slots[1].CommentLabel->Caption(), "Eggs");
    EXPECT_EQ(Slots[1].SetLabel->Caption(), "01:30:00 was set for");
}

// The file follows every command, note and added or removed timer, and is left alone by
// the ticks: a running timer's file holds its deadline, which a tick does not move.
TEST_F(KeepTest, WrittenAfterEveryChangeAndNeverOnATick) {
    Start();
    EXPECT_FALSE(fs::exists(path)); // nothing has changed yet
    SetTime(0, 0, 5, 0);
    EXPECT_EQ(File(), std::vector<TKeptSlot>{Kept(TKeptState::Stopped, 5)});
    ClickRun(0);
    EXPECT_EQ(File(), std::vector<TKeptSlot>{Kept(TKeptState::Running, 5, 0, minutes(5))});

    fs::remove(path);
    Tick(0, seconds(30));
    Tick(0);
    EXPECT_FALSE(fs::exists(path));

    ClickRun(0); // pause
    EXPECT_EQ(File(), std::vector<TKeptSlot>{Kept(TKeptState::Paused, 5, 269)});
    noteAnswer = "Tea";
    form->L_Comment0Click(Slots[0].CommentLabel);
    EXPECT_EQ(File()[0].Note, "Tea");
    form->MI_TimerAddClick();
    EXPECT_EQ(File().size(), 2u);
    form->MI_TimerRemoveClick();
    EXPECT_EQ(File().size(), 1u);
    noteAnswer.reset(); // the note dialog cancelled: nothing changed, nothing written
    fs::remove(path);
    form->L_Comment0Click(Slots[0].CommentLabel);
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(KeepTest, RingingTimerIsKeptWithTheDeadlineItPassed) {
    Start();
    MakeRing(0, 30);
    Tick(0, seconds(5));
    form->MI_TimerAddClick();
    EXPECT_EQ(
        File()[0],
        (TKeptSlot{TKeptState::Ringing, 0, 0, 30, 0, kClosed + seconds(30), "???", false, 1, {}}));
}

// One more minute moves the deadline the file keeps, and the timer comes back with it.
TEST_F(KeepTest, OneMoreMinuteIsKeptAsTheMovedDeadline) {
    Start();
    SetTime(0, 0, 25, 0);
    ClickRun(0);
    Tick(0, seconds(10));
    ASSERT_EQ(AddMinute(0), TCommandAnswer::Taken);
    EXPECT_EQ(
        File()[0],
        (TKeptSlot{TKeptState::Running, 0, 25, 0, 0, kClosed + minutes(26), "???", false, 1, {}}));
    Restart(seconds(90));
    EXPECT_EQ(Digits(0), "00:24:20");
    EXPECT_EQ(Slots[0].SetLabel->Caption(), "25 min was set for");

    MakeRing(0, 30);
    Tick(0, seconds(5));
    ASSERT_EQ(AddMinute(0), TCommandAnswer::Taken); // a minute from now, 135 s after the run
    EXPECT_EQ(File()[0], (TKeptSlot{TKeptState::Running,
                                    0,
                                    0,
                                    30,
                                    0,
                                    kClosed + seconds(135) + minutes(1),
                                    "???",
                                    false,
                                    1,
                                    {}}));
}

// ---- Deadlines far off ----

std::string LocalText(TWallTime time, const char* format) {
    return QDateTime::fromMSecsSinceEpoch(time.time_since_epoch().count())
        .toLocalTime()
        .toString(format)
        .toStdString();
}

std::string LocalClock(TWallTime time) {
    return LocalText(time, "HH:mm");
}

std::string LocalDate(TWallTime time) {
    return LocalText(time, "d MMM yyyy");
}

TWallTime Year(int32_t y) {
    return TWallTime(sys_days(year(y) / 1 / 1));
}

struct FarDeadlineCase {
    const char* name;
    TKeptState state;
    TWallTime deadline;
    const char* digits;
    bool rings;
    TWallTime kept; // the deadline saved again
};

// A one-hour timer whose deadline lies centuries away, as a wall clock set wrong when it
// was saved leaves it: a running one counts its whole set time again, a ringing one rings
// from now; one long past rings with its overtime. Every one is kept for the next start.
const FarDeadlineCase kFarDeadlines[] = {
    {"running_until_9999", TKeptState::Running,
     TWallTime(sys_days(year(9999) / 12 / 31)) + hours(24) - milliseconds(1), "01:00:00", false,
     kClosed + hours(1)},
    {"running_until_2300", TKeptState::Running, Year(2300), "01:00:00", false, kClosed + hours(1)},
    {"running_until_1970", TKeptState::Running, Year(1970), "99:59:59", true, Year(1970)},
    {"ringing_since_9999", TKeptState::Ringing, Year(9999), "00:00:00", true, kClosed},
    {"ringing_since_2300", TKeptState::Ringing, Year(2300), "00:00:00", true, kClosed},
    {"ringing_since_1970", TKeptState::Ringing, Year(1970), "99:59:59", true, Year(1970)},
};

class FarDeadlineTest : public KeepTest, public ::testing::WithParamInterface<FarDeadlineCase> {};

TEST_P(FarDeadlineTest, IsBroughtWithinReachAndKept) {
    const FarDeadlineCase& c = GetParam();
    Put(FormatTimers({{c.state, 1, 0, 0, 0, c.deadline, "Tea", false, 1, {}}}));
    Start();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Digits(0), c.digits);
    EXPECT_TRUE(Slots[0].Counting);
    EXPECT_EQ(Slots[0].AlarmFired, c.rings);
    EXPECT_EQ(sound.requests.size(), c.rings ? 1u : 0u);
    EXPECT_EQ(Application.Title(), c.rings ? "Tarnbell" : "01:00:00");
    ASSERT_EQ(notifier.shows.size(), c.rings ? 1u : 0u);
    if (c.rings) {
        // Rung decades ago, the notice gives the day too; one rung in a later year rings now.
        const std::string body = notifier.shows[0].second.Body;
        const bool past = c.deadline < kClosed;
        EXPECT_EQ(body.find(" on " + LocalDate(c.deadline)) != std::string::npos, past) << body;
        EXPECT_EQ(body.ends_with(" while Tarnbell was closed"),
                  past && c.state == TKeptState::Running)
            << body;
    }
    SaveTimers();
    const TKeptSlot saved{c.rings ? TKeptState::Ringing : TKeptState::Running,
                          1,
                          0,
                          0,
                          0,
                          c.kept,
                          "Tea",
                          false,
                          1,
                          {}};
    EXPECT_EQ(File(), std::vector<TKeptSlot>{saved});

    Restart(minutes(1));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Slots[0].AlarmFired, c.rings);
    EXPECT_EQ(KeptSlot(Slots[0]), saved);
}

INSTANTIATE_TEST_SUITE_P(Years, FarDeadlineTest, ::testing::ValuesIn(kFarDeadlines),
                         [](const auto& info) { return std::string(info.param.name); });

// A wall clock before 1970, as a machine without a clock battery may start with, must not
// make a file the next start refuses.
TEST_F(KeepTest, DeadlineBeforeTheFilesEarliestIsKeptAtItsEarliest) {
    wall.Set(system_clock::time_point{} - minutes(5));
    Start();
    MakeRing(0, 10);
    Tick(0, minutes(2));
    SaveTimers();
    EXPECT_EQ(File()[0].Deadline, TWallTime{});
    Restart(seconds(5));
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(SlotRings(Slots[0]));
}

// ---- Exact to the millisecond ----

struct NearDeadlineCase {
    const char* name;
    milliseconds fromDeadline; // when the save and the restore happen
    const char* digits;
    bool rings;
};

const NearDeadlineCase kNearDeadlines[] = {
    {"600_ms_before", milliseconds(-600), "00:00:01", false},
    {"400_ms_before", milliseconds(-400), "00:00:01", false},
    {"1_ms_before", milliseconds(-1), "00:00:01", false},
    {"at_the_deadline", milliseconds(0), "00:00:00", true},
    {"1_ms_after", milliseconds(1), "00:00:00", true},
};

class NearDeadlineTest : public KeepTest, public ::testing::WithParamInterface<NearDeadlineCase> {};

// A timer saved in the last second before its deadline, or just after it, comes back with
// the very deadline it had, and rings no earlier than it.
TEST_P(NearDeadlineTest, SaveAndRestoreKeepTheDeadlineToTheMillisecond) {
    const NearDeadlineCase& c = GetParam();
    const TWallTime deadline = kClosed + seconds(5);
    Start();
    SetTime(0, 0, 0, 5);
    ClickRun(0);
    Tick(0, seconds(5) + c.fromDeadline);
    EXPECT_EQ(Slots[0].AlarmFired, c.rings);
    SaveTimers();
    ASSERT_EQ(File().size(), 1u);
    EXPECT_EQ(File()[0].Deadline, deadline);
    EXPECT_EQ(File()[0].State, c.rings ? TKeptState::Ringing : TKeptState::Running);

    Restart(seconds(0));
    EXPECT_EQ(Digits(0), c.digits);
    EXPECT_EQ(Slots[0].AlarmFired, c.rings);
    EXPECT_EQ(KeptSlot(Slots[0]).Deadline, deadline);
    if (!c.rings) {
        EXPECT_EQ(Slots[0].CountTimer->CurrentPeriod(), -c.fromDeadline.count());
        Tick(0, -c.fromDeadline);
        EXPECT_TRUE(Slots[0].AlarmFired);
    }
}

INSTANTIATE_TEST_SUITE_P(Instants, NearDeadlineTest, ::testing::ValuesIn(kNearDeadlines),
                         [](const auto& info) { return std::string(info.param.name); });

// A timer run at any fraction of a millisecond keeps the millisecond its alarm comes in:
// it rings at the deadline it was run for, and never before the one the file tells (but
// for the microsecond the file's deadline allows for reading the two clocks).
struct RunFractionCase {
    const char* name;
    nanoseconds fraction; // of a millisecond, on the wall clock when Run is clicked
};

const RunFractionCase kRunFractions[] = {
    {"whole", nanoseconds(0)},
    {"a_microsecond", microseconds(1)},
    {"under_a_half", microseconds(400)},
    {"a_half", microseconds(500)},

};

class RunFractionTest : public KeepTest, public ::testing::WithParamInterface<RunFractionCase> {};

TEST_P(RunFractionTest, RingsNoEarlierThanTheDeadlineTheFileKeeps) {
    Start();
    SetTime(0, 0, 0, 5);
    Advance(GetParam().fraction);
    ClickRun(0);
    const system_clock::time_point asked = wall.Now() + seconds(5);
    ASSERT_EQ(File().size(), 1u);
    const TWallTime kept = File()[0].Deadline;
    EXPECT_LE(kept, asked);
    EXPECT_LT(asked - kept, milliseconds(1));
    Tick(0, asked - wall.Now() - nanoseconds(1));
    EXPECT_FALSE(Slots[0].AlarmFired);
    Tick(0, nanoseconds(1));
    EXPECT_TRUE(Slots[0].AlarmFired);
}

INSTANTIATE_TEST_SUITE_P(Fractions, RunFractionTest, ::testing::ValuesIn(kRunFractions),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- When it rang ----

// The notice tells when the timer ran out, not when the program noticed it, and whether
// that was while the program was closed.
TEST_F(KeepTest, NoticeOfATimerThatRanOutWhileClosedSaysWhenAndThatItWasClosed) {
    Put(FormatTimers({Kept(TKeptState::Running, 25, 0, minutes(5), "Tea")}));
    StayClosed(minutes(10));
    Start();
    ASSERT_EQ(notifier.shows.size(), 1u);
    EXPECT_EQ(notifier.shows[0].second.Body, "Set for 25 min, rang at " +
                                                 LocalClock(kClosed + minutes(5)) +
                                                 " while Tarnbell was closed");
}

// The time of day alone names a moment of the last 24 hours; one earlier gets its date.
TEST_F(KeepTest, NoticeOfATimerThatRanOutADayAgoGivesTheDate) {
    const struct {
        seconds closedFor;
        bool dated;
    } cases[] = {{hours(23) + minutes(5), false}, {hours(24) + minutes(5), true}};
    for (const auto& c : cases) {
        Put(FormatTimers({Kept(TKeptState::Running, 25, 0, minutes(5), "Tea")}));
        Restart(c.closedFor);
        ASSERT_EQ(notifier.shows.size(), 1u);
        const TWallTime ranOut = kClosed + minutes(5);
        EXPECT_EQ(notifier.shows[0].second.Body, "Set for 25 min, rang at " + LocalClock(ranOut) +
                                                     (c.dated ? " on " + LocalDate(ranOut) : "") +
                                                     " while Tarnbell was closed");
        notifier.shows.clear();
        wall.Set(system_clock::time_point(kClosed));
    }
}

TEST_F(KeepTest, NoticeOfATimerThatRangBeforeTheCloseSaysOnlyWhen) {
    Put(FormatTimers({Kept(TKeptState::Ringing, 5, 0, -minutes(20))}));
    StayClosed(minutes(10));
    Start();
    ASSERT_EQ(notifier.shows.size(), 1u);
    EXPECT_EQ(notifier.shows[0].second.Body,
              "Set for 5 min, rang at " + LocalClock(kClosed - minutes(20)));
}

TEST_F(KeepTest, NoticeOfARestoredTimerThatRunsOutNowSaysOnlyWhen) {
    Put(FormatTimers({Kept(TKeptState::Running, 25, 0, minutes(5))}));
    StayClosed(minutes(2));
    Start();
    Tick(0, minutes(3));
    ASSERT_EQ(notifier.shows.size(), 1u);
    EXPECT_EQ(notifier.shows[0].second.Body,
              "Set for 25 min, rang at " + LocalClock(kClosed + minutes(5)));
}

// The first timer of start-up must not overwrite the file before it has been read.
TEST_F(KeepTest, NothingIsWrittenBeforeTheFileIsRead) {
    const std::string kept = FormatTimers({Kept(TKeptState::Stopped, 25, 0, {}, "Tea")});
    Put(kept);
    MakeWindow();
    AppDir = dir.string() + "/";
    KeepTimers(true);
    AddTimer();
    SetTime(0, 0, 1, 0);
    EXPECT_EQ(Content(path), kept);
    RestoreTimers();
    EXPECT_EQ(Slots[0].CommentLabel->Caption(), "Tea");
}

TEST_F(KeepTest, WindowsWithoutKeepingLeaveTheDiskAlone) {
    MakeWindow();
    AppDir = dir.string() + "/";
    RestoreTimers();
    SetTime(0, 0, 5, 0);
    EXPECT_FALSE(fs::exists(path));
}

// A directory that cannot take the file is reported once, not at every click, and again
// only after a write has worked in between.
TEST_F(KeepTest, AFailedWriteIsReportedOnceUntilOneWorks) {
    Start();
    const fs::path blocker = dir / "blocker"; // a file where the directory should be
    Put(blocker.string(), "");
    AppDir = blocker.string() + "/";
    SetTime(0, 0, 5, 0);
    SetTime(0, 0, 6, 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].Text.find("blocker/timers.dat"), std::string::npos) << messages[0].Text;
    fs::remove(blocker);
    SetTime(0, 0, 7, 0); // the directory is made, and the write works
    EXPECT_TRUE(fs::exists(blocker / "timers.dat"));
    EXPECT_EQ(messages.size(), 1u);
    fs::remove_all(blocker);
    Put(blocker.string(), "");
    SetTime(0, 0, 8, 0);
    EXPECT_EQ(messages.size(), 2u);
}

// A FIFO or a device in the place of timers.dat is reported once and left as it is: the
// program starts with its one empty timer and saves nothing over it while it stays, then
// keeps the timers again once it has gone.
TEST_F(KeepTest, WhatIsNotAFileIsLeftAsItIs) {
    {
        const TTestFifo fifo(path);
        ASSERT_TRUE(fifo.Made());
        Start();
        SetTime(0, 0, 5, 0);
        EXPECT_TRUE(fifo.Stands());
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].Text.find(path + " could not be restored: it is a FIFO, not a file"),
                  std::string::npos)
            << messages[0].Text;
        EXPECT_NE(messages[0].Text.find("leaves it as it is"), std::string::npos)
            << messages[0].Text;
        EXPECT_EQ(SlotCount, 1);
        EXPECT_FALSE(fs::exists(dir / "timers.dat.bad"));
    }
    fs::remove(path);
    SetTime(0, 0, 6, 0);
    EXPECT_EQ(File().at(0).SetMinutes, 6);
    EXPECT_EQ(messages.size(), 1u);
    Restart(seconds(1));

    fs::remove(path);
    ASSERT_TRUE(MakeZeroDevice(path));
    messages.clear();
    Restart(seconds(1));
    SetTime(0, 0, 5, 0);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_TRUE(IsZeroDevice(path));
}

struct KeptFileCase {
    const char* name;
    std::string notes; // as the file holds them, one slot line each
    std::string kept;  // the first slot's note, as it is kept
};

std::string Repeat(const std::string& text, size_t times) {
    std::string repeated;
    for (size_t i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

// Any file that is taken comes back, once restored and saved again, as one that is taken
// again: a note of bytes that are not UTF-8 once came back three times as large, and the
// next start refused the file as far too large.
TEST_F(KeepTest, AFileThatIsTakenIsSavedAsOneThatIsTakenAgain) {
    const std::string replacement = "\xef\xbf\xbd"; // U+FFFD, as the window shows such a byte
    const KeptFileCase cases[] = {
        {"bytes that are not UTF-8", Repeat("\xff", 65000), Repeat(replacement, 18)},
        {"escaped bytes that are not UTF-8", Repeat("\\xFE", 16000), Repeat(replacement, 18)},
        {"the longest note", Repeat("n", 65000), Repeat("n", 18)},
        {"control characters", Repeat("\\x01", 16000), Repeat("\x01", 18)},
        {"backslashes", Repeat("\\\\", 32000), Repeat("\\", 18)},
        {"UTF-8 of three bytes", Repeat("\xe2\x8f\xb0", 21000), Repeat("\xe2\x8f\xb0", 18)},
    };
    for (const KeptFileCase& c : cases) {
        const std::string file =
            "TarnbellTimers=1\nSlotCount=1\nSlot=stopped 0:05:00 - " + c.notes + "\n";
        ASSERT_LE(file.size(), 64u * 1024) << c.name;
        Put(file);
        ASSERT_NO_THROW(ReadTimersFile(path)) << c.name;
        messages.clear();
        Restart(seconds(1));
        EXPECT_TRUE(messages.empty()) << c.name;
        EXPECT_EQ(Slots[0].CommentLabel->Caption(), c.kept) << c.name;
        SaveTimers();
        try {
            const std::optional<std::vector<TKeptSlot>> again = ReadTimersFile(path);
            ASSERT_TRUE(again) << c.name;
            EXPECT_EQ(again->at(0).Note, c.kept) << c.name;
        } catch (const TTimersFileError& error) {
            ADD_FAILURE() << c.name << ": " << error.what();
        }
    }
}

// A refused file that cannot be moved aside is the only copy of the user's timers: the
// program says so and keeps nothing in this run rather than overwrite it. Permissions do
// not bind root, so tests/as_nobody.sh runs this as an unprivileged user.
TEST_F(KeepTest, ARefusedFileThatCannotBeSetAsideIsNeverOverwritten) {
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind root; tests/as_nobody.sh runs this";
    Put("TarnbellTimers=2\n");
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    Start();
    SetTime(0, 0, 5, 0);
    fs::permissions(dir, fs::perms::owner_all);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].Text.find("not kept in this run"), std::string::npos) << messages[0].Text;
    EXPECT_EQ(Content(path), "TarnbellTimers=2\n");
    EXPECT_FALSE(fs::exists(dir / "timers.dat.bad"));
}

} // namespace
