// The rounds of a repeating timer: round 1 counts the set time, and each following round
// counts it again from the last one's deadline, never from when the program noticed it,
// so rounds never drift. A round is known by its number and its deadline on a clock (the
// platform clock while the program runs, the wall clock in timers.dat); round k then ends
// exactly k - 1 periods after round 1 did. A pause moves the deadline of the round it
// interrupts, and the rounds after it follow from there.
//
// A deadline is past at its very instant: the alarm comes on the deadline, never before.
// The round number stops at the largest int32_t (68 years of one-second rounds).
#pragma once

#include <chrono>
#include <cstdint>

struct TRound {
    int32_t Number = 1;
    std::chrono::nanoseconds Deadline{0};
    bool operator==(const TRound&) const = default;
};

// The deadline of round k, counted from the round given (k may be earlier than it).
std::chrono::nanoseconds RoundDeadline(const TRound& round, std::chrono::seconds period, int32_t k);

// The round counting at now: the given one while its deadline is still to come, else the
// first whose deadline is after now, however many deadlines passed meanwhile (a late
// wake-up skips to it, so the caller rings once for them all). period > 0.
TRound RoundAt(const TRound& round, std::chrono::seconds period, std::chrono::nanoseconds now);
