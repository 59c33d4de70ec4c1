// A repeating timer through the timer commands, the keys and the context menu: its rounds,
// its one alarm per deadline and the way Reset, Pause and Resume treat it.
#include <QAction>
#include <QKeyEvent>
#include <QMenu>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/commandanswer.h"
#include "app/programfiles.h"
#include "app/slotaccess.h"
#include "app/slotactions.h"
#include "app/slotkeys.h"
#include "app/slotlist.h"
#include "app/timercommands.h"
#include "app/timerslot.h"
#include "face/clockface.h"
#include "myimage/pixelbuffer.h"
#include "platform/sound.h"
#include "wave_fixture.h"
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

// D-Bus hears a round's end from the round each timer counts, 0 for one that does not
// repeat (timerservice.h).
TEST_F(TimerRepeatTest, TheBusSeesTheRoundItCounts) {
    AddTimer();
    SetTimer(1, 0, 5, 0);
    RunTimer(1);
    StartRepeating();
    TickAt(3s);
    const std::vector<TServiceTimer> timers = TAppTimerService().List();
    ASSERT_EQ(timers.size(), 2u);
    EXPECT_EQ(timers[0].Round, 2);
    EXPECT_EQ(timers[1].Round, 0);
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

// ---- The face's pulse at a round's end ----

class RoundPulseTest : public TimerRepeatTest {
  protected:
    void SetUp() override {
        TimerRepeatTest::SetUp();
        dir = std::filesystem::temp_directory_path() /
              ("tarnbell-pulse-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        kept = AppDir;
        AppDir = dir.string() + "/";
        WriteWave(dir / "alarm01.wav", 1300);
        WriteWave(dir / "alarm02.wav", 1700);
    }
    void TearDown() override {
        AppDir = kept;
        std::filesystem::remove_all(dir);
        TimerRepeatTest::TearDown();
    }

    // Whether slot 0's face is, pixel for pixel, a fresh drawing of a face counting with
    // that time left, at the blink level as it is now (a ringing face: remaining 0).
    static bool FaceShows(int32_t remaining) {
        const myimage::TPixelBuffer& face = Slots[0].Face;
        myimage::TPixelBuffer fresh;
        myimage::CreatePixelBuffer24(fresh, face.Width, face.Height);
        THandPoints hand{};
        DrawClockFace({fresh, remaining, true, hand, nullptr});
        bool same = true;
        for (int32_t y = 0; y < face.Height && same; ++y)
            for (int32_t x = 0; x < face.Width && same; ++x)
                same = myimage::ReadPixel(face, x, y) == myimage::ReadPixel(fresh, x, y);
        myimage::FreePixelBuffer(fresh);
        return same;
    }

    // A blink tick at that time from the start: answers whether it drew the ringing face.
    bool BlinkAt(std::chrono::nanoseconds sinceStart) {
        clock.now = start + sinceStart;
        const int32_t level = BlinkLevel;
        form->T_BlinkTimerTimer();
        const int32_t stepped = BlinkLevel;
        BlinkLevel = level; // the level the tick drew at
        const bool ringing = FaceShows(0);
        BlinkLevel = stepped;
        return ringing;
    }

    std::filesystem::path dir;
    std::string kept;
};

struct PulseCase {
    const char* name;
    bool muted;
    const char* sound;
    std::chrono::milliseconds play; // of the sound heard, or with none that of alarm01
};

class RoundPulseCases : public RoundPulseTest, public ::testing::WithParamInterface<PulseCase> {};

// A round's end once went straight to the next round's face: it must pulse as a ringing face
// does for one play of the alarm, muted as long, then count the next round.
TEST_P(RoundPulseCases, TheFacePulsesForOnePlayThenCountsTheNextRound) {
    const PulseCase& c = GetParam();
    AlarmSoundName = c.sound;
    form->MI_SoundMute->setChecked(c.muted);
    StartRepeating();
    BlinkLevel = 100;
    form->T_BlinkTimerTimer(); // nothing rings: the blink timer rests
    ASSERT_FALSE(form->T_Blink->Enabled());

    TickAt(3s);
    EXPECT_TRUE(SlotPulses(Slots[0]));
    EXPECT_TRUE(form->T_Blink->Running()) << "the round's end wakes the pulse";
    EXPECT_EQ(Slots[0].Remaining, 3);
    EXPECT_TRUE(FaceShows(0)) << "the tick draws the ringing face";
    EXPECT_TRUE(BlinkAt(3s + 40ms));
    TickAt(4s);
    EXPECT_TRUE(FaceShows(0)) << "the next second's tick too";
    EXPECT_TRUE(BlinkAt(3s + c.play - 1ms));
    EXPECT_TRUE(SlotPulses(Slots[0]));

    EXPECT_FALSE(BlinkAt(3s + c.play));
    EXPECT_FALSE(SlotPulses(Slots[0]));
    EXPECT_TRUE(FaceShows(2)) << "the next round counting";
    EXPECT_EQ(Slots[0].Round, 2);
    form->T_BlinkTimerTimer();
    EXPECT_FALSE(form->T_Blink->Enabled()) << "the pulse over, the blink timer rests";
}

INSTANTIATE_TEST_SUITE_P(Sound, RoundPulseCases,
                         ::testing::Values(PulseCase{"SoundOn", false, "alarm02", 1700ms},
                                           PulseCase{"Muted", true, "", 1300ms}),
                         [](const auto& info) { return std::string(info.param.name); });

// The blink timer sleeps through the rests of the pulse; the tick that ends a round's pulse
// must come on time, the first of the forty-millisecond frames at or after the play's end.
TEST_F(RoundPulseTest, TheBlinkTimerWakesForThePulsesEnd) {
    StartRepeating();
    TickAt(3s); // the play of alarm01 ends at 4.3 s
    clock.now = start + 4200ms;
    BlinkLevel = 110; // going up into the rest at full red: nine ticks alike
    BlinkStep = 1;
    form->T_Blink->SetEnabled(false);
    form->T_Blink->SetEnabled(true);
    form->BlinkTimerTick();
    EXPECT_EQ(form->T_Blink->CurrentPeriod(), 120);
    clock.now += 120ms;
    form->BlinkTimerTick();
    EXPECT_FALSE(SlotPulses(Slots[0]));
    EXPECT_TRUE(FaceShows(Slots[0].Remaining));
}

// Any command ends the pulse: a paused face shows its time at once.
TEST_F(RoundPulseTest, APauseEndsThePulse) {
    StartRepeating();
    TickAt(3s);
    ASSERT_TRUE(SlotPulses(Slots[0]));
    ASSERT_EQ(PauseTimer(0), TCommandAnswer::Taken);
    EXPECT_FALSE(SlotPulses(Slots[0]));
    EXPECT_FALSE(FaceShows(0));
}

} // namespace
