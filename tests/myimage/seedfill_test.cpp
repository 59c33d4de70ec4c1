/*
 * Checks the 4-connected flood fill of a 24-bit pixel buffer: which pixels change, which bounding
 * rectangle comes back, and what happens at the limits of size and node supply. Small pictures
 * written as text become buffers, are filled and are read back as text, so a failed comparison
 * shows the shape. Larger and random pictures are compared with a breadth-first fill that works
 * out the expected region from the unfilled buffer, which is why it has to run before the fill
 * under test. The last tests call the internal entry point with a node limit, to catch a fill that
 * stops halfway.
 */
#include "myimage/seedfill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "myimage/draw.h"
#include "myimage/seedfill_internal.h"

using namespace myimage;

namespace {

// The four colours differ from one another and have a zero high byte, because the tests compare
// what ReadPixel returns with them directly.
constexpr TColor kSpace = 0x00F0E0D0; // '.'
constexpr TColor kWall = 0x00102030;  // '#'
constexpr TColor kOther = 0x0000FF00; // 'o'
constexpr TColor kFill = 0x000000FF;  // '*'

using Picture = std::vector<std::string>;

// A 24-bit buffer freed when the test ends, also when an assertion stops it early.
struct Buffer {
    // Sets no pixel itself. The tests that fill a fresh buffer count on it starting out in one
    // single colour that is not kFill.
    Buffer(int32_t width, int32_t height) { CreatePixelBuffer24(b, width, height); }
    // Takes the width from the first row, so a picture needs at least one row, and no later row
    // may be shorter than the first.
    explicit Buffer(const Picture& picture)
        : Buffer(int32_t(picture[0].size()), int32_t(picture.size())) {
        for (int32_t y = 0; y < b.Height; ++y)
            for (int32_t x = 0; x < b.Width; ++x)
                WritePixel(b, x, y, colorOf(picture[size_t(y)][size_t(x)]));
    }
    // The destructor frees b, so a memberwise copy of the wrapper would lead to a second release
    // of the same pixels.
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    ~Buffer() { FreePixelBuffer(b); }

    // Maps a picture character to its colour. A character without a case of its own counts as
    // space, '.' among them.
    static TColor colorOf(char c) {
        switch (c) {
        case '#':
            return kWall;
        case 'o':
            return kOther;
        case '*':
            return kFill;
        default:
            return kSpace;
        }
    }

    Picture picture() const {
        // A pixel in none of the four colours keeps its '?', so a stray colour shows up in the
        // printed picture instead of passing for a known one.
        Picture rows(size_t(b.Height), std::string(size_t(b.Width), '?'));
        for (int32_t y = 0; y < b.Height; ++y)
            for (int32_t x = 0; x < b.Width; ++x)
                for (char c : {'.', '#', 'o', '*'})
                    if (ReadPixel(b, x, y) == colorOf(c))
                        rows[size_t(y)][size_t(x)] = c;
        return rows;
    }

    // Pixel (x, y) lands at index y * Width + x. Region::inside uses the same order, so the two
    // can be compared index by index.
    std::vector<TColor> colors() const {
        std::vector<TColor> all;
        for (int32_t y = 0; y < b.Height; ++y)
            for (int32_t x = 0; x < b.Width; ++x)
                all.push_back(ReadPixel(b, x, y));
        return all;
    }

    TPixelBuffer b;
};

TRect fill(Buffer& buffer, int32_t x, int32_t y, TColor color = kFill) {
    // No test expects -7 in a rectangle, so a fill that leaves the bounds unwritten cannot pass by
    // accident.
    TRect bounds{-7, -7, -7, -7};
    SeedFill(buffer.b, x, y, color, true, bounds);
    return bounds;
}

// ---- Whole buffer -------------------------------------------------------------------

struct SeedPoint {
    int32_t x, y;
};

class WholeBufferTest : public ::testing::TestWithParam<SeedPoint> {};

// Width 7 leaves three padding bytes per row, which the fill must not write.
TEST_P(WholeBufferTest, FillsEveryPixelAndReportsTheWholeBuffer) {
    // A row of 7 pixels uses 21 bytes and is padded to 24, so bytes 21 to 23 belong to no pixel.
    Buffer buffer(7, 5);
    for (int32_t y = 0; y < 5; ++y) {
        for (int32_t x = 0; x < 7; ++x)
            WritePixel(buffer.b, x, y, kSpace);
        // The marker goes in before the fill, so a write past the last pixel of a row changes it.
        std::fill_n(RowAddress(buffer.b, y) + 21, 3, uint8_t(0xAB));
    }
    const TRect bounds = fill(buffer, GetParam().x, GetParam().y);
    // Right and Bottom are inclusive: 6 and 4 for a buffer of 7 x 5.
    EXPECT_EQ(bounds, (TRect{0, 0, 6, 4}));
    // An assertion stops at the first wrong pixel, so a broken fill gives one message instead of
    // up to 35.
    for (TColor c : buffer.colors())
        ASSERT_EQ(c, kFill);
    for (int32_t y = 0; y < 5; ++y)
        for (int32_t i = 21; i < 24; ++i)
            EXPECT_EQ(RowAddress(buffer.b, y)[i], 0xAB) << "padding of row " << y;
}

// The four corners and the centre of the 7 x 5 buffer. From a corner the region extends in two
// directions, from the centre in four.
INSTANTIATE_TEST_SUITE_P(Seeds, WholeBufferTest,
                         ::testing::Values(SeedPoint{0, 0}, SeedPoint{6, 0}, SeedPoint{0, 4},
                                           SeedPoint{6, 4}, SeedPoint{3, 2}),
                         [](const auto& info) {
                             // GoogleTest takes only letters, digits and underscores in such a
                             // name, for example "At6_0". A negative coordinate would bring in a
                             // minus sign.
                             return "At" + std::to_string(info.param.x) + "_" +
                                    std::to_string(info.param.y);
                         });

// ---- Shapes -------------------------------------------------------------------------

struct ShapeCase {
    // Becomes the suffix of the test's name, so it must be unique in the table and free of spaces.
    const char* name;
    Picture before;
    SeedPoint seed;
    Picture after;
    // Inclusive bounds of the changed pixels, not of the shape around them: ClosedBox has walls
    // from column 1 to 6, but its bounds run from 2 to 5.
    TRect bounds;
};

class ShapeTest : public ::testing::TestWithParam<ShapeCase> {};

// Compares the whole picture, so a pixel left out and a pixel filled beyond the border both fail,
// and then checks the bounds separately.
TEST_P(ShapeTest, FillsExactlyTheRegionOfTheSeed) {
    const ShapeCase& c = GetParam();
    Buffer buffer(c.before);
    const TRect bounds = fill(buffer, c.seed.x, c.seed.y);
    EXPECT_EQ(buffer.picture(), c.after);
    EXPECT_EQ(bounds, c.bounds);
}

// clang-format off
const ShapeCase kShapes[] = {
    {"ClosedBox",
     {"........",
      ".######.",
      ".#....#.",
      ".#....#.",
      ".######.",
      "........"},
     {2, 2},
     {"........",
      ".######.",
      ".#****#.",
      ".#****#.",
      ".######.",
      "........"},
     {2, 2, 5, 3}},
    // Sloped edges whose pixels touch only at their corners still hold a 4-connected fill.
    {"DiamondOfCornerTouchingPixels",
     {"....#....",
      "...#.#...",
      "..#...#..",
      ".#.....#.",
      "#.......#",
      ".#.....#.",
      "..#...#..",
      "...#.#...",
      "....#...."},
     {4, 4},
     {"....#....",
      "...#*#...",
      "..#***#..",
      ".#*****#.",
      "#*******#",
      ".#*****#.",
      "..#***#..",
      "...#*#...",
      "....#...."},
     {1, 1, 7, 7}},
    {"OnePixelGapLetsTheFillOut",
     {"........",
      ".######.",
      ".#....#.",
      ".#....#.",
      ".###.##.",
      "........"},
     {2, 2},
     {"********",
      "*######*",
      "*#****#*",
      "*#****#*",
      "*###*##*",
      "********"},
     {0, 0, 7, 5}},
    // The arms meet only at the bottom: the run along the bottom overhangs the arm it
    // came down by, and only a span back upwards finds the other arm.
    {"UFromLeftArm",
     {"#######",
      "#.###.#",
      "#.###.#",
      "#.###.#",
      "#.....#",
      "#######"},
     {1, 1},
     {"#######",
      "#*###*#",
      "#*###*#",
      "#*###*#",
      "#*****#",
      "#######"},
     {1, 1, 5, 4}},
    {"UFromRightArm",
     {"#######",
      "#.###.#",
      "#.###.#",
      "#.###.#",
      "#.....#",
      "#######"},
     {5, 1},
     {"#######",
      "#*###*#",
      "#*###*#",
      "#*###*#",
      "#*****#",
      "#######"},
     {1, 1, 5, 4}},
    {"UpsideDownUFromRightArm",
     {"#######",
      "#.....#",
      "#.###.#",
      "#.###.#",
      "#######"},
     {5, 3},
     {"#######",
      "#*****#",
      "#*###*#",
      "#*###*#",
      "#######"},
     {1, 1, 5, 3}},
    // Overhangs on both sides of the parent run at once.
    {"CrossFromItsFoot",
     {"###.###",
      "###.###",
      ".......",
      "###.###",
      "###.###"},
     {3, 4},
     {"###*###",
      "###*###",
      "*******",
      "###*###",
      "###*###"},
     {0, 0, 6, 4}},
    {"CombTeethBelowTheBar",
     {"###########",
      "#.........#",
      "#.#.#.#.#.#",
      "#.#.#.#.#.#",
      "#.#.#.#.#.#",
      "###########"},
     {9, 1},
     {"###########",
      "#*********#",
      "#*#*#*#*#*#",
      "#*#*#*#*#*#",
      "#*#*#*#*#*#",
      "###########"},
     {1, 1, 9, 4}},
    // Any colour other than the seed's is a border, also the fill colour itself.
    {"OtherColoursAreBorders",
     {"..o..",
      ".o*o.",
      "..o..",
      ".....",
      "#####"},
     {0, 0},
     {"**o**",
      "*o*o*",
      "**o**",
      "*****",
      "#####"},
     {0, 0, 4, 3}},
    {"SeedOnAWall",
     {"..#..",
      "..#..",
      "###..",
      "....."},
     {2, 0},
     {"..*..",
      "..*..",
      "***..",
      "....."},
     {0, 0, 2, 2}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Shapes, ShapeTest, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Nothing to fill ----------------------------------------------------------------

struct NoFillCase {
    const char* name;
    SeedPoint seed;
    TColor fillColor;
};

class NoFillTest : public ::testing::TestWithParam<NoFillCase> {};

// When nothing is filled the bounds still come back, as the one-pixel rectangle of the seed. This
// holds outside the buffer too: seed (-1, 0) gives {-1, 0, -1, 0}.
TEST_P(NoFillTest, ChangesNothingAndBoundsAreTheSeed) {
    const NoFillCase& c = GetParam();
    const Picture picture = {"..#..", "..#..", "....."};
    Buffer buffer(picture);
    const TRect bounds = fill(buffer, c.seed.x, c.seed.y, c.fillColor);
    EXPECT_EQ(buffer.picture(), picture);
    EXPECT_EQ(bounds, (TRect{c.seed.x, c.seed.y, c.seed.x, c.seed.y}));
}

// The picture is 5 wide and 3 high, so x = 5 and y = 3 are the first positions outside. A range
// check that is off by one would fill from there.
INSTANTIATE_TEST_SUITE_P(
    Seeds, NoFillTest,
    ::testing::Values(NoFillCase{"SeedOfTheFillColour", {0, 0}, kSpace},
                      NoFillCase{"LeftOfTheBuffer", {-1, 0}, kFill},
                      NoFillCase{"RightOfTheBuffer", {5, 0}, kFill},
                      NoFillCase{"AboveTheBuffer", {0, -1}, kFill},
                      NoFillCase{"BelowTheBuffer", {0, 3}, kFill},
                      NoFillCase{"FarOutside", {-100000, 100000}, kFill},
                      // Only the three colour bytes count: this is the seed's colour.
                      NoFillCase{
                          "FillColourWithHighBitsSet", {0, 0}, TColor(0xFF000000u | kSpace)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SeedFill, FillColourHighBitsAreIgnored) {
    Buffer buffer(Picture{"..#", "..#"});
    TRect unused;
    // A 24-bit pixel has no room for the byte 0xAB, so the pixels must read back as plain kFill.
    SeedFill(buffer.b, 0, 0, TColor(0xAB000000u | kFill), false, unused);
    EXPECT_EQ(buffer.picture(), (Picture{"**#", "**#"}));
}

// The bounds of one filled pixel are the same as those of a fill that did nothing, so the pixel
// itself has to be checked as well.
TEST(SeedFill, OnePixelBuffer) {
    Buffer buffer(Picture{"."});
    EXPECT_EQ(fill(buffer, 0, 0), (TRect{0, 0, 0, 0}));
    EXPECT_EQ(ReadPixel(buffer.b, 0, 0), kFill);
}

TEST(SeedFill, BoundsLeftAloneWhenNotWanted) {
    Buffer buffer(Picture{"...", "..."});
    // A fill of this 3 x 2 buffer could not produce these numbers, so a write to the rectangle
    // would be noticed.
    TRect bounds{11, 22, 33, 44};
    SeedFill(buffer.b, 1, 1, kFill, false, bounds);
    EXPECT_EQ(bounds, (TRect{11, 22, 33, 44}));
    EXPECT_EQ(buffer.picture(), (Picture{"***", "***"}));
}

// The seed lies outside a buffer without pixels, so the result is that of an outside seed: bounds
// of the seed alone.
TEST(SeedFill, EmptyBufferIsLeftAlone) {
    TPixelBuffer empty;
    TRect bounds;
    SeedFill(empty, 0, 0, kFill, true, bounds);
    EXPECT_EQ(bounds, (TRect{0, 0, 0, 0}));
}

TEST(SeedFill, ThirtyTwoBitBufferIsLeftAlone) {
    // Buffer makes 24-bit buffers, so this one is created and released by hand. The checks are
    // EXPECTs so that the release at the end is reached even when one fails.
    TPixelBuffer buffer;
    CreatePixelBuffer32(buffer, 3, 2);
    // Copies the raw image rather than colours, so that a change to a fourth byte counts too. The
    // seed (1, 1) is inside, which leaves the pixel format as the reason for the refusal.
    const std::vector<uint8_t> before(buffer.Bits, buffer.Bits + buffer.ImageSize);
    TRect bounds;
    SeedFill(buffer, 1, 1, kFill, true, bounds);
    EXPECT_EQ(std::vector<uint8_t>(buffer.Bits, buffer.Bits + buffer.ImageSize), before);
    EXPECT_EQ(bounds, (TRect{1, 1, 1, 1}));
    FreePixelBuffer(buffer);
}

struct ExtentCase {
    const char* name;
    int32_t width, height;
    // False where the fill must refuse the buffer because of its size.
    bool filled;
};

class ExtentTest : public ::testing::TestWithParam<ExtentCase> {};

// Span coordinates are 16-bit: the largest buffer that fits is filled whole, a larger
// one is left alone rather than filled wrongly.
TEST_P(ExtentTest, ServesBuffersBelow32768Pixels) {
    const ExtentCase& c = GetParam();
    Buffer buffer(c.width, c.height);
    // The seed is the last pixel, which has the highest coordinates of the buffer: 32766 on the
    // long side of the largest one served.
    const int32_t x = c.width - 1, y = c.height - 1;
    const TRect bounds = fill(buffer, x, y);
    const std::vector<TColor> colors = buffer.colors();
    if (c.filled) {
        EXPECT_EQ(bounds, (TRect{0, 0, c.width - 1, c.height - 1}));
        // std::count returns a signed number, so the size is cast to compare like with like.
        EXPECT_EQ(std::count(colors.begin(), colors.end(), kFill), int64_t(colors.size()));
    } else {
        // A refusal looks the same as a seed outside: the seed as bounds and no pixel changed.
        EXPECT_EQ(bounds, (TRect{x, y, x, y}));
        EXPECT_EQ(std::count(colors.begin(), colors.end(), kFill), 0);
    }
}

// Tests both sides of the limit in each direction, 32767 and 32768. The other side stays at 1 or 2
// pixels, which keeps the buffers small.
INSTANTIATE_TEST_SUITE_P(Extents, ExtentTest,
                         ::testing::Values(ExtentCase{"Wide32767", 32767, 2, true},
                                           ExtentCase{"High32767", 2, 32767, true},
                                           ExtentCase{"Wide32768", 32768, 1, false},
                                           ExtentCase{"High32768", 1, 32768, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Against a plain breadth-first fill ---------------------------------------------

struct Region {
    std::vector<bool> inside; // row by row
    TRect bounds;
};

// Finds the region by visiting neighbours one pixel at a time, without changing the buffer. The
// seed must lie inside, since its colour is looked up without a range check.
Region referenceRegion(const Buffer& buffer, int32_t seedX, int32_t seedY) {
    const int32_t w = buffer.b.Width, h = buffer.b.Height;
    const std::vector<TColor> colors = buffer.colors();
    Region region{std::vector<bool>(colors.size(), false), {seedX, seedY, seedX, seedY}};
    const TColor seed = colors[size_t(seedY * w + seedX)];
    std::deque<SeedPoint> queue{{seedX, seedY}};
    // A pixel is marked when it is queued, not when it is taken out. Otherwise several neighbours
    // could queue it again before its turn.
    region.inside[size_t(seedY * w + seedX)] = true;
    while (!queue.empty()) {
        const SeedPoint p = queue.front();
        queue.pop_front();
        region.bounds.Left = std::min(region.bounds.Left, p.x);
        region.bounds.Right = std::max(region.bounds.Right, p.x);
        region.bounds.Top = std::min(region.bounds.Top, p.y);
        region.bounds.Bottom = std::max(region.bounds.Bottom, p.y);
        for (SeedPoint n : {SeedPoint{p.x - 1, p.y}, SeedPoint{p.x + 1, p.y},
                            SeedPoint{p.x, p.y - 1}, SeedPoint{p.x, p.y + 1}}) {
            // The range check has to come before the index: at width 5 the neighbour (-1, 1) would
            // give index 4, the last pixel of row 0, and the region would wrap round the edge.
            if (n.x < 0 || n.x >= w || n.y < 0 || n.y >= h)
                continue;
            const size_t i = size_t(n.y * w + n.x);
            if (!region.inside[i] && colors[i] == seed) {
                region.inside[i] = true;
                queue.push_back(n);
            }
        }
    }
    return region;
}

// Takes the colours and the region first, because the fill overwrites what both are read from. The
// seed must not have the fill colour: SeedFill then does nothing, while the reference would still
// report a whole region.
void expectSameAsReference(Buffer& buffer, int32_t seedX, int32_t seedY) {
    const std::vector<TColor> before = buffer.colors();
    const Region region = referenceRegion(buffer, seedX, seedY);
    const TRect bounds = fill(buffer, seedX, seedY);
    EXPECT_EQ(bounds, region.bounds) << "seed " << seedX << "," << seedY;
    const std::vector<TColor> after = buffer.colors();
    int32_t wrong = 0;
    // Inside the region a pixel must now be kFill, outside it must be as before. Counting the
    // differences gives one message per picture.
    for (size_t i = 0; i < after.size(); ++i)
        wrong += after[i] != (region.inside[i] ? kFill : before[i]);
    EXPECT_EQ(wrong, 0) << "seed " << seedX << "," << seedY;
}

// Random walls in three colours, with the fill colour never among them.
Picture noise(int32_t width, int32_t height, uint32_t wallPercent, std::mt19937& random) {
    Picture rows(size_t(height), std::string(size_t(width), '.'));
    for (std::string& row : rows)
        for (char& c : row) {
            const uint32_t roll = random() % 100;
            // One roll decides the cell. With 20 percent walls, 0 to 19 give '#', 20 to 24 give
            // 'o' and 25 to 99 give '.'.
            c = roll < wallPercent ? '#' : roll < wallPercent + 5 ? 'o' : '.';
        }
    return rows;
}

// A one-pixel corridor winding inwards: the fill has to follow it all the way.
Picture spiral(int32_t size) {
    Picture rows(size_t(size), std::string(size_t(size), '#'));
    int32_t x = 0, y = 0;
    rows[0][0] = '.';
    // Right, down, left, up, with y growing downwards.
    const int32_t dx[] = {1, 0, -1, 0}, dy[] = {0, 1, 0, -1};
    for (int32_t leg = 0, length = size - 1; length > 0; ++leg) {
        for (int32_t step = 0; step < length; ++step) {
            x += dx[leg % 4];
            y += dy[leg % 4];
            rows[size_t(y)][size_t(x)] = '.';
        }
        // The first three legs have full length, then the length drops by two after every second
        // leg, which leaves one wall between windings. For size 5 the legs are 4, 4, 4, 2 and 2
        // steps, ending at (2, 2).
        if (leg >= 2 && leg % 2 == 0)
            length -= 2;
    }
    return rows;
}

// Teeth hanging below and standing above a bar: many runs pending at once.
Picture doubleComb(int32_t teeth, int32_t length) {
    // The open columns are the even ones from 0 to 2 * teeth, so there is one more tooth than the
    // argument says: 40 gives 41 teeth in 81 columns. The bar is row `length`, with that many rows
    // above and below it.
    const int32_t width = 2 * teeth + 1;
    Picture rows(size_t(2 * length + 1), std::string(size_t(width), '#'));
    rows[size_t(length)] = std::string(size_t(width), '.');
    for (int32_t y = 0; y < 2 * length + 1; ++y)
        for (int32_t x = 0; x < width; x += 2)
            rows[size_t(y)][size_t(x)] = '.';
    return rows;
}

TEST(SeedFillReference, RandomWalls) {
    // A fixed seed makes the same run come out again, so a failure can be repeated.
    std::mt19937 random(20240611);
    // SeedPoint serves here as width and height. Single pixels, rows and columns are among the
    // sizes.
    const SeedPoint sizes[] = {{1, 1}, {1, 40}, {40, 1}, {23, 17}, {64, 48}, {17, 90}};
    for (const SeedPoint size : sizes) {
        for (uint32_t wallPercent : {20u, 35u, 45u}) {
            const Picture picture = noise(size.x, size.y, wallPercent, random);
            // The buffer is rebuilt for each attempt because the fill changes it. The random seed
            // may hit a wall, and then the connected wall is the region.
            for (int32_t attempt = 0; attempt < 4; ++attempt) {
                Buffer buffer(picture);
                expectSameAsReference(buffer, int32_t(random() % uint32_t(size.x)),
                                      int32_t(random() % uint32_t(size.y)));
            }
        }
    }
}

TEST(SeedFillReference, Spiral) {
    for (int32_t size : {1, 2, 5, 11, 40, 101}) {
        const Picture picture = spiral(size);
        Buffer buffer(picture);
        expectSameAsReference(buffer, 0, 0);
        // The corridor is one region: nothing of it is left unfilled.
        for (const std::string& row : buffer.picture())
            EXPECT_EQ(row.find('.'), std::string::npos) << "size " << size;
    }
}

// Column 80 is the last tooth. Going through the 25 rows starts the fill in a tooth above the bar,
// on the bar itself and in a tooth below it.
TEST(SeedFillReference, CombFromEveryRow) {
    const Picture picture = doubleComb(40, 12);
    for (int32_t y = 0; y < int32_t(picture.size()); ++y) {
        Buffer buffer(picture);
        expectSameAsReference(buffer, 80, y);
    }
}

// Lines with slopes other than 0, 1 and infinity step diagonally, so their pixels touch
// only at corners; the 4-connected fill still stays inside.
TEST(SeedFillReference, OutlinesDrawnWithSlopedLinesHold) {
    struct Outline {
        const char* name;
        std::vector<TPoint> corners;
        SeedPoint seed;
    };
    const Outline outlines[] = {
        {"shallow and steep triangle", {{5, 5}, {50, 12}, {20, 45}}, {25, 20}},
        {"triangle the other way round", {{40, 3}, {55, 50}, {3, 30}}, {33, 28}},
        {"thin hand", {{30, 40}, {33, 4}, {36, 40}, {33, 48}}, {33, 30}},
        {"diamond at 45 degrees", {{30, 2}, {52, 24}, {30, 46}, {8, 24}}, {30, 24}},
    };
    for (const Outline& outline : outlines) {
        Buffer buffer(60, 55);
        // Gives the background a known colour first, because the constructor with a size leaves
        // the pixels unset.
        for (int32_t y = 0; y < 55; ++y)
            for (int32_t x = 0; x < 60; ++x)
                WritePixel(buffer.b, x, y, kSpace);
        const size_t n = outline.corners.size();
        for (size_t i = 0; i < n; ++i) {
            // The modulo joins the last corner to the first, which closes the outline.
            const TPoint from = outline.corners[i], to = outline.corners[(i + 1) % n];
            DrawLine(buffer.b, from.X, from.Y, to.X, to.Y, kWall);
        }
        // A seed on the line would fill the outline instead of the inside, and the checks below
        // would say nothing about leaks.
        ASSERT_EQ(ReadPixel(buffer.b, outline.seed.x, outline.seed.y), kSpace) << outline.name;
        expectSameAsReference(buffer, outline.seed.x, outline.seed.y);
        // Needed beside the reference, which would leak through the same gap and agree. Two
        // opposite corners of the buffer lie outside the outlines, so they must keep the
        // background colour.
        EXPECT_EQ(ReadPixel(buffer.b, 0, 0), kSpace) << outline.name;
        EXPECT_EQ(ReadPixel(buffer.b, 59, 54), kSpace) << outline.name;
    }
}

// ---- Running out of nodes -----------------------------------------------------------

TEST(SeedFillNodes, TwoNodesFillAWholeBuffer) {
    // Spent nodes are reused: a fill needs only as many as are pending at once.
    Buffer buffer(300, 200);
    TRect bounds;
    // The last argument is the node limit. The seed lies in the middle, so rows both above and
    // below it have to be filled with just two nodes.
    internal::SeedFillWithNodeLimit(buffer.b, 150, 100, kFill, true, bounds, 2);
    EXPECT_EQ(bounds, (TRect{0, 0, 299, 199}));
    const std::vector<TColor> colors = buffer.colors();
    EXPECT_EQ(std::count(colors.begin(), colors.end(), kFill), 300 * 200);
}

TEST(SeedFillNodes, NoNodeFillsNothing) {
    Buffer buffer(5, 4);
    TRect bounds;
    internal::SeedFillWithNodeLimit(buffer.b, 2, 1, kFill, true, bounds, 0);
    // Without a node not even the run of the seed is written, and the bounds are those of a fill
    // that did nothing.
    EXPECT_EQ(bounds, (TRect{2, 1, 2, 1}));
    const std::vector<TColor> colors = buffer.colors();
    EXPECT_EQ(std::count(colors.begin(), colors.end(), kFill), 0);
}

// When nodes run out the fill stops: what it wrote stays, inside the region, covered by
// the bounds; the sanitizer build checks that every node is released.
TEST(SeedFillNodes, RunningOutDrainsAndKeepsWhatWasWritten) {
    const Picture picture = doubleComb(30, 8);
    // The seed lies on the bar, row 8, in an odd column and so between two teeth. The region is
    // the whole comb: 61 pixels of bar and 31 teeth with 16 pixels each, 557 in all.
    const int32_t seedX = 31, seedY = 8;
    Buffer reference(picture);
    const Region region = referenceRegion(reference, seedX, seedY);
    const int64_t regionSize = std::count(region.inside.begin(), region.inside.end(), true);
    bool sawPartialFill = false;
    for (int32_t limit = 0; limit <= 80; ++limit) {
        Buffer buffer(picture);
        const std::vector<TColor> before = buffer.colors();
        TRect bounds;
        internal::SeedFillWithNodeLimit(buffer.b, seedX, seedY, kFill, true, bounds, limit);
        const std::vector<TColor> after = buffer.colors();
        // Starts as the seed, which is also what the fill reports when it writes nothing, so limit
        // 0 needs no case of its own.
        TRect written{seedX, seedY, seedX, seedY};
        int64_t filled = 0;
        for (int32_t y = 0; y < buffer.b.Height; ++y)
            for (int32_t x = 0; x < buffer.b.Width; ++x) {
                const size_t i = size_t(y * buffer.b.Width + x);
                if (after[i] == before[i])
                    continue;
                // A changed pixel must belong to the region and have the fill colour, however
                // early the fill stopped.
                ASSERT_TRUE(region.inside[i] && after[i] == kFill) << x << "," << y;
                ++filled;
                written = {std::min(written.Left, x), std::min(written.Top, y),
                           std::max(written.Right, x), std::max(written.Bottom, y)};
            }
        EXPECT_EQ(bounds, written) << "limit " << limit;
        sawPartialFill |= filled > 0 && filled < regionSize;
        // The highest limit must be enough for the complete region, which shows that the smaller
        // fills stopped for want of nodes and not for another reason.
        if (limit == 80) {
            EXPECT_EQ(filled, regionSize);
        }
    }
    // Without this the loop would also pass if each limit gave either nothing or the whole region,
    // and a partial fill would go untested.
    EXPECT_TRUE(sawPartialFill);
}

} // namespace
