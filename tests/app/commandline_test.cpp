#include "app/commandline.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

struct ReadCase {
    std::vector<std::string> arguments; // after the program
    TCommandAction action;
    const char* error;
};

TEST(CommandLineTest, ReadsWhatIsAsked) {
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
        {{"25"}, caRefuse, "Unexpected argument '25'."},
        {{"--help", "notes.txt"}, caRefuse, "Unexpected argument 'notes.txt'."},
    };
    for (const ReadCase& c : cases) {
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

TEST(CommandLineTest, NamesTheProgramAsItWasStarted) {
    const char* const argv[] = {"./build/src/app/tarnbell-test", "--bogus"};
    EXPECT_EQ(ReadCommandLine(2, argv).Program, "tarnbell-test");
    EXPECT_EQ(ReadCommandLine(std::vector<std::string>{}).Program, "tarnbell");
}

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
        EXPECT_EQ(out.str().substr(0, std::string(c.out).size()), c.out) << c.argument;
        EXPECT_EQ(err.str(), c.err) << c.argument;
    }
}

// The help is the program's own: its two options, and Qt's options only as a remark.
TEST(CommandLineTest, HelpNamesTheProgramsOptionsOnly) {
    const std::string help = HelpText("tarnbell");
    EXPECT_NE(help.find("-h, --help"), std::string::npos) << help;
    EXPECT_NE(help.find("-v, --version"), std::string::npos) << help;
    EXPECT_EQ(help.find("--platform"), std::string::npos) << help;
    EXPECT_EQ(help.find("-qwindowgeometry"), std::string::npos) << help;
    EXPECT_EQ(help.find("--help-all"), std::string::npos) << help;
}

} // namespace
