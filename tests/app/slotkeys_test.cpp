/*
 * Presses keys, sends focus and context-menu events and triggers menu items on a timer, then
 * checks the digits, state, sounds, dialogs and focus mark that result. The fixture puts recorders
 * in place of the time entry and the menu shower, so a key that would open either adds to a list
 * and returns at once; two tests put the real entry back and type into the event loop it runs.
 * Make brings slot 0 into a state by clicks and ticks, and StateOf reads the state back from the
 * slot's fields. The timers themselves are the globals Slots and SlotCount, not members of the
 * fixture.
 */
#include "app/slotkeys.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/slotactions.h"
#include "app/timeentry.h"
#include "platform/focusmark.h"
#include "window_fixture.h"

namespace {

// The four states of a timer, made the way a user makes them: five minutes set, then run,
// paused or run out.
enum class State { Stopped, Running, Paused, Ringing };

const char* Name(State state) {
    switch (state) {
    case State::Stopped:
        return "stopped";
    case State::Running:
        return "running";
    case State::Paused:
        return "paused";
    case State::Ringing:
        return "ringing";
    }
    // Reached for no enumerator; it gives the function a result on the path after the switch.
    return "?";
}

// Ringing is asked first, so it wins whatever Counting says. A timer that does not count is told
// apart by its last command alone: after a pause it is Paused, but setting a time makes scSet the
// last command, so a paused timer stepped with Up reads as Stopped.
State StateOf(const TTimerSlot& slot) {
    if (SlotRings(slot))
        return State::Ringing;
    if (slot.Counting)
        return State::Running;
    return slot.LastCommand == scPause ? State::Paused : State::Stopped;
}

class SlotKeysTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The answer is read when the entry is asked for, not here, so a test can change
        // timeAnswer at any point before it presses a key.
        ReplaceTimeEntry([this](const std::string& heading, const std::string& typed) {
            timeEntries.push_back({heading, typed});
            return timeAnswer;
        });
        // The menu is never shown, so no menu loop holds up the test. Separators are left out, and
        // one list is added per menu even if it were empty, so menus.size() counts the openings.
        ReplaceMenuShower([this](QMenu& menu, const QPoint&) {
            std::vector<std::string> texts;
            for (const QAction* action : menu.actions())
                if (!action->isSeparator())
                    texts.push_back(action->text().toStdString());
            menus.push_back(texts);
        });
        MakeWindow();
        // The hand-set click can be expected only with the sound on; the muted test switches it
        // off again for itself.
        TurnSoundOn();
    }

    // Both recorders hold this, so they are taken out before the fixture goes. An empty function
    // brings back the real entry and the real menu.
    void TearDown() override {
        ReplaceMenuShower({});
        ReplaceTimeEntry({});
        WindowTest::TearDown();
    }

    // Slot 0 in state with five minutes set; 4:59 left when it was run.
    void Make(State state) {
        // MakeRing sets its own time, one second, which is why a ringing timer that is reset or
        // restarted shows 00:00:01 in the tests and not five minutes.
        if (state == State::Ringing) {
            MakeRing(0);
        } else {
            SetTime(0, 0, 5, 0);
            // Paused goes through Running: the first click runs the timer, the tick takes 5:00 to
            // 4:59, and the second click pauses it there.
            if (state != State::Stopped) {
                ClickRun(0);
                Tick(0);
            }
            if (state == State::Paused)
                ClickRun(0);
        }
        // Drops the sounds made on the way into the state, so that what is recorded afterwards
        // comes from the key or item under test.
        sound.requests.clear();
    }

    QWidget* Face(int32_t slot = 0) const { return Slots[slot].ClockImage; }

    // True for exactly one request with this file and these flags. Other sounds do not disturb it,
    // but two clicks make it false, so the list has to be cleared before each key.
    bool HandClickPlayed() const {
        return std::count(sound.requests.begin(), sound.requests.end(),
                          TSoundRequest{"sethand.wav", kSndAsync | kSndNoDefault, false}) == 1;
    }

    // Hands the widget a focus event without moving the real focus, so it works in a window that
    // is not shown or not active. hasFocus() does not change; tests that depend on it call
    // setFocus in an active window instead.
    void Focus(QWidget* widget, Qt::FocusReason reason) {
        QFocusEvent focus(QEvent::FocusIn, reason);
        QApplication::sendEvent(widget, &focus);
    }

    // Hours, minutes, seconds: seven minutes unless a test says otherwise. An empty optional
    // stands for an entry that was cancelled.
    std::optional<TTypedTime> timeAnswer = TTypedTime{0, 7, 0};
    // The heading and the text the entry opened with, one pair per opening.
    std::vector<std::pair<std::string, std::string>> timeEntries;
    std::vector<std::vector<std::string>> menus;
};

struct KeyCase {
    State state;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* digits; // after the key
    State after;
    bool click;        // the hand-set click played
    const char* typed; // what the time entry opened with; "" when it did not open
    bool note;         // the note dialog opened
    bool menu;         // the context menu opened
};

constexpr auto kNone = Qt::NoModifier;

TEST_F(SlotKeysTest, KeysOnAFocusedTimerInEachState) {
    using enum State;
    // Up and Down land on whole minutes: 4:59 goes to 5:00 or 4:00, and an hour up makes it
    // 1:04:00. Plus adds sixty seconds and keeps the odd ones, so 4:59 becomes 5:59, and a ringing
    // timer runs again from 1:00. PageDown from 5:00 stops at zero and still clicks, because the
    // time changed; Home and Delete clear without a click. Plus counts with Shift or from the
    // keypad as well, while Ctrl turns Plus, R and Up into keys that do nothing here.
    const KeyCase cases[] = {
        {Stopped, Qt::Key_Space, kNone, "00:05:00", Running, false, "", false, false},
        {Stopped, Qt::Key_Return, kNone, "00:05:00", Running, false, "", false, false},
        {Stopped, Qt::Key_Enter, Qt::KeypadModifier, "00:05:00", Running, false, "", false, false},
        {Stopped, Qt::Key_Escape, kNone, "00:05:00", Stopped, false, "", false, false},
        {Stopped, Qt::Key_Up, kNone, "00:06:00", Stopped, true, "", false, false},
        {Stopped, Qt::Key_Down, kNone, "00:04:00", Stopped, true, "", false, false},
        {Stopped, Qt::Key_PageUp, kNone, "01:05:00", Stopped, true, "", false, false},
        {Stopped, Qt::Key_PageDown, kNone, "00:00:00", Stopped, true, "", false, false},
        {Stopped, Qt::Key_Home, kNone, "00:00:00", Stopped, false, "", false, false},
        {Stopped, Qt::Key_Delete, kNone, "00:00:00", Stopped, false, "", false, false},
        {Stopped, Qt::Key_7, kNone, "00:07:00", Stopped, false, "7", false, false},
        {Stopped, Qt::Key_0, Qt::KeypadModifier, "00:07:00", Stopped, false, "0", false, false},
        {Stopped, Qt::Key_N, kNone, "00:05:00", Stopped, false, "", true, false},
        {Stopped, Qt::Key_F10, Qt::ShiftModifier, "00:05:00", Stopped, false, "", false, true},
        {Stopped, Qt::Key_Up, Qt::ControlModifier, "00:05:00", Stopped, false, "", false, false},
        {Stopped, Qt::Key_R, kNone, "00:05:00", Running, false, "", false, false},
        {Stopped, Qt::Key_Plus, kNone, "00:05:00", Stopped, false, "", false, false},
        {Running, Qt::Key_R, kNone, "00:04:59", Running, false, "", false, false},
        {Running, Qt::Key_Plus, kNone, "00:05:59", Running, false, "", false, false},
        {Running, Qt::Key_Plus, Qt::ShiftModifier, "00:05:59", Running, false, "", false, false},
        {Running, Qt::Key_Plus, Qt::KeypadModifier, "00:05:59", Running, false, "", false, false},
        {Running, Qt::Key_Plus, Qt::ControlModifier, "00:04:59", Running, false, "", false, false},
        {Running, Qt::Key_R, Qt::ControlModifier, "00:04:59", Running, false, "", false, false},
        {Paused, Qt::Key_R, kNone, "00:04:59", Paused, false, "", false, false},
        {Paused, Qt::Key_Plus, Qt::KeypadModifier, "00:05:59", Paused, false, "", false, false},
        {Ringing, Qt::Key_R, kNone, "00:00:01", Running, false, "", false, false},
        {Ringing, Qt::Key_Plus, kNone, "00:01:00", Running, false, "", false, false},
        {Ringing, Qt::Key_Plus, Qt::KeypadModifier, "00:01:00", Running, false, "", false, false},
        {Running, Qt::Key_Space, kNone, "00:04:59", Paused, false, "", false, false},
        {Running, Qt::Key_Escape, kNone, "00:04:59", Running, false, "", false, false},
        {Running, Qt::Key_Up, kNone, "00:04:59", Running, false, "", false, false},
        {Running, Qt::Key_PageDown, kNone, "00:04:59", Running, false, "", false, false},
        {Running, Qt::Key_Home, kNone, "00:04:59", Running, false, "", false, false},
        {Running, Qt::Key_3, kNone, "00:04:59", Running, false, "", false, false},
        {Running, Qt::Key_N, kNone, "00:04:59", Running, false, "", true, false},
        {Running, Qt::Key_F10, Qt::ShiftModifier, "00:04:59", Running, false, "", false, true},
        {Paused, Qt::Key_Enter, kNone, "00:04:59", Running, false, "", false, false},
        {Paused, Qt::Key_Up, kNone, "00:05:00", Stopped, true, "", false, false},
        {Paused, Qt::Key_Down, kNone, "00:04:00", Stopped, true, "", false, false},
        {Paused, Qt::Key_PageUp, kNone, "01:04:00", Stopped, true, "", false, false},
        {Paused, Qt::Key_Delete, kNone, "00:00:00", Stopped, false, "", false, false},
        {Paused, Qt::Key_3, kNone, "00:07:00", Stopped, false, "3", false, false},
        {Ringing, Qt::Key_Escape, kNone, "00:00:01", Stopped, false, "", false, false},
        {Ringing, Qt::Key_Space, kNone, "00:00:01", Stopped, false, "", false, false},
        {Ringing, Qt::Key_Up, kNone, "00:00:00", Ringing, false, "", false, false},
        {Ringing, Qt::Key_Delete, kNone, "00:00:00", Ringing, false, "", false, false},
        {Ringing, Qt::Key_5, kNone, "00:00:00", Ringing, false, "", false, false},
    };
    for (const KeyCase& c : cases) {
        const std::string name = std::string(Name(c.state)) + " + " +
                                 QKeySequence(c.key | c.modifiers).toString().toStdString();
        // All cases share one window, so each starts from whatever the case before left in slot 0.
        Make(c.state);
        // The recorders only grow, so they are emptied after Make and before the key; the counts
        // below then belong to this key alone.
        timeEntries.clear();
        noteDialogs.clear();
        menus.clear();
        // The key goes straight to the face, whether or not the window is active or the face has
        // the focus.
        QTest::keyClick(Face(), c.key, c.modifiers);
        // After a digit key the time is the recorder's answer and not the digit: 0 on a stopped
        // timer and 3 on a paused one both give 00:07:00. The digit itself is checked through
        // typed.
        EXPECT_EQ(Digits(0), c.digits) << name;
        EXPECT_EQ(StateOf(Slots[0]), c.after) << name;
        EXPECT_EQ(HandClickPlayed(), c.click) << name;
        // The conditional yields a std::string, so the characters are compared and not two
        // pointers.
        EXPECT_EQ(timeEntries.empty() ? "" : timeEntries[0].second, c.typed) << name;
        EXPECT_EQ(noteDialogs.size(), c.note ? 1u : 0u) << name;
        EXPECT_EQ(menus.size(), c.menu ? 1u : 0u) << name;
    }
}

struct StepCase {
    const char* name;
    // The time before and after the step are both in seconds; the step between them is in minutes,
    // negative for down.
    int32_t seconds, minutes, result;
};

TEST(SteppedTimeTest, StepsCarryHoursWithinZeroAndFive) {
    // The expected values round towards the step's start: 4:52 left counts as 4 minutes going up,
    // giving 5, and as 5 going down, giving 4. An hour up from 1:30:15 is 90 + 60 minutes, or 9000
    // seconds. A step up stops at five hours but does not pull back a longer typed time: 7:00
    // stays on the way up and goes to 6:59 on the way down. The names read as hours and minutes,
    // except that the two "left" rows are minutes and seconds.
    const StepCase cases[] = {
        {"0:59 up is 1:00", 59 * 60, 1, 3600},
        {"1:00 down is 0:59", 3600, -1, 59 * 60},
        {"0:00 down stays", 0, -1, 0},
        {"0:25 an hour down is 0:00", 25 * 60, -60, 0},
        {"4:59 up is 5:00", 4 * 3600 + 59 * 60, 1, 5 * 3600},
        {"5:00 up stays", 5 * 3600, 1, 5 * 3600},
        {"4:30 an hour up is 5:00", 4 * 3600 + 30 * 60, 60, 5 * 3600},
        {"4:52 left, up is 5:00", 4 * 60 + 52, 1, 5 * 60},
        {"4:52 left, down is 4:00", 4 * 60 + 52, -1, 4 * 60},
        {"typed 7:00 up stays", 7 * 3600, 1, 7 * 3600},
        {"typed 7:00 down is 6:59", 7 * 3600, -1, 6 * 3600 + 59 * 60},
        {"typed 1:30:15 an hour up is 2:30", 5415, 60, 9000},
    };
    for (const StepCase& c : cases)
        EXPECT_EQ(SteppedTime(c.seconds, c.minutes), c.result) << c.name;
}

TEST_F(SlotKeysTest, StepsStopAtTheLimitsWithoutAClick) {
    // A click goes with a change of time, not with the key: reaching 05:00:00 from 4:59 clicks,
    // pressing Up again at 5:00 does not.
    const struct {
        int32_t hours, minutes;
        Qt::Key key;
        const char* digits;
        bool click;
    } cases[] = {
        {0, 0, Qt::Key_Down, "00:00:00", false},   {0, 59, Qt::Key_Up, "01:00:00", true},
        {4, 59, Qt::Key_Up, "05:00:00", true},     {5, 0, Qt::Key_Up, "05:00:00", false},
        {5, 0, Qt::Key_PageUp, "05:00:00", false},
    };
    for (const auto& c : cases) {
        SetTime(0, c.hours, c.minutes, 0);
        // Two cases in a row expect a click; without this the second would find two requests and
        // HandClickPlayed would be false.
        sound.requests.clear();
        QTest::keyClick(Face(), c.key);
        EXPECT_EQ(Digits(0), c.digits) << c.hours << ":" << c.minutes;
        EXPECT_EQ(HandClickPlayed(), c.click) << c.hours << ":" << c.minutes;
    }
}

TEST_F(SlotKeysTest, MutedStepsPlayNothing) {
    // Muting has to hold back the sound and nothing else, so the step itself is still expected to
    // go from 5:00 to 6:00.
    form->MI_SoundMute->setChecked(true);
    Make(State::Stopped);
    QTest::keyClick(Face(), Qt::Key_Up);
    EXPECT_EQ(Digits(0), "00:06:00");
    EXPECT_TRUE(sound.requests.empty());
}

TEST_F(SlotKeysTest, TimeEntryCancelledOrOnARunningTimerChangesNothing) {
    Make(State::Stopped);
    // From here on the recorder answers as a cancelled entry does, but it still notes that it was
    // opened.
    timeAnswer.reset();
    QTest::keyClick(Face(), Qt::Key_2);
    EXPECT_EQ(Digits(0), "00:05:00");
    // Set Time… from the menu on a counting timer answers with the window's message.
    Make(State::Running);
    form->MI_TimerSetTime->trigger();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].Text, "The timer is counting!");
    // The one opening is that of the 2 key above; on the counting timer the menu item gave its
    // message before asking for a time.
    EXPECT_EQ(timeEntries.size(), 1u);
}

// Keys typed fast after the first digit reach the window before the entry has the
// keyboard focus: "45" and Enter once set 0:04:00, the rest of the keys lost.
TEST_F(SlotKeysTest, KeysTypedWhileTheEntryOpensReachItInOrder) {
    ReplaceTimeEntry({}); // the entry itself
    form->show();
    form->activateWindow();
    // Real focus is needed here: a key sent to a window goes to the widget that has the focus, and
    // setFocus takes effect only in the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    Face(0)->setFocus(Qt::TabFocusReason);
    QWindow* window = form->windowHandle();
    // Turns true only if the timer below fires, which must happen before the first key's call
    // returns.
    bool typedOn = false;
    // Run in the entry's loop: the keys after the first digit come in a row, addressed, as
    // the display addresses them, to the window that has had the keyboard.
    QTimer::singleShot(0, form.get(), [&] {
        typedOn = true;
        QTest::keyClick(window, Qt::Key_5);
        QTest::keyClick(window, Qt::Key_Return);
        // An entry the keys did not close is closed here, so that the test goes on.
        QTimer::singleShot(0, [] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* entry = qobject_cast<TF_TimeEntry*>(widget); entry && entry->isVisible())
                    entry->reject();
        });
    });
    // This press opens the entry, whose loop runs inside the call, so the timer had to be queued
    // beforehand. The 5 and the Enter are sent from within that loop, and the call returns once
    // the entry has closed. The line holds 4 and then 5, and 45 is taken as minutes.
    QTest::keyClick(window, Qt::Key_4);
    EXPECT_TRUE(typedOn);
    EXPECT_EQ(Digits(0), "00:45:00");
    // Keys after the entry closed are the face's again.
    QTest::keyClick(window, Qt::Key_Up);
    EXPECT_EQ(Digits(0), "00:46:00");
}

// While the entry is open the window that opened it does nothing of its own, as under a
// modal dialog: a shortcut's keys go to the line, and a click opens no menu.
TEST_F(SlotKeysTest, WindowIsHeldWhileTheEntryIsOpen) {
    ReplaceTimeEntry({});
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    Face(0)->setFocus(Qt::TabFocusReason);
    QWindow* window = form->windowHandle();
    // A right click on the digits, which opens the timer's menu.
    const auto rightClickDigits = [] {
        // The digit panel is used and not the face, because a right press on the face opens no
        // menu.
        QWidget* digits = Slots[0].DigitBkgImage;
        const QPoint at(10, 10);
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, digits->mapToGlobal(at));
        QApplication::sendEvent(digits, &click);
    };
    QString typed;
    QTimer::singleShot(0, form.get(), [&] {
        QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier); // Add, were it not held
        rightClickDigits();
        // The test has no pointer to the entry, so it looks for it among the top-level windows.
        // The text is read before Escape closes the entry; "2" shows that neither the shortcut nor
        // the click changed the line.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* entry = qobject_cast<TF_TimeEntry*>(widget); entry && entry->isVisible())
                typed = entry->E_Time->text();
        // Must come last: until the entry closes, the call that sent the 2 does not return.
        QTest::keyClick(window, Qt::Key_Escape); // on to the entry, which it cancels
    });
    QTest::keyClick(window, Qt::Key_2);
    EXPECT_EQ(typed, "2");
    // Ctrl+A adds a timer when the window takes it, so one timer left means the keys did not get
    // through.
    EXPECT_EQ(SlotCount, 1);
    EXPECT_TRUE(menus.empty());
    rightClickDigits(); // the entry closed, the window takes the click again
    EXPECT_EQ(menus.size(), 1u);
}

TEST_F(SlotKeysTest, TypedTimeSetsDigitsSecondsAndSetLabelAsADrag) {
    // Seven hours lies beyond the five at which the arrow keys stop; a typed time may go past that
    // limit.
    timeAnswer = TTypedTime{7, 5, 30};
    form->MI_TimerSetTime->trigger();
    EXPECT_EQ(Digits(0), "07:05:30");
    // 25200 + 300 + 30, or 25530 seconds. SetMinute below holds just the minutes part, 5, and not
    // the whole time in minutes.
    EXPECT_EQ(Slots[0].Remaining, 7 * 3600 + 5 * 60 + 30);
    EXPECT_EQ(Slots[0].SetLabel->Caption(), "07:05:30 was set for");
    EXPECT_EQ(Slots[0].SetMinute, 5);
    EXPECT_TRUE(Slots[0].RunButton->isEnabled());
    EXPECT_EQ(Slots[0].LastCommand, scSet);
    ASSERT_EQ(timeEntries.size(), 1u);
    // From the menu no digit has been typed, so the entry opens empty. The heading counts from
    // one: slot 0 is "Timer 1".
    EXPECT_EQ(timeEntries[0], (std::pair<std::string, std::string>{"Timer 1", ""}));
}

TEST_F(SlotKeysTest, SetTimeActsOnTheTimerThatHadTheFocus) {
    form->MI_TimerAddClick();
    form->MI_TimerAddClick();
    // Either of a slot's two widgets makes it the focused one: its Run button here, its face
    // below.
    Focus(Slots[2].RunButton, Qt::TabFocusReason);
    EXPECT_EQ(FocusedSlot(), 2);
    Focus(Face(1), Qt::MouseFocusReason);
    EXPECT_EQ(FocusedSlot(), 1);
    form->MI_TimerSetTime->trigger();
    EXPECT_EQ(Digits(1), "00:07:00");
    EXPECT_EQ(Digits(0), "00:00:00");
    // Timers go from the end, so these two calls remove slot 2 and then slot 1, the one that had
    // the focus.
    form->MI_TimerRemoveClick();
    form->MI_TimerRemoveClick();
    EXPECT_EQ(FocusedSlot(), 0); // the timer that had it is gone: the first one
}

TEST_F(SlotKeysTest, EnterOnAFocusedRunButtonPressesIt) {
    // A Run button is disabled at zero, so the timer needs a time before Enter can press it.
    Make(State::Stopped);
    QTest::keyClick(Slots[0].RunButton, Qt::Key_Return);
    EXPECT_EQ(StateOf(Slots[0]), State::Running);
}

TEST_F(SlotKeysTest, TabRunsThroughFacesAndRunButtonsInRowOrder) {
    std::vector<QWidget*> expected;
    // Goes through the whole of Slots, not just the SlotCount timers shown: hidden widgets stay in
    // the focus chain, so they are expected there too.
    for (const TTimerSlot& slot : Slots) {
        expected.push_back(slot.ClockImage);
        expected.push_back(slot.RunButton);
    }
    std::vector<QWidget*> chain;
    QWidget* widget = Face(0);
    // The focus chain is a ring, so the walk ends when it is back at the first face. It also
    // passes labels and panels, which the policy test leaves out; Qt::StrongFocus contains the
    // TabFocus bit, so faces pass it.
    do {
        if (widget->focusPolicy() & Qt::TabFocus)
            chain.push_back(widget);
        widget = widget->nextInFocusChain();
    } while (widget != Face(0));
    EXPECT_EQ(chain, expected);
    EXPECT_EQ(Face(0)->focusPolicy(), Qt::StrongFocus);         // a click focuses a face
    EXPECT_EQ(Slots[0].RunButton->focusPolicy(), Qt::TabFocus); // but not a Run button
}

TEST_F(SlotKeysTest, FocusMarkLiesAroundTheFaceAndLeavesItsPixels) {
    form->MI_TimerAddClick();
    form->show();
    SetTime(1, 0, 25, 0);
    const QRect face = Face(1)->geometry();
    // Taken before any focus arrives, as the picture to compare with once the mark is shown.
    const QImage before = form->P_Form->grab(face).toImage();
    TFocusMark* mark = FaceFocusMark();
    ASSERT_NE(mark, nullptr);

    // The focus a face gets when the window opens shows no mark until a key is pressed.
    Focus(Face(1), Qt::ActiveWindowFocusReason);
    EXPECT_TRUE(mark->isHidden());
    // Shift alone changes nothing on the timer, so the mark is the one thing this key can bring
    // about.
    QTest::keyClick(Face(1), Qt::Key_Shift);
    EXPECT_FALSE(mark->isHidden());

    EXPECT_EQ(mark->Target(), Face(1));
    // The mark reaches at least one pixel beyond the face on each side. Its mask, moved from the
    // mark's own coordinates to the panel's, must not touch the face: the mark is a frame with a
    // hole.
    EXPECT_TRUE(mark->geometry().contains(face.adjusted(-1, -1, 1, 1)));
    EXPECT_TRUE(mark->mask().translated(mark->pos()).intersected(face).isEmpty());
    EXPECT_FALSE(mark->geometry().intersects(Face(0)->geometry()));
    EXPECT_TRUE(form->P_Form->rect().contains(mark->geometry()));
    const QImage around = form->P_Form->grab(mark->geometry()).toImage();
    const QColor highlight = mark->palette().color(QPalette::Active, QPalette::Highlight);
    // Samples the middle of the left edge and of the bottom edge, where the frame has to be
    // painted in the active highlight colour.
    EXPECT_EQ(around.pixelColor(0, around.height() / 2), highlight);
    EXPECT_EQ(around.pixelColor(around.width() / 2, around.height() - 1), highlight);
    EXPECT_EQ(form->P_Form->grab(face).toImage(), before); // the face's pixels as they were

    // The reason decides: focus lost to a popup leaves the mark, focus lost by Tab hides it.
    QFocusEvent toMenu(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(Face(1), &toMenu);
    EXPECT_FALSE(mark->isHidden()); // a menu open on the face keeps it marked
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(Face(1), &out);
    EXPECT_TRUE(mark->isHidden());
    Focus(Face(0), Qt::ActiveWindowFocusReason); // once marked, a face is marked again
    EXPECT_EQ(mark->Target(), Face(0));
    EXPECT_FALSE(mark->isHidden());
}

TEST_F(SlotKeysTest, MarkFollowsTheFaceToANewSize) {
    form->show(); // a hidden face is not told that it moved
    Focus(Face(0), Qt::TabFocusReason);
    form->MI_SizeIncClick();
    // The mark starts left of the face, so this is negative, and subtracting it twice widens the
    // face by the frame on both sides: with -3 the mark would be 6 pixels wider. Equal margins
    // after the resize show that the mark moved and grew with the face.
    const int32_t out = FaceFocusMark()->x() - Face(0)->x();
    EXPECT_LT(out, 0);
    EXPECT_EQ(FaceFocusMark()->width(), Face(0)->width() - 2 * out);
}

struct MenuKeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// Alt+T once took the mark off the face the Timer menu acts on, where F10 kept it.
TEST_F(SlotKeysTest, TimerMenuOpenedByItsKeysKeepsTheMarkOnTheFace) {
    const MenuKeyCase cases[] = {
        {"F10", Qt::Key_F10, Qt::NoModifier},
        {"Alt+T", Qt::Key_T, Qt::AltModifier},
    };
    form->MI_TimerAddClick();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    for (const MenuKeyCase& c : cases) {
        // Each round starts with real focus on the second face; the two assertions after it stop
        // the test if there is no mark to keep.
        Face(1)->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(Face(1)->hasFocus()) << c.name;
        ASSERT_EQ(FaceFocusMark()->Target(), Face(1)) << c.name;
        QTest::keyClick(Face(1), c.key, c.modifiers);
        EXPECT_TRUE(form->MI_Timer->isVisible()) << c.name << " opened no Timer menu";
        EXPECT_FALSE(FaceFocusMark()->isHidden()) << c.name;
        EXPECT_EQ(FaceFocusMark()->Target(), Face(1)) << c.name;
        QTest::keyClick(form->MI_Timer, Qt::Key_Escape);
        // The menu bar can still hold the focus after its menu has closed; a second Escape then
        // gives it back to the face.
        if (form->MainMenu1->hasFocus())
            QTest::keyClick(form->MainMenu1, Qt::Key_Escape);
        EXPECT_FALSE(form->MI_Timer->isVisible()) << c.name;
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get())) << c.name;
        EXPECT_TRUE(Face(1)->hasFocus()) << c.name << ": the menu closed, the face has the focus";
        EXPECT_FALSE(FaceFocusMark()->isHidden()) << c.name;
    }
    // The menu bar keeps the mark while it has the focus, as Alt alone gives it; a Run
    // button that takes the focus from there leaves no mark behind.
    SetTime(1, 0, 5, 0); // a Run button with something to run takes the focus
    form->MainMenu1->setFocus(Qt::MenuBarFocusReason);
    EXPECT_FALSE(FaceFocusMark()->isHidden());
    Slots[1].RunButton->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(Slots[1].RunButton->hasFocus());
    EXPECT_TRUE(FaceFocusMark()->isHidden());
}

// texts and enabled run in step, one entry per menu item with the separators left out.
struct MenuCase {
    State state;
    std::vector<std::string> texts;
    std::vector<bool> enabled;
};

TEST_F(SlotKeysTest, ContextMenuOffersWhatTheTimerCanDo) {
    using enum State;
    // The first item is named after what a press would do in that state. Restart is refused while
    // there is a countdown under way or paused, +1 min while the timer is stopped, and Set Time
    // and Clear while it runs or rings.
    const MenuCase cases[] = {
        {Stopped,
         {"&Run", "Res&tart", "+&1 min", "Rep&eat", "&Set Time…", "&Clear", "&Note…"},
         {true, true, false, true, true, true, true}},
        {Running,
         {"&Pause", "Res&tart", "+&1 min", "Rep&eat", "&Set Time…", "&Clear", "&Note…"},
         {true, false, true, true, false, false, true}},
        {Paused,
         {"&Resume", "Res&tart", "+&1 min", "Rep&eat", "&Set Time…", "&Clear", "&Note…"},
         {true, false, true, true, true, true, true}},
        {Ringing,
         {"&Reset", "Res&tart", "+&1 min", "Rep&eat", "&Set Time…", "&Clear", "&Note…"},
         {true, true, true, true, false, false, true}},
    };
    for (const MenuCase& c : cases) {
        Make(c.state);
        const std::unique_ptr<QMenu> menu = MakeSlotMenu(*form, 0);
        std::vector<std::string> texts;
        std::vector<bool> enabled;
        for (const QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            texts.push_back(action->text().toStdString());
            enabled.push_back(action->isEnabled());
            if (action->text() == "&Note…")
                break; // the times that follow are the recent times' tests'
        }
        EXPECT_EQ(texts, c.texts) << Name(c.state);
        EXPECT_EQ(enabled, c.enabled) << Name(c.state);
    }
    SetTime(0, 0, 0, 0);
    const std::unique_ptr<QMenu> atZero = MakeSlotMenu(*form, 0);
    EXPECT_FALSE(atZero->actions().at(0)->isEnabled()); // nothing to run
    EXPECT_FALSE(atZero->actions().at(1)->isEnabled()); // nor to restart
    // +1 min is off on a stopped timer in any case, so the timer has to run for the limit to be
    // what disables it. A minute more than 99:59:59 would be 100:00:59, three digits of hours.
    SetTime(0, 99, 59, 59);
    ClickRun(0);
    EXPECT_FALSE(MakeSlotMenu(*form, 0)->actions().at(2)->isEnabled()); // 99:59:59 left
}

TEST_F(SlotKeysTest, ContextMenuItemsAct) {
    Make(State::Paused);
    // The indexes count separators too, so Clear is action 6 and Note action 8 though they are the
    // sixth and seventh items. The menu is a temporary that lives to the end of the statement,
    // long enough for the item to act.
    MakeSlotMenu(*form, 0)->actions().at(2)->trigger(); // +1 min
    EXPECT_EQ(Digits(0), "00:05:59");
    EXPECT_EQ(StateOf(Slots[0]), State::Paused);
    MakeSlotMenu(*form, 0)->actions().at(6)->trigger(); // Clear
    EXPECT_EQ(Digits(0), "00:00:00");
    EXPECT_EQ(StateOf(Slots[0]), State::Stopped);
    MakeSlotMenu(*form, 0)->actions().at(5)->trigger(); // Set Time…
    // The recorder's answer again, as no real entry opens here.
    EXPECT_EQ(Digits(0), "00:07:00");
    MakeSlotMenu(*form, 0)->actions().at(0)->trigger(); // Run
    EXPECT_EQ(StateOf(Slots[0]), State::Running);
    MakeSlotMenu(*form, 0)->actions().at(8)->trigger(); // Note…
    EXPECT_EQ(noteDialogs.size(), 1u);
    Make(State::Ringing);
    MakeSlotMenu(*form, 0)->actions().at(1)->trigger(); // Restart
    EXPECT_EQ(Digits(0), "00:00:01");
    EXPECT_EQ(StateOf(Slots[0]), State::Running);
    // Make emptied the list, so this single request was made by Restart.
    EXPECT_EQ(sound.requests, std::vector<TSoundRequest>({{"", 0, true}}));
    Make(State::Ringing);
    MakeSlotMenu(*form, 0)->actions().at(2)->trigger(); // +1 min
    // A ringing timer has nothing left, so the added minute is all it runs with.
    EXPECT_EQ(Digits(0), "00:01:00");
    EXPECT_EQ(StateOf(Slots[0]), State::Running);
}

// A right press on the face sets the time as any button does; only the Menu key opens
// the face's menu, while the digit panel and the note label open it on a right click.
TEST_F(SlotKeysTest, ContextMenuComesFromTheMenuKeyAndTheTextsNotARightPressOnTheFace) {
    const TTimerSlot& slot = Slots[0];
    const QPoint inside(10, 10);
    // Four widgets get the same right click and three menus are expected: the face, first in the
    // list, opens none. The keyboard event below then brings the count to four.
    for (QWidget* widget : std::initializer_list<QWidget*>{slot.ClockImage, slot.DigitBkgImage,
                                                           slot.MinutesLabel, slot.CommentLabel}) {
        QContextMenuEvent click(QContextMenuEvent::Mouse, inside, widget->mapToGlobal(inside));
        QApplication::sendEvent(widget, &click);
    }
    EXPECT_EQ(menus.size(), 3u);
    QContextMenuEvent key(QContextMenuEvent::Keyboard, inside, Face()->mapToGlobal(inside));
    QApplication::sendEvent(Face(), &key);
    EXPECT_EQ(menus.size(), 4u);
}

TEST_F(SlotKeysTest, MenusHaveMnemonicsAndKeepTheirShortcuts) {
    EXPECT_EQ(form->MI_Timer->title(), "&Timer");
    EXPECT_EQ(form->MI_Set->title(), "&Settings");
    EXPECT_EQ(form->MI_TimerSetTime->text(), "Set &Time…");
    EXPECT_EQ(form->MI_TimerSetTime->shortcut(), QKeySequence("Ctrl+T"));
    // An item without a mnemonic would add an empty string and fail the comparison, so a new menu
    // item has to be given a letter and entered in the list below.
    std::vector<QString> mnemonics;
    for (const QMenu* menu : {form->MI_Timer, form->MI_Set})
        for (const QAction* action : menu->actions())
            if (!action->isSeparator())
                mnemonics.push_back(QKeySequence::mnemonic(action->text()).toString());
    EXPECT_EQ(mnemonics,
              (std::vector<QString>{"Alt+A", "Alt+R", "Alt+T", "Alt+B", "Alt+X", "Alt+M", "Alt+L",
                                    "Alt+S", "Alt+V", "Alt+G", "Alt+A", "Alt+P"}));
}

} // namespace
