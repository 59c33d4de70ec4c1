// The clock the countdown keeps its deadlines on: it goes on while the machine is
// suspended and ignores changes of the wall clock (CLOCK_BOOTTIME on Linux). Tests put a
// clock of their own in its place.
#pragma once

#include <chrono>

class TClock {
  public:
    virtual ~TClock() = default;
    virtual std::chrono::nanoseconds Now() const = 0;
};

// The clock in use.
const TClock& Clock();

// Puts clock in place of the one in use and answers the one it replaced; nullptr puts the
// system's clock back.
const TClock* ReplaceClock(const TClock* clock);
