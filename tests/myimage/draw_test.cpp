/*
 * Tests the drawing functions of myimage/draw.h by comparing the pixels they leave in small
 * buffers with expected sets or letter pictures. Picture owns a buffer, paints it in one colour
 * and marks the row padding, so a test draws on it, asks which pixels changed and then checks that
 * the padding survived. Most tests are tables of named cases, with a fresh Picture for each case
 * so that no drawing carries over. The cases concentrate on clipping, coordinates near the 32-bit
 * limits, empty buffers, and key, alpha and percentage arithmetic.
 */
#include "myimage/draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace myimage;

namespace {

// Red lies in the lowest byte and blue in the third, as kRed and kBlue show. The three channel
// bytes of paper differ from one another, and so do those of ink, so a function that exchanges
// channels yields a colour the tests notice.
constexpr TColor kPaper = 0x00102030;
constexpr TColor kInk = 0x00A1B2C3;
constexpr TColor kRed = 0x000000C8;
constexpr TColor kGreen = 0x0000C800;
constexpr TColor kBlue = 0x00C80000;
constexpr TColor kKey = 0x00FF00FF;
// This byte occurs in none of the colours above, so a colour byte from them that spills into the
// padding is recognisable.
constexpr uint8_t kPadding = 0xA5;

using Pixel = std::pair<int32_t, int32_t>; // x, y

// A buffer filled with one colour whose row padding holds a sentinel byte.
class Picture {
  public:
    // Pass 3 or 4 for bytesPerPixel: every value but 4 creates a 24-bit buffer, while the padding
    // offset below is computed from the value as given. The alpha argument has an effect on 32-bit
    // buffers only. With a height of 0 neither loop runs, so nothing is written.
    Picture(int32_t width, int32_t height, int32_t bytesPerPixel = 3, TColor fill = kPaper,
            uint8_t alpha = 0) {
        if (bytesPerPixel == 4)
            CreatePixelBuffer32(buf, width, height);
        else
            CreatePixelBuffer24(buf, width, height);
        for (int32_t y = 0; y < height; ++y) {
            for (int32_t x = 0; x < width; ++x) {
                WritePixel(buf, x, y, fill);
                if (bytesPerPixel == 4)
                    PixelAddress(buf, x, y)[3] = alpha;
            }
            uint8_t* row = RowAddress(buf, y);
            // Padding runs from the end of the last pixel to Stride. A 24-bit row of 5 pixels uses
            // 15 bytes and is followed by 1 padding byte. Marking it after the pixels means that
            // whatever differs later was changed by the function under test.
            std::fill(row + width * bytesPerPixel, row + buf.Stride, kPadding);
        }
    }
    // Rows of letters, top row first: R, G, B, K (the key), '.' paper, '#' ink.
    explicit Picture(const std::vector<std::string>& rows)
        : Picture(int32_t(rows[0].size()), int32_t(rows.size())) {
        // The first row sets the width, so the list must hold at least one row and no row may be
        // longer than the first. A shorter row leaves its remaining pixels in paper.
        for (size_t y = 0; y < rows.size(); ++y)
            for (size_t x = 0; x < rows[y].size(); ++x)
                WritePixel(buf, int32_t(x), int32_t(y), colorOf(rows[y][x]));
    }
    ~Picture() { FreePixelBuffer(buf); }
    // The destructor frees buf, so one buffer must belong to one Picture; a copy would lead to the
    // same pixels being freed twice.
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    TColor at(int32_t x, int32_t y) const { return ReadPixel(buf, x, y); }
    // Byte 3 of a pixel is its alpha in a 32-bit buffer only. In a 24-bit buffer the same offset
    // falls on the next pixel or the padding, so call alpha and setAlpha only on pictures made
    // with 4 bytes per pixel.
    uint8_t alpha(int32_t x, int32_t y) const { return PixelAddress(buf, x, y)[3]; }
    void setAlpha(int32_t x, int32_t y, uint8_t a) { PixelAddress(buf, x, y)[3] = a; }

    // The pixels that no longer have the given colour, ordered by x, then y.
    std::vector<Pixel> changed(TColor background) const {
        // Walking x in the outer loop yields the order in which std::pair compares, so the result
        // can be compared directly with Block and with Sorted lists. Swapping the loops would make
        // equal sets compare unequal. Only the colour is examined; a changed alpha byte does not
        // show here.
        std::vector<Pixel> result;
        for (int32_t x = 0; x < buf.Width; ++x)
            for (int32_t y = 0; y < buf.Height; ++y)
                if (at(x, y) != background)
                    result.emplace_back(x, y);
        return result;
    }

    // Looks at the bytes between the last pixel and Stride in each row. A row without padding
    // passes, because all_of is true for an empty range, as with 24-bit rows of 4 pixels, which
    // fill 12 bytes exactly.
    bool paddingIntact() const {
        for (int32_t y = 0; y < buf.Height; ++y) {
            const uint8_t* row = RowAddress(buf, y);
            if (!std::all_of(row + buf.Width * buf.BytesPerPixel, row + buf.Stride,
                             [](uint8_t b) { return b == kPadding; }))
                return false;
        }
        return true;
    }

    static TColor colorOf(char letter) {
        switch (letter) {
        case 'R':
            return kRed;
        case 'G':
            return kGreen;
        case 'B':
            return kBlue;
        case 'K':
            return kKey;
        case '#':
            return kInk;
        // Every letter without a case of its own becomes paper, so a mistyped letter in an
        // expected picture reads as '.' and raises no error.
        default:
            return kPaper;
        }
    }

    TPixelBuffer buf;
};

// Takes its argument by value, so the case table keeps its pixels in the order they were written
// while the comparison uses the order of Picture::changed.
std::vector<Pixel> Sorted(std::vector<Pixel> pixels) {
    std::sort(pixels.begin(), pixels.end());
    return pixels;
}

// Lists a w by h block column by column, which is already the order of Picture::changed, so some
// tests compare it without sorting. Block(4, 5, 2, 2) gives (4,5), (4,6), (5,5), (5,6). A zero or
// negative size gives an empty list.
std::vector<Pixel> Block(int32_t x, int32_t y, int32_t w, int32_t h) {
    std::vector<Pixel> pixels;
    for (int32_t i = x; i < x + w; ++i)
        for (int32_t j = y; j < y + h; ++j)
            pixels.emplace_back(i, j);
    return pixels;
}

// A clip rectangle that covers the whole buffer, for tests in which the clip itself should cut
// nothing that the buffer edges would not cut anyway.
TClipRect WholeOf(const TPixelBuffer& buffer) {
    TClipRect clip;
    InitClipRect(clip, 0, 0, buffer.Width, buffer.Height);
    return clip;
}

// ---------------------------------------------------------------------------------------
// DrawLine

struct LineCase {
    const char* name;
    int32_t x1, y1, x2, y2;
    // Holds just the pixels that fall inside the buffer. The order is free, since the test sorts
    // them before comparing.
    std::vector<Pixel> pixels;
};

// The 6 x 7 buffer of the line tests is taller than wide, so x and y mix-ups show.
constexpr int32_t kLineW = 6, kLineH = 7;

TEST(DrawLine, WritesExactlyTheLinePixels) {
    // The longer axis advances on every step and the other one when the accumulated error reaches
    // zero. From (0,0) to (4,2) the other axis moves on steps 1 and 3, giving y = 0, 1, 1, 2, 2.
    // Walking back from (4,2) gives y = 2, 1, 1, 0, 0, so x = 1 and x = 3 land on different rows.
    // In the sloped case from x = -10 to 16, half of the 26 steps are done at x = 3, where y turns
    // from 5 to 6.
    const LineCase cases[] = {
        {"single point", 2, 3, 2, 3, {{2, 3}}},
        {"single point left of the buffer", -1, 3, -1, 3, {}},
        {"single point at Width", 6, 0, 6, 0, {}},
        {"x-major", 0, 0, 4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
        // A line and its reverse need not cover the same pixels.
        {"x-major reversed", 4, 2, 0, 0, {{4, 2}, {3, 1}, {2, 1}, {1, 0}, {0, 0}}},
        {"y-major", 0, 0, 2, 5, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}, {2, 5}}},
        {"diagonal is y-major", 0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {"anti-diagonal upwards", 1, 4, 4, 1, {{1, 4}, {2, 3}, {3, 2}, {4, 1}}},
        {"horizontal across", -5, 1, kLineW + 5, 1, Block(0, 1, kLineW, 1)},
        {"horizontal across, right to left", kLineW + 5, 1, -5, 1, Block(0, 1, kLineW, 1)},
        {"vertical across", 1, -5, 1, kLineH + 5, Block(1, 0, 1, kLineH)},
        {"vertical across, bottom to top", 1, kLineH + 5, 1, -5, Block(1, 0, 1, kLineH)},
        {"horizontal from the last column", 5, 2, 9, 2, {{5, 2}}},
        {"vertical from the last row", 2, 6, 2, 11, {{2, 6}}},
        {"vertical at Width", 6, 0, 6, 6, {}},
        {"vertical at x -1", -1, 0, -1, 6, {}},
        {"horizontal above", 0, -1, 5, -1, {}},
        {"horizontal at Height", 0, 7, 5, 7, {}},
        {"horizontal ending left of the buffer", -9, 3, -1, 3, {}},
        {"vertical ending above the buffer", 3, -9, 3, -1, {}},
        // Every pixel is tested on its own: only those with 0 <= x < Width remain.
        {"sloped across", -10, 5, kLineW + 10, 6, {{0, 5}, {1, 5}, {2, 5}, {3, 6}, {4, 6}, {5, 6}}},
        {"sloped, leaving at the bottom", 2, 4, 4, 10, {{2, 4}, {2, 5}, {3, 6}}},
        // Far ends: the tie of the error rule falls on x = 0, where y has just stepped.
        {"x-major, far ends", -2000000000, 3, 2000000000, 4, Block(0, 4, kLineW, 1)},
        {"y-major, far ends", 3, -2000000000, 4, 2000000000, Block(4, 0, 1, kLineH)},
        {"x-major, far ends, right to left",
         2000000000,
         2,
         -2000000000,
         1,
         {{0, 1}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}}},
        {"whole coordinate range", INT32_MIN, 0, INT32_MAX, 1, Block(0, 1, kLineW, 1)},
        {"corner to corner of the coordinate range",
         INT32_MIN,
         INT32_MIN,
         INT32_MAX,
         INT32_MAX - 1,
         {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}}},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        Picture p(kLineW, kLineH);
        DrawLine(p.buf, c.x1, c.y1, c.x2, c.y2, kInk);
        // Comparing the whole set of changed pixels catches extra pixels as well as absent ones;
        // the loop after it then checks that those pixels hold exactly the ink colour and not just
        // something other than paper.
        EXPECT_EQ(p.changed(kPaper), Sorted(c.pixels));
        for (const Pixel& px : c.pixels)
            EXPECT_EQ(p.at(px.first, px.second), kInk);
        EXPECT_TRUE(p.paddingIntact());
    }
}

// The pixels of the error-rule walk, visiting every step from (x1, y1) to (x2, y2).
std::vector<Pixel> WalkedLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    // These differences and their doubles are plain 32-bit arithmetic, so this reference walk
    // suits only coordinates near the buffer. The far-end cases of the table above are therefore
    // given as written-out pixels.
    const int32_t dx = x2 - x1, dy = y2 - y1;
    const int32_t sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
    // Both lengths are doubled so that half a pixel can be compared in whole numbers.
    const int32_t ax = 2 * std::abs(dx), ay = 2 * std::abs(dy);
    std::vector<Pixel> pixels;
    // Filters each visited point separately, so the walk itself runs on outside the buffer and may
    // enter it later.
    const auto visit = [&](int32_t x, int32_t y) {
        if (x >= 0 && x < kLineW && y >= 0 && y < kLineH)
            pixels.emplace_back(x, y);
    };
    int32_t x = x1, y = y1;
    visit(x, y);
    // Equal lengths go to the y branch. There the error starts at or above zero and is back at the
    // same value after each step, so a diagonal moves x and y together every time.
    if (ax > ay) {
        // The error is tested before the step, so a tie moves y at once. For (0,0) to (4,2), ax is
        // 8 and ay is 4, and e starts at 4 - 4 = 0: y becomes 1, e drops to -8, x becomes 1 and e
        // rises to -4. The next step leaves y alone and brings e back to 0. When both ends
        // coincide, the y branch is taken and its loop does not run, so the single point comes
        // from the visit before it.
        for (int32_t e = ay - std::abs(dx); x != x2;) {
            if (e >= 0) {
                y += sy;
                e -= ax;
            }
            x += sx;
            e += ay;
            visit(x, y);
        }
    } else {
        for (int32_t e = ax - std::abs(dy); y != y2;) {
            if (e >= 0) {
                x += sx;
                e -= ay;
            }
            y += sy;
            e += ax;
            visit(x, y);
        }
    }
    return Sorted(pixels);
}

// The line skips the steps outside the buffer by arithmetic; every line whose ends lie in
// and around a small buffer must still give the pixels of the full step-by-step walk.
TEST(DrawLine, MatchesTheStepByStepWalkForAllNearbyLines) {
    // Each end ranges over 14 columns and 15 rows, four beyond the buffer on every side, which
    // makes 210 times 210 or 44100 lines. They include single points, both directions of each
    // line, and lines that miss the buffer altogether.
    Picture p(kLineW, kLineH);
    int32_t mismatches = 0;
    for (int32_t x1 = -4; x1 < kLineW + 4; ++x1)
        for (int32_t y1 = -4; y1 < kLineH + 4; ++y1)
            for (int32_t x2 = -4; x2 < kLineW + 4; ++x2)
                for (int32_t y2 = -4; y2 < kLineH + 4; ++y2) {
                    // One picture serves all the lines, so the previous line has to be painted
                    // over first. That makes this test depend on FillRectangle as well.
                    FillRectangle(p.buf, 0, 0, kLineW, kLineH, kPaper);
                    DrawLine(p.buf, x1, y1, x2, y2, kInk);
                    // The counter rises only when the sets differ, because && stops before it
                    // otherwise. The first five differing lines are reported by their ends; the
                    // rest are just counted for the final check.
                    if (p.changed(kPaper) != WalkedLine(x1, y1, x2, y2) && ++mismatches <= 5)
                        ADD_FAILURE() << "line " << x1 << "," << y1 << " to " << x2 << "," << y2;
                }
    EXPECT_EQ(mismatches, 0);
}

// Draws a horizontal, a vertical and a sloped line, then demands the original alpha of 77 on drawn
// and undrawn pixels alike. The three colour checks make sure that the lines were really drawn,
// since a function that did nothing would also keep the alpha.
TEST(DrawLine, KeepsAlphaOnA32BitBuffer) {
    Picture p(4, 3, 4, kPaper, 77);
    DrawLine(p.buf, 0, 1, 3, 1, kInk);
    DrawLine(p.buf, 2, 0, 2, 2, kInk);
    DrawLine(p.buf, 0, 0, 3, 2, kInk);
    for (int32_t x = 0; x < 4; ++x)
        for (int32_t y = 0; y < 3; ++y)
            EXPECT_EQ(p.alpha(x, y), 77) << x << "," << y;
    EXPECT_EQ(p.at(0, 1), kInk);
    EXPECT_EQ(p.at(2, 2), kInk);
    EXPECT_EQ(p.at(3, 2), kInk);
}

// A default-constructed buffer has no pixel memory, so the sloped line, the single point and the
// horizontal line must each stop before computing an address. The coordinates are ordinary ones,
// so only the state of the buffer can end the call.
TEST(DrawLine, LeavesEmptyBufferAlone) {
    TPixelBuffer empty;
    DrawLine(empty, 0, 0, 3, 2, kInk);
    DrawLine(empty, 0, 0, 0, 0, kInk);
    DrawLine(empty, 0, 1, 5, 1, kInk);
    EXPECT_EQ(empty.Bits, nullptr);
}

// ---------------------------------------------------------------------------------------
// FillRectangle and ClipToBuffer

struct RectCase {
    const char* name;
    std::array<int32_t, 4> in;                 // x, y, w, h
    std::optional<std::array<int32_t, 4>> out; // nothing when there is nothing left to draw
};

// ClipToBuffer changes the rectangle through its arguments and returns whether anything is left. A
// block at x = -2 with width 4 becomes x = 0 with width 2: the part cut off on the left is taken
// from the width too. The extreme cases need sums wider than 32 bits, since INT32_MAX + INT32_MAX
// would overflow an int32_t.
TEST(ClipToBuffer, ClipsEachEdgeAndGivesUpWhenNothingIsLeft) {
    Picture p(6, 7);
    const RectCase cases[] = {
        {"inside", {1, 2, 3, 2}, {{1, 2, 3, 2}}},
        {"over the top-left corner", {-2, -2, 4, 4}, {{0, 0, 2, 2}}},
        {"over the right edge", {4, 1, 5, 2}, {{4, 1, 2, 2}}},
        {"over the bottom edge", {1, 5, 2, 5}, {{1, 5, 2, 2}}},
        {"over every edge", {-1000000000, -5, 2000000000, 100}, {{0, 0, 6, 7}}},
        {"at Width", {6, 0, 3, 3}, std::nullopt},
        {"at Height", {0, 7, 3, 3}, std::nullopt},
        {"left of the buffer", {-5, 0, 3, 2}, std::nullopt},
        {"above the buffer", {0, -5, 3, 2}, std::nullopt},
        {"zero width", {2, 2, 0, 3}, std::nullopt},
        {"negative height", {2, 2, 3, -1}, std::nullopt},
        {"sums beyond 32 bits", {INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX}, std::nullopt},
        {"most negative corner", {INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN}, std::nullopt},
    };
    for (const RectCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The binding copies the array, so the call changes these four variables and leaves the
        // case table as it is.
        auto [x, y, w, h] = c.in;
        // An assertion that ends the test is used because the comparison below only makes sense
        // when the returned flag matches. After a false result the four values are not examined.
        ASSERT_EQ(ClipToBuffer(p.buf, x, y, w, h), c.out.has_value());
        if (c.out) {
            // The extra parentheses keep the commas inside the braces from being read as
            // separators of macro arguments.
            EXPECT_EQ((std::array{x, y, w, h}), *c.out);
        }
    }
}

struct FillCase {
    const char* name;
    int32_t x, y, w, h;
    std::vector<Pixel> pixels;
};

// The same clipping seen through its effect on pixels. With the rectangle at (4,5) and size 9 by
// 9, a 6 by 7 buffer keeps 2 columns and 2 rows. Coordinates equal to the width or height lie just
// outside and must draw nothing.
TEST(FillRectangle, FillsTheClippedBlockOnly) {
    const FillCase cases[] = {
        {"corner block", -2, -2, 4, 4, Block(0, 0, 2, 2)},
        {"at Width", 6, 0, 4, 4, {}},
        {"at Height", 0, 7, 4, 4, {}},
        {"inside", 1, 2, 3, 4, Block(1, 2, 3, 4)},
        {"over the right and bottom edges", 4, 5, 9, 9, Block(4, 5, 2, 2)},
        {"single pixel at the far corner", 5, 6, 1, 1, {{5, 6}}},
        {"whole buffer and more", -3, -3, 20, 20, Block(0, 0, 6, 7)},
        {"negative size", 3, 3, -2, -2, {}},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        Picture p(6, 7);
        FillRectangle(p.buf, c.x, c.y, c.w, c.h, kInk);
        EXPECT_EQ(p.changed(kPaper), Sorted(c.pixels));
        for (const Pixel& px : c.pixels)
            EXPECT_EQ(p.at(px.first, px.second), kInk);
        EXPECT_TRUE(p.paddingIntact());
    }
}

// Each pixel gets an alpha of its own, 10 * x + y, so a fill that copied one whole 4-byte pixel
// over the others would show up. The 5 by 5 rectangle starts at column 1, which leaves column 0 as
// a paper control and lets the buffer edge do the cutting.
TEST(FillRectangle, KeepsEachAlphaByteOnA32BitBuffer) {
    Picture p(3, 2, 4);
    for (int32_t x = 0; x < 3; ++x)
        for (int32_t y = 0; y < 2; ++y)
            p.setAlpha(x, y, uint8_t(10 * x + y));
    FillRectangle(p.buf, 1, 0, 5, 5, kInk);
    for (int32_t x = 0; x < 3; ++x)
        for (int32_t y = 0; y < 2; ++y) {
            EXPECT_EQ(p.at(x, y), x == 0 ? kPaper : kInk) << x << "," << y;
            EXPECT_EQ(p.alpha(x, y), 10 * x + y) << x << "," << y;
        }
}

TEST(FillRectangle, LeavesEmptyBufferAlone) {
    TPixelBuffer empty;
    FillRectangle(empty, 0, 0, 5, 5, kInk);
    EXPECT_EQ(empty.Bits, nullptr);
}

// ---------------------------------------------------------------------------------------
// KeyedCopy

// A 5 x 4 source: an asymmetric shape on the key colour.
const std::vector<std::string> kKeyedSource = {
    "RRGKK",
    "RKKKB",
    "RGKBB",
    "KKKKG",
};

struct KeyedCase {
    const char* name;
    int32_t x, y, w, h, srcX, srcY;
    std::vector<std::string> expected; // the 6 x 5 destination afterwards
};

// In the expected pictures '.' is destination paper that shows through where the source held the
// key. For the block inside the source, row 1 gives K, K, K and writes nothing, while row 2 gives
// G, K, B from columns 1 to 3, which land on columns 2 and 4 of destination row 2. The source has
// no symmetry, so exchanged axes or a wrong offset change the result.
TEST(KeyedCopy, CopiesNonKeyPixelsOfTheClippedBlock) {
    const KeyedCase cases[] = {
        {"whole source at the origin",
         0,
         0,
         5,
         4,
         0,
         0,
         {"RRG...", "R...B.", "RG.BB.", "....G.", "......"}},
        {"block inside the source",
         2,
         1,
         3,
         2,
         1,
         1,
         {"......", "......", "..G.B.", "......", "......"}},
        // X = -3 copies source columns SrcX + 3 on into destination column 0 on.
        {"negative X", -3, 0, 5, 4, 0, 0, {"......", ".B....", "BB....", ".G....", "......"}},
        {"negative Y", 1, -2, 5, 4, 0, 0, {".RG.BB", ".....G", "......", "......", "......"}},
        {"over the right edge",
         4,
         1,
         5,
         4,
         0,
         0,
         {"......", "....RR", "....R.", "....RG", "......"}},
        {"over the bottom edge",
         0,
         3,
         5,
         4,
         0,
         0,
         {"......", "......", "......", "RRG...", "R...B."}},
        {"at Width", 6, 0, 5, 4, 0, 0, {"......", "......", "......", "......", "......"}},
        {"left of the buffer",
         -5,
         0,
         5,
         4,
         0,
         0,
         {"......", "......", "......", "......", "......"}},
        {"zero height", 0, 0, 5, 0, 0, 0, {"......", "......", "......", "......", "......"}},
    };
    for (const KeyedCase& c : cases) {
        SCOPED_TRACE(c.name);
        Picture src(kKeyedSource);
        Picture dst(6, 5);
        Picture want(c.expected);
        KeyedCopy(dst.buf, c.x, c.y, c.w, c.h, src.buf, c.srcX, c.srcY, kKey);
        for (int32_t x = 0; x < 6; ++x)
            for (int32_t y = 0; y < 5; ++y)
                EXPECT_EQ(dst.at(x, y), want.at(x, y)) << x << "," << y;
        EXPECT_TRUE(dst.paddingIntact());
    }
}

// The cut is to Width - X: a block ending on the last column keeps that column.
TEST(KeyedCopy, BlockEndingOnTheLastColumnKeepsIt) {
    // The block starts at column 2 of a 5-pixel row, so 5 - 2 = 3 columns fit and all three must
    // be written. Cutting one column too many would leave column 4 in paper.
    Picture src(3, 1, 3, kInk);
    Picture dst(5, 1);
    KeyedCopy(dst.buf, 2, 0, 3, 1, src.buf, 0, 0, kKey);
    EXPECT_EQ(dst.changed(kPaper), Block(2, 0, 3, 1));
}

TEST(KeyedCopy, AllKeySourceLeavesTheDestinationAlone) {
    Picture src(5, 4, 3, kKey);
    Picture dst(5, 4);
    KeyedCopy(dst.buf, 0, 0, 5, 4, src.buf, 0, 0, kKey);
    EXPECT_TRUE(dst.changed(kPaper).empty());
}

// The composed colour never has bits above 23, so such a key matches no pixel.
TEST(KeyedCopy, KeyWithHighBitsSkipsNothing) {
    Picture src(kKeyedSource);
    Picture dst(5, 4);
    // The source does contain pixels of the plain key colour, and here they are expected to be
    // copied like the others, because the comparison includes the extra bit in the key.
    KeyedCopy(dst.buf, 0, 0, 5, 4, src.buf, 0, 0, kKey | 0x01000000);
    for (int32_t x = 0; x < 5; ++x)
        for (int32_t y = 0; y < 4; ++y)
            EXPECT_EQ(dst.at(x, y), src.at(x, y)) << x << "," << y;
}

// Long runs go as one block copy, short ones pixel by pixel; both must keep the key.
TEST(KeyedCopy, WideRowsWithLongAndShortRuns) {
    const int32_t width = 61;
    Picture src(width, 2, 3, kInk);
    // Row 0 is broken up by keys into runs of at most 6 pixels, down to single ones at x = 5 and x
    // = 33. Row 1 has one run of 40 pixels followed by keys up to the end of the row. Both rows go
    // through the same call, so each kind of run is checked next to key pixels.
    for (int32_t x = 0; x < width; ++x) {
        if (x < 5 || (x >= 30 && x < 33) || x % 7 == 6)
            WritePixel(src.buf, x, 0, kKey);
        if (x >= 40)
            WritePixel(src.buf, x, 1, kKey);
    }
    Picture dst(width, 2);
    KeyedCopy(dst.buf, 0, 0, width, 2, src.buf, 0, 0, kKey);
    for (int32_t x = 0; x < width; ++x)
        for (int32_t y = 0; y < 2; ++y)
            EXPECT_EQ(dst.at(x, y), src.at(x, y) == kKey ? kPaper : kInk) << x << "," << y;
    EXPECT_TRUE(dst.paddingIntact());
}

// Pixels are compared whole: colours one byte off the key, and neighbours whose bytes
// spell the key across their boundary, are copied, at every offset within a row.
TEST(KeyedCopy, OnlyWholePixelsEqualToTheKeyAreSkipped) {
    // The entries differ from the key in one channel by a little, or place its bytes FF 00 FF
    // across two pixels, with real key pixels mixed in between.
    const TColor nearKeys[] = {
        kKey,       0x00FF00FE, 0x00FF01FF, 0x00FE00FF,
        kKey,       kKey,       0x0012FF00, 0x00FF3456, // bytes 12 FF 00 | FF 34 56
        0x001122FF, 0x0000FF42,                         // bytes 11 22 FF | 00 FF 42
        kKey,       0x00FFFFFF, kKey,       0x00000000,
    };
    const int32_t width = 30;
    // Moving the pattern by one pixel moves its bytes by 3. Since 3 and 8 share no factor, eight
    // successive offsets already put a given pixel at each byte position modulo 8 from the row
    // start. The largest offset, 8, plus the 14 pattern pixels still fits the 30-pixel row.
    for (int32_t offset = 0; offset < 9; ++offset) {
        SCOPED_TRACE("offset " + std::to_string(offset));
        Picture src(width, 1, 3, kKey);
        for (size_t i = 0; i < std::size(nearKeys); ++i)
            WritePixel(src.buf, offset + int32_t(i), 0, nearKeys[i]);
        Picture dst(width, 1);
        KeyedCopy(dst.buf, 0, 0, width, 1, src.buf, 0, 0, kKey);
        for (int32_t x = 0; x < width; ++x)
            EXPECT_EQ(dst.at(x, 0), src.at(x, 0) == kKey ? kPaper : src.at(x, 0)) << x;
    }
}

// A source block partly outside the source is cut to the part inside: each destination
// pixel still takes the source pixel at the same offset, and nothing is read outside.
TEST(KeyedCopy, SourceBlockOutsideTheSourceIsCut) {
    struct Case {
        const char* name;
        int32_t x, y, w, h, srcX, srcY;
        std::vector<Pixel> written;
    };
    // In the first case the block covers source columns -2 to 3 and rows -1 to 3. Columns 0 to 3
    // and rows 0 to 3 exist, so writing starts at destination (2,1) and covers 4 by 4 pixels.
    // Moving the picture to destination (0,0) instead would be wrong.
    const Case cases[] = {
        {"left of and above the source", 0, 0, 6, 5, -2, -1, Block(2, 1, 4, 4)},
        {"right of and below the source", 1, 1, 4, 3, 3, 2, Block(1, 1, 2, 2)},
        {"wholly below the source", 0, 0, 3, 3, 0, 4, {}},
        {"wholly left of the source", 0, 0, 3, 3, -3, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Picture src(5, 4, 3, kInk);
        // Two corner pixels get colours of their own, so that a block of the right size taken from
        // the wrong source position is noticed. In the first case the red pixel must arrive at
        // (2,1), in the second the blue one at (2,2).
        WritePixel(src.buf, 0, 0, kRed);
        WritePixel(src.buf, 4, 3, kBlue);
        Picture dst(6, 5);
        KeyedCopy(dst.buf, c.x, c.y, c.w, c.h, src.buf, c.srcX, c.srcY, kKey);
        EXPECT_EQ(dst.changed(kPaper), Sorted(c.written));
        for (const Pixel& px : c.written)
            EXPECT_EQ(dst.at(px.first, px.second),
                      src.at(px.first - c.x + c.srcX, px.second - c.y + c.srcY));
        EXPECT_TRUE(dst.paddingIntact());
    }
}

// Tries an empty destination, an empty source and a 32-bit source in turn. That last source is
// opaque ink without a single key pixel, so if it were copied at all the destination would visibly
// change.
TEST(KeyedCopy, IgnoresEmptyAnd32BitBuffers) {
    TPixelBuffer empty;
    Picture src(3, 3, 3, kInk);
    Picture dst(3, 3);
    KeyedCopy(empty, 0, 0, 3, 3, src.buf, 0, 0, kKey);
    KeyedCopy(dst.buf, 0, 0, 3, 3, empty, 0, 0, kKey);
    Picture src32(3, 3, 4, kInk, 255);
    KeyedCopy(dst.buf, 0, 0, 3, 3, src32.buf, 0, 0, kKey);
    EXPECT_TRUE(dst.changed(kPaper).empty());
    EXPECT_EQ(empty.Bits, nullptr);
}

// ---------------------------------------------------------------------------------------
// CopyArea, ClipCopyArea, ClipToRect

struct Bgr {
    uint8_t b, g, r;
};

TColor ColorOf(Bgr c) {
    return MakeColor(c.r, c.g, c.b);
}

struct AlphaCase {
    const char* name;
    uint8_t alpha;
    Bgr src, dst, expected;
};

// destination = (destination * (255 - a) + source * a) div 255, per channel, truncated.
TEST(CopyArea, MixesA32BitSourceByItsAlpha) {
    // The red channel in the alpha 1 case fixes the rounding: (20 * 254 + 10 * 1) / 255 is 5090 /
    // 255, or 19.96, and 19 is expected. At alpha 128 red is (100 * 127 + 200 * 128) / 255 = 38300
    // / 255, which gives 150.
    const AlphaCase cases[] = {
        {"alpha 128", 128, {255, 0, 200}, {0, 255, 100}, {128, 127, 150}},
        {"alpha 1", 1, {255, 0, 10}, {0, 255, 20}, {1, 254, 19}},
        {"alpha 254", 254, {0, 255, 7}, {255, 0, 9}, {1, 254, 7}},
        {"alpha 0 leaves the destination", 0, {255, 0, 200}, {0, 255, 100}, {0, 255, 100}},
        {"alpha 255 copies", 255, {255, 0, 200}, {0, 255, 100}, {255, 0, 200}},
    };
    for (const AlphaCase& c : cases) {
        for (int32_t dstBytes : {3, 4}) {
            SCOPED_TRACE(std::string(c.name) + (dstBytes == 4 ? ", 32-bit" : ", 24-bit"));
            Picture src(1, 1, 4, ColorOf(c.src), c.alpha);
            // The destination alpha of 33 exists only in the 32-bit run. It must neither take part
            // in the mixing nor be replaced by the source alpha.
            Picture dst(1, 1, dstBytes, ColorOf(c.dst), 33);
            CopyArea(dst.buf, 0, 0, 1, 1, src.buf, 0, 0, 1, 1, WholeOf(dst.buf));
            EXPECT_EQ(dst.at(0, 0), ColorOf(c.expected));
            if (dstBytes == 4) {
                EXPECT_EQ(dst.alpha(0, 0), 33);
            }
        }
    }
}

// A 4 x 3 source with a different colour in every pixel.
const std::vector<std::string> kBlockSource = {
    "RGB#",
    "G#RB",
    "BR.G",
};

struct CopyCase {
    const char* name;
    int32_t x, y, w, h, srcX, srcY, srcW, srcH;
    TClipRect clip;
    std::vector<std::string> expected; // the 5 x 4 destination afterwards, 'K' untouched
};

// Takes a position and a size, not two corners. A width or height of 0 gives a rectangle that
// holds no pixel.
TClipRect Clip(int32_t left, int32_t top, int32_t width, int32_t height) {
    TClipRect clip;
    InitClipRect(clip, left, top, width, height);
    return clip;
}

TEST(CopyArea, CopiesTheClippedBlock) {
    const TClipRect all = Clip(0, 0, 5, 4);
    // When both sizes match, or both differ, pixels are copied one to one. When only the width
    // differs and SrcW is 1, that source column fills the whole width; a single source row is
    // repeated downwards in the same way. With X = -2 and a repeated column 2, the source column
    // must stay 2, whereas an ordinary copy would move on to column 4.
    const CopyCase cases[] = {
        {"one to one", 1, 1, 4, 3, 0, 0, 4, 3, all, {"KKKKK", "KRGB#", "KG#RB", "KBR.G"}},
        {"over the top-left corner",
         -1,
         -2,
         4,
         3,
         0,
         0,
         4,
         3,
         all,
         {"R.GKK", "KKKKK", "KKKKK", "KKKKK"}},
        {"over the right and bottom edges",
         3,
         2,
         4,
         3,
         0,
         0,
         4,
         3,
         all,
         {"KKKKK", "KKKKK", "KKKRG", "KKKG#"}},
        {"clip rectangle cuts every side",
         0,
         0,
         4,
         3,
         0,
         0,
         4,
         3,
         Clip(1, 1, 2, 1),
         {"KKKKK", "K#RKK", "KKKKK", "KKKKK"}},
        {"clip rectangle beyond the destination",
         2,
         1,
         4,
         3,
         0,
         0,
         4,
         3,
         Clip(-10, -10, 40, 40),
         {"KKKKK", "KKRGB", "KKG#R", "KKBR."}},
        {"clip rectangle apart from the block",
         0,
         0,
         2,
         2,
         0,
         0,
         2,
         2,
         Clip(3, 2, 2, 2),
         {"KKKKK", "KKKKK", "KKKKK", "KKKKK"}},
        {"at Width", 5, 0, 4, 3, 0, 0, 4, 3, all, {"KKKKK", "KKKKK", "KKKKK", "KKKKK"}},
        {"at Height", 0, 4, 4, 3, 0, 0, 4, 3, all, {"KKKKK", "KKKKK", "KKKKK", "KKKKK"}},
        // Width and height both differ from the source's: a one-to-one copy.
        {"both sizes differ", 0, 0, 2, 2, 1, 1, 3, 3, all, {"#RKKK", "R.KKK", "KKKKK", "KKKKK"}},
        {"repeated column", 0, 0, 5, 3, 1, 0, 1, 3, all, {"GGGGG", "#####", "RRRRR", "KKKKK"}},
        // The repeated column stays the named one when the block is cut on the left.
        {"repeated column left of the buffer",
         -2,
         1,
         5,
         3,
         2,
         0,
         1,
         3,
         all,
         {"KKKKK", "BBBKK", "RRRKK", "...KK"}},
        {"repeated column cut by the clip rectangle",
         0,
         0,
         5,
         2,
         3,
         1,
         1,
         2,
         Clip(2, 0, 3, 4),
         {"KKBBB", "KKGGG", "KKKKK", "KKKKK"}},
        {"repeated row", 0, 0, 4, 4, 0, 2, 4, 1, all, {"BR.GK", "BR.GK", "BR.GK", "BR.GK"}},
        {"repeated row above the buffer and clipped",
         1,
         -3,
         4,
         5,
         0,
         1,
         4,
         1,
         Clip(0, 1, 5, 3),
         {"KKKKK", "KG#RB", "KKKKK", "KKKKK"}},
    };
    for (const CopyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Picture src(kBlockSource);
        // The destination starts in the key colour because the source itself contains paper. A '.'
        // in the result is therefore a copied pixel and 'K' one that was left alone; CopyArea
        // itself knows no key.
        Picture dst(5, 4, 3, kKey);
        Picture want(c.expected);
        CopyArea(dst.buf, c.x, c.y, c.w, c.h, src.buf, c.srcX, c.srcY, c.srcW, c.srcH, c.clip);
        for (int32_t x = 0; x < 5; ++x)
            for (int32_t y = 0; y < 4; ++y)
                EXPECT_EQ(dst.at(x, y), want.at(x, y)) << x << "," << y;
        EXPECT_TRUE(dst.paddingIntact());
    }
}

// A 24-bit source is copied whole onto a 32-bit destination, whose alpha stays.
TEST(CopyArea, CopiesA24BitSourceOntoA32BitDestination) {
    Picture src(kBlockSource);
    Picture dst(4, 3, 4, kPaper, 9);
    CopyArea(dst.buf, 0, 0, 4, 3, src.buf, 0, 0, 4, 3, WholeOf(dst.buf));
    for (int32_t x = 0; x < 4; ++x)
        for (int32_t y = 0; y < 3; ++y) {
            EXPECT_EQ(dst.at(x, y), src.at(x, y)) << x << "," << y;
            EXPECT_EQ(dst.alpha(x, y), 9);
        }
}

// Each source pixel keeps its own alpha while the block walks the sheet.
TEST(CopyArea, MixesEveryPixelOfA32BitBlockByItsOwnAlpha) {
    // Alphas of 0, 128 and 255 stand next to each other in one block, so an alpha reused from a
    // neighbouring pixel or row would give a wrong colour. The block lands at (1,1), which leaves
    // a border of paper at the top and left.
    Picture src(3, 2, 4, kInk, 255);
    src.setAlpha(0, 0, 0);
    src.setAlpha(2, 0, 128);
    src.setAlpha(1, 1, 0);
    Picture dst(4, 3);
    CopyArea(dst.buf, 1, 1, 3, 2, src.buf, 0, 0, 3, 2, WholeOf(dst.buf));
    // Paper weighs 255 - 128 = 127 and ink 128. For red that is (48 * 127 + 195 * 128) / 255 =
    // 31056 / 255, truncated to 121.
    const TColor half = MakeColor((0x30 * 127 + 0xC3 * 128) / 255, (0x20 * 127 + 0xB2 * 128) / 255,
                                  (0x10 * 127 + 0xA1 * 128) / 255);
    const TColor expected[3][4] = {
        {kPaper, kPaper, kPaper, kPaper},
        {kPaper, kPaper, kInk, half},
        {kPaper, kInk, kPaper, kInk},
    };
    for (int32_t x = 0; x < 4; ++x)
        for (int32_t y = 0; y < 3; ++y)
            EXPECT_EQ(dst.at(x, y), expected[y][x]) << x << "," << y;
}

struct ClipCopyCase {
    const char* name;
    std::array<int32_t, 8> in;                 // x, y, w, h, srcX, srcY, srcW, srcH
    std::optional<std::array<int32_t, 8>> out; // nothing when there is nothing left to draw
};

TEST(ClipCopyArea, ClipsToTheDestinationAndKeepsRepeatedColumnsAndRows) {
    // The expected blocks are cut by the destination alone. The top-left case still names source
    // columns 2 and 3 although this source is 3 pixels wide, so a caller must not take the result
    // as proof that the source block lies inside the source.
    Picture dst(5, 4);
    Picture src(3, 3);
    // Cutting 2 columns and 1 row at the top left moves the source start by the same amounts and
    // shrinks both sizes. In the repeated cases the axis with a source size of 1 keeps its start
    // and size, while the other axis is cut as usual. If both sizes differ, the source size ends
    // up equal to the remaining destination size.
    const ClipCopyCase cases[] = {
        {"inside", {1, 1, 2, 2, 0, 0, 2, 2}, {{1, 1, 2, 2, 0, 0, 2, 2}}},
        {"top-left overhang moves the source",
         {-2, -1, 4, 3, 0, 0, 4, 3},
         {{0, 0, 2, 2, 2, 1, 2, 2}}},
        {"bottom-right overhang", {4, 3, 3, 3, 0, 0, 3, 3}, {{4, 3, 1, 1, 0, 0, 1, 1}}},
        {"repeated column keeps SrcX and SrcW",
         {-2, 0, 5, 3, 1, 0, 1, 3},
         {{0, 0, 3, 3, 1, 0, 1, 3}}},
        {"repeated row keeps SrcY and SrcH", {0, -1, 3, 6, 0, 2, 3, 1}, {{0, 0, 3, 4, 0, 2, 3, 1}}},
        {"both sizes differ", {-1, -1, 3, 3, 0, 0, 2, 2}, {{0, 0, 2, 2, 1, 1, 2, 2}}},
        {"at Width", {5, 0, 2, 2, 0, 0, 2, 2}, std::nullopt},
        {"at Height", {0, 4, 2, 2, 0, 0, 2, 2}, std::nullopt},
        {"left of the buffer", {-3, 0, 2, 2, 0, 0, 2, 2}, std::nullopt},
        {"sums beyond 32 bits", {INT32_MAX, 0, INT32_MAX, 2, 0, 0, INT32_MAX, 2}, std::nullopt},
    };
    for (const ClipCopyCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto [x, y, w, h, srcX, srcY, srcW, srcH] = c.in;
        ASSERT_EQ(ClipCopyArea(dst.buf, x, y, w, h, src.buf, srcX, srcY, srcW, srcH),
                  c.out.has_value());
        if (c.out) {
            EXPECT_EQ((std::array{x, y, w, h, srcX, srcY, srcW, srcH}), *c.out);
        }
    }
}

struct ClipRectCase {
    const char* name;
    TClipRect clip;
    std::array<int32_t, 6> in;                 // x, y, w, h, srcX, srcY
    std::optional<std::array<int32_t, 6>> out; // nothing when there is nothing left to draw
};

TEST(ClipToRect, ClipsAgainstInclusiveBounds) {
    // A rectangle from 0 with width 4 ends at column 3, so a block at x = 4 is outside and a block
    // at x = 2 keeps 2 columns. Cutting 2 columns and 3 rows at the left and top adds 2 to the
    // source x and 3 to the source y. In the last case the source x would become INT32_MAX + 7,
    // and the result is held at INT32_MAX.
    const ClipRectCase cases[] = {
        {"inside", Clip(0, 0, 10, 10), {2, 3, 4, 5, 7, 8}, {{2, 3, 4, 5, 7, 8}}},
        {"left and top cut move the source",
         Clip(3, 5, 10, 10),
         {1, 2, 4, 5, 0, 0},
         {{3, 5, 2, 2, 2, 3}}},
        {"right and bottom cut at Right + 1",
         Clip(0, 0, 4, 6),
         {2, 3, 4, 5, 0, 0},
         {{2, 3, 2, 3, 0, 0}}},
        {"block right of the rectangle", Clip(0, 0, 4, 4), {4, 0, 2, 2, 0, 0}, std::nullopt},
        {"block below the rectangle", Clip(0, 0, 4, 4), {0, 4, 2, 2, 0, 0}, std::nullopt},
        {"empty rectangle", Clip(2, 2, 0, 0), {0, 0, 5, 5, 0, 0}, std::nullopt},
        {"source moved beyond 32 bits",
         Clip(10, 0, 5, 5),
         {0, 0, 20, 5, INT32_MAX - 3, 0},
         {{10, 0, 5, 5, INT32_MAX, 0}}},
    };
    for (const ClipRectCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto [x, y, w, h, srcX, srcY] = c.in;
        ASSERT_EQ(ClipToRect(c.clip, x, y, w, h, srcX, srcY), c.out.has_value());
        if (c.out) {
            EXPECT_EQ((std::array{x, y, w, h, srcX, srcY}), *c.out);
        }
    }
}

// A source block partly outside the source is cut to the part inside (a repeated column
// or row outside it draws nothing), so nothing outside the source is ever read.
TEST(CopyArea, SourceBlockOutsideTheSourceIsCut) {
    struct Case {
        const char* name;
        int32_t x, y, w, h, srcX, srcY, srcW, srcH;
        std::vector<std::string> expected;
    };
    // In the first case the block spans source columns -1 to 2 and rows -2 to 0, so only R, G, B
    // of row 0 exist and they land in destination row 2, starting at column 1. A repeated column
    // is cut by rows too: with SrcY = -1, destination row 0 has no source and row 1 gets five
    // copies of G.
    const Case cases[] = {
        {"left of and above the source",
         0,
         0,
         4,
         3,
         -1,
         -2,
         4,
         3,
         {"KKKKK", "KKKKK", "KRGBK", "KKKKK"}},
        {"right of and below the source",
         0,
         0,
         4,
         3,
         2,
         1,
         4,
         3,
         {"RBKKK", ".GKKK", "KKKKK", "KKKKK"}},
        {"repeated column right of the source",
         0,
         0,
         5,
         3,
         4,
         0,
         1,
         3,
         {"KKKKK", "KKKKK", "KKKKK", "KKKKK"}},
        {"repeated row below the source",
         0,
         0,
         4,
         4,
         0,
         3,
         4,
         1,
         {"KKKKK", "KKKKK", "KKKKK", "KKKKK"}},
        {"repeated column above the source",
         0,
         0,
         5,
         2,
         1,
         -1,
         1,
         2,
         {"KKKKK", "GGGGG", "KKKKK", "KKKKK"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Picture src(kBlockSource);
        Picture dst(5, 4, 3, kKey);
        Picture want(c.expected);
        CopyArea(dst.buf, c.x, c.y, c.w, c.h, src.buf, c.srcX, c.srcY, c.srcW, c.srcH,
                 WholeOf(dst.buf));
        for (int32_t x = 0; x < 5; ++x)
            for (int32_t y = 0; y < 4; ++y)
                EXPECT_EQ(dst.at(x, y), want.at(x, y)) << x << "," << y;
        EXPECT_TRUE(dst.paddingIntact());
    }
}

// The clip rectangle is taken from the real buffer in both calls, so it is not what stops the
// drawing; the empty destination or source has to be noticed by itself.
TEST(CopyArea, IgnoresEmptyBuffers) {
    TPixelBuffer empty;
    Picture buffer(3, 3);
    CopyArea(empty, 0, 0, 3, 3, buffer.buf, 0, 0, 3, 3, WholeOf(buffer.buf));
    CopyArea(buffer.buf, 0, 0, 3, 3, empty, 0, 0, 3, 3, WholeOf(buffer.buf));
    EXPECT_TRUE(buffer.changed(kPaper).empty());
    EXPECT_EQ(empty.Bits, nullptr);
}

// ---------------------------------------------------------------------------------------
// BlendPercent

struct BlendCase {
    const char* name;
    uint8_t percent;
    Bgr expected;
};

// destination = (destination * (100 - percent) + source * percent) div 100, per channel.
TEST(BlendPercent, MixesNonKeyPixelsAtThePercentage) {
    const Bgr src{255, 10, 200}, dst{0, 90, 101};
    // At 33 percent red is (101 * 67 + 200 * 33) / 100 = 133.67 and becomes 133, and green is 63.6
    // and becomes 63, so the division truncates. Percentages above 100 must act as 100, since the
    // weight 100 - percent would otherwise be negative.
    const BlendCase cases[] = {
        {"0 leaves the destination", 0, dst},
        {"50", 50, {127, 50, 150}},
        {"33", 33, {84, 63, 133}},
        {"100 copies the source", 100, src},
        {"above 100 copies the source", 200, src},
    };
    for (const BlendCase& c : cases) {
        SCOPED_TRACE(c.name);
        Picture s(3, 2, 3, ColorOf(src));
        // A single key pixel in the first row checks that the destination shows through at each
        // percentage, including 100, where the other pixels are plain copies.
        WritePixel(s.buf, 1, 0, kKey);
        Picture d(3, 2, 3, ColorOf(dst));
        BlendPercent(d.buf, s.buf, c.percent, kKey);
        for (int32_t x = 0; x < 3; ++x)
            for (int32_t y = 0; y < 2; ++y)
                EXPECT_EQ(d.at(x, y), x == 1 && y == 0 ? ColorOf(dst) : ColorOf(c.expected))
                    << x << "," << y;
        EXPECT_TRUE(d.paddingIntact());
    }
}

// Rows longer than the mixing chunk, with key pixels on both sides of its boundaries.
TEST(BlendPercent, WideRowsSkipEveryKeyPixel) {
    const int32_t width = 601;
    Picture s(width, 2, 3, kInk);
    // Row 0 stays free of keys, while row 1 has one on each fifth pixel, a solid block from 250 to
    // 261 and one on the last pixel.
    for (int32_t x = 0; x < width; ++x)
        if (x % 5 == 0 || (x >= 250 && x < 262) || x == width - 1)
            WritePixel(s.buf, x, 1, kKey);
    Picture d(width, 2, 3, MakeColor(0, 0, 0));
    BlendPercent(d.buf, s.buf, 50, kKey);
    // The destination is black, so its share is zero and half of the source remains: 195 * 50 /
    // 100 is 97 after truncation, the same as 0xC3 / 2. Pixels over a key stay at 0.
    const TColor half = MakeColor(0xC3 / 2, 0xB2 / 2, 0xA1 / 2);
    for (int32_t x = 0; x < width; ++x) {
        EXPECT_EQ(d.at(x, 0), half) << x;
        EXPECT_EQ(d.at(x, 1), s.at(x, 1) == kKey ? 0 : half) << x;
    }
    EXPECT_TRUE(d.paddingIntact());
}

// A source smaller than the destination mixes only where both buffers have pixels.
TEST(BlendPercent, MixesOnlyTheAreaBothBuffersCover) {
    // At 100 percent each mixed pixel turns into ink, so the set of changed pixels is exactly the
    // area that was processed. The second half swaps the roles and uses a source that exceeds the
    // destination in both directions.
    Picture small(2, 3, 3, kInk);
    Picture d(4, 5);
    BlendPercent(d.buf, small.buf, 100, kKey);
    EXPECT_EQ(d.changed(kPaper), Block(0, 0, 2, 3));
    EXPECT_TRUE(d.paddingIntact());

    Picture large(6, 7, 3, kInk);
    Picture d2(4, 5);
    BlendPercent(d2.buf, large.buf, 100, kKey);
    EXPECT_EQ(d2.changed(kPaper), Block(0, 0, 4, 5));
}

// The 32-bit destination gets a valid 24-bit source of ink at 50 percent, so any mixing would move
// its colour away from paper.
TEST(BlendPercent, IgnoresEmptyAnd32BitBuffers) {
    TPixelBuffer empty;
    Picture src(3, 3, 3, kInk);
    Picture dst(3, 3);
    BlendPercent(empty, src.buf, 50, kKey);
    BlendPercent(dst.buf, empty, 50, kKey);
    Picture dst32(3, 3, 4, kPaper, 1);
    BlendPercent(dst32.buf, src.buf, 50, kKey);
    EXPECT_TRUE(dst.changed(kPaper).empty());
    EXPECT_TRUE(dst32.changed(kPaper).empty());
    EXPECT_EQ(empty.Bits, nullptr);
}

// A buffer with a width but no rows has no pixel memory at all.
TEST(Draw, BuffersWithoutRowsAreLeftAlone) {
    // The width of 5 is real, so a check of the width alone would not stop these calls. The clip
    // rectangles come from the other buffer, because one made from the flat buffer would hold no
    // rows and would end the copy before the buffers mattered. The last CopyArea call uses a
    // source width of 1 to reach the repeated-column case.
    Picture flat(5, 0);
    Picture other(5, 3);
    DrawLine(flat.buf, 0, 0, 4, 0, kInk);
    DrawLine(flat.buf, 0, 0, 3, 2, kInk);
    FillRectangle(flat.buf, 0, 0, 5, 5, kInk);
    KeyedCopy(flat.buf, 0, 0, 5, 3, other.buf, 0, 0, kKey);
    KeyedCopy(other.buf, 0, 0, 5, 3, flat.buf, 0, 0, kKey);
    CopyArea(flat.buf, 0, 0, 5, 3, other.buf, 0, 0, 5, 3, WholeOf(other.buf));
    CopyArea(other.buf, 0, 0, 5, 3, flat.buf, 0, 0, 5, 3, WholeOf(other.buf));
    CopyArea(other.buf, 0, 0, 5, 3, flat.buf, 0, 0, 1, 3, WholeOf(other.buf));
    BlendPercent(flat.buf, other.buf, 50, kKey);
    BlendPercent(other.buf, flat.buf, 50, kKey);
    EXPECT_EQ(flat.buf.Bits, nullptr);
    EXPECT_TRUE(other.changed(kPaper).empty());
    EXPECT_TRUE(other.paddingIntact());
}

// ---------------------------------------------------------------------------------------
// Narrow buffers: rows of 1 to 5 pixels end in 1, 2, 3, 0 and 1 padding bytes.

struct WholeBufferOperation {
    const char* name;
    // Each entry must turn the whole buffer it receives into ink, because one set of checks serves
    // them all.
    std::function<void(TPixelBuffer&)> run;
};

class NarrowBuffer : public ::testing::TestWithParam<int32_t> {};

TEST_P(NarrowBuffer, EveryOperationFillsTheRowsAndNeverThePadding) {
    const int32_t width = GetParam(), height = 3;
    Picture ink(width, height, 3, kInk);
    Picture ink32(width, height, 4, kInk, 255);
    // Several entries deliberately ask for more than the buffer holds: the rectangle starts at -1,
    // the lines run one pixel past both ends, and the keyed copy is one column too wide. The
    // lambdas refer to local variables of this test and must be run before it returns.
    const WholeBufferOperation operations[] = {
        {"FillRectangle", [&](TPixelBuffer& b) { FillRectangle(b, -1, -1, width + 2, 5, kInk); }},
        {"horizontal lines",
         [&](TPixelBuffer& b) {
             for (int32_t y = 0; y < height; ++y)
                 DrawLine(b, -1, y, width, y, kInk);
         }},
        {"vertical lines",
         [&](TPixelBuffer& b) {
             for (int32_t x = 0; x < width; ++x)
                 DrawLine(b, x, height, x, -1, kInk);
         }},
        {"KeyedCopy",
         [&](TPixelBuffer& b) { KeyedCopy(b, 0, 0, width + 1, height, ink.buf, 0, 0, kKey); }},
        {"CopyArea, 24-bit source",
         [&](TPixelBuffer& b) {
             CopyArea(b, 0, 0, width, height, ink.buf, 0, 0, width, height, WholeOf(b));
         }},
        {"CopyArea, 32-bit source",
         [&](TPixelBuffer& b) {
             CopyArea(b, 0, 0, width, height, ink32.buf, 0, 0, width, height, WholeOf(b));
         }},
        {"CopyArea, repeated column",
         [&](TPixelBuffer& b) {
             // The width is at least 4 here, so it differs from the source width of 1 even for the
             // narrowest buffer, and the column is repeated instead of copied once.
             CopyArea(b, 0, 0, width + 3, height, ink.buf, 0, 0, 1, height, WholeOf(b));
         }},
        {"BlendPercent", [&](TPixelBuffer& b) { BlendPercent(b, ink.buf, 100, kKey); }},
    };
    for (const WholeBufferOperation& op : operations) {
        SCOPED_TRACE(op.name);
        Picture p(width, height);
        op.run(p.buf);
        // Nothing may remain paper, and by the next check nothing may be other than ink, so a
        // partly written pixel at the end of a row fails as well.
        EXPECT_EQ(p.changed(kPaper), Block(0, 0, width, height));
        EXPECT_TRUE(p.changed(kInk).empty());
        EXPECT_TRUE(p.paddingIntact());
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, NarrowBuffer, ::testing::Values(1, 2, 3, 4, 5));

} // namespace
