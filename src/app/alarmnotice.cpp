#include "app/alarmnotice.h"

#include <QGuiApplication>
#include <QIcon>

#include "app/maker.h"
#include "app/timercommands.h"
#include "platform/application.h"
#include "platform/clock.h"

namespace {

// The size of the icon picture sent along, for services that have no theme icon.
constexpr int kNoticeIconSize = 64;

int32_t IndexOf(const TTimerSlot& slot) {
    return int32_t(&slot - Slots.data());
}

QDateTime LocalTime(std::chrono::system_clock::time_point time) {
    using namespace std::chrono;
    return QDateTime::fromMSecsSinceEpoch(floor<milliseconds>(time).time_since_epoch().count());
}

// The deadline on the wall clock, not the moment the alarm is noticed: a restored timer
// may have run out long before.
TRanOut RanOut(const TTimerSlot& slot) {
    const std::chrono::nanoseconds ago = Clock().Now() - slot.Deadline;
    return {LocalTime(WallClock().Now() - ago), ago >= std::chrono::days(1),
            slot.RanOutWhileClosed};
}

} // namespace

TNotice AlarmNotice(int32_t index, const std::string& note, int32_t hours, int32_t minutes,
                    int32_t seconds, const TRanOut& ranOut) {
    // A note not yet written ("???", the new timer's) or emptied names no timer.
    const std::string name =
        note.empty() || note == "???" ? "Timer " + std::to_string(index + 1) : note;
    TNotice notice;
    notice.Summary = name + ": time is up";
    notice.Body = "Set for " + SetTimeWords(hours, minutes, seconds) + ", rang at " +
                  ranOut.At.toString("HH:mm").toStdString();
    if (ranOut.DayAgo)
        notice.Body += " on " + ranOut.At.toString("d MMM yyyy").toStdString();
    if (ranOut.WhileClosed)
        notice.Body += " while Tarnbell was closed";
    notice.Critical = true;
    notice.DesktopEntry = kAppId;
    // The one-step actions first: a desktop with room for few buttons shows the first.
    notice.Actions = {{kDefaultNoticeAction, "Show"},
                      {kRestartNoticeAction, "Restart"},
                      {kAddMinuteNoticeAction, "+1 min"},
                      {kResetNoticeAction, "Reset"}};
    return notice;
}

void ShowAlarmNotice(const TTimerSlot& slot) {
    TNotifier* notifier = Notifier();
    if (!notifier)
        return;
    TNotice notice = AlarmNotice(IndexOf(slot), slot.CommentLabel->Caption(), slot.SetHours,
                                 slot.SetMinutes, slot.SetSeconds, RanOut(slot));
    const QIcon icon = QGuiApplication::windowIcon(); // the window's, which has none of its own
    notice.IconName = icon.name().toStdString();
    if (!icon.isNull())
        notice.Icon = icon.pixmap(kNoticeIconSize).toImage();
    notifier->Show(IndexOf(slot), notice);
}

void WithdrawAlarmNotice(const TTimerSlot& slot) {
    if (TNotifier* notifier = Notifier())
        notifier->Withdraw(IndexOf(slot));
}

void WithdrawAlarmNotices() {
    for (const TTimerSlot& slot : Slots)
        WithdrawAlarmNotice(slot);
}

void AlarmNoticeAction(int32_t index, const std::string& action) {
    if (index < 0 || index >= SlotCount)
        return; // no window, or no such timer in it
    if (action == kDefaultNoticeAction) {
        Application.Restore();
        Application.BringToFront();
        Application.Activate(); // the user asked for the window
    } else if (!SlotRings(Slots[index])) {
        return; // the notice outlived its alarm: the timer has moved on since
    } else if (action == kResetNoticeAction) {
        ResetTimer(index);
    } else if (action == kRestartNoticeAction) {
        RestartTimer(index);
    } else if (action == kAddMinuteNoticeAction) {
        AddMinute(index);
    }
}
