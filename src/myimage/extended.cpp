#include "myimage/extended.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <limits>

namespace myimage {

namespace {

constexpr uint64_t kTopBit = uint64_t(1) << 63;

int32_t BitLength(uint64_t v) {
    return 64 - std::countl_zero(v);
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

// v x 2^n for a whole v below 2^64, as std::ldexp gives it; where 2^n is a normal double
// the product is exact and quicker.
double Scaled(double v, int32_t n) {
    if (n < -1022 || n > 1023)
        return std::ldexp(v, n);
    return v * std::bit_cast<double>(uint64_t(n + 1023) << 52);
}

// An unsigned 128-bit number in two halves: the exact intermediate results.
struct TWide {
    uint64_t High = 0, Low = 0;
};

bool IsZero(const TWide& v) {
    return v.High == 0 && v.Low == 0;
}

bool Less(const TWide& a, const TWide& b) {
    return a.High < b.High || (a.High == b.High && a.Low < b.Low);
}

TWide ShiftLeft(const TWide& v, int32_t n) { // 0 <= n < 64
    return n == 0 ? v : TWide{v.High << n | v.Low >> (64 - n), v.Low << n};
}

// v / 2^n, noting in `sticky` whether any bit shifted out was set.
TWide ShiftRightSticky(const TWide& v, int64_t n, bool& sticky) {
    if (n == 0)
        return v;
    if (n >= 128) {
        sticky = sticky || !IsZero(v);
        return {};
    }
    if (n >= 64) {
        sticky = sticky || v.Low != 0 || (n > 64 && (v.High << (128 - n)) != 0);
        return {0, n == 64 ? v.High : v.High >> (n - 64)};
    }
    sticky = sticky || (v.Low << (64 - n)) != 0;
    return {v.High >> n, v.High << (64 - n) | v.Low >> n};
}

TWide Difference(const TWide& a, const TWide& b) { // a >= b
    return {a.High - b.High - (a.Low < b.Low ? 1 : 0), a.Low - b.Low};
}

// The exact product of two 64-bit numbers.
TWide Product(uint64_t a, uint64_t b) {
    const uint64_t aLow = a & 0xFFFFFFFFu, aHigh = a >> 32;
    const uint64_t bLow = b & 0xFFFFFFFFu, bHigh = b >> 32;
    const uint64_t lowLow = aLow * bLow, highLow = aHigh * bLow;
    const uint64_t lowHigh = aLow * bHigh, highHigh = aHigh * bHigh;
    const uint64_t middle = (lowLow >> 32) + (highLow & 0xFFFFFFFFu) + (lowHigh & 0xFFFFFFFFu);
    return {highHigh + (highLow >> 32) + (lowHigh >> 32) + (middle >> 32),
            (middle << 32) | (lowLow & 0xFFFFFFFFu)};
}

// (high x 2^64 + low) / divisor for high below divisor and a divisor with its top bit set,
// and its remainder: long division in 32-bit digits, each estimated from the divisor's top
// digit and corrected at most twice (Knuth's algorithm D).
uint64_t DivideWide(uint64_t high, uint64_t low, uint64_t divisor, uint64_t& remainder) {
    constexpr uint64_t kBase = uint64_t(1) << 32;
    const uint64_t top = divisor >> 32, bottom = divisor & 0xFFFFFFFFu;
    uint64_t rest = high;
    uint64_t quotient = 0;
    for (const uint64_t digit : {low >> 32, low & 0xFFFFFFFFu}) {
        uint64_t q = rest / top, rhat = rest - q * top;
        while (q >= kBase || q * bottom > (rhat << 32 | digit)) {
            --q;
            rhat += top;
            if (rhat >= kBase)
                break;
        }
        rest = (rest << 32 | digit) - q * divisor; // exact modulo 2^64: it lies below divisor
        quotient = quotient << 32 | q;
    }
    remainder = rest;
    return quotient;
}

// (v + something below its last bit where `sticky`) x 2^exponent, rounded to 64 significant
// bits, halves to even.
TExtended Rounded(bool negative, TWide v, int32_t exponent, bool sticky) {
    if (IsZero(v))
        return {};
    if (v.High == 0) {
        v = {v.Low, 0};
        exponent -= 64;
    }
    const int32_t up = 64 - BitLength(v.High);
    v = ShiftLeft(v, up);
    exponent -= up;
    uint64_t significand = v.High;
    const bool half = (v.Low >> 63) != 0;
    const bool beyondHalf = (v.Low << 1) != 0 || sticky;
    if (half && (beyondHalf || (significand & 1) != 0) && ++significand == 0) {
        significand = kTopBit;
        ++exponent;
    }
    return {significand, exponent + 64, negative};
}

bool MagnitudeLess(const TExtended& a, const TExtended& b) {
    if (a.Significand == 0 || b.Significand == 0)
        return a.Significand < b.Significand;
    return a.Exponent < b.Exponent || (a.Exponent == b.Exponent && a.Significand < b.Significand);
}

// An unevaluated sum Hi + Lo of two doubles, |Lo| at most half a unit in the last place of
// Hi: about 106 significant bits, for the arctangent.
struct TDoubleDouble {
    double Hi = 0, Lo = 0;
};

// The exact sum of a and b, |a| >= |b|, as a pair.
TDoubleDouble QuickTwoSum(double a, double b) {
    const double s = a + b;
    return {s, b - (s - a)};
}

// The exact sum of a and b as a pair.
TDoubleDouble TwoSum(double a, double b) {
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

TDoubleDouble Plus(const TDoubleDouble& a, const TDoubleDouble& b) {
    TDoubleDouble s = TwoSum(a.Hi, b.Hi);
    const TDoubleDouble t = TwoSum(a.Lo, b.Lo);
    s = QuickTwoSum(s.Hi, s.Lo + t.Hi);
    return QuickTwoSum(s.Hi, s.Lo + t.Lo);
}

TDoubleDouble Minus(const TDoubleDouble& a, const TDoubleDouble& b) {
    return Plus(a, {-b.Hi, -b.Lo});
}

TDoubleDouble Times(const TDoubleDouble& a, const TDoubleDouble& b) {
    const double p = a.Hi * b.Hi;
    const double e = std::fma(a.Hi, b.Hi, -p); // the product's rounding error, exactly
    return QuickTwoSum(p, e + (a.Hi * b.Lo + a.Lo * b.Hi));
}

TDoubleDouble Over(const TDoubleDouble& a, const TDoubleDouble& b) {
    const double q1 = a.Hi / b.Hi;
    TDoubleDouble r = Minus(a, Times({q1, 0}, b));
    const double q2 = r.Hi / b.Hi;
    r = Minus(r, Times({q2, 0}, b));
    const double q3 = r.Hi / b.Hi;
    return Plus(QuickTwoSum(q1, q2), {q3, 0});
}

TDoubleDouble DoubleDoubleOf(const TExtended& v) {
    if (v.Significand == 0)
        return {};
    const double high = Scaled(double(v.Significand >> 11), v.Exponent + 11);
    const double low = Scaled(double(v.Significand & 0x7FF), v.Exponent);
    const TDoubleDouble sum = QuickTwoSum(high, low);
    return v.Negative ? TDoubleDouble{-sum.Hi, -sum.Lo} : sum;
}

// atan(k / 8) for k = 0..8 to 106 bits.
constexpr TDoubleDouble kAtanEighths[] = {
    {0, 0},
    {0x1.fd5ba9aac2f6ep-4, -0x1.cd37686760c17p-59},
    {0x1.f5b75f92c80ddp-3, 0x1.8ab6e3cf7afbdp-57},
    {0x1.6f61941e4def1p-2, -0x1.c63aae6f6e918p-56},
    {0x1.dac670561bb4fp-2, 0x1.a2b7f222f65e2p-56},
    {0x1.1e00babdefeb4p-1, -0x1.928df287a668fp-58},
    {0x1.4978fa3269ee1p-1, 0x1.2419a87f2a458p-56},
    {0x1.700a7c5784634p-1, -0x1.8c34d25aadef6p-56},
    {0x1.921fb54442d18p-1, 0x1.1a62633145c07p-55}, // pi / 4
};

// 1/3, 1/5, ..., 1/13 to 106 bits.
constexpr TDoubleDouble kOddReciprocals[] = {
    {0x1.5555555555555p-2, 0x1.5555555555555p-56},  {0x1.999999999999ap-3, -0x1.999999999999ap-57},
    {0x1.2492492492492p-3, 0x1.2492492492492p-57},  {0x1.c71c71c71c71cp-4, 0x1.c71c71c71c71cp-58},
    {0x1.745d1745d1746p-4, -0x1.745d1745d1746p-59}, {0x1.3b13b13b13b14p-4, -0x1.3b13b13b13b14p-58},
};

// atan(a / b) for 0 <= a <= b, b > 0: atan(k / 8) for the eighth nearest to t = a / b, and
// the series u (1 - w / 3 + w^2 / 5 - ...), w = u^2, of the arctangent of what is left,
// u = (t - k / 8) / (1 + t k / 8) = (a - b k / 8) / (b + a k / 8) with |u| <= 1/16. Its
// terms from w^7 on lie below 2^-56 of the first and are summed in doubles; its
// fourteenth lies below 2^-110.
TDoubleDouble AtanOfQuotient(const TDoubleDouble& a, const TDoubleDouble& b) {
    const int32_t k = std::clamp(int32_t(a.Hi / b.Hi * 8 + 0.5), 0, 8);
    const TDoubleDouble c{k / 8.0, 0};
    const TDoubleDouble u = Over(Minus(a, Times(b, c)), Plus(b, Times(a, c)));
    const TDoubleDouble w = Times(u, u);
    constexpr double kTail[] = {-1.0 / 15, 1.0 / 17, -1.0 / 19, 1.0 / 21,
                                -1.0 / 23, 1.0 / 25, -1.0 / 27};
    double tail = 0;
    for (int32_t n = 13; n >= 7; --n)
        tail = kTail[n - 7] + w.Hi * tail;
    TDoubleDouble sum{tail, 0}; // the terms from w^7 on, over w^7
    for (int32_t n = 6; n >= 1; --n) {
        const TDoubleDouble coefficient = kOddReciprocals[n - 1];
        sum = Plus(n % 2 == 0 ? coefficient : TDoubleDouble{-coefficient.Hi, -coefficient.Lo},
                   Times(w, sum));
    }
    return Plus(kAtanEighths[k], Times(u, Plus({1, 0}, Times(w, sum))));
}

} // namespace

TExtended ExtendedFromDouble(double value) {
    if (value == 0)
        return {};
    int exponent = 0;
    const double fraction = std::frexp(std::abs(value), &exponent); // in [0.5, 1)
    return {uint64_t(fraction * 0x1p64), exponent - 64, value < 0};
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
    const double magnitude = Scaled(double(kept), value.Exponent + 11);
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

TExtended ExtendedFromInt(int64_t value) {
    if (value == 0)
        return {};
    const uint64_t magnitude = value < 0 ? uint64_t(0) - uint64_t(value) : uint64_t(value);
    const int32_t up = 64 - BitLength(magnitude);
    return {magnitude << up, -up, value < 0};
}

TExtended ExtendedAdd(const TExtended& a, const TExtended& b) {
    if (a.Significand == 0)
        return b;
    if (b.Significand == 0)
        return a;
    const bool aLarger = !MagnitudeLess(a, b);
    const TExtended& large = aLarger ? a : b;
    const TExtended& small = aLarger ? b : a;
    // Both exactly in 128 bits at the larger one's scale, with 64 bits below its last one;
    // what the smaller one loses below those only counts as a sticky bit.
    bool sticky = false;
    const TWide high{large.Significand, 0};
    const TWide low = ShiftRightSticky(TWide{small.Significand, 0},
                                       int64_t(large.Exponent) - small.Exponent, sticky);
    const int32_t exponent = large.Exponent - 64;
    if (large.Negative == small.Negative) {
        TWide sum{high.High + low.High, low.Low};
        if (sum.High < high.High) { // carried out of 128 bits: keep the top 128
            sticky = sticky || (sum.Low & 1) != 0;
            sum = {kTopBit | sum.High >> 1, sum.High << 63 | sum.Low >> 1};
            return Rounded(large.Negative, sum, exponent + 1, sticky);
        }
        return Rounded(large.Negative, sum, exponent, sticky);
    }
    // A lost part of the smaller one takes a little more than nothing off the difference.
    TWide difference = Difference(high, low);
    if (sticky)
        difference = Difference(difference, TWide{0, 1});
    return Rounded(large.Negative, difference, exponent, sticky);
}

TExtended ExtendedSub(const TExtended& a, const TExtended& b) {
    return ExtendedAdd(a, TExtended{b.Significand, b.Exponent, !b.Negative});
}

TExtended ExtendedMul(const TExtended& a, const TExtended& b) {
    if (a.Significand == 0 || b.Significand == 0)
        return {};
    return Rounded(a.Negative != b.Negative, Product(a.Significand, b.Significand),
                   a.Exponent + b.Exponent, false);
}

TExtended ExtendedDiv(const TExtended& a, const TExtended& b) {
    if (a.Significand == 0 || b.Significand == 0)
        return {};
    // The quotient of the significands lies between 1/2 and 2: its units digit, then 64
    // binary places, or 128 where the units digit is 0, leave a rounding digit at least.
    // What remains only counts as a sticky bit.
    const bool negative = a.Negative != b.Negative;
    const int32_t exponent = a.Exponent - b.Exponent;
    const uint64_t units = a.Significand >= b.Significand ? 1 : 0;
    uint64_t rest = 0;
    const uint64_t first =
        DivideWide(a.Significand - units * b.Significand, 0, b.Significand, rest);
    if (units != 0)
        return Rounded(negative, TWide{1, first}, exponent - 64, rest != 0);
    const uint64_t second = DivideWide(rest, 0, b.Significand, rest);
    return Rounded(negative, TWide{first, second}, exponent - 128, rest != 0);
}

TExtended ExtendedSqrt(const TExtended& value) {
    if (value.Significand == 0 || value.Negative)
        return {};
    // The radicand as n x 2^e with e even and n below 2^128, so that the integer root of n
    // has exactly 64 bits.
    const bool odd = (value.Exponent & 1) != 0;
    const TWide n =
        odd ? TWide{value.Significand >> 1, value.Significand << 63} : TWide{value.Significand, 0};
    const int32_t e = value.Exponent - (odd ? 63 : 64);
    // A double's root of n is good to some 2^12 units; made sure to lie above the integer
    // root, one Newton step in integers takes it to within a unit of it (still above), and
    // exact squares settle the last unit.
    const double estimate = std::sqrt(double(n.High) * 0x1p64 + double(n.Low));
    constexpr uint64_t kSlack = uint64_t(1) << 13, kMost = ~uint64_t(0);
    uint64_t root =
        estimate >= 0x1p64 - 0x1p13 ? kMost : std::max(uint64_t(estimate), kTopBit) + kSlack;
    uint64_t unused = 0;
    const uint64_t quotient = n.High < root ? DivideWide(n.High, n.Low, root, unused) : kMost;
    root = (root >> 1) + (quotient >> 1) + (root & quotient & 1);
    while (Less(n, Product(root, root)))
        --root;
    const TWide rest = Difference(n, Product(root, root));
    // Up where n lies beyond (root + 1/2)^2 = root^2 + root + 1/4, that is where the rest
    // exceeds root; the exact root is never a half.
    int32_t exponent = e / 2;
    if (Less(TWide{0, root}, rest) && ++root == 0) {
        root = kTopBit;
        ++exponent;
    }
    return {root, exponent, false};
}

TExtended ExtendedAtan2(const TExtended& y, const TExtended& x) {
    if (y.Significand == 0)
        return x.Negative && x.Significand != 0 ? kExtendedPi : TExtended{};
    const TDoubleDouble halfPi{2 * kAtanEighths[8].Hi, 2 * kAtanEighths[8].Lo};
    const TExtended ay{y.Significand, y.Exponent, false}, ax{x.Significand, x.Exponent, false};
    const TDoubleDouble dy = DoubleDoubleOf(ay), dx = DoubleDoubleOf(ax);
    TDoubleDouble angle =
        MagnitudeLess(ax, ay) ? Minus(halfPi, AtanOfQuotient(dx, dy)) : AtanOfQuotient(dy, dx);
    if (x.Negative)
        angle = Minus({2 * halfPi.Hi, 2 * halfPi.Lo}, angle);
    TExtended rounded = ExtendedAdd(ExtendedFromDouble(angle.Hi), ExtendedFromDouble(angle.Lo));
    rounded.Negative = y.Negative;
    return rounded;
}

} // namespace myimage
