/*
 * Sets the first timer by calling its clock's mouse handlers with computed points, without real
 * pointer events. A drag is a hover, a press that already sets the minute, further moves, and a
 * release that ends it and may play a click. The results are read from the slot's labels, state
 * and cursor, from HandDragging and from the recorded sound requests.
 */
#include "app/handsetting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "layout/metrics.h"
#include "window_fixture.h"

namespace {

class HandSettingTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        MakeWindow();
        // Makes sure that no test begins in the middle of a drag.
        HandDragging = false;
    }

    // A point a third of the face out from the centre, at the minute's angle.
    static TMouseInfo At(double minute) {
        // Each minute is 6 degrees, clockwise from twelve. That is why x takes the sine and y
        // subtracts the cosine, as y grows downwards: minute 15 is 90 degrees, which lands
        // straight to the right of the centre.
        const double a = minute * 6 * std::numbers::pi / 180;
        const double r = Metrics.Size / 3.0;
        return {Qt::NoButton,
                {},
                int32_t(std::lround(Metrics.CenterX + r * std::sin(a))),
                int32_t(std::lround(Metrics.CenterY - r * std::cos(a)))};
    }

    QObject* Clock() const { return Slots[0].ClockImage; }
    void Hover(const TMouseInfo& m) { I_Clock0MouseMove(Clock(), m); }
    void Press(const TMouseInfo& m) { I_Clock0MouseDown(Clock(), m); }
    void Release() { I_Clock0MouseUp(Clock(), {}); }

    // Drags the hand from its place through the given minutes.
    void Drag(std::initializer_list<double> minutes) {
        // The first minute is where the hand is taken hold of, so the list must not be empty.
        auto it = minutes.begin();
        Hover(At(*it));
        Press(At(*it));
        for (++it; it != minutes.end(); ++it)
            I_Clock0MouseMove(Clock(), At(*it));
        Release();
    }

    std::string HoursMinutes() const {
        return Slots[0].HoursLabel->Caption() + ":" + Slots[0].MinutesLabel->Caption();
    }
};

struct DragCase {
    const char* name;
    int32_t hours, minutes; // set before the drag
    std::vector<double> path;
    const char* result;
};

TEST_F(HandSettingTest, DragsCarryHoursWithinZeroAndFive) {
    // Passing twelve changes the hour: 59 to 0.2 adds one and 0.2 to 59 takes one off. A jump goes
    // the shorter way round, so 5 to 55 is ten minutes back, which from 0:05 would fall below zero
    // and is refused. From 2:30, a jump from 30 to 5 does not cross twelve and gives 2:05. Slow
    // drags stop at the ends, 0:00 and 5:00, even if the pointer goes on.
    const DragCase cases[] = {
        {"0:58 clockwise to 1:02", 0, 58, {58, 59, 0.2, 1, 2}, "01:02"},
        {"1:03 back to 0:57", 1, 3, {3, 2, 1, 0.2, 59, 58, 57}, "00:57"},
        {"0:05 straight to 55 is refused", 0, 5, {5, 55}, "00:05"},
        {"0:05 back through twelve stops at 0:00", 0, 5, {5, 3, 1, 0.2, 59, 58}, "00:00"},
        {"4:55 past twelve is 5:00", 4, 55, {55, 57, 59, 0.2, 1, 3}, "05:00"},
        {"5:00 back to 59 is 4:59", 5, 0, {0.2, 59}, "04:59"},
        {"30 straight to 5 keeps the hours", 2, 30, {30, 5}, "02:05"},
    };
    for (const DragCase& c : cases) {
        // The rows share one window, so both the time and the hand's minute are set afresh for
        // each.
        SetTime(0, c.hours, c.minutes, 0);
        Slots[0].SetMinute = c.minutes;
        Hover(At(c.path.front()));
        Press(At(c.path.front()));
        for (size_t i = 1; i < c.path.size(); ++i)
            I_Clock0MouseMove(Clock(), At(c.path[i]));
        Release();
        EXPECT_EQ(HoursMinutes(), c.result) << c.name;
        EXPECT_EQ(Slots[0].SecondsLabel->Caption(), "00") << c.name;
    }
}

TEST_F(HandSettingTest, PressSetsTheMinuteAndReleasePlaysTheClick) {
    // The window starts muted, as the next test asserts, and a muted release requests no sound.
    TurnSoundOn();
    Hover(At(15));
    EXPECT_EQ(Slots[0].ClockImage->cursor().shape(), Qt::PointingHandCursor);
    Press(At(15));
    EXPECT_TRUE(HandDragging);
    EXPECT_EQ(HoursMinutes(), "00:15");
    // The press alone sets the time, 15 * 60 seconds, before any move or release.
    EXPECT_EQ(Slots[0].Remaining, 900);
    EXPECT_EQ(Slots[0].SetLabel->Caption(), "15 min was set for");
    EXPECT_TRUE(Slots[0].RunButton->isEnabled());
    Release();
    EXPECT_FALSE(HandDragging);
    EXPECT_EQ(sound.requests.back(), (TSoundRequest{"sethand.wav", 3, false}));
}

TEST_F(HandSettingTest, MutedReleasePlaysNothing) {
    ASSERT_TRUE(form->MI_SoundMute->isChecked());
    Drag({10, 20});
    EXPECT_EQ(HoursMinutes(), "00:20");
    EXPECT_TRUE(sound.requests.empty());
}

TEST_F(HandSettingTest, PressOutsideTheFaceOrOnACountingTimerDoesNothing) {
    TurnSoundOn();
    Hover({Qt::NoButton, {}, 0, 0}); // a corner, outside the circle
    EXPECT_NE(Slots[0].ClockImage->cursor().shape(), Qt::PointingHandCursor);
    Press({Qt::NoButton, {}, 0, 0});
    Release();
    EXPECT_FALSE(HandDragging);
    EXPECT_EQ(HoursMinutes(), "00:00");

    SetTime(0, 0, 10, 0);
    ClickRun(0);
    Hover(At(30));
    EXPECT_NE(Slots[0].ClockImage->cursor().shape(), Qt::PointingHandCursor);
    Press(At(30));
    Release();
    EXPECT_EQ(HoursMinutes(), "00:10");
    EXPECT_TRUE(Slots[0].Counting);
    // Looks for this one name because starting the timer may request sounds of its own.
    for (const TSoundRequest& r : sound.requests)
        EXPECT_NE(r.Name, "sethand.wav");
}

// A timer that starts counting keeps its hand cursor until the pointer moves again; the
// press still refuses it.
TEST_F(HandSettingTest, CountingTimerRefusesAPressEvenWithAHandCursor) {
    // The hover has to come before the start, since a counting timer gives no hand cursor.
    Hover(At(5));
    SetTime(0, 0, 1, 0);
    ClickRun(0);
    Press(At(30));
    EXPECT_FALSE(HandDragging);
    EXPECT_EQ(HoursMinutes(), "00:01");
}

TEST_F(HandSettingTest, PressAtTheCentreStartsNoDrag) {
    // The centre has no direction, so no minute can be read from it.
    const TMouseInfo centre{Qt::NoButton, {}, Metrics.CenterX, Metrics.CenterY};
    Hover(centre);
    Press(centre);
    EXPECT_FALSE(HandDragging);
    EXPECT_FALSE(SetTimeFromPoint(Slots[0], Metrics.CenterX, 0));
}

TEST_F(HandSettingTest, PausedTimerIsSetAgainAndStops) {
    SetTime(0, 0, 10, 0);
    ClickRun(0);
    ClickRun(0); // paused
    ASSERT_EQ(Slots[0].LastCommand, scPause);
    Drag({10, 20});
    EXPECT_EQ(HoursMinutes(), "00:20");
    // The drag turns the pause into a newly set time, so the next click on the button starts from
    // 20 minutes.
    EXPECT_EQ(Slots[0].LastCommand, scSet);
    EXPECT_EQ(Slots[0].RunButton->Caption(), "Run");
}

} // namespace
