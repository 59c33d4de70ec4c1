/*
 * Checks how the enabled flag, the interval and a one-off moved tick together decide whether a
 * TTimer runs and how long its current period is. One test waits for a real tick in the event
 * loop; the others read the state straight after the setters.
 */
#include "platform/timer.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(TTimerTest, StartsDisabledWithOneSecond) {
    TTimer timer;
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 1000);
    EXPECT_FALSE(timer.Running());
}

TEST(TTimerTest, RunsWhileEnabledWithAPositiveInterval) {
    TTimer timer;
    timer.SetEnabled(true);
    EXPECT_TRUE(timer.Running());
    timer.SetInterval(0);
    EXPECT_FALSE(timer.Running());
    EXPECT_TRUE(timer.Enabled());
    timer.SetInterval(40);
    EXPECT_TRUE(timer.Running());
    timer.SetEnabled(false);
    EXPECT_FALSE(timer.Running());
}

// A moved tick comes once, early, and the whole interval runs again from it.
TEST(TTimerTest, MovedTickComesThenTheIntervalGoesOnFromIt) {
    TTimer timer;
    int ticks = 0;
    QObject::connect(&timer, &TTimer::Timer, [&ticks] { ++ticks; });
    timer.SetEnabled(true);
    timer.SetNextTick(5);
    EXPECT_EQ(timer.CurrentPeriod(), 5);
    EXPECT_EQ(timer.Interval(), 1000);
    // The wait runs the event loop for at most 900 ms, less than the 1000 ms interval, so an
    // unmoved tick would come too late to pass.
    ASSERT_TRUE(QTest::qWaitFor([&ticks] { return ticks == 1; }, 900));
    EXPECT_EQ(timer.CurrentPeriod(), 1000);
    EXPECT_TRUE(timer.Running());
}

TEST(TTimerTest, NextTickOfAStoppedTimerStaysUnmoved) {
    TTimer timer;
    timer.SetNextTick(5);
    EXPECT_FALSE(timer.Running());
    EXPECT_EQ(timer.CurrentPeriod(), 1000);
    timer.SetEnabled(true);
    timer.SetNextTick(300);
    timer.SetEnabled(false);
    timer.SetEnabled(true); // a fresh period of the whole interval
    EXPECT_EQ(timer.CurrentPeriod(), 1000);
}

} // namespace
