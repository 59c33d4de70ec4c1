// Adding and removing timers: the slots in use are always the first SlotCount, so a new
// timer appears at the end of the row and the last one is the one removed.
#pragma once

// Shows one more slot, stopped at 00:00:00 with the note "???", and widens the window;
// only while fewer than five are in use (AppendTimer checks).
void ShowNextSlot();

// Hides the last slot and narrows the window; only while more than one is in use and the
// last one is not counting (DropTimer checks).
void HideLastSlot();

// The menu's Add and Remove: AppendTimer and DropTimer of the last timer, and a message
// when five are in use or the last one counts.
void AddTimer();
void RemoveTimer();
