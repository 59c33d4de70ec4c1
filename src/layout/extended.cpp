#include "layout/extended.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

constexpr uint64_t kTopBit = uint64_t(1) << 63;

int32_t BitLength(uint64_t v) {
    int32_t n = 0;
    for (; v != 0; v >>= 1)
        ++n;
    return n;
}

// Drops the lowest `shift` bits (1..63) of a number whose high part is `high`, rounding
// halves to even. The caller makes sure the result fits 64 bits (it may wrap to 0 when it
// reaches 2^64, which the caller handles).
uint64_t ShiftRounded(uint64_t high, uint64_t low, int32_t shift) {
    uint64_t kept = (high << (64 - shift)) | (low >> shift);
    const uint64_t rest = low & ((uint64_t(1) << shift) - 1);
    const uint64_t half = uint64_t(1) << (shift - 1);
    if (rest > half || (rest == half && (kept & 1) != 0))
        ++kept;
    return kept;
}

} // namespace

TExtended ExtendedFromDouble(double value) {
    if (value == 0)
        return {};
    int exponent = 0;
    const double fraction = std::frexp(std::abs(value), &exponent); // in [0.5, 1)
    return {uint64_t(std::ldexp(fraction, 64)), exponent - 64, value < 0};
}

TExtended ExtendedProduct(const TExtended& value, int32_t factor) {
    const bool negative = value.Negative != (factor < 0);
    const uint64_t f = uint64_t(std::abs(int64_t(factor)));
    // The exact product in two 64-bit halves: at most 64 + 32 bits.
    const uint64_t lowPart = (value.Significand & 0xFFFFFFFFu) * f;
    const uint64_t highPart = (value.Significand >> 32) * f;
    const uint64_t low = lowPart + (highPart << 32);
    const uint64_t high = (highPart >> 32) + (low < lowPart ? 1 : 0);
    if (high == 0 && low == 0)
        return {};
    if (high == 0) {
        const int32_t up = 64 - BitLength(low);
        return {low << up, value.Exponent - up, negative};
    }
    const int32_t shift = BitLength(high);
    const uint64_t significand = ShiftRounded(high, low, shift);
    if (significand == 0) // rounded up to 2^64
        return {kTopBit, value.Exponent + shift + 1, negative};
    return {significand, value.Exponent + shift, negative};
}

TExtended ExtendedDivide(int32_t dividend, const TExtended& divisor) {
    TExtended q = ExtendedQuotient(uint64_t(std::abs(int64_t(dividend))), divisor.Significand);
    if (q.Significand == 0)
        return {};
    q.Exponent -= divisor.Exponent;
    q.Negative = (dividend < 0) != divisor.Negative;
    return q;
}

double ExtendedToDouble(const TExtended& value) {
    if (value.Significand == 0)
        return 0;
    // 53 of the 64 significant bits; carrying into the 54th still gives an exact double.
    const uint64_t kept = ShiftRounded(0, value.Significand, 11);
    const double magnitude = std::ldexp(double(kept), value.Exponent + 11);
    return value.Negative ? -magnitude : magnitude;
}

int32_t ExtendedRound(const TExtended& value) {
    int64_t magnitude = 0;
    if (value.Significand == 0 || value.Exponent < -64)
        magnitude = 0;
    else if (value.Exponent == -64)
        magnitude = value.Significand > kTopBit ? 1 : 0; // in [1/2, 1); 1/2 goes to 0
    else if (value.Exponent <= -32)
        magnitude = int64_t(ShiftRounded(0, value.Significand, -value.Exponent));
    else
        magnitude = int64_t(1) << 32; // at least 2^32: beyond the range either way
    return int32_t(std::clamp<int64_t>(value.Negative ? -magnitude : magnitude,
                                       std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max()));
}
