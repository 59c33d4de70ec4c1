#include "app/commandline.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>

#include "app/apptitle.h"
#include "app/maker.h"

namespace {

// Qt's own options, which QApplication and its X11 plugin take out of the line after this
// reading (those Qt documents, and -name and -visual of the X11 plugin).
struct TQtOption {
    const char* Name;
    bool TakesValue;
};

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
    const char* Short;
    const char* Long;
    const char* Does;
};

constexpr TProgramOption kHelpOption{"h", "help", "show this help and leave"};
constexpr TProgramOption kVersionOption{"v", "version", "show the version and leave"};
constexpr const TProgramOption* kProgramOptions[] = {&kHelpOption, &kVersionOption};

QCommandLineOption MakeOption(const TProgramOption& option) {
    return QCommandLineOption(QStringList{option.Short, option.Long}, option.Does);
}

void SetUp(QCommandLineParser& parser) {
    // Qt's options are single-dash words (-platform, -reverse), so every option reads as a
    // long one; -h and -v still work.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const TProgramOption* option : kProgramOptions)
        parser.addOption(MakeOption(*option));
    for (const TQtOption& qt : kQtOptions) {
        QCommandLineOption option(qt.Name);
        if (qt.TakesValue)
            option.setValueName("value");
        parser.addOption(option);
    }
}

std::string ProgramName(const std::vector<std::string>& arguments) {
    const QString name =
        arguments.empty() ? QString() : QFileInfo(QString::fromLocal8Bit(arguments[0])).fileName();
    return name.isEmpty() ? std::string("tarnbell") : name.toStdString();
}

} // namespace

TCommandLine ReadCommandLine(const std::vector<std::string>& arguments) {
    TCommandLine command;
    command.Program = ProgramName(arguments);
    QStringList line{QString::fromLocal8Bit(command.Program)};
    for (size_t i = 1; i < arguments.size(); ++i)
        line.append(QString::fromLocal8Bit(arguments[i]));
    QCommandLineParser parser;
    SetUp(parser);
    if (!parser.parse(line)) {
        command.Action = caRefuse;
        command.Error = parser.errorText().toStdString();
    } else if (!parser.positionalArguments().isEmpty()) {
        command.Action = caRefuse;
        command.Error = "Unexpected argument '" +
                        parser.positionalArguments()[0].toLocal8Bit().toStdString() + "'.";
    } else if (parser.isSet(kHelpOption.Long)) {
        command.Action = caHelp;
    } else if (parser.isSet(kVersionOption.Long)) {
        command.Action = caVersion;
    }
    return command;
}

TCommandLine ReadCommandLine(int argc, const char* const* argv) {
    return ReadCommandLine(std::vector<std::string>(argv, argv + argc));
}

std::string HelpText(const std::string& program) {
    std::string text = "Usage: " + program +
                       " [OPTION]\n"
                       "Up to five countdown timers side by side, each set by dragging the hand "
                       "round a clock face.\n\nOptions:\n";
    for (const TProgramOption* option : kProgramOptions) {
        std::string names = std::string("-") + option->Short + ", --" + option->Long;
        names.resize(std::max<size_t>(names.size() + 2, 18), ' ');
        text += "  " + names + option->Does + "\n";
    }
    return text + "\nQt's own options, such as -platform NAME, -display HOST:N or -style NAME, "
                  "are taken as well.\nSee tarnbell(1) for the keys and the files.\n";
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
    case caRun:
        break;
    }
    return 0;
}
