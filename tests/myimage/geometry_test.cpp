#include "myimage/geometry.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace myimage;

namespace {

struct AngleCase {
    TPoint second;
    double expected;
};

TEST(AngleBetween, MeasuresFromTwelveOClockUnsigned) {
    const TPoint top{5, 0}, centre{5, 5};
    const AngleCase cases[] = {
        {{8, 5}, std::numbers::pi / 2}, // right
        {{2, 5}, std::numbers::pi / 2}, // left: the mirror image gives the same angle
        {{5, 9}, std::numbers::pi},     // straight below
        {{5, 1}, 0.0},                  // straight above
        {{6, 4}, std::numbers::pi / 4},
    };
    for (const AngleCase& c : cases)
        EXPECT_NEAR(AngleBetween(top, centre, c.second), c.expected, 1e-12)
            << c.second.X << "," << c.second.Y;
}

struct PinnedAngle {
    TPoint reference, centre, point;
    double expected; // bit for bit as the x87 extended type gives it
};

// Directions close to the reference lose half their digits to 1 - c * c; extended
// precision keeps them. Worked in double precision the first three come out as
// 0x1.0c0a5fec17451p-9, 0x1.0624c646f9387p-9 and 0x1.817cf3ff1ac3p-7, and the last as
// 0x1.4978fa3269eep-1: a platform without the 80-bit type fails here.
TEST(AngleBetween, KeepsExtendedPrecisionNearTheReference) {
    const PinnedAngle cases[] = {
        {{500, 0}, {500, 500}, {501, 11}, 0x1.0c0a5febf4429p-9},
        {{500, 0}, {500, 500}, {501, 0}, 0x1.0624c6470e56cp-9},
        {{86, 0}, {86, 86}, {87, 1}, 0x1.817cf3ff1b59bp-7},
        {{5, 0}, {5, 5}, {8, 1}, 0x1.4978fa3269ee1p-1},
    };
    for (const PinnedAngle& c : cases)
        EXPECT_EQ(AngleBetween(c.reference, c.centre, c.point), c.expected)
            << c.point.X << "," << c.point.Y;
}

struct RotateCase {
    const char* name;
    TPoint point;
    TPoint centre;
    double sine, cosine;
    TPoint expected;
};

TEST(RotatePoint, TurnsPixelCentresAboutTheCornerPoint) {
    const RotateCase cases[] = {
        {"quarter turn", {6, 5}, {5, 5}, 1, 0, {4, 6}},
        {"half turn", {6, 5}, {5, 5}, 0, -1, {3, 4}},
        {"centre pixel, quarter", {5, 5}, {5, 5}, 1, 0, {4, 5}},
        {"no turn", {17, -3}, {40, 2}, 0, 1, {17, -3}},
        // Centre (0.5, -9.5) about (0, 0) by 45 degrees: x' = 6.57, y' = -6.86, pixel (7, -7).
        {"eighth turn",
         {0, -10},
         {0, 0},
         std::numbers::sqrt2 / 2,
         std::numbers::sqrt2 / 2,
         {7, -7}},
    };
    for (const RotateCase& c : cases) {
        TPoint p = c.point;
        RotatePoint(p, c.centre.X, c.centre.Y, c.sine, c.cosine);
        EXPECT_EQ(p, c.expected) << c.name;
    }
}

} // namespace
