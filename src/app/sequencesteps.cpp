/*
 * Walks a sequence of timers forward in time. Next moves a spot one step and FollowsOn says
 * whether it may; SequenceAt combines them and jumps over whole rounds, while SequenceSpan finds
 * which timers belong together. Call Next only after FollowsOn returned true, which also keeps
 * Round from overflowing.
 */
#include "app/sequencesteps.h"

#include <algorithm>
#include <limits>

using std::chrono::nanoseconds;
using std::chrono::seconds;

namespace {

constexpr int32_t kLastRound = std::numeric_limits<int32_t>::max();

int32_t LastStep(const TSequenceShape& shape) {
    return int32_t(shape.Periods.size()) - 1;
}

// The spot after spot's deadline, which follows on.
TSequenceSpot Next(const TSequenceShape& shape, const TSequenceSpot& spot) {
    if (spot.Step < LastStep(shape))
        return {spot.Step + 1, spot.Round,
                spot.Deadline + nanoseconds(shape.Periods[spot.Step + 1])};
    return {0, spot.Round + 1, spot.Deadline + nanoseconds(shape.Periods[0])};
}

} // namespace

bool FollowsOn(const TSequenceShape& shape, const TSequenceSpot& spot) {
    if (spot.Step < LastStep(shape))
        return true;
    const int32_t last = shape.Rounds > 0 ? shape.Rounds : kLastRound;
    return shape.Repeats && spot.Round < last;
}

TSequenceSpot SequenceAt(const TSequenceShape& shape, const TSequenceSpot& spot, nanoseconds now) {
    TSequenceSpot at = spot;
    const auto past = [&] { return now >= at.Deadline && FollowsOn(shape, at); };
    // Step by step to the first step of the next round: at most one round's steps.
    while (past() && !(at.Step == 0 && at.Round != spot.Round))
        at = Next(shape, at);
    // Whole rounds slept through are skipped at once, up to the limit.
    if (now >= at.Deadline && at.Round != spot.Round) {
        // Rounds all take the same time, so the jump keeps Step at 0. With periods of 10 s and 5
        // s, a deadline at 25 s in round 2 and now at 60 s, 35 / 15 skips 2 rounds, to round 4 at
        // 55 s.
        nanoseconds round{0};
        for (const seconds period : shape.Periods)
            round += period;
        const int32_t last = shape.Rounds > 0 ? shape.Rounds : kLastRound;
        const int64_t skipped =
            std::min<int64_t>((now - at.Deadline) / round, int64_t(last) - at.Round);
        at.Round = int32_t(at.Round + skipped);
        at.Deadline += round * skipped;
    }
    // Walks at most one more round's steps, as less than a round is left or the last round is
    // reached.
    while (past())
        at = Next(shape, at);
    return at;
}

TSequenceSpan SequenceSpan(const std::vector<bool>& links, int32_t index) {
    const int32_t count = int32_t(links.size());
    TSequenceSpan span{index, index};
    while (span.First > 0 && links[size_t(span.First - 1)])
        --span.First;
    // A link on the row's last timer leads nowhere and is ignored.
    while (span.Last + 1 < count && links[size_t(span.Last)])
        ++span.Last;
    return span;
}
