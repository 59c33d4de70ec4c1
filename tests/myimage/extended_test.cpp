/*
 * Checks an integer version of 80-bit extended arithmetic, in which a number is Significand times
 * two to the power Exponent, with the sign held apart. Where long double has a 64-bit significand,
 * Value converts a result exactly and the test compares it with what the hardware gives for the
 * same operation; elsewhere those tests skip. The remaining tests compare against fields, integers
 * or doubles worked out beforehand, so they run on other platforms too. Random operands come from
 * a generator with a fixed seed, which makes a failing index repeatable.
 */
#include "myimage/extended.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <random>

using namespace myimage;

namespace {

// The exact value of x, for comparing with the platform's own types.
long double Value(const TExtended& x) {
    // A 64-bit significand fits x87's long double without rounding and ldexp changes only the
    // exponent, so nothing is lost: 2^63 scaled by 2^-64 gives 0.5. A 53-bit long double would
    // round in the cast itself, so callers check kLongDoubleIsExtended first.
    const long double magnitude = std::ldexp((long double)x.Significand, x.Exponent);
    return x.Negative ? -magnitude : magnitude;
}

// A long double that equals double has 53 digits and a quadruple one 113; both make the hardware
// comparisons skip.
constexpr bool kLongDoubleIsExtended = std::numeric_limits<long double>::digits == 64;

struct ConstantCase {
    const char* name;
    uint64_t numerator, denominator;
    long double nearest; // the compiler's own extended value, where it has that type
};

// On x86 the compiler's literal is the nearest extended value: the integer long division
// must agree with it digit for digit.
TEST(ExtendedQuotient, IsTheNearestExtendedValue) {
    if (!kLongDoubleIsExtended)
        GTEST_SKIP() << "long double is not the 80-bit extended type here";
    // Each literal, and each quotient of two exactly held integers, is rounded once, so it can
    // serve as the nearest value. In the large case the quotient of 2^62 + 1 by 3 has 61 integer
    // digits, which leaves three digits of the fraction before rounding.
    const ConstantCase cases[] = {
        {"0.086", 86, 1000, 0.086L},
        {"0.005", 5, 1000, 0.005L},
        {"0.014", 14, 1000, 0.014L},
        {"0.028", 28, 1000, 0.028L},
        {"0.063", 63, 1000, 0.063L},
        {"0.103", 103, 1000, 0.103L},
        {"0.01045", 1045, 100000, 0.01045L},
        {"0.01021", 1021, 100000, 0.01021L},
        {"54797/21500", 54797, 21500, 54797.0L / 21500.0L},
        {"1/3", 1, 3, 1.0L / 3.0L},
        {"2/3 (rounds up)", 2, 3, 2.0L / 3.0L},
        {"7, exact", 7, 1, 7.0L},
        {"a large quotient", (uint64_t(1) << 62) + 1, 3,
         ((long double)((uint64_t(1) << 62) + 1)) / 3.0L},
    };
    for (const ConstantCase& c : cases)
        EXPECT_EQ(Value(ExtendedQuotient(c.numerator, c.denominator)), c.nearest) << c.name;
}

// These hold on every platform: exact values worked out by hand.
TEST(ExtendedQuotient, ExactAndRoundedSignificands) {
    const TExtended half = ExtendedQuotient(1, 2);
    // The leading digit sits in bit 63, so one half is 2^63 times 2^-64 and not 1 times 2^-1. A
    // nonzero value thus has one form and its fields can be compared directly.
    EXPECT_EQ(half.Significand, uint64_t(1) << 63);
    EXPECT_EQ(half.Exponent, -64);
    const TExtended zero = ExtendedQuotient(0, 7);
    // Zero has no leading digit to bring to bit 63; a significand of 0 marks it.
    EXPECT_EQ(zero.Significand, 0u);
    // 1/3 = 0.0101..., 64 significant digits 1010...10, the next digit 1 then more: up.
    const TExtended third = ExtendedQuotient(1, 3);
    // 2^65 / 3 lies between 2^63 and 2^64, which fixes the exponent at -65. Its fraction of two
    // thirds turns the last hex digit from A into B.
    EXPECT_EQ(third.Significand, 0xAAAAAAAAAAAAAAABu);
    EXPECT_EQ(third.Exponent, -65);
}

struct RoundCase {
    const char* name;
    TExtended value;
    int32_t expected;
};

TEST(ExtendedRound, RoundsHalvesToEvenAndHoldsTheRange) {
    constexpr uint64_t kTop = uint64_t(1) << 63;
    // An odd number times a shifted kTop gives a half in normal form: 21 * 2^59 * 2^-60 = 10.5.
    // Ties go to the even neighbour. One unit under 31.5 must give 31; shortening the significand
    // before rounding would make it 31.5 and then 32. 2^40 does not fit an int32_t, so it is held
    // at the limit instead of wrapping.
    const RoundCase cases[] = {
        {"zero", {}, 0},
        {"10.5 to 10", {21 * (kTop >> 4), -60, false}, 10},
        {"11.5 to 12", {23 * (kTop >> 4), -60, false}, 12},
        {"-11.5 to -12", {23 * (kTop >> 4), -60, true}, -12},
        {"exactly one half to 0", {kTop, -64, false}, 0},
        {"just above one half to 1", {kTop + 1, -64, false}, 1},
        {"below one half to 0", {kTop, -65, false}, 0},
        {"just below 31.5 to 31", {63 * (kTop >> 5) - 1, -59, false}, 31},
        {"2^40 held to the largest int32", {kTop, -23, false}, std::numeric_limits<int32_t>::max()},
        {"-2^40 held to the smallest int32",
         {kTop, -23, true},
         std::numeric_limits<int32_t>::min()},
        {"2^31 - 1 itself", {uint64_t(0x7FFFFFFF) << 33, -33, false}, 0x7FFFFFFF},
    };
    for (const RoundCase& c : cases)
        EXPECT_EQ(ExtendedRound(c.value), c.expected) << c.name;
}

struct ProductCase {
    const char* name;
    long double constant;
    TExtended extended;
    int32_t factor;
};

// Rounding the product to 64 significant bits must be what the extended type does,
// checked on x86 against the hardware for every clock size and some far-off factors.
TEST(ExtendedProduct, RoundsAsTheExtendedTypeDoes) {
    if (!kLongDoubleIsExtended)
        GTEST_SKIP() << "long double is not the 80-bit extended type here";
    const ProductCase cases[] = {
        {"0.063", 0.063L, ExtendedQuotient(63, 1000), 0},
        {"0.01045", 0.01045L, ExtendedQuotient(1045, 100000), 0},
        {"54797/21500", 54797.0L / 21500.0L, ExtendedQuotient(54797, 21500), 0},
        {"1/3", 1.0L / 3.0L, ExtendedQuotient(1, 3), 0},
    };
    // A 64-bit significand times a factor of up to 2^31 in size makes up to 95 bits, which have to
    // be cut back to 64. The smallest int32_t is here because its magnitude, 2^31, cannot be
    // reached by negating it as an int32_t.
    const int32_t farFactors[] = {
        -1, -1000, 1 << 20, 0x7FFFFFFF, std::numeric_limits<int32_t>::min(), 0x55555555, 999999937};
    for (const ProductCase& c : cases) {
        // An int32_t converts to this long double exactly, so c.constant * f rounds once, as
        // ExtendedProduct must. ASSERT_EQ leaves the test at the first mismatch instead of
        // reporting thousands.
        for (int32_t f = 0; f <= 3000; ++f)
            ASSERT_EQ(Value(ExtendedProduct(c.extended, f)), c.constant * f)
                << c.name << " x " << f;
        for (int32_t f : farFactors)
            EXPECT_EQ(Value(ExtendedProduct(c.extended, f)), c.constant * f)
                << c.name << " x " << f;
    }
}

TEST(ExtendedDivide, RoundsAsTheExtendedTypeDoes) {
    if (!kLongDoubleIsExtended)
        GTEST_SKIP() << "long double is not the 80-bit extended type here";
    // The ratio is already rounded, and extended holds the same rounded value. Both sides
    // therefore divide by one and the same number, and only the rounding of the division is
    // compared.
    const long double ratio = 54797.0L / 21500.0L;
    const TExtended extended = ExtendedQuotient(54797, 21500);
    for (int32_t h = -100; h <= 5000; ++h)
        ASSERT_EQ(Value(ExtendedDivide(h, extended)), h / ratio) << h;
    EXPECT_EQ(Value(ExtendedDivide(std::numeric_limits<int32_t>::min(), extended)),
              std::numeric_limits<int32_t>::min() / ratio);
}

struct DoubleCase {
    const char* name;
    TExtended value;
    double expected;
};

// Storing into a double rounds the 64-bit significand to 53 bits, halves to even.
TEST(ExtendedToDouble, RoundsTheLastElevenBitsHalfToEven) {
    constexpr uint64_t kTop = uint64_t(1) << 63;
    // A double keeps the upper 53 bits, so 0x800 is the last kept bit and 0x400 exactly half of
    // it. With 0x400 alone the kept part is even and stays; 0xC00 is one and a half units and goes
    // to two. Sixty-four ones round up past bit 63, so the exponent has to grow by one to give
    // 1.0.
    const DoubleCase cases[] = {
        {"exact", {kTop, -63, false}, 1.0},
        {"a half below to even: down", {kTop | 0x400, -63, false}, 1.0},
        {"a half to odd: up", {kTop | 0xC00, -63, false}, 1.0 + 2 * std::ldexp(1.0, -52)},
        {"just over a half: up", {kTop | 0x401, -63, false}, 1.0 + std::ldexp(1.0, -52)},
        {"carry into the next power", {~uint64_t(0), -64, false}, 1.0},
        {"negative", {kTop, -62, true}, -2.0},
        {"zero", {}, 0.0},
    };
    for (const DoubleCase& c : cases)
        EXPECT_EQ(ExtendedToDouble(c.value), c.expected) << c.name;
}

TEST(ExtendedFromDouble, IsExact) {
    const double values[] = {1.0, -2.5, 1.0 / 172, 1000.0 / 172, 0.1, std::ldexp(1.0, -1000)};
    for (double v : values) {
        const TExtended x = ExtendedFromDouble(v);
        // A normal double has 53 significant bits, so in normal form the low 11 bits are zero.
        // Shifting them out makes the cast to double exact, and adding 11 to the exponent makes up
        // for the shift.
        EXPECT_EQ(std::ldexp(double(x.Significand >> 11), x.Exponent + 11) * (x.Negative ? -1 : 1),
                  v);
        EXPECT_EQ(x.Significand >> 63, 1u) << v;
    }
    EXPECT_EQ(ExtendedFromDouble(0.0).Significand, 0u);
}

} // namespace

namespace {

// The leading bit of a significand in normal form; with exponent -63 it stands for 1.
constexpr uint64_t kTop = uint64_t(1) << 63;

struct OperationCase {
    const char* name;
    TExtended result, expected;
};

// Compares the three fields and not the numeric value, so it needs no wide long double and also
// demands normal form. A zero result has to match a default TExtended in exponent and sign as
// well.
void ExpectSame(const TExtended& result, const TExtended& expected, const char* name) {
    EXPECT_EQ(result.Significand, expected.Significand) << name;
    EXPECT_EQ(result.Exponent, expected.Exponent) << name;
    EXPECT_EQ(result.Negative, expected.Negative) << name;
}

// These hold on every platform: the significands worked out by hand (the roots to 80
// digits elsewhere).
TEST(ExtendedArithmetic, RoundsToSixtyFourBitsHalvesToEven) {
    const TExtended one = ExtendedFromInt(1), three = ExtendedFromInt(3);
    const TExtended halfUlp{kTop, -127, false};      // 2^-64: half a unit of 1's last place
    const TExtended oneAndUlp{kTop | 1, -63, false}; // 1 + 2^-63
    // Three times the rounded third is (2^65 + 1) * 2^-65, and the final 1 falls below the 64 kept
    // bits, leaving 1. The terms of 2^-200 lie so far below 1 that aligning them by a plain 64-bit
    // shift would be undefined. The square of the largest int64 also loses its final 1, yet its
    // root rounds back to the whole number.
    const OperationCase cases[] = {
        {"1 + 2^-64 ties to even: 1", ExtendedAdd(one, halfUlp), {kTop, -63, false}},
        {"(1 + 2^-63) + 2^-64 ties to even: up",
         ExtendedAdd(oneAndUlp, halfUlp),
         {kTop | 2, -63, false}},
        {"1 - 2^-64 is exact", ExtendedSub(one, halfUlp), {~uint64_t(0), -64, false}},
        {"(1 + 2^-63) - 1 cancels exactly", ExtendedSub(oneAndUlp, one), {kTop, -126, false}},
        {"1 - 1 is 0", ExtendedSub(one, one), {}},
        {"1 + 2^-200 stays 1", ExtendedAdd(one, TExtended{kTop, -263, false}), {kTop, -63, false}},
        {"1 - 2^-200 rounds to 1",
         ExtendedSub(one, TExtended{kTop, -263, false}),
         {kTop, -63, false}},
        {"-2 + 3", ExtendedAdd(ExtendedFromInt(-2), three), {kTop, -63, false}},
        {"2^64 - 1 + 1 carries",
         ExtendedAdd(TExtended{~uint64_t(0), 0, false}, one),
         {kTop, 1, false}},
        {"1 / 3", ExtendedDiv(one, three), {0xAAAAAAAAAAAAAAAB, -65, false}},
        {"-2 / 3", ExtendedDiv(ExtendedFromInt(-2), three), {0xAAAAAAAAAAAAAAAB, -64, true}},
        {"3 x (1 / 3) is 1", ExtendedMul(three, ExtendedDiv(one, three)), {kTop, -63, false}},
        {"(2^64 - 1)^2 = 2^128 - 2^65 + 1 rounds down",
         ExtendedMul(TExtended{~uint64_t(0), 0, false}, TExtended{~uint64_t(0), 0, false}),
         {~uint64_t(1), 64, false}},
        {"sqrt 2, rounded down",
         ExtendedSqrt(ExtendedFromInt(2)),
         {0xB504F333F9DE6484, -63, false}},
        {"sqrt 3, rounded up", ExtendedSqrt(three), {0xDDB3D742C265539E, -63, false}},
        {"sqrt 1/4", ExtendedSqrt(TExtended{kTop, -65, false}), {kTop, -64, false}},
        {"sqrt of the largest int64 squared",
         ExtendedSqrt(ExtendedMul(ExtendedFromInt(INT64_MAX), ExtendedFromInt(INT64_MAX))),
         ExtendedFromInt(INT64_MAX)},
        {"the smallest int64", ExtendedFromInt(INT64_MIN), {kTop, 0, true}},
    };
    for (const OperationCase& c : cases)
        ExpectSame(c.result, c.expected, c.name);
}

struct AtanCase {
    const char* name;
    int64_t y, x;
    double expected;
};

TEST(ExtendedAtan2, GivesTheAngleOfEveryQuadrant) {
    // The y value comes first, as in std::atan2. A zero y with a negative x gives plus pi, and two
    // zeros give 0 instead of failing.
    const AtanCase cases[] = {
        {"an eighth", 1, 1, 0x1.921fb54442d18p-1},
        {"a quarter", 1, 0, 0x1.921fb54442d18p+0},
        {"a half", 0, -1, 0x1.921fb54442d18p+1},
        {"three eighths back", -1, -1, -0x1.2d97c7f3321d2p+1},
        {"zero", 0, 1, 0},
        {"both zero", 0, 0, 0},
        {"atan 1/2", 1, 2, 0x1.dac670561bb4fp-2},
        {"pi - atan 3/4", 3, -4, 0x1.3fc176b7a8560p+1},
    };
    for (const AtanCase& c : cases)
        EXPECT_EQ(ExtendedToDouble(ExtendedAtan2(ExtendedFromInt(c.y), ExtendedFromInt(c.x))),
                  c.expected)
            << c.name;
}

// A value with a random significand and an exponent spread of `spread` binary places about
// 1, so that sums see every alignment, cancellation included.
TExtended RandomExtended(std::mt19937_64& random, int32_t spread) {
    // The remainder runs from 0 to 2 * spread, so the exponent lies within spread of -63. A spread
    // of 2 gives -65 to -61, which is values from 1/4 to just under 8.
    const int32_t exponent = -63 + int32_t(random() % uint64_t(2 * spread + 1)) - spread;
    // Setting bit 63 keeps the value in normal form and away from zero, so it can also be a
    // divisor.
    uint64_t significand = random() | kTop;
    // The mask clears up to 63 low bits but keeps bit 63; at a shift of 63 a power of two is left.
    if (random() % 4 == 0) // short significands: exact results and ties
        significand &= ~uint64_t(0) << (random() % 64);
    return {significand, exponent, random() % 2 == 0};
}

// On x86 the hardware rounds each operation itself: the integer arithmetic must agree with
// it to the bit, also where two values nearly cancel.
TEST(ExtendedArithmetic, RoundsAsTheExtendedTypeDoes) {
    if (!kLongDoubleIsExtended)
        GTEST_SKIP() << "long double is not the 80-bit extended type here";
    std::mt19937_64 random(27);
    for (int32_t i = 0; i < 200000; ++i) {
        // A spread of 2 keeps the exponents within 4 of each other, so the digits overlap. With
        // 140 they may be 280 apart, and the smaller operand can lie wholly below the larger one's
        // last digit.
        const int32_t spread = i % 3 == 0 ? 2 : 140;
        const TExtended a = RandomExtended(random, spread);
        TExtended b = RandomExtended(random, spread);
        // XOR with 0 to 15 touches only the low four bits, so bit 63 stays set. The sum with
        // opposite signs, or the difference with equal ones, then shrinks to at most 15 units or
        // to zero.
        if (i % 5 == 0) // a neighbour of a, of either sign
            b = {a.Significand ^ (random() % 16), a.Exponent, random() % 2 == 0};
        // Both conversions are exact, so each expected result below contains a single hardware
        // rounding.
        const long double va = Value(a), vb = Value(b);
        ASSERT_EQ(Value(ExtendedAdd(a, b)), va + vb) << i;
        ASSERT_EQ(Value(ExtendedSub(a, b)), va - vb) << i;
        ASSERT_EQ(Value(ExtendedMul(a, b)), va * vb) << i;
        ASSERT_EQ(Value(ExtendedDiv(a, b)), va / vb) << i;
        // The sign is dropped because the root of a negative number is not a number, which is
        // unequal even to itself.
        const TExtended size{a.Significand, a.Exponent, false};
        ASSERT_EQ(Value(ExtendedSqrt(size)), std::sqrt(Value(size))) << i;
    }
}

// x87's arctangent is held to within a unit of its last place: the exact one may differ
// from it by that unit at most.
TEST(ExtendedAtan2, LiesWithinAUnitOfTheX87Arctangent) {
    if (!kLongDoubleIsExtended)
        GTEST_SKIP() << "long double is not the 80-bit extended type here";
    std::mt19937_64 random(27);
    for (int32_t i = 0; i < 100000; ++i) {
        // The narrow spread keeps y and x of similar size; the wide one lets them differ by up to
        // 80 binary places, which brings the angle close to an axis.
        const TExtended y = RandomExtended(random, i % 2 == 0 ? 3 : 40);
        const TExtended x = RandomExtended(random, i % 2 == 0 ? 3 : 40);
        const long double hardware = std::atan2(Value(y), Value(x));
        const long double exact = Value(ExtendedAtan2(y, x));
        // An arctangent is at most pi in size, so a step towards 10 reaches the next larger value.
        // Taking the absolute value first makes that step lead away from zero for negative angles
        // too.
        const long double unit = std::nextafter(std::abs(hardware), 10.0L) - std::abs(hardware);
        ASSERT_LE(std::abs(exact - hardware), unit) << i;
    }
}

TEST(ExtendedPi, IsTheExtendedTypesPi) {
    if (!kLongDoubleIsExtended)
        GTEST_SKIP() << "long double is not the 80-bit extended type here";
    // The comparison is exact: a constant that had passed through a double would keep 53 bits and
    // fail.
    EXPECT_EQ(Value(kExtendedPi), std::numbers::pi_v<long double>);
}

} // namespace
