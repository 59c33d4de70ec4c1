// Sequences of the window's timers: a timer linked to the next one to its right (Linked)
// hands over to it at its deadline, and a sequence is the run of timers so linked
// (sequencesteps.h). Only one timer of a sequence counts at a time: at its deadline it
// sounds its alarm once, as a repeating timer's round end does, goes back to its set time
// (stopped, ready to run again, its face pulsing for that one play), and the next timer
// counts its set time from that very deadline; a notice names the step (alarmnotice.h). The repeat
// of a sequence is that of its last timer: when it repeats, the sequence starts over from its first
// timer, one round on, and with a limit of rounds the last timer rings for good after the last one.
// The sequence's round is kept by its last timer and shown on every timer of the sequence.
//
// Pausing the counting timer pauses the sequence; Resume goes on. Reset of the counting or
// ringing timer ends the sequence's run: no other timer starts, the round goes back to 1,
// and the links and the sequence's repeat stay as they were set, so that it runs again as
// set up (a lone timer's Reset ends its repeat, as it always has). A timer that a step
// hands over to counts from the deadline whatever it was doing: a run started on it by
// hand ends. Removing the last timer drops the link that led to it.
#pragma once

#include <chrono>
#include <cstdint>

#include "app/sequencesteps.h"
#include "app/timerslot.h"

// The sequence of the slot at index among the slots in use; a lone slot is its own.
TSequenceSpan SpanOf(int32_t index);
int32_t IndexOfSlot(const TTimerSlot& slot);

// Whether the slot is one of a sequence of more than one timer.
bool InSequence(const TTimerSlot& slot);

// The round shown on the slot: its sequence's, or its own when it repeats alone; 0 when
// it is in no repeating sequence and does not repeat.
int32_t ShownRound(const TTimerSlot& slot);
// The limit of rounds of the slot's sequence, or of the slot when it repeats alone; 0 none.
int32_t ShownRounds(const TTimerSlot& slot);

// Sets the round of the slot's sequence and shows it on each of its timers.
void SetSequenceRound(const TTimerSlot& slot, int32_t round);

// Shows the set line of each timer of the slot's sequence again.
void ShowSequenceLines(const TTimerSlot& slot);

// Whether a tick at now ends a step of a sequence that follows on: the slot counts, is in
// a sequence and its deadline has come.
bool HandsOver(const TTimerSlot& slot, std::chrono::nanoseconds now);

// The end of a step at now: the sequence goes on to the step counting now, however many
// deadlines passed (one alarm for them all; none when it ended on the way, as its last
// timer then rings), and the timer that ran out goes back to its set time.
void EndStep(TTimerSlot& slot, std::chrono::nanoseconds now);
