/*
 * Draws the clock faces and the digit background at several sizes and reads pixels back to check
 * rim, shading and key colour. Each test first builds the dot sprites and fills the shared Metrics
 * for its size, then draws into a picture holder and reads it through a pixel buffer attached to
 * the holder's bitmap. DrawDigitBackground is given no size, so its result depends on Metrics
 * being set beforehand.
 */
#include "face/faceskin.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "face/dotsprites.h"
#include "layout/metrics.h"

using namespace myimage;

namespace {

constexpr TColor kPaleGrey = MakeColor(240, 240, 236);
constexpr TColor kBrightWhite = MakeColor(255, 255, 255);
constexpr TColor kPink = MakeColor(255, 168, 168);
constexpr TColor kBlush = MakeColor(255, 236, 236);
// Two steps below full white, so the brightest point of the digit background can be told from fill
// that the gradient never reached.
constexpr TColor kHighlight = MakeColor(253, 253, 253);

struct SkinCase {
    int32_t size;
    int32_t penWidth;
};

class FaceSkinTest : public ::testing::TestWithParam<SkinCase> {
  protected:
    void SetUp() override {
        BuildDotSprites();
        ComputeLayoutMetrics(Metrics, GetParam().size);
        // The cases are chosen for their pen widths. If the metrics change and a size gets another
        // pen, this fails before the test body runs, so no case quietly loses its purpose.
        ASSERT_EQ(Metrics.FacePenWidth, GetParam().penWidth);
    }
    // The buffer refers to the holder's bitmap, so callers keep the holder alive while they read
    // and do not free the buffer themselves.
    TPixelBuffer Bind(TPictureHolder& holder) {
        TPixelBuffer b;
        AttachBitmap(holder.Picture(), b);
        return b;
    }
};

// The rim reaches the edge of the picture, and only fuchsia or rim lie on the edges.
void ExpectRimTouchesEdgesFromInside(const TPixelBuffer& b) {
    const int32_t cx = b.Width / 2, cy = b.Height / 2;
    EXPECT_EQ(ReadPixel(b, cx, 0), kRimColour);
    EXPECT_EQ(ReadPixel(b, cx, b.Height - 1), kRimColour);
    EXPECT_EQ(ReadPixel(b, 0, cy), kRimColour);
    EXPECT_EQ(ReadPixel(b, b.Width - 1, cy), kRimColour);
    for (int32_t x = 0; x < b.Width; ++x)
        for (int32_t y : {0, b.Height - 1}) {
            const TColor c = ReadPixel(b, x, y);
            // A failed assertion leaves only this helper, and the calling test goes on with its
            // own checks.
            ASSERT_TRUE(c == kKeyColour || c == kRimColour) << x << "," << y;
        }
    for (int32_t y = 0; y < b.Height; ++y)
        for (int32_t x : {0, b.Width - 1}) {
            const TColor c = ReadPixel(b, x, y);
            ASSERT_TRUE(c == kKeyColour || c == kRimColour) << x << "," << y;
        }
}

// The first pixel inside the rim, walking from the top edge down the centre column.
TColor FirstInsideFromTop(const TPixelBuffer& b, int32_t x) {
    // The first loop passes the key colour outside the circle and ends at once if the rim starts
    // on the edge. The second crosses the rim whatever its pen width, so the result is the first
    // pixel of the fill.
    int32_t y = 0;
    while (y < b.Height && ReadPixel(b, x, y) != kRimColour)
        ++y;
    while (y < b.Height && ReadPixel(b, x, y) == kRimColour)
        ++y;
    return ReadPixel(b, x, y);
}

// The same walk from the right edge leftwards along a row, which finds the fill at 3 o'clock.
TColor FirstInsideFromRight(const TPixelBuffer& b, int32_t y) {
    int32_t x = b.Width - 1;
    while (x >= 0 && ReadPixel(b, x, y) != kRimColour)
        --x;
    while (x >= 0 && ReadPixel(b, x, y) == kRimColour)
        --x;
    return ReadPixel(b, x, y);
}

TEST_P(FaceSkinTest, FacesKeepRimInsideAndShadeByAngle) {
    struct Face {
        bool alarm;
        TColor twelve, three;
    };
    for (const Face& f : {Face{false, kPaleGrey, kBrightWhite}, Face{true, kPink, kBlush}}) {
        TPictureHolder holder;
        DrawFaceSkin(holder, Metrics.Size, f.alarm);
        const TPixelBuffer b = Bind(holder);
        ASSERT_EQ(b.Width, Metrics.Size);
        ASSERT_EQ(b.BytesPerPixel, 3);
        // Names the face in each failure message, including those raised in the helper, which look
        // alike for both faces.
        SCOPED_TRACE(f.alarm ? "alarm face" : "white face");
        for (auto [x, y] :
             {std::pair{0, 0}, {b.Width - 1, 0}, {0, b.Height - 1}, {b.Width - 1, b.Height - 1}})
            EXPECT_EQ(ReadPixel(b, x, y), kKeyColour) << "corner " << x << "," << y;
        ExpectRimTouchesEdgesFromInside(b);
        // The exact white fill took the gradient: darkest at 12, lightest at 3 o'clock.
        EXPECT_EQ(FirstInsideFromTop(b, Metrics.CenterX), f.twelve);
        EXPECT_EQ(FirstInsideFromRight(b, Metrics.CenterY), f.three);
        EXPECT_EQ(ReadPixel(b, Metrics.CenterX, Metrics.CenterY), f.twelve) << "centre: angle 0";
    }
}

TEST_P(FaceSkinTest, DigitBackgroundHasGreyEndsAndHighlights) {
    TPictureHolder holder;
    DrawDigitBackground(holder);
    const TPixelBuffer b = Bind(holder);
    ASSERT_EQ(b.Width, Metrics.Size);
    ASSERT_EQ(b.Height, Metrics.DigitBkgHeight);
    EXPECT_EQ(ReadPixel(b, 0, 0), kKeyColour);
    EXPECT_EQ(ReadPixel(b, b.Width - 1, b.Height - 1), kKeyColour);
    // The box starts at half the pen width on the top and left: an even pen leaves one
    // fuchsia row and column there, never more.
    const int32_t mx = b.Width / 2, my = b.Height / 2;
    const std::pair<const char*, std::vector<TColor>> edges[] = {
        {"top", {ReadPixel(b, mx, 0), ReadPixel(b, mx, 1)}},
        {"bottom", {ReadPixel(b, mx, b.Height - 1), ReadPixel(b, mx, b.Height - 2)}},
        {"left", {ReadPixel(b, 0, my), ReadPixel(b, 1, my)}},
        {"right", {ReadPixel(b, b.Width - 1, my), ReadPixel(b, b.Width - 2, my)}},
    };
    for (const auto& [name, pixels] : edges) {
        // One fuchsia pixel at the edge is skipped. If the second is fuchsia too, it becomes the
        // compared colour and the check fails, so a margin of two is caught.
        const TColor first = pixels[0] == kKeyColour ? pixels[1] : pixels[0];
        EXPECT_EQ(first, kRimColour) << name << " edge";
    }
    const int32_t y = b.Height / 2;
    for (int32_t x = 0; x < b.Width; ++x) {
        const TColor c = ReadPixel(b, x, y);
        if (c == kRimColour || c == kKeyColour)
            continue;
        const double t = double(x) / b.Width;
        // The outer 3 percent at each end must be flat grey. At width 388 that covers columns up
        // to 11 and from 377 on, apart from the rim and key pixels skipped above.
        if (t <= 0.03 || t >= 0.97) {
            EXPECT_EQ(c, kPaleGrey) << "x=" << x;
        }
        EXPECT_NE(c, kBrightWhite) << "white left at x=" << x;
    }
    // Only an even width has a column at exactly half: 194 of 388. At width 215, column 107 lies
    // slightly left of the middle, so the peak colour is not demanded there.
    if (b.Width % 2 == 0) {
        EXPECT_EQ(ReadPixel(b, b.Width / 2, y), kHighlight);
    }
}

INSTANTIATE_TEST_SUITE_P(PenWidths, FaceSkinTest,
                         ::testing::Values(SkinCase{172, 1}, SkinCase{215, 1}, SkinCase{388, 2},
                                           SkinCase{600, 3}, SkinCase{1000, 12}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, and must
                             // differ between cases. The size makes them unique, as in S388_pen2.
                             char name[32];
                             std::snprintf(name, sizeof name, "S%d_pen%d", info.param.size,
                                           info.param.penWidth);
                             return std::string(name);
                         });

// A circle looks the same from every side: pixel (x, y) of the face is rim exactly when
// (y, x) is. Even sizes once drew longer runs at 3 and 9 o'clock than at 12 and 6.
TEST(FaceSkinRimTest, IsSymmetricAcrossTheDiagonal) {
    const int32_t sizes[] = {172, 200, 215, 250, 258, 298, 299, 300, 388, 600, 1000};
    BuildDotSprites();
    for (int32_t size : sizes) {
        ComputeLayoutMetrics(Metrics, size);
        TPictureHolder holder;
        DrawFaceSkin(holder, size, false);
        TPixelBuffer b;
        AttachBitmap(holder.Picture(), b);
        int32_t rim = 0;
        // Visits only pixels below the diagonal, so each mirrored pair is compared once and the
        // diagonal, which mirrors onto itself, is left out.
        for (int32_t y = 0; y < size; ++y)
            for (int32_t x = 0; x < y; ++x) {
                const bool here = ReadPixel(b, x, y) == kRimColour;
                ASSERT_EQ(here, ReadPixel(b, y, x) == kRimColour)
                    << "size " << size << ": (" << x << ", " << y << ") against (" << y << ", " << x
                    << ")";
                rim += here;
            }
        // A picture without a rim would pass the comparison trivially. Half of a circle's outline
        // has about 1.4 times the size in pixels even at one pixel thick, so a complete rim clears
        // this bound.
        EXPECT_GT(rim, size) << "size " << size << ": no rim below the diagonal";
    }
}

} // namespace
