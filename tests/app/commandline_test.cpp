/*
 * Feeds tables of argument lists to ReadCommandLine and compares the fields of the command it
 * returns. The action is what a caller acts on; the other fields carry its time, note, timer
 * number or refusal text. Parsed commands are then passed to AnswerCommandLine to check the exit
 * status and which stream gets the text. One test uses pseudo-random words instead of a table and
 * checks rules that must hold for whatever was read.
 */
#include "app/commandline.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/timetext.h"

namespace {

// One command line and the reading it must give. The error is compared whole here, whereas
// TimerCase holds only its beginning.
struct ReadCase {
    std::vector<std::string> arguments; // after the program
    TCommandAction action;
    const char* error;
};

TEST(CommandLineTest, ReadsWhatIsAsked) {
    // The order of checks shows in the mixed rows: help wins over version and over another command
    // such as --list, but a stray word such as notes.txt refuses the line even with --help. In
    // quoted words each control byte becomes one space, so "\x10\x1b[2J" is shown as two spaces
    // and "[2J".
    const ReadCase cases[] = {
        {{}, caRun, ""},
        {{"--help"}, caHelp, ""},
        {{"-h"}, caHelp, ""},
        {{"--version"}, caVersion, ""},
        {{"-v"}, caVersion, ""},
        {{"--version", "--help"}, caHelp, ""},
        // Qt's own options go on to QApplication, with their values.
        {{"-platform", "offscreen"}, caRun, ""},
        {{"--platform", "xcb"}, caRun, ""},
        {{"-display", ":1", "-reverse"}, caRun, ""},
        {{"-style=Fusion", "-session", "1234"}, caRun, ""},
        {{"-name", "kitchen", "-qwindowgeometry", "300x400+0+0"}, caRun, ""},
        {{"-platform", "offscreen", "--version"}, caVersion, ""},
        {{"--bogus"}, caRefuse, "Unknown option 'bogus'."},
        {{"-x"}, caRefuse, "Unknown option 'x'."},
        {{"--help=yes"}, caRefuse, "Unexpected value after '--help'."},
        {{"-platform"}, caRefuse, "Missing value after '-platform'."},
        {{"--help", "notes.txt"}, caRefuse, "Unexpected argument 'notes.txt'."},
        {{"--help", "--list"}, caHelp, ""},
        // The refusal is one line on the caller's terminal, whatever the words held.
        {{"--bo\ngus"}, caRefuse, "Unknown option 'bo gus'."},
        {{"-\x10\x1b[2J"}, caRefuse, "Unknown option '  [2J'."},
        {{"--list", "a\tb"}, caRefuse, "Unexpected argument 'a b'."},
    };
    for (const ReadCase& c : cases) {
        // A full path, so that the Program check below proves the directories are dropped.
        std::vector<std::string> line{"/usr/bin/tarnbell"};
        line.insert(line.end(), c.arguments.begin(), c.arguments.end());
        const TCommandLine command = ReadCommandLine(line);
        std::string shown;
        for (const std::string& argument : c.arguments)
            shown += " " + argument;
        EXPECT_EQ(command.Action, c.action) << "tarnbell" << shown;
        EXPECT_EQ(command.Error, c.error) << "tarnbell" << shown;
        EXPECT_EQ(command.Program, "tarnbell") << "tarnbell" << shown;
    }
}

// A command line with its expected time, note and timer number. Fields the action does not use are
// expected at their defaults, and so is a refusal's timer: "--pause 6" must leave it at 0, not 6.
struct TimerCase {
    std::vector<std::string> arguments; // after the program
    TCommandAction action;
    TTypedTime time; // of caStart
    const char* note;
    int32_t timer; // of caPause ... caAddMinute
    // Only the beginning of the message, so a row may stop where the detailed reason starts.
    const char* error;
};

// Repeat records that the option was given, not that it is valid: "--list --repeat" is refused and
// still has it true. A caller therefore has to look at Action first. The option takes no value, so
// in "--repeat 25m Work" the next word is still the time.
TEST(CommandLineTest, ReadsARepeatWithAStartOnly) {
    struct Case {
        std::vector<std::string> arguments;
        TCommandAction action;
        bool repeat;
        const char* note;
    };
    const Case cases[] = {
        {{"90s", "--repeat"}, caStart, true, ""},
        {{"--repeat", "25m", "Work"}, caStart, true, "Work"},
        {{"--start", "25m", "Work", "--repeat"}, caStart, true, "Work"},
        {{"25m", "Work"}, caStart, false, "Work"},
        {{"--repeat"}, caRefuse, true, ""},
        {{"--list", "--repeat"}, caRefuse, true, ""},
        {{"--pause", "1", "--repeat"}, caRefuse, true, ""},
        {{"--help", "--repeat"}, caHelp, true, ""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> line{"tarnbell"};
        line.insert(line.end(), c.arguments.begin(), c.arguments.end());
        const TCommandLine command = ReadCommandLine(line);
        // The messages read arguments[0], so a row without arguments must not be added to this
        // table.
        EXPECT_EQ(command.Action, c.action) << c.arguments.size() << " " << c.arguments[0];
        EXPECT_EQ(command.Repeat, c.repeat) << c.arguments[0];
        EXPECT_EQ(command.Note, c.note) << c.arguments[0];
        // The refused rows here share one reason. A row refused for another reason would need its
        // own error column.
        if (c.action == caRefuse) {
            EXPECT_EQ(command.Error, "--repeat goes with a start: give a TIME.");
        }
    }
}

TEST(CommandLineTest, ReadsTheTimersCommands) {
    // A bare number counts minutes, so "25" is 0:25:00, and seconds carry over, so "90s" is
    // 0:01:30. Words after the time are joined by single spaces into the note, and tabs and line
    // breaks inside them become spaces. "0" can be read as a time but not started, hence its
    // separate message. A value may begin with a dash: "-1" after --reset is refused as a timer
    // number, not as an unknown option.
    const TimerCase cases[] = {
        {{"25m"}, caStart, {0, 25, 0}, "", 0, ""},
        {{"25"}, caStart, {0, 25, 0}, "", 0, ""},
        {{"1:30", "Tea"}, caStart, {1, 30, 0}, "Tea", 0, ""},
        {{"--start", "90s", "Pasta"}, caStart, {0, 1, 30}, "Pasta", 0, ""},
        {{"--start=1h 5m 10s", "green", "tea"}, caStart, {1, 5, 10}, "green tea", 0, ""},
        {{"2m", "a\tb\nc"}, caStart, {0, 2, 0}, "a b c", 0, ""},
        {{"-platform", "offscreen", "2m", "Tea"}, caStart, {0, 2, 0}, "Tea", 0, ""},
        {{"--list"}, caList, {}, "", 0, ""},
        {{"--pause", "1"}, caPause, {}, "", 1, ""},
        {{"--resume=5"}, caResume, {}, "", 5, ""},
        {{"--reset", "3"}, caReset, {}, "", 3, ""},
        {{"--restart", "2"}, caRestart, {}, "", 2, ""},
        {{"--add-minute=4"}, caAddMinute, {}, "", 4, ""},
        // Bad times
        {{"abc"}, caRefuse, {}, "", 0, "Cannot read the time 'abc': "},
        {{"1\r\n2"}, caRefuse, {}, "", 0, "Cannot read the time '1  2': "},
        {{"0"}, caRefuse, {}, "", 0, "A timer cannot start at 0:00."},
        {{"--start", "100h"}, caRefuse, {}, "", 0, "Cannot read the time '100h': "},
        {{"--start", ""}, caRefuse, {}, "", 0, "Cannot read the time '': "},
        // Missing and bad arguments
        {{"--start"}, caRefuse, {}, "", 0, "Missing value after '--start'."},
        {{"--pause"}, caRefuse, {}, "", 0, "Missing value after '--pause'."},
        {{"--pause", "0"}, caRefuse, {}, "", 0, "No timer '0': give its number, 1 to 5."},
        {{"--pause", "6"}, caRefuse, {}, "", 0, "No timer '6': give its number, 1 to 5."},
        {{"--reset", "-1"}, caRefuse, {}, "", 0, "No timer '-1': give its number, 1 to 5."},
        {{"--resume", "1x"}, caRefuse, {}, "", 0, "No timer '1x': give its number, 1 to 5."},
        {{"--restart"}, caRefuse, {}, "", 0, "Missing value after '--restart'."},
        {{"--restart", "6"}, caRefuse, {}, "", 0, "No timer '6': give its number, 1 to 5."},
        {{"--add-minute"}, caRefuse, {}, "", 0, "Missing value after '--add-minute'."},
        {{"--add-minute", "0"}, caRefuse, {}, "", 0, "No timer '0': give its number, 1 to 5."},
        {{"--restart", "1", "--add-minute", "1"},
         caRefuse,
         {},
         "",
         0,
         "Give one command at a time, not --restart and --add-minute."},
        {{"--list", "Tea"}, caRefuse, {}, "", 0, "Unexpected argument 'Tea'."},
        {{"--pause", "1", "2"}, caRefuse, {}, "", 0, "Unexpected argument '2'."},
        {{"--list", "--reset", "1"},
         caRefuse,
         {},
         "",
         0,
         "Give one command at a time, not --list and --reset."},
        {{"--stop", "1"}, caRefuse, {}, "", 0, "Unknown option 'stop'."},
    };
    for (const TimerCase& c : cases) {
        std::vector<std::string> line{"tarnbell"};
        line.insert(line.end(), c.arguments.begin(), c.arguments.end());
        const TCommandLine command = ReadCommandLine(line);
        std::string shown;
        // Brackets keep empty arguments and those with spaces apart in a failure message:
        // "--start" with an empty value shows as " [--start] []".
        for (const std::string& argument : c.arguments)
            shown += " [" + argument + "]";
        EXPECT_EQ(command.Action, c.action) << "tarnbell" << shown;
        // Gathers the three numbers into one TTypedTime so that a single comparison covers them;
        // for actions other than a start they must all be 0.
        EXPECT_EQ((TTypedTime{command.Hours, command.Minutes, command.Seconds}), c.time)
            << "tarnbell" << shown;
        EXPECT_EQ(command.Note, c.note) << "tarnbell" << shown;
        EXPECT_EQ(command.Timer, c.timer) << "tarnbell" << shown;
        // Cuts the actual message to the expected length, which leaves the reason after "Cannot
        // read the time 'abc': " free to change.
        EXPECT_EQ(command.Error.substr(0, std::string(c.error).size()), c.error)
            << "tarnbell" << shown << ": " << command.Error;
        // An empty beginning matches any message, so this separately makes sure that accepted
        // lines carry no error.
        EXPECT_EQ(command.Error.empty(), std::string(c.error).empty()) << "tarnbell" << shown;
        // Relies on the order of TCommandAction: caStart and the actions after it are timer
        // commands, and caRefuse comes before it. A new action placed after caStart counts as a
        // timer command here.
        EXPECT_EQ(IsTimerCommand(command.Action), c.action >= caStart) << "tarnbell" << shown;
        if (command.Action == caRefuse) {
            std::ostringstream out;
            std::ostringstream err;
            EXPECT_EQ(AnswerCommandLine(command, out, err), kBadUsageStatus) << shown;
        }
    }
}

// Bytes from the channel are any bytes: each line is read, taken or refused, never more.
TEST(CommandLineTest, AnyBytesAreReadOrRefused) {
    // A fixed seed gives the same words on every run, so a failure can be repeated. The unsigned
    // arithmetic wraps modulo 2^32, which the language defines.
    uint32_t state = 20251218;
    auto next = [&state] {
        state = state * 1664525U + 1013904223U;
        // Takes the top eight bits, 0 to 255, because the low bits of such a generator repeat
        // after short periods.
        return state >> 24;
    };
    // Fragments that often form near-valid commands. The byte 0xff never occurs in UTF-8, and 0xc3
    // alone is a sequence cut short.
    const std::string pieces[] = {"--start", "--list", "--pause", "-", "=",    "1",    "99", ":",
                                  "h",       "m",      "s",       " ", "\xff", "\xc3", ""};
    for (int round = 0; round < 2000; ++round) {
        std::vector<std::string> line{"tarnbell"};
        // Gives 0 to 5 words of 0 to 4 parts each, so a line with the program alone and empty
        // arguments both occur.
        const uint32_t count = next() % 6;
        for (uint32_t i = 0; i < count; ++i) {
            std::string word;
            const uint32_t parts = next() % 5;
            for (uint32_t p = 0; p < parts; ++p)
                word +=
                    next() % 2 ? pieces[next() % std::size(pieces)] : std::string(1, char(next()));
            line.push_back(word);
        }
        const TCommandLine command = ReadCommandLine(line);
        // Holds for every line: a refusal has a reason, and anything else has none.
        EXPECT_EQ(command.Action == caRefuse, !command.Error.empty());
        // A start must carry a time within the ranges of its fields, however odd the words were,
        // and a note that stays on one line.
        if (command.Action == caStart) {
            EXPECT_TRUE(command.Hours >= 0 && command.Hours <= 99);
            EXPECT_TRUE(command.Minutes >= 0 && command.Minutes <= 59);
            EXPECT_EQ(command.Note.find_first_of("\t\n"), std::string::npos);
        }
    }
}

TEST(CommandLineTest, NamesTheProgramAsItWasStarted) {
    // Unlike the argv of main, this array has no closing null pointer, so the count passed must
    // match its length.
    const char* const argv[] = {"./build/src/app/tarnbell-test", "--bogus"};
    EXPECT_EQ(ReadCommandLine(2, argv).Program, "tarnbell-test");
    // With no first word to take a name from, the program is called tarnbell.
    EXPECT_EQ(ReadCommandLine(std::vector<std::string>{}).Program, "tarnbell");
}

// One argument and the whole answer to it. Standard error is compared in full, standard output
// only by its beginning.
struct AnswerCase {
    const char* argument;
    int status;
    const char* out; // what standard output starts with
    const char* err;
};

TEST(CommandLineTest, AnswersOnTheRightStreamWithTheRightStatus) {
    const AnswerCase cases[] = {
        {"--help", 0, "Usage: tarnbell [OPTION]\n", ""},
        {"--version", 0, "Tarnbell 1.1\n", ""},
        {"--bogus", kBadUsageStatus, "",
         "tarnbell: Unknown option 'bogus'.\nTry 'tarnbell --help' for what it takes.\n"},
    };
    for (const AnswerCase& c : cases) {
        std::ostringstream out;
        std::ostringstream err;
        const int status = AnswerCommandLine(ReadCommandLine({"tarnbell", c.argument}), out, err);
        EXPECT_EQ(status, c.status) << c.argument;
        // Pins just the first line of the help, so options can be added to it without changing
        // this table.
        EXPECT_EQ(out.str().substr(0, std::string(c.out).size()), c.out) << c.argument;
        EXPECT_EQ(err.str(), c.err) << c.argument;
    }
}

// The help is the program's own: its two options, and Qt's options only as a remark.
TEST(CommandLineTest, HelpNamesTheProgramsOptionsOnly) {
    const std::string help = HelpText("tarnbell");
    EXPECT_NE(help.find("-h, --help"), std::string::npos) << help;
    EXPECT_NE(help.find("-v, --version"), std::string::npos) << help;
    // The four leading spaces stand where "-h, " would be, which keeps long options without a
    // letter aligned with the others.
    EXPECT_NE(help.find("    --restart N"), std::string::npos) << help;
    EXPECT_NE(help.find("    --add-minute N"), std::string::npos) << help;
    EXPECT_EQ(help.find("--platform"), std::string::npos) << help;
    EXPECT_EQ(help.find("-qwindowgeometry"), std::string::npos) << help;
    // Qt's QCommandLineParser adds this option to the help it writes itself, so its absence shows
    // that the text is not Qt's.
    EXPECT_EQ(help.find("--help-all"), std::string::npos) << help;
}

} // namespace
