/*
 * Checks the drawing canvas pixel by pixel: filled rectangles, ellipses, rounded rectangles, arcs,
 * lines and text on 24-bit and 32-bit bitmaps. A test draws with a few fixed colours on a bitmap
 * whose padding and alpha bytes hold a sentinel, then measures the picture with the helpers at the
 * top: bounds, symmetry, leaks, run lengths and comparison with a second drawing. Most
 * expectations are geometric rules with a stated tolerance, so they hold for many sizes, pens and
 * angles without stored images. The face, digit and hand tests repeat the coordinates of those
 * shapes, including the insets for odd and even pens.
 */
#include "platform/canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "myimage/geometry.h"

namespace {

// Background, fill and rim. They must differ from one another, because the helpers tell the parts
// of a shape apart by colour alone.
constexpr TColor kFuchsia = 0xFF00FF;
constexpr TColor kWhite = 0xFFFFFF;
constexpr TColor kRim = 0xAFBABA;
// Written into row padding and alpha bytes, which the canvas must never touch.
constexpr uint8_t kSentinel = 0xA5;

// Rows are stored from the bottom up: in a bitmap 4 high, y = 0 is stored row 3. The casts make
// the products pointer-sized before they can overflow 32 bits.
uint8_t* PixelAt(TBitmap& bitmap, int32_t x, int32_t y) {
    return bitmap.Bits() + intptr_t(bitmap.Height() - 1 - y) * bitmap.Stride() +
           intptr_t(x) * bitmap.BytesPerPixel();
}

// Puts a TColor together from the stored bytes, whose order is reversed: 0x123456 lies in memory
// as 12, 34, 56, and its lowest byte comes last. There is no range check, so callers must stay
// inside the bitmap.
TColor At(const TBitmap& bitmap, int32_t x, int32_t y) {
    const uint8_t* p = bitmap.Bits() + intptr_t(bitmap.Height() - 1 - y) * bitmap.Stride() +
                       intptr_t(x) * bitmap.BytesPerPixel();
    return p[2] | (p[1] << 8) | (p[0] << 16);
}

// A bitmap of one colour whose padding and alpha bytes hold the sentinel.
TBitmap MakeBitmap(int32_t width, int32_t height, TColor color,
                   TPixelFormat format = TPixelFormat::pf24bit) {
    TBitmap bitmap(width, height, format);
    // Fills the whole memory first. The loop then overwrites three bytes per pixel, and the
    // sentinel survives in the padding and in the fourth byte of 32-bit pixels.
    std::memset(bitmap.Bits(), kSentinel, size_t(bitmap.Stride()) * size_t(height));
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            uint8_t* p = PixelAt(bitmap, x, y);
            p[0] = uint8_t(color >> 16);
            p[1] = uint8_t(color >> 8);
            p[2] = uint8_t(color);
        }
    return bitmap;
}

// True when no padding byte and no alpha byte has changed.
bool SentinelsIntact(const TBitmap& bitmap) {
    const int32_t bpp = bitmap.BytesPerPixel();
    for (int32_t row = 0; row < bitmap.Height(); ++row) {
        const uint8_t* p = bitmap.Bits() + intptr_t(row) * bitmap.Stride();
        for (int32_t i = 0; i < bitmap.Stride(); ++i) {
            // A 24-bit row of 5 pixels uses bytes 0 to 14, so byte 15 is padding. In a 32-bit row
            // the bytes 3, 7, 11 and so on are alpha.
            const bool padding = i >= bitmap.Width() * bpp;
            const bool alpha = bpp == 4 && i % 4 == 3;
            if ((padding || alpha) && p[i] != kSentinel)
                return false;
        }
    }
    return true;
}

// A picture as text, one character per pixel, for failure messages of small cases.
std::string Dump(const TBitmap& bitmap) {
    // The line break at the start keeps the first row in line with the others when the text
    // follows a message.
    std::string text = "\n";
    for (int32_t y = 0; y < bitmap.Height(); ++y) {
        for (int32_t x = 0; x < bitmap.Width(); ++x) {
            const TColor c = At(bitmap, x, y);
            // '?' marks a colour that is none of the three, such as a blended one.
            text += c == kFuchsia ? '.' : c == kWhite ? 'o' : c == kRim ? '#' : '?';
        }
        text += '\n';
    }
    return text;
}

// Starts inside out, so the first pixel found sets all four sides. A picture without any drawn
// pixel keeps right at INT32_MIN, which is how tests recognise that nothing was drawn.
struct Bounds {
    int32_t left = INT32_MAX;
    int32_t top = INT32_MAX;
    int32_t right = INT32_MIN; // inclusive
    int32_t bottom = INT32_MIN;
};

// The inclusive bounds of the pixels that differ from the background.
Bounds DrawnBounds(const TBitmap& bitmap, TColor background) {
    Bounds b;
    for (int32_t y = 0; y < bitmap.Height(); ++y)
        for (int32_t x = 0; x < bitmap.Width(); ++x)
            if (At(bitmap, x, y) != background) {
                b.left = std::min(b.left, x);
                b.top = std::min(b.top, y);
                b.right = std::max(b.right, x);
                b.bottom = std::max(b.bottom, y);
            }
    return b;
}

// The first pixel whose mirror image about the box's centre (right and bottom excluded)
// has another colour, or "" when the picture is symmetric left/right and top/bottom.
std::string FirstAsymmetry(const TBitmap& bitmap, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    for (int32_t y = 0; y < bitmap.Height(); ++y)
        for (int32_t x = 0; x < bitmap.Width(); ++x) {
            // The box ends before x2, so its last column is x2 - 1: for x1 = 1 and x2 = 8, column
            // 1 mirrors to column 7. A pixel whose mirror image falls outside the bitmap is
            // skipped.
            const int32_t mx = x1 + x2 - 1 - x, my = y1 + y2 - 1 - y;
            if (mx >= 0 && mx < bitmap.Width() && At(bitmap, x, y) != At(bitmap, mx, y))
                return "left/right at " + std::to_string(x) + "," + std::to_string(y);
            if (my >= 0 && my < bitmap.Height() && At(bitmap, x, y) != At(bitmap, x, my))
                return "top/bottom at " + std::to_string(x) + "," + std::to_string(y);
        }
    return "";
}

// The first fill pixel next to (4-connected) a surround pixel or the bitmap's border,
// or "" when the outline closes the fill off.
std::string FirstLeak(const TBitmap& bitmap, TColor fill, TColor surround) {
    const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
    for (int32_t y = 0; y < bitmap.Height(); ++y)
        for (int32_t x = 0; x < bitmap.Width(); ++x) {
            if (At(bitmap, x, y) != fill)
                continue;
            for (int i = 0; i < 4; ++i) {
                const int32_t nx = x + dx[i], ny = y + dy[i];
                // The range check stands first because At reads without one. Fill on the bitmap's
                // edge counts as a leak too, since no outline lies between it and the outside.
                if (nx < 0 || ny < 0 || nx >= bitmap.Width() || ny >= bitmap.Height() ||
                    At(bitmap, nx, ny) == surround)
                    return std::to_string(x) + "," + std::to_string(y);
            }
        }
    return "";
}

// Describes the first pixel of `big` that differs from `small` drawn `margin` pixels
// further up and left, where pixels outside that window must keep the background.
std::string FirstDifferenceInWindow(const TBitmap& big, const TBitmap& small, int32_t margin,
                                    TColor background) {
    for (int32_t y = 0; y < big.Height(); ++y)
        for (int32_t x = 0; x < big.Width(); ++x) {
            // With margin 16, pixel (16, 16) of the big picture is compared with (0, 0) of the
            // small one. Margin 0 with equal sizes is a plain comparison of two pictures.
            const int32_t sx = x - margin, sy = y - margin;
            const bool inside = sx >= 0 && sy >= 0 && sx < small.Width() && sy < small.Height();
            const TColor expected = inside ? At(small, sx, sy) : background;
            if (At(big, x, y) != expected)
                return std::to_string(x) + "," + std::to_string(y) +
                       (inside ? " inside" : " outside") + " the window";
        }
    return "";
}

// The width of the run of `color` that starts at (x, y) and goes (dx, dy).
int32_t RunLength(const TBitmap& bitmap, int32_t x, int32_t y, int dx, int dy, TColor color) {
    int32_t n = 0;
    // Stops at another colour or at the bitmap's edge, and gives 0 when the first pixel already
    // has another colour. One of dx and dy must be nonzero, or the loop would stay on the same
    // pixel.
    while (x >= 0 && y >= 0 && x < bitmap.Width() && y < bitmap.Height() &&
           At(bitmap, x, y) == color) {
        ++n;
        x += dx;
        y += dy;
    }
    return n;
}

// Also sets a solid white brush. A test that wants a clear brush therefore has to change the style
// after this call.
void SetRimPen(TCanvas& canvas, int32_t width) {
    canvas.Pen.Color = kRim;
    canvas.Pen.Width = width;
    canvas.Brush.Style = TBrushStyle::bsSolid;
    canvas.Brush.Color = kWhite;
}

// ---------------------------------------------------------------------------------------
// FillRect

struct FillCase {
    const char* name;
    TRect rect;
    // All zeros stand for "nothing changes", because a rectangle with equal sides contains no
    // pixel.
    TRect covered; // the pixels expected to change, right and bottom excluded
};

class FillRectTest : public ::testing::TestWithParam<std::tuple<FillCase, TPixelFormat>> {};

TEST_P(FillRectTest, FillsExactlyTheClippedRectangle) {
    const auto& [c, format] = GetParam();
    TBitmap bitmap = MakeBitmap(5, 4, kFuchsia, format);
    TCanvas canvas(bitmap);
    // The three bytes differ, so a fill that swapped channels would show.
    canvas.Brush.Color = 0x123456;
    canvas.FillRect(c.rect);
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 5; ++x) {
            // Left and top belong to the rectangle, right and bottom do not. Pixels outside must
            // still be fuchsia, so one comparison covers both too much and too little.
            const bool in = x >= c.covered.Left && x < c.covered.Right && y >= c.covered.Top &&
                            y < c.covered.Bottom;
            EXPECT_EQ(At(bitmap, x, y), in ? 0x123456 : kFuchsia) << x << "," << y;
        }
    EXPECT_TRUE(SentinelsIntact(bitmap));
}

// BeyondEveryEdge has a width of 2^32 - 1, which does not fit in 32 bits, so the rectangle has to
// be clipped before its size is computed in that type. Empty and reversed rectangles draw nothing.
const FillCase kFillCases[] = {
    {"Inside", {1, 1, 4, 3}, {1, 1, 4, 3}},
    {"WholeBitmap", {0, 0, 5, 4}, {0, 0, 5, 4}},
    {"OnePixel", {4, 3, 5, 4}, {4, 3, 5, 4}},
    {"OverTopLeft", {-2, -1, 2, 2}, {0, 0, 2, 2}},
    {"OverBottomRight", {3, 2, 9, 9}, {3, 2, 5, 4}},
    {"BeyondEveryEdge", {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, {0, 0, 5, 4}},
    {"OutsideRight", {5, 0, 9, 4}, {0, 0, 0, 0}},
    {"Empty", {2, 2, 2, 3}, {0, 0, 0, 0}},
    {"Reversed", {4, 3, 1, 1}, {0, 0, 0, 0}},
};

// Runs the nine rectangles in both pixel formats, 18 tests in all.
INSTANTIATE_TEST_SUITE_P(Rects, FillRectTest,
                         ::testing::Combine(::testing::ValuesIn(kFillCases),
                                            ::testing::Values(TPixelFormat::pf24bit,
                                                              TPixelFormat::pf32bit)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == TPixelFormat::pf24bit ? "_24"
                                                                                      : "_32");
                         });

TEST(FillRectClearBrushTest, DrawsNothing) {
    TBitmap bitmap = MakeBitmap(5, 4, kFuchsia);
    TCanvas canvas(bitmap);
    canvas.Brush.Style = TBrushStyle::bsClear;
    // White would show on the fuchsia ground if the clear style were ignored.
    canvas.Brush.Color = kWhite;
    canvas.FillRect({0, 0, 5, 4});
    EXPECT_EQ(DrawnBounds(bitmap, kFuchsia).right, INT32_MIN);
}

// ---------------------------------------------------------------------------------------
// Ellipse: the rimmed disc of the face, Ellipse(inset, inset, S - inset, S - inset).

struct FaceCase {
    int32_t pen;
    int32_t size;
};

// Distance from the bitmap's edge to the box, chosen so that the pen's outer half still fits: pens
// 1, 2, 3 and 12 give 0, 0, 1 and 5. An even pen needs one pixel less than half its width.
int32_t Inset(int32_t pen) {
    return pen / 2 - (pen % 2 == 0 ? 1 : 0);
}

// Draws the face with `margin` extra pixels on each side. The shape moves by the same amount, so
// two drawings with different margins can be laid over one another.
TBitmap DrawFace(const FaceCase& c, int32_t margin, TPixelFormat format = TPixelFormat::pf24bit) {
    TBitmap bitmap = MakeBitmap(c.size + 2 * margin, c.size + 2 * margin, kFuchsia, format);
    TCanvas canvas(bitmap);
    SetRimPen(canvas, c.pen);
    // For size 172 and pen 12 the box runs from 5 to 167.
    const int32_t inset = Inset(c.pen);
    canvas.Ellipse(margin + inset, margin + inset, margin + c.size - inset,
                   margin + c.size - inset);
    return bitmap;
}

class FaceEllipseTest : public ::testing::TestWithParam<FaceCase> {
  protected:
    void SetUp() override { face = DrawFace(GetParam(), 0); }
    TBitmap face;
};

// The same disc drawn with room around it: a rim cut off by the bitmap's edge would show
// outside the window.
TEST_P(FaceEllipseTest, RimStaysInsideTheBitmap) {
    // The margin of 16 is wider than the thickest pen, 12, so a rim sticking out of the tight
    // bitmap would be seen here in full.
    const TBitmap roomy = DrawFace(GetParam(), 16);
    EXPECT_EQ(FirstDifferenceInWindow(roomy, face, 16, kFuchsia), "");
}

TEST_P(FaceEllipseTest, RimReachesTheEdges) {
    const int32_t s = GetParam().size;
    const Bounds b = DrawnBounds(face, kFuchsia);
    // A one-pixel rim must touch the edges exactly. Thicker pens may stay one pixel away.
    const int32_t slack = GetParam().pen == 1 ? 0 : 1;
    EXPECT_LE(b.left, slack);
    EXPECT_LE(b.top, slack);
    EXPECT_GE(b.right, s - 1 - slack);
    EXPECT_GE(b.bottom, s - 1 - slack);
}

TEST_P(FaceEllipseTest, HasOnlyRimFillAndSurround) {
    const int32_t s = GetParam().size;
    for (int32_t y = 0; y < s; ++y)
        for (int32_t x = 0; x < s; ++x) {
            const TColor c = At(face, x, y);
            ASSERT_TRUE(c == kFuchsia || c == kWhite || c == kRim) << x << "," << y;
        }
    // The disc leaves the four corners of its square free, and its centre is fill.
    EXPECT_EQ(At(face, 0, 0), kFuchsia);
    EXPECT_EQ(At(face, s - 1, 0), kFuchsia);
    EXPECT_EQ(At(face, 0, s - 1), kFuchsia);
    EXPECT_EQ(At(face, s - 1, s - 1), kFuchsia);
    EXPECT_EQ(At(face, s / 2, s / 2), kWhite);
}

TEST_P(FaceEllipseTest, FillIsClosedOffByTheRim) {
    EXPECT_EQ(FirstLeak(face, kWhite, kFuchsia), "");
}

TEST_P(FaceEllipseTest, IsSymmetric) {
    const int32_t s = GetParam().size;
    // The inset is the same on all sides, so the box and the bitmap share their centre and the
    // mirror can use the full size.
    EXPECT_EQ(FirstAsymmetry(face, 0, 0, s, s), "");
}

TEST_P(FaceEllipseTest, RimIsAsThickAsThePen) {
    const int32_t s = GetParam().size;
    const int32_t left = DrawnBounds(face, kFuchsia).left;
    // At the middle row and column the rim runs straight across the pen.
    EXPECT_EQ(RunLength(face, left, s / 2, 1, 0, kRim), GetParam().pen);
    // Uses the left bound as the top row too, which holds because the face is a circle in a square
    // bitmap.
    EXPECT_EQ(RunLength(face, s / 2, left, 0, 1, kRim), GetParam().pen);
}

// Guards the 32-bit path: same colours as 24-bit and the alpha bytes left alone.
TEST_P(FaceEllipseTest, ThirtyTwoBitBitmapGetsTheSameColours) {
    // The 24-bit face from SetUp is the reference, so this test finds differences between the
    // formats and leaves the shape to the others.
    const TBitmap face32 = DrawFace(GetParam(), 0, TPixelFormat::pf32bit);
    EXPECT_TRUE(SentinelsIntact(face32));
    const int32_t s = GetParam().size;
    for (int32_t y = 0; y < s; ++y)
        for (int32_t x = 0; x < s; ++x)
            ASSERT_EQ(At(face32, x, y), At(face, x, y)) << x << "," << y;
}

TEST_P(FaceEllipseTest, LeavesThePaddingAlone) {
    // Says something only where a row has padding: size 215 uses 645 bytes and is padded to 648,
    // while 172 uses 516 and needs none.
    EXPECT_TRUE(SentinelsIntact(face));
}

std::vector<FaceCase> FaceCases() {
    std::vector<FaceCase> cases;
    for (int32_t pen : {1, 2, 3, 12})
        for (int32_t size : {172, 215, 388, 1000})
            cases.push_back({pen, size});
    // The small faces do without pen 12, because a rim that thick would leave no white centre in a
    // face of 9 or 10 pixels.
    for (int32_t pen : {1, 2, 3})
        for (int32_t size : {9, 10, 21, 22})
            cases.push_back({pen, size});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Faces, FaceEllipseTest, ::testing::ValuesIn(FaceCases()),
                         [](const auto& info) {
                             return "p" + std::to_string(info.param.pen) + "_S" +
                                    std::to_string(info.param.size);
                         });

// With a one-pixel pen the outline lies on the box's first and last columns and rows.
TEST(EllipseTest, OnePixelOutlineOfASmallBox) {
    TBitmap bitmap = MakeBitmap(9, 8, kFuchsia);
    TCanvas canvas(bitmap);
    SetRimPen(canvas, 1);
    // The right and bottom sides are exclusive, so the outline spans columns 1 to 7 and rows 2 to
    // 6, with its centre at (4, 4).
    canvas.Ellipse(1, 2, 8, 7);
    const Bounds b = DrawnBounds(bitmap, kFuchsia);
    EXPECT_EQ(b.left, 1) << Dump(bitmap);
    EXPECT_EQ(b.top, 2);
    EXPECT_EQ(b.right, 7);
    EXPECT_EQ(b.bottom, 6);
    EXPECT_EQ(At(bitmap, 1, 4), kRim);
    EXPECT_EQ(At(bitmap, 7, 4), kRim);
    EXPECT_EQ(At(bitmap, 4, 2), kRim);
    EXPECT_EQ(At(bitmap, 4, 6), kRim);
    EXPECT_EQ(At(bitmap, 4, 4), kWhite);
    EXPECT_EQ(FirstLeak(bitmap, kWhite, kFuchsia), "") << Dump(bitmap);
}

TEST(EllipseTest, ReversedCornersDrawTheSameShape) {
    TBitmap forward = MakeBitmap(12, 10, kFuchsia);
    TBitmap reversed = MakeBitmap(12, 10, kFuchsia);
    TCanvas a(forward), b(reversed);
    SetRimPen(a, 3);
    SetRimPen(b, 3);
    a.Ellipse(1, 1, 11, 9);
    // The same two corners the other way round, so the canvas has to sort them.
    b.Ellipse(11, 9, 1, 1);
    EXPECT_EQ(FirstDifferenceInWindow(reversed, forward, 0, kFuchsia), "") << Dump(reversed);
}

TEST(EllipseTest, ClearBrushLeavesTheInside) {
    TBitmap bitmap = MakeBitmap(20, 20, kFuchsia);
    TCanvas canvas(bitmap);
    SetRimPen(canvas, 2);
    // Comes after SetRimPen, which would set the style back to solid. The white brush colour
    // stays, so the loop below would find it if the inside were painted.
    canvas.Brush.Style = TBrushStyle::bsClear;
    canvas.Ellipse(0, 0, 20, 20);
    EXPECT_EQ(At(bitmap, 10, 10), kFuchsia);
    EXPECT_EQ(At(bitmap, 0, 10), kRim);
    for (int32_t y = 0; y < 20; ++y)
        for (int32_t x = 0; x < 20; ++x)
            ASSERT_NE(At(bitmap, x, y), kWhite) << x << "," << y;
}

// Shapes far bigger than the bitmap, or far off, are clipped without overflowing.
TEST(EllipseTest, ExtremeBoxesAreClipped) {
    for (int32_t pen : {1, 2, 12}) {
        TBitmap bitmap = MakeBitmap(5, 5, kFuchsia);
        TCanvas canvas(bitmap);
        SetRimPen(canvas, pen);
        // The sum of the left and right sides is close to 2^32 and does not fit in 32 bits.
        canvas.Ellipse(INT32_MAX - 10, INT32_MAX - 10, INT32_MAX, INT32_MAX);
        // Shares rows 0 to 4 with the bitmap and is far away only in x, so a coordinate that wraps
        // round would leave a mark.
        canvas.Ellipse(INT32_MIN, 0, INT32_MIN + 10, 5);
        canvas.Arc(INT32_MIN, 0, INT32_MIN + 10, 5, 0, 0, 0, 0);
        // None of the three shapes so far may have touched the bitmap.
        EXPECT_EQ(DrawnBounds(bitmap, kFuchsia).right, INT32_MIN) << "pen " << pen;
        // The bitmap lies at the centre of these, far from their outlines.
        canvas.Ellipse(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX);
        canvas.RoundRect(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX);
        // An arc has no fill, so the white from the two shapes before it has to remain.
        canvas.Arc(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, INT32_MIN, 0, INT32_MAX, 0);
        for (int32_t y = 0; y < 5; ++y)
            for (int32_t x = 0; x < 5; ++x)
                EXPECT_EQ(At(bitmap, x, y), kWhite) << x << "," << y << " pen " << pen;
        EXPECT_TRUE(SentinelsIntact(bitmap));
    }
}

// The top of a circle a billion pixels across runs straight along row 2 of the bitmap.
TEST(EllipseTest, HugeCircleCrossesTheBitmapWhereItShould) {
    struct {
        int32_t pen;
        // Reads from top to bottom. The outline runs along row 2: pen 1 covers that row alone, pen
        // 3 covers rows 1 to 3, and pen 12 covers the whole bitmap.
        const char* rows; // what each row holds: surround, rim or fill
    } const cases[] = {{1, "..#oo"}, {3, ".###o"}, {12, "#####"}};
    // The lower side, 2 + 2 * kRadius, is 2000000002 and still fits in 32 bits. Over five columns
    // the circle drops by about 25 / 2000000000 of a pixel, so each row has one colour.
    constexpr int32_t kRadius = 1000000000;
    for (const auto& c : cases) {
        for (bool arc : {false, true}) {
            TBitmap bitmap = MakeBitmap(5, 5, kFuchsia);
            TCanvas canvas(bitmap);
            SetRimPen(canvas, c.pen);
            // The centre is at (0, 1000000002), so the two rays point about 45 degrees up to the
            // right and up to the left. Counter-clockwise, that is the top quarter, the part which
            // crosses the bitmap.
            if (arc)
                canvas.Arc(-kRadius, 2, kRadius, 2 + 2 * kRadius, kRadius, 3, -kRadius, 3);
            else
                canvas.Ellipse(-kRadius, 2, kRadius, 2 + 2 * kRadius);
            for (int32_t y = 0; y < 5; ++y) {
                // Where the ellipse has fill the arc leaves the background.
                const char want = arc && c.rows[y] == 'o' ? '.' : c.rows[y];
                const TColor color = want == '.' ? kFuchsia : want == '#' ? kRim : kWhite;
                for (int32_t x = 0; x < 5; ++x)
                    EXPECT_EQ(At(bitmap, x, y), color)
                        << x << "," << y << " pen " << c.pen << (arc ? " arc" : "") << Dump(bitmap);
            }
        }
    }
}

// ---------------------------------------------------------------------------------------
// RoundRect: the digit background, RoundRect(half, half, W - inset, H - inset, 2R, 2R).

struct RoundCase {
    int32_t width;
    int32_t height;
    int32_t radius;
    int32_t pen;
};

TBitmap DrawRound(const RoundCase& c, int32_t margin) {
    TBitmap bitmap = MakeBitmap(c.width + 2 * margin, c.height + 2 * margin, kFuchsia);
    TCanvas canvas(bitmap);
    SetRimPen(canvas, c.pen);
    // The left and top sides use half the pen, the right and bottom sides the inset. For pen 12
    // these are 6 and 5, and for pens 1 and 3 they are equal.
    const int32_t half = c.pen / 2, inset = Inset(c.pen);
    canvas.RoundRect(margin + half, margin + half, margin + c.width - inset,
                     margin + c.height - inset, 2 * c.radius, 2 * c.radius);
    return bitmap;
}

class RoundRectTest : public ::testing::TestWithParam<RoundCase> {
  protected:
    void SetUp() override { picture = DrawRound(GetParam(), 0); }
    TBitmap picture;
};

TEST_P(RoundRectTest, RimStaysInsideTheBitmap) {
    const TBitmap roomy = DrawRound(GetParam(), 16);
    EXPECT_EQ(FirstDifferenceInWindow(roomy, picture, 16, kFuchsia), "");
}

TEST_P(RoundRectTest, RimReachesTheEdges) {
    const RoundCase c = GetParam();
    const Bounds b = DrawnBounds(picture, kFuchsia);
    // The same tolerance as for the face: exact for pen 1, one pixel for thicker pens.
    const int32_t slack = c.pen == 1 ? 0 : 1;
    EXPECT_LE(b.left, slack);
    EXPECT_LE(b.top, slack);
    EXPECT_GE(b.right, c.width - 1 - slack);
    EXPECT_GE(b.bottom, c.height - 1 - slack);
}

TEST_P(RoundRectTest, HasOnlyRimFillAndSurroundWithRoundedCorners) {
    const RoundCase c = GetParam();
    for (int32_t y = 0; y < c.height; ++y)
        for (int32_t x = 0; x < c.width; ++x) {
            const TColor color = At(picture, x, y);
            ASSERT_TRUE(color == kFuchsia || color == kWhite || color == kRim) << x << "," << y;
        }
    const Bounds b = DrawnBounds(picture, kFuchsia);
    // The corners of the drawn bounds must be background, which a rectangle with square corners
    // would fail.
    EXPECT_EQ(At(picture, b.left, b.top), kFuchsia);
    EXPECT_EQ(At(picture, b.right, b.top), kFuchsia);
    EXPECT_EQ(At(picture, b.left, b.bottom), kFuchsia);
    EXPECT_EQ(At(picture, b.right, b.bottom), kFuchsia);
    EXPECT_EQ(At(picture, c.width / 2, c.height / 2), kWhite);
}

TEST_P(RoundRectTest, FillIsClosedOffByTheRim) {
    EXPECT_EQ(FirstLeak(picture, kWhite, kFuchsia), "");
}

TEST_P(RoundRectTest, IsSymmetricAboutTheBox) {
    const RoundCase c = GetParam();
    // With an even pen the box is not centred in the bitmap, so the mirror has to be the box's
    // own. For pen 2 and width 388 column 1 mirrors to 387, and column 0 has no partner.
    const int32_t half = c.pen / 2, inset = Inset(c.pen);
    EXPECT_EQ(FirstAsymmetry(picture, half, half, c.width - inset, c.height - inset), "");
}

TEST_P(RoundRectTest, StraightSidesAreAsThickAsThePen) {
    const RoundCase c = GetParam();
    const Bounds b = DrawnBounds(picture, kFuchsia);
    // Measures from the outermost drawn pixel inwards at the middle of each side, away from the
    // rounded corners, where a row would cut the rim at a slant.
    EXPECT_EQ(RunLength(picture, b.left, c.height / 2, 1, 0, kRim), c.pen);
    EXPECT_EQ(RunLength(picture, b.right, c.height / 2, -1, 0, kRim), c.pen);
    EXPECT_EQ(RunLength(picture, c.width / 2, b.top, 0, 1, kRim), c.pen);
    EXPECT_EQ(RunLength(picture, c.width / 2, b.bottom, 0, -1, kRim), c.pen);
}

// Five wide boxes with pens from 1 to 12, then three small ones where rounding by a pixel weighs
// more.
INSTANTIATE_TEST_SUITE_P(DigitBackgrounds, RoundRectTest,
                         ::testing::Values(RoundCase{172, 41, 10, 1}, RoundCase{215, 51, 12, 1},
                                           RoundCase{388, 92, 23, 2}, RoundCase{500, 119, 29, 3},
                                           RoundCase{1000, 238, 58, 12}, RoundCase{14, 9, 3, 1},
                                           RoundCase{15, 10, 3, 2}, RoundCase{16, 11, 3, 3}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height) + "_r" +
                                    std::to_string(info.param.radius) + "_p" +
                                    std::to_string(info.param.pen);
                         });

// A corner as wide and high as the box makes the whole outline one ellipse.
TEST(RoundRectShapeTest, CornersAsBigAsTheBoxGiveTheEllipse) {
    for (int32_t pen : {1, 2, 3, 6}) {
        TBitmap round = MakeBitmap(30, 24, kFuchsia);
        TBitmap ellipse = MakeBitmap(30, 24, kFuchsia);
        TCanvas r(round), e(ellipse);
        SetRimPen(r, pen);
        SetRimPen(e, pen);
        // The box is 24 wide and 20 high, the same as the corner size, so no straight side is left
        // between the corners.
        r.RoundRect(3, 2, 27, 22, 24, 20);
        e.Ellipse(3, 2, 27, 22);
        EXPECT_EQ(FirstDifferenceInWindow(round, ellipse, 0, kFuchsia), "")
            << "pen " << pen << Dump(round) << Dump(ellipse);
    }
}

TEST(RoundRectShapeTest, NoCornerGivesARectangle) {
    TBitmap bitmap = MakeBitmap(8, 6, kFuchsia);
    TCanvas canvas(bitmap);
    SetRimPen(canvas, 1);
    canvas.RoundRect(1, 1, 7, 5, 0, 0);
    for (int32_t y = 0; y < 6; ++y)
        for (int32_t x = 0; x < 8; ++x) {
            // The box (1, 1, 7, 5) covers columns 1 to 6 and rows 1 to 4. `edge` has a meaning
            // only inside it, so inBox is tested first.
            const bool inBox = x >= 1 && x <= 6 && y >= 1 && y <= 4;
            const bool edge = x == 1 || x == 6 || y == 1 || y == 4;
            EXPECT_EQ(At(bitmap, x, y), !inBox ? kFuchsia
                                        : edge ? kRim
                                               : kWhite)
                << x << "," << y << Dump(bitmap);
        }
}

// ---------------------------------------------------------------------------------------
// Arc: the tail of the hand, from the ray to P0 counter-clockwise to the ray to P4.

struct ArcCase {
    int32_t halfWidth;
    int32_t degrees; // the hand's angle, clockwise from 12 o'clock
};

// Centre of a 60 x 60 bitmap. The widest arc, half width 25, spans 5 to 55, which leaves room for
// looking at neighbouring pixels without a range check.
constexpr int32_t kArcCentre = 30;

// The two ends of the hand's base after turning, with the direction its tip points in.
struct HandBase {
    TPoint p0;
    TPoint p4;
    double tipX; // unit vector towards the tip
    double tipY;
};

// Builds the base for an upright hand and turns it. The right end is h - 1 from the centre because
// the arc's box excludes its right side. With y growing downwards the tip vector is (0, -1) at 0
// degrees and (1, 0) at 90.
HandBase TurnedBase(int32_t h, int32_t degrees) {
    const double a = degrees * std::numbers::pi / 180;
    HandBase base{
        {kArcCentre - h, kArcCentre}, {kArcCentre + h - 1, kArcCentre}, std::sin(a), -std::cos(a)};
    myimage::RotatePoint(base.p0, kArcCentre, kArcCentre, std::sin(a), std::cos(a));
    myimage::RotatePoint(base.p4, kArcCentre, kArcCentre, std::sin(a), std::cos(a));
    return base;
}

TBitmap DrawArc(int32_t h, int32_t pen, TPoint from, TPoint to) {
    TBitmap bitmap = MakeBitmap(2 * kArcCentre, 2 * kArcCentre, kFuchsia);
    TCanvas canvas(bitmap);
    SetRimPen(canvas, pen);
    // The box is the square of side 2 * h round the centre. `from` and `to` give just the
    // directions in which the arc starts and ends.
    canvas.Arc(kArcCentre - h, kArcCentre - h, kArcCentre + h, kArcCentre + h, from.X, from.Y, to.X,
               to.Y);
    return bitmap;
}

// How far the pixel's centre lies towards the tip from the hand's centre.
double TowardsTip(int32_t x, int32_t y, const HandBase& base) {
    // The added 0.5 moves from the pixel's corner to its centre. The product with the unit vector
    // is a signed distance in pixels, positive on the tip's side.
    return (x + 0.5 - kArcCentre) * base.tipX + (y + 0.5 - kArcCentre) * base.tipY;
}

bool DrawnNear(const TBitmap& bitmap, TPoint p) {
    // Looks at the pixel and its eight neighbours, since the turned ends are whole pixels and the
    // curve may pass beside them. The point must be at least one pixel inside the bitmap.
    for (int32_t dy = -1; dy <= 1; ++dy)
        for (int32_t dx = -1; dx <= 1; ++dx)
            if (At(bitmap, p.X + dx, p.Y + dy) == kRim)
                return true;
    return false;
}

int32_t CountColour(const TBitmap& bitmap, TColor color) {
    int32_t n = 0;
    for (int32_t y = 0; y < bitmap.Height(); ++y)
        for (int32_t x = 0; x < bitmap.Width(); ++x)
            n += At(bitmap, x, y) == color ? 1 : 0;
    return n;
}

class ArcTest : public ::testing::TestWithParam<ArcCase> {};

TEST_P(ArcTest, CounterClockwiseFromP0ToP4IsTheHalfAwayFromTheTip) {
    const auto [h, degrees] = GetParam();
    const HandBase base = TurnedBase(h, degrees);
    const TBitmap arc = DrawArc(h, 1, base.p0, base.p4);
    for (int32_t y = 0; y < arc.Height(); ++y)
        for (int32_t x = 0; x < arc.Width(); ++x)
            if (At(arc, x, y) == kRim) {
                // Allows one pixel past the line through the centre, because the ends of the base
                // were rounded to whole pixels.
                ASSERT_LE(TowardsTip(x, y, base), 1.0) << x << "," << y << Dump(arc);
            }
    EXPECT_TRUE(DrawnNear(arc, base.p0)) << Dump(arc);
    EXPECT_TRUE(DrawnNear(arc, base.p4)) << Dump(arc);
    // The middle of a one-pixel outline lies at radius h - 0.5. For h = 8 at 180 degrees the tip
    // points down, and the opposite point is (30, 22), in the top row of the box. Finding rim
    // there shows that the half is drawn through and not just at its ends.
    const TPoint away{int32_t(std::floor(kArcCentre - (h - 0.5) * base.tipX)),
                      int32_t(std::floor(kArcCentre - (h - 0.5) * base.tipY))};
    EXPECT_TRUE(DrawnNear(arc, away)) << Dump(arc);
}

TEST_P(ArcTest, SwappedRaysGiveTheHalfTowardsTheTip) {
    const auto [h, degrees] = GetParam();
    const HandBase base = TurnedBase(h, degrees);
    // The same rays in the other order select the other half, so the signs of the limit and of the
    // checked point are reversed.
    const TBitmap arc = DrawArc(h, 1, base.p4, base.p0);
    for (int32_t y = 0; y < arc.Height(); ++y)
        for (int32_t x = 0; x < arc.Width(); ++x)
            if (At(arc, x, y) == kRim) {
                ASSERT_GE(TowardsTip(x, y, base), -1.0) << x << "," << y << Dump(arc);
            }
    const TPoint tip{int32_t(std::floor(kArcCentre + (h - 0.5) * base.tipX)),
                     int32_t(std::floor(kArcCentre + (h - 0.5) * base.tipY))};
    EXPECT_TRUE(DrawnNear(arc, tip)) << Dump(arc);
}

// The two halves make up about the whole outline.
TEST_P(ArcTest, HalvesShareTheOutline) {
    const auto [h, degrees] = GetParam();
    const HandBase base = TurnedBase(h, degrees);
    const int32_t half1 = CountColour(DrawArc(h, 1, base.p0, base.p4), kRim);
    const int32_t half2 = CountColour(DrawArc(h, 1, base.p4, base.p0), kRim);
    // Two equal rays draw the full outline, which serves as the measure for the halves.
    const int32_t whole = CountColour(DrawArc(h, 1, base.p0, base.p0), kRim);
    // Fewer pixels than the whole would mean a gap between the halves. The six extra pixels allow
    // for both halves drawing the pixels where they meet.
    EXPECT_GE(half1 + half2, whole);
    EXPECT_LE(half1 + half2, whole + 6);
}

// The four quarter turns, where the ends lie on a row or column, and slanted angles between them.
INSTANTIATE_TEST_SUITE_P(Hands, ArcTest,
                         ::testing::Values(ArcCase{5, 0}, ArcCase{5, 90}, ArcCase{8, 37},
                                           ArcCase{8, 180}, ArcCase{12, 233}, ArcCase{12, 270},
                                           ArcCase{25, 311}, ArcCase{25, 354}),
                         [](const auto& info) {
                             return "h" + std::to_string(info.param.halfWidth) + "_at" +
                                    std::to_string(info.param.degrees);
                         });

// The one-pixel tail of the hand (clock sizes below 300) must be one 8-connected run that
// touches P0, where the side from P0 starts, and comes within two pixels of P4, the most
// the face's gap closing bridges.
TEST(ThinArcTest, TailReachesBothEndsAtEveryAngle) {
    // Seven half widths at 360 angles, 2520 arcs.
    for (int32_t h = 8; h <= 14; ++h)
        for (int32_t degrees = 0; degrees < 360; ++degrees) {
            const HandBase base = TurnedBase(h, degrees);
            const TBitmap arc = DrawArc(h, 1, base.p0, base.p4);
            EXPECT_TRUE(DrawnNear(arc, base.p0)) << "h " << h << " at " << degrees << Dump(arc);
            bool nearP4 = false;
            // Looks at a square reaching two pixels each way, the distance named above as the most
            // that can be bridged.
            for (int32_t dy = -2; dy <= 2; ++dy)
                for (int32_t dx = -2; dx <= 2; ++dx)
                    nearP4 = nearP4 || At(arc, base.p4.X + dx, base.p4.Y + dy) == kRim;
            EXPECT_TRUE(nearP4) << "h " << h << " at " << degrees << Dump(arc);
            // Walk the run from one pixel: it must reach every pixel of the arc.
            std::vector<TPoint> todo;
            std::vector<bool> seen(size_t(arc.Width()) * size_t(arc.Height()));
            // Counts the rim pixels and starts the walk at the first one found. With no rim pixel
            // both counts would be 0, but the checks at the ends have failed by then.
            int32_t total = 0;
            for (int32_t y = 0; y < arc.Height(); ++y)
                for (int32_t x = 0; x < arc.Width(); ++x)
                    if (At(arc, x, y) == kRim && total++ == 0)
                        todo.push_back({x, y});
            int32_t reached = 0;
            while (!todo.empty()) {
                const TPoint q = todo.back();
                todo.pop_back();
                // Neighbours are pushed without a check and sorted out here. The range has to be
                // tested first, because the index and At need a pixel inside the bitmap.
                if (q.X < 0 || q.Y < 0 || q.X >= arc.Width() || q.Y >= arc.Height() ||
                    seen[size_t(q.Y) * arc.Width() + q.X] || At(arc, q.X, q.Y) != kRim)
                    continue;
                seen[size_t(q.Y) * arc.Width() + q.X] = true;
                ++reached;
                for (int32_t dy = -1; dy <= 1; ++dy)
                    for (int32_t dx = -1; dx <= 1; ++dx)
                        todo.push_back({q.X + dx, q.Y + dy});
            }
            // A break in the arc would leave its far part unvisited, and fewer pixels would be
            // reached than were counted.
            EXPECT_EQ(reached, total) << "h " << h << " at " << degrees << Dump(arc);
        }
}

// Equal rays mean the full ellipse, the same outline that Ellipse draws.
TEST(ArcShapeTest, EqualRaysDrawTheWholeEllipse) {
    for (int32_t pen : {1, 2, 3, 6}) {
        TBitmap arc = MakeBitmap(30, 24, kFuchsia);
        TBitmap ellipse = MakeBitmap(30, 24, kFuchsia);
        TCanvas a(arc), e(ellipse);
        SetRimPen(a, pen);
        SetRimPen(e, pen);
        // Arc draws no fill, so the ellipse must do without one to be comparable.
        e.Brush.Style = TBrushStyle::bsClear;
        // The second point is three times as far out as the first, so the canvas has to compare
        // directions and not the points themselves.
        a.Arc(3, 2, 27, 22, 29, 7, 58, -2); // both towards (+14.5, -4.5) from the centre
        e.Ellipse(3, 2, 27, 22);
        EXPECT_EQ(FirstDifferenceInWindow(arc, ellipse, 0, kFuchsia), "")
            << "pen " << pen << Dump(arc) << Dump(ellipse);
    }
}

// On a flat ellipse a ray meets the curve where it points, not at the same angle on the
// circle the ellipse is stretched from. Rays aim at pixel centres from the ellipse's
// centre, here (20, 10).
TEST(ArcShapeTest, RaysMeetAFlatEllipseWhereTheyPoint) {
    TBitmap bitmap = MakeBitmap(40, 20, kFuchsia);
    TCanvas canvas(bitmap);
    SetRimPen(canvas, 1);
    // From the ray towards the top-right corner over 12 o'clock to the ray towards (10, 10),
    // which points a little below 9 o'clock.
    canvas.Arc(0, 0, 40, 20, 40, 0, 10, 10);
    // The ray (20.5, -9.5) meets the ellipse (radii 19.5 and 9.5) at x = 34.1; at the
    // angle atan(9.5 / 20.5) on the circle it would be x = 37.7. The arc keeps the
    // outline's pixels whose centres lie on its side of the ray.
    const Bounds b = DrawnBounds(bitmap, kFuchsia);
    EXPECT_GE(b.right, 33) << Dump(bitmap);
    EXPECT_LE(b.right, 34) << Dump(bitmap);
    // Column 0 and row 0 are touched at 9 and 12 o'clock, which shows that the arc passes over
    // both.
    EXPECT_EQ(b.left, 0);
    EXPECT_EQ(b.top, 0);
    // The end ray crosses column 0 at y = 11.03: the pixel centred at 10.5 is in, 11.5 out.
    EXPECT_EQ(b.bottom, 10) << Dump(bitmap);
}

// ---------------------------------------------------------------------------------------
// Lines: MoveTo/LineTo and Polyline with round ends and joins.

double DistanceToSegment(double px, double py, TPoint a, TPoint b) {
    const double ax = a.X + 0.5, ay = a.Y + 0.5, bx = b.X + 0.5, by = b.Y + 0.5;
    const double vx = bx - ax, vy = by - ay;
    const double len2 = vx * vx + vy * vy;
    // t is the place along the segment nearest to the point, held between 0 and 1 so that beyond
    // an end the distance to that end counts, which gives the round shape. For (20, 40) to (60,
    // 40) and the point (63.5, 44.5), t is cut from 1.075 to 1 and the distance is 5. A segment of
    // no length would divide by zero, hence t = 0.
    const double t = len2 == 0 ? 0 : std::clamp(((px - ax) * vx + (py - ay) * vy) / len2, 0.0, 1.0);
    return std::hypot(px - (ax + t * vx), py - (ay + t * vy));
}

using Stroke = std::vector<TPoint>;

double DistanceToStrokes(int32_t x, int32_t y, const std::vector<Stroke>& strokes) {
    // Starts at infinity, so a stroke with fewer than two points has no segment and lies near no
    // pixel.
    double d = INFINITY;
    for (const Stroke& points : strokes)
        for (size_t i = 0; i + 1 < points.size(); ++i)
            d = std::min(d, DistanceToSegment(x + 0.5, y + 0.5, points[i], points[i + 1]));
    return d;
}

// Every pixel within w/2 - 1 of the paths is drawn, none beyond w/2 + 1: a square end or
// a mitred join would reach further.
void ExpectRoundStrokes(const TBitmap& bitmap, const std::vector<Stroke>& strokes, int32_t pen) {
    for (int32_t y = 0; y < bitmap.Height(); ++y)
        for (int32_t x = 0; x < bitmap.Width(); ++x) {
            // With pen 6 a pixel up to 2 away must be drawn, one more than 4 away must not, and
            // between them rounding decides. With pen 1 the lower limit is -0.5 and demands
            // nothing, so thin lines rest on the upper limit and the end points.
            const double d = DistanceToStrokes(x, y, strokes);
            const bool drawn = At(bitmap, x, y) == kRim;
            if (drawn)
                ASSERT_LE(d, pen / 2.0 + 1) << x << "," << y;
            else
                ASSERT_GT(d, pen / 2.0 - 1) << x << "," << y;
        }
    // The given points themselves must be covered, whatever the pen.
    for (const Stroke& points : strokes)
        for (const TPoint& p : points)
            EXPECT_EQ(At(bitmap, p.X, p.Y), kRim) << "end " << p.X << "," << p.Y;
}

struct LineCase {
    const char* name;
    std::vector<TPoint> points;
};

class LineTest : public ::testing::TestWithParam<std::tuple<LineCase, int32_t>> {};

TEST_P(LineTest, LineToDrawsARoundEndedStroke) {
    const auto& [c, pen] = GetParam();
    TBitmap bitmap = MakeBitmap(80, 80, kFuchsia);
    TCanvas canvas(bitmap);
    SetRimPen(canvas, pen);
    canvas.MoveTo(c.points[0].X, c.points[0].Y);
    // Each LineTo is a stroke of its own, so a corner is round when the ends of two strokes
    // overlap there. The polyline test below expects the same shape from a single call.
    for (size_t i = 1; i < c.points.size(); ++i)
        canvas.LineTo(c.points[i].X, c.points[i].Y);
    ExpectRoundStrokes(bitmap, {c.points}, pen);
}

TEST_P(LineTest, PolylineDrawsARoundJoinedStroke) {
    const auto& [c, pen] = GetParam();
    TBitmap bitmap = MakeBitmap(80, 80, kFuchsia);
    TCanvas canvas(bitmap);
    SetRimPen(canvas, pen);
    canvas.Polyline(c.points);
    ExpectRoundStrokes(bitmap, {c.points}, pen);
}

// The points stay at least 15 pixels from the edges of the 80 x 80 bitmap, so the widest pen,
// which reaches 11 pixels and one of tolerance, is not clipped. The V and the zigzag have sharp
// corners, where a mitre would stick out.
const LineCase kLineCases[] = {
    {"Horizontal", {{20, 40}, {60, 40}}},
    {"Vertical", {{40, 60}, {40, 20}}},
    {"Diagonal", {{20, 20}, {60, 60}}},
    {"Steep", {{30, 65}, {45, 15}}},
    {"SharpV", {{25, 60}, {40, 20}, {55, 60}}},
    {"Zigzag", {{20, 20}, {60, 25}, {22, 35}, {58, 60}}},
};

INSTANTIATE_TEST_SUITE_P(Strokes, LineTest,
                         ::testing::Combine(::testing::ValuesIn(kLineCases),
                                            ::testing::Values(1, 2, 6, 22)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_w" +
                                    std::to_string(std::get<1>(info.param));
                         });

TEST(LineToTest, MovesTheCurrentPositionButPolylineDoesNot) {
    TBitmap bitmap = MakeBitmap(30, 30, kFuchsia);
    TCanvas canvas(bitmap);
    SetRimPen(canvas, 1);
    canvas.MoveTo(2, 2);
    const TPoint elsewhere[] = {{10, 20}, {20, 20}};
    // Drawn between MoveTo and LineTo on purpose: if it moved the current position, the next line
    // would start at (20, 20).
    canvas.Polyline(elsewhere);
    canvas.LineTo(2, 12); // from (2, 2)
    canvas.LineTo(12, 12);
    ExpectRoundStrokes(bitmap, {{{10, 20}, {20, 20}}, {{2, 2}, {2, 12}, {12, 12}}}, 1);
    // The check above asks little of a one-pixel pen, so the two straight lines are followed pixel
    // by pixel.
    for (int32_t y = 2; y <= 12; ++y)
        EXPECT_EQ(At(bitmap, 2, y), kRim) << y;
    for (int32_t x = 2; x <= 12; ++x)
        EXPECT_EQ(At(bitmap, x, 12), kRim) << x;
}

TEST(LineToTest, ThinLineIsEightConnected) {
    TBitmap bitmap = MakeBitmap(40, 40, kFuchsia);
    TCanvas canvas(bitmap);
    SetRimPen(canvas, 1);
    canvas.MoveTo(3, 5);
    canvas.LineTo(35, 17);
    // The line goes 32 columns across and 12 rows down, so it takes one step per column: no pixel
    // would be a gap, two would be a thickening.
    for (int32_t x = 3; x <= 35; ++x) {
        int32_t n = 0;
        for (int32_t y = 0; y < 40; ++y)
            n += At(bitmap, x, y) == kRim ? 1 : 0;
        EXPECT_EQ(n, 1) << "column " << x;
    }
}

TEST(LineToTest, PolylineOfOnePointDrawsNothing) {
    TBitmap bitmap = MakeBitmap(10, 10, kFuchsia);
    TCanvas canvas(bitmap);
    SetRimPen(canvas, 6);
    // One point and no point both give no segment, so not even a dot of the wide pen appears.
    const TPoint one[] = {{5, 5}};
    canvas.Polyline(one);
    canvas.Polyline({});
    EXPECT_EQ(DrawnBounds(bitmap, kFuchsia).right, INT32_MIN);
}

TEST(LineToTest, LinesFromFarAwayAreClipped) {
    TBitmap bitmap = MakeBitmap(5, 5, kFuchsia);
    TCanvas canvas(bitmap);
    SetRimPen(canvas, 1);
    // This line is 2^32 - 1 pixels long, more than 32 bits hold as a signed length, yet it must
    // cross the bitmap exactly in row 2.
    canvas.MoveTo(INT32_MIN, 2);
    canvas.LineTo(INT32_MAX, 2);
    // The second line runs down the far left with a wide pen. If its position wrapped round, it
    // could show up in the bitmap.
    canvas.Pen.Width = 22;
    canvas.MoveTo(INT32_MIN, INT32_MIN);
    canvas.LineTo(INT32_MIN, INT32_MAX);
    for (int32_t x = 0; x < 5; ++x)
        EXPECT_EQ(At(bitmap, x, 2), kRim) << x;
    // Row 0 is clear of the first line, so a drawn pixel here would come from the second.
    EXPECT_EQ(At(bitmap, 2, 0), kFuchsia);
    EXPECT_TRUE(SentinelsIntact(bitmap));
}

struct EvenPenCase {
    const char* name;
    TPoint from, to;
    int32_t pen;
    // Both ends are inclusive, so last - first + 1 is the pen's width.
    int32_t first, last; // the columns (vertical line) or rows (horizontal) it covers
};

// An even pen cannot be centred on a pixel: it runs half a pixel to the right of the
// direction of travel, so a clockwise outline keeps its pen inside, as an ellipse does.
TEST(LineToTest, EvenPenRunsRightOfTheDirectionOfTravel) {
    // For pen 6 going down, right of the travel is the side of smaller x: the middle moves from
    // 10.5 to 10.0, and three pixels on either side give columns 7 to 12.
    const EvenPenCase cases[] = {
        {"up, pen 2", {10, 30}, {10, 10}, 2, 10, 11},
        {"down, pen 2", {10, 10}, {10, 30}, 2, 9, 10},
        {"right, pen 2", {5, 20}, {30, 20}, 2, 20, 21},
        {"left, pen 2", {30, 20}, {5, 20}, 2, 19, 20},
        {"up, pen 4", {10, 30}, {10, 10}, 4, 9, 12},
        {"down, pen 6", {10, 10}, {10, 30}, 6, 7, 12},
        {"up, pen 3 (odd: centred)", {10, 30}, {10, 10}, 3, 9, 11},
    };
    for (const EvenPenCase& c : cases) {
        TBitmap bitmap = MakeBitmap(40, 40, kFuchsia);
        TCanvas canvas(bitmap);
        SetRimPen(canvas, c.pen);
        canvas.MoveTo(c.from.X, c.from.Y);
        canvas.LineTo(c.to.X, c.to.Y);
        // A vertical line is measured along row 20 and a horizontal one along column 18, both well
        // away from the round ends.
        const bool vertical = c.from.X == c.to.X;
        for (int32_t i = 0; i < 40; ++i) {
            // Across the middle of the line.
            const TColor colour = vertical ? At(bitmap, i, 20) : At(bitmap, 18, i);
            // Compares two truth values, so a missing pixel and an extra one both fail.
            EXPECT_EQ(colour == kRim, i >= c.first && i <= c.last) << c.name << ": " << i;
        }
    }
}

// The hand's outline: the tail arc, then MoveTo P0 and LineTo P1..P4. With a wide pen its
// strokes must overlap, so that the fill from the centre cannot get out.
struct HandCase {
    int32_t size;
    int32_t pen;
};

class HandOutlineTest : public ::testing::TestWithParam<HandCase> {};

TEST_P(HandOutlineTest, IsClosedAtEveryAngle) {
    const auto [s, pen] = GetParam();
    // Whole-number division, as the values are pixels: size 300 gives the centre 150 and the half
    // width 15.
    const int32_t c = s / 2, h = (s / 10) / 2;
    // For size 300 the length is 95 and the shoulder 21, so before turning the tip lies in row 55
    // and the shoulders in row 76.
    const int32_t length = int32_t(std::lround(s * 0.318181818));
    const int32_t shoulder = int32_t(std::lround(std::sqrt(2.0) * h));
    TBitmap bitmap = MakeBitmap(s, s, kFuchsia);
    TCanvas canvas(bitmap);
    // Steps of 7 degrees give 52 angles per size.
    for (int32_t degrees = 0; degrees < 360; degrees += 7) {
        // The bitmap is used again for each angle, so the last outline has to be wiped out.
        // SetRimPen then turns the brush back to white.
        canvas.Brush.Color = kFuchsia;
        canvas.FillRect({0, 0, s, s});
        SetRimPen(canvas, pen);
        const double a = degrees * std::numbers::pi / 180;
        // The order is that of the outline: left end of the base, left shoulder, tip, right
        // shoulder, right end.
        TPoint p[] = {{c - h, c},
                      {c - h, c - length + shoulder},
                      {c, c - length},
                      {c + h - 1, c - length + shoulder},
                      {c + h - 1, c}};
        for (TPoint& q : p)
            myimage::RotatePoint(q, c, c, std::sin(a), std::cos(a));
        // Closes the base at the back, from the last point of the path round to the first. It
        // leaves the side towards the tip open for the lines.
        canvas.Arc(c - h, c - h, c + h, c + h, p[0].X, p[0].Y, p[4].X, p[4].Y);
        canvas.MoveTo(p[0].X, p[0].Y);
        for (int i = 1; i < 5; ++i)
            canvas.LineTo(p[i].X, p[i].Y);
        // Flood the inside from the centre, 4-connected, as the hand's fill does.
        std::vector<TPoint> todo{{c, c}};
        std::vector<bool> seen(size_t(s) * size_t(s));
        bool leaked = false;
        while (!todo.empty() && !leaked) {
            const TPoint q = todo.back();
            todo.pop_back();
            // Reaching the bitmap's edge means that the flood got through the outline. The test
            // must precede the next one, which uses the position as an index.
            if (q.X < 0 || q.Y < 0 || q.X >= s || q.Y >= s) {
                leaked = true;
                break;
            }
            // Rim pixels stop the flood and are not marked. Pixels already seen are dropped, which
            // makes the loop end.
            if (seen[size_t(q.Y) * s + q.X] || At(bitmap, q.X, q.Y) == kRim)
                continue;
            seen[size_t(q.Y) * s + q.X] = true;
            todo.insert(todo.end(),
                        {{q.X + 1, q.Y}, {q.X - 1, q.Y}, {q.X, q.Y + 1}, {q.X, q.Y - 1}});
        }
        EXPECT_FALSE(leaked) << degrees << " degrees";
    }
}

// The pen grows with the hand from size 300 up. The two of size 120 have a half width of just 6,
// where rounded ends have the least room to overlap.
INSTANTIATE_TEST_SUITE_P(Hands, HandOutlineTest,
                         ::testing::Values(HandCase{300, 2}, HandCase{388, 2}, HandCase{500, 3},
                                           HandCase{700, 4}, HandCase{900, 5}, HandCase{1000, 6},
                                           HandCase{120, 2}, HandCase{120, 3}),
                         [](const auto& info) {
                             return "S" + std::to_string(info.param.size) + "_w" +
                                    std::to_string(info.param.pen);
                         });

// ---------------------------------------------------------------------------------------
// Drawing layer

// Guards against the scratch layer leaking an earlier shape into a later operation.
TEST(CanvasLayerTest, EarlierShapesDoNotComeBack) {
    TBitmap bitmap = MakeBitmap(20, 20, kFuchsia);
    TCanvas canvas(bitmap);
    SetRimPen(canvas, 3);
    canvas.Ellipse(0, 0, 20, 20);
    // Painting over in the background colour clears the bitmap, so whatever shows afterwards must
    // have come from the canvas.
    canvas.Brush.Color = kFuchsia;
    canvas.FillRect({0, 0, 20, 20});
    canvas.MoveTo(0, 10);
    canvas.LineTo(19, 10);
    // Pen 3 along row 10 covers rows 9 to 11. Rows 8 and 12 are left out as tolerance, and the
    // rest must be clean background.
    for (int32_t y = 0; y < 20; ++y)
        for (int32_t x = 0; x < 20; ++x)
            if (y < 8 || y > 12) {
                ASSERT_EQ(At(bitmap, x, y), kFuchsia) << x << "," << y << Dump(bitmap);
            }
}

TEST(CanvasLayerTest, FollowsTheBitmapWhenItsSizeChanges) {
    TBitmap bitmap = MakeBitmap(5, 5, kFuchsia);
    TCanvas canvas(bitmap);
    SetRimPen(canvas, 1);
    canvas.Ellipse(0, 0, 5, 5);
    // The canvas is kept while its bitmap changes size, so anything it holds in the old size has
    // to be renewed before the next shape.
    bitmap.SetWidth(9);
    bitmap.SetHeight(7);
    canvas.Brush.Color = kFuchsia;
    // Gives the resized bitmap a known ground, so the bounds below come from the new ellipse.
    canvas.FillRect({0, 0, 9, 7});
    canvas.Brush.Color = kWhite;
    canvas.Ellipse(0, 0, 9, 7);
    // The outline must reach column 8 and row 6. A layer still 5 x 5 would cut it off.
    const Bounds b = DrawnBounds(bitmap, kFuchsia);
    EXPECT_EQ(b.left, 0);
    EXPECT_EQ(b.top, 0);
    EXPECT_EQ(b.right, 8);
    EXPECT_EQ(b.bottom, 6);
    EXPECT_EQ(FirstAsymmetry(bitmap, 0, 0, 9, 7), "") << Dump(bitmap);
}

// A pen narrower than one pixel draws as a one-pixel pen; a huge one covers all it reaches.
TEST(CanvasPenTest, WidthsOutsideTheUsualRange) {
    TBitmap thin = MakeBitmap(12, 10, kFuchsia);
    TCanvas reference(thin);
    SetRimPen(reference, 1);
    reference.Ellipse(1, 1, 11, 9);
    // INT32_MIN is included because it cannot be negated in 32 bits.
    for (int32_t width : {0, -5, INT32_MIN}) {
        TBitmap bitmap = MakeBitmap(12, 10, kFuchsia);
        TCanvas canvas(bitmap);
        SetRimPen(canvas, width);
        canvas.Ellipse(1, 1, 11, 9);
        EXPECT_EQ(FirstDifferenceInWindow(bitmap, thin, 0, kFuchsia), "") << width;
    }
    TBitmap bitmap = MakeBitmap(5, 5, kFuchsia);
    TCanvas canvas(bitmap);
    // Half this width reaches far beyond the bitmap, so the short line must cover all 25 pixels
    // without an overflow on the way.
    SetRimPen(canvas, INT32_MAX);
    canvas.MoveTo(2, 2);
    canvas.LineTo(3, 2);
    for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 0; x < 5; ++x)
            EXPECT_EQ(At(bitmap, x, y), kRim) << x << "," << y;
    EXPECT_TRUE(SentinelsIntact(bitmap));
}

TEST(CanvasLayerTest, EmptyBitmapIsLeftAlone) {
    // A bitmap without size has no pixel memory. The calls must return without touching it, and
    // the null pointer at the end shows that none was allocated.
    TBitmap bitmap;
    TCanvas canvas(bitmap);
    canvas.FillRect({0, 0, 5, 5});
    canvas.Ellipse(0, 0, 5, 5);
    canvas.RoundRect(0, 0, 5, 5, 2, 2);
    canvas.Arc(0, 0, 5, 5, 0, 0, 5, 5);
    canvas.LineTo(5, 5);
    canvas.TextOut(0, 0, "8");
    EXPECT_EQ(bitmap.Bits(), nullptr);
}

// ---------------------------------------------------------------------------------------
// Text

TFont NumeralFont(int32_t size) {
    // Bold Arial, the style most of the text tests share. They vary the size and change single
    // fields afterwards.
    TFont font;
    font.Name = "Arial";
    font.Size = size;
    font.Bold = true;
    font.Color = 0x886000;
    return font;
}

TEST(TextMetricsTest, GrowWithTheSize) {
    // These tests measure and draw nothing, so the size of the bitmap does not matter.
    TBitmap bitmap = MakeBitmap(4, 4, kFuchsia);
    TCanvas canvas(bitmap);
    int32_t lastWidth = 0, lastHeight = 0;
    for (int32_t size : {8, 11, 18, 31, 63}) {
        canvas.Font = NumeralFont(size);
        const int32_t width = canvas.TextWidth("00"), height = canvas.TextHeight("00");
        // Strictly larger, so two sizes that fell back to the same font would fail.
        EXPECT_GT(width, lastWidth) << size;
        EXPECT_GT(height, lastHeight) << size;
        lastWidth = width;
        lastHeight = height;
    }
}

// Points are at 96 pixels per inch: 72 points make a 96-pixel em, and the cell of a sans
// face is a little taller than its em.
TEST(TextMetricsTest, PointsAreAt96PixelsPerInch) {
    TBitmap bitmap = MakeBitmap(4, 4, kFuchsia);
    TCanvas canvas(bitmap);
    canvas.Font = NumeralFont(72);
    EXPECT_GE(canvas.TextHeight("0"), 100);
    EXPECT_LE(canvas.TextHeight("0"), 116);
    // Digits are half an em wide or a little more.
    EXPECT_GE(canvas.TextWidth("0"), 48);
    EXPECT_LE(canvas.TextWidth("0"), 58);
}

TEST(TextMetricsTest, WidthAddsUpAndEmptyTextHasNone) {
    TBitmap bitmap = MakeBitmap(4, 4, kFuchsia);
    TCanvas canvas(bitmap);
    canvas.Font = NumeralFont(11);
    // One pixel of difference is allowed because each width is rounded to whole pixels by itself.
    EXPECT_NEAR(canvas.TextWidth("00"), 2 * canvas.TextWidth("0"), 1);
    EXPECT_EQ(canvas.TextWidth(""), 0);
}

// The program asks for Arial; the machine has the metric-compatible Liberation Sans.
TEST(TextMetricsTest, ArialHasTheMetricsOfLiberationSans) {
    TBitmap bitmap = MakeBitmap(4, 4, kFuchsia);
    TCanvas canvas(bitmap);
    canvas.Font = NumeralFont(20);
    canvas.Font.Name = "Liberation Sans";
    // Compares two widths from the same machine, so the test holds no pixel number of its own.
    // Digits and letters are both in the text, because a different face might agree in one of
    // them.
    const int32_t width = canvas.TextWidth("0123456789 was set for");
    canvas.Font.Name = "Arial";
    EXPECT_EQ(canvas.TextWidth("0123456789 was set for"), width);
}

TEST(TextMetricsTest, BoldChangesTheFont) {
    TBitmap bitmap = MakeBitmap(4, 4, kFuchsia);
    TCanvas canvas(bitmap);
    canvas.Font = NumeralFont(20);
    const int32_t bold = canvas.TextWidth("Tarnbell was set for");
    // Changes one field of the font in place. The next measurement must notice it and not reuse
    // the bold font.
    canvas.Font.Bold = false;
    EXPECT_LT(canvas.TextWidth("Tarnbell was set for"), bold);
}

// Differs from the ink 0x886000 in all three channels, so a blend of the two shows in each.
constexpr TColor kPaper = 0x30C050;

class TextOutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        bitmap = MakeBitmap(40, 32, kPaper);
        // The canvas refers to the bitmap, so the bitmap gets its contents first. It is also
        // declared before the canvas and is therefore destroyed after it.
        canvas = std::make_unique<TCanvas>(bitmap);
        canvas->Font = NumeralFont(14);
        width = canvas->TextWidth("58");
        height = canvas->TextHeight("58");
    }
    // The cell that TextOut may change: its top left corner is the given position and its size is
    // what the canvas measured. Right and bottom are excluded.
    bool InCell(int32_t x, int32_t y) const {
        return x >= kX && x < kX + width && y >= kY && y < kY + height;
    }
    static constexpr int32_t kX = 5;
    static constexpr int32_t kY = 4;
    TBitmap bitmap;
    std::unique_ptr<TCanvas> canvas;
    int32_t width = 0;
    int32_t height = 0;
};

// Each drawn pixel is the font colour laid over the paper by some coverage.
TEST_F(TextOutTest, ClearBrushDrawsGlyphsOverTheBackground) {
    canvas->Brush.Style = TBrushStyle::bsClear;
    canvas->TextOut(kX, kY, "58");
    const TColor ink = canvas->Font.Color;
    int32_t solid = 0, changed = 0;
    for (int32_t y = 0; y < bitmap.Height(); ++y)
        for (int32_t x = 0; x < bitmap.Width(); ++x) {
            const TColor c = At(bitmap, x, y);
            if (c == kPaper)
                continue;
            ++changed;
            solid += c == ink ? 1 : 0;
            EXPECT_TRUE(InCell(x, y)) << x << "," << y;
            for (int shift : {0, 8, 16}) {
                // A blend lies between paper and ink in each channel. For the lowest byte, 0x50 on
                // paper and 0x00 in ink, values from 0 to 0x50 are allowed, so one above that
                // would mean a wrong colour or an overflow.
                const int v = (c >> shift) & 0xFF, a = (kPaper >> shift) & 0xFF,
                          b = (ink >> shift) & 0xFF;
                EXPECT_GE(v, std::min(a, b)) << x << "," << y;
                EXPECT_LE(v, std::max(a, b)) << x << "," << y;
            }
        }
    // Some pixels must be covered fully. Without this, faint or absent glyphs would pass the
    // checks in the loop.
    EXPECT_GT(solid, 10);
    // Most of the cell stays paper: the glyphs' insides and the gaps between them.
    EXPECT_LT(changed, width * height / 2);
}

TEST_F(TextOutTest, SolidBrushFillsTheCell) {
    canvas->Brush.Style = TBrushStyle::bsSolid;
    canvas->Brush.Color = kWhite;
    canvas->TextOut(kX, kY, "58");
    int32_t white = 0;
    for (int32_t y = 0; y < bitmap.Height(); ++y)
        for (int32_t x = 0; x < bitmap.Width(); ++x) {
            const TColor c = At(bitmap, x, y);
            // Both directions at once: a pixel inside the cell must differ from the paper, one
            // outside must not.
            EXPECT_EQ(c != kPaper, InCell(x, y)) << x << "," << y;
            white += c == kWhite ? 1 : 0;
        }
    // The brush, not the ink, takes up most of the cell.
    EXPECT_GT(white, width * height / 2);
}

// Spaces have no ink: a clear brush leaves the bitmap alone, a solid one fills their cell.
TEST_F(TextOutTest, TextWithoutInkDrawsOnlyItsCell) {
    // The width is measured because a space has an advance although it has no ink. With a width of
    // 0 the second half of the test would mean nothing.
    const int32_t spaces = canvas->TextWidth("   ");
    ASSERT_GT(spaces, 0);
    canvas->Brush.Style = TBrushStyle::bsClear;
    canvas->TextOut(kX, kY, "   ");
    EXPECT_EQ(DrawnBounds(bitmap, kPaper).right, INT32_MIN);
    canvas->Brush.Style = TBrushStyle::bsSolid;
    canvas->Brush.Color = kWhite;
    canvas->TextOut(kX, kY, "   ");
    const Bounds b = DrawnBounds(bitmap, kPaper);
    EXPECT_EQ(b.left, kX);
    EXPECT_EQ(b.top, kY);
    // The cell may reach past the bitmap, so the expected edge is the nearer of the two. The
    // subtraction turns the exclusive edge into an inclusive one.
    EXPECT_EQ(b.right, std::min(kX + spaces, bitmap.Width()) - 1); // inclusive
    EXPECT_EQ(b.bottom, std::min(kY + height, bitmap.Height()) - 1);
}

TEST_F(TextOutTest, GlyphsSitInTheCellsTopLeftCorner) {
    canvas->Brush.Style = TBrushStyle::bsClear;
    canvas->TextOut(kX, kY, "58");
    const Bounds b = DrawnBounds(bitmap, kPaper);
    // A digit's ink starts just right of the cell's left edge and below its top (the
    // ascent holds room for accents), and ends above the descent.
    EXPECT_GE(b.left, kX);
    EXPECT_LE(b.left, kX + 2);
    EXPECT_GT(b.top, kY);
    // The upper third is a loose limit: it rules out digits drawn a line too low without tying the
    // test to the exact ascent of a font.
    EXPECT_LE(b.top, kY + height / 3);
    EXPECT_LT(b.bottom, kY + height - 1);
}

struct ClipCase {
    const char* name;
    int32_t x;
    int32_t y;
    TPixelFormat format;
};

class TextClipTest : public ::testing::TestWithParam<ClipCase> {};

// A 5 x 5 24-bit bitmap has one padding byte per row; 32-bit ones have alpha bytes.
TEST_P(TextClipTest, DrawsOnlyInsideTheBitmap) {
    const ClipCase c = GetParam();
    TBitmap bitmap = MakeBitmap(5, 5, kPaper, c.format);
    TCanvas canvas(bitmap);
    canvas.Font = NumeralFont(12);
    // Draws at the same place with both brushes, because glyphs and the filled cell both have to
    // be clipped. The padding and alpha bytes are checked here, not the colours.
    canvas.Brush.Style = TBrushStyle::bsClear;
    canvas.TextOut(c.x, c.y, "88");
    canvas.Brush.Style = TBrushStyle::bsSolid;
    canvas.TextOut(c.x, c.y, "88");
    EXPECT_TRUE(SentinelsIntact(bitmap));
}

// Half the cases cross an edge, and the last two lie at the ends of the number range, where adding
// the text's width or height to the position would overflow.
INSTANTIATE_TEST_SUITE_P(
    Positions, TextClipTest,
    ::testing::Values(ClipCase{"Inside", 0, 0, TPixelFormat::pf24bit},
                      ClipCase{"OverTopLeft", -6, -9, TPixelFormat::pf24bit},
                      ClipCase{"OverBottomRight", 3, 2, TPixelFormat::pf24bit},
                      ClipCase{"OverBottomRight32", 3, 2, TPixelFormat::pf32bit},
                      ClipCase{"Inside32", 0, -4, TPixelFormat::pf32bit},
                      ClipCase{"FarRight", INT32_MAX, INT32_MAX, TPixelFormat::pf24bit},
                      ClipCase{"FarLeft", INT32_MIN, INT32_MIN, TPixelFormat::pf24bit}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextClipShapeTest, FarOffTextDrawsNothing) {
    TBitmap bitmap = MakeBitmap(5, 5, kPaper);
    TCanvas canvas(bitmap);
    canvas.Font = NumeralFont(12);
    // The left edge still fits in 32 bits, but the right edge does not. A sum that wrapped to a
    // negative number could make the text seem to cover the bitmap.
    canvas.TextOut(INT32_MAX - 1, 0, "88");
    canvas.TextOut(INT32_MIN, 0, "88");
    canvas.TextOut(0, INT32_MAX, "88");
    EXPECT_EQ(DrawnBounds(bitmap, kPaper).right, INT32_MIN);
}

} // namespace
