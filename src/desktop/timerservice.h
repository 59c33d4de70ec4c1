// The timers on the session bus: the object /example/tarnbell/Tarnbell with the interface
// example.tarnbell.Tarnbell, under the bus name of the application id, so that a desktop
// shortcut or a script reaches the running copy with gdbus or busctl. Its methods mirror the
// command line; timers are numbered from 1 as the window numbers them:
//   Start(s time, s note) -> i number   Pause(i)   Resume(i)   Reset(i)
//   StartRepeating(s time, s note) -> i number: as Start, a timer that repeats
//   StartSequence(as times, as notes, i rounds) -> i number: a sequence on free timers side
//   by side, one for each time, each followed by the next; notes, one for each time or none
//   at all; rounds 0 runs the sequence once, N > 0 repeats it N rounds before its last timer
//   rings for good, -1 repeats it until a Reset; answers the first timer's number
//   Restart(i): a ringing timer, or a stopped one with a time set, runs again for its set time
//   AddMinute(i): one more minute for a ringing, running or paused timer
//   List() -> a(isiis): number, state, seconds left (below 0 since the alarm), set
//   seconds, note
// and its signals say what the timers did, by whatever way they were told:
//   Started(i number)  began counting down (run or resume)
//   Stopped(i number)  stopped counting (pause, reset, or removed)
//   Rang(i number)     its time ran out and its alarm rings
//   RoundEnded(i timer, i round)  a repeating timer's round ended and the next one counts
//                      (after a wake-up that passed several deadlines, once, for the last);
//                      of a repeating sequence, as its last timer hands over to its first,
//                      with the first timer's number (StartSequence's) and the sequence's
//                      round
// A time that does not read or a timer that does not exist gets the error
// org.freedesktop.DBus.Error.InvalidArgs, a command the timer refuses in its state
// example.tarnbell.Tarnbell.Error.Refused, each with the reason; nothing changes then.
// The methods reach the timers through TTimerService, which the program gives and tests
// replace. resources/example.tarnbell.Tarnbell.xml holds the interface's description.
#pragma once

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

inline constexpr const char* kTimerServicePath = "/example/tarnbell/Tarnbell";
inline constexpr const char* kTimerServiceInterface = "example.tarnbell.Tarnbell";
inline constexpr int32_t kMostTimers = 5; // as many as the window holds
inline constexpr const char* kRefusedError = "example.tarnbell.Tarnbell.Error.Refused";

// The outcome of a method: done, or an error of a kind with its reason.
struct TServiceAnswer {
    enum TKind { Done, InvalidArgs, Refused };
    TKind Kind = Done;
    std::string Why;
};

// One timer of List.
struct TServiceTimer {
    int32_t Number = 0;
    std::string State; // stopped, running, paused or ringing
    int32_t Left = 0;
    int32_t Set = 0;
    std::string Note;
    int32_t Round = 0; // the round a repeating timer counts, 0 for others; not in List's record
};

// The record List marshals, (isiis).
QDBusArgument& operator<<(QDBusArgument& argument, const TServiceTimer& timer);
const QDBusArgument& operator>>(const QDBusArgument& argument, TServiceTimer& timer);

class TTimerService {
  public:
    virtual ~TTimerService() = default;
    // number: the timer started, on Done; it repeats when repeats.
    virtual TServiceAnswer Start(const std::string& time, const std::string& note, int32_t& number,
                                 bool repeats) = 0;
    // number: the first timer of the sequence, on Done; rounds as StartSequence takes them.
    virtual TServiceAnswer StartSequence(const std::vector<std::string>& times,
                                         const std::vector<std::string>& notes, int32_t rounds,
                                         int32_t& number) = 0;
    virtual TServiceAnswer Pause(int32_t number) = 0;
    virtual TServiceAnswer Resume(int32_t number) = 0;
    virtual TServiceAnswer Reset(int32_t number) = 0;
    virtual TServiceAnswer Restart(int32_t number) = 0;
    virtual TServiceAnswer AddMinute(int32_t number) = 0;
    virtual std::vector<TServiceTimer> List() = 0;
};

Q_DECLARE_METATYPE(TServiceTimer)

class TTimerBusObject : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "example.tarnbell.Tarnbell")

  public:
    explicit TTimerBusObject(TTimerService& service, QObject* parent = nullptr);

    // Registers the object on connection and, when busName is not empty, takes that name;
    // false, with a line on standard error, when either cannot be had.
    bool Register(QDBusConnection connection, const QString& busName);

    // Compares the timers with those of the last call and sends the signals for what
    // changed; the first call only takes note.
    void Watch(const std::vector<TServiceTimer>& timers);

  signals:
    void Started(int number);
    void Stopped(int number);
    void Rang(int number);
    void RoundEnded(int timer, int round);

  public slots:
    int Start(const QString& time, const QString& note);
    int StartRepeating(const QString& time, const QString& note);
    int StartSequence(const QStringList& times, const QStringList& notes, int rounds);
    void Pause(int number);
    void Resume(int number);
    void Reset(int number);
    void Restart(int number);
    void AddMinute(int number);
    QList<TServiceTimer> List();

  private:
    // Sends the answer's error as the reply, when it is one.
    void Reply(const TServiceAnswer& answer);

    TTimerService& service_;
    std::optional<std::vector<TServiceTimer>> last_;
};
