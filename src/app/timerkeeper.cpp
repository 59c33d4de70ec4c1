#include "app/timerkeeper.h"

#include <QCoreApplication>
#include <QDir>
#include <QString>

#include <algorithm>
#include <optional>
#include <vector>

#include "app/apptitle.h"
#include "app/linkmarks.h"
#include "app/programfiles.h"
#include "app/repeatrounds.h"
#include "app/sequencesteps.h"
#include "app/slotlist.h"
#include "app/slotsound.h"
#include "app/timersequence.h"
#include "desktop/launcherentry.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/readfile.h"

namespace {

enum class TKeeping {
    Off,
    Waiting, // on, but the file has not been read yet
    On,
};

TKeeping keeping = TKeeping::Off;
bool lastSaveFailed = false;
// The file's place held something other than a regular file at start-up; it is left alone
// for as long as it stays.
bool leftAlone = false;

constexpr const char* kTimersName = "timers.dat";

std::chrono::seconds SetTotal(const TKeptSlot& kept) {
    return std::chrono::hours(kept.SetHours) + std::chrono::minutes(kept.SetMinutes) +
           std::chrono::seconds(kept.SetSeconds);
}

// The boot-time deadline of a kept running or ringing timer. A wall clock set back since,
// or set wrong when the file was written, cannot give a running timer more than its set
// time, nor make a ringing one count down: the timer is kept, from now. A deadline long
// past rings with all its overtime.
std::chrono::nanoseconds BootDeadline(const TKeptSlot& kept) {
    using namespace std::chrono;
    const system_clock::time_point now = WallClock().Now();
    const milliseconds most = kept.State == TKeptState::Ringing ? milliseconds(0) : SetTotal(kept);
    // Compared in the file's milliseconds first: a deadline centuries away does not fit in
    // nanoseconds, while one at most the set time away does, as does one back to 1970.
    if (kept.Deadline - floor<milliseconds>(now) > most)
        return Clock().Now() + most;
    return Clock().Now() + (kept.Deadline - now);
}

// The wall-clock deadline of a counting slot, within what the file can hold: a wall clock
// before 1970 must not write a deadline the next start refuses. The file's millisecond is
// the one the alarm comes in, never the next one: the timer then never rings before the
// deadline the file tells. A restored deadline is a whole millisecond give or take the time
// between reading the two clocks, and is written back as it came.
TWallTime WallDeadline(const TTimerSlot& slot) {
    using namespace std::chrono;
    constexpr microseconds kClockReadings(1);
    const TWallTime deadline =
        floor<milliseconds>(WallClock().Now() + (slot.Deadline - Clock().Now()) + kClockReadings);
    return std::clamp(deadline, kEarliestDeadline, kLatestDeadline);
}

QString NotRestored(const std::string& path, const std::string& reason) {
    return QCoreApplication::translate("TimerKeeper",
                                       "The timers kept in %1 could not be restored: %2.")
        .arg(QString::fromStdString(path), QString::fromStdString(reason));
}

void ReportUnusableFile(const std::string& reason) {
    const std::string path = TimersPath();
    QString text = NotRestored(path, reason) + u' ';
    try {
        const std::string aside = SetAsideTimersFile(path);
        text += QCoreApplication::translate(
                    "TimerKeeper", "Tarnbell starts with one empty timer; the file is kept as %1.")
                    .arg(QString::fromStdString(aside));
    } catch (const TTimersFileError& error) {
        // Saving now would overwrite the only copy of the user's timers.
        keeping = TKeeping::Off;
        text += QCoreApplication::translate("TimerKeeper",
                                            "Tarnbell starts with one empty timer, and the file "
                                            "could not be set aside (%1), so timers are not kept "
                                            "in this run.")
                    .arg(QString::fromUtf8(error.what()));
    }
    ShowError(text.toStdString());
}

void ReportNotAFile(const std::string& reason) {
    leftAlone = true;
    ShowError((NotRestored(TimersPath(), reason) + u' ' +
               QCoreApplication::translate("TimerKeeper",
                                           "Tarnbell starts with one empty timer and leaves it as "
                                           "it is; timers are not kept while it is there."))
                  .toStdString());
}

} // namespace

void KeepTimers(bool on) {
    keeping = on ? TKeeping::Waiting : TKeeping::Off;
    lastSaveFailed = false;
    leftAlone = false;
}

std::string TimersPath() {
    return SettingsDirectory() + kTimersName;
}

TKeptSlot KeptSlot(const TTimerSlot& slot) {
    TKeptSlot kept;
    kept.SetHours = slot.SetHours;
    kept.SetMinutes = slot.SetMinutes;
    kept.SetSeconds = slot.SetSeconds;
    kept.Note = slot.CommentLabel->Caption();
    kept.Repeats = slot.Repeats;
    kept.Round = slot.Round;
    kept.Rounds = slot.Repeats ? slot.Rounds : 0;
    kept.Linked = slot.Linked && IndexOfSlot(slot) + 1 < SlotCount;
    kept.Sound = slot.Sound;
    if (slot.Counting) {
        kept.State = slot.Remaining > 0 ? TKeptState::Running : TKeptState::Ringing;
        kept.Deadline = WallDeadline(slot);
    } else if (slot.LastCommand == scPause && slot.Remaining > 0) {
        kept.State = TKeptState::Paused;
        kept.PausedLeft = slot.Remaining;
    }
    return kept;
}

void RestoreSlot(TTimerSlot& slot, const TKeptSlot& kept) {
    slot.CommentLabel->SetCaption(KeptNote(kept.Note)); // the note as it will be kept
    RestoreSlotSound(slot, kept.Sound); // before the commands below ready or ring it
    SetSlotDigits(slot, kept.SetHours, kept.SetMinutes, kept.SetSeconds);
    ApplySlotCommand(slot, scSet);
    slot.Repeats = kept.Repeats;
    slot.Round = kept.Round;
    slot.Rounds = kept.Rounds;
    slot.Linked = kept.Linked;
    slot.SetLabel->SetCaption(SetLineText(slot));
    if (kept.State == TKeptState::Stopped)
        return;
    ApplySlotCommand(slot, scStart); // round 1 of a fresh run, until the kept one below
    slot.Deadline = kept.State == TKeptState::Paused
                        ? Clock().Now() + std::chrono::seconds(kept.PausedLeft)
                        : BootDeadline(kept);
    slot.Round = kept.Round;
    // A repeating timer went on with the program closed: it counts the round it would be on,
    // from that round's deadline; the rounds that ended unheard give no alarm now.
    // (CatchUpSequences has moved a sequence, and a timer of a limited number of rounds.)
    if (kept.Repeats && kept.State == TKeptState::Running && kept.Rounds == 0 &&
        !InSequence(slot)) {
        const TRound round = RoundAt({slot.Round, slot.Deadline}, SetTotal(kept), Clock().Now());
        slot.Round = round.Number;
        slot.Deadline = round.Deadline;
    }
    slot.SetLabel->SetCaption(SetLineText(slot));
    // A timer kept as ringing rang while the program ran; one kept running whose deadline
    // has passed ran out after the file was last written, with the program closed.
    slot.RanOutWhileClosed = kept.State == TKeptState::Running && slot.Deadline <= Clock().Now();
    CountDown(slot); // shows the time left, or raises the alarm when the deadline has passed
    if (kept.State == TKeptState::Paused)
        ApplySlotCommand(slot, scPause);
}

void CatchUpSequences(std::vector<TKeptSlot>& kept, std::chrono::system_clock::time_point now) {
    using namespace std::chrono;
    std::vector<bool> links;
    for (size_t i = 0; i < kept.size(); ++i)
        links.push_back(kept[i].Linked && i + 1 < kept.size());
    for (int32_t i = 0; i < int32_t(kept.size()); ++i) {
        const TSequenceSpan span = SequenceSpan(links, i);
        TKeptSlot& last = kept[size_t(span.Last)];
        const bool limited = last.Repeats && last.Rounds > 0;
        // Compared in milliseconds first: a deadline centuries away does not fit in
        // nanoseconds; one that has passed does.
        if (kept[size_t(i)].State != TKeptState::Running || (span.First == span.Last && !limited) ||
            kept[size_t(i)].Deadline > floor<milliseconds>(now))
            continue;
        TSequenceShape shape{{}, last.Repeats, last.Rounds};
        for (int32_t k = span.First; k <= span.Last; ++k)
            shape.Periods.push_back(SetTotal(kept[size_t(k)]));
        const TSequenceSpot at = SequenceAt(
            shape,
            {i - span.First, last.Round, nanoseconds(kept[size_t(i)].Deadline.time_since_epoch())},
            nanoseconds(now.time_since_epoch()));
        TKeptSlot& next = kept[size_t(span.First + at.Step)];
        kept[size_t(i)].State = TKeptState::Stopped;
        kept[size_t(i)].Deadline = {};
        next.State = TKeptState::Running;
        next.PausedLeft = 0;
        next.Deadline = TWallTime(duration_cast<milliseconds>(at.Deadline));
        last.Round = at.Round;
        i = std::max(i, span.First + at.Step); // a step handed over to is not moved again
    }
}

void RestoreTimers() {
    if (keeping != TKeeping::Waiting)
        return;
    std::optional<std::vector<TKeptSlot>> kept;
    try {
        kept = ReadTimersFile(TimersPath());
    } catch (const TTimersNotAFileError& error) {
        ReportNotAFile(error.what());
    } catch (const TTimersFileError& error) {
        ReportUnusableFile(error.what());
    }
    if (kept) {
        // The taskbar hears of the timers as they come back, not of every step on the way.
        TLauncherSender* taskbar = ReplaceLauncherSender(nullptr);
        while (SlotCount < int32_t(kept->size()))
            AddTimer();
        CatchUpSequences(*kept, WallClock().Now());
        for (size_t i = 0; i < kept->size(); ++i)
            RestoreSlot(Slots[i], (*kept)[i]);
        for (int32_t i = 0; i < SlotCount; ++i)
            ShowSequenceLines(Slots[i]); // the rounds of sequences restored before their last
        ShowLinkMarks();
        ReplaceLauncherSender(taskbar);
        for (int32_t i = 0; i < SlotCount; ++i)
            ShowShortestTimeLeft(Slots[i]); // the title need not wait for the first tick
        ShowTimersOnTaskbar();
    }
    if (keeping == TKeeping::Waiting)
        keeping = TKeeping::On;
}

void SaveTimers() {
    if (keeping != TKeeping::On || (leftAlone && IsNonRegularFile(TimersPath())))
        return;
    std::vector<TKeptSlot> kept;
    for (int32_t i = 0; i < SlotCount; ++i)
        kept.push_back(KeptSlot(Slots[i]));
    try {
        QDir().mkpath(QString::fromStdString(SettingsDirectory())); // an installed program's
        WriteTimersFile(TimersPath(), kept);
        lastSaveFailed = false;
    } catch (const TTimersFileError& error) {
        if (!lastSaveFailed)
            ShowError(
                QCoreApplication::translate("TimerKeeper", "The timers could not be kept in %1: %2")
                    .arg(QString::fromStdString(TimersPath()), QString::fromUtf8(error.what()))
                    .toStdString());
        lastSaveFailed = true;
    }
}
