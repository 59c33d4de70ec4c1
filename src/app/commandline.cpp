/*
 * Turns the argument list into one TCommandLine and answers the lines that need no window.
 * ReadCommandLine sets up a Qt parser from the option tables, checks that the commands and words
 * given fit together, and passes the value on to WithTime or WithTimer, which fill in the fields
 * or make the command a refusal. AnswerCommandLine then writes the help, the version or the
 * refusal and gives the exit status. Parser and help walk the same table of program options.
 */
#include "app/commandline.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <utility>

#include "app/apptitle.h"
#include "app/maker.h"
#include "app/timetext.h"

namespace {

// Qt's own options, which QApplication and its X11 plugin take out of the line after this
// reading (those Qt documents, and -name and -visual of the X11 plugin).
struct TQtOption {
    const char* Name;
    // Whether the next word belongs to the option. Were it false for platform, the second word of
    // "-platform xcb" would count as a positional argument and be read as a TIME.
    bool TakesValue;
};

// An option of Qt that is not in this table fails the parse as unknown, and the whole line is
// refused.
constexpr TQtOption kQtOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true},    {"session", true},
    {"display", true},         {"geometry", true},
    {"style", true},           {"stylesheet", true},
    {"qmljsdebugger", true},   {"reverse", false},
    {"widgetcount", false},    {"name", true},
    {"visual", true},
};

// The program's options, in the order the help lists them.
struct TProgramOption {
    const char* Short; // empty for none
    const char* Long;
    const char* Value; // the name of its value; empty for an option without one
    const char* Does;
};

constexpr TProgramOption kStartOption{"", "start", "TIME", "start the first free timer at TIME"};
constexpr TProgramOption kListOption{"", "list", "", "list the timers in use, one a line"};
constexpr TProgramOption kPauseOption{"", "pause", "N", "pause timer N"};
constexpr TProgramOption kResumeOption{"", "resume", "N", "resume timer N"};
constexpr TProgramOption kResetOption{"", "reset", "N", "reset timer N to its set time"};
constexpr TProgramOption kRestartOption{"", "restart", "N", "run timer N again for its set time"};
constexpr TProgramOption kAddMinuteOption{"", "add-minute", "N", "give timer N one more minute"};
constexpr TProgramOption kRepeatOption{"", "repeat", "",
                                       "with a start: the timer repeats, round after round"};
constexpr TProgramOption kHelpOption{"h", "help", "", "show this help and leave"};
constexpr TProgramOption kVersionOption{"v", "version", "", "show the version and leave"};
// Both SetUp and HelpText walk this list: an option declared above is unknown to the parser until
// its address stands here.
constexpr const TProgramOption* kProgramOptions[] = {
    &kStartOption,   &kListOption,      &kPauseOption,  &kResumeOption, &kResetOption,
    &kRestartOption, &kAddMinuteOption, &kRepeatOption, &kHelpOption,   &kVersionOption,
};

// The commands for a timer and the actions they are read as.
struct TTimerOption {
    const TProgramOption* Option;
    TCommandAction Action;
};

// The commands that exclude one another. --repeat, --help and --version are not among them, since
// each may stand beside a command.
constexpr TTimerOption kTimerOptions[] = {
    {&kStartOption, caStart},         {&kListOption, caList},   {&kPauseOption, caPause},
    {&kResumeOption, caResume},       {&kResetOption, caReset}, {&kRestartOption, caRestart},
    {&kAddMinuteOption, caAddMinute},
};

// Both the limit WithTimer checks and the number its refusal names. The help text spells the limit
// out as a word, so the two must change together.
constexpr int32_t kLastTimer = 5; // as many as the window holds

QCommandLineOption MakeOption(const TProgramOption& option) {
    QStringList names{option.Long};
    if (*option.Short)
        names.prepend(option.Short);
    QCommandLineOption made(names, option.Does);
    // A value name is what makes the parser expect a value; without one the option is a plain
    // switch.
    if (*option.Value)
        made.setValueName(option.Value);
    return made;
}

void SetUp(QCommandLineParser& parser) {
    // Qt's options are single-dash words (-platform, -reverse), so every option reads as a
    // long one; -h and -v still work.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const TProgramOption* option : kProgramOptions)
        parser.addOption(MakeOption(*option));
    // Adding these only lets the parse get past them: ReadCommandLine never asks for their values.
    for (const TQtOption& qt : kQtOptions) {
        QCommandLineOption option(qt.Name);
        if (qt.TakesValue)
            option.setValueName("value");
        parser.addOption(option);
    }
}

// The reverse of the fromLocal8Bit in ReadCommandLine: notes and quoted words go back to the
// locale's encoding.
std::string Local(const QString& text) {
    return text.toLocal8Bit().toStdString();
}

// The error quotes the words it refuses: their control characters are made spaces, so that
// it stays one line and sets nothing off on the terminal it is written to.
TCommandLine Refused(TCommandLine command, std::string error) {
    // The other fields stay as passed in; Program among them, which AnswerCommandLine puts before
    // the error.
    command.Action = caRefuse;
    command.Error = OneLine(std::move(error));
    return command;
}

// The note's words joined by spaces.
std::string NoteOf(const QStringList& words) {
    return OneLine(Local(words.join(' ')));
}

// Completes command as a start, or refuses it when text is unreadable or comes to zero. "--start
// TIME" and a bare TIME both end here.
TCommandLine WithTime(TCommandLine command, const QString& text, const QStringList& note) {
    const std::string typed = Local(text);
    const TTimeReading reading = ReadTypedTime(typed);
    // Only the quotation in the error is cut, counted in bytes; ReadTypedTime has been given the
    // whole text.
    const std::string shown =
        typed.size() > kLongestTypedTime ? typed.substr(0, kLongestTypedTime) + "..." : typed;
    if (!reading.Time)
        return Refused(command, "Cannot read the time '" + shown + "': " + reading.Words);
    const TTypedTime time = *reading.Time;
    // A default TTypedTime is zero on the clock, so a text can be readable and still be refused
    // here.
    if (time == TTypedTime{})
        return Refused(command, "A timer cannot start at 0:00.");
    command.Action = caStart;
    command.Hours = time.Hours;
    command.Minutes = time.Minutes;
    command.Seconds = time.Seconds;
    command.Note = NoteOf(note);
    return command;
}

// Takes one or two ASCII digits: "3" and "03" both name timer 3. "7" fails the range, while "x",
// "+3" and an empty text become 0 and fail the same test.
TCommandLine WithTimer(TCommandLine command, TCommandAction action, const QString& text) {
    bool number = !text.isEmpty() && text.size() <= 2;
    // Each character is checked because toInt alone would also take a sign or spaces around the
    // number.
    for (const QChar c : text)
        number = number && c >= '0' && c <= '9';
    const int32_t timer = number ? text.toInt() : 0;
    if (timer < 1 || timer > kLastTimer)
        return Refused(command, "No timer '" + Local(text.left(int(kLongestTypedTime))) +
                                    "': give its number, 1 to " + std::to_string(kLastTimer) + ".");
    command.Action = action;
    command.Timer = timer;
    return command;
}

// "/usr/bin/clock" gives "clock". Without arguments, or when the path has no file name because it
// is empty or ends in a slash, the fixed name stands in, so the result is never empty.
std::string ProgramName(const std::vector<std::string>& arguments) {
    const QString name =
        arguments.empty() ? QString() : QFileInfo(QString::fromLocal8Bit(arguments[0])).fileName();
    return name.isEmpty() ? std::string("tarnbell") : name.toStdString();
}

} // namespace

// Relies on the order of TCommandAction, where the timer commands are the last values. A new
// action that is not a timer command has to go before caStart.
bool IsTimerCommand(TCommandAction action) {
    return action >= caStart;
}

// A start makes sense without a running copy, so main opens the window for it; the other timer
// commands end there with an error.
bool OnlyAsks(TCommandAction action) {
    return IsTimerCommand(action) && action != caStart;
}

// Refuses, in this order, what the parser cannot take, two commands at once, --repeat without a
// start, and words that nothing uses. What passes is settled as help, then version, then the
// command, then a bare TIME. A line with none of these keeps the default caRun.
TCommandLine ReadCommandLine(const std::vector<std::string>& arguments) {
    TCommandLine command;
    command.Program = ProgramName(arguments);
    // The parser skips the first entry as the program's name, so one must stand here even when
    // arguments is empty.
    QStringList line{QString::fromLocal8Bit(command.Program)};
    for (size_t i = 1; i < arguments.size(); ++i)
        line.append(QString::fromLocal8Bit(arguments[i]));
    QCommandLineParser parser;
    SetUp(parser);
    // parse hands a failure back, where process would print it and end the program, which may be
    // the running copy reading a later start's words.
    if (!parser.parse(line))
        return Refused(command, Local(parser.errorText()));
    const QStringList words = parser.positionalArguments();
    const TTimerOption* given = nullptr;
    for (const TTimerOption& option : kTimerOptions) {
        if (!parser.isSet(option.Option->Long))
            continue;
        // Only two different commands clash. "--pause 1 --pause 2" sets one option twice, and
        // value() then gives the last, 2.
        if (given)
            return Refused(command, std::string("Give one command at a time, not --") +
                                        given->Option->Long + " and --" + option.Option->Long +
                                        ".");
        given = &option;
    }
    // Asking for help or the version excuses a --repeat without a TIME, but not stray words:
    // "--help --repeat" shows the help, "--help 25" is refused.
    const bool answered = parser.isSet(kHelpOption.Long) || parser.isSet(kVersionOption.Long);
    command.Repeat = parser.isSet(kRepeatOption.Long);
    const bool starts = given ? given->Action == caStart : !words.isEmpty();
    if (command.Repeat && !answered && !starts)
        return Refused(command, "--repeat goes with a start: give a TIME.");
    // Words are the note after --start, or TIME and note when no command is given. "--pause 2 tea"
    // is refused at "tea".
    const bool takesWords = !answered && (!given || given->Action == caStart);
    if (!words.isEmpty() && !takesWords)
        return Refused(command, "Unexpected argument '" + Local(words[0]) + "'.");
    if (parser.isSet(kHelpOption.Long)) {
        command.Action = caHelp;
    } else if (parser.isSet(kVersionOption.Long)) {
        command.Action = caVersion;
    } else if (given && given->Action == caStart) {
        return WithTime(command, parser.value(kStartOption.Long), words);
    } else if (given && given->Action == caList) {
        command.Action = caList;
    } else if (given) {
        return WithTimer(command, given->Action, parser.value(given->Option->Long));
    } else if (!words.isEmpty()) {
        // "25 green tea" starts 25 minutes with the note "green tea"; after --start, all the words
        // are note.
        return WithTime(command, words[0], words.mid(1));
    }
    return command;
}

// argc leaves out the null pointer that ends argv, from which no string may be made.
TCommandLine ReadCommandLine(int argc, const char* const* argv) {
    return ReadCommandLine(std::vector<std::string>(argv, argv + argc));
}

std::string OneLine(std::string text) {
    // The cast matters where char is signed: the bytes of UTF-8 letters, 0x80 and above, would be
    // negative there, count as below 0x20 and be blanked.
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = ' ';
    return text;
}

std::string HelpText(const std::string& program) {
    std::string text = "Usage: " + program + " [OPTION]\n  or:  " + program +
                       " [--start] TIME [NOTE...]\n"
                       "Up to five countdown timers side by side, each set by dragging the hand "
                       "round a clock face.\nWith a command, the running copy carries it out; "
                       "TIME reads as \"25\" (minutes),\n\"1:30\", \"90m\" or \"1h 5m "
                       "10s\"; timers are counted from 1.\n\nOptions:\n";
    for (const TProgramOption* option : kProgramOptions) {
        // Four spaces take the width of "-h, ", so the long names line up.
        std::string names = *option->Short ? std::string("-") + option->Short + ", " : "    ";
        names += std::string("--") + option->Long;
        if (*option->Value)
            names += std::string(" ") + option->Value;
        // Pads to 20 columns, or to two spaces after a longer name. "--add-minute N" with its
        // indent is 18 characters, so it just fits.
        names.resize(std::max<size_t>(names.size() + 2, 20), ' ');
        text += "  " + names + option->Does + "\n";
    }
    return text + "\nQt's own options, such as -platform NAME, -display HOST:N or -style NAME, "
                  "are taken as well.\nSee tarnbell(1) for the keys, the commands and the "
                  "files.\n";
}

std::string VersionText() {
    return std::string(kAppTitle) + " " + kVersion + "\n";
}

int AnswerCommandLine(const TCommandLine& command, std::ostream& out, std::ostream& err) {
    switch (command.Action) {
    case caHelp:
        out << HelpText(command.Program);
        return 0;
    case caVersion:
        out << VersionText();
        return 0;
    case caRefuse:
        err << command.Program << ": " << command.Error << "\nTry '" << command.Program
            << " --help' for what it takes.\n";
        return kBadUsageStatus;
    // These actions write nothing and give 0. With no default here, a compiler that checks
    // switches over enums can point out a new action that has no case.
    case caRun:
    case caStart:
    case caList:
    case caPause:
    case caResume:
    case caReset:
    case caRestart:
    case caAddMinute:
        break;
    }
    return 0;
}
