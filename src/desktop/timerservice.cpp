#include "desktop/timerservice.h"

#include <QDBusArgument>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusMetaType>

#include <cstdio>

QDBusArgument& operator<<(QDBusArgument& argument, const TServiceTimer& timer) {
    argument.beginStructure();
    argument << timer.Number << QString::fromStdString(timer.State) << timer.Left << timer.Set
             << QString::fromStdString(timer.Note);
    argument.endStructure();
    return argument;
}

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
    if (!busName.isEmpty() && !connection.registerService(busName)) {
        std::fprintf(stderr, "tarnbell: cannot take the bus name %s: %s\n", qPrintable(busName),
                     qPrintable(connection.lastError().message()));
        return false;
    }
    return true;
}

namespace {

bool Counts(const std::string& state) {
    return state == "running" || state == "ringing";
}

// The state of timer number among timers; "stopped" for one not in use.
std::string StateOf(const std::vector<TServiceTimer>& timers, int32_t number) {
    for (const TServiceTimer& timer : timers)
        if (timer.Number == number)
            return timer.State;
    return "stopped";
}

} // namespace

void TTimerBusObject::Watch(const std::vector<TServiceTimer>& timers) {
    if (last_) {
        for (int32_t number = 1; number <= kMostTimers; ++number) {
            const std::string before = StateOf(*last_, number);
            const std::string now = StateOf(timers, number);
            if (!Counts(before) && Counts(now))
                emit Started(number);
            if (Counts(before) && !Counts(now))
                emit Stopped(number);
            if (before != "ringing" && now == "ringing")
                emit Rang(number);
        }
    }
    last_ = timers;
}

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
