/*
 * Checks how a point on the clock face becomes a minute and how that minute then moves the set
 * time. The point functions take just x and y, so the face size reaches them through the global
 * Metrics, which the fixture fills before any point is asked about. Their answers are compared
 * with hand-picked points and with a second calculation in long double. MoveHand works on plain
 * numbers and is tested without the fixture.
 */
#include "face/handdrag.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "face/dotsprites.h"
#include "layout/metrics.h"
#include "myimage/geometry.h"

namespace {

class HandDragTest : public ::testing::Test {
  protected:
    // Metrics keeps the last size until the next call, so a test that changes size must call this
    // again before it reads the centre or asks about a point.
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
    // Minutes run from 0 to 60, not 59. At (85, 1) the clockwise angle is about 359.3 degrees;
    // divided by 6 that is 59.9, which rounds to 60 and is not folded to 0.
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

// Where long double is x87's type: the minute under every point of the faces, as the
// hand was first written, in that type.
TEST_F(HandDragTest, EveryPointGivesTheMinuteOfTheX87Angle) {
    if (std::numeric_limits<long double>::digits != 64)
        GTEST_SKIP() << "long double is not the 80-bit extended type here";
    for (int32_t size : {86, 172, 173, 500}) {
        UseSize(size);
        const int32_t c = Metrics.CenterX;
        for (int32_t y = 0; y < Metrics.Size; ++y)
            for (int32_t x = 0; x < Metrics.Size; ++x) {
                // These two points have no minute, so there is no number to compare.
                if ((x == c && y == Metrics.CenterY) || (x == c && y == 0))
                    continue;
                long double angle =
                    myimage::AngleBetween({c, 0}, {Metrics.CenterX, Metrics.CenterY}, {x, y});
                // The angle between two arms has no direction and is at most pi. Left of the
                // centre it must be taken from the full turn: nine o'clock gives pi/2, then 3/2
                // pi, which is 270 degrees or minute 45.
                if (x < c)
                    angle = 2 * std::numbers::pi_v<long double> - angle;
                const auto minute =
                    int32_t(std::nearbyint(angle / std::numbers::pi_v<long double> * 180 / 6));
                ASSERT_EQ(MinuteAtPoint(x, y), minute)
                    << "size " << size << " at " << x << "," << y;
            }
    }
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

// An empty result stands both for a refused move and for one that changes nothing.
struct MoveCase {
    const char* name;
    int32_t pointer, setMinute, hours;
    std::optional<THandTime> result;
};

TEST(MoveHand, CarriesHoursAcrossTwelveWithinZeroAndFive) {
    // The hour follows the short way round: 58 to 2 is four minutes forward, so it carries, while
    // 30 to 5 goes back 25 without crossing twelve. A result past 5:00 is held there.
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
        // This must stop the test on a mismatch, because the comparisons below read c.result,
        // which would be empty.
        ASSERT_EQ(r.has_value(), c.result.has_value()) << c.name;
        if (r) {
            EXPECT_EQ(r->Hours, c.result->Hours) << c.name;
            EXPECT_EQ(r->Minute, c.result->Minute) << c.name;
        }
    }
}

} // namespace
