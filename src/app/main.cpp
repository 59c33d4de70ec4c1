// Tarnbell: the program entry. It answers --help and --version and takes Qt's own options.
#include <QApplication>

#include <exception>
#include <iostream>
#include <memory>
#include <string>

#include "app/apptitle.h"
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
#include "platform/application.h"
#include "platform/fontsahead.h"
#include "platform/savefile.h"

int main(int argc, char** argv) {
    // Answered before the display, the window or the one-instance socket is touched.
    const TCommandLine command = ReadCommandLine(argc, argv);
    if (command.Action != caRun)
        return AnswerCommandLine(command, std::cout, std::cerr);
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
    if (!instance.Claim())
        return 0;
    // Saves killed before their rename left their temporary files; none is being written now.
    if (instance.GuardsTheFiles()) {
        RemoveSaveLeftovers(filesDir + "settings.dat");
        RemoveSaveLeftovers(TimersPath());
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
    mainWindow->show();
    return EndedBySystem() ? 0 : app.exec();
}
