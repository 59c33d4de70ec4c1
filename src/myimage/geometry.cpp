#include "myimage/geometry.h"

#include <cmath>
#include <limits>

#include "myimage/extended.h"
#include "myimage/rounding.h"

namespace myimage {

double AngleBetween(const TPoint& p1, const TPoint& c, const TPoint& p2) {
    // Step for step in the extended type, as the gradients and the hand were tuned with
    // x86's long double: its 64-bit products keep the cosine of nearly parallel directions
    // exact enough that a pixel next to the reference column does not read as angle 0 (in
    // doubles the angle there is off by about 1e-11 instead of 1e-14).
    const TExtended ax = ExtendedFromInt(int64_t(p1.X) - c.X),
                    ay = ExtendedFromInt(int64_t(p1.Y) - c.Y);
    const TExtended bx = ExtendedFromInt(int64_t(p2.X) - c.X),
                    by = ExtendedFromInt(int64_t(p2.Y) - c.Y);
    const TExtended lengths = ExtendedMul(ExtendedAdd(ExtendedMul(ax, ax), ExtendedMul(ay, ay)),
                                          ExtendedAdd(ExtendedMul(bx, bx), ExtendedMul(by, by)));
    if (lengths.Significand == 0)
        return std::numeric_limits<double>::quiet_NaN(); // 0 / 0, as the hardware answers
    const TExtended cosine =
        ExtendedDiv(ExtendedAdd(ExtendedMul(ax, bx), ExtendedMul(ay, by)), ExtendedSqrt(lengths));
    const TExtended sine =
        ExtendedSqrt(ExtendedSub(ExtendedFromInt(1), ExtendedMul(cosine, cosine)));
    return ExtendedToDouble(ExtendedAtan2(sine, cosine));
}

double TurnFromTwelve(const TPoint& p, const TPoint& c) {
    if (p == c)
        return 0;
    // A decimal 2 pi, as the extended type holds it.
    constexpr TExtended kTwoPi = ExtendedQuotient(6283185307179586477, 1000000000000000000);
    const double between = AngleBetween(TPoint{c.X, 0}, c, p);
    if (std::isnan(between))
        return between;
    TExtended angle = ExtendedFromDouble(between);
    if (p.X < c.X)
        angle = ExtendedFromDouble(ExtendedToDouble(ExtendedSub(kTwoPi, angle)));
    return ExtendedToDouble(ExtendedDiv(angle, kTwoPi));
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
