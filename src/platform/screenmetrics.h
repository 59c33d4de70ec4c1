// The screen and window-frame metrics of the running system, read from Qt.
//
// Qt knows a window's frame only after the window manager has framed it, so the caption
// and frame heights come from the style's metrics (title bar height, frame width) and the
// menu height from a menu bar's size hint, measured once.
#pragma once

#include "platform/screen.h"

class TQtScreenMetrics : public TScreenMetrics {
  public:
    TRect WorkArea() const override;
    TPoint ScreenOrigin() const override;
    int32_t ScreenWidth() const override;
    int32_t ScreenHeight() const override;
    int32_t CaptionHeight() const override;
    int32_t FrameHeight() const override;
    int32_t MenuHeight() const override;
};

// The metrics in use: the system's, read from Qt; needs a QApplication.
const TScreenMetrics& ScreenMetrics();

// Puts metrics in place of the system's and answers the ones it replaced; nullptr puts
// the system's back.
const TScreenMetrics* ReplaceScreenMetrics(const TScreenMetrics* metrics);
