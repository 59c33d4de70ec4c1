// Test access to the flood fill's node allocation.
#pragma once

#include <cstdint>

#include "myimage/pixelbuffer.h"
#include "platform/types.h"

namespace myimage::internal {

// SeedFill that may allocate at most maxNodes span nodes; one more allocation fails as
// if memory had run out. Running out of memory is otherwise too rare to reach from a
// test, and the fill has to stop cleanly when it happens. SeedFill passes no limit.
void SeedFillWithNodeLimit(TPixelBuffer& buffer, int32_t x, int32_t y, TColor fillColor,
                           bool wantBounds, TRect& bounds, int32_t maxNodes);

} // namespace myimage::internal
