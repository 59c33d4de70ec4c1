#include "face/clockface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "app/sizepictures.h"
#include "face/dotsprites.h"
#include "face/faceskin.h"
#include "layout/metrics.h"
#include "myimage/draw.h"
#include "myimage/geometry.h"
#include "myimage/png.h"

using namespace myimage;

namespace {

constexpr TColor kSpiral = MakeColor(190, 221, 240);
constexpr TColor kHandFill = MakeColor(90, 204, 255);
constexpr TColor kMarkerOrange = MakeColor(234, 114, 46);
constexpr TColor kCurrentNumeral = MakeColor(234, 114, 46);
constexpr TColor kNumeral = MakeColor(0, 96, 136);

struct MinuteCase {
    int32_t remaining;
    int32_t secondsInHour;
    int32_t minuteIndex;
};

TEST(MinuteIndex, RoundsMinutesLeftUpAndFoldsSixty) {
    const MinuteCase cases[] = {
        {0, 0, 0},    {-5, 0, 0},     {-3700, 0, 0},    {1, 1, 1},       {60, 60, 1},
        {61, 61, 2},  {900, 900, 15}, {3540, 3540, 59}, {3541, 3541, 0}, {3599, 3599, 0},
        {3600, 0, 0}, {3601, 1, 1},   {18000, 0, 0},    {18059, 59, 1},  {25000, 3400, 57},
    };
    for (const MinuteCase& c : cases) {
        EXPECT_EQ(SecondsInHour(c.remaining), c.secondsInHour) << c.remaining;
        EXPECT_EQ(MinuteIndex(c.secondsInHour), c.minuteIndex) << c.remaining;
    }
}

class ClockFaceTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        BuildDotSprites();
        LoadPngResource(DotSheet, kDotSheetResourceId);
    }
    static void TearDownTestSuite() { FreePixelBuffer(DotSheet); }

    // The waiting alarm face refers to this test's picture, which goes with it.
    void TearDown() override { ForgetAlarmSkin(); }

    void UseSize(int32_t size) {
        RebuildSizePictures({hand_, white_, alarm_, digits_}, size, size);
        PrepareImageBuffer(clock_, face_, size);
    }

    // Renders a face and answers a copy of its pixels.
    std::vector<uint8_t> Render(int32_t remaining, bool counting, int32_t blink = 0) {
        BlinkLevel = blink;
        DrawClockFace({face_, remaining, counting, points_, &clock_});
        return {face_.Bits, face_.Bits + face_.ImageSize};
    }

    TColor At(int32_t x, int32_t y) const { return ReadPixel(face_, x, y); }

    // Renders a face step by step, the whole spiral stroked on the plain background.
    std::vector<uint8_t> RenderByStep(int32_t remaining, bool counting, int32_t blink = 0) {
        BlinkLevel = blink;
        const TClockFaceTarget slot{face_, remaining, counting, points_, nullptr};
        DrawFaceBackground(slot);
        DrawSpiral(slot);
        const int32_t seconds = SecondsInHour(remaining);
        const TRect hand = DrawHand(seconds, points_);
        KeyedCopy(face_, hand.Left, hand.Top, hand.Right - hand.Left, hand.Bottom - hand.Top,
                  HandLayer, hand.Left, hand.Top, kKeyColour);
        DrawMinuteDots(face_, MinuteIndex(seconds));
        DrawNumerals(face_, MinuteIndex(seconds));
        return {face_.Bits, face_.Bits + face_.ImageSize};
    }

    // Whether a spiral pixel lies within two pixels of the spiral point at angle t.
    bool SpiralNear(double t) const {
        const double r = FaceMetrics.SpiralPitch * t;
        const int32_t x = int32_t(std::lround(FaceMetrics.CenterX - r * std::sin(t)));
        const int32_t y = int32_t(std::lround(FaceMetrics.CenterY - r * std::cos(t)));
        for (int32_t dy = -2; dy <= 2; ++dy)
            for (int32_t dx = -2; dx <= 2; ++dx)
                if (At(x + dx, y + dy) == kSpiral)
                    return true;
        return false;
    }

    int32_t Count(TColor colour) const {
        int32_t n = 0;
        for (int32_t y = 0; y < face_.Height; ++y)
            for (int32_t x = 0; x < face_.Width; ++x)
                n += At(x, y) == colour;
        return n;
    }

    // Orange marker pixels within the marker's square around dot i.
    int32_t MarkerPixelsAtDot(int32_t i) const {
        const double a = i * 6 * std::numbers::pi / 180;
        TPoint p{FaceMetrics.CenterX, FaceMetrics.DotInset};
        RotatePoint(p, FaceMetrics.CenterX, FaceMetrics.CenterY, std::sin(a), std::cos(a));
        int32_t n = 0;
        const int32_t half = FaceMetrics.MarkerSize / 2;
        for (int32_t y = p.Y - half; y <= p.Y + half; ++y)
            for (int32_t x = p.X - half; x <= p.X + half; ++x)
                n += At(x, y) == kMarkerOrange;
        return n;
    }

    // Pixels of a colour around the place of numeral 5 x i.
    int32_t NumeralPixels(int32_t i, TColor colour) const {
        const double a = i * 30 * std::numbers::pi / 180;
        TPoint p{FaceMetrics.CenterX, FaceMetrics.NumeralInset};
        RotatePoint(p, FaceMetrics.CenterX, FaceMetrics.CenterY, std::sin(a), std::cos(a));
        const int32_t reach = FaceMetrics.NumeralFontSize * 2 / 3; // clear of the dots
        int32_t n = 0;
        for (int32_t y = p.Y - reach; y <= p.Y + reach; ++y)
            for (int32_t x = p.X - reach; x <= p.X + reach; ++x)
                n += At(x, y) == colour;
        return n;
    }

    TPictureHolder hand_, white_, alarm_, digits_, clock_;
    TPixelBuffer face_;
    THandPoints points_{};
};

TEST_F(ClockFaceTest, StoppedAtZeroShowsNoSpiralAndAnUprightHand) {
    UseSize(388);
    Render(0, false);
    EXPECT_EQ(Count(kSpiral), 0);
    const int32_t length = int32_t(std::nearbyint(388 * 0.318181818));
    EXPECT_EQ(points_[2], (TPoint{FaceMetrics.CenterX, FaceMetrics.CenterY - length}))
        << "tip at 12";
    EXPECT_GT(MarkerPixelsAtDot(0), 0) << "dot 0 marked";
    EXPECT_EQ(MarkerPixelsAtDot(30), 0);
    EXPECT_GT(Count(kHandFill), 0);
}

TEST_F(ClockFaceTest, OneHourIsOneFullOuterTurn) {
    UseSize(388);
    Render(3600, true);
    constexpr double kTurns = 10 * std::numbers::pi;
    for (double quarter : {0.25, 0.5, 0.75, 0.9})
        EXPECT_TRUE(SpiralNear(kTurns - quarter * 2 * std::numbers::pi)) << quarter;
    EXPECT_FALSE(SpiralNear(kTurns - 2 * std::numbers::pi - 0.5 * std::numbers::pi))
        << "nothing on the second turn";
    EXPECT_EQ(points_[2].X, FaceMetrics.CenterX) << "hand upright";
    EXPECT_GT(MarkerPixelsAtDot(0), 0);
}

TEST_F(ClockFaceTest, QuarterHourIsAQuarterTurnWithTheHandAtThree) {
    UseSize(388);
    Render(900, true);
    constexpr double kTurns = 10 * std::numbers::pi;
    EXPECT_TRUE(SpiralNear(kTurns - 0.25 * std::numbers::pi)) << "half past twelve and three";
    EXPECT_FALSE(SpiralNear(kTurns - std::numbers::pi)) << "nothing at six";
    const int32_t length = int32_t(std::nearbyint(388 * 0.318181818));
    EXPECT_NEAR(points_[2].X, FaceMetrics.CenterX + length, 1);
    EXPECT_NEAR(points_[2].Y, FaceMetrics.CenterY, 1);
    EXPECT_GT(MarkerPixelsAtDot(15), 0);
    EXPECT_EQ(MarkerPixelsAtDot(0), 0);
    EXPECT_GT(NumeralPixels(3, kCurrentNumeral), 10) << "15 in orange";
    EXPECT_EQ(NumeralPixels(3, kNumeral), 0);
    EXPECT_EQ(NumeralPixels(0, kCurrentNumeral), 0);
    EXPECT_GT(NumeralPixels(0, kNumeral), 10) << "0 in dark blue";
}

TEST_F(ClockFaceTest, SmallFacesDrawTheSpiralInDots) {
    UseSize(172);
    ASSERT_LE(FaceMetrics.SpiralPenWidth, 2);
    Render(900, true);
    constexpr double kTurns = 10 * std::numbers::pi;
    EXPECT_TRUE(SpiralNear(kTurns - 0.25 * std::numbers::pi));
    EXPECT_FALSE(SpiralNear(kTurns - std::numbers::pi));
}

TEST_F(ClockFaceTest, FiveHoursAndMoreDrawTheSameSpiral) {
    UseSize(388);
    const auto fiveHours = Render(18000, true);
    EXPECT_TRUE(SpiralNear(2.5 * std::numbers::pi)) << "the spiral winds in to the last turn";
    EXPECT_EQ(Render(21600, true), fiveHours) << "held at five hours";
    const auto fourHours = Render(14400, true);
    EXPECT_NE(fourHours, fiveHours);
}

// A frame that copies a kept picture with the dots, numerals and most of the spiral on
// it, and draws the rest of the spiral and the hand, has the pixels of a face drawn step
// by step: over five hours of frames, from two timers taking turns, ringing at every
// level, and across changes of size (the smallest faces, whose spiral and numerals come
// close, draw every step).
TEST_F(ClockFaceTest, KeptPicturesGiveTheFramesDrawnStepByStep) {
    for (int32_t size : {388, 1000, 215, 172, 388}) {
        UseSize(size);
        const int32_t step = size == 1000 ? 1013 : 197;
        for (int32_t remaining = 18000; remaining > 0; remaining -= step) {
            for (int32_t other : {remaining, 18000 - remaining}) {
                const bool counting = other % 2 == 0;
                // The second before, most often from the same kept picture, makes it.
                Render(other + 1, counting);
                const auto expected = RenderByStep(other, counting);
                for (int frame = 0; frame < 2; ++frame)
                    ASSERT_EQ(Render(other, counting), expected) << size << " " << other;
            }
        }
        int32_t ringing = -7;
        for (int32_t blink : {-80, 0, 30, 100, 180, 30, 100, 30}) {
            --ringing;
            ASSERT_EQ(Render(ringing, true, blink), RenderByStep(ringing, true, blink))
                << size << " " << blink;
        }
    }
}

// A face that does not tick but is drawn on and on (stopped, paused, or ringing while the
// second stands) is copied from a kept picture from its third frame: every frame keeps
// the pixels of the face drawn step by step.
TEST_F(ClockFaceTest, RestingFaceDrawnOnAndOnKeepsItsPixels) {
    struct Resting {
        int32_t size, remaining;
        bool counting;
        int32_t blink;
    };
    for (const Resting& face :
         {Resting{388, 0, false, 0}, Resting{1000, 0, false, 0}, Resting{388, 1234, false, 0},
          Resting{215, 4000, false, 0}, Resting{388, -3, true, 60}, Resting{1000, -3, true, 100}}) {
        UseSize(face.size);
        const auto expected = RenderByStep(face.remaining, face.counting, face.blink);
        for (int frame = 0; frame < 5; ++frame)
            ASSERT_EQ(Render(face.remaining, face.counting, face.blink), expected)
                << face.size << " " << face.remaining << " frame " << frame;
    }
}

// The first frames of a face paint its background in place, later ones copy a kept
// picture; over whatever the face held before, both leave the same pixels, at every level.
TEST_F(ClockFaceTest, BackgroundPaintedInPlaceIsTheKeptOne) {
    for (int32_t size : {172, 388}) {
        UseSize(size);
        for (int32_t blink : {0, 40, 100}) {
            BlinkLevel = blink;
            std::vector<std::vector<uint8_t>> frames;
            for (uint8_t before : {0x00, 0xFF, 0x5A, 0xA5}) {
                std::memset(face_.Bits, before, size_t(face_.ImageSize));
                DrawFaceBackground({face_, -5, true, points_, nullptr});
                frames.emplace_back(face_.Bits, face_.Bits + face_.ImageSize);
            }
            for (size_t frame = 1; frame < frames.size(); ++frame)
                ASSERT_EQ(frames[frame], frames[0]) << size << " " << blink << " " << frame;
        }
    }
}

TEST_F(ClockFaceTest, RingingFaceBlendsTheAlarmByClampedLevel) {
    UseSize(388);
    const auto plain = Render(0, false);
    EXPECT_EQ(Render(0, true, -80), plain) << "level below 0 shows the white face";
    const auto full = Render(-5, true, 100);
    EXPECT_EQ(Render(-5, true, 180), full) << "level above 100 is the red face";
    EXPECT_NE(full, plain);
    const auto half = Render(-5, true, 50);
    EXPECT_NE(half, plain);
    EXPECT_NE(half, full);
    // A paused or stopped face at zero never blends, whatever the level.
    EXPECT_EQ(Render(0, false, 100), plain);
}

// The alarm face is drawn when a face first rings, and the ringing face comes out as it
// would with the alarm face drawn beforehand.
TEST_F(ClockFaceTest, AlarmFaceWaitsForTheFirstRingingFace) {
    UseSize(172);
    EXPECT_EQ(FaceAlarm.Bits, nullptr);
    Render(600, true);
    Render(0, true, -10);
    EXPECT_EQ(FaceAlarm.Bits, nullptr) << "a face that shows no red needs no alarm face";
    const auto ringing = Render(-5, true, 60);
    EXPECT_EQ(FaceAlarm.Width, 172);
    EXPECT_EQ(FaceAlarm.Bits, alarm_.Picture().Bits());

    TPictureHolder drawnBefore;
    DrawFaceSkin(drawnBefore, 172, true);
    AttachBitmap(drawnBefore.Picture(), FaceAlarm);
    EXPECT_EQ(Render(-5, true, 60), ringing);

    UseSize(215);
    EXPECT_EQ(FaceAlarm.Bits, nullptr) << "another size waits again";
    Render(-5, true, 60);
    EXPECT_EQ(FaceAlarm.Width, 215);
    ForgetAlarmSkin();
    EXPECT_EQ(FaceAlarm.Bits, nullptr);
}

// Start-up draws the shared pictures ahead on a thread of their own: the layout that takes
// them shows the pictures it would have drawn itself, and a layout at another size draws
// its own. Those of the size asked for come when taken, not before.
TEST_F(ClockFaceTest, PicturesDrawnAheadAreTheOnesTheLayoutWouldDrawAndOnlyAtTheirSize) {
    const auto bytes = [](const TPictureHolder& holder) {
        const TBitmap& b = holder.Picture();
        return std::vector<uint8_t>(b.Bits(), b.Bits() + size_t(b.Stride()) * b.Height());
    };
    struct Case {
        int32_t ahead;
        int32_t size;
    };
    for (const Case c : {Case{172, 172}, Case{406, 406}, Case{215, 406}, Case{406, 215}}) {
        UseSize(c.size);
        const auto white = bytes(white_), digits = bytes(digits_), hand = bytes(hand_);
        DrawSizePicturesAhead(c.ahead);
        UseSize(c.size);
        EXPECT_EQ(SizePicturesComing(c.size), c.ahead == c.size) << c.ahead << " " << c.size;
        TakeSizePictures();
        EXPECT_FALSE(SizePicturesComing(c.size));
        EXPECT_EQ(white_.Picture().Width(), c.size) << c.ahead << " " << c.size;
        EXPECT_EQ(bytes(white_), white) << c.ahead << " " << c.size;
        EXPECT_EQ(bytes(digits_), digits) << c.ahead << " " << c.size;
        EXPECT_EQ(bytes(hand_), hand) << c.ahead << " " << c.size;
        EXPECT_EQ(FaceWhite.Bits, white_.Picture().Bits());
        EXPECT_EQ(DigitBackground.Bits, digits_.Picture().Bits());
        EXPECT_EQ(HandLayer.Bits, hand_.Picture().Bits());
    }
}

TEST_F(ClockFaceTest, RefreshesTheClockImage) {
    struct Counting : TPictureHolder {
        int refreshes = 0;
        void Refresh() override { ++refreshes; }
    } image;
    UseSize(172);
    DrawClockFace({face_, 10, true, points_, &image});
    EXPECT_EQ(image.refreshes, 1);
}

// Sizes where the hand's pen changes width, and the smallest and largest faces.
std::vector<int32_t> HandSizes() {
    std::vector<int32_t> sizes{172};
    TLayoutMetrics before, m;
    BuildDotSprites();
    ComputeLayoutMetrics(before, 172);
    for (int32_t s = 173; s <= 1000; ++s) {
        ComputeLayoutMetrics(m, s);
        if (m.HandPenWidth != before.HandPenWidth) {
            sizes.push_back(s - 1);
            sizes.push_back(s);
        }
        before = m;
    }
    return sizes;
}

// A gap in the hand's outline lets the fill flood the whole layer: for every second of
// the hour the filled area must stay near the hand's own area.
TEST_F(ClockFaceTest, HandOutlineIsClosedAtEverySecond) {
    for (int32_t size : HandSizes()) {
        UseSize(size);
        const double h = (size / 10) / 2;
        const double length = std::nearbyint(size * 0.318181818);
        const double area = 2 * h * length + std::numbers::pi * h * h / 2;
        int32_t worst = 0;
        for (int32_t second = 0; second < 3600; ++second) {
            const TRect box = DrawHand(second, points_);
            int32_t filled = 0;
            for (int32_t y = box.Top; y < box.Bottom; ++y) {
                const uint8_t* p = PixelAddress(HandLayer, box.Left, y);
                for (int32_t x = box.Left; x < box.Right; ++x, p += 3)
                    filled += PixelColor(p) == kHandFill;
            }
            ASSERT_LT(filled, 1.5 * area)
                << "fill leaked at size " << size << ", second " << second;
            ASSERT_GT(filled, 0.5 * area)
                << "hand not filled at size " << size << ", second " << second;
            worst = std::max(worst, filled);
        }
        RecordProperty("size" + std::to_string(size), worst);
    }
}

// Key-coloured pixels of the hand layer whose centres lie inside the outline's polygon
// P0..P4 (through the points' pixel centres), counted row by row.
int32_t HolesInsideOutline(const THandPoints& p) {
    int32_t top = p[0].Y, bottom = p[0].Y;
    for (const TPoint& q : p) {
        top = std::min(top, q.Y);
        bottom = std::max(bottom, q.Y);
    }
    int32_t holes = 0;
    for (int32_t y = top; y <= bottom; ++y) {
        const double yc = y + 0.5;
        double from = INFINITY, to = -INFINITY;
        for (size_t i = 0; i < p.size(); ++i) {
            const TPoint& a = p[i];
            const TPoint& b = p[(i + 1) % p.size()];
            if ((a.Y + 0.5 <= yc) == (b.Y + 0.5 <= yc))
                continue;
            const double x = a.X + 0.5 + (yc - a.Y - 0.5) * (b.X - a.X) / double(b.Y - a.Y);
            from = std::min(from, x);
            to = std::max(to, x);
        }
        // The polygon is convex: one run per row, pixel centres strictly inside it.
        for (int32_t x = int32_t(std::floor(from)); x + 0.5 < to; ++x)
            holes += x + 0.5 > from && ReadPixel(HandLayer, x, y) == kKeyColour;
    }
    return holes;
}

// Where the two wide strokes at the tip nearly meet they once closed off a background
// pixel that the fill could not reach, and the face showed through the hand.
TEST_F(ClockFaceTest, HandKeepsNoBackgroundInsideAtEverySecond) {
    for (int32_t size : {301, 600, 669, 700, 834}) {
        UseSize(size);
        for (int32_t second = 0; second < 3600; ++second) {
            DrawHand(second, points_);
            ASSERT_EQ(HolesInsideOutline(points_), 0) << "size " << size << ", second " << second;
        }
    }
}

// On the rows between the base and the shoulders an upright hand mirrors about its axis,
// the line between columns CenterX - 1 and CenterX: the sides meet the tail's arc without
// a step for every pen width.
TEST_F(ClockFaceTest, UprightHandMirrorsAboutItsAxis) {
    // Pens 1, 2, 3, 4, 5 and 6, at both ends of each band of sizes.
    for (int32_t size : {172, 299, 300, 499, 500, 699, 700, 899, 900, 999, 1000}) {
        UseSize(size);
        const TRect box = DrawHand(0, points_);
        const int32_t cx = Metrics.CenterX;
        // The columns whose mirror images lie in the repainted box too.
        const int32_t left = std::max(box.Left, 2 * cx - box.Right);
        const int32_t right = std::min(box.Right, 2 * cx - box.Left);
        for (int32_t y = points_[1].Y + 1; y <= points_[0].Y; ++y)
            for (int32_t x = left; x < right; ++x)
                ASSERT_EQ(ReadPixel(HandLayer, x, y), ReadPixel(HandLayer, 2 * cx - 1 - x, y))
                    << "size " << size << " (pen " << Metrics.HandPenWidth << "), row " << y
                    << ", column " << x;
    }
}

} // namespace
