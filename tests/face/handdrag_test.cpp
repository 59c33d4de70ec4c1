#include "face/handdrag.h"

#include <gtest/gtest.h>

#include "face/dotsprites.h"
#include "layout/metrics.h"

namespace {

class HandDragTest : public ::testing::Test {
  protected:
    void UseSize(int32_t size) {
        BuildDotSprites();
        ComputeLayoutMetrics(Metrics, size);
    }
};

TEST_F(HandDragTest, MinuteFollowsTheClockwiseAngle) {
    UseSize(172);
    const int32_t c = Metrics.CenterX, s = Metrics.Size;
    struct Case {
        const char* where;
        int32_t x, y, minute;
    };
    const Case cases[] = {
        {"three o'clock", s - 1, c, 15},
        {"six o'clock", c, s - 1, 30},
        {"nine o'clock", 0, c, 45},
        {"straight up, below the top", c, 5, 0},
        {"just left of twelve", c - 1, 1, 60},
        {"half past one", c + 40, c - 69, 5},
    };
    for (const Case& k : cases)
        EXPECT_EQ(MinuteAtPoint(k.x, k.y), k.minute) << k.where;
}

TEST_F(HandDragTest, CentreAndTopPointGiveNoMinute) {
    UseSize(172);
    EXPECT_EQ(MinuteAtPoint(Metrics.CenterX, Metrics.CenterY), std::nullopt);
    EXPECT_EQ(MinuteAtPoint(Metrics.CenterX, 0), std::nullopt);
}

// With an odd size the top point lies inside the hit circle; with an even one it lies on
// the circle and is outside.
TEST_F(HandDragTest, TopPointIsInsideOnlyForOddSizes) {
    UseSize(173);
    EXPECT_TRUE(InsideClockFace(Metrics.CenterX, 0));
    UseSize(172);
    EXPECT_FALSE(InsideClockFace(Metrics.CenterX, 0));
    EXPECT_TRUE(InsideClockFace(Metrics.CenterX, 1));
    EXPECT_FALSE(InsideClockFace(0, 0));
    EXPECT_TRUE(InsideClockFace(Metrics.CenterX, Metrics.CenterY));
}

struct MoveCase {
    const char* name;
    int32_t pointer, setMinute, hours;
    std::optional<THandTime> result;
};

TEST(MoveHand, CarriesHoursAcrossTwelveWithinZeroAndFive) {
    const MoveCase cases[] = {
        {"0:58 clockwise to minute 2 is 1:02", 2, 58, 0, THandTime{1, 2}},
        {"1:03 back to minute 57 is 0:57", 57, 3, 1, THandTime{0, 57}},
        {"0:05 back across twelve is refused", 55, 5, 0, std::nullopt},
        {"0:00 back to 59 is refused", 59, 0, 0, std::nullopt},
        {"0:05 back to 0:00", 0, 5, 0, THandTime{0, 0}},
        {"4:55 past twelve is 5:00", 3, 55, 4, THandTime{5, 0}},
        {"further at 5:00 stays 5:00", 4, 0, 5, THandTime{5, 0}},
        {"5:00 back to 59 is 4:59", 59, 0, 5, THandTime{4, 59}},
        {"a jump 30 to 5 carries nothing", 5, 30, 2, THandTime{2, 5}},
        {"the same minute changes nothing", 17, 17, 1, std::nullopt},
        {"60 is not minute 0 already set", 60, 0, 2, THandTime{2, 0}},
        {"60 from 59 carries an hour", 60, 59, 0, THandTime{1, 0}},
        {"4:30 to 4:40 keeps the hours", 40, 30, 4, THandTime{4, 40}},
        {"hours from the label above five fold to 5:00", 20, 10, 7, THandTime{5, 0}},
    };
    for (const MoveCase& c : cases) {
        const auto r = MoveHand(c.pointer, c.setMinute, c.hours);
        ASSERT_EQ(r.has_value(), c.result.has_value()) << c.name;
        if (r) {
            EXPECT_EQ(r->Hours, c.result->Hours) << c.name;
            EXPECT_EQ(r->Minute, c.result->Minute) << c.name;
        }
    }
}

} // namespace
