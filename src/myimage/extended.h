// Arithmetic rounded as the 80-bit extended type rounds it (a 64-bit significand, halves
// to even), done in integers so that every platform gets the same results: long double
// is that type only on x86, a plain double on MSVC and Apple silicon and a 128-bit type
// on aarch64 Linux. The window's lengths were tuned with the extended type (with double
// products the numeral font at clock size 500 would be 32 instead of 31), and the angle
// of a pixel about a face's centre was worked out in it.
#pragma once

#include <cstdint>

namespace myimage {

// The value (-1)^Negative x Significand x 2^Exponent; a non-zero significand has its top
// bit set.
struct TExtended {
    uint64_t Significand = 0;
    int32_t Exponent = 0;
    bool Negative = false;
};

// The extended value nearest to numerator / denominator (denominator > 0, numerator below
// 2^63), as a decimal constant such as 0.086L is the one nearest to 86 / 1000.
constexpr TExtended ExtendedQuotient(uint64_t numerator, uint64_t denominator) {
    uint64_t significand = numerator / denominator, rest = numerator % denominator;
    int32_t exponent = 0;
    if (significand == 0 && rest == 0)
        return {};
    // One more binary digit of the quotient; `rest` may need a 65th bit while doubling.
    auto nextDigit = [&] {
        const bool carry = (rest >> 63) != 0;
        rest <<= 1;
        const bool digit = carry || rest >= denominator;
        if (digit)
            rest -= denominator;
        return digit;
    };
    while ((significand >> 63) == 0) {
        significand = significand << 1 | uint64_t(nextDigit());
        --exponent;
    }
    const bool half = nextDigit();
    if (half && (rest != 0 || (significand & 1) != 0) && ++significand == 0) {
        significand = uint64_t(1) << 63;
        ++exponent;
    }
    return {significand, exponent, false};
}

// Pi as the extended type holds it (the nearest value, as std::numbers::pi_v gives it there).
inline constexpr TExtended kExtendedPi{0xC90FDAA22168C235, -62, false};

// A double converted exactly.
TExtended ExtendedFromDouble(double value);

// An integer converted exactly.
TExtended ExtendedFromInt(int64_t value);

// a + b, a - b, a x b and a / b (b not 0), each rounded to the extended type.
TExtended ExtendedAdd(const TExtended& a, const TExtended& b);
TExtended ExtendedSub(const TExtended& a, const TExtended& b);
TExtended ExtendedMul(const TExtended& a, const TExtended& b);
TExtended ExtendedDiv(const TExtended& a, const TExtended& b);

// The square root, rounded to the extended type; a value below 0 gives 0.
TExtended ExtendedSqrt(const TExtended& value);

// The angle of (x, y) from the positive x axis, -pi..pi, rounded to the extended type
// (worked out to about 100 bits first); atan2(0, 0) is 0. x87's own arctangent is only
// held to within a unit of its last place and now and then rounds the other way (on the
// AMD processor measured, for about one pixel's angle in 30,000 on a face); the exact one
// is the same on every processor.
TExtended ExtendedAtan2(const TExtended& y, const TExtended& x);

// value x factor, rounded to the extended type.
TExtended ExtendedProduct(const TExtended& value, int32_t factor);

// dividend / divisor, rounded to the extended type; the divisor is not 0.
TExtended ExtendedDivide(int32_t dividend, const TExtended& divisor);

// The nearest double, halves to even: what storing an extended value in a double does.
double ExtendedToDouble(const TExtended& value);

// The nearest integer, halves to even, held to the int32 range.
int32_t ExtendedRound(const TExtended& value);

} // namespace myimage
