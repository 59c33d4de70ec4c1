#include "platform/timer.h"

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

} // namespace
