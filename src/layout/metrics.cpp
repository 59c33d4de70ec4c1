#include "layout/metrics.h"

#include "layout/spritetable.h"
#include "myimage/rounding.h"

using myimage::Round;

TSizeLadder SizeLadder{};
int32_t ClockSize = 0;
int32_t SizeIndex = 0;
TLayoutMetrics Metrics;
TLayoutMetrics FaceMetrics;

namespace {

// 54797 / 21500: the client height with banner at size 172, unrounded, divided by 172.
constexpr long double kWindowHeightRatio = 54797.0L / 21500.0L;

int32_t AtLeastOne(int32_t v) {
    return v < 1 ? 1 : v;
}

} // namespace

void ComputeLayoutMetrics(TLayoutMetrics& m, int32_t size) {
    const long double s = size;
    m.Size = size;
    m.CenterX = size / 2;
    m.CenterY = size / 2;
    m.Scale = size / 172.0;
    const long double scale = m.Scale;
    auto scaled = [scale](int32_t constant) { return Round(scale * constant); };

    m.MarginX = Round(0.086L * s);
    m.MarginY = Round(0.086L * s);
    m.FacePenWidth = AtLeastOne(Round(0.005L * s));
    m.DotIndex = AtLeastOne(Round(0.014L * s));
    if (m.DotIndex > 13)
        m.DotIndex = 13;
    const TDotSprite& sprite = DotSprites[m.DotIndex - 1];
    m.DotSize = sprite.Diameter;
    m.DotSheetX = sprite.SheetX;
    m.MarkerSize = sprite.MarkerDiameter;
    m.MarkerSheetX = sprite.MarkerSheetX;
    m.DotInset = Round(0.028L * s);
    m.NumeralFontSize = Round(0.063L * s);
    m.NumeralInset = Round(0.103L * s);
    m.HandPenWidth = AtLeastOne(Round(0.005L * s));
    m.SpiralPitch = double(size <= 200 ? 0.01045L * s : 0.01021L * s);
    m.SpiralStep = 0.15;
    m.SpiralPenWidth = AtLeastOne(Round(0.014L * s));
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
    m.PanelHeight = m.DigitBkgHeight + m.RunButtonGap + m.RunButtonHeight + m.SetLabelGap +
                    m.SetLabelHeight + m.CommentLabelGap + m.CommentLabelHeight + m.PanelBottomPad;

    // The largest face gets heavier strokes than the proportional rule gives.
    if (size >= 1000) {
        m.FacePenWidth = 12;
        m.HandPenWidth = 6;
        m.SpiralPenWidth = 22;
    }
    m.FormHeight = m.MarginY + size + m.PanelGap + m.PanelHeight + m.MarginY;
    m.FormHeightWithBanner = m.FormHeight + m.BannerHeight;
}

int32_t ClockSizeToWindowHeight(int32_t size) {
    return Round(double(size * kWindowHeightRatio));
}

int32_t WindowHeightToClockSize(int32_t height) {
    return Round(double(height / kWindowHeightRatio));
}
