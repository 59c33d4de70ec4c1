#include "app/slotaccess.h"

#include <QAccessible>
#include <QAccessibleInterface>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "platform/accessibletexts.h"
#include "window_fixture.h"

namespace {

struct SeenEvent {
    QAccessible::Event Type;
    QObject* Object;
    QString Value; // of a value change
};

class SlotAccessTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        ReplaceAccessibleEventSink([this](QAccessibleEvent* event) {
            QString value;
            if (event->type() == QAccessible::ValueChanged)
                value = static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
            events.push_back({event->type(), event->object(), value});
        });
        MakeWindow();
    }

    void TearDown() override {
        ReplaceAccessibleEventSink({});
        WindowTest::TearDown();
    }

    static QString Text(QObject* object, QAccessible::Text kind) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
        return face ? face->text(kind) : "(no interface)";
    }

    int Count(QAccessible::Event type) const {
        return int(std::count_if(events.begin(), events.end(),
                                 [type](const SeenEvent& e) { return e.Type == type; }));
    }

    std::vector<SeenEvent> events;
};

TEST_F(SlotAccessTest, FaceIsAClockNamedAfterItsSlotAndNote) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(Slots[0].ClockImage);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Clock);
    EXPECT_TRUE(face->state().focusable);
    EXPECT_EQ(face->text(QAccessible::Name), "Timer 1"); // the new timer's "???" is no name
    noteAnswer = "Tea";
    form->L_Comment0Click(Slots[0].CommentLabel);
    EXPECT_EQ(face->text(QAccessible::Name), "Timer 1: Tea");
    EXPECT_EQ(Count(QAccessible::NameChanged), 1);
    form->MI_TimerAddClick();
    EXPECT_EQ(Text(Slots[1].ClockImage, QAccessible::Name), "Timer 2");
}

// The value a screen reader hears in each state, and the Run button's name, its caption.
TEST_F(SlotAccessTest, FaceValueFollowsTheTimeAndTheState) {
    struct Row {
        const char* name;
        int32_t hours, minutes, seconds;
        int32_t runTicks; // ticks while running, -1 to leave it stopped
        bool pause;
        const char* value;
        const char* caption;
    };
    const Row rows[] = {
        {"nothing set", 0, 0, 0, -1, false, "stopped, nothing set", "Run"},
        {"five minutes set", 0, 5, 0, -1, false, "stopped, 5 minutes set", "Run"},
        {"an hour and a second set", 1, 0, 1, -1, false, "stopped, 1 hour 1 second set", "Run"},
        {"counting", 0, 5, 0, 8, false, "4 minutes 52 seconds left, counting", "Pause"},
        {"paused", 0, 3, 1, 1, true, "paused, 3 minutes left", "Run"},
        {"ringing", 0, 0, 10, 80, false, "ringing, 1 minute 10 seconds over", "Reset"},
    };
    for (const Row& r : rows) {
        SetTime(0, r.hours, r.minutes, r.seconds);
        if (r.runTicks >= 0) {
            ClickRun(0);
            Tick(0, std::chrono::seconds(r.runTicks));
        }
        if (r.pause)
            ClickRun(0);
        EXPECT_EQ(Text(Slots[0].ClockImage, QAccessible::Value), r.value) << r.name;
        EXPECT_EQ(Text(Slots[0].RunButton, QAccessible::Name), r.caption) << r.name;
        const auto told = std::find_if(events.rbegin(), events.rend(), [](const SeenEvent& e) {
            return e.Type == QAccessible::ValueChanged;
        });
        ASSERT_NE(told, events.rend());
        EXPECT_EQ(told->Value, r.value) << r.name; // the last change was told
    }
}

TEST_F(SlotAccessTest, RingingRaisesOneAlert) {
    SetTime(0, 0, 0, 2);
    ClickRun(0);
    Tick(0);
    EXPECT_EQ(Count(QAccessible::Alert), 0);
    Tick(0);
    ASSERT_EQ(Count(QAccessible::Alert), 1);
    Tick(0);
    Tick(0);
    EXPECT_EQ(Count(QAccessible::Alert), 1);
    const auto alert = std::find_if(events.begin(), events.end(), [](const SeenEvent& e) {
        return e.Type == QAccessible::Alert;
    });
    EXPECT_EQ(alert->Object, Slots[0].ClockImage);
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
