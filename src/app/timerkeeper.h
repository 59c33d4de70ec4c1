// Keeping the timers in timers.dat, beside settings.dat, so that they outlive the
// program: the file is written after every slot command, note change, and timer added or
// removed - never on a tick, since a running timer's file holds its deadline, not its
// time left - and read once at start-up, after the settings.
//
// A running timer's deadline goes into the file as wall-clock time and comes back onto
// the boot-time clock, so the time spent with the program closed or the machine off
// counts; during a run the countdown stays on the boot-time clock.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "app/timersfile.h"
#include "app/timerslot.h"

// Turns keeping on or off; it is off until the program turns it on, so that windows made
// by tests leave the disk alone.
void KeepTimers(bool on);

// timers.dat in the directory of settings.dat, which follows the same rules.
std::string TimersPath();

// The slot as the file keeps it, its deadline moved from the boot-time clock to the wall
// clock.
TKeptSlot KeptSlot(const TTimerSlot& slot);

// Brings a kept timer back into a slot in use: a running one counts on with the time left
// to its deadline, and rings at once, showing its overtime, when that has passed; a paused
// one stays paused; a ringing one rings.
void RestoreSlot(TTimerSlot& slot, const TKeptSlot& kept);

// The kept timers as they would stand at now had the program run: a timer of a sequence
// (timersequence.h), or a lone one repeating a limit of rounds, that was running and whose
// deadline has passed is stopped, and the step it would have handed over to counts from
// its deadline, in the round it would be on; the last timer of a sequence that ended
// meanwhile is running with its last deadline, past, so that it rings with its overtime.
// No alarm is sounded for the steps that ended unheard.
void CatchUpSequences(std::vector<TKeptSlot>& kept, std::chrono::system_clock::time_point now);

// Start-up, after the settings: restores the kept timers. A file that cannot be read or
// makes no sense is reported in one message and set aside as timers.dat.bad, and the
// program goes on with its one empty timer. Something other than a file in its place (a
// FIFO, a device) is reported and left as it is: nothing is saved while it stays. Saving
// starts here.
void RestoreTimers();

// Writes timers.dat with the slots in use, once RestoreTimers has run: before, the first
// timer of start-up would overwrite the file it is about to read. A failure is reported
// once, until a write succeeds again.
void SaveTimers();
