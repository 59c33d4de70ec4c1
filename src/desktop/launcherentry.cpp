/*
 * Works out what the taskbar shows from the timers and passes it to the sender in place.
 * LauncherProgressOf reduces the timers to one record, ShowLauncherProgress drops a record equal
 * to the last one shown, and the D-Bus sender turns a record into a signal. The sender in place
 * and the last record are globals without a lock, so calls must not overlap between threads.
 */
#include "desktop/launcherentry.h"

#include <QDBusMessage>
#include <QVariantMap>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

constexpr const char* kInterface = "com.canonical.Unity.LauncherEntry";

// A dock draws the bar a few dozen pixels long: finer steps than a thousandth would only
// wake it every second of a long timer for nothing it could show.
constexpr int64_t kProgressSteps = 1000;

TLauncherSender* current = nullptr;
TLauncherProgress shown;

// Integer division rounds down: with 3599 of 3600 seconds left, 1000 / 3600 gives step 0, and the
// bar first moves at 3596. More time left than was set gives a negative step, which is clamped to
// 0.
double FractionDone(const TTimerProgress& timer) {
    if (timer.SetSeconds <= 0)
        return 0;
    // In whole steps, so that 9 seconds left of 10 shows exactly 0.1.
    const int64_t steps =
        (int64_t(timer.SetSeconds) - timer.Remaining) * kProgressSteps / timer.SetSeconds;
    return double(std::clamp<int64_t>(steps, 0, kProgressSteps)) / double(kProgressSteps);
}

} // namespace

TLauncherProgress LauncherProgressOf(std::span<const TTimerProgress> timers) {
    TLauncherProgress progress;
    std::optional<TTimerProgress> shortest;
    for (const TTimerProgress& timer : timers) {
        if (!timer.Counting)
            continue;
        // A ringing timer stays out of the count and the bar; if no other timer runs, both remain
        // hidden.
        if (timer.Remaining <= 0) {
            progress.Urgent = true;
            continue;
        }
        ++progress.Count;
        if (!shortest || timer.Remaining < shortest->Remaining)
            shortest = timer;
    }
    if (shortest) {
        progress.Progress = FractionDone(*shortest);
        progress.ProgressVisible = true;
        progress.CountVisible = true;
    }
    return progress;
}

TDBusLauncherSender::TDBusLauncherSender(const std::string& desktopId, TConnect connect)
    : appUri_("application://" + desktopId), connect_(std::move(connect)) {}

void TDBusLauncherSender::Send(const TLauncherProgress& progress) {
    if (!bus_)
        bus_ = std::make_unique<QDBusConnection>(connect_());
    if (!bus_->isConnected())
        return;
    QDBusMessage update = QDBusMessage::createSignal(kLauncherEntryPath, kInterface, "Update");
    const QVariantMap properties{
        {"progress", progress.Progress},
        {"progress-visible", progress.ProgressVisible},
        {"count", QVariant::fromValue(qint64(progress.Count))},
        {"count-visible", progress.CountVisible},
        {"urgent", progress.Urgent},
    };
    update << QString::fromStdString(appUri_) << properties;
    bus_->send(update);
}

void ShowLauncherProgress(const TLauncherProgress& progress) {
    if (!current || progress == shown)
        return;
    shown = progress;
    current->Send(progress);
}

TLauncherSender* ReplaceLauncherSender(TLauncherSender* sender) {
    // Forgetting the last record lets the new sender receive progress that the old one had already
    // sent; a default record still counts as shown and is not sent.
    shown = {};
    return std::exchange(current, sender);
}
