// Adding and removing timers: the slots in use are always the first SlotCount, so a new
// timer appears at the end of the row and the last one is the one removed.
#pragma once

// Shows one more slot, stopped at 00:00:00 with the note "???", and widens the window;
// at five slots it says so instead.
void AddTimer();

// Hides the last slot and narrows the window; refused while that slot counts, and
// nothing happens with one slot left.
void RemoveTimer();
