// Faces on a scaled screen: drawn at device pixels and shown one to one. These tests hold
// at any device pixel ratio; ctest runs them also with QT_SCALE_FACTOR 2 and 1.5.
#include <QImage>

#include <gtest/gtest.h>

#include <string>

#include "app/windowlayout.h"
#include "layout/metrics.h"
#include "myimage/rounding.h"
#include "window_fixture.h"

namespace {

// A face to draw: its place in SizeLadder, the time set on it and whether it counts.
struct FaceCase {
    const char* name;
    int32_t sizeIndex;
    int32_t minutes; // set before the look; 0 leaves the face stopped at 0:00
    bool run;
};

const FaceCase kFaces[] = {
    {"smallest_stopped_at_zero", 0, 0, false},
    {"second_set_to_25_min", 1, 25, false},
    {"largest_running_47_min", 5, 47, true},
};

class DevicePixelsTest : public WindowTest, public ::testing::WithParamInterface<FaceCase> {};

TEST_P(DevicePixelsTest, FaceIsDrawnAtDevicePixelsAndShownOneToOne) {
    const FaceCase& c = GetParam();
    MakeWindow();
    SetClockSize(SizeLadder[c.sizeIndex], true, true);
    if (c.minutes != 0)
        SetTime(0, 0, c.minutes, 0);
    if (c.run)
        ClickRun(0);

    const qreal ratio = form->devicePixelRatioF();
    // The expected width in device pixels. At a ratio of 1.5 a clock of 172 gives 258, while an
    // odd size such as 137 gives 205.5 and needs the rounding.
    const int32_t device = myimage::Round(ClockSize * ratio);
    const TTimerSlot& slot = Slots[0];
    EXPECT_EQ(Metrics.Size, ClockSize) << "the layout keeps logical pixels";
    EXPECT_EQ(slot.ClockImage->width(), ClockSize);
    // These stop the test at once because the pixel loop below reads the face up to this width and
    // height.
    ASSERT_EQ(FaceMetrics.Size, device);
    ASSERT_EQ(slot.Face.Width, device);
    ASSERT_EQ(slot.Face.Height, device);
    EXPECT_EQ(slot.DigitBkgImage->Picture().Width(), device);
    EXPECT_EQ(slot.DigitBkgImage->Picture().Height(), FaceMetrics.DigitBkgHeight);
    // The widget's height is in whole logical pixels, so it is scaled back before it is compared
    // with the picture's device height.
    EXPECT_GE(slot.DigitBkgImage->height() * ratio, FaceMetrics.DigitBkgHeight)
        << "the digit background's bottom rim is cut off";

    const QImage shown = slot.ClockImage->grab().toImage();
    // The grab may be larger than the face, but not smaller, or the loop would read outside it.
    ASSERT_GE(shown.width(), device);
    ASSERT_GE(shown.height(), device);
    int32_t differing = 0;
    for (int32_t y = 0; y < device; ++y)
        for (int32_t x = 0; x < device; ++x) {
            const TColor c = myimage::ReadPixel(slot.Face, x, y);
            // TColor keeps red in its lowest byte and blue in its third, while qRgb takes red
            // first: 0x0000FF is pure red.
            const QRgb want = qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
            // Masks out the alpha byte and counts the differences, so a wrong face gives one
            // failure instead of thousands.
            differing += (shown.pixel(x, y) & 0xFFFFFF) != (want & 0xFFFFFF);
        }
    EXPECT_EQ(differing, 0) << "pixels of the shown face unlike the drawn one";
}

INSTANTIATE_TEST_SUITE_P(Faces, DevicePixelsTest, ::testing::ValuesIn(kFaces),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
