// Every length, font size and pen width of the window follows from one number, the
// clock size: the side of the square image on which one timer's clock is drawn.
//
// Products with the decimal constants are formed as the 80-bit extended type forms them,
// in integers so that every platform agrees (myimage/extended.h), and then rounded
// half-to-even: the window's lengths were tuned with that arithmetic, and at S = 500
// double precision would give NumeralFontSize 32 instead of 31.
#pragma once

#include <array>
#include <cstdint>

struct TLayoutMetrics {
    int32_t Size = 0;
    int32_t CenterX = 0;
    int32_t CenterY = 0;
    int32_t MarginX = 0;
    int32_t MarginY = 0;
    int32_t FacePenWidth = 0;
    int32_t DotIndex = 0;
    int32_t DotSize = 0;
    int32_t DotSheetX = 0;
    int32_t MarkerSize = 0;
    int32_t MarkerSheetX = 0;
    int32_t DotInset = 0;
    int32_t NumeralFontSize = 0;
    int32_t NumeralInset = 0;
    int32_t HandPenWidth = 0;
    double SpiralPitch = 0;
    double SpiralStep = 0;
    int32_t SpiralPenWidth = 0;
    int32_t PanelGap = 0;
    int32_t PanelWidth = 0;
    int32_t PanelHeight = 0;
    int32_t PanelBottomPad = 0;
    int32_t DigitBkgHeight = 0;
    int32_t DigitBkgCorner = 0;
    int32_t DigitFontSize = 0;
    int32_t RunButtonGap = 0;
    int32_t RunButtonWidth = 0;
    int32_t RunButtonHeight = 0;
    int32_t RunButtonFontSize = 0;
    int32_t LabelMargin = 0;
    int32_t SetLabelGap = 0;
    int32_t SetLabelHeight = 0;
    int32_t SetLabelFontSize = 0;
    int32_t CommentLabelGap = 0;
    int32_t CommentLabelHeight = 0;
    int32_t CommentLabelFontSize = 0;
    int32_t MuteRightMargin = 0;
    int32_t MuteTop = 0;
    int32_t MuteFontSize = 0;
    int32_t BannerHeight = 0;
    int32_t FormHeight = 0;           // client height without the banner
    int32_t FormHeightWithBanner = 0; // client height with the banner
    double Scale = 0;                 // Size / 172
};

constexpr int32_t kSizeSteps = 6;
constexpr int32_t kSmallestClockSize = 172;
constexpr int32_t kLargestClockSize = 1000;
using TSizeLadder = std::array<int32_t, kSizeSteps>;

// Fills every field of m from size; needs DotSprites built.
void ComputeLayoutMetrics(TLayoutMetrics& m, int32_t size);

// The client width of a row of timers at a clock size: each clock and the MarginX + 1
// after it, then MarginX - 1 more on the right.
int32_t RowClientWidth(int32_t size, int32_t timers);

// The client height of the window with banner for a clock size, and back.
int32_t ClockSizeToWindowHeight(int32_t size);
int32_t WindowHeightToClockSize(int32_t height);

// The window's sizing state: the selectable sizes, the one in use and its metrics.
extern TSizeLadder SizeLadder;
extern int32_t ClockSize;
extern int32_t SizeIndex;
extern TLayoutMetrics Metrics;
// The metrics the faces and the digit background are drawn with: those of the clock size
// in device pixels, so that a screen with several device pixels per logical pixel shows
// them sharp. Equal to Metrics on a screen without scaling.
extern TLayoutMetrics FaceMetrics;
