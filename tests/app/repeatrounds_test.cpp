#include "app/repeatrounds.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using std::chrono::nanoseconds;
using std::chrono::seconds;

// A clock that has run a while, so that a deadline counted from 0 would show.
constexpr nanoseconds kStart = 1000s;
constexpr seconds kLongest = 99h + 59min + 59s;

struct RoundCase {
    const char* name;
    TRound round; // as the timer holds it
    seconds period;
    nanoseconds now;
    TRound expected;
};

class RoundAtTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundAtTest, FindsTheRoundCountingNow) {
    const RoundCase& c = GetParam();
    EXPECT_EQ(RoundAt(c.round, c.period, c.now), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rounds, RoundAtTest,
    ::testing::Values(
        RoundCase{"AtTheStart", {1, kStart + 3s}, 3s, kStart, {1, kStart + 3s}},
        RoundCase{
            "JustBeforeTheDeadline", {1, kStart + 3s}, 3s, kStart + 3s - 1ns, {1, kStart + 3s}},
        // The alarm is due on the deadline: the next round counts from that very instant.
        RoundCase{"OnTheDeadline", {1, kStart + 3s}, 3s, kStart + 3s, {2, kStart + 6s}},
        // A tick 400 ms late counts the next round from the deadline, not from the tick.
        RoundCase{"ALateTick", {1, kStart + 3s}, 3s, kStart + 3400ms, {2, kStart + 6s}},
        // Asleep through rounds 1 to 3: one step to round 4, as far from the start as ever.
        RoundCase{"ALateWakeUp", {1, kStart + 3s}, 3s, kStart + 10500ms, {4, kStart + 12s}},
        RoundCase{"WokenOnALaterDeadline", {1, kStart + 3s}, 3s, kStart + 12s, {5, kStart + 15s}},
        // Paused in round 2 with 1.5 s left, resumed at 100 s: the rounds follow the resume.
        RoundCase{"AfterASuspendInARound",
                  {2, kStart + 101500ms},
                  3s,
                  kStart + 104s,
                  {3, kStart + 104500ms}},
        // 25 min rounds on the wall clock, closed in round 1 and opened 80 minutes later.
        RoundCase{
            "ARestartInARound", {1, kStart + 25min}, 25min, kStart + 80min, {4, kStart + 100min}},
        RoundCase{"TheLongestRound",
                  {1, kStart + kLongest},
                  kLongest,
                  kStart + 3 * kLongest - 1ns,
                  {3, kStart + 3 * kLongest}},
        RoundCase{"ALaterRoundOfTheLongest",
                  {7, kStart + kLongest},
                  kLongest,
                  kStart + kLongest,
                  {8, kStart + 2 * kLongest}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RoundDeadlineTest, CountsWholePeriodsFromTheRoundGiven) {
    const TRound third{3, kStart + 9s};
    EXPECT_EQ(RoundDeadline(third, 3s, 1), kStart + 3s);
    EXPECT_EQ(RoundDeadline(third, 3s, 3), kStart + 9s);
    EXPECT_EQ(RoundDeadline(third, 3s, 10), kStart + 30s);
    EXPECT_EQ(RoundDeadline({1, kStart + kLongest}, kLongest, 100), kStart + 100 * kLongest);
}

} // namespace
