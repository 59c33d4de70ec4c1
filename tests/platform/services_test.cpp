// The services tests put fakes in place of: the clocks, the random draw, the URL opener and
// the sound service.
#include <gtest/gtest.h>

#include <set>

#include "platform/clock.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "platform/urlopener.h"

namespace {

class FixedClock : public TClock {
  public:
    std::chrono::nanoseconds Now() const override { return std::chrono::seconds(42); }
};

TEST(ClockTest, SystemClockGoesForward) {
    const auto first = Clock().Now();
    const auto second = Clock().Now();
    // Two calls may fall on the same tick, so equal times are allowed.
    EXPECT_GE(second, first);
    EXPECT_GT(first.count(), 0);
}

TEST(ClockTest, ReplacementIsUsedUntilPutBack) {
    FixedClock fixed;
    // Returns the replacement in force before, here none. fixed lives on the stack, so the nullptr
    // call below must come before the test ends.
    EXPECT_EQ(ReplaceClock(&fixed), nullptr);
    EXPECT_EQ(Clock().Now(), std::chrono::seconds(42));
    EXPECT_EQ(ReplaceClock(nullptr), &fixed);
    EXPECT_NE(&Clock(), &fixed);
}

class FixedWallClock : public TWallClock {
  public:
    std::chrono::system_clock::time_point Now() const override {
        return std::chrono::system_clock::time_point(std::chrono::seconds(1'800'000'000));
    }
};

// The wall clock is the system's UTC time: it agrees with system_clock, not with the
// boot-time clock that restarts at every boot.
TEST(WallClockTest, SystemWallClockIsTheSystemsTime) {
    const auto before = std::chrono::system_clock::now();
    const auto now = WallClock().Now();
    // A clock counting from boot would lie far below before; the five seconds only leave room for
    // a slow machine.
    EXPECT_GE(now, before);
    EXPECT_LE(now - before, std::chrono::seconds(5));
}

TEST(WallClockTest, ReplacementIsUsedUntilPutBack) {
    FixedWallClock fixed;
    EXPECT_EQ(ReplaceWallClock(&fixed), nullptr);
    EXPECT_EQ(WallClock().Now().time_since_epoch(), std::chrono::seconds(1'800'000'000));
    EXPECT_EQ(ReplaceWallClock(nullptr), &fixed);
    EXPECT_NE(&WallClock(), &fixed);
}

TEST(RandomTest, DrawsStayInRangeAndCoverIt) {
    Randomize();
    std::set<int32_t> seen;
    // With even draws each of the 100 values is expected about 20 times, so more than 90 distinct
    // ones is a bound that chance will not miss.
    for (int i = 0; i < 2000; ++i) {
        const int32_t value = Random(100);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 100);
        seen.insert(value);
    }
    EXPECT_GT(seen.size(), 90u);
    // An empty or negative range gives 0 instead of failing.
    EXPECT_EQ(Random(0), 0);
    EXPECT_EQ(Random(-5), 0);
}

TEST(RandomTest, ReplacementAnswersTheDraws) {
    ReplaceRandom([](int32_t range) { return range - 1; });
    EXPECT_EQ(Random(100), 99);
    // An empty function brings the built-in draw back, and the call hands out the replacement it
    // removes, hence true.
    EXPECT_TRUE(bool(ReplaceRandom({})));
    EXPECT_LT(Random(10), 10);
}

TEST(UrlOpenerTest, ReplacementReceivesTheAddress) {
    std::string opened;
    // The lambda holds a reference to opened, so it must be replaced before that string goes out
    // of scope.
    ReplaceUrlOpener([&opened](const std::string& url) { opened = url; });
    OpenUrl("https://tarnbell.example/");
    EXPECT_EQ(opened, "https://tarnbell.example/");
    ReplaceUrlOpener({});
}

// Only counts the requests, so the test needs no sound device or file.
class CountingSound : public TSoundService {
  public:
    void Play(const std::string&, uint32_t) override { ++plays; }
    void Stop() override { ++stops; }
    int plays = 0;
    int stops = 0;
};

TEST(SoundServiceTest, ReplacementTakesTheRequests) {
    CountingSound counting;
    EXPECT_EQ(ReplaceSoundService(&counting), nullptr);
    SoundService().Play("alarm01", kSndAsync | kSndNoDefault | kSndLoop);
    SoundService().Stop();
    EXPECT_EQ(counting.plays, 1);
    EXPECT_EQ(counting.stops, 1);
    EXPECT_EQ(ReplaceSoundService(nullptr), &counting);
}

} // namespace
