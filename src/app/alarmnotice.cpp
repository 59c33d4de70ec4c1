#include "app/alarmnotice.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QLocale>

#include "app/maker.h"
#include "app/timercommands.h"
#include "app/timersequence.h"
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

// A note not yet written ("???", the new timer's) or emptied names no timer.
QString TimerName(int32_t index, const std::string& note) {
    return note.empty() || note == "???"
               ? QCoreApplication::translate("AlarmNotice", "Timer %1").arg(index + 1)
               : QString::fromStdString(note);
}

// The icon of the window, which has none of its own, by its theme name and its pixels.
void AddIcon(TNotice& notice) {
    const QIcon icon = QGuiApplication::windowIcon();
    notice.IconName = icon.name().toStdString();
    if (!icon.isNull())
        notice.Icon = icon.pixmap(kNoticeIconSize).toImage();
}

} // namespace

std::string AlarmSummary(int32_t index, const std::string& note) {
    return QCoreApplication::translate("AlarmNotice", "%1: time is up")
        .arg(TimerName(index, note))
        .toStdString();
}

TNotice AlarmNotice(int32_t index, const std::string& note, int32_t hours, int32_t minutes,
                    int32_t seconds, const TRanOut& ranOut) {
    // The day and the hour as the language writes them, with its names of the months.
    const QLocale locale;
    const QString set = QString::fromStdString(SetTimeWords(hours, minutes, seconds));
    const QString at =
        //: The hour the alarm rang, as a QDateTime format.
        locale.toString(ranOut.At, QCoreApplication::translate("AlarmNotice", "HH:mm"));
    TNotice notice;
    notice.Summary = AlarmSummary(index, note);
    //: The day the alarm rang, a day or more ago, as a QDateTime format.
    const QString dayFormat = QCoreApplication::translate("AlarmNotice", "d MMM yyyy");
    QString body =
        ranOut.DayAgo
            ? QCoreApplication::translate("AlarmNotice", "Set for %1, rang at %2 on %3")
                  .arg(set, at, locale.toString(ranOut.At, dayFormat))
            : QCoreApplication::translate("AlarmNotice", "Set for %1, rang at %2").arg(set, at);
    if (ranOut.WhileClosed)
        body = QCoreApplication::translate("AlarmNotice", "%1 while Tarnbell was closed",
                                           "the sentence before, then these words")
                   .arg(body);
    notice.Body = body.toStdString();
    notice.Critical = true;
    notice.DesktopEntry = kAppId;
    // The one-step actions first: a desktop with room for few buttons shows the first.
    notice.Actions = {
        {kDefaultNoticeAction, QCoreApplication::translate("AlarmNotice", "Show").toStdString()},
        {kRestartNoticeAction, QCoreApplication::translate("AlarmNotice", "Restart").toStdString()},
        {kAddMinuteNoticeAction,
         QCoreApplication::translate("AlarmNotice", "+1 min").toStdString()},
        {kResetNoticeAction, QCoreApplication::translate("AlarmNotice", "Reset").toStdString()}};
    return notice;
}

TNotice RoundNotice(int32_t index, const std::string& note, int32_t hours, int32_t minutes,
                    int32_t seconds, int32_t endedRound, const QDateTime& began) {
    const QLocale locale;
    TNotice notice;
    notice.Summary =
        //: The summary of the notice at the end of a repeating timer's round; %1 names the
        //: timer ("Tea", "Timer 2"), %2 is the number of the round that ended.
        QCoreApplication::translate("AlarmNotice", "%1: round %2 ended")
            .arg(TimerName(index, note))
            .arg(endedRound)
            .toStdString();
    notice.Body =
        //: %1 is the set time ("3 min"), %2 the number of the round that counts now, %3
        //: the hour it began.
        QCoreApplication::translate("AlarmNotice", "Set for %1, round %2 began at %3")
            .arg(QString::fromStdString(SetTimeWords(hours, minutes, seconds)))
            .arg(endedRound + 1)
            .arg(locale.toString(began, QCoreApplication::translate("AlarmNotice", "HH:mm")))
            .toStdString();
    notice.DesktopEntry = kAppId;
    notice.Actions = {
        {kDefaultNoticeAction, QCoreApplication::translate("AlarmNotice", "Show").toStdString()},
        {kResetNoticeAction, QCoreApplication::translate("AlarmNotice", "Reset").toStdString()}};
    return notice;
}

void ShowRoundNotice(const TTimerSlot& slot) {
    TNotifier* notifier = Notifier();
    if (!notifier)
        return;
    // The last deadline passed is the one the next round counts from.
    const std::chrono::nanoseconds ago = Clock().Now() - (slot.Deadline - SlotSetTime(slot));
    TNotice notice =
        RoundNotice(IndexOf(slot), slot.CommentLabel->Caption(), slot.SetHours, slot.SetMinutes,
                    slot.SetSeconds, slot.Round - 1, LocalTime(WallClock().Now() - ago));
    AddIcon(notice);
    notifier->Show(IndexOf(slot), notice);
}

TNotice StepNotice(int32_t index, const std::string& note, int32_t hours, int32_t minutes,
                   int32_t seconds, int32_t nextIndex, const std::string& nextNote, int32_t round,
                   const QDateTime& began) {
    const QLocale locale;
    const QString name = TimerName(index, note);
    const QString next = TimerName(nextIndex, nextNote);
    TNotice notice;
    if (round > 0)
        //: The summary of the notice at the end of a step of a repeating sequence of timers;
        //: %1 names the timer that ran out ("Work", "Timer 1"), %2 is the sequence's round,
        //: %3 names the timer that starts now.
        notice.Summary =
            QCoreApplication::translate("AlarmNotice", "%1, round %2: time is up, %3 starts")
                .arg(name)
                .arg(round)
                .arg(next)
                .toStdString();
    else
        //: The summary of the notice at the end of a step of a sequence of timers; %1 names
        //: the timer that ran out ("Work", "Timer 1"), %2 the one that starts now.
        notice.Summary = QCoreApplication::translate("AlarmNotice", "%1: time is up, %2 starts")
                             .arg(name)
                             .arg(next)
                             .toStdString();
    notice.Body =
        //: %1 is the set time of the timer that ran out ("25 min"), %2 names the timer that
        //: starts now ("Break"), %3 the hour it began.
        QCoreApplication::translate("AlarmNotice", "Set for %1, %2 began at %3")
            .arg(QString::fromStdString(SetTimeWords(hours, minutes, seconds)))
            .arg(next)
            .arg(locale.toString(began, QCoreApplication::translate("AlarmNotice", "HH:mm")))
            .toStdString();
    notice.DesktopEntry = kAppId;
    notice.Actions = {
        {kDefaultNoticeAction, QCoreApplication::translate("AlarmNotice", "Show").toStdString()},
        {kResetNoticeAction, QCoreApplication::translate("AlarmNotice", "Reset").toStdString()}};
    return notice;
}

void ShowStepNotice(const TTimerSlot& ranOut, const TTimerSlot& next, int32_t roundBefore) {
    TNotifier* notifier = Notifier();
    if (!notifier)
        return;
    const std::chrono::nanoseconds ago = Clock().Now() - (next.Deadline - SlotSetTime(next));
    const QDateTime began = LocalTime(WallClock().Now() - ago);
    const int32_t round = ShownRound(next);
    TNotice notice =
        round > roundBefore
            ? RoundNotice(IndexOf(ranOut), ranOut.CommentLabel->Caption(), ranOut.SetHours,
                          ranOut.SetMinutes, ranOut.SetSeconds, round - 1, began)
            : StepNotice(IndexOf(ranOut), ranOut.CommentLabel->Caption(), ranOut.SetHours,
                         ranOut.SetMinutes, ranOut.SetSeconds, IndexOf(next),
                         next.CommentLabel->Caption(), round, began);
    AddIcon(notice);
    notifier->Show(IndexOf(next), notice);
}

void ShowAlarmNotice(const TTimerSlot& slot) {
    TNotifier* notifier = Notifier();
    if (!notifier)
        return;
    TNotice notice = AlarmNotice(IndexOf(slot), slot.CommentLabel->Caption(), slot.SetHours,
                                 slot.SetMinutes, slot.SetSeconds, RanOut(slot));
    AddIcon(notice);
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
    } else if (action == kResetNoticeAction && (Slots[index].Repeats || InSequence(Slots[index])) &&
               Slots[index].Counting) {
        ResetTimer(index); // from a round's or a step's notice: the repeat or the run ends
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
