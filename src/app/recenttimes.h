// The program's recent times (recentlist.h), kept in recent.dat beside settings.dat so that
// they outlive the program. The file is read once at start-up, after the timers, and
// written whole, the same safe way as timers.dat, after every run that changes the list.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/recentlist.h"

// Turns keeping on or off; it is off until the program turns it on, so that windows made
// by tests leave the disk alone. The list itself is kept in memory either way.
void KeepRecentTimes(bool on);

// recent.dat in the directory of settings.dat.
std::string RecentPath();

// The recent times of recent.dat, or nothing when there is no such file; throws
// TRecentFileError when it cannot be read or makes no sense.
std::optional<std::vector<TRecentTime>> ReadRecentFile(const std::string& path);

// Writes the whole file as SaveWholeFile does; throws TRecentFileError with the reason.
void WriteRecentFile(const std::string& path, const std::vector<TRecentTime>& recent);

// Start-up: forgets the times of any earlier window, then reads the kept ones. A file that
// cannot be read or makes no sense is reported in one message and set aside as
// recent.dat.bad, and the program goes on without recent times; the timers and settings
// are not touched. Something other than a file in its place is reported and left as it
// is: nothing is saved while it stays. Saving starts here.
void RestoreRecentTimes();

// A timer starts a run of seconds with note: the time goes to the front of the list, and
// the list to the file. A failure to write is reported once, until a write succeeds again.
void NoteTimeRun(int32_t seconds, const std::string& note);

// The recent times, newest first.
const std::vector<TRecentTime>& RecentTimes();
