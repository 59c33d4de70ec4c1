// Drawing one timer's clock face: the face (white, or pulsing red while the alarm
// rings), the remaining time as a spiral of one turn per hour from the rim inwards, the
// hand on the minutes left in the current hour, sixty minute dots with a marker on the
// current minute, and the numerals 0 to 55 with the current one in orange.
//
// Every call repaints the whole face; the frames of a ticking face start from pictures
// kept for it, which give the same pixels as drawing every step. It needs FaceMetrics,
// FaceWhite, HandLayer and the alarm face (drawn or waiting) at its size, and DotSheet
// loaded.
#pragma once

#include <array>
#include <cstdint>

#include "myimage/pixelbuffer.h"
#include "platform/picture.h"
#include "platform/types.h"

using THandPoints = std::array<TPoint, 5>;

// What the face drawing needs of a timer slot.
struct TClockFaceTarget {
    myimage::TPixelBuffer& Face; // Size x Size, 24-bit
    int32_t Remaining;           // seconds; negative after the alarm
    bool Counting;               // the slot's one-second timer runs
    THandPoints& HandPoints;     // receives the hand's outline as drawn
    TPictureHolder* ClockImage;  // refreshed after drawing; may be null
};

constexpr int32_t kSpiralPointCapacity = 400;

// Scratch shared by every face: the hand is drawn here, then copied onto the face.
extern myimage::TPixelBuffer HandLayer;

// The ringing face's pulse level, -80..180; clamped to 0..100 for the blend.
extern int32_t BlinkLevel;

// The seconds into the current hour, 0 for no time left.
int32_t SecondsInHour(int32_t remaining);
// The minute the marker stands on: the minutes left rounded up, 60 counted as 0.
int32_t MinuteIndex(int32_t secondsInHour);

void DrawClockFace(const TClockFaceTarget& slot);

// The steps of DrawClockFace, for tests and benchmarks.
void DrawFaceBackground(const TClockFaceTarget& slot);
void DrawSpiral(const TClockFaceTarget& slot);
// Draws the hand on HandLayer and answers the rectangle it lies in (Right and Bottom
// exclusive); only that part of the layer is repainted.
TRect DrawHand(int32_t secondsInHour, THandPoints& handPoints);
void DrawMinuteDots(myimage::TPixelBuffer& face, int32_t minuteIndex);
void DrawNumerals(myimage::TPixelBuffer& face, int32_t minuteIndex);
