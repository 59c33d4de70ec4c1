// timers.dat: the timers in use, kept beside settings.dat so that they outlive the
// program, a crash and a reboot. A UTF-8 text file of its own, lines ending in LF (a CR
// before it is taken away when read):
//
//   TarnbellTimers=1                                         the format's version
//   SlotCount=3                                              1..5, then that many Slot lines
//   Slot=running 0:25:00 2026-12-16T05:30:00.000Z Tea        state, set time, then
//   Slot=paused 1:00:00 1520 ???                             the state's value, then the note
//   Slot=stopped 0:05:00 -
//
// The state is one of stopped, running, paused, ringing. The set time is H:MM:SS (hours
// 0..99). The value is "-" for a stopped timer, the seconds left (1 up to the set time) of a
// paused one, and the deadline of a running or ringing one as UTC wall-clock time with
// milliseconds, because the boot-time clock that counts during a run starts again at every
// boot. The note is the rest of the line after one blank; "\\" stands for a backslash and
// "\xHH" for a control character, so a note stays on its line. A note is written as the
// window keeps it (KeptNote), so that no file written is too large to be read again.
//
// Version 2 adds, after the state's value, whether the timer repeats: "-" for a timer that
// does not, "round3" for one that repeats and counts its third round (the deadline is that
// round's):
//
//   TarnbellTimers=2
//   SlotCount=2
//   Slot=running 0:25:00 2026-12-16T05:30:00.000Z round3 Work
//   Slot=stopped 0:05:00 - - Break
//
// Version 3 adds, after the repeat, whether the timer is followed by the next one and the
// timer's own alarm sound, and the repeat may carry the rounds asked for:
//
//   TarnbellTimers=3
//   SlotCount=2
//   Slot=stopped 0:25:00 - - then - Work
//   Slot=running 0:05:00 2026-12-16T05:30:00.000Z round2/4 - alarm03 Break
//
// The repeat is "-", "roundK" or "roundK/N": round K (1 and up) of N (K up to N) asked, of
// the timer alone or, on the last timer of a sequence, of the whole sequence. The link is
// "-" or "then": the timer is followed by the next. The sound is "-" for the window's, or
// the base name of the timer's own as the Settings menu lists it ("alarm03" for
// alarm03.wav), escaped as a note is and with a blank as "\x20" (a name "-" as "\x2D"); a
// name holds no control character and no "/", and is at most kMaxSoundNameLength bytes.
// Refused besides: a "then" on the last timer, and a repeat on a timer with "then" (a
// sequence's repeat is its last timer's).
//
// The lowest version that holds the timers is written, so that a file stays as earlier
// Tarnbells wrote and read it: 1 while no timer repeats, links or has a sound of its own;
// 2 while timers only repeat, without a limit of rounds; 3 otherwise. All three are read.
//
// A file that breaks any of these rules, or holds anything else, is refused whole. The one
// exception is the trace of a save in place cut short by a kill: texts separated by NULs,
// of which the newest whole one is taken.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

enum class TKeptState { Stopped, Running, Paused, Ringing };

using TWallTime = std::chrono::sys_time<std::chrono::milliseconds>;

struct TKeptSlot {
    TKeptState State = TKeptState::Stopped;
    int32_t SetHours = 0;
    int32_t SetMinutes = 0;
    int32_t SetSeconds = 0;
    int32_t PausedLeft = 0; // seconds; paused timers only
    TWallTime Deadline{};   // running and ringing timers only
    std::string Note;
    bool Repeats = false;
    int32_t Round = 1; // of a repeating timer, 1 and up
    std::string Sound; // the file name of the timer's own alarm sound; empty: the window's

    int32_t Rounds = 0;  // of a repeating timer: the rounds asked, Round up to it; 0 no limit
    bool Linked = false; // followed by the next timer
    friend bool operator==(const TKeptSlot&, const TKeptSlot&) = default;
};

// The deadlines the file can hold, from 1970 to the end of 9999.
constexpr TWallTime kEarliestDeadline{};
constexpr TWallTime kLatestDeadline =
    TWallTime(std::chrono::sys_days(std::chrono::year(9999) / 12 / 31)) + std::chrono::days(1) -
    std::chrono::milliseconds(1);

// The versions this program writes: the lowest that holds the timers. It reads no later one.
constexpr int32_t kTimersFormat = 1;
constexpr int32_t kRepeatTimersFormat = 2;
constexpr int32_t kSequenceTimersFormat = 3; // links, limits of rounds, sounds of their own
constexpr size_t kMaxSoundNameLength = 255;  // bytes, as a file name on Linux
constexpr int32_t kMaxKeptHours = 99;

// The most a note holds, in the units the note box counts: UTF-16 code units.
constexpr int32_t kMaxNoteLength = 18;

// A file that cannot be read or makes no sense; the message says why, without the path.
class TTimersFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Something other than a regular file in the file's place, such as a FIFO or a device: it
// is never read from, and is left as it is.
class TTimersNotAFileError : public TTimersFileError {
  public:
    using TTimersFileError::TTimersFileError;
};

// A note as it is kept: in UTF-8, each byte that is not UTF-8 taken as U+FFFD as the window
// shows it, and cut to what the note box takes. Five such notes always make a file the
// reader takes, however the note came in.
std::string KeptNote(std::string_view note);

// A note on one line of a kept file: "\\" for a backslash and "\xHH" for a control
// character. UnescapeNote answers nothing for text that no EscapeNote wrote.
std::string EscapeNote(std::string_view note);
std::optional<std::string> UnescapeNote(std::string_view text);

std::string FormatTimers(const std::vector<TKeptSlot>& timers);

// The timers a file's text holds; throws TTimersFileError when it is not a timers file
// this program can take.
std::vector<TKeptSlot> ParseTimers(std::string_view text);

// The timers of a file's whole content: the newest text in it that ParseTimers takes. Only
// a save in place cut short leaves more than one text (SavedTexts); other content is one
// text, read as ParseTimers reads it.
std::vector<TKeptSlot> ParseSavedTimers(std::string_view content);

// The timers of the file at path, or nothing when there is no such file; throws
// TTimersNotAFileError for what is not a regular file, and TTimersFileError when it cannot
// be read or makes no sense.
std::optional<std::vector<TKeptSlot>> ReadTimersFile(const std::string& path);

// Writes the whole file as SaveWholeFile does, so that a kill at any instant leaves the old
// timers or the new ones readable; throws TTimersFileError with the reason when that fails.
void WriteTimersFile(const std::string& path, const std::vector<TKeptSlot>& timers);

// Moves a refused file out of the way, to path + ".bad", or ".bad.2", ".bad.3" ... when
// that is taken, so that no earlier refused file is overwritten. Answers the new path, or
// throws TTimersFileError.
std::string SetAsideTimersFile(const std::string& path);
