// The layout of the main window: one operation, SetClockSize, changes the clock size and
// places every control of the timers in use; FitFormToSlots sizes the window around them.
//
// Clock k stands at left MarginX + k * (Size + MarginX + 1), top MarginY; its text panel
// lies PanelGap below it and holds, from the top, the digit background with the HH:MM:SS
// labels, the Run button, the set label and the note. The client area is as wide as the
// row plus MarginX and FormHeight high, or FormHeightWithBanner with the banner.
//
// The window never grows wider than the work area: a size too wide for the timers in use
// is not offered, and a timer added where the row would not fit takes the largest size
// at which it does.
#pragma once

#include <cstdint>

#include "app/timerslot.h"
#include "layout/metrics.h"
#include "platform/screen.h"

// The width of every two-digit label: the width of "00" in the digit font, plus 2.
extern int32_t DigitCellWidth;

// The ladder index of a requested clock size: the smallest entry that is at least the
// request, 0 for requests at or below the first entry, 5 at or above the last.
int32_t LadderIndexFor(int32_t request, const TSizeLadder& ladder);

// The widest client area the window may have: the work area's width less the window
// frame on both sides.
int32_t WidestClientWidth(const TScreenMetrics& screen);

// The largest ladder index at which a row of timers is at most maxWidth wide; 0 when
// none is.
int32_t LargestFittingIndex(const TSizeLadder& ladder, int32_t timers, int32_t maxWidth);

// The side of the face pictures for clockSize on the window's screen, in device pixels.
int32_t FaceSizeFor(int32_t clockSize);

// Picks the size (with timers in use, at most the largest that fits them on the work
// area), enables the size commands, and with rebuildImages recomputes Metrics
// and repaints the shared pictures at the clock size in device pixels; with placeControls (one
// timer or more in use) gives every timer in use a fresh face and places its controls, then sizes
// the window.
void SetClockSize(int32_t request, bool rebuildImages, bool placeControls);

// Sizes the client area from the last timer in use, places the banner labels along its
// edges and the "Mute" label at its right in the margin under the text panels, and offers Larger
// Size when the timers in use fit it.
void FitFormToSlots(TTimerSlot& lastSlot);
