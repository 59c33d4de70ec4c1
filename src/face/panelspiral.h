// The panel icon's picture of one timer: a small round face with the time left as a
// spiral of one turn per hour, from the rim inwards (five hours fill the face), as the
// clock face draws it, but with a pen wide enough to be seen at 22 pixels within the hour. The face
// is white, or the alarm's red while the timer rings; outside the disc every pixel is kPanelClear,
// which the icon shows as transparent.
//
// Pure: the picture depends on the buffer's size and the arguments alone, and needs none
// of the face's pictures or metrics.
#pragma once

#include <cstdint>

#include "myimage/pixelbuffer.h"

inline constexpr myimage::TColor kPanelClear = myimage::MakeColor(255, 0, 255);
inline constexpr myimage::TColor kPanelFace = myimage::MakeColor(255, 255, 255);
inline constexpr myimage::TColor kPanelAlarmFace = myimage::MakeColor(228, 48, 40);
inline constexpr myimage::TColor kPanelRim = myimage::MakeColor(96, 96, 96);
inline constexpr myimage::TColor kPanelSpiral = myimage::MakeColor(46, 114, 234);

// Draws on a square 24-bit buffer; remaining is in seconds, 0 or less draws no spiral.
void DrawPanelSpiral(myimage::TPixelBuffer& icon, int32_t remaining, bool ringing);
