// Setting a timer by dragging its hand: the pointer's angle about the centre picks the
// minute, and each pass across twelve o'clock carries an hour, between 0:00 and 5:00.
#pragma once

#include <cstdint>
#include <optional>

// Whether (x, y) lies inside the face's circle, where a press can start a drag.
bool InsideClockFace(int32_t x, int32_t y);

// The minute under the pointer, 0..60 (60 just left of twelve o'clock), or nothing for
// the centre and the twelve o'clock point on the top edge, where no angle can be taken.
std::optional<int32_t> MinuteAtPoint(int32_t x, int32_t y);

struct THandTime {
    int32_t Hours = 0;
    int32_t Minute = 0;
};

// What moving the hand to the pointer's minute does to a time set at setMinute past
// hours: the new time, or nothing when the time stays (the same minute, or a move back
// across twelve at zero hours).
std::optional<THandTime> MoveHand(int32_t pointerMinute, int32_t setMinute, int32_t hours);
