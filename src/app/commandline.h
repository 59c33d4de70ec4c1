// Reading the program's command line, before anything else starts: asking for the help or
// the version, or a line the program cannot take, is answered without a window, a display
// or the one-instance socket. Qt's own options (-platform NAME, -display HOST:N, -style
// NAME, -reverse ...) are let through, for QApplication to take them. Reading is pure; only
// AnswerCommandLine writes.
#pragma once

#include <ostream>
#include <string>
#include <vector>

enum TCommandAction {
    caRun,     // start the window, as with no arguments
    caHelp,    // print the help and leave
    caVersion, // print the version and leave
    caRefuse,  // the line cannot be taken: Error says why
};

struct TCommandLine {
    TCommandAction Action = caRun;
    std::string Program; // the name it was started by, without its directory
    std::string Error;   // one line, for caRefuse
};

// Exit status of a refused command line, as the shell's own tools use it for bad usage.
inline constexpr int kBadUsageStatus = 2;

// arguments[0] is the program as it was started.
TCommandLine ReadCommandLine(const std::vector<std::string>& arguments);
TCommandLine ReadCommandLine(int argc, const char* const* argv);

std::string HelpText(const std::string& program);
std::string VersionText(); // "Tarnbell 1.1"

// For every action but caRun: writes the help or the version to out, or the refusal to err,
// and gives the exit status (0, or kBadUsageStatus for a refusal).
int AnswerCommandLine(const TCommandLine& command, std::ostream& out, std::ostream& err);
