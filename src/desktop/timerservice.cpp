/*
 * Passes calls from the session bus on to a TTimerService and turns changes in its timers into bus
 * signals. A method converts its Qt strings, asks the service and gives the answer to Reply, which
 * sends an error when there is one. The signals come from Watch alone, which compares the list it
 * is handed with the one it kept from its previous call, so a method that changes a timer emits
 * nothing itself.
 */
#include "desktop/timerservice.h"

#include <QDBusArgument>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusMetaType>

#include <cstdio>

// The order of the fields is the wire format and must match operator>>. Round is not sent.
QDBusArgument& operator<<(QDBusArgument& argument, const TServiceTimer& timer) {
    argument.beginStructure();
    argument << timer.Number << QString::fromStdString(timer.State) << timer.Left << timer.Set
             << QString::fromStdString(timer.Note);
    argument.endStructure();
    return argument;
}

// Leaves timer.Round as it was, since the record does not carry it.
const QDBusArgument& operator>>(const QDBusArgument& argument, TServiceTimer& timer) {
    QString state;
    QString note;
    argument.beginStructure();
    argument >> timer.Number >> state >> timer.Left >> timer.Set >> note;
    argument.endStructure();
    timer.State = state.toStdString();
    timer.Note = note.toStdString();
    return argument;
}

TTimerBusObject::TTimerBusObject(TTimerService& service, QObject* parent)
    : QObject(parent), service_(service) {
    // Qt can marshal List's result only once both the record and the list of it are registered.
    qDBusRegisterMetaType<TServiceTimer>();
    qDBusRegisterMetaType<QList<TServiceTimer>>();
}

bool TTimerBusObject::Register(QDBusConnection connection, const QString& busName) {
    if (!connection.registerObject(kTimerServicePath, this,
                                   QDBusConnection::ExportAllSlots |
                                       QDBusConnection::ExportAllSignals)) {
        std::fprintf(stderr, "tarnbell: cannot offer the timers on the session bus\n");
        return false;
    }
    // The name is taken after the object is in place, so a caller who finds the name also finds
    // the timers.
    if (!busName.isEmpty() && !connection.registerService(busName)) {
        std::fprintf(stderr, "tarnbell: cannot take the bus name %s: %s\n", qPrintable(busName),
                     qPrintable(connection.lastError().message()));
        return false;
    }
    return true;
}

namespace {

// Ringing counts as still going: running to ringing sends Rang without Stopped, and ringing back
// to running sends no Started.
bool Counts(const std::string& state) {
    return state == "running" || state == "ringing";
}

// Timer number among timers; a stopped one that does not repeat for one not in use.
TServiceTimer TimerOf(const std::vector<TServiceTimer>& timers, int32_t number) {
    for (const TServiceTimer& timer : timers)
        if (timer.Number == number)
            return timer;
    TServiceTimer unused;
    unused.Number = number;
    unused.State = "stopped";
    return unused;
}

} // namespace

void TTimerBusObject::Watch(const std::vector<TServiceTimer>& timers) {
    if (last_) {
        // Goes by number, not by position in the list: a running timer that is gone from the new
        // list reads as stopped there and sends Stopped.
        for (int32_t number = 1; number <= kMostTimers; ++number) {
            const TServiceTimer was = TimerOf(*last_, number);
            const TServiceTimer is = TimerOf(timers, number);
            const std::string& before = was.State;
            const std::string& now = is.State;
            // These tests are independent, so one call may send several signals: stopped to
            // ringing gives Started, then Rang. Running in round 2 and then in round 5 gives only
            // RoundEnded with 4.
            if (!Counts(before) && Counts(now))
                emit Started(number);
            if (Counts(before) && !Counts(now))
                emit Stopped(number);
            if (before != "ringing" && now == "ringing")
                emit Rang(number);
            // A round further on while it counted on, or, the first timer of a sequence, as
            // it starts the next round; a new run starts again from round 1.
            if (Counts(now) && was.Round > 0 && is.Round > was.Round)
                emit RoundEnded(number, is.Round - 1);
        }
    }
    last_ = timers;
}

// Works only while a bus call is being handled, as the error answers that call. Sending it also
// keeps Qt from replying with the slot's return value, so the 0 a failed Start returns does not
// reach the caller.
void TTimerBusObject::Reply(const TServiceAnswer& answer) {
    if (answer.Kind == TServiceAnswer::Done)
        return;
    const QString why = QString::fromStdString(answer.Why);
    if (answer.Kind == TServiceAnswer::InvalidArgs)
        sendErrorReply(QDBusError::InvalidArgs, why);
    else
        sendErrorReply(kRefusedError, why);
}

int TTimerBusObject::Start(const QString& time, const QString& note) {
    int32_t number = 0;
    Reply(service_.Start(time.toStdString(), note.toStdString(), number, false));
    return number;
}

int TTimerBusObject::StartRepeating(const QString& time, const QString& note) {
    int32_t number = 0;
    Reply(service_.Start(time.toStdString(), note.toStdString(), number, true));
    return number;
}

// Checks neither the lengths of the two lists nor rounds; the service gets them as they came and
// its answer decides.
int TTimerBusObject::StartSequence(const QStringList& times, const QStringList& notes, int rounds) {
    std::vector<std::string> timeTexts;
    for (const QString& time : times)
        timeTexts.push_back(time.toStdString());
    std::vector<std::string> noteTexts;
    for (const QString& note : notes)
        noteTexts.push_back(note.toStdString());
    int32_t number = 0;
    Reply(service_.StartSequence(timeTexts, noteTexts, rounds, number));
    return number;
}

void TTimerBusObject::Pause(int number) {
    Reply(service_.Pause(number));
}

void TTimerBusObject::Resume(int number) {
    Reply(service_.Resume(number));
}

void TTimerBusObject::Reset(int number) {
    Reply(service_.Reset(number));
}

void TTimerBusObject::Restart(int number) {
    Reply(service_.Restart(number));
}

void TTimerBusObject::AddMinute(int number) {
    Reply(service_.AddMinute(number));
}

QList<TServiceTimer> TTimerBusObject::List() {
    const std::vector<TServiceTimer> timers = service_.List();
    return QList<TServiceTimer>(timers.begin(), timers.end());
}
