// Reading the program's command line, before anything else starts: asking for the help or
// the version, or a line the program cannot take, is answered without a window, a display
// or the one-instance socket. Qt's own options (-platform NAME, -display HOST:N, -style
// NAME, -reverse ...) are let through, for QApplication to take them. Reading is pure; only
// AnswerCommandLine writes.
//
// The commands for the timers, which the running copy carries out:
//   tarnbell TIME [NOTE...]          start the first free timer at TIME with NOTE
//   tarnbell --start TIME [NOTE...]  the same
//   ... --repeat                     with either: the timer repeats (timerslot.h)
//   tarnbell --list                  the timers in use, one a line
//   tarnbell --pause N, --resume N, --reset N, --restart N, --add-minute N
//                                    timer N, counted from 1 as the window does
// TIME is in the forms the time entry reads ("25", "1:30", "90m", "1h 5m 10s"); the words
// of the note are joined by spaces. The same reading takes the words a later start sends
// to the running copy, so that any bytes on that channel are either a command or refused.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

enum TCommandAction {
    caRun,       // start the window, as with no arguments
    caHelp,      // print the help and leave
    caVersion,   // print the version and leave
    caRefuse,    // the line cannot be taken: Error says why
    caStart,     // start the first free timer at Time with Note
    caList,      // list the timers in use
    caPause,     // pause timer Timer
    caResume,    // resume timer Timer
    caReset,     // reset timer Timer
    caRestart,   // run timer Timer again for its set time
    caAddMinute, // one more minute for timer Timer
};

// Whether the action is one of the timers' commands, which go to the running copy.
bool IsTimerCommand(TCommandAction action);
// Whether the action only asks something of a running copy and never starts one.
bool OnlyAsks(TCommandAction action);

struct TCommandLine {
    TCommandAction Action = caRun;
    std::string Program; // the name it was started by, without its directory
    std::string Error;   // one line, for caRefuse
    int32_t Hours = 0;   // the time of caStart, 0:00:01 .. 99:59:59
    int32_t Minutes = 0;
    int32_t Seconds = 0;
    std::string Note;    // of caStart; empty leaves the timer's note as it is
    bool Repeat = false; // of caStart
    int32_t Timer = 0;   // of caPause ... caAddMinute: 1 .. 5
};

// Exit status of a refused command line, as the shell's own tools use it for bad usage.
inline constexpr int kBadUsageStatus = 2;

// arguments[0] is the program as it was started; every argument may hold any bytes.
TCommandLine ReadCommandLine(const std::vector<std::string>& arguments);
TCommandLine ReadCommandLine(int argc, const char* const* argv);

// text with every control character, a tab or a line break among them, made a space: a
// note so never splits the lines of a list.
std::string OneLine(std::string text);

std::string HelpText(const std::string& program);
std::string VersionText(); // "Tarnbell 1.1"

// For every action but caRun: writes the help or the version to out, or the refusal to err,
// and gives the exit status (0, or kBadUsageStatus for a refusal).
int AnswerCommandLine(const TCommandLine& command, std::ostream& out, std::ostream& err);
