/*
 * Checks the notices of the timers from two sides. The parameterized suites call AlarmNotice,
 * RoundNotice and StepNotice with fixed times and compare the words and the actions. The window
 * suites drive the timer slots on the fixture's clock and read its fake notifier: shows records
 * what was shown, showing holds what is still up by timer index, and withdrawals lists what was
 * taken away, while button presses come in as direct calls of NoticeActionInvoked. The last suite
 * puts a TDBusNotifier in the fake's place, so that notices and presses cross a private bus to a
 * fake service and back.
 */
#include "app/alarmnotice.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

#include "app/commandanswer.h"
#include "app/panel.h"
#include "app/slotactions.h"
#include "app/slotlist.h"
#include "app/timercommands.h"
#include "support/fake_notifications.h"
#include "support/private_bus.h"
#include "window_fixture.h"

namespace {

// Fixed, since the expected texts spell dates out: the day before it must read 15 Dec 2026.
const QDate kToday(2026, 12, 16);

// The second field stays false here; the cases below that set it expect the date in the body after
// the time.
TRanOut Today(QTime at, bool whileClosed = false) {
    return {QDateTime(kToday, at), false, whileClosed};
}

// One call of AlarmNotice and the texts it must give. The index counts from 0 and the number in
// the text from 1, so index 2 reads "Timer 3".
struct NoticeTextCase {
    const char* name;
    int32_t index;
    const char* note;
    int32_t hours, minutes, seconds;
    TRanOut ranOut;
    const char* summary;
    const char* body;
};

const NoticeTextCase kNoticeTexts[] = {
    {"note_names_the_timer", 0, "Tea", 0, 4, 0, Today(QTime(16, 20, 59)), "Tea: time is up",
     "Set for 4 min, rang at 16:20"},
    {"unwritten_note_gives_its_number", 2, "???", 1, 30, 0, Today(QTime(9, 5)),
     "Timer 3: time is up", "Set for 01:30:00, rang at 09:05"},
    {"empty_note_gives_its_number", 4, "", 2, 0, 0, Today(QTime(0, 0)), "Timer 5: time is up",
     "Set for 2 hr, rang at 00:00"},
    {"note_with_question_marks_in_it", 1, "??? eggs", 0, 2, 30, Today(QTime(23, 59)),
     "??? eggs: time is up", "Set for 02:30, rang at 23:59"},
    {"seconds_only", 3, "bread", 0, 0, 45, Today(QTime(12, 0)), "bread: time is up",
     "Set for 45 sec, rang at 12:00"},
    {"ran_out_while_closed", 0, "Tea", 0, 4, 0, Today(QTime(19, 43, 50), true), "Tea: time is up",
     "Set for 4 min, rang at 19:43 while Tarnbell was closed"},
    {"ran_out_a_day_ago",
     0,
     "Tea",
     0,
     4,
     0,
     {QDateTime(kToday.addDays(-1), QTime(19, 43)), true},
     "Tea: time is up",
     "Set for 4 min, rang at 19:43 on 15 Dec 2026"},
    {"ran_out_years_ago_while_closed",
     0,
     "Tea",
     0,
     4,
     0,
     {QDateTime(QDate(1970, 1, 1), QTime(0, 0)), true, true},
     "Tea: time is up",
     "Set for 4 min, rang at 00:00 on 1 Jan 1970 while Tarnbell was closed"},
};

class AlarmNoticeTextTest : public ::testing::TestWithParam<NoticeTextCase> {};

TEST_P(AlarmNoticeTextTest, NamesTheTimerItsSetTimeAndWhenItRang) {
    const NoticeTextCase& c = GetParam();
    const TNotice notice = AlarmNotice(c.index, c.note, c.hours, c.minutes, c.seconds, c.ranOut);
    EXPECT_EQ(notice.Summary, c.summary);
    EXPECT_EQ(notice.Body, c.body);
    // Holds for the late cases too: an alarm that ran out while the program was closed is as
    // urgent and has the same buttons.
    EXPECT_TRUE(notice.Critical);
    // The one-step actions first: a desktop shows the first buttons where it has room for few.
    ASSERT_EQ(notice.Actions.size(), 4u);
    EXPECT_EQ(notice.Actions[0].Key, kDefaultNoticeAction);
    EXPECT_EQ(notice.Actions[1].Key, kRestartNoticeAction);
    EXPECT_EQ(notice.Actions[1].Label, "Restart");
    EXPECT_EQ(notice.Actions[2].Key, kAddMinuteNoticeAction);
    EXPECT_EQ(notice.Actions[2].Label, "+1 min");
    EXPECT_EQ(notice.Actions[3].Key, kResetNoticeAction);
    EXPECT_EQ(notice.Actions[3].Label, "Reset");
    // The name of the program's desktop file without its ending; the D-Bus suite below finds it
    // again in the desktop-entry hint.
    EXPECT_EQ(notice.DesktopEntry, "example.tarnbell.Tarnbell");
}

// The case's name becomes part of the test's name, so it must be unique in its table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Texts, AlarmNoticeTextTest, ::testing::ValuesIn(kNoticeTexts),
                         [](const auto& info) { return std::string(info.param.name); });

struct RoundTextCase {
    const char* name;
    int32_t index;
    const char* note;
    int32_t hours, minutes, seconds;
    // Counts from 1. The summary names this round and the body the one after it: 2 gives "round 2
    // ended" and "round 3 began".
    int32_t endedRound;
    const char* summary;
    const char* body;
};

const RoundTextCase kRoundTexts[] = {
    {"note_names_the_timer", 0, "Tea", 0, 0, 3, 2, "Tea: round 2 ended",
     "Set for 3 sec, round 3 began at 16:20"},
    {"unwritten_note_gives_its_number", 1, "???", 0, 25, 0, 1, "Timer 2: round 1 ended",
     "Set for 25 min, round 2 began at 16:20"},
    {"empty_note_gives_its_number", 4, "", 1, 30, 0, 41, "Timer 5: round 41 ended",
     "Set for 01:30:00, round 42 began at 16:20"},
};

class RoundNoticeTextTest : public ::testing::TestWithParam<RoundTextCase> {};

// A round's end is no alarm that waits for the user: the notice names the round that ended,
// does not stay, and offers only to show the window or to end the repeat.
TEST_P(RoundNoticeTextTest, NamesTheTimerAndTheRoundThatEnded) {
    const RoundTextCase& c = GetParam();
    // The time is when the next round began; its 59 seconds show that the body drops them here as
    // well.
    const TNotice notice = RoundNotice(c.index, c.note, c.hours, c.minutes, c.seconds, c.endedRound,
                                       QDateTime(kToday, QTime(16, 20, 59)));
    EXPECT_EQ(notice.Summary, c.summary);
    EXPECT_EQ(notice.Body, c.body);
    EXPECT_FALSE(notice.Critical);
    ASSERT_EQ(notice.Actions.size(), 2u);
    EXPECT_EQ(notice.Actions[0].Key, kDefaultNoticeAction);
    EXPECT_EQ(notice.Actions[1].Key, kResetNoticeAction);
    EXPECT_EQ(notice.Actions[1].Label, "Reset");
    EXPECT_EQ(notice.DesktopEntry, "example.tarnbell.Tarnbell");
}

INSTANTIATE_TEST_SUITE_P(Texts, RoundNoticeTextTest, ::testing::ValuesIn(kRoundTexts),
                         [](const auto& info) { return std::string(info.param.name); });

struct StepTextCase {
    const char* name;
    int32_t index;
    const char* note;
    int32_t minutes;
    int32_t nextIndex;
    const char* nextNote;
    // 0 leaves the round out of the summary; from 1 on it is named.
    int32_t round;
    const char* summary;
    const char* body;
};

const StepTextCase kStepTexts[] = {
    {"notes_name_both", 0, "Work", 25, 1, "Break", 0, "Work: time is up, Break starts",
     "Set for 25 min, Break began at 16:20"},
    {"the_round_of_a_repeating_sequence", 0, "Work", 25, 1, "Break", 3,
     "Work, round 3: time is up, Break starts", "Set for 25 min, Break began at 16:20"},
    {"unwritten_notes_give_their_numbers", 2, "???", 5, 3, "", 1,
     "Timer 3, round 1: time is up, Timer 4 starts", "Set for 5 min, Timer 4 began at 16:20"},
};

class StepNoticeTextTest : public ::testing::TestWithParam<StepTextCase> {};

// A sequence's step once ended with no notice: it names the timer that ran out, the one
// that starts and, in a repeating sequence, the round; like a round's, it does not stay.
TEST_P(StepNoticeTextTest, NamesWhatRanOutWhatStartsAndTheRound) {
    const StepTextCase& c = GetParam();
    // Hours and seconds are 0 in every case, so the set time always reads in minutes.
    const TNotice notice = StepNotice(c.index, c.note, 0, c.minutes, 0, c.nextIndex, c.nextNote,
                                      c.round, QDateTime(kToday, QTime(16, 20, 59)));
    EXPECT_EQ(notice.Summary, c.summary);
    EXPECT_EQ(notice.Body, c.body);
    EXPECT_FALSE(notice.Critical);
    ASSERT_EQ(notice.Actions.size(), 2u);
    EXPECT_EQ(notice.Actions[0].Key, kDefaultNoticeAction);
    EXPECT_EQ(notice.Actions[1].Key, kResetNoticeAction);
    EXPECT_EQ(notice.DesktopEntry, "example.tarnbell.Tarnbell");
}

INSTANTIATE_TEST_SUITE_P(Texts, StepNoticeTextTest, ::testing::ValuesIn(kStepTexts),
                         [](const auto& info) { return std::string(info.param.name); });

// Gives each test a window with one timer, Slots[0]; AddTimer brings Slots[1] into use. The sound
// starts muted, so tests that expect a sound call TurnSoundOn first.
class AlarmNoticeTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        MakeWindow();
    }
};

TEST_F(AlarmNoticeTest, RingingTimerShowsItsNoticeUnderItsIndex) {
    AddTimer();
    Slots[1].CommentLabel->SetCaption("Tea");
    SetTime(1, 0, 4, 0);
    ClickRun(1);
    Tick(1, std::chrono::minutes(3));
    EXPECT_TRUE(notifier.shows.empty()) << "nothing while it counts";
    Tick(1, std::chrono::minutes(1));
    ASSERT_EQ(notifier.shows.size(), 1u);
    // The notifier is given the slot's index, 1, although this timer's number in texts would be 2.
    EXPECT_EQ(notifier.shows[0].first, 1);
    const TNotice& notice = notifier.shows[0].second;
    EXPECT_EQ(notice.Summary, "Tea: time is up");
    // The test does not fix the time of day that follows, so only the beginning is compared.
    EXPECT_TRUE(notice.Body.starts_with("Set for 4 min, rang at ")) << notice.Body;
    EXPECT_TRUE(notice.Critical);
    Tick(1);
    EXPECT_EQ(notifier.shows.size(), 1u) << "one notice per alarm, not per tick";
}

// A repeating timer's round once ended with no notice at all: each round's end shows one
// under the timer's index, naming the round, the next replacing it; its Reset ends the
// repeat and takes the notice away.
TEST_F(AlarmNoticeTest, ARoundsEndShowsItsNoticeAndItsResetEndsTheRepeat) {
    AddTimer();
    Slots[1].CommentLabel->SetCaption("Tea");
    SetTime(1, 0, 0, 3);
    // Must be taken before the run: without the repeat the timer would ring at zero instead of
    // going on to round 2.
    ASSERT_EQ(SetTimerRepeat(1, true), TCommandAnswer::Taken);
    ClickRun(1);
    Tick(1, std::chrono::seconds(2));
    EXPECT_TRUE(notifier.shows.empty()) << "nothing while it counts";
    Tick(1);
    ASSERT_EQ(notifier.shows.size(), 1u);
    EXPECT_EQ(notifier.shows[0].first, 1);
    EXPECT_EQ(notifier.shows[0].second.Summary, "Tea: round 1 ended");
    EXPECT_TRUE(notifier.shows[0].second.Body.starts_with("Set for 3 sec, round 2 began at "))
        << notifier.shows[0].second.Body;
    // Round 2 takes its own 3 seconds from the end of round 1. Both notices were shown under index
    // 1, so showing holds just the later one.
    Tick(1, std::chrono::seconds(3));
    ASSERT_EQ(notifier.shows.size(), 2u);
    EXPECT_EQ(notifier.showing.at(1).Summary, "Tea: round 2 ended");

    NoticeActionInvoked(1, kResetNoticeAction);
    EXPECT_FALSE(Slots[1].Counting);
    // A timer that repeats by itself loses its repeat with this reset, while the sequence in the
    // next test keeps its own.
    EXPECT_FALSE(Slots[1].Repeats);
    EXPECT_TRUE(notifier.showing.empty());
}

// Each step's end of a sequence shows one notice, under the timer that counts next, and the
// next step's end takes it away; the end of the sequence's round is worded as a round's;
// its Reset ends the sequence's run.
TEST_F(AlarmNoticeTest, ASequencesStepsShowTheirNoticesAndItsResetEndsTheRun) {
    int32_t first = -1;
    ASSERT_EQ(StartSequence({{0, 0, 3, "Work"}, {0, 0, 3, "Break"}}, false, 2, first),
              TCommandAnswer::Taken);
    // Work counts in slot 0 and Break in slot 1, so each step is ticked under its own index.
    Tick(0, std::chrono::seconds(2));
    EXPECT_TRUE(notifier.shows.empty()) << "nothing while it counts";
    Tick(0);
    ASSERT_EQ(notifier.shows.size(), 1u);
    // The text is about Work, which ran out at index 0, but the notice belongs to Break at index
    // 1.
    EXPECT_EQ(notifier.shows[0].first, 1);
    EXPECT_EQ(notifier.shows[0].second.Summary, "Work, round 1: time is up, Break starts");
    EXPECT_TRUE(notifier.shows[0].second.Body.starts_with("Set for 3 sec, Break began at "))
        << notifier.shows[0].second.Body;
    Tick(1, std::chrono::seconds(3));
    ASSERT_EQ(notifier.shows.size(), 2u);
    EXPECT_EQ(notifier.shows[1].first, 0);
    EXPECT_EQ(notifier.shows[1].second.Summary, "Break: round 1 ended");
    EXPECT_TRUE(notifier.shows[1].second.Body.starts_with("Set for 3 sec, round 2 began at "))
        << notifier.shows[1].second.Body;
    // The new notice came under index 0, so it does not replace the one under 1; that one has to
    // be withdrawn by itself.
    EXPECT_EQ(notifier.showing.count(1), 0u) << "one notice for the sequence at a time";

    // Slot 0 is already counting round 2 and does not ring, yet the press resets it. This differs
    // from an alarm's notice, whose Reset leaves a timer that runs again alone.
    NoticeActionInvoked(0, kResetNoticeAction);
    EXPECT_FALSE(Slots[0].Counting);
    EXPECT_FALSE(Slots[1].Counting);
    EXPECT_TRUE(Slots[1].Repeats) << "the sequence stays set up";
    EXPECT_TRUE(notifier.showing.empty());
}

TEST_F(AlarmNoticeTest, ResetInTheWindowWithdrawsOnlyThatTimersNotice) {
    AddTimer();
    MakeRing(0);
    MakeRing(1);
    ASSERT_EQ(notifier.showing.size(), 2u);
    ClickRun(1);
    // The exact list shows two things: the other timer's notice is left alone, and neither
    // starting nor ringing withdrew anything before the click.
    EXPECT_EQ(notifier.withdrawals, std::vector<int32_t>({1}));
    EXPECT_EQ(notifier.showing.count(0), 1u);
}

// Muting silences the alarm; the notice is no sound and stays.
TEST_F(AlarmNoticeTest, MutedAlarmStillShowsItsNotice) {
    // Guards the premise: with the sound on, the test would say nothing about muting.
    ASSERT_TRUE(form->MI_SoundMute->isChecked());
    MakeRing(0);
    EXPECT_TRUE(sound.requests.empty());
    EXPECT_EQ(notifier.showing.count(0), 1u);
}

TEST_F(AlarmNoticeTest, ResetActionResetsTheTimerAsItsResetButtonDoes) {
    TurnSoundOn();
    SetTime(0, 0, 2, 0);
    ClickRun(0);
    Tick(0, std::chrono::minutes(2));
    // The alarm is 5 seconds past zero by now, so the reset has to bring back the set 2 minutes,
    // 120 seconds, and not merely keep what the digits show.
    Tick(0, std::chrono::seconds(5));
    ASSERT_TRUE(SlotRings(Slots[0]));
    sound.requests.clear();

    NoticeActionInvoked(0, kResetNoticeAction);
    EXPECT_FALSE(Slots[0].Counting);
    EXPECT_EQ(Slots[0].LastCommand, scReset);
    EXPECT_EQ(Digits(0), "00:02:00");
    EXPECT_EQ(Slots[0].Remaining, 120);
    EXPECT_EQ(Slots[0].RunButton->Caption(), "Run");
    EXPECT_TRUE(Slots[0].RunButton->isEnabled());
    // The stop is the one request: an empty name, no flags and the last field true. Any other
    // sound started by the reset would make the list longer.
    EXPECT_EQ(sound.requests, std::vector<TSoundRequest>({{"", 0, true}}));
    EXPECT_TRUE(notifier.showing.empty());
}

// A reset pressed on a notice must only ever reset a ringing timer: the same button in the
// window would pause a running one.
TEST_F(AlarmNoticeTest, ResetActionLeavesATimerThatNoLongerRingsAlone) {
    MakeRing(0, 3);
    ClickRun(0); // reset in the window
    ClickRun(0); // and run again
    NoticeActionInvoked(0, kResetNoticeAction);
    EXPECT_TRUE(Slots[0].Counting);
    EXPECT_EQ(Slots[0].LastCommand, scStart);
    ClickRun(0); // paused
    NoticeActionInvoked(0, kResetNoticeAction);
    // A reset would have left scReset here, so the paused state shows that the press was ignored.
    EXPECT_EQ(Slots[0].LastCommand, scPause);
    NoticeActionInvoked(3, kResetNoticeAction); // a timer not in use
    NoticeActionInvoked(9, kResetNoticeAction);
    // Only slot 0 is in use, so presses for 3 and 9 have no timer to act on and must not bring one
    // into use either.
    EXPECT_EQ(SlotCount, 1);
}

struct NoticeActionCase {
    const char* action;
    const char* digits;
    int32_t remaining;
    std::chrono::seconds deadline; // from the press
};

// Restart and +1 min from the notice, as the keys give them: the sound stops, the notice
// goes, the timer counts down again with its set time and its line kept.
TEST_F(AlarmNoticeTest, RestartAndOneMoreMinuteActionsRunTheTimerAgain) {
    // Restart gives back the whole set time, 120 seconds. One more minute gives 60 seconds from
    // the press, not the set time plus a minute.
    const NoticeActionCase cases[] = {
        {kRestartNoticeAction, "00:02:00", 120, std::chrono::minutes(2)},
        {kAddMinuteNoticeAction, "00:01:00", 60, std::chrono::minutes(1)}};
    TurnSoundOn();
    for (const NoticeActionCase& c : cases) {
        SetTime(0, 0, 2, 0);
        ClickRun(0);
        Tick(0, std::chrono::minutes(2));
        Tick(0, std::chrono::seconds(5));
        ASSERT_TRUE(notifier.showing.contains(0)) << c.action;
        sound.requests.clear();
        NoticeActionInvoked(0, c.action);
        const TTimerSlot& slot = Slots[0];
        EXPECT_TRUE(slot.Counting && !SlotRings(slot)) << c.action;
        EXPECT_EQ(Digits(0), c.digits) << c.action;
        EXPECT_EQ(slot.Remaining, c.remaining) << c.action;
        // Counted from the clock at the press: the 5 seconds the alarm had already rung are not
        // taken off the new run.
        EXPECT_EQ(slot.Deadline, clock.now + c.deadline) << c.action;
        EXPECT_EQ(slot.SetLabel->Caption(), "2 min was set for") << c.action;
        EXPECT_EQ(slot.RunButton->Caption(), "Pause") << c.action;
        EXPECT_EQ(sound.requests, std::vector<TSoundRequest>({{"", 0, true}})) << c.action;
        EXPECT_FALSE(notifier.showing.contains(0)) << c.action;
        // Pressed again on a notice still on the screen: the timer runs now and is left
        // alone.
        NoticeActionInvoked(0, c.action);
        EXPECT_EQ(slot.Remaining, c.remaining) << c.action;
        EXPECT_EQ(slot.Deadline, clock.now + c.deadline) << c.action;
    }
}

// Keeps the panel menu's handlers, as the real icon calls them.
class THandlersIcon : public TPanelIcon {
  public:
    bool Available() const override { return true; }
    // Copied, because the test calls the handlers long after Show has returned.
    void Show(const TPanelHandlers& given) override { handlers = given; }
    void Hide() override {}
    void SetPicture(const QImage&) override {}
    void SetToolTip(const std::string&) override {}
    void SetMenu(const std::vector<TPanelMenuTimer>&) override {}
    TPanelHandlers handlers;
};

struct WayOutCase {
    const char* name;
    std::function<void()> act; // on timer 1, which rings
};

// The item of timer 1's context menu with that text, its shortcut's & left out.
void TriggerMenuItem(QWidget& window, const QString& text) {
    // The menu belongs to this function and is never popped up; its action is triggered directly,
    // so nothing waits for a click.
    const std::unique_ptr<QMenu> menu = MakeSlotMenu(window, 0);
    for (QAction* action : menu->actions())
        if (action->text().remove('&') == text)
            return action->trigger();
    // Reached only when no text matched. Without it a renamed item would show up merely as a timer
    // that still rings.
    ADD_FAILURE() << "no item " << text.toStdString();
}

// Whichever way a ringing timer is stopped, its notice goes with the alarm: every way in
// reaches the timer through the commands, whose reset and extension withdraw it.
TEST_F(AlarmNoticeTest, EveryWayOutOfTheAlarmWithdrawsItsNotice) {
    THandlersIcon icon;
    ReplacePanelIcon(&icon);
    ShowPanelIcon(true, {});
    TAppTimerService bus;
    // The returned function runs later, in the loop over the cases, so it holds copies of the key
    // or the words; a reference to the parameter would be dangling by then.
    auto key = [](Qt::Key key) { return [key] { QTest::keyClick(Slots[0].ClockImage, key); }; };
    auto words = [](std::vector<std::string> line) { return [line] { AnswerWords(line); }; };
    // Command words and D-Bus methods take the timer's number, 1, while the panel's handlers and
    // the notice actions take its index, 0. All the cases therefore act on the same timer.
    const WayOutCase cases[] = {
        {"Reset button", [this] { ClickRun(0); }},
        {"key Escape", key(Qt::Key_Escape)},
        {"key Space", key(Qt::Key_Space)},
        {"key R", key(Qt::Key_R)},
        {"key +", key(Qt::Key_Plus)},
        {"menu Reset", [this] { TriggerMenuItem(*form, "Reset"); }},
        {"menu Restart", [this] { TriggerMenuItem(*form, "Restart"); }},
        {"menu +1 min", [this] { TriggerMenuItem(*form, "+1 min"); }},
        {"tarnbell --reset 1", words({"--reset", "1"})},
        {"tarnbell --restart 1", words({"--restart", "1"})},
        {"tarnbell --add-minute 1", words({"--add-minute", "1"})},
        {"D-Bus Reset", [&bus] { bus.Reset(1); }},
        {"D-Bus Restart", [&bus] { bus.Restart(1); }},
        {"D-Bus AddMinute", [&bus] { bus.AddMinute(1); }},
        {"panel Run", [&icon] { icon.handlers.Run(0); }},
        {"panel Reset", [&icon] { icon.handlers.Reset(0); }},
        {"notice Reset", [] { NoticeActionInvoked(0, kResetNoticeAction); }},
        {"notice Restart", [] { NoticeActionInvoked(0, kRestartNoticeAction); }},
        {"notice +1 min", [] { NoticeActionInvoked(0, kAddMinuteNoticeAction); }},
    };
    for (const WayOutCase& c : cases) {
        // After Restart or +1 min the timer still counts down and must be reset before it can be
        // made to ring afresh; after a Reset case there is nothing to do.
        if (Slots[0].Counting)
            ResetTimer(0);
        MakeRing(0);
        // Without this check a case whose notice never appeared would pass.
        ASSERT_TRUE(notifier.showing.contains(0)) << c.name;
        c.act();
        EXPECT_FALSE(SlotRings(Slots[0])) << c.name;
        EXPECT_FALSE(notifier.showing.contains(0)) << c.name;
    }
    // What leaves it ringing leaves its notice.
    ResetTimer(0);
    MakeRing(0);
    SetTimerNote(0, "Tea");
    NoticeActionInvoked(0, kDefaultNoticeAction);
    EXPECT_TRUE(notifier.showing.contains(0));
    ShowPanelIcon(false, {});
    // The icon is a local of this test while the fixture's window lives on until TearDown, so it
    // is hidden and then unhooked before it goes out of scope.
    ReplacePanelIcon(nullptr);
}

TEST_F(AlarmNoticeTest, ClickOnTheNoticeBringsTheWindowBack) {
    MakeRing(0);
    form->showMinimized();
    NoticeActionInvoked(0, kDefaultNoticeAction);
    EXPECT_FALSE(form->isMinimized());
    EXPECT_TRUE(SlotRings(Slots[0])) << "only the Reset action resets";
}

TEST_F(AlarmNoticeTest, ClosingTheWindowWithdrawsEveryNoticeAndStopsHearingActions) {
    AddTimer();
    MakeRing(0);
    MakeRing(1);
    // Both notices must go with the window, though neither timer was reset. The press that follows
    // finds no window and must return without touching one.
    form.reset();
    EXPECT_TRUE(notifier.showing.empty());
    NoticeActionInvoked(0, kResetNoticeAction); // nothing left to act on
}

TEST_F(AlarmNoticeTest, WithoutANotifierTheAlarmGoesOnAsUsual) {
    // A null notifier is a valid state: the alarm rings, starts its sound once and puts up no
    // message.
    ReplaceNotifier(nullptr);
    TurnSoundOn();
    MakeRing(0);
    EXPECT_TRUE(SlotRings(Slots[0]));
    EXPECT_EQ(Slots[0].RunButton->Caption(), "Reset");
    EXPECT_EQ(sound.requests.size(), 1u);
    EXPECT_TRUE(messages.empty());
    ClickRun(0);
    EXPECT_FALSE(Slots[0].Counting);
}

// The window over a real D-Bus notifier and a fake notification service on a private bus:
// what the service receives, and what its actions do to the timer.
class AlarmNoticeOverDBusTest : public AlarmNoticeTest {
  protected:
    void SetUp() override {
        AlarmNoticeTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
        // bus.
        ASSERT_FALSE(bus_.Address().isEmpty()) << "dbus-daemon did not start";
        serviceBus_ = bus_.Connect();
        // The service is registered before the notifier is made, so its name is already there when
        // the first notice is sent.
        service_ = std::make_unique<TFakeNotifications>(serviceBus_);
        ASSERT_TRUE(service_->Registered());
        // The notifier gets its connection by calling this function; the copy in clientBus_ lets
        // TearDown close it.
        dbusNotifier_ = std::make_unique<TDBusNotifier>("Tarnbell", [this] {
            clientBus_ = bus_.Connect();
            return clientBus_;
        });
        // From here on the fixture's recording notifier sees nothing, so these tests look at what
        // service_ received.
        ReplaceNotifier(dbusNotifier_.get());
    }

    void TearDown() override {
        // The order matters. The window goes first, while there is still a notifier to withdraw
        // its notices; the notifier is unhooked before it is destroyed; the connections are closed
        // last, when neither the notifier nor the service uses them.
        form.reset();
        ReplaceNotifier(nullptr);
        dbusNotifier_.reset();
        service_.reset();
        TPrivateBus::Disconnect(serviceBus_);
        // Not connected when the notifier never asked for its connection.
        if (clientBus_.isConnected())
            TPrivateBus::Disconnect(clientBus_);
        AlarmNoticeTest::TearDown();
    }

    TPrivateBus bus_;
    // QDBusConnection has no default constructor, so both members start from a name until a
    // connection is assigned to them.
    QDBusConnection serviceBus_{""};
    QDBusConnection clientBus_{""};
    std::unique_ptr<TFakeNotifications> service_;
    std::unique_ptr<TDBusNotifier> dbusNotifier_;
};

TEST_F(AlarmNoticeOverDBusTest, ServiceShowsTheNoticeAndItsResetResetsTheTimer) {
    TurnSoundOn();
    Slots[0].CommentLabel->SetCaption("Eggs");
    SetTime(0, 0, 7, 0);
    ClickRun(0);
    Tick(0, std::chrono::minutes(7));
    // The call travels over the bus, so the event loop has to run until it arrives; the same holds
    // for each press and close below.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !service_->notifies.empty(); }));
    const TFakeNotifications::TNotify& call = service_->notifies[0];
    EXPECT_EQ(call.AppName, "Tarnbell");
    EXPECT_EQ(call.Summary, "Eggs: time is up");
    EXPECT_TRUE(call.Body.startsWith("Set for 7 min, rang at ")) << call.Body.toStdString();
    // The protocol takes the actions as one flat list, key and label in turn, so four actions make
    // eight strings.
    EXPECT_EQ(call.Actions, QStringList({"default", "Show", "restart", "Restart", "add-minute",
                                         "+1 min", "reset", "Reset"}));
    // 2 is the protocol's critical urgency, and the timeout of 0 further down asks that the notice
    // never expire by itself.
    EXPECT_EQ(call.Hints["urgency"].value<uchar>(), 2);
    EXPECT_EQ(call.Hints["desktop-entry"].toString(), "example.tarnbell.Tarnbell");
    EXPECT_EQ(call.Timeout, 0);
    sound.requests.clear();

    // 41 is the id the fake service gives its first notice, and 42 its second, as the next test
    // shows. The press names that id, and the notifier has to find the timer for it.
    service_->PressAction(41, "reset");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Slots[0].Counting; }));
    EXPECT_EQ(Digits(0), "00:07:00");
    EXPECT_EQ(Slots[0].LastCommand, scReset);
    EXPECT_EQ(sound.requests, std::vector<TSoundRequest>({{"", 0, true}}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !service_->closes.empty(); }));
    EXPECT_EQ(service_->closes, std::vector<uint>({41}));
}

TEST_F(AlarmNoticeOverDBusTest, ServicesRestartAndOneMoreMinuteRunTheTimerAgain) {
    TurnSoundOn();
    // Set to 30 seconds, which the restart at the end brings back as 00:00:30 although the run
    // before it lasted a minute.
    MakeRing(0, 30);
    ASSERT_TRUE(QTest::qWaitFor([&] { return service_->notifies.size() == 1; }));
    sound.requests.clear();
    service_->PressAction(41, "add-minute");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !SlotRings(Slots[0]); }));
    EXPECT_EQ(Digits(0), "00:01:00");
    EXPECT_EQ(sound.requests, std::vector<TSoundRequest>({{"", 0, true}}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return service_->closes.size() == 1; }));

    Tick(0, std::chrono::minutes(1)); // rings again, with a new notice
    // The first notice was closed, so this alarm arrives as a second call with its own id, and a
    // press under 42 must reach the same timer.
    ASSERT_TRUE(QTest::qWaitFor([&] { return service_->notifies.size() == 2; }));
    ASSERT_TRUE(SlotRings(Slots[0]));
    service_->PressAction(42, "restart");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !SlotRings(Slots[0]); }));
    EXPECT_EQ(Digits(0), "00:00:30");
    EXPECT_TRUE(Slots[0].Counting);
    ASSERT_TRUE(QTest::qWaitFor([&] { return service_->closes.size() == 2; }));
    // Each notice is closed once, in the order they were shown.
    EXPECT_EQ(service_->closes, std::vector<uint>({41, 42}));
}

TEST_F(AlarmNoticeOverDBusTest, ResetInTheWindowClosesTheNoticeOnTheService) {
    MakeRing(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !service_->notifies.empty(); }));
    ClickRun(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !service_->closes.empty(); }));
    // No button was pressed on the service here, so this close can only come from the reset in the
    // window.
    EXPECT_EQ(service_->closes, std::vector<uint>({41}));
}

TEST_F(AlarmNoticeOverDBusTest, WithoutTheServiceTheAlarmRingsWithNoMessage) {
    // The notifier stays in place, unlike in the test with a null one: it sends to a name that
    // nobody owns, and the alarm must ring, sound and reset just the same.
    service_.reset(); // the name is free: nobody shows notices
    TurnSoundOn();
    MakeRing(0);
    EXPECT_TRUE(SlotRings(Slots[0]));
    EXPECT_EQ(sound.requests.size(), 1u);
    ClickRun(0);
    EXPECT_FALSE(Slots[0].Counting);
    EXPECT_TRUE(messages.empty());
}

} // namespace
