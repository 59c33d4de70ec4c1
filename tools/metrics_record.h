// Every quantity the size of a clock decides, as a function of one integer: the fields
// of the layout metrics for clock sizes 1..1000 and the two window-height conversions.
// make-metrics-record writes them as a table; the layout tests hold the code to it.
//
// Table format, one quantity per line: its name, then "N=VALUE" for the first argument
// and for every argument at which the value changes. Values are exact: integers in
// decimal, doubles in hexadecimal floating point.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "layout/metrics.h"
#include "layout/spritetable.h"

struct TRecordedQuantity {
    const char* name;
    int32_t first;
    int32_t last;
    double (*value)(int32_t argument);
};

inline TLayoutMetrics MetricsAt(int32_t size) {
    TLayoutMetrics m;
    ComputeLayoutMetrics(m, size);
    return m;
}

#define TARNBELL_FIELD(field)                                                                      \
    TRecordedQuantity {                                                                            \
#field, 1, 1000, [](int32_t s) { return double(MetricsAt(s).field); }                      \
    }

// Needs DotSprites built.
inline std::vector<TRecordedQuantity> RecordedQuantities() {
    return {
        TARNBELL_FIELD(Size),
        TARNBELL_FIELD(CenterX),
        TARNBELL_FIELD(CenterY),
        TARNBELL_FIELD(MarginX),
        TARNBELL_FIELD(MarginY),
        TARNBELL_FIELD(FacePenWidth),
        TARNBELL_FIELD(DotIndex),
        TARNBELL_FIELD(DotSize),
        TARNBELL_FIELD(DotSheetX),
        TARNBELL_FIELD(MarkerSize),
        TARNBELL_FIELD(MarkerSheetX),
        TARNBELL_FIELD(DotInset),
        TARNBELL_FIELD(NumeralFontSize),
        TARNBELL_FIELD(NumeralInset),
        TARNBELL_FIELD(HandPenWidth),
        TARNBELL_FIELD(SpiralPitch),
        TARNBELL_FIELD(SpiralStep),
        TARNBELL_FIELD(SpiralPenWidth),
        TARNBELL_FIELD(PanelGap),
        TARNBELL_FIELD(PanelWidth),
        TARNBELL_FIELD(PanelHeight),
        TARNBELL_FIELD(PanelBottomPad),
        TARNBELL_FIELD(DigitBkgHeight),
        TARNBELL_FIELD(DigitBkgCorner),
        TARNBELL_FIELD(DigitFontSize),
        TARNBELL_FIELD(RunButtonGap),
        TARNBELL_FIELD(RunButtonWidth),
        TARNBELL_FIELD(RunButtonHeight),
        TARNBELL_FIELD(RunButtonFontSize),
        TARNBELL_FIELD(LabelMargin),
        TARNBELL_FIELD(SetLabelGap),
        TARNBELL_FIELD(SetLabelHeight),
        TARNBELL_FIELD(SetLabelFontSize),
        TARNBELL_FIELD(CommentLabelGap),
        TARNBELL_FIELD(CommentLabelHeight),
        TARNBELL_FIELD(CommentLabelFontSize),
        TARNBELL_FIELD(MuteRightMargin),
        TARNBELL_FIELD(MuteTop),
        TARNBELL_FIELD(MuteFontSize),
        TARNBELL_FIELD(BannerHeight),
        TARNBELL_FIELD(FormHeight),
        TARNBELL_FIELD(FormHeightWithBanner),
        TARNBELL_FIELD(Scale),
        {"ClockSizeToWindowHeight", 1, 1000,
         [](int32_t s) { return double(ClockSizeToWindowHeight(s)); }},
        {"WindowHeightToClockSize", 1, 3000,
         [](int32_t h) { return double(WindowHeightToClockSize(h)); }},
    };
}

#undef TARNBELL_FIELD

// One line of the table, without its line break.
std::string RecordLine(const TRecordedQuantity& quantity);
