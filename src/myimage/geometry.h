// Angles and rotations about a centre on the pixel grid (Y grows downwards, so a
// positive angle turns clockwise on the screen).
#pragma once

#include "platform/types.h"

namespace myimage {

// The unsigned angle at c between the directions to p1 and p2, 0..pi radians, worked
// out in the extended type (myimage/extended.h): the same on every platform. NaN when
// either point equals c.
double AngleBetween(const TPoint& p1, const TPoint& c, const TPoint& p2);

// Where p lies on a clock face centred on c, as a fraction of a turn clockwise from
// twelve o'clock, 0 <= t < 1 (0 at the centre; NaN elsewhere when c lies in row 0, which
// leaves twelve o'clock no direction): the conic gradient's parameter.
double TurnFromTwelve(const TPoint& p, const TPoint& c);

// Turns the centre of pixel p about the corner point (cx, cy) and answers, in p, the
// pixel that holds the turned centre. The sine comes before the cosine.
void RotatePoint(TPoint& p, int32_t cx, int32_t cy, double sine, double cosine);

} // namespace myimage
