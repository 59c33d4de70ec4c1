/*
 * Answers the time through two pointers, one per clock, each starting at a built-in clock with
 * static storage. A replace function swaps its pointer and returns nullptr when the built-in clock
 * was in use, so passing the result back restores the earlier state. A replacement stays owned by
 * its caller and must live as long as it is installed.
 */
#include "platform/clock.h"

#include <time.h>

namespace {

class TBootClock : public TClock {
  public:
    std::chrono::nanoseconds Now() const override {
#ifdef CLOCK_BOOTTIME
        // Seconds and nanoseconds are joined into one count, so readings can be subtracted
        // directly.
        timespec now{};
        clock_gettime(CLOCK_BOOTTIME, &now);
        return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
#else
        // Elsewhere the steady clock is the nearest: it ignores the wall clock.
        return std::chrono::steady_clock::now().time_since_epoch();
#endif
    }
};

class TSystemWallClock : public TWallClock {
  public:
    std::chrono::system_clock::time_point Now() const override {
        return std::chrono::system_clock::now();
    }
};

const TBootClock kBootClock;
const TClock* current = &kBootClock;

const TSystemWallClock kSystemWallClock;
const TWallClock* currentWall = &kSystemWallClock;

} // namespace

const TClock& Clock() {
    return *current;
}

const TClock* ReplaceClock(const TClock* clock) {
    const TClock* previous = current;
    current = clock ? clock : &kBootClock;
    return previous == &kBootClock ? nullptr : previous;
}

const TWallClock& WallClock() {
    return *currentWall;
}

const TWallClock* ReplaceWallClock(const TWallClock* clock) {
    const TWallClock* previous = currentWall;
    currentWall = clock ? clock : &kSystemWallClock;
    return previous == &kSystemWallClock ? nullptr : previous;
}
