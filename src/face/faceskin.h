// The pictures that depend only on the clock size: the white face, the red alarm face
// and the rounded background behind the digits.
//
// Each is a 24-bit picture with a fuchsia ($FF00FF) surround that counts as transparent,
// a shape outlined by a grey rim on a white fill, and a gradient laid over the white
// pixels only, so rim and surround keep their colours.
#pragma once

#include <cstdint>

#include "layout/metrics.h"
#include "myimage/pixelbuffer.h"
#include "platform/picture.h"

constexpr TColor kKeyColour = 0xFF00FF; // fuchsia: leave alone
constexpr TColor kShapeColour = 0xFFFFFF;
constexpr TColor kRimColour = 0xAFBABA;

// Bound to the size-dependent pictures by the layout after each change of size.
extern myimage::TPixelBuffer FaceWhite;
extern myimage::TPixelBuffer FaceAlarm;
extern myimage::TPixelBuffer DigitBackground;

// Gives image a new metrics.Size x metrics.Size face picture: white, or red when alarm is
// true, for the face metrics of a size. It reads nothing shared, so a thread of its own
// may draw it.
void DrawFaceSkin(TPictureHolder& image, const TLayoutMetrics& metrics, bool alarm);
// A size x size face picture with the rim of FaceMetrics, the size the layout is at.
void DrawFaceSkin(TPictureHolder& image, int32_t size, bool alarm);

// The alarm face waits until a face first rings at its size, as most sizes never ring:
// until then FaceAlarm is empty. DrawWaitingAlarmSkin draws it into image and binds
// FaceAlarm, if one waits; ForgetAlarmSkin empties FaceAlarm before its picture goes.
void WaitWithAlarmSkin(TPictureHolder& image, int32_t size);
void DrawWaitingAlarmSkin();
void ForgetAlarmSkin();

// Gives image a new metrics.Size x metrics.DigitBkgHeight digit background picture, for
// the face metrics of a size. It reads nothing shared, so a thread of its own may draw it.
void DrawDigitBackground(TPictureHolder& image, const TLayoutMetrics& metrics);
// The same for FaceMetrics.
void DrawDigitBackground(TPictureHolder& image);
