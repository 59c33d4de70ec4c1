/*
 * Checks that the default metrics describe a usable screen, and that a replacement answers until
 * it is taken out again. The replacement lives on the test's stack, so it has to be put back
 * before the test returns.
 */
#include "platform/screenmetrics.h"

#include <gtest/gtest.h>

namespace {

TEST(ScreenMetricsTest, QtMetricsDescribeAUsableScreen) {
    const TScreenMetrics& screen = ScreenMetrics();
    const TRect area = screen.WorkArea();
    EXPECT_GT(area.Right - area.Left, 0);
    EXPECT_GT(area.Bottom - area.Top, 0);
    EXPECT_LE(area.Bottom - area.Top, screen.ScreenHeight());
    EXPECT_LE(area.Right - area.Left, screen.ScreenWidth());
    EXPECT_GT(screen.CaptionHeight(), 0);
    EXPECT_GE(screen.FrameHeight(), 0);
    EXPECT_GT(screen.MenuHeight(), 0);
}

class TinyScreen : public TScreenMetrics {
  public:
    TRect WorkArea() const override { return {0, 0, 640, 400}; }
    TPoint ScreenOrigin() const override { return {}; }
    int32_t ScreenWidth() const override { return 640; }
    int32_t ScreenHeight() const override { return 480; }
    int32_t CaptionHeight() const override { return 22; }
    int32_t FrameHeight() const override { return 4; }
    int32_t MenuHeight() const override { return 20; }
};

TEST(ScreenMetricsTest, ReplacementIsUsedUntilPutBack) {
    TinyScreen tiny;
    // The call returns the replacement that was in force; nullptr means there was none, and
    // passing nullptr brings the default back.
    EXPECT_EQ(ReplaceScreenMetrics(&tiny), nullptr);
    EXPECT_EQ(ScreenMetrics().ScreenHeight(), 480);
    EXPECT_EQ(ReplaceScreenMetrics(nullptr), &tiny);
    EXPECT_NE(&ScreenMetrics(), &tiny);
}

} // namespace
