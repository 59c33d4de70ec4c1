/*
 * Checks the layout numbers computed from a clock size, with most attention to sizes where
 * rounding or a special rule decides the result. The dot table is built before each fixture test,
 * and metrics are then computed into a local record, so sizes can be compared without touching
 * shared layout state. Tables cover single fields, while loops cover the numeral size and the row
 * width over whole ranges. The window-height conversions are tested without the fixture, as plain
 * functions.
 */
#include "layout/metrics.h"

#include <gtest/gtest.h>

#include <cmath>

#include "layout/spritetable.h"

namespace {

class MetricsTest : public ::testing::Test {
  protected:
    // The dot and marker fields are taken from the sprite table, so it must exist before the first
    // metrics are computed.
    void SetUp() override { BuildDotSprites(); }
    TLayoutMetrics At(int32_t size) {
        TLayoutMetrics m;
        ComputeLayoutMetrics(m, size);
        return m;
    }
};

TEST_F(MetricsTest, SmallestSizeKeepsEveryScaledConstant) {
    const TLayoutMetrics m = At(172);
    // Each pair is the computed value, then the expected one. At 172 the scale is 1, so the scaled
    // constants appear as they are. The sums can be followed here: 15 + 172 + 15 + 165 + 15 is the
    // form height of 382, and the banner's 57 makes it 439.
    const std::pair<const char*, std::pair<int32_t, int32_t>> fields[] = {
        {"PanelBottomPad", {m.PanelBottomPad, 6}},
        {"DigitBkgHeight", {m.DigitBkgHeight, 41}},
        {"DigitBkgCorner", {m.DigitBkgCorner, 10}},
        {"DigitFontSize", {m.DigitFontSize, 18}},
        {"RunButtonGap", {m.RunButtonGap, 23}},
        {"RunButtonWidth", {m.RunButtonWidth, 80}},
        {"RunButtonHeight", {m.RunButtonHeight, 32}},
        {"RunButtonFontSize", {m.RunButtonFontSize, 14}},
        {"LabelMargin", {m.LabelMargin, 8}},
        {"SetLabelGap", {m.SetLabelGap, 18}},
        {"SetLabelHeight", {m.SetLabelHeight, 17}},
        {"SetLabelFontSize", {m.SetLabelFontSize, 11}},
        {"CommentLabelGap", {m.CommentLabelGap, 8}},
        {"CommentLabelHeight", {m.CommentLabelHeight, 20}},
        {"CommentLabelFontSize", {m.CommentLabelFontSize, 11}},
        {"MuteRightMargin", {m.MuteRightMargin, 8}},
        {"MuteTop", {m.MuteTop, 8}},
        {"MuteFontSize", {m.MuteFontSize, 8}},
        {"BannerHeight", {m.BannerHeight, 57}},
        {"PanelHeight", {m.PanelHeight, 165}},
        {"MarginX", {m.MarginX, 15}},
        {"MarginY", {m.MarginY, 15}},
        {"FormHeight", {m.FormHeight, 382}},
        {"FormHeightWithBanner", {m.FormHeightWithBanner, 439}},
        {"CenterX", {m.CenterX, 86}},
        {"CenterY", {m.CenterY, 86}},
        {"FacePenWidth", {m.FacePenWidth, 1}},
        {"DotIndex", {m.DotIndex, 2}},
        {"DotSize", {m.DotSize, 2}},
        {"DotSheetX", {m.DotSheetX, 4}},
        {"MarkerSize", {m.MarkerSize, 4}},
        {"MarkerSheetX", {m.MarkerSheetX, 5}},
        {"DotInset", {m.DotInset, 5}},
        {"NumeralFontSize", {m.NumeralFontSize, 11}},
        {"NumeralInset", {m.NumeralInset, 18}},
        {"HandPenWidth", {m.HandPenWidth, 1}},
        {"SpiralPenWidth", {m.SpiralPenWidth, 2}},
        {"PanelGap", {m.PanelGap, 15}},
        {"PanelWidth", {m.PanelWidth, 172}},
    };
    for (const auto& [name, values] : fields)
        EXPECT_EQ(values.first, values.second) << name;
    EXPECT_DOUBLE_EQ(m.Scale, 1.0);
    // This is 172 * 0.01045, the factor for small clocks.
    EXPECT_DOUBLE_EQ(m.SpiralPitch, 1.7974);
    EXPECT_DOUBLE_EQ(m.SpiralStep, 0.15);
}

// The pointer to member lets one table check different fields at different sizes.
struct HalfCase {
    int32_t size;
    const char* field;
    int32_t TLayoutMetrics::*member;
    int32_t expected;
};

// Scaled halves go to the even neighbour.
TEST_F(MetricsTest, ScaledHalvesRoundToEven) {
    // 215 is 1.25 times 172 and 301 is 1.75 times, which puts several constants exactly on a half:
    // 6 becomes 7.5 and goes to 8, while 10 becomes 12.5 and goes to 12. Rounding halves upwards
    // would break the second. The rows for 999 and 1000 show that the hand's pen width jumps from
    // 5 to 6 at exactly 1000.
    const HalfCase cases[] = {
        {215, "PanelBottomPad 7.5", &TLayoutMetrics::PanelBottomPad, 8},
        {215, "DigitBkgCorner 12.5", &TLayoutMetrics::DigitBkgCorner, 12},
        {215, "DigitFontSize 22.5", &TLayoutMetrics::DigitFontSize, 22},
        {215, "RunButtonFontSize 17.5", &TLayoutMetrics::RunButtonFontSize, 18},
        {215, "SetLabelGap 22.5", &TLayoutMetrics::SetLabelGap, 22},
        {215, "PanelHeight", &TLayoutMetrics::PanelHeight, 206},
        {215, "FormHeight", &TLayoutMetrics::FormHeight, 475},
        {215, "FormHeightWithBanner", &TLayoutMetrics::FormHeightWithBanner, 546},
        {301, "PanelBottomPad 10.5", &TLayoutMetrics::PanelBottomPad, 10},
        {301, "DigitBkgCorner 17.5", &TLayoutMetrics::DigitBkgCorner, 18},
        {301, "RunButtonFontSize 24.5", &TLayoutMetrics::RunButtonFontSize, 24},
        // The extended constant for 0.063 lies just below it: 31.5 - epsilon.
        {500, "NumeralFontSize", &TLayoutMetrics::NumeralFontSize, 31},
        {388, "FacePenWidth", &TLayoutMetrics::FacePenWidth, 2},
        {1000, "FacePenWidth override", &TLayoutMetrics::FacePenWidth, 12},
        {1000, "HandPenWidth override", &TLayoutMetrics::HandPenWidth, 6},
        {1000, "SpiralPenWidth override", &TLayoutMetrics::SpiralPenWidth, 22},
        {1000, "DotIndex clamped to 13", &TLayoutMetrics::DotIndex, 13},
        {1000, "DotSize from entry 13", &TLayoutMetrics::DotSize, 13},
        {1000, "MarkerSheetX from entry 13", &TLayoutMetrics::MarkerSheetX, 175},
        {1000, "FormHeightWithBanner", &TLayoutMetrics::FormHeightWithBanner, 2549},
        {999, "HandPenWidth below the override", &TLayoutMetrics::HandPenWidth, 5},
    };
    for (const HalfCase& c : cases)
        EXPECT_EQ(At(c.size).*c.member, c.expected) << "S=" << c.size << " " << c.field;
}

TEST_F(MetricsTest, SpiralPitchSwitchesFactorAbove200) {
    // 200 still uses the larger factor: 200 * 0.01045 is 2.09, but 201 * 0.01021 is 2.05221, so
    // the pitch drops as the clock grows by one.
    EXPECT_DOUBLE_EQ(At(200).SpiralPitch, 2.09);
    EXPECT_DOUBLE_EQ(At(201).SpiralPitch, 2.05221);
    EXPECT_DOUBLE_EQ(At(1000).SpiralPitch, 10.21);
}

// Double-precision products would change an integer field only at S = 500.
TEST_F(MetricsTest, NumeralFontSizeUsesExtendedProductForEverySize) {
    for (int32_t s = 1; s <= 1000; ++s) {
        // In double, 0.063 * 500 comes out as 31.5 and would round to the even 32. The extended
        // product stays just under the half and gives 31.
        const int32_t expected = s == 500 ? 31 : int32_t(std::nearbyint(0.063 * s));
        EXPECT_EQ(At(s).NumeralFontSize, expected) << "S=" << s;
    }
}

// The row's width is the one the placed controls give, for every size and count.
TEST_F(MetricsTest, RowClientWidthIsTheWidthOfThePlacedRow) {
    // One clock takes 15 + 172 + 15 = 202. Each further clock adds its own width and a gap one
    // wider than the margin, so two take 202 + 172 + 16 = 390.
    EXPECT_EQ(RowClientWidth(172, 1), 202);
    EXPECT_EQ(RowClientWidth(172, 2), 390);
    EXPECT_EQ(RowClientWidth(172, 5), 954);
    for (int32_t s = 172; s <= 1000; ++s) {
        const TLayoutMetrics m = At(s);
        for (int32_t timers = 1; timers <= 5; ++timers)
            EXPECT_EQ(RowClientWidth(s, timers),
                      m.MarginX + timers * s + (timers - 1) * (m.MarginX + 1) + m.MarginX)
                << "S=" << s << ", " << timers << " timers";
    }
}

TEST(WindowHeight, ConvertsBothWays) {
    // This is 438, though FormHeightWithBanner at 172 is 439: that field adds up parts rounded one
    // by one, so the two cannot replace each other. The numbers here fit a ratio of about 2.5487:
    // 172 times it is 438.4, and 990 divided by it is 388.4.
    EXPECT_EQ(ClockSizeToWindowHeight(172), 438);
    EXPECT_EQ(ClockSizeToWindowHeight(1000), 2549);
    EXPECT_EQ(WindowHeightToClockSize(990), 388);
}

} // namespace
