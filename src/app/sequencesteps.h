// The steps of a sequence of timers: a timer can be followed by the next one to its right,
// which starts counting at the very deadline of the one before, never when the program
// noticed it; a sequence is the run of timers so linked, from the first that no timer
// links to, to the first that links to none. When its last timer repeats, the sequence
// starts over from its first at that timer's deadline, its round one higher, until a limit
// of rounds, if one is set, has been counted: then the last timer rings for good.
//
// A step is known by its place in the sequence, the sequence's round and its deadline, on
// any one clock; a deadline is past at its very instant, as a lone timer's is. A lone
// repeating timer is a sequence of one step. The round stops at the largest int32_t.
#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

// Where a sequence stands: Step (0 for its first timer) counts down to Deadline in Round.
struct TSequenceSpot {
    int32_t Step = 0;
    int32_t Round = 1;
    std::chrono::nanoseconds Deadline{0};
    bool operator==(const TSequenceSpot&) const = default;
};

// What a sequence counts: the set time of each of its timers (each above 0), whether its
// last timer repeats, and the rounds it counts then before it rings for good (0: no limit).
struct TSequenceShape {
    std::vector<std::chrono::seconds> Periods;
    bool Repeats = false;
    int32_t Rounds = 0;
};

// Whether the step, once its deadline has passed, hands over to another step or round
// rather than ringing.
bool FollowsOn(const TSequenceShape& shape, const TSequenceSpot& spot);

// The spot counting at now: the given one while its deadline is still to come; else the
// step and round whose deadline is the first after now, however many passed meanwhile (a
// late wake-up skips to it, so the caller sounds one alarm for them all); else, when the
// sequence ended on the way, its last step in its last round, with that deadline, past.
TSequenceSpot SequenceAt(const TSequenceShape& shape, const TSequenceSpot& spot,
                         std::chrono::nanoseconds now);

// The span of the sequence that the timer at index is in, as indices of the row, from the
// links of the row's timers: links[i] when timer i is followed by timer i + 1.
struct TSequenceSpan {
    int32_t First = 0;
    int32_t Last = 0;
    bool operator==(const TSequenceSpan&) const = default;
};
TSequenceSpan SequenceSpan(const std::vector<bool>& links, int32_t index);
