/*
 * Tests arithmetic on TExtended, a number kept as a 64-bit significand, a power of two and a sign,
 * so that it rounds like the 80-bit type on any platform. Quotients, products and divisions are
 * compared with the hardware's long double where that has 64 digits, and those tests are skipped
 * elsewhere. The hand-worked cases and the conversions to int32 and double need no such type and
 * run everywhere. Values are built directly as significand times two to the exponent, which lets a
 * case sit exactly on a rounding boundary or one unit beside it.
 */
#include "layout/extended.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The exact value of x, for comparing with the platform's own types.
long double Value(const TExtended& x) {
    // The conversion is exact just where long double holds 64 digits or more, so the tests that
    // call this check the type first.
    const long double magnitude = std::ldexp((long double)x.Significand, x.Exponent);
    return x.Negative ? -magnitude : magnitude;
}

// Equality is needed, not "at least": a wider type would round its own quotients at a later digit
// and differ from the 64-digit result.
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
    // The last case has a quotient of 61 integer bits, which leaves three bits for the fraction.
    // The remainder is 2, so the fraction 2/3 is cut between 5/8 and 6/8 and goes to the nearer
    // 5/8.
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
    // A nonzero significand is shifted until its top bit is set, so one half is 2^63 times 2^-64
    // and not 1 times 2^-1. Zero has no top bit to set and keeps significand 0.
    const TExtended half = ExtendedQuotient(1, 2);
    EXPECT_EQ(half.Significand, uint64_t(1) << 63);
    EXPECT_EQ(half.Exponent, -64);
    const TExtended zero = ExtendedQuotient(0, 7);
    EXPECT_EQ(zero.Significand, 0u);
    // 1/3 = 0.0101..., 64 significant digits 1010...10, the next digit 1 then more: up.
    const TExtended third = ExtendedQuotient(1, 3);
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
    // kTop >> 4 is 2^59, so 21 of them times 2^-60 make 10.5 with the top bit still set. In the
    // same way 63 * 2^58 * 2^-59 is 31.5, and taking one from the significand gives the closest
    // value below it. Results outside int32 are held at its limits instead of wrapping.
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

// Holds one constant in both forms. They must be equal before the multiplication, or a difference
// would not come from the product's rounding; the quotient test above covers these four constants.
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
    // Large factors make the full product need up to 96 bits before it is cut to 64. The smallest
    // int32 is here because its magnitude does not fit in a positive int32.
    const int32_t farFactors[] = {
        -1, -1000, 1 << 20, 0x7FFFFFFF, std::numeric_limits<int32_t>::min(), 0x55555555, 999999937};
    for (const ProductCase& c : cases) {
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
    const long double ratio = 54797.0L / 21500.0L;
    const TExtended extended = ExtendedQuotient(54797, 21500);
    // The range takes in negative heights and zero as well as ordinary ones.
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
    // A double keeps the upper 53 bits, so the low 11 decide the rounding and 0x400 is exactly
    // half. With 0xC00 the last kept bit is 1 and the tie goes up to 0x1000, two steps of 2^-52
    // above 1. All bits set rounds up past the significand, so the exponent must grow by one.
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
        // A double has at most 53 significant bits, so the low 11 bits of a normalised significand
        // are zero. Shifting them out and adding 11 to the exponent keeps the value and lets the
        // check run in plain double.
        EXPECT_EQ(std::ldexp(double(x.Significand >> 11), x.Exponent + 11) * (x.Negative ? -1 : 1),
                  v);
        EXPECT_EQ(x.Significand >> 63, 1u) << v;
    }
    EXPECT_EQ(ExtendedFromDouble(0.0).Significand, 0u);
}

} // namespace
