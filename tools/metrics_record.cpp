/*
 * Samples a quantity over its range and writes out only the arguments where its value changes.
 */
#include "metrics_record.h"

#include <cstdio>
#include <cstring>

namespace {

std::string Exact(double value) {
    char text[64];
    if (value == double(int64_t(value)))
        std::snprintf(text, sizeof text, "%lld", static_cast<long long>(value));
    else
        std::snprintf(text, sizeof text, "%a", value);
    return text;
}

} // namespace

std::string RecordLine(const TRecordedQuantity& quantity) {
    std::string line = quantity.name;
    // The loop tests the first argument separately, so a quantity that begins at 0 still gets its
    // entry. Values 5, 5, 7 from argument 1 give 1=5 3=7.
    double previous = 0;
    for (int32_t n = quantity.first; n <= quantity.last; ++n) {
        const double value = quantity.value(n);
        // Bitwise, so that no difference in the last place can hide.
        if (n == quantity.first || std::memcmp(&value, &previous, sizeof value) != 0)
            line += ' ' + std::to_string(n) + '=' + Exact(value);
        previous = value;
    }
    return line;
}
