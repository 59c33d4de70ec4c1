/*
 * Finds a round by arithmetic from a known one, however many have passed.
 */
#include "app/repeatrounds.h"

#include <algorithm>
#include <limits>

using std::chrono::nanoseconds;
using std::chrono::seconds;

nanoseconds RoundDeadline(const TRound& round, seconds period, int32_t k) {
    return round.Deadline + nanoseconds(period) * (int64_t(k) - round.Number);
}

TRound RoundAt(const TRound& round, seconds period, nanoseconds now) {
    if (now < round.Deadline)
        return round;
    // The + 1 counts the given deadline itself: 25 s after it with a 10 s period, 3 deadlines have
    // passed.
    const int64_t passed = (now - round.Deadline) / nanoseconds(period) + 1;
    const int32_t number = int32_t(
        std::min<int64_t>(int64_t(round.Number) + passed, std::numeric_limits<int32_t>::max()));
    return {number, RoundDeadline(round, period, number)};
}
