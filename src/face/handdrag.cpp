#include "face/handdrag.h"

#include "layout/metrics.h"
#include "myimage/extended.h"
#include "myimage/geometry.h"

bool InsideClockFace(int32_t x, int32_t y) {
    const int32_t dx = x - Metrics.CenterX, dy = y - Metrics.CenterY;
    return dx * dx + dy * dy < (Metrics.Size * Metrics.Size) / 4;
}

std::optional<int32_t> MinuteAtPoint(int32_t x, int32_t y) {
    const TPoint centre{Metrics.CenterX, Metrics.CenterY};
    const TPoint top{Metrics.CenterX, 0};
    const TPoint p{x, y};
    if (p == centre || p == top)
        return std::nullopt;
    // In the extended type, as the hand was tuned (see AngleBetween): in doubles a pointer
    // right on a half-minute direction may round to the other minute.
    using namespace myimage;
    TExtended angle = ExtendedFromDouble(AngleBetween(top, centre, p));
    if (x < Metrics.CenterX) // clockwise from twelve
        angle = ExtendedSub(ExtendedProduct(kExtendedPi, 2), angle);
    const TExtended degrees = ExtendedProduct(ExtendedDiv(angle, kExtendedPi), 180);
    return ExtendedRound(ExtendedDiv(degrees, ExtendedFromInt(6)));
}

std::optional<THandTime> MoveHand(int32_t pointerMinute, int32_t setMinute, int32_t hours) {
    // Compared before 60 folds into 0, so a pointer just left of twelve never counts as
    // the minute already set.
    if (pointerMinute == setMinute)
        return std::nullopt;
    int32_t minute = pointerMinute >= 60 ? 0 : pointerMinute;
    if (hours == 0 && setMinute < 10 && minute > 50)
        return std::nullopt; // no going back across twelve below zero
    if (minute < 10 && setMinute > 50)
        hours = hours < 99 ? hours + 1 : 99;
    else if (minute > 50 && setMinute < 10)
        hours = hours > 0 ? hours - 1 : 0;
    if (hours >= 5) {
        hours = 5;
        minute = 0;
    }
    return THandTime{hours, minute};
}
