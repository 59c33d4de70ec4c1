#include "app/sessionend.h"

#include <QGuiApplication>
#include <QSessionManager>

#include <cstdio>
#include <utility>

#include "app/mainwindow.h"
#include "app/timerkeeper.h"
#include "app/windowsettings.h"
#include "desktop/displayloss.h"
#include "desktop/systemend.h"
#include "platform/application.h"

namespace {

bool ended = false;

int ToStandardError(const TMessageRequest& request) {
    std::fprintf(stderr, "tarnbell: %s\n", request.Text.c_str());
    return kIdNo;
}

// Runs keep with every message box sent to the standard error, answered No.
template <typename Keep> void Quietly(Keep keep) {
    TMessageBoxFunction previous = ReplaceMessageBox(ToStandardError);
    keep();
    ReplaceMessageBox(std::move(previous));
}

} // namespace

void KeepEverything() {
    Quietly([] {
        if (TWindowSettings* settings = WindowSettings(); settings && F_Main)
            settings->WriteSettings(*F_Main);
        SaveTimers();
    });
}

namespace {

// For good: a box still to come in start-up would wait for an answer forever, and one on a
// display that is gone could never be shown.
void KeepEverythingForGood() {
    ended = true;
    ReplaceMessageBox(ToStandardError);
    KeepEverything();
}

} // namespace

void EndForTheSystem() {
    KeepEverythingForGood();
    QCoreApplication::exit(0);
}

bool EndedBySystem() {
    return ended;
}

void WatchForTheEnd(QGuiApplication& app, TSystemEnd& systemEnd) {
    QObject::connect(&systemEnd, &TSystemEnd::Ended, &app, [] { EndForTheSystem(); });
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &app,
                     [](QSessionManager&) { KeepEverything(); });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &app, [] { Quietly(SaveTimers); });
    LeaveWhenTheDisplayIsLost(KeepEverythingForGood);
}
