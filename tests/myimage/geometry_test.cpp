#include "myimage/geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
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

constexpr bool kLongDoubleIsExtended = std::numeric_limits<long double>::digits == 64;

// The angle and the turn as they were first written, in x86's long double.
double X87Angle(const TPoint& p1, const TPoint& c, const TPoint& p2) {
    const long double ax = p1.X - c.X, ay = p1.Y - c.Y;
    const long double bx = p2.X - c.X, by = p2.Y - c.Y;
    const long double cosine =
        (ax * bx + ay * by) / std::sqrt((ax * ax + ay * ay) * (bx * bx + by * by));
    return double(std::atan2(std::sqrt(1.0L - cosine * cosine), cosine));
}

// A unit in the last place of a double.
double Unit(double v) {
    return std::nextafter(std::abs(v), 10.0) - std::abs(v);
}

double X87Turn(const TPoint& p, const TPoint& c) {
    constexpr long double kTwoPi = 6.283185307179586477L;
    if (p == c)
        return 0;
    double angle = X87Angle(TPoint{c.X, 0}, c, p);
    if (p.X < c.X)
        angle = double(kTwoPi - angle);
    return double(angle / kTwoPi);
}

// Where long double is x87's type, every pixel of faces of several sizes (odd and even,
// the largest the program draws among them) gets the angle and the turn it always had,
// but for x87's arctangent itself, which may round its last bit the other way: then the
// two differ by a unit of a double's last place.
TEST(AngleBetween, GivesTheX87AngleOnEveryPixelOfAFace) {
    if (!kLongDoubleIsExtended)
        GTEST_SKIP() << "long double is not the 80-bit extended type here";
    for (int32_t size : {5, 86, 172, 301, 1000, 2000}) {
        const TPoint centre{size / 2, size / 2};
        const int32_t step = size > 500 ? 7 : 1; // a lattice of the large faces
        for (int32_t y = 0; y < size; y += step)
            for (int32_t x = 0; x < size; ++x) {
                const TPoint p{x, y};
                if (p == centre)
                    continue;
                const double angle = X87Angle({centre.X, 0}, centre, p);
                ASSERT_LE(std::abs(AngleBetween({centre.X, 0}, centre, p) - angle), Unit(angle))
                    << "size " << size << " at " << x << "," << y;
                const double turn = X87Turn(p, centre);
                ASSERT_LE(std::abs(TurnFromTwelve(p, centre) - turn), Unit(turn))
                    << "size " << size << " at " << x << "," << y;
            }
    }
}

// The sine and cosine of this pixel's angle are the x87 ones; their arctangent lies 0.499
// of a unit above a 64-bit value, which the AMD processor's x87 rounds up and then, on the
// way to a double, up again (to ...d8e). The exact angle holds on every processor.
TEST(AngleBetween, RoundsTheArctangentExactly) {
    EXPECT_EQ(AngleBetween({86, 0}, {86, 86}, {27, 55}), 0x1.1646c285b1d8dp+0);
}

struct TurnCase {
    const char* name;
    TPoint point;
    double expected;
};

TEST(TurnFromTwelve, RunsClockwiseFromTwelve) {
    const TPoint centre{5, 5};
    const TurnCase cases[] = {
        {"centre", {5, 5}, 0},
        {"twelve", {5, 1}, 0},
        {"three", {9, 5}, 0.25},
        {"six", {5, 9}, 0.5},
        {"nine", {1, 5}, 0.75},
        {"half past four and a half", {7, 7}, 0.375},
        // Just left of twelve: nearly a whole turn, as x87 gave it.
        {"just left of twelve", {4, 0}, 0x1.efea2de377a14p-1},
    };
    for (const TurnCase& c : cases)
        EXPECT_EQ(TurnFromTwelve(c.point, centre), c.expected) << c.name;
    EXPECT_TRUE(std::isnan(TurnFromTwelve({3, 0}, {5, 0}))) << "no twelve o'clock in row 0";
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
