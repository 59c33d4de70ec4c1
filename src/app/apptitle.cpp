/*
 * Shows the timers outside the window: the shortest time left as the title, and the slots'
 * progress on the launcher entry and in the panel, followed by a call to one replaceable watcher.
 * The watcher, the count of holds and the mark of a held-back call are function statics that
 * ShowTimersOnTaskbar and TTimersWatchHold share.
 */
#include "app/apptitle.h"

#include <QString>

#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include "app/panel.h"
#include "desktop/launcherentry.h"
#include "platform/application.h"

namespace {

std::function<void()>& TimersWatcher() {
    static std::function<void()> watcher;
    return watcher;
}

// The holds that live (TTimersWatchHold), and whether a call waits for their end.
int32_t& WatchHolds() {
    static int32_t holds = 0;
    return holds;
}

bool& WatchHeld() {
    static bool held = false;
    return held;
}

} // namespace

std::string FormatClockTime(int32_t seconds) {
    char text[40];
    // 3725 gives "01:02:05"; hours past 99 take more digits.
    std::snprintf(text, sizeof text, "%.2d:%.2d:%.2d", seconds / 3600, (seconds % 3600) / 60,
                  seconds % 60);
    return text;
}

void ShowShortestTimeLeft(const TTimerSlot& slot) {
    if (slot.Remaining < 0)
        return;
    std::optional<int32_t> shortest;
    for (int32_t i = 0; i < SlotCount; ++i) {
        const TTimerSlot& other = Slots[i];
        if (!other.Counting)
            continue;
        if (other.Remaining <= 0)
            return; // while an alarm rings the title stays "Tarnbell"
        if (!shortest || other.Remaining < *shortest)
            shortest = other.Remaining;
    }
    if (!shortest)
        return;
    const std::string title = FormatClockTime(*shortest);
    if (QString::fromStdString(title).compare(QString::fromStdString(Application.Title()),
                                              Qt::CaseInsensitive) != 0)
        Application.SetTitle(title);
}

void ShowTimersOnTaskbar() {
    std::vector<TTimerProgress> timers;
    for (int32_t i = 0; i < SlotCount; ++i) {
        const TTimerSlot& slot = Slots[i];
        timers.push_back({int32_t(SlotSetTime(slot).count()), slot.Remaining, slot.Counting});
    }
    ShowLauncherProgress(LauncherProgressOf(timers));
    ShowTimersInPanel();
    // A hold delays only the watcher; the launcher entry and the panel have had their calls by
    // now.
    if (WatchHolds() > 0)
        WatchHeld() = true;
    else if (TimersWatcher())
        TimersWatcher()();
}

void ReplaceTimersWatcher(std::function<void()> watcher) {
    TimersWatcher() = std::move(watcher);
}

TTimersWatchHold::TTimersWatchHold() {
    ++WatchHolds();
}

TTimersWatchHold::~TTimersWatchHold() {
    // Holds may nest: the last to go makes one call for however many were held back. The mark is
    // cleared before the watcher runs, so a later hold does not repeat the call.
    if (--WatchHolds() == 0 && std::exchange(WatchHeld(), false) && TimersWatcher())
        TimersWatcher()();
}
