// Tarnbell: the program entry. It takes no arguments.
#include <QApplication>

#include <exception>
#include <memory>

#include "app/about.h"
#include "app/apptitle.h"
#include "app/comment.h"
#include "app/mainwindow.h"
#include "app/maker.h"
#include "app/soundsettings.h"
#include "platform/application.h"
#include "platform/notifier.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The desktop finds the launcher entry and icon of a window by this id: X11 takes the
    // window class from the application name, Wayland the app id from the desktop file name.
    QApplication::setApplicationName(kAppId);
    QGuiApplication::setDesktopFileName(kAppId);
    QApplication::setWindowIcon(ProgramIcon());
    Application.SetName(kAppTitle);
    Application.SetTitle(kAppTitle);
    TSoundSettings settings;
    ReplaceWindowSettings(&settings);
    TDBusNotifier notifier(kAppTitle, [] { return QDBusConnection::sessionBus(); });
    ReplaceNotifier(&notifier);
    std::unique_ptr<TF_Main> mainWindow;
    try {
        mainWindow = std::make_unique<TF_Main>();
    } catch (const std::exception& error) {
        ShowError(error.what());
        return 1;
    }
    const auto comment = std::make_unique<TF_Comment>(mainWindow.get());
    F_Comment = comment.get();
    const auto about = std::make_unique<TF_About>(mainWindow.get());
    F_About = about.get();
    mainWindow->show();
    const int result = app.exec();
    F_About = nullptr;
    F_Comment = nullptr;
    return result;
}
