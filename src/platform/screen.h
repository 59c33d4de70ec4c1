// What the window's sizing needs to know about the screen and the window frame.
#pragma once

#include <cstdint>

#include "platform/types.h"

class TScreenMetrics {
  public:
    virtual ~TScreenMetrics() = default;
    // The primary screen's work area: the desktop less the taskbar and panels.
    virtual TRect WorkArea() const = 0;
    // Where the primary screen's top-left corner lies on the desktop: with several
    // monitors it need not be (0, 0).
    virtual TPoint ScreenOrigin() const = 0;
    // Size of the whole primary screen.
    virtual int32_t ScreenWidth() const = 0;
    virtual int32_t ScreenHeight() const = 0;
    // Heights of a window caption, of the window frame and of a one-line menu bar.
    virtual int32_t CaptionHeight() const = 0;
    virtual int32_t FrameHeight() const = 0;
    virtual int32_t MenuHeight() const = 0;
};
