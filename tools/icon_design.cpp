/*
 * Derives from the icon size the lengths both drawings share, with bolder proportions at 32 px and
 * below.
 */
#include "icon_design.h"

#include <algorithm>
#include <cmath>

Shape ShapeFor(int size) {
    const double n = size;
    const bool small = size <= 32;
    Shape s{};
    s.centre = n / 2;
    s.radius = n / 2 - (small ? 0.5 : n / 32);
    s.rimWidth = small ? std::max(1.0, n / 20) : n / 40;
    s.spiralOuter = s.radius * (small ? 0.64 : 0.68);
    s.spiralPitch = s.radius * (small ? 0.32 : 0.30);
    s.spiralHalfWidth = small ? std::max(0.8, n / 22) : n / 36;
    s.handLength = s.spiralOuter;
    s.handHalfWidth = small ? std::max(1.0, n / 14) : n / 18;
    // Zero makes both drawings show the hand in kHandOutline alone.
    s.handOutline = small ? 0 : std::max(1.0, n / 96);
    s.hubRadius = s.handHalfWidth * 1.3;
    s.markerRadius = size < 48 ? 0 : n / 26; // too crowded below 48 px
    // Rim width, marker radius and a gap of n / 40, which keeps the marker's edge clear of the
    // rim.
    s.markerInset = s.rimWidth + n / 26 + n / 40;
    s.dots = size >= 128 ? 60 : size >= 48 ? 12 : 0;
    s.dotRadius = size >= 128 ? n / 70 : n / 40;
    s.dotInset = s.markerInset;
    s.samples = size <= 64 ? 8 : 4;
    return s;
}

double DotRadius(const Shape& s, int i) {
    return (s.dots == 60 && i % 5 != 0) ? s.dotRadius * 0.6 : s.dotRadius;
}

double Sheen(const Shape& s, double x, double y) {
    // At the upper left edge x + y is -radius * sqrt2, giving 0; the centre gives 0.5.
    return 0.5 + 0.5 * (x + y) / (s.radius * std::numbers::sqrt2);
}
