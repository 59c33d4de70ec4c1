/*
 * Checks two calculations on timers that run one after another, without starting a timer or
 * reading a clock. SequenceAt takes a shape, the spot last held and the time now, and has to give
 * the spot counting at that time, however many steps have passed since. Each new deadline is the
 * one before plus a step's length, so a late call never shifts the steps after it; past the last
 * step of the last round the spot stays where it is. SequenceSpan takes the links between
 * neighbouring timers and gives the ends of the run that one of them belongs to.
 */
#include "app/sequencesteps.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using std::chrono::nanoseconds;
using std::chrono::seconds;

// A clock that has run a while, so that a deadline counted from 0 would show.
constexpr nanoseconds kStart = 1000s;
// This is 359999 s. The largest case adds 40 of them, about 1.44e16 ns, which is far beyond 32
// bits but well inside a 64-bit count.
constexpr seconds kLongest = 99h + 59min + 59s;

// "Work 25 min, Break 5 min, 4 rounds".
const TSequenceShape kWorkBreak{{25min, 5min}, true, 4};

struct StepCase {
    // Becomes part of the gtest name, so it may hold only letters, digits and underscores and must
    // be unique in the suite.
    const char* name;
    // The step lengths in order, whether the first step follows the last, and the number of
    // rounds, where 0 beside a true flag sets no limit.
    TSequenceShape shape;
    // The step's index from 0, the round from 1, and the deadline of that step, which may be long
    // past.
    TSequenceSpot spot; // as the timers hold it
    nanoseconds now;
    TSequenceSpot expected;
};

class SequenceAtTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(SequenceAtTest, FindsTheStepCountingNow) {
    const StepCase& c = GetParam();
    EXPECT_EQ(SequenceAt(c.shape, c.spot, c.now), c.expected);
}

// A step is over on its very deadline, so 25 min after the start already belongs to the Break. A
// round of kWorkBreak takes 30 min: from a Break due at 41:30 the next Work is due at 66:30 and
// its Break at 71:30, so 70 min falls in that Break of round 3. Without a limit, 1000 rounds and 1
// min lie in the Work of round 1001. Only the final step can come back with a deadline that has
// passed, as the 30 min one does at 40 min when nothing repeats.
INSTANTIATE_TEST_SUITE_P(
    Steps, SequenceAtTest,
    ::testing::Values(
        StepCase{"AtTheStart", kWorkBreak, {0, 1, kStart + 25min}, kStart, {0, 1, kStart + 25min}},
        StepCase{"JustBeforeTheFirstDeadline",
                 kWorkBreak,
                 {0, 1, kStart + 25min},
                 kStart + 25min - 1ns,
                 {0, 1, kStart + 25min}},
        // The break counts from Work's very deadline.
        StepCase{"OnTheFirstDeadline",
                 kWorkBreak,
                 {0, 1, kStart + 25min},
                 kStart + 25min,
                 {1, 1, kStart + 30min}},
        StepCase{"ALateTickAfterWork",
                 kWorkBreak,
                 {0, 1, kStart + 25min},
                 kStart + 25min + 400ms,
                 {1, 1, kStart + 30min}},
        // The last step hands over to the first, one round on.
        StepCase{"OnTheBreaksDeadline",
                 kWorkBreak,
                 {1, 1, kStart + 30min},
                 kStart + 30min,
                 {0, 2, kStart + 55min}},
        // Asleep through four steps: the Work of round 3, as far from the start as ever.
        StepCase{"ALateWakeUpSkipsSteps",
                 kWorkBreak,
                 {0, 1, kStart + 25min},
                 kStart + 62min,
                 {0, 3, kStart + 85min}},
        StepCase{"WokenInALaterBreak",
                 kWorkBreak,
                 {0, 1, kStart + 25min},
                 kStart + 86min,
                 {1, 3, kStart + 90min}},
        // Closed in round 2's Break, paused there with 90 s left and resumed at 40 min.
        StepCase{"RestartedInTheMiddleOfARound",
                 kWorkBreak,
                 {1, 2, kStart + 41min + 30s},
                 kStart + 70min,
                 {1, 3, kStart + 71min + 30s}},
        // After the fourth Break the Break rings for good, from its own deadline.
        StepCase{"OnTheLastDeadline",
                 kWorkBreak,
                 {1, 4, kStart + 120min},
                 kStart + 120min,
                 {1, 4, kStart + 120min}},
        StepCase{"LongAfterTheLastRound",
                 kWorkBreak,
                 {0, 1, kStart + 25min},
                 kStart + 1000h,
                 {1, 4, kStart + 120min}},
        StepCase{"ASequenceThatDoesNotRepeat",
                 {{25min, 5min}, false, 0},
                 {0, 1, kStart + 25min},
                 kStart + 40min,
                 {1, 1, kStart + 30min}},
        StepCase{"WithoutALimit",
                 {{25min, 5min}, true, 0},
                 {0, 1, kStart + 25min},
                 kStart + 30min * 1000 + 1min,
                 {0, 1001, kStart + 30min * 1000 + 25min}},
        StepCase{"TwoThreeSecondTimersTwoRounds",
                 {{3s, 3s}, true, 2},
                 {0, 1, kStart + 3s},
                 kStart + 9s,
                 {1, 2, kStart + 12s}},
        StepCase{"AtTheLongestTimes",
                 {{kLongest, kLongest}, true, 2},
                 {0, 1, kStart + kLongest},
                 kStart + kLongest * 3,
                 {1, 2, kStart + kLongest * 4}},
        StepCase{"AtTheLongestTimesLongAfter",
                 {{kLongest, kLongest}, true, 2},
                 {0, 1, kStart + kLongest},
                 kStart + kLongest * 40,
                 {1, 2, kStart + kLongest * 4}},
        // A lone repeating timer is a sequence of one step.
        StepCase{"ALoneTimerOfThreeRounds",
                 {{3s}, true, 3},
                 {0, 1, kStart + 3s},
                 kStart + 7500ms,
                 {0, 3, kStart + 9s}},
        StepCase{"ALoneTimerAfterItsRounds",
                 {{3s}, true, 3},
                 {0, 1, kStart + 3s},
                 kStart + 100s,
                 {0, 3, kStart + 9s}},
        StepCase{"ALoneTimerWithoutALimit",
                 {{3s}, true, 0},
                 {0, 1, kStart + 3s},
                 kStart + 10500ms,
                 {0, 4, kStart + 12s}}),
    [](const auto& info) { return std::string(info.param.name); });

struct SpanCase {
    const char* name;
    // links[i] is true when timer i hands over to timer i + 1, so {true, false, true, true, false}
    // holds two runs, 0 to 1 and 2 to 4.
    std::vector<bool> links;
    int32_t index;
    // First and last index, both included: a lone timer gives its own index twice.
    TSequenceSpan expected;
};

class SequenceSpanTest : public ::testing::TestWithParam<SpanCase> {};

// The index may be anywhere in the run: the span has to reach back to its first timer as well as
// on to its last, so 3 and 4 both give 2 to 4.
TEST_P(SequenceSpanTest, RunsFromTheFirstLinkedToTheFirstThatLinksToNone) {
    const SpanCase& c = GetParam();
    EXPECT_EQ(SequenceSpan(c.links, c.index), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Spans, SequenceSpanTest,
    ::testing::Values(SpanCase{"ALoneTimer", {false, false}, 1, {1, 1}},
                      SpanCase{"TheFirstOfTwo", {true, false, true, true, false}, 0, {0, 1}},
                      SpanCase{"TheSecondOfTwo", {true, false, true, true, false}, 1, {0, 1}},
                      SpanCase{"TheMiddleOfThree", {true, false, true, true, false}, 3, {2, 4}},
                      SpanCase{"TheLastOfThree", {true, false, true, true, false}, 4, {2, 4}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
