// Sequences of timers through the timer commands, the keys and the context menu: the
// hand-over at each deadline, the rounds of the whole sequence and their limit, and what
// Pause, Reset and removing a timer leave.
#include <QAction>
#include <QKeyEvent>
#include <QMenu>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/apptitle.h"
#include "app/commandanswer.h"
#include "app/linkmarks.h"
#include "app/panel.h"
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

class TimerSequenceTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        MakeWindow();
        TurnSoundOn();
    }

    // "3s A then 3s B --rounds 2", started now.
    void StartTwoByTwo(int32_t rounds = 2) {
        int32_t first = -1;
        ASSERT_EQ(StartSequence({{0, 0, 3, "A"}, {0, 0, 3, "B"}}, false, rounds, first),
                  TCommandAnswer::Taken);
        ASSERT_EQ(first, 0);
        start = clock.now;
        sound.requests.clear();
    }

    int32_t Plays(bool looped) const {
        int32_t plays = 0;
        for (const TSoundRequest& r : sound.requests)
            plays += !r.Stop && r.Name == "alarm01" && ((r.Flags & kSndLoop) != 0) == looped;
        return plays;
    }

    // A tick of each counting timer at that time from the start.
    void TickAt(std::chrono::nanoseconds sinceStart) {
        clock.now = start + sinceStart;
        for (int32_t i = 0; i < SlotCount; ++i)
            if (Slots[i].Counting)
                form->T_CountTimer0Timer(Slots[i].CountTimer);
    }

    // The one timer that counts; -1 for none or more than one.
    int32_t Counting() const {
        int32_t counting = -1;
        for (int32_t i = 0; i < SlotCount; ++i)
            if (Slots[i].Counting)
                counting = counting == -1 ? i : -2;
        return std::max(counting, -1);
    }

    std::chrono::nanoseconds start{0};
};

struct StepTickCase {
    const char* name;
    std::vector<std::chrono::nanoseconds> ticks; // from the start
    int32_t counting;                            // the timer that counts
    std::chrono::nanoseconds deadline;           // its deadline, from the start
    int32_t round;
    bool rings;
    int32_t plays;  // once each
    int32_t looped; // the alarm's loop
};

class TimerSequenceTicksTest : public TimerSequenceTest,
                               public ::testing::WithParamInterface<StepTickCase> {};

// Each step counts from the deadline before it, however late the tick; one alarm for each
// deadline, none before it; after the second round's B, B rings for good.
TEST_P(TimerSequenceTicksTest, EachStepCountsFromTheDeadlineBeforeIt) {
    const StepTickCase& c = GetParam();
    StartTwoByTwo();
    for (const std::chrono::nanoseconds at : c.ticks)
        TickAt(at);
    ASSERT_EQ(Counting(), c.counting);
    const TTimerSlot& slot = Slots[c.counting];
    EXPECT_EQ(slot.Deadline - start, c.deadline);
    EXPECT_EQ(Slots[1].Round, c.round);
    EXPECT_EQ(SlotRings(slot), c.rings);
    EXPECT_EQ(Plays(false), c.plays);
    EXPECT_EQ(Plays(true), c.looped);
    // The other timer is back at its set time, ready to run again.
    const int32_t other = 1 - c.counting;
    EXPECT_EQ(ListTimers()[other].State, TTimerState::Stopped);
    EXPECT_EQ(Digits(other), "00:00:03");
    EXPECT_TRUE(Slots[other].RunButton->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Ticks, TimerSequenceTicksTest,
    ::testing::Values(
        StepTickCase{"BeforeTheFirstDeadline", {1s, 2s, 2999ms}, 0, 3s, 1, false, 0, 0},
        StepTickCase{"OnTheFirstDeadline", {1s, 2s, 3s}, 1, 6s, 1, false, 1, 0},
        StepTickCase{"ALateTick", {3400ms}, 1, 6s, 1, false, 1, 0},
        StepTickCase{"TheSecondRound", {3s, 6s}, 0, 9s, 2, false, 2, 0},
        // Asleep through two deadlines: one alarm, A of round 2.
        StepTickCase{"ALateWakeUpSkipsSteps", {7500ms}, 0, 9s, 2, false, 1, 0},
        StepTickCase{"TheLastRound", {3s, 6s, 9s}, 1, 12s, 2, false, 3, 0},
        StepTickCase{"RingsForGoodAfterIt", {3s, 6s, 9s, 12s}, 1, 12s, 2, true, 3, 1},
        StepTickCase{"WokenLongAfter", {100s}, 1, 12s, 2, true, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The session bus once saw a hand-over as the commands it is made of: both timers stopped
// and the round back at 1 between them, so that RoundEnded came for the wrong timer in the
// middle of a round. It must see one change: one timer counts at each watch, and the round
// never goes back.
TEST_F(TimerSequenceTest, TheBusSeesEachHandOverAsOneChange) {
    TAppTimerService service;
    std::vector<std::vector<TServiceTimer>> seen;
    StartTwoByTwo(3);
    ReplaceTimersWatcher([&] { seen.push_back(service.List()); });
    for (const std::chrono::nanoseconds at : {1s, 2s, 3s, 4s, 6s, 9s, 12s})
        TickAt(at);
    ReplaceTimersWatcher({});
    ASSERT_FALSE(seen.empty());
    int32_t round = 1;
    for (const std::vector<TServiceTimer>& timers : seen) {
        ASSERT_EQ(timers.size(), 2u);
        EXPECT_NE(timers[0].State == "running", timers[1].State == "running")
            << timers[0].State << " " << timers[1].State;
        EXPECT_EQ(timers[0].Round, timers[1].Round);
        EXPECT_GE(timers[0].Round, round);
        round = timers[0].Round;
    }
    EXPECT_EQ(round, 3);
}

// The panel's tooltip tells the sequence's round on each of its timers, the counting one
// and the one at rest, as it tells a repeating timer's.
TEST_F(TimerSequenceTest, ThePanelsTooltipTellsTheSequencesRound) {
    StartTwoByTwo(4);
    TickAt(3s);
    TickAt(6s);
    EXPECT_EQ(PanelToolTip(ListTimers()),
              "Tarnbell\n1: 0:01 left, round 2 - A\n2: stopped at 0:00:03, round 2 - B");
}

TEST_F(TimerSequenceTest, EveryTimerOfTheSequenceShowsItsRound) {
    StartTwoByTwo();
    EXPECT_EQ(Slots[0].SetLabel->Caption(), "3 sec · round 1/2");
    EXPECT_EQ(Slots[1].SetLabel->Caption(), "3 sec · round 1/2");
    TickAt(3s);
    TickAt(6s);
    EXPECT_EQ(Slots[0].SetLabel->Caption(), "3 sec · round 2/2");
    EXPECT_EQ(Slots[1].SetLabel->Caption(), "3 sec · round 2/2");
    const std::vector<TTimerRecord> timers = ListTimers();
    EXPECT_TRUE(timers[0].Linked);
    EXPECT_FALSE(timers[1].Linked);
    EXPECT_EQ(timers[0].Round, 2);
    EXPECT_EQ(timers[0].Rounds, 2);
    EXPECT_EQ(SlotStateWords(Slots[0]),
              "3 seconds left, counting, repeating, round 2 of 2, followed by timer 2");
}

// A pause of the counting timer holds the sequence; the steps after a resume follow it.
TEST_F(TimerSequenceTest, PauseInTheMiddleHoldsTheSequence) {
    StartTwoByTwo();
    TickAt(3s);
    TickAt(4s);
    ASSERT_EQ(PauseTimer(1), TCommandAnswer::Taken);
    TickAt(50s);
    EXPECT_EQ(Counting(), -1);
    clock.now = start + 100s;
    ASSERT_EQ(ResumeTimer(1), TCommandAnswer::Taken);
    EXPECT_EQ(Slots[1].Deadline - start, 102s);
    TickAt(102s);
    EXPECT_EQ(Counting(), 0);
    EXPECT_EQ(Slots[0].Deadline - start, 105s);
    EXPECT_EQ(Slots[1].Round, 2);
}

// Reset of the counting timer ends the run: nothing counts, the round is 1 again, and the
// links and the sequence's repeat stay, so that Run starts it over as set up.
TEST_F(TimerSequenceTest, ResetOfOneTimerEndsTheRun) {
    StartTwoByTwo();
    TickAt(3s);
    TickAt(6s);
    ASSERT_EQ(ResetTimer(0), TCommandAnswer::Taken);
    EXPECT_EQ(Counting(), -1);
    EXPECT_TRUE(Slots[0].Linked);
    EXPECT_TRUE(Slots[1].Repeats);
    EXPECT_EQ(Slots[1].Rounds, 2);
    EXPECT_EQ(Slots[1].Round, 1);
    EXPECT_EQ(Slots[1].SetLabel->Caption(), "3 sec · round 1/2");
    TickAt(20s);
    EXPECT_EQ(Counting(), -1);
    ASSERT_EQ(RunTimer(0), TCommandAnswer::Taken);
    TickAt(23s);
    EXPECT_EQ(Counting(), 1);
}

// Reset of the last timer when it rings for good leaves the sequence set up as well.
TEST_F(TimerSequenceTest, ResetOfTheRingingLastTimerKeepsTheSequence) {
    StartTwoByTwo(1);
    TickAt(3s);
    TickAt(6s);
    ASSERT_TRUE(SlotRings(Slots[1]));
    ASSERT_EQ(RunTimer(1), TCommandAnswer::Taken); // the Run button's Reset
    EXPECT_FALSE(SlotRings(Slots[1]));
    EXPECT_TRUE(Slots[1].Repeats);
    EXPECT_TRUE(Slots[0].Linked);
}

// Removing the last timer drops the link to it: the timer before rings at its deadline.
TEST_F(TimerSequenceTest, RemovingATimerDropsTheLinkToIt) {
    int32_t first = -1;
    ASSERT_EQ(StartSequence({{0, 0, 3, "A"}, {0, 0, 3, "B"}, {0, 0, 3, "C"}}, true, 0, first),
              TCommandAnswer::Taken);
    start = clock.now;
    EXPECT_TRUE(LinkMarkShown(0));
    EXPECT_TRUE(LinkMarkShown(1));
    ASSERT_EQ(DropTimer(2), TCommandAnswer::Taken);
    EXPECT_FALSE(Slots[1].Linked);
    EXPECT_FALSE(LinkMarkShown(1));
    EXPECT_TRUE(LinkMarkShown(0));
    EXPECT_EQ(Slots[1].SetLabel->Caption(), "3 sec was set for");
    TickAt(3s);
    TickAt(6s);
    EXPECT_TRUE(SlotRings(Slots[1]));
}

TEST_F(TimerSequenceTest, ALoneTimerRingsForGoodAfterItsRounds) {
    ASSERT_EQ(SetTimer(0, 0, 0, 3), TCommandAnswer::Taken);
    ASSERT_EQ(SetTimerRounds(0, 3), TCommandAnswer::Taken);
    ASSERT_EQ(RunTimer(0), TCommandAnswer::Taken);
    start = clock.now;
    sound.requests.clear();
    EXPECT_EQ(Slots[0].SetLabel->Caption(), "3 sec · round 1/3");
    TickAt(3s);
    TickAt(6s);
    EXPECT_EQ(Slots[0].Round, 3);
    EXPECT_FALSE(SlotRings(Slots[0]));
    TickAt(9s);
    EXPECT_TRUE(SlotRings(Slots[0]));
    EXPECT_EQ(Plays(false), 2);
    EXPECT_EQ(Plays(true), 1);
    // Woken late past its last round, it rings from that round's deadline.
    ASSERT_EQ(ResetTimer(0), TCommandAnswer::Taken);
    EXPECT_FALSE(Slots[0].Repeats); // a lone timer's Reset ends its repeat
    ASSERT_EQ(SetTimerRounds(0, 2), TCommandAnswer::Taken);
    ASSERT_EQ(RunTimer(0), TCommandAnswer::Taken);
    start = clock.now;
    TickAt(100s);
    EXPECT_TRUE(SlotRings(Slots[0]));
    EXPECT_EQ(Slots[0].Remaining, -94);
}

TEST_F(TimerSequenceTest, TheSequenceTakesFreeTimersSideBySide) {
    MakeRing(0);
    int32_t first = -1;
    ASSERT_EQ(StartSequence({{0, 25, 0, "Work"}, {0, 5, 0, "Break"}}, false, 4, first),
              TCommandAnswer::Taken);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(SlotCount, 3);
    EXPECT_TRUE(Slots[1].Linked);
    EXPECT_EQ(Slots[2].Rounds, 4);
    EXPECT_EQ(Slots[2].CommentLabel->Caption(), "Break");
    EXPECT_EQ(StartSequence({{0, 1, 0, ""}, {0, 1, 0, ""}, {0, 1, 0, ""}}, false, 0, first),
              TCommandAnswer::Full);
    EXPECT_EQ(SlotCount, 3);
    EXPECT_EQ(StartSequence({{0, 0, 0, ""}}, false, 0, first), TCommandAnswer::NothingToRun);
    EXPECT_EQ(StartSequence({{0, 1, 0, ""}}, false, -1, first), TCommandAnswer::BadRounds);
}

TEST_F(TimerSequenceTest, TheLastTimerHasNoLink) {
    AddTimer();
    EXPECT_EQ(SetTimerLink(1, true), TCommandAnswer::NoNextTimer);
    EXPECT_EQ(SetTimerLink(0, true), TCommandAnswer::Taken);
    EXPECT_EQ(SetTimerRounds(0, -1), TCommandAnswer::BadRounds);
}

// The repeat of a timer that is linked goes to the sequence's last timer, which the Repeat
// item and key then show and change.
TEST_F(TimerSequenceTest, TheRepeatOfASequenceIsItsLastTimers) {
    AddTimer();
    SetTimerRepeat(0, true);
    ASSERT_EQ(SetTimerLink(0, true), TCommandAnswer::Taken);
    EXPECT_FALSE(Slots[0].Repeats);
    EXPECT_TRUE(Slots[1].Repeats);
    SetTimerRepeat(0, false);
    EXPECT_FALSE(Slots[1].Repeats);
}

TEST_F(TimerSequenceTest, TheMenuItemAndTheKeyLinkATimerToTheNext) {
    AddTimer();
    SetTimer(0, 0, 5, 0);
    const auto item = [this](int32_t index) -> QAction* {
        auto menu = MakeSlotMenu(*form, index);
        for (QAction* action : menu->actions())
            if (action->text().startsWith("T&hen start timer")) {
                EXPECT_EQ(action->text(), "T&hen start timer 2");
                action->trigger();
                return action;
            }
        return nullptr;
    };
    EXPECT_EQ(item(1), nullptr); // the last timer has none
    ASSERT_NE(item(0), nullptr);
    EXPECT_TRUE(Slots[0].Linked);
    EXPECT_TRUE(LinkMarkShown(0));
    EXPECT_EQ(SlotStateWords(Slots[0]), "stopped, 5 minutes set, followed by timer 2");
    const QKeyEvent key(QEvent::KeyPress, Qt::Key_H, Qt::NoModifier, "h");
    EXPECT_TRUE(SlotKeyPress(*form, 0, key));
    EXPECT_FALSE(Slots[0].Linked);
    EXPECT_FALSE(LinkMarkShown(0));
    EXPECT_TRUE(SlotKeyPress(*form, 0, key));
    EXPECT_TRUE(Slots[0].Linked);
}

// "Rounds…" asks for the rounds of the sequence's repeat and sets them on its last timer.
TEST_F(TimerSequenceTest, TheRoundsItemSetsTheLimitOfTheSequence) {
    AddTimer();
    SetTimerLink(0, true);
    std::vector<int32_t> asked;
    std::optional<int32_t> answer = 4;
    const TRoundsAsker before =
        ReplaceRoundsAsker([&](QWidget&, int32_t index, int32_t rounds) -> std::optional<int32_t> {
            asked.push_back(index * 100 + rounds);
            return answer;
        });
    const auto trigger = [this] {
        auto menu = MakeSlotMenu(*form, 0);
        for (QAction* action : menu->actions())
            if (action->text() == "R&ounds…")
                action->trigger();
    };
    trigger();
    EXPECT_TRUE(Slots[1].Repeats);
    EXPECT_EQ(Slots[1].Rounds, 4);
    EXPECT_EQ(Slots[0].SetLabel->Caption(), "nothing · round 1/4");
    answer = std::nullopt; // cancelled: nothing changes
    trigger();
    EXPECT_EQ(Slots[1].Rounds, 4);
    answer = 0; // no end
    trigger();
    EXPECT_TRUE(Slots[1].Repeats);
    EXPECT_EQ(Slots[1].Rounds, 0);
    EXPECT_EQ(asked, (std::vector<int32_t>{0, 4, 4}));
    ReplaceRoundsAsker(before);
}

TEST_F(TimerSequenceTest, TheBusStartsASequence) {
    TAppTimerService bus;
    int32_t number = 0;
    ASSERT_EQ(bus.StartSequence({"25m", "5m"}, {"Work", "Break"}, 4, number).Kind,
              TServiceAnswer::Done);
    EXPECT_EQ(number, 1);
    EXPECT_TRUE(Slots[0].Linked);
    EXPECT_EQ(Slots[1].Rounds, 4);
    EXPECT_EQ(Slots[1].CommentLabel->Caption(), "Break");
    ASSERT_EQ(bus.StartSequence({"1m", "1m"}, {}, -1, number).Kind, TServiceAnswer::Done);
    EXPECT_EQ(number, 3);
    EXPECT_TRUE(Slots[3].Repeats);
    EXPECT_EQ(Slots[3].Rounds, 0);
    struct Case {
        std::vector<std::string> times;
        std::vector<std::string> notes;
        int32_t rounds;
        TServiceAnswer::TKind kind;
        const char* why;
    };
    const Case cases[] = {
        {{}, {}, 0, TServiceAnswer::InvalidArgs, "A sequence holds 1 to 5 timers."},
        {{"1", "1", "1", "1", "1", "1"},
         {},
         0,
         TServiceAnswer::InvalidArgs,
         "A sequence holds 1 to 5 timers."},
        {{"1m", "2m"},
         {"a"},
         0,
         TServiceAnswer::InvalidArgs,
         "Give a note for each time, or none."},
        {{"1m"},
         {},
         -2,
         TServiceAnswer::InvalidArgs,
         "rounds: 0 runs the sequence once, N > 0 N rounds, -1 without end."},
        {{"1m", "0"}, {}, 0, TServiceAnswer::InvalidArgs, "A timer cannot start at 0:00."},
        {{"1m", "2m"},
         {},
         0,
         TServiceAnswer::Refused,
         "No 2 timers side by side are free (stopped at 0:00, or room for new ones at the end of "
         "the row)."},
    };
    for (const Case& c : cases) {
        const TServiceAnswer answer = bus.StartSequence(c.times, c.notes, c.rounds, number);
        EXPECT_EQ(answer.Kind, c.kind) << c.why;
        EXPECT_EQ(answer.Why, c.why);
    }
    EXPECT_EQ(SlotCount, 4);
}

// ---- The face of the timer that ran out ----

class StepPulseTest : public TimerSequenceTest {
  protected:
    void SetUp() override {
        TimerSequenceTest::SetUp();
        dir = std::filesystem::temp_directory_path() /
              ("tarnbell-steppulse-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        kept = AppDir;
        AppDir = dir.string() + "/";
        WriteWave(dir / "alarm01.wav", 1300);
    }
    void TearDown() override {
        AppDir = kept;
        std::filesystem::remove_all(dir);
        TimerSequenceTest::TearDown();
    }

    // Whether the slot's face is, pixel for pixel, a fresh drawing of a face with that time
    // left, counting or not, at the blink level as it is now (a ringing face: 0, counting).
    static bool FaceShows(int32_t slot, int32_t remaining, bool counting) {
        const myimage::TPixelBuffer& face = Slots[slot].Face;
        myimage::TPixelBuffer fresh;
        myimage::CreatePixelBuffer24(fresh, face.Width, face.Height);
        THandPoints hand{};
        DrawClockFace({fresh, remaining, counting, hand, nullptr});
        bool same = true;
        for (int32_t y = 0; y < face.Height && same; ++y)
            for (int32_t x = 0; x < face.Width && same; ++x)
                same = myimage::ReadPixel(face, x, y) == myimage::ReadPixel(fresh, x, y);
        myimage::FreePixelBuffer(fresh);
        return same;
    }

    // A blink tick at that time from the start: whether it drew timer 1's ringing face.
    bool BlinkAt(std::chrono::nanoseconds sinceStart) {
        clock.now = start + sinceStart;
        const int32_t level = BlinkLevel;
        form->T_BlinkTimerTimer();
        const int32_t stepped = BlinkLevel;
        BlinkLevel = level; // the level the tick drew at
        const bool ringing = FaceShows(0, 0, true);
        BlinkLevel = stepped;
        return ringing;
    }

    std::filesystem::path dir;
    std::string kept;
};

// A step's end once went straight to the resting face of the timer that ran out: it must
// pulse as a ringing face does for one play of its alarm, the blink timer running for it
// though it no longer counts, then rest at its set time.
TEST_F(StepPulseTest, TheTimerThatRanOutPulsesForOnePlayThenRests) {
    StartTwoByTwo();
    BlinkLevel = 100;
    form->T_BlinkTimerTimer(); // nothing rings: the blink timer rests
    ASSERT_FALSE(form->T_Blink->Enabled());

    TickAt(3s);
    ASSERT_EQ(Counting(), 1);
    EXPECT_TRUE(SlotPulses(Slots[0]));
    EXPECT_FALSE(SlotPulses(Slots[1]));
    EXPECT_TRUE(form->T_Blink->Running()) << "the step's end wakes the pulse";
    EXPECT_TRUE(FaceShows(0, 0, true)) << "drawn at once as a ringing face";
    EXPECT_TRUE(BlinkAt(3s + 40ms));
    TickAt(4s);
    EXPECT_TRUE(BlinkAt(3s + 1299ms));

    EXPECT_FALSE(BlinkAt(3s + 1300ms));
    EXPECT_FALSE(SlotPulses(Slots[0]));
    EXPECT_TRUE(FaceShows(0, 3, false)) << "at rest, showing its set time";
    form->T_BlinkTimerTimer();
    EXPECT_FALSE(form->T_Blink->Enabled()) << "the pulse over, the blink timer rests";
}

// The blink timer sleeps through the rests of the pulse; it must wake on time for the end
// of a stopped timer's pulse too.
TEST_F(StepPulseTest, TheBlinkTimerWakesForThePulsesEnd) {
    StartTwoByTwo();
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
    EXPECT_TRUE(FaceShows(0, 3, false));
}

// Any command on it ends the pulse: a new time set shows at once.
TEST_F(StepPulseTest, ACommandEndsThePulse) {
    StartTwoByTwo();
    TickAt(3s);
    ASSERT_TRUE(SlotPulses(Slots[0]));
    ASSERT_EQ(SetTimer(0, 0, 0, 5), TCommandAnswer::Taken);
    EXPECT_FALSE(SlotPulses(Slots[0]));
    EXPECT_TRUE(FaceShows(0, 5, false));
}

} // namespace
