// The design of the program icon, shared by its two drawings: the PNG sizes and the
// scalable SVG (tools/make_icons.cpp). Lengths are in pixels of an icon of the given size,
// measured from its top left corner; angles clockwise from twelve o'clock.
//
// The icon is a small timer face: a grey rim, a pale face, a blue spiral of a turn and a
// quarter running in from twelve o'clock and the hand pointing where it ends. Small sizes
// keep only those shapes, drawn bolder and with a dark hand; from 48 px the minute dots and
// the orange marker at twelve join them.
#pragma once

#include <numbers>

struct Rgba {
    double r, g, b, a;
};

inline constexpr Rgba kClear{0, 0, 0, 0};
inline constexpr Rgba kRim{150, 158, 160, 255};
inline constexpr Rgba kFaceLight{255, 255, 255, 255};
inline constexpr Rgba kFaceShade{226, 232, 232, 255};
inline constexpr Rgba kSpiral{72, 160, 214, 255};
inline constexpr Rgba kHandFill{90, 204, 255, 255};
inline constexpr Rgba kHandOutline{20, 110, 160, 255};
inline constexpr Rgba kDot{0, 96, 136, 255};
inline constexpr Rgba kMarker{234, 114, 46, 255};

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kTurns = 1.25; // the spiral: one hour and a quarter

// Every length of one icon, in pixels, from its size.
struct Shape {
    double centre, radius, rimWidth;
    double spiralOuter, spiralPitch, spiralHalfWidth;
    double handLength, handHalfWidth, handOutline, hubRadius;
    double markerRadius, markerInset; // no marker when the radius is 0
    int dots;                         // minute dots round the rim: 0, 12 or 60
    double dotRadius;                 // of the dots at every fifth minute
    double dotInset;                  // from the rim to the dots' centres
    int samples;                      // per axis and pixel
};

Shape ShapeFor(int size);

// The radius of minute dot i (1 to dots - 1; twelve o'clock has the marker instead): the
// fifth minutes are larger when all sixty are drawn.
double DotRadius(const Shape& s, int i);

// The hand shows the minutes of the last hour: a quarter, as the spiral's last turn.
inline constexpr double kHandAngle = 2 * kPi * kTurns;

// The face's sheen, lightest towards the upper left: the share of kFaceShade at (x, y)
// relative to the centre, before it is held to 0..1.
double Sheen(const Shape& s, double x, double y);
