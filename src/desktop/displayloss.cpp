#include "desktop/displayloss.h"

#include <QCoreApplication>
#include <QThread>
#include <QtGlobal>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <utility>

namespace {

std::function<void()> lastWord;
QtMessageHandler previousHandler = nullptr;
std::atomic_flag leaving;

bool OnTheUserInterfaceThread() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

constexpr std::chrono::seconds kWaitForTheLastWord{5};

[[noreturn]] void End() {
    std::fflush(nullptr);
    ::_exit(0); // exit() would run the static destructors that crashed under a live Qt
}

void Leave() {
    if (OnTheUserInterfaceThread()) {
        // A second report, from the last word itself, finds the files written or being written.
        if (!leaving.test_and_set() && lastWord)
            lastWord();
        End();
    }
    // Qt ends the process on this thread as soon as the report returns. The user-interface
    // thread has the last word - it finds the display gone itself, or is asked to here -
    // and this one waits for it, a few seconds at most.
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, &Leave, Qt::QueuedConnection);
    std::this_thread::sleep_for(kWaitForTheLastWord);
    End();
}

void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (previousHandler)
        previousHandler(type, context, message);
    if (type == QtWarningMsg && ReportsDisplayLost(message.toStdString()))
        Leave();
}

} // namespace

bool ReportsDisplayLost(std::string_view message) {
    // Qt's xcb plugin says so when it finds the connection broken and when Xlib does; its
    // Wayland plugin when the compositor hung up.
    for (const std::string_view report :
         {"The X11 connection broke", "The Wayland connection broke"})
        if (message.starts_with(report))
            return true;
    return false;
}

void LeaveWhenTheDisplayIsLost(std::function<void()> word) {
    lastWord = std::move(word);
    if (!previousHandler)
        previousHandler = qInstallMessageHandler(OnMessage);
}
