// The program's one real-to-integer conversion.
#pragma once

#include <cmath>
#include <cstdint>

namespace myimage {

// Nearest integer, halves to the even neighbour (10.5 -> 10, 11.5 -> 12): the default
// floating-point rounding mode does exactly this.
inline int32_t Round(double x) {
    return static_cast<int32_t>(std::nearbyint(x));
}

} // namespace myimage
