// The times a user runs, and the file recent.dat that keeps them beside settings.dat.
//
// A time enters the list when a timer starts a run with it, from any way in (Run, Restart,
// the keys, the command line, D-Bus): a time only set and never run, or each step of the
// time keys on the way to it, is not one the user uses. The list holds the last eight
// different times, newest first; a time run again moves to the front and takes the note of
// its newest run, so that one time never fills two places with the same countdown.
//
// recent.dat is a UTF-8 text file of its own, lines ending in LF (a CR before it is taken
// away when read):
//
//   TarnbellRecent=1          the format's version
//   Time=0:25:00 Tea          then up to eight times, newest first: H:MM:SS (hours 0..99,
//   Time=1:30:00              never 0:00:00, each time once), then one blank and the note
//
// The note is escaped as timers.dat escapes it; a time without a note has no blank. A file
// that breaks any of these rules is refused whole, but for the trace of a save in place cut
// short (SavedTexts), of which the newest whole text is taken.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct TRecentTime {
    int32_t Seconds = 0; // 1 .. 99:59:59
    std::string Note;    // empty: none, and a choice of it leaves the timer's note as it is
    friend bool operator==(const TRecentTime&, const TRecentTime&) = default;
};

constexpr size_t kMaxRecentTimes = 8;

// The presets offered after the recent times, in seconds: 1, 2, 3, 5, 10, 15, 25, 30, 45
// minutes and an hour.
extern const std::vector<int32_t> kPresetTimes;

// The note a run leaves in the list: the new timer's "???" names nothing, and a note is
// kept as the window keeps it (KeptNote).
std::string RecentNote(std::string_view note);

// recent with run at the front: a time already listed leaves its old place, and the
// oldest beyond eight goes.
std::vector<TRecentTime> WithTimeRun(std::vector<TRecentTime> recent, TRecentTime run);

// What a menu offers: recent as it is, then each preset it does not list, without a note.
std::vector<TRecentTime> OfferedTimes(const std::vector<TRecentTime>& recent);

// A file that cannot be read or makes no sense; the message says why, without the path.
class TRecentFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

std::string FormatRecentTimes(const std::vector<TRecentTime>& recent);

// The times of a file's text; throws TRecentFileError when it is not a recent.dat.
std::vector<TRecentTime> ParseRecentTimes(std::string_view text);

// The times of a file's whole content: the newest text in it that ParseRecentTimes takes.
std::vector<TRecentTime> ParseSavedRecentTimes(std::string_view content);
