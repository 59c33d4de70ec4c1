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
        {"eighth turn", {0, -10}, {0, 0}, std::numbers::sqrt2 / 2, std::numbers::sqrt2 / 2,
         {7, -7}},
    };
    for (const RotateCase& c : cases) {
        TPoint p = c.point;
        RotatePoint(p, c.centre.X, c.centre.Y, c.sine, c.cosine);
        EXPECT_EQ(p, c.expected) << c.name;
    }
}

} // namespace
