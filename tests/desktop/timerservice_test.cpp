// The timers' object on a private session bus, called as gdbus or a script would: each
// method reaches the service with its arguments, its answer comes back, and a refusal comes
// back as the D-Bus error of its kind with its reason.
#include "desktop/timerservice.h"

#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/private_bus_suite.h"

namespace {

// Answers as the program would for a row of one running timer, and records every call.
class TFakeTimers final : public TTimerService {
  public:
    TServiceAnswer Start(const std::string& time, const std::string& note, int32_t& number,
                         bool repeats) override {
        calls.push_back((repeats ? "StartRepeating " : "Start ") + time + " " + note);
        if (time == "later")
            return {TServiceAnswer::InvalidArgs, "Cannot read the time 'later'"};
        number = 2;
        return {};
    }
    TServiceAnswer StartSequence(const std::vector<std::string>& times,
                                 const std::vector<std::string>& notes, int32_t rounds,
                                 int32_t& number) override {
        std::string call = "StartSequence";
        for (const std::vector<std::string>& texts : {times, notes}) {
            call += " ";
            for (const std::string& text : texts)
                call += text + (&text == &texts.back() ? "" : ",");
        }
        calls.push_back(call + " " + std::to_string(rounds));
        if (rounds < -1)
            return {TServiceAnswer::InvalidArgs, "rounds"};
        number = 3;
        return {};
    }
    TServiceAnswer Pause(int32_t number) override { return On("Pause", number); }
    TServiceAnswer Resume(int32_t number) override { return On("Resume", number); }
    TServiceAnswer Reset(int32_t number) override { return On("Reset", number); }
    TServiceAnswer Restart(int32_t number) override { return On("Restart", number); }
    TServiceAnswer AddMinute(int32_t number) override { return On("AddMinute", number); }
    std::vector<TServiceTimer> List() override {
        calls.push_back("List");
        return {{1, "running", 119, 120, "Tea"}, {2, "ringing", -5, 30, ""}};
    }
    std::vector<std::string> calls;

  private:
    TServiceAnswer On(const std::string& method, int32_t number) {
        calls.push_back(method + " " + std::to_string(number));
        if (number != 1)
            return {TServiceAnswer::InvalidArgs, "There is no timer " + std::to_string(number)};
        if (method == "Resume")
            return {TServiceAnswer::Refused, "The timer is not paused!"};
        if (method == "Restart")
            return {TServiceAnswer::Refused, "The timer has not finished!"};
        return {};
    }
};

// Hears the object's signals on the caller's connection, as "Started 1".
class TSignalListener : public QObject {
    Q_OBJECT

  public:
    explicit TSignalListener(QDBusConnection connection) {
        for (const char* name : {"Started", "Stopped", "Rang", "RoundEnded"})
            listening =
                listening && connection.connect("", kTimerServicePath, kTimerServiceInterface, name,
                                                this, SLOT(Take(QDBusMessage)));
        // Qt sends the match rules without waiting for the bus to take them; the bus answers
        // a connection's calls in order, so its answer to one sent after them says that they
        // are in place, and no signal sent from now on passes by unheard.
        const QDBusMessage ping = QDBusMessage::createMethodCall(
            "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "GetId");
        listening = listening &&
                    connection.call(ping, QDBus::Block, 10000).type() == QDBusMessage::ReplyMessage;
    }
    bool listening = true;
    std::vector<std::string> heard;

  public slots:
    void Take(const QDBusMessage& message) {
        std::string signal = message.member().toStdString();
        for (const QVariant& argument : message.arguments())
            signal += " " + std::to_string(argument.toInt());
        heard.push_back(signal);
    }
};

class TimerServiceTest : public TPrivateBusSuite {
  protected:
    void SetUp() override {
        ASSERT_FALSE(bus_->Address().isEmpty()) << "dbus-daemon did not start";
        programBus_ = bus_->Connect();
        callerBus_ = bus_->Connect();
        object_ = std::make_unique<TTimerBusObject>(timers_);
        ASSERT_TRUE(object_->Register(programBus_, "example.tarnbell.Tarnbell"));
    }

    void TearDown() override {
        object_.reset();
        TPrivateBus::Disconnect(programBus_);
        TPrivateBus::Disconnect(callerBus_);
    }

    // Calls the method by the bus name, as another program would, and waits for the reply
    // while this thread serves the object.
    QDBusPendingCall Call(const QString& method, const QList<QVariant>& arguments = {}) {
        QDBusMessage message = QDBusMessage::createMethodCall(
            "example.tarnbell.Tarnbell", kTimerServicePath, kTimerServiceInterface, method);
        message.setArguments(arguments);
        QDBusPendingCall call = callerBus_.asyncCall(message, 10000);
        EXPECT_TRUE(QTest::qWaitFor([&] { return call.isFinished(); }, 10000))
            << method.toStdString();
        return call;
    }

    QDBusConnection programBus_{QString()};
    QDBusConnection callerBus_{QString()};
    TFakeTimers timers_;
    std::unique_ptr<TTimerBusObject> object_;
};

TEST_F(TimerServiceTest, MethodsReachTheTimersAndAnswer) {
    QDBusPendingReply<int> started = Call("Start", {QString("2m"), QString("Tea")});
    ASSERT_FALSE(started.isError()) << started.error().message().toStdString();
    EXPECT_EQ(started.value(), 2);
    QDBusPendingReply<int> repeating = Call("StartRepeating", {QString("25m"), QString("Work")});
    ASSERT_FALSE(repeating.isError()) << repeating.error().message().toStdString();
    EXPECT_EQ(repeating.value(), 2);
    QDBusPendingReply<int> sequence =
        Call("StartSequence", {QStringList{"25m", "5m"}, QStringList{"Work", "Break"}, 4});
    ASSERT_FALSE(sequence.isError()) << sequence.error().message().toStdString();
    EXPECT_EQ(sequence.value(), 3);
    for (const char* method : {"Pause", "AddMinute", "Reset"}) {
        QDBusPendingReply<> done = Call(method, {1});
        EXPECT_FALSE(done.isError()) << method << ": " << done.error().message().toStdString();
    }
    QDBusPendingReply<QList<TServiceTimer>> listed = Call("List");
    ASSERT_FALSE(listed.isError()) << listed.error().message().toStdString();
    EXPECT_EQ(listed.reply().signature(), "a(isiis)");
    const QList<TServiceTimer> timers = listed.value();
    ASSERT_EQ(timers.size(), 2);
    EXPECT_EQ(timers[0].Number, 1);
    EXPECT_EQ(timers[0].State, "running");
    EXPECT_EQ(timers[0].Left, 119);
    EXPECT_EQ(timers[0].Set, 120);
    EXPECT_EQ(timers[0].Note, "Tea");
    EXPECT_EQ(timers[1].Left, -5);
    EXPECT_EQ(timers_.calls,
              (std::vector<std::string>{"Start 2m Tea", "StartRepeating 25m Work",
                                        "StartSequence 25m,5m Work,Break 4", "Pause 1",
                                        "AddMinute 1", "Reset 1", "List"}));
}

TEST_F(TimerServiceTest, RefusalsAreErrorsOfTheirKindWithTheReason) {
    struct Case {
        const char* method;
        QList<QVariant> arguments;
        const char* error;
        const char* message;
    };
    const Case cases[] = {
        {"Start",
         {QString("later"), QString("")},
         "org.freedesktop.DBus.Error.InvalidArgs",
         "Cannot read the time 'later'"},
        {"StartSequence",
         {QStringList{"1m"}, QStringList{}, -2},
         "org.freedesktop.DBus.Error.InvalidArgs",
         "rounds"},
        {"Pause", {7}, "org.freedesktop.DBus.Error.InvalidArgs", "There is no timer 7"},
        {"Resume", {1}, "example.tarnbell.Tarnbell.Error.Refused", "The timer is not paused!"},
        {"Restart", {1}, "example.tarnbell.Tarnbell.Error.Refused", "The timer has not finished!"},
        {"AddMinute", {6}, "org.freedesktop.DBus.Error.InvalidArgs", "There is no timer 6"},
        // Arguments of the wrong type never reach the timers.
        {"Pause", {QString("1")}, "org.freedesktop.DBus.Error.UnknownMethod", ""},
    };
    for (const Case& c : cases) {
        const QDBusPendingCall call = Call(c.method, c.arguments);
        ASSERT_TRUE(call.isError()) << c.method;
        EXPECT_EQ(call.error().name().toStdString(), c.error) << c.method;
        if (*c.message) {
            EXPECT_EQ(call.error().message().toStdString(), c.message) << c.method;
        }
    }
    EXPECT_EQ(timers_.calls,
              (std::vector<std::string>{"Start later ", "StartSequence 1m  -2", "Pause 7",
                                        "Resume 1", "Restart 1", "AddMinute 6"}));
}

// Each change of the timers, whatever made it, is one signal; the first look only takes
// note of the timers as they are.
TEST_F(TimerServiceTest, SignalsSayWhatTheTimersDid) {
    TSignalListener listener(callerBus_);
    ASSERT_TRUE(listener.listening);
    using TRow = std::vector<TServiceTimer>;
    const TRow steps[] = {
        {{1, "running", 60, 60, ""}},                             // running already
        {{1, "running", 59, 60, ""}, {2, "running", 30, 30, ""}}, // Started 2
        {{1, "paused", 59, 60, ""}, {2, "ringing", 0, 30, ""}},   // Stopped 1, Rang 2
        {{1, "running", 59, 60, ""}, {2, "ringing", -1, 30, ""}}, // Started 1
        {{1, "stopped", 60, 60, ""}, {2, "stopped", 30, 30, ""}}, // Stopped 1, Stopped 2
        {{1, "ringing", 0, 60, ""}},                              // Started 1, Rang 1
        {},                                                       // Stopped 1
    };
    for (const TRow& timers : steps)
        object_->Watch(timers);
    const std::vector<std::string> expected{"Started 2", "Stopped 1", "Rang 2",
                                            "Started 1", "Stopped 1", "Stopped 2",
                                            "Started 1", "Rang 1",    "Stopped 1"};
    EXPECT_TRUE(QTest::qWaitFor([&] { return listener.heard.size() >= expected.size(); }, 10000));
    EXPECT_EQ(listener.heard, expected);
}

// A repeating timer's round is one signal with the round that ended; a late wake-up that
// passed several deadlines, one for the last. A pause, a new run from round 1 or the repeat
// turned off ends no round, and Rang is never sent for one.
TEST_F(TimerServiceTest, RoundEndedSaysWhichRoundEnded) {
    TSignalListener listener(callerBus_);
    ASSERT_TRUE(listener.listening);
    using TRow = std::vector<TServiceTimer>;
    const TRow steps[] = {
        {{1, "running", 3, 3, "", 1}, {2, "running", 90, 90, ""}},
        {{1, "running", 1, 3, "", 1}, {2, "running", 89, 90, ""}},
        {{1, "running", 3, 3, "", 2}, {2, "running", 88, 90, ""}}, // RoundEnded 1 1
        {{1, "running", 2, 3, "", 5}, {2, "running", 87, 90, ""}}, // RoundEnded 1 4
        {{1, "paused", 2, 3, "", 5}, {2, "running", 86, 90, ""}},  // Stopped 1
        {{1, "stopped", 3, 3, "", 0}, {2, "running", 85, 90, ""}},
        {{1, "running", 3, 3, "", 1}, {2, "running", 84, 90, ""}}, // Started 1
        {{1, "running", 2, 3, "", 0}, {2, "running", 83, 90, ""}},
        {{1, "ringing", 0, 3, "", 0}, {2, "running", 82, 90, ""}}, // Rang 1
    };
    for (const TRow& timers : steps)
        object_->Watch(timers);
    const std::vector<std::string> expected{"RoundEnded 1 1", "RoundEnded 1 4", "Stopped 1",
                                            "Started 1", "Rang 1"};
    EXPECT_TRUE(QTest::qWaitFor([&] { return listener.heard.size() >= expected.size(); }, 10000));
    EXPECT_EQ(listener.heard, expected);
}

// A repeating sequence's round ends as its last timer hands over to its first, which had
// stopped: one RoundEnded, for the first timer, with the round that ended; a hand-over in
// the middle of a round sends none.
TEST_F(TimerServiceTest, ASequencesRoundEndsOnItsFirstTimer) {
    TSignalListener listener(callerBus_);
    ASSERT_TRUE(listener.listening);
    using TRow = std::vector<TServiceTimer>;
    const TRow steps[] = {
        {{1, "running", 3, 3, "", 1}, {2, "stopped", 3, 3, "", 1}},
        {{1, "stopped", 3, 3, "", 1}, {2, "running", 3, 3, "", 1}}, // Stopped 1, Started 2
        {{1, "running", 3, 3, "", 2}, {2, "stopped", 3, 3, "", 2}}, // Started 1, RoundEnded 1 1
        {{1, "stopped", 3, 3, "", 2}, {2, "running", 3, 3, "", 2}}, // Stopped 1, Started 2
        {{1, "stopped", 3, 3, "", 2}, {2, "ringing", 0, 3, "", 2}}, // Rang 2
    };
    for (const TRow& timers : steps)
        object_->Watch(timers);
    const std::vector<std::string> expected{"Stopped 1", "Started 2", "Started 1", "RoundEnded 1 1",
                                            "Stopped 2", "Stopped 1", "Started 2", "Rang 2"};
    EXPECT_TRUE(QTest::qWaitFor([&] { return listener.heard.size() >= expected.size(); }, 10000));
    EXPECT_EQ(listener.heard, expected);
}

} // namespace

#include "timerservice_test.moc"
