#include "app/slotaccess.h"

#include <QAccessible>
#include <QAccessibleInterface>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "app/timercommands.h"
#include "platform/accessibletexts.h"
#include "window_fixture.h"

namespace {

struct SeenEvent {
    QAccessible::Event Type;
    QObject* Object;
    QString Said; // the face's description as the event went out
};

class SlotAccessTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        ReplaceAccessibleEventSink([this](QAccessibleEvent* event) {
            events.push_back({event->type(), event->object(),
                              Text(Slots[0].ClockImage, QAccessible::Description)});
        });
        MakeWindow();
    }

    void TearDown() override {
        ReplaceAccessibleEventSink({});
        WindowTest::TearDown();
    }

    static QAccessibleInterface* Face(QObject* object) {
        return QAccessible::queryAccessibleInterface(object);
    }

    static QString Text(QObject* object, QAccessible::Text kind) {
        QAccessibleInterface* face = Face(object);
        return face ? face->text(kind) : "(no interface)";
    }

    int Count(QAccessible::Event type, QObject* object) const {
        return int(std::count_if(events.begin(), events.end(), [&](const SeenEvent& e) {
            return e.Type == type && e.Object == object;
        }));
    }

    // What the first face's description said each time it was told.
    std::vector<std::string> Told() const {
        std::vector<std::string> said;
        for (const SeenEvent& e : events)
            if (e.Type == QAccessible::DescriptionChanged && e.Object == Slots[0].ClockImage)
                said.push_back(e.Said.toStdString());
        return said;
    }

    std::vector<SeenEvent> events;
};

TEST_F(SlotAccessTest, FaceAndButtonsAreNamedAfterTheSlotAndNote) {
    QAccessibleInterface* face = Face(Slots[0].ClockImage);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Graphic); // Clock is "unknown" over AT-SPI
    EXPECT_TRUE(face->state().focusable);
    EXPECT_EQ(face->text(QAccessible::Name), "Timer 1"); // the new timer's "???" is no name
    EXPECT_EQ(Text(Slots[0].RunButton, QAccessible::Name), "Run timer 1");
    EXPECT_EQ(Text(Slots[0].CommentLabel, QAccessible::Name), "Note of timer 1");
    EXPECT_EQ(Face(Slots[0].CommentLabel)->role(), QAccessible::Button);
    noteAnswer = "Tea";
    form->L_Comment0Click(Slots[0].CommentLabel);
    EXPECT_EQ(face->text(QAccessible::Name), "Timer 1: Tea");
    EXPECT_EQ(Text(Slots[0].RunButton, QAccessible::Name), "Run timer 1: Tea");
    EXPECT_EQ(Text(Slots[0].CommentLabel, QAccessible::Name), "Note of timer 1: Tea");
    EXPECT_EQ(Count(QAccessible::NameChanged, Slots[0].ClockImage), 1);
    EXPECT_EQ(Count(QAccessible::NameChanged, Slots[0].RunButton), 1);
    form->MI_TimerAddClick();
    EXPECT_EQ(Text(Slots[1].ClockImage, QAccessible::Name), "Timer 2");
    EXPECT_EQ(Text(Slots[1].RunButton, QAccessible::Name), "Run timer 2");
}

// The description a screen reader hears in each state, the digits' name and the button's.
TEST_F(SlotAccessTest, DescriptionFollowsTheTimeAndTheState) {
    struct Row {
        const char* name;
        int32_t hours, minutes, seconds;
        int32_t runTicks; // seconds run in one tick, -1 to leave it stopped
        bool pause;
        const char* description;
        const char* digits;
        const char* button;
    };
    const Row rows[] = {
        {"nothing set", 0, 0, 0, -1, false, "stopped, nothing set", "0 seconds", "Run timer 1"},
        {"five minutes set", 0, 5, 0, -1, false, "stopped, 5 minutes set", "5 minutes",
         "Run timer 1"},
        {"an hour and a second set", 1, 0, 1, -1, false, "stopped, 1 hour 1 second set",
         "1 hour 1 second", "Run timer 1"},
        {"counting", 0, 5, 0, 8, false, "4 minutes 52 seconds left, counting",
         "4 minutes 52 seconds", "Pause timer 1"},
        {"paused", 0, 3, 1, 1, true, "paused, 3 minutes left", "3 minutes", "Run timer 1"},
        {"just rung", 0, 0, 3, 3, false, "ringing", "0 seconds", "Reset timer 1"},
        {"ringing", 0, 0, 10, 80, false, "ringing, 1 minute 10 seconds over",
         "1 minute 10 seconds over", "Reset timer 1"},
    };
    for (const Row& r : rows) {
        SetTime(0, r.hours, r.minutes, r.seconds);
        if (r.runTicks >= 0) {
            ClickRun(0);
            Tick(0, std::chrono::seconds(r.runTicks));
        }
        if (r.pause)
            ClickRun(0);
        EXPECT_EQ(Text(Slots[0].ClockImage, QAccessible::Description), r.description) << r.name;
        EXPECT_EQ(Text(Slots[0].DigitBkgImage, QAccessible::Name), r.digits) << r.name;
        EXPECT_EQ(Text(Slots[0].RunButton, QAccessible::Name), r.button) << r.name;
        ASSERT_FALSE(Told().empty()) << r.name;
        // The last command or moment worth telling was told; 4:52 left is neither.
        const bool toldNow = std::string(r.name) != "counting";
        EXPECT_EQ(Told().back() == r.description, toldNow) << r.name;
    }
}

// A reader is told of the time at a rate a person follows, not every second.
TEST_F(SlotAccessTest, TimeIsToldAtWholeMinutesThenEveryTenSeconds) {
    SetTime(0, 0, 2, 5);
    events.clear();
    ClickRun(0);
    for (int i = 0; i < 125 + 65; ++i)
        Tick(0);
    const std::vector<std::string> expected = {
        "2 minutes 5 seconds left, counting",
        "2 minutes left, counting",
        "1 minute left, counting",
        "50 seconds left, counting",
        "40 seconds left, counting",
        "30 seconds left, counting",
        "20 seconds left, counting",
        "10 seconds left, counting",
        "ringing",
        "ringing, 1 minute over",
    };
    EXPECT_EQ(Told(), expected);
    // The digits as one object are told with the face, and never the digit labels.
    EXPECT_EQ(Count(QAccessible::NameChanged, Slots[0].DigitBkgImage), int(expected.size()));
    EXPECT_EQ(Count(QAccessible::NameChanged, Slots[0].SecondsLabel), 0);
}

// A short round once began with nothing told: the time left stayed within one stretch of
// the count. Each round is told as it begins, with its number.
TEST_F(SlotAccessTest, EachRoundIsToldAsItBegins) {
    SetTime(0, 0, 0, 5);
    ASSERT_EQ(SetTimerRepeat(0, true), TCommandAnswer::Taken);
    ClickRun(0);
    events.clear();
    for (int i = 0; i < 10; ++i)
        Tick(0);
    const std::vector<std::string> expected = {"5 seconds left, counting, repeating, round 2",
                                               "5 seconds left, counting, repeating, round 3"};
    EXPECT_EQ(Told(), expected);
}

// A tick that comes late, after the machine slept, tells of the time once for all the
// moments it passed.
TEST_F(SlotAccessTest, LateTicksTellOnce) {
    SetTime(0, 0, 1, 15);
    ClickRun(0);
    events.clear();
    Tick(0, std::chrono::seconds(20)); // 55 left: past 1:00
    Tick(0);
    Tick(0, std::chrono::seconds(35)); // 19 left: past 50, 40, 30 and 20
    Tick(0, std::chrono::seconds(29)); // 10 s over: past the alarm
    const std::vector<std::string> expected = {
        "55 seconds left, counting", "19 seconds left, counting", "ringing, 10 seconds over"};
    EXPECT_EQ(Told(), expected);
}

// The digit labels and colons are not heard one by one: the panel leaves them out and
// the digit background reads the time for them.
TEST_F(SlotAccessTest, DigitsAreOneObject) {
    SetTime(0, 0, 4, 52);
    QAccessibleInterface* panel = Face(Slots[0].TextPanel);
    ASSERT_NE(panel, nullptr);
    const TTimerSlot& slot = Slots[0];
    const std::vector<QObject*> expected = {slot.DigitBkgImage, slot.RunButton, slot.SetLabel,
                                            slot.CommentLabel};
    std::vector<QObject*> children;
    for (int i = 0; i < panel->childCount(); ++i) {
        QAccessibleInterface* child = panel->child(i);
        ASSERT_NE(child, nullptr);
        children.push_back(child->object());
        EXPECT_EQ(panel->indexOfChild(child), i);
    }
    EXPECT_EQ(children, expected);
    EXPECT_EQ(panel->indexOfChild(Face(slot.SecondsLabel)), -1);
    EXPECT_EQ(Face(slot.DigitBkgImage)->role(), QAccessible::StaticText);
    EXPECT_EQ(Text(slot.DigitBkgImage, QAccessible::Name), "4 minutes 52 seconds");
}

// Only the notification's coming is told: a reader speaks one that goes as well.
TEST_F(SlotAccessTest, RingingIsAnnouncedOnce) {
    QWidget* notification = Slots[0].AlarmNotification;
    ASSERT_NE(notification, nullptr);
    QAccessibleInterface* notice = Face(notification);
    EXPECT_EQ(notice->role(), QAccessible::Notification);
    noteAnswer = "Eggs";
    form->L_Comment0Click(Slots[0].CommentLabel);
    SetTime(0, 0, 0, 2);
    ClickRun(0);
    Tick(0);
    EXPECT_EQ(Count(QAccessible::Alert, Slots[0].ClockImage), 0);
    EXPECT_EQ(Count(QAccessible::ObjectShow, notification), 0);
    EXPECT_TRUE(notice->state().invisible);
    Tick(0);
    EXPECT_EQ(Count(QAccessible::Alert, Slots[0].ClockImage), 1);
    EXPECT_EQ(Count(QAccessible::ObjectShow, notification), 1);
    EXPECT_FALSE(notice->state().invisible);
    EXPECT_EQ(notice->text(QAccessible::Name), "Timer 1: Eggs: time is up");
    for (int i = 0; i < 70; ++i)
        Tick(0);
    ClickRun(0); // Reset
    EXPECT_TRUE(notice->state().invisible);
    EXPECT_EQ(Count(QAccessible::Alert, Slots[0].ClockImage), 1);
    EXPECT_EQ(Count(QAccessible::ObjectShow, notification), 1);
    EXPECT_EQ(Count(QAccessible::ObjectHide, notification), 0);
    EXPECT_TRUE(notification->isHidden()); // never seen on the screen
}

// A screen reader presses the buttons through their actions, as a click does.
TEST_F(SlotAccessTest, ButtonsPressThroughTheirActions) {
    SetTime(0, 0, 5, 0);
    QAccessibleActionInterface* run = Face(Slots[0].RunButton)->actionInterface();
    ASSERT_NE(run, nullptr);
    ASSERT_TRUE(run->actionNames().contains(QAccessibleActionInterface::pressAction()));
    run->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(Slots[0].Counting);
    QAccessibleActionInterface* note = Face(Slots[0].CommentLabel)->actionInterface();
    ASSERT_NE(note, nullptr);
    noteAnswer = "Tea";
    note->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(noteDialogs.size(), 1u);
    EXPECT_EQ(Slots[0].CommentLabel->Caption(), "Tea");
}

TEST(SpokenDurationTest, SaysEachNonZeroPart) {
    const struct {
        int64_t seconds;
        const char* words;
    } cases[] = {
        {0, "0 seconds"},   {1, "1 second"},
        {60, "1 minute"},   {292, "4 minutes 52 seconds"},
        {3600, "1 hour"},   {3661, "1 hour 1 minute 1 second"},
        {18000, "5 hours"}, {359999, "99 hours 59 minutes 59 seconds"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpokenDuration(c.seconds), c.words) << c.seconds;
}

} // namespace
