// The program's two clocks.
//
// The countdown keeps its deadlines on the boot-time clock: it goes on while the machine
// is suspended and ignores changes of the wall clock (CLOCK_BOOTTIME on Linux), but it
// starts again at every boot. What must outlive the program - the deadline of a timer kept
// in a file - is written as wall-clock time (UTC) instead.
//
// Tests put clocks of their own in place of either.
#pragma once

#include <chrono>

class TClock {
  public:
    virtual ~TClock() = default;
    virtual std::chrono::nanoseconds Now() const = 0;
};

// The boot-time clock in use.
const TClock& Clock();

// Puts clock in place of the one in use and answers the one it replaced; nullptr puts the
// system's clock back.
const TClock* ReplaceClock(const TClock* clock);

class TWallClock {
  public:
    virtual ~TWallClock() = default;
    virtual std::chrono::system_clock::time_point Now() const = 0;
};

// The wall clock in use.
const TWallClock& WallClock();

// As ReplaceClock, for the wall clock.
const TWallClock* ReplaceWallClock(const TWallClock* clock);
