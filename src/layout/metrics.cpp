/*
 * Turns one clock size into the pixel lengths, pen widths and font sizes of the window, and holds
 * the sizing state as globals that start zeroed. ComputeLayoutMetrics writes only to the struct it
 * is given, so the same rules serve any instance. Some lengths are a decimal constant times the
 * size, others a whole number times size / 172, and each is rounded on its own before the heights
 * are summed. The last two functions convert between size and window height by a single ratio,
 * without a metrics struct.
 */
#include "layout/metrics.h"

#include "layout/spritetable.h"
#include "myimage/extended.h"
#include "myimage/rounding.h"

using namespace myimage;

TSizeLadder SizeLadder{};
int32_t ClockSize = 0;
int32_t SizeIndex = 0;
TLayoutMetrics Metrics;
TLayoutMetrics FaceMetrics;

namespace {

// 54797 / 21500: the client height with banner at size 172, unrounded, divided by 172.
constexpr TExtended kWindowHeightRatio = ExtendedQuotient(54797, 21500);

// The decimal constants of the layout as the extended values nearest to them.
constexpr TExtended kMargin = ExtendedQuotient(86, 1000);               // 0.086
constexpr TExtended kPen = ExtendedQuotient(5, 1000);                   // 0.005
constexpr TExtended kDot = ExtendedQuotient(14, 1000);                  // 0.014
constexpr TExtended kDotInset = ExtendedQuotient(28, 1000);             // 0.028
constexpr TExtended kNumeralFont = ExtendedQuotient(63, 1000);          // 0.063
constexpr TExtended kNumeralInset = ExtendedQuotient(103, 1000);        // 0.103
constexpr TExtended kSmallSpiralPitch = ExtendedQuotient(1045, 100000); // 0.01045
constexpr TExtended kSpiralPitch = ExtendedQuotient(1021, 100000);      // 0.01021

// R(constant x size), the product formed in extended precision.
int32_t Times(const TExtended& constant, int32_t size) {
    return ExtendedRound(ExtendedProduct(constant, size));
}

// Keeps pens visible and DotIndex usable as a 1-based index: at size 90 the pen product is 0.45,
// which rounds to 0 and becomes 1.
int32_t AtLeastOne(int32_t v) {
    return v < 1 ? 1 : v;
}

} // namespace

void ComputeLayoutMetrics(TLayoutMetrics& m, int32_t size) {
    m.Size = size;
    m.CenterX = size / 2;
    m.CenterY = size / 2;
    m.Scale = size / 172.0;
    // The quotient is already rounded to double here, so the scaled lengths carry that rounding
    // into their extended products.
    const TExtended scale = ExtendedFromDouble(m.Scale);
    auto scaled = [&scale](int32_t constant) { return Times(scale, constant); };

    m.MarginX = Times(kMargin, size);
    m.MarginY = Times(kMargin, size);
    m.FacePenWidth = AtLeastOne(Times(kPen, size));
    m.DotIndex = AtLeastOne(Times(kDot, size));
    if (m.DotIndex > 13)
        m.DotIndex = 13;
    // BuildDotSprites must have run, since the entries are zero until then and the sprite sizes
    // would be 0 too.
    const TDotSprite& sprite = DotSprites[m.DotIndex - 1];
    m.DotSize = sprite.Diameter;
    m.DotSheetX = sprite.SheetX;
    m.MarkerSize = sprite.MarkerDiameter;
    m.MarkerSheetX = sprite.MarkerSheetX;
    m.DotInset = Times(kDotInset, size);
    m.NumeralFontSize = Times(kNumeralFont, size);
    m.NumeralInset = Times(kNumeralInset, size);
    m.HandPenWidth = AtLeastOne(Times(kPen, size));
    m.SpiralPitch =
        ExtendedToDouble(ExtendedProduct(size <= 200 ? kSmallSpiralPitch : kSpiralPitch, size));
    m.SpiralStep = 0.15;
    // Uses the dot constant without the cap of 13 that DotIndex gets.
    m.SpiralPenWidth = AtLeastOne(Times(kDot, size));
    m.PanelGap = m.MarginY;
    m.PanelWidth = size;

    m.PanelBottomPad = scaled(6);
    m.DigitBkgHeight = scaled(41);
    m.DigitBkgCorner = scaled(10);
    m.DigitFontSize = scaled(18);
    m.RunButtonGap = scaled(23);
    m.RunButtonWidth = scaled(80);
    m.RunButtonHeight = scaled(32);
    m.RunButtonFontSize = scaled(14);
    m.LabelMargin = scaled(8);
    m.SetLabelGap = scaled(18);
    m.SetLabelHeight = scaled(17);
    m.SetLabelFontSize = scaled(11);
    m.CommentLabelGap = scaled(8);
    m.CommentLabelHeight = scaled(20);
    m.CommentLabelFontSize = scaled(11);
    m.MuteRightMargin = scaled(8);
    m.MuteTop = scaled(8);
    m.MuteFontSize = scaled(8);
    m.BannerHeight = scaled(57);
    // Sums the rounded parts, so the stacked pieces fill the panel exactly; at size 172 this is
    // 165.
    m.PanelHeight = m.DigitBkgHeight + m.RunButtonGap + m.RunButtonHeight + m.SetLabelGap +
                    m.SetLabelHeight + m.CommentLabelGap + m.CommentLabelHeight + m.PanelBottomPad;

    // The largest face gets heavier strokes than the proportional rule gives.
    if (size >= 1000) {
        m.FacePenWidth = 12;
        m.HandPenWidth = 6;
        m.SpiralPenWidth = 22;
    }
    // At size 172 this is 15 + 172 + 15 + 165 + 15 = 382, and 439 with the banner, while
    // ClockSizeToWindowHeight rounds only once and gives 438.
    m.FormHeight = m.MarginY + size + m.PanelGap + m.PanelHeight + m.MarginY;
    m.FormHeightWithBanner = m.FormHeight + m.BannerHeight;
}

int32_t RowClientWidth(int32_t size, int32_t timers) {
    const int32_t margin = Times(kMargin, size);
    // One timer at size 172 gives 188 + 14 = 202, the clock plus a margin of 15 on both sides.
    return timers * (size + margin + 1) + margin - 1;
}

int32_t ClockSizeToWindowHeight(int32_t size) {
    return Round(ExtendedToDouble(ExtendedProduct(kWindowHeightRatio, size)));
}

int32_t WindowHeightToClockSize(int32_t height) {
    // Undoes ClockSizeToWindowHeight: 438 gives about 171.85, so 172. Rounding the height shifts
    // the quotient by at most about 0.2, too little to reach another size.
    return Round(ExtendedToDouble(ExtendedDivide(height, kWindowHeightRatio)));
}
