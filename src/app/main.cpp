// Tarnbell: the program entry. It answers --help and --version, takes Qt's own options, and
// hands a command for the timers to the running copy, or starts and then carries it out.
#include <QApplication>

#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/alarmtuning.h"
#include "app/apptitle.h"
#include "app/commandanswer.h"
#include "app/commandline.h"
#include "app/mainwindow.h"
#include "app/maker.h"
#include "app/programfiles.h"
#include "app/sessionend.h"
#include "app/soundsettings.h"
#include "app/timerkeeper.h"
#include "desktop/launcherentry.h"
#include "desktop/notifier.h"
#include "desktop/panelicon.h"
#include "desktop/singleinstance.h"
#include "desktop/systemend.h"
#include "desktop/timerservice.h"
#include "platform/application.h"
#include "platform/fontsahead.h"
#include "platform/savefile.h"

namespace {

int Print(const TInstanceReply& reply) {
    std::cout << reply.Out << std::flush;
    std::cerr << reply.Err << std::flush;
    return reply.Status;
}

// The running copy's answer to a command, asked before this one touches the display, so
// that a command works where no display is; nothing when no copy runs.
std::optional<TInstanceReply> AskFirst(const std::vector<std::string>& request) {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return std::nullopt; // the copy is asked again once the application knows its place
    AppDir = exe.parent_path().string() + "/";
    return AskRunningCopy(InstanceSocketPath(SettingsDirectory()), request);
}

} // namespace

int main(int argc, char** argv) {
    // Answered before the display, the window or the one-instance socket is touched.
    const TCommandLine command = ReadCommandLine(argc, argv);
    if (command.Action != caRun && !IsTimerCommand(command.Action))
        return AnswerCommandLine(command, std::cout, std::cerr);
    std::vector<std::string> request;
    if (IsTimerCommand(command.Action)) {
        request.assign(argv + 1, argv + argc);
        if (const std::optional<TInstanceReply> reply = AskFirst(request))
            return Print(*reply);
        // A command that only asks never opens the window.
        if (OnlyAsks(command.Action))
            return Print({kRefusedStatus, "", command.Program + ": Tarnbell is not running\n"});
    }
    // Read while the application connects to the display; the window's first text needs it.
    std::jthread fontConfiguration = ReadFontConfigurationAhead();
    QApplication app(argc, argv);
    fontConfiguration.join();
    // The desktop finds the launcher entry and icon of a window by this id: X11 takes the
    // window class from the application name, Wayland the app id from the desktop file name.
    QApplication::setApplicationName(kAppId);
    QGuiApplication::setDesktopFileName(kAppId);
    Application.SetName(kAppTitle);
    // One copy per directory of kept files: a second start brings the first one forward.
    // Start-up works the program directory out again, the same way.
    AppDir = QCoreApplication::applicationDirPath().toStdString() + "/";
    const std::string filesDir = SettingsDirectory();
    TSingleInstance instance(filesDir, InstanceSocketPath(filesDir));
    if (!instance.Claim(request))
        return Print(instance.Reply());
    // Saves killed before their rename left their temporary files; none is being written now.
    if (instance.GuardsTheFiles()) {
        RemoveSaveLeftovers(filesDir + "settings.dat");
        RemoveSaveLeftovers(TimersPath());
        RemoveSaveLeftovers(AlarmTuningPath());
    }
    TSystemEnd systemEnd;
    WatchForTheEnd(app, systemEnd);
    Application.SetTitle(kAppTitle);
    TSoundSettings settings;
    ReplaceWindowSettings(&settings);
    KeepTimers(true);
    TDBusNotifier notifier(kAppTitle, [] { return QDBusConnection::sessionBus(); });
    ReplaceNotifier(&notifier);
    TDBusLauncherSender taskbar(std::string(kAppId) + ".desktop",
                                [] { return QDBusConnection::sessionBus(); });
    ReplaceLauncherSender(&taskbar);
    TQtPanelIcon panelIcon;
    ReplacePanelIcon(&panelIcon);
    // Made before the window, which may report its timers while it goes.
    TAppTimerService timerService;
    TTimerBusObject busTimers(timerService);
    std::unique_ptr<TF_Main> mainWindow;
    try {
        mainWindow = std::make_unique<TF_Main>();
    } catch (const std::exception& error) {
        ShowError(error.what());
        return 1;
    }
    QObject::connect(&instance, &TSingleInstance::Summoned, mainWindow.get(), [&mainWindow] {
        mainWindow->ShowFromPanel(); // the user asked for it by starting the program
    });
    instance.SetCommandHandler(AnswerWords);
    // The first copy offers its timers on the session bus as well; without a bus it runs
    // as before.
    if (QDBusConnection bus = QDBusConnection::sessionBus(); bus.isConnected()) {
        busTimers.Register(bus, kAppId);
        busTimers.Watch(timerService.List());
        ReplaceTimersWatcher([&] { busTimers.Watch(timerService.List()); });
    }
    mainWindow->show();
    // The command this start brought, carried out on the timers the window restored.
    if (command.Action == caStart)
        Print(CarryOut(command));
    return EndedBySystem() ? 0 : app.exec();
}
