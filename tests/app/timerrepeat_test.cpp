// A repeating timer through the timer commands, the keys and the context menu: its rounds,
// its one alarm per deadline and the way Reset, Pause and Resume treat it.
#include <QAction>
#include <QKeyEvent>
#include <QMenu>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/commandanswer.h"
#include "app/slotaccess.h"
#include "app/slotactions.h"
#include "app/slotkeys.h"
#include "app/slotlist.h"
#include "app/timercommands.h"
#include "app/timerslot.h"
#include "platform/sound.h"
#include "window_fixture.h"

namespace {

using namespace std::chrono_literals;

class TimerRepeatTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        MakeWindow();
        TurnSoundOn();
    }

    // Timer 1 repeating 3 s, started now.
    void StartRepeating() {
        ASSERT_EQ(SetTimer(0, 0, 0, 3), TCommandAnswer::Taken);
        ASSERT_EQ(SetTimerRepeat(0, true), TCommandAnswer::Taken);
        ASSERT_EQ(RunTimer(0), TCommandAnswer::Taken);
        start = clock.now;
        sound.requests.clear();
    }

    // The alarm sounds asked for: looped or once.
    int32_t Plays(bool looped) const {
        int32_t plays = 0;
        for (const TSoundRequest& r : sound.requests)
            plays += !r.Stop && r.Name == "alarm01" && ((r.Flags & kSndLoop) != 0) == looped;
        return plays;
    }

    // A tick at that time from the start.
    void TickAt(std::chrono::nanoseconds sinceStart) {
        clock.now = start + sinceStart;
        form->T_CountTimer0Timer(Slots[0].CountTimer);
    }

    TTimerRecord Listed() const { return ListTimers().at(0); }

    std::chrono::nanoseconds start{0};
};

struct TickCase {
    const char* name;
    std::vector<std::chrono::nanoseconds> ticks; // from the start
    int32_t round;
    std::chrono::nanoseconds deadline; // from the start
    int32_t remaining;
    int32_t plays; // once each, never looped
};

class TimerRepeatTicksTest : public TimerRepeatTest,
                             public ::testing::WithParamInterface<TickCase> {};

// A deadline gives one alarm, on the deadline and not before, however late the tick; the
// next round counts from the deadline, not from the tick.
TEST_P(TimerRepeatTicksTest, EachDeadlineRingsOnceAndTheRoundsKeepToTheStart) {
    const TickCase& c = GetParam();
    StartRepeating();
    for (const std::chrono::nanoseconds at : c.ticks)
        TickAt(at);
    const TTimerSlot& slot = Slots[0];
    EXPECT_EQ(slot.Round, c.round);
    EXPECT_EQ(slot.Deadline - start, c.deadline);
    EXPECT_EQ(slot.Remaining, c.remaining);
    EXPECT_FALSE(SlotRings(slot));
    EXPECT_EQ(Listed().State, TTimerState::Running);
    EXPECT_EQ(Plays(false), c.plays);
    EXPECT_EQ(Plays(true), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ticks, TimerRepeatTicksTest,
    ::testing::Values(TickCase{"BeforeTheDeadline", {1s, 2s, 2999ms}, 1, 3s, 1, 0},
                      TickCase{"OnTheDeadline", {1s, 2s, 3s}, 2, 6s, 3, 1},
                      TickCase{"TwoRoundsOnTime", {1s, 2s, 3s, 4s, 5s, 6s}, 3, 9s, 3, 2},
                      TickCase{"ALateTick", {3400ms}, 2, 6s, 3, 1},
                      TickCase{"ALateTickThenOnTime", {3400ms, 6s}, 3, 9s, 3, 2},
                      TickCase{"ASecondTickForOneDeadline", {3s, 3s}, 2, 6s, 3, 1},
                      // Asleep through three deadlines: one alarm, round 4, 1.5 s left.
                      TickCase{"ALateWakeUp", {10500ms}, 4, 12s, 2, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimerRepeatTest, ShowsTheRoundOnTheSetLineAndToAScreenReader) {
    StartRepeating();
    EXPECT_EQ(Slots[0].SetLabel->Caption(), "3 sec · round 1");
    TickAt(3s);
    EXPECT_EQ(Slots[0].SetLabel->Caption(), "3 sec · round 2");
    EXPECT_EQ(SlotStateWords(Slots[0]), "3 seconds left, counting, repeating, round 2");
    EXPECT_EQ(Listed().Round, 2);
    EXPECT_TRUE(Listed().Repeats);
}

// Pause keeps the repeat and the round; the rounds after a resume follow from it.
TEST_F(TimerRepeatTest, PauseAndResumeKeepTheRepeat) {
    StartRepeating();
    TickAt(3s);
    TickAt(4s);
    ASSERT_EQ(PauseTimer(0), TCommandAnswer::Taken);
    clock.now = start + 100s;
    ASSERT_EQ(ResumeTimer(0), TCommandAnswer::Taken);
    EXPECT_EQ(Slots[0].Deadline - start, 102s); // the 2 s left of round 2
    TickAt(102s);
    EXPECT_EQ(Slots[0].Round, 3);
    EXPECT_EQ(Slots[0].Deadline - start, 105s);
    EXPECT_TRUE(Slots[0].Repeats);
    EXPECT_EQ(Plays(false), 2);
}

TEST_F(TimerRepeatTest, ResetEndsTheRepeat) {
    StartRepeating();
    TickAt(3s);
    ASSERT_EQ(ResetTimer(0), TCommandAnswer::Taken);
    EXPECT_FALSE(Slots[0].Repeats);
    EXPECT_EQ(Slots[0].Round, 1);
    EXPECT_EQ(Slots[0].SetLabel->Caption(), "3 sec was set for");
    EXPECT_EQ(Listed().State, TTimerState::Stopped);
    ASSERT_EQ(RunTimer(0), TCommandAnswer::Taken);
    TickAt(6s);
    EXPECT_TRUE(SlotRings(Slots[0])); // an ordinary run again
}

// Turned off in a round, the timer runs out and rings as any other.
TEST_F(TimerRepeatTest, TurnedOffTheTimerRingsAtItsDeadline) {
    StartRepeating();
    TickAt(3s);
    ASSERT_EQ(SetTimerRepeat(0, false), TCommandAnswer::Taken);
    TickAt(6s);
    EXPECT_TRUE(SlotRings(Slots[0]));
    EXPECT_EQ(Plays(true), 1);
}

// Turned on while it rings, the timer rings on rather than skipping to a round.
TEST_F(TimerRepeatTest, TurnedOnWhileRingingItRingsOn) {
    MakeRing(0);
    ASSERT_EQ(SetTimerRepeat(0, true), TCommandAnswer::Taken);
    Tick(0, 5s);
    EXPECT_TRUE(SlotRings(Slots[0]));
    EXPECT_EQ(Slots[0].Round, 1);
}

TEST_F(TimerRepeatTest, MutedRoundsGoOnSilently) {
    form->MI_SoundMute->setChecked(true);
    StartRepeating();
    TickAt(3s);
    EXPECT_EQ(Slots[0].Round, 2);
    EXPECT_EQ(Plays(false), 0);
}

// Another timer's looped alarm goes on: the round's one play would cut it off.
TEST_F(TimerRepeatTest, AnotherTimersRingingGoesOn) {
    AddTimer();
    StartRepeating();
    MakeRing(1);
    sound.requests.clear();
    TickAt(clock.now - start + 3s);
    EXPECT_EQ(Plays(false), 0);
    EXPECT_TRUE(sound.requests.empty());
}

TEST_F(TimerRepeatTest, TheBusAndTheCommandLineStartARepeatingTimer) {
    int32_t number = 0;
    ASSERT_EQ(TAppTimerService().Start("3s", "Tea", number, true).Kind, TServiceAnswer::Done);
    EXPECT_EQ(number, 1);
    ASSERT_EQ(TAppTimerService().Start("3s", "Eggs", number, false).Kind, TServiceAnswer::Done);
    EXPECT_EQ(number, 2);
    EXPECT_EQ(AnswerWords({"90s", "Toast", "--repeat"}).Status, 0);
    const std::vector<TTimerRecord> timers = ListTimers();
    ASSERT_EQ(timers.size(), 3u);
    EXPECT_TRUE(timers[0].Repeats);
    EXPECT_EQ(timers[0].State, TTimerState::Running);
    EXPECT_FALSE(timers[1].Repeats);
    EXPECT_TRUE(timers[2].Repeats);
    EXPECT_EQ(timers[2].Note, "Toast");
}

TEST_F(TimerRepeatTest, TheKeyETurnsTheRepeatOnAndOff) {
    SetTimer(0, 0, 5, 0);
    const QKeyEvent key(QEvent::KeyPress, Qt::Key_E, Qt::NoModifier, "e");
    EXPECT_TRUE(SlotKeyPress(*form, 0, key));
    EXPECT_TRUE(Slots[0].Repeats);
    EXPECT_EQ(Slots[0].SetLabel->Caption(), "5 min · round 1");
    EXPECT_TRUE(SlotKeyPress(*form, 0, key));
    EXPECT_FALSE(Slots[0].Repeats);
}

TEST_F(TimerRepeatTest, TheMenuItemIsCheckedWhileTheTimerRepeats) {
    SetTimer(0, 0, 5, 0);
    const auto item = [this] {
        auto menu = MakeSlotMenu(*form, 0);
        for (QAction* action : menu->actions())
            if (action->text() == "Rep&eat")
                return std::make_pair(std::move(menu), action);
        return std::make_pair(std::move(menu), static_cast<QAction*>(nullptr));
    };
    auto [menu, repeat] = item();
    ASSERT_NE(repeat, nullptr);
    EXPECT_TRUE(repeat->isCheckable());
    EXPECT_FALSE(repeat->isChecked());
    repeat->trigger();
    EXPECT_TRUE(Slots[0].Repeats);
    auto [again, checked] = item();
    ASSERT_NE(checked, nullptr);
    EXPECT_TRUE(checked->isChecked());
}

} // namespace
