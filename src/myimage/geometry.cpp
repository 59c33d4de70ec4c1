#include "myimage/geometry.h"

#include <cmath>

#include "myimage/rounding.h"

namespace myimage {

double AngleBetween(const TPoint& p1, const TPoint& c, const TPoint& p2) {
    // Extended precision keeps the cosine of nearly parallel directions exact enough
    // that a pixel next to the reference column does not read as angle 0. This leans on
    // long double being the x87 80-bit type, as on x86: where it is a plain double (MSVC,
    // Apple silicon) the angle next to the reference direction is off by about 1e-11
    // instead of 1e-14, and where it is the 128-bit type (aarch64 Linux) the last bits
    // differ too, which can tip a gradient pixel or a minute under the pointer that lies
    // on a rounding boundary. The geometry tests pin the x86 results.
    const long double ax = p1.X - c.X, ay = p1.Y - c.Y;
    const long double bx = p2.X - c.X, by = p2.Y - c.Y;
    const long double cosine =
        (ax * bx + ay * by) / std::sqrt((ax * ax + ay * ay) * (bx * bx + by * by));
    return double(std::atan2(std::sqrt(1.0L - cosine * cosine), cosine));
}

void RotatePoint(TPoint& p, int32_t cx, int32_t cy, double sine, double cosine) {
    // Twice the offsets of the pixel centre from the corner point keep them integral.
    const double u = 2.0 * (p.X - cx) + 1.0;
    const double v = 2.0 * (p.Y - cy) + 1.0;
    const double x = (u * cosine - v * sine - 1.0) / 2.0 + cx;
    const double y = (u * sine + v * cosine - 1.0) / 2.0 + cy;
    p.X = Round(x);
    p.Y = Round(y);
}

} // namespace myimage
