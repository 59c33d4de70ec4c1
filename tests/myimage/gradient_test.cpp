/*
 * Checks the path from gradient stops to pixels: stops with positions in per cent become segments,
 * and the linear and conic painters colour a buffer from such stops. Typically a test fills a
 * buffer with known colours, runs a painter and reads the pixels back, so that wrongly painted and
 * wrongly skipped pixels both show. Expected colours are worked out by hand, save for one conic
 * test that recomputes them from TurnFromTwelve. Other tests check that an unfit stop count, an
 * unmatched key or an unsuited buffer leaves the pixels unchanged.
 */
#include "myimage/gradient.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "myimage/geometry.h"

using namespace myimage;

namespace {

// Red is the low byte of a colour, green the next and blue the third, so 0x000000FF is pure red.
constexpr TColor kBlack = 0x00000000;
constexpr TColor kRed = 0x000000FF;
constexpr TColor kWhite = 0x00FFFFFF;
// Differs from each stop colour in these tests, so a pixel that still holds it can be told from
// one painted with a stop's colour.
constexpr TColor kUntouched = 0x00123456;

// A 24-bit buffer of one colour, freed when the test ends.
struct Buffer {
    // Writes the colour to each pixel, so a test starts from known contents whatever
    // CreatePixelBuffer24 leaves there.
    Buffer(int32_t width, int32_t height, TColor color = kUntouched) {
        CreatePixelBuffer24(b, width, height);
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x)
                WritePixel(b, x, y, color);
    }
    // The destructor frees b, so copying is ruled out: two objects could otherwise release one set
    // of pixels. Declaring these also keeps the implicit moves away.
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    ~Buffer() { FreePixelBuffer(b); }

    std::vector<TColor> row(int32_t y) const {
        std::vector<TColor> colors;
        for (int32_t x = 0; x < b.Width; ++x)
            colors.push_back(ReadPixel(b, x, y));
        return colors;
    }

    // The order is row 0 first, each row from left to right. Vectors are compared by index, so a
    // hand-built list of expected pixels has to follow the same order.
    std::vector<TColor> all() const {
        std::vector<TColor> colors;
        for (int32_t y = 0; y < b.Height; ++y)
            for (TColor c : row(y))
                colors.push_back(c);
        return colors;
    }

    TPixelBuffer b;
};

// ---- Segments -----------------------------------------------------------------------

TEST(BuildGradientSegments, SplitsColoursAndScalesPositions) {
    // Three stops give two segments that share the middle stop. The positions 0.25, 0.75 and 1.0
    // are exact in binary, so the doubles can be compared without a tolerance.
    const TGradientStop stops[] = {{0x00DFAC3A, 0}, {0x00102030, 25}, {0x00FFFFFF, 100}};
    TGradientSegment segments[MaxGradientSegments];
    ASSERT_EQ(BuildGradientSegments(segments, MaxGradientSegments, stops, 3), 2);
    const TGradientSegment& first = segments[0];
    EXPECT_EQ(first.StartPos, 0.0);
    EXPECT_EQ(first.EndPos, 0.25);
    EXPECT_EQ(first.Extent, 0.25);
    EXPECT_EQ(first.Color1, 0x00DFAC3A);
    EXPECT_EQ(first.Color2, 0x00102030);
    EXPECT_EQ(first.R1, 0x3A);
    EXPECT_EQ(first.G1, 0xAC);
    EXPECT_EQ(first.B1, 0xDF);
    EXPECT_EQ(first.R2, 0x30);
    EXPECT_EQ(first.G2, 0x20);
    EXPECT_EQ(first.B2, 0x10);
    // The differences are signed, end minus start: red goes from 58 to 48, which is -10, and blue
    // from 223 to 16, which is -207. An unsigned byte would wrap.
    EXPECT_EQ(first.DR, 0x30 - 0x3A);
    EXPECT_EQ(first.DG, 0x20 - 0xAC);
    EXPECT_EQ(first.DB, 0x10 - 0xDF);
    EXPECT_EQ(segments[1].StartPos, 0.25);
    EXPECT_EQ(segments[1].EndPos, 1.0);
    EXPECT_EQ(segments[1].Extent, 0.75);
    EXPECT_EQ(segments[1].DR, 0xFF - 0x30);
}

struct CountCase {
    const char* name;
    // The room in the segment array, counted in segments and not in stops; n stops need n - 1.
    int32_t capacity;
    int32_t count;
    int32_t segments;
};

// GoogleTest finds this by argument-dependent lookup and prints the name; without it a failure
// would show the raw bytes of the struct.
void PrintTo(const CountCase& c, std::ostream* os) {
    *os << c.name;
}

class SegmentCountTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(SegmentCountTest, AnswersCountMinusOneOrZero) {
    const CountCase& c = GetParam();
    // Sixty elements are more than the largest count and capacity in the table, so cases that are
    // to be refused still pass arrays of sufficient size.
    std::vector<TGradientStop> stops(60);
    for (size_t i = 0; i < stops.size(); ++i)
        stops[i] = {TColor(i), int32_t(i)};
    std::vector<TGradientSegment> segments(60);
    EXPECT_EQ(BuildGradientSegments(segments.data(), c.capacity, stops.data(), c.count),
              c.segments);
}

// Fifty-one stops just fill 50 segments, while 52 give 0 and not a shortened list. Counts below
// two, the negative one included, also give 0. The names become part of the test names, so they
// must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Counts, SegmentCountTest,
    ::testing::Values(CountCase{"TwoStops", 50, 2, 1}, CountCase{"FiftyOneStopsFill50", 50, 51, 50},
                      CountCase{"FiftyTwoStopsDoNotFit", 50, 52, 0},
                      CountCase{"ThreeStopsInCapacityOne", 1, 3, 0}, CountCase{"OneStop", 50, 1, 0},
                      CountCase{"NoStops", 50, 0, 0}, CountCase{"NegativeCount", 50, -4, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Linear -------------------------------------------------------------------------

struct LinearCase {
    const char* name;
    int32_t width;
    std::vector<TGradientStop> stops;
    std::vector<TColor> expected; // per column, the same on every row
};

void PrintTo(const LinearCase& c, std::ostream* os) {
    *os << c.name;
}

class LinearTest : public ::testing::TestWithParam<LinearCase> {};

// A column's position is x divided by the width, so width 4 gives 0, 0.25, 0.5 and 0.75 and the
// last column stops short of 1. Three equal rows show that y has no influence. Passing false turns
// the key test off.
TEST_P(LinearTest, ColoursEachColumnByItsPosition) {
    const LinearCase& c = GetParam();
    Buffer buffer(c.width, 3);
    LinearGradient(buffer.b, c.stops.data(), int32_t(c.stops.size()), false, 0);
    for (int32_t y = 0; y < 3; ++y)
        EXPECT_EQ(buffer.row(y), c.expected) << "row " << y;
}

std::vector<TGradientStop> manyStops(int32_t count) {
    std::vector<TGradientStop> stops;
    // Positions are whole per cent, rounded down. With 51 stops they are 0, 2, 4 and so on to 100,
    // so t = 0.5 falls on stop 25, which is odd and therefore white. A single stop gets position
    // 0, since count - 1 would be a zero divisor.
    for (int32_t i = 0; i < count; ++i)
        stops.push_back({i % 2 ? kWhite : kBlack, count > 1 ? i * 100 / (count - 1) : 0});
    return stops;
}

// Halfway from kA to kB the channels are whole: 0x20 and 0xA0 give 0x60. Halfway from kB to kC
// blue is 207.5, which goes to the even 208, or 0xD0.
const TColor kA = 0x00204060, kB = 0x00A0C0E0, kC = 0x00FF0000;

// In the zero-extent case t = 0 must take kB from the second segment, because scaling t within the
// first would divide by zero. At t = 0.25 blue is then 160 + 95 * 0.25 = 183.75, which rounds to
// 184, or 0xB8.
INSTANTIATE_TEST_SUITE_P(
    Cases, LinearTest,
    ::testing::Values(
        // t = 0, 0.25, 0.5, 0.75: 63.75 -> 64, 127.5 -> 128 (even), 191.25 -> 191.
        LinearCase{"BlackToRedWidth4", 4, {{kBlack, 0}, {kRed, 100}}, {0, 64, 128, 191}},
        // 0.5 rounds to the even 0.
        LinearCase{"HalfRoundsToEven", 2, {{kBlack, 0}, {0x000001, 100}}, {0, 0}},
        // Blue 255 * 0.5 = 127.5 -> 128, green 128 * 0.25 = 32, red 64 * 0.75 = 48.
        LinearCase{"ChannelsLandInTheirBytes",
                   4,
                   {{kBlack, 0}, {0x00FF8040, 100}},
                   {0x00000000, 0x00402010, 0x00804020, 0x00BF6030}},
        // t = 0.5 lies on the border of both segments and takes the end of the first.
        LinearCase{"StopBorderTakesTheEarlierSegment",
                   4,
                   {{kA, 0}, {kB, 50}, {kC, 100}},
                   {kA, 0x006080A0, kB, 0x00D06070}},
        LinearCase{"BeforeTheFirstStopIsLeftAlone",
                   4,
                   {{kA, 50}, {kB, 100}},
                   {kUntouched, kUntouched, kA, 0x006080A0}},
        LinearCase{"AfterTheLastStopIsLeftAlone",
                   4,
                   {{kA, 0}, {kB, 50}},
                   {kA, 0x006080A0, kB, kUntouched}},
        // Stops that do not rise give a segment that holds no t.
        LinearCase{"ZeroExtentSegmentIsSkipped",
                   4,
                   {{kA, 0}, {kB, 0}, {kC, 100}},
                   {kB, 0x00B890A8, 0x00D06070, 0x00E73038}},
        LinearCase{"OneStopChangesNothing", 3, {{kA, 0}}, {kUntouched, kUntouched, kUntouched}},
        LinearCase{"FiftyOneStopsPaint", 2, manyStops(51), {kBlack, kWhite}},
        LinearCase{"FiftyTwoStopsChangeNothing", 2, manyStops(52), {kUntouched, kUntouched}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LinearGradient, OnlyOnKeyPaintsTheKeyedPixelsOnly) {
    // An asymmetric shape: a flipped or transposed key test shows up.
    Buffer buffer(4, 3);
    const bool keyed[3][4] = {{1, 0, 0, 0}, {1, 1, 0, 1}, {0, 0, 1, 1}};
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 4; ++x)
            if (keyed[y][x])
                WritePixel(buffer.b, x, y, kWhite);
    const TGradientStop stops[] = {{kBlack, 0}, {kRed, 100}};
    // The colour follows from the column alone, so a skipped pixel must not shift the ones after
    // it: row 1 skips column 2, and column 3 still gets 191.
    LinearGradient(buffer.b, stops, 2, true, kWhite);
    const TColor columns[] = {0, 64, 128, 191};
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 4; ++x)
            EXPECT_EQ(ReadPixel(buffer.b, x, y), keyed[y][x] ? columns[x] : kUntouched)
                << x << "," << y;
}

// ---- Nothing to paint ---------------------------------------------------------------

using Painter = void (*)(TPixelBuffer&, const TGradientStop*, int32_t, bool, TColor);

struct NoPaintCase {
    const char* name;
    Painter painter;
    bool onlyOnKey;
    TColor key;
    int32_t stopCount;
};

void PrintTo(const NoPaintCase& c, std::ostream* os) {
    *os << c.name;
}

class NoPaintTest : public ::testing::TestWithParam<NoPaintCase> {};

TEST_P(NoPaintTest, LeavesEveryPixel) {
    const NoPaintCase& c = GetParam();
    Buffer buffer(6, 5, kWhite);
    // One pixel of another colour keeps the buffer from being uniform, so a change that moves
    // pixels about would show as well.
    WritePixel(buffer.b, 1, 1, kUntouched);
    // The copy has to be taken before the painter runs, as it paints in place.
    const std::vector<TColor> before = buffer.all();
    const std::vector<TGradientStop> stops = manyStops(c.stopCount);
    c.painter(buffer.b, stops.data(), c.stopCount, c.onlyOnKey, c.key);
    EXPECT_EQ(buffer.all(), before);
}

// The first four cases have five usable stops, so only the key can hold the painter back. In the
// high-bits cases a key cut down to its lower three bytes would equal white and repaint nearly the
// whole buffer. The last four turn the key off and leave the refusal to the stop count.
INSTANTIATE_TEST_SUITE_P(
    Cases, NoPaintTest,
    ::testing::Values(
        NoPaintCase{"LinearKeyNoPixelHas", LinearGradient, true, 0x00ABCDEF, 5},
        NoPaintCase{"ConicKeyNoPixelHas", ConicGradient, true, 0x00ABCDEF, 5},
        // A key beyond the colour bytes is no pixel's colour, not white.
        NoPaintCase{"LinearKeyWithHighBits", LinearGradient, true, TColor(0xFF000000u | kWhite), 5},
        NoPaintCase{"ConicKeyWithHighBits", ConicGradient, true, TColor(0xFF000000u | kWhite), 5},
        NoPaintCase{"LinearOneStop", LinearGradient, false, 0, 1},
        NoPaintCase{"ConicOneStop", ConicGradient, false, 0, 1},
        NoPaintCase{"Linear52Stops", LinearGradient, false, 0, 52},
        NoPaintCase{"Conic52Stops", ConicGradient, false, 0, 52}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Gradients, EmptyAndThirtyTwoBitBuffersAreLeftAlone) {
    const TGradientStop stops[] = {{kBlack, 0}, {kRed, 100}};
    for (Painter painter : {Painter(LinearGradient), Painter(ConicGradient)}) {
        // A default TPixelBuffer has no pixels; the painter has to return without touching it.
        TPixelBuffer empty;
        painter(empty, stops, 2, false, 0);
        EXPECT_EQ(empty.Width, 0);
        TPixelBuffer buffer;
        CreatePixelBuffer32(buffer, 3, 2);
        // The raw bytes are copied, whatever they hold, so a change to the fourth byte of a pixel
        // would be noticed too.
        const std::vector<uint8_t> before(buffer.Bits, buffer.Bits + buffer.ImageSize);
        painter(buffer, stops, 2, false, 0);
        EXPECT_EQ(std::vector<uint8_t>(buffer.Bits, buffer.Bits + buffer.ImageSize), before);
        // This buffer is not owned by a Buffer, so it is freed by hand. EXPECT_EQ does not leave
        // the test on a mismatch, and this line is still reached.
        FreePixelBuffer(buffer);
    }
}

// ---- Conic --------------------------------------------------------------------------

// Five stops a quarter turn apart, each colour far from its neighbours.
const TGradientStop kQuarters[] = {
    {0x00000010, 0}, {0x00003000, 25}, {0x00500000, 50}, {0x00007070, 75}, {0x00909090, 100}};

struct ConicPixelCase {
    const char* name;
    TPoint pixel;
    TColor expected;
};

void PrintTo(const ConicPixelCase& c, std::ostream* os) {
    *os << c.name;
}

class ConicPixelTest : public ::testing::TestWithParam<ConicPixelCase> {};

// The centre of a 5 by 5 buffer is pixel (2, 2), from 5 / 2 in whole numbers, so the four axis
// directions fall exactly on stops.
TEST_P(ConicPixelTest, MeasuresClockwiseFromTwelve) {
    const ConicPixelCase& c = GetParam();
    Buffer buffer(5, 5);
    ConicGradient(buffer.b, kQuarters, 5, false, 0);
    EXPECT_EQ(ReadPixel(buffer.b, c.pixel.X, c.pixel.Y), c.expected);
}

// Upper right is t = 0.125, halfway through the first segment: red falls from 16 to 8 and green
// rises from 0 to 24, which gives 0x001808. Lower left is t = 0.625, halfway between stops three
// and four.
INSTANTIATE_TEST_SUITE_P(
    FiveByFive, ConicPixelTest,
    ::testing::Values(ConicPixelCase{"CentreTakesTheFirstStop", {2, 2}, kQuarters[0].Color},
                      ConicPixelCase{"AboveCentreIsZero", {2, 0}, kQuarters[0].Color},
                      ConicPixelCase{"JustAboveCentreIsZero", {2, 1}, kQuarters[0].Color},
                      ConicPixelCase{"RightIsAQuarter", {4, 2}, kQuarters[1].Color},
                      ConicPixelCase{"BelowIsAHalf", {2, 4}, kQuarters[2].Color},
                      ConicPixelCase{"LeftIsThreeQuarters", {0, 2}, kQuarters[3].Color},
                      // An eighth turn: halfway between the first two stops.
                      ConicPixelCase{"UpperRightDiagonal", {4, 0}, 0x00001808},
                      ConicPixelCase{"LowerLeftDiagonal", {0, 4}, 0x00283838}),
    [](const auto& info) { return std::string(info.param.name); });

// Each pixel on its own, straight from TurnFromTwelve: the painter's shortcuts must not
// change a single pixel.
TColor referenceConicColor(const TPixelBuffer& buffer, const TGradientStop* stops, int32_t count,
                           int32_t x, int32_t y) {
    // The centre must lie below row 0, or the turn is not a number. The sizes used by the caller
    // have at least two rows, which puts the centre in row 1 or lower.
    const double t = TurnFromTwelve({x, y}, {buffer.Width / 2, buffer.Height / 2});
    for (int32_t i = 0; i + 1 < count; ++i) {
        const double start = stops[i].Position / 100.0, end = stops[i + 1].Position / 100.0;
        // Both ends belong to the segment, so a t on a shared stop takes the earlier one, where f
        // is 1 and the stop's own colour results.
        if (t < start || t > end)
            continue;
        // The stops must rise strictly, as the caller's do; two equal positions would make the
        // divisor zero.
        const double f = (t - start) / (end - start);
        int32_t from[3], to[3];
        SplitColor(stops[i].Color, from[0], from[1], from[2]);
        SplitColor(stops[i + 1].Color, to[0], to[1], to[2]);
        int32_t channel[3];
        // In the default rounding mode nearbyint takes halves to the even integer, as the linear
        // cases expect: 127.5 becomes 128. A bare cast would cut the fraction off.
        for (int32_t k = 0; k < 3; ++k)
            channel[k] = int32_t(std::nearbyint(from[k] + (to[k] - from[k]) * f));
        return MakeColor(channel[0], channel[1], channel[2]);
    }
    // No segment holds t, so the pixel keeps the colour it has.
    return ReadPixel(buffer, x, y);
}

TEST(ConicGradient, MatchesTurnFromTwelveOnEveryPixel) {
    const TGradientStop stops[] = {{0x00F0F0EC, 0},  {0x00102030, 10}, {0x00FFFFFF, 25},
                                   {0x000000FF, 40}, {0x00ECF0F0, 50}, {0x0000FF00, 60},
                                   {0x00FFFFFF, 75}, {0x00FF0000, 90}, {0x00ECF0F0, 100}};
    // The sizes mix odd and even sides, wide shapes, the small 2 by 2 with its centre at (1, 1),
    // and a single column in which each pixel lies above, on or below the centre.
    const TPoint sizes[] = {{5, 5}, {10, 6}, {31, 17}, {64, 64}, {2, 2}, {1, 9}};
    for (const TPoint size : sizes) {
        for (bool onlyOnKey : {false, true}) {
            Buffer buffer(size.X, size.Y);
            // Key pixels on a slanted pattern, so that rows differ in what they skip.
            for (int32_t y = 0; y < size.Y; ++y)
                for (int32_t x = 0; x < size.X; ++x)
                    if ((x + 2 * y) % 3 != 0)
                        WritePixel(buffer.b, x, y, kWhite);
            // The expected colours are worked out before the painter runs, because the key test
            // reads the buffer's original pixels and painting overwrites them.
            std::vector<TColor> expected;
            for (int32_t y = 0; y < size.Y; ++y)
                for (int32_t x = 0; x < size.X; ++x)
                    expected.push_back(onlyOnKey && ReadPixel(buffer.b, x, y) != kWhite
                                           ? ReadPixel(buffer.b, x, y)
                                           : referenceConicColor(buffer.b, stops, 9, x, y));
            ConicGradient(buffer.b, stops, 9, onlyOnKey, kWhite);
            EXPECT_EQ(buffer.all(), expected)
                << size.X << " x " << size.Y << (onlyOnKey ? " on key" : "");
        }
    }
}

// With the reference point on the centre no pixel but the centre has an angle; those
// pixels are left as they are.
TEST(ConicGradient, OneRowBufferPaintsOnlyTheCentre) {
    // Height 1 puts the centre at (2, 0). A turn that is not a number makes both t < start and t >
    // end false, so a painter that skipped pixels by those two tests alone would take them into
    // the first segment. The centre itself has turn 0 and gets the first stop.
    Buffer buffer(5, 1);
    ConicGradient(buffer.b, kQuarters, 5, false, 0);
    EXPECT_EQ(buffer.row(0), (std::vector<TColor>{kUntouched, kUntouched, kQuarters[0].Color,
                                                  kUntouched, kUntouched}));
}

} // namespace
