// The taskbar's progress: the properties the timers give, the changes that are sent, and
// the Update signal as a dock on a private session bus receives it.
#include "desktop/launcherentry.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QObject>
#include <QTest>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/private_bus_suite.h"

// GoogleTest prints this text when a comparison fails. The operator stands outside the unnamed
// namespace so that argument-dependent lookup can find it from inside the library. Progress and
// count are printed even while hidden; " shown" marks the visible ones.
std::ostream& operator<<(std::ostream& out, const TLauncherProgress& progress) {
    return out << "{progress " << progress.Progress << (progress.ProgressVisible ? " shown" : "")
               << ", count " << progress.Count << (progress.CountVisible ? " shown" : "")
               << (progress.Urgent ? ", urgent" : "") << "}";
}

namespace {

// The values are the set seconds, the seconds left and whether the timer runs. Both constants have
// time left and do not run, so neither may add to the bar, the count or the urgent flag.
constexpr TTimerProgress kStopped{300, 300, false};
constexpr TTimerProgress kPaused{300, 120, false};

// The values of Expected stand in the order progress, its visibility, count, its visibility,
// urgent; an empty {} means nothing is shown.
struct TProgressCase {
    const char* Name;
    std::vector<TTimerProgress> Timers;
    TLauncherProgress Expected;
};

class LauncherProgressTest : public ::testing::TestWithParam<TProgressCase> {};

TEST_P(LauncherProgressTest, ShowsTheTimers) {
    EXPECT_EQ(LauncherProgressOf(GetParam().Timers), GetParam().Expected);
}

// Progress is the part of the set time that is gone, cut down to thousandths and not rounded: 1
// second left of 300 gives 299/300 = 0.9966..., so 0.996. A running timer at zero or below is
// ringing: it raises urgent but leaves the count and the bar. So {300, -3} beside {200, 50} gives
// urgent, a count of 1 and 150/200 = 0.75. The names become part of the test names, so they must
// be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Timers, LauncherProgressTest,
    ::testing::Values(
        TProgressCase{"NoTimer", {}, {}}, TProgressCase{"OneStopped", {kStopped}, {}},
        TProgressCase{"OneAtItsStart", {{300, 300, true}}, {0, true, 1, true, false}},
        TProgressCase{"OneHalfWay", {{300, 150, true}}, {0.5, true, 1, true, false}},
        TProgressCase{"OneNearTheEnd", {{300, 1, true}}, {0.996, true, 1, true, false}},
        // A thousandth is the finest step: 1 of 7200 seconds gone shows nothing yet.
        TProgressCase{"OneSecondOfTwoHours", {{7200, 7199, true}}, {0, true, 1, true, false}},
        // The bar is the timer with the least time left, not the one furthest along.
        TProgressCase{
            "TwoRunning", {{60, 10, true}, {3600, 5, true}}, {0.998, true, 2, true, false}},
        TProgressCase{"PausedOnly", {kPaused, kStopped}, {}},
        TProgressCase{"PausedAndRunning", {kPaused, {100, 75, true}}, {0.25, true, 1, true, false}},
        TProgressCase{"Ringing", {{300, 0, true}}, {0, false, 0, false, true}},
        TProgressCase{"RingingInOvertime", {{300, -40, true}}, {0, false, 0, false, true}},
        TProgressCase{
            "RingingAndRunning", {{300, -3, true}, {200, 50, true}}, {0.75, true, 1, true, true}},
        // Time added while it runs can leave more than the set time: the bar stays empty.
        TProgressCase{"MoreLeftThanSet", {{60, 120, true}}, {0, true, 1, true, false}}),
    [](const ::testing::TestParamInfo<TProgressCase>& info) { return info.param.Name; });

class TRecordingSender : public TLauncherSender {
  public:
    void Send(const TLauncherProgress& progress) override { sent.push_back(progress); }
    std::vector<TLauncherProgress> sent;
};

// ReplaceLauncherSender takes a plain pointer that outlives the call, so TearDown clears it before
// the fixture and its sender_ are destroyed.
class ShowLauncherProgressTest : public ::testing::Test {
  protected:
    void SetUp() override { ReplaceLauncherSender(&sender_); }
    void TearDown() override { ReplaceLauncherSender(nullptr); }
    TRecordingSender sender_;
};

// A still program sends nothing: neither the first empty state nor a repeated one.
TEST_F(ShowLauncherProgressTest, SendsOnlyChanges) {
    const TLauncherProgress half{0.5, true, 1, true, false};
    ShowLauncherProgress({});
    ShowLauncherProgress(half);
    ShowLauncherProgress(half);
    ShowLauncherProgress({});
    ShowLauncherProgress({});
    // Five calls leave two sends: the first {} equals the starting state, and the second half and
    // the last {} each repeat the call before.
    EXPECT_EQ(sender_.sent, (std::vector<TLauncherProgress>{half, {}}));
}

// Replacing the sender also forgets the state last shown. The {} is therefore no change for the
// new sender, although the old one was left at 0.5, and the same 0.5 is sent again.
TEST_F(ShowLauncherProgressTest, ANewSenderStartsFromNothingShown) {
    ShowLauncherProgress({0.5, true, 1, true, false});
    TRecordingSender next;
    ReplaceLauncherSender(&next);
    ShowLauncherProgress({});
    ShowLauncherProgress({0.5, true, 1, true, false});
    EXPECT_EQ(next.sent, (std::vector<TLauncherProgress>{{0.5, true, 1, true, false}}));
    // next dies at the end of this body, before TearDown runs, so the pointer to it must be
    // replaced here.
    ReplaceLauncherSender(&sender_);
}

TEST(ShowLauncherProgressWithoutSender, SendsNothing) {
    ReplaceLauncherSender(nullptr);
    ShowLauncherProgress({0.5, true, 1, true, false}); // must not crash
}

// Hears every Update on the bus, as a dock does, from whatever path.
class TUpdateListener : public QObject {
    Q_OBJECT

  public:
    explicit TUpdateListener(QDBusConnection& bus) {
        // The empty service and path match any sender and any object. SLOT looks Take up by its
        // text at run time, so a renamed slot still compiles and shows only as a false result
        // here, which SetUp checks.
        listening = bus.connect(QString(), QString(), "com.canonical.Unity.LauncherEntry", "Update",
                                this, SLOT(Take(QDBusMessage)));
    }
    bool listening = false;
    std::vector<QDBusMessage> updates;

  public slots:
    void Take(const QDBusMessage& message) { updates.push_back(message); }
};

// Two connections to one private bus play the two programs: dockBus_ listens and senderBus_ sends.
class DBusLauncherSenderTest : public TPrivateBusSuite {
  protected:
    void SetUp() override {
        ASSERT_FALSE(bus_->Address().isEmpty()) << "dbus-daemon did not start";
        dockBus_ = bus_->Connect();
        ASSERT_TRUE(dockBus_.isConnected());
        listener_ = std::make_unique<TUpdateListener>(dockBus_);
        ASSERT_TRUE(listener_->listening);
    }

    void TearDown() override {
        listener_.reset();
        TPrivateBus::Disconnect(dockBus_);
        // senderBus_ is connected only if the test made the sender call its connect function.
        if (senderBus_.isConnected())
            TPrivateBus::Disconnect(senderBus_);
    }

    // The connection is also kept in the fixture, so that TearDown can close it after the sender
    // under test is gone.
    TDBusLauncherSender::TConnect Connect() {
        return [this] {
            senderBus_ = bus_->Connect();
            return senderBus_;
        };
    }

    QDBusConnection dockBus_{QString()};
    QDBusConnection senderBus_{QString()};
    std::unique_ptr<TUpdateListener> listener_;
};

TEST_F(DBusLauncherSenderTest, TheDockReceivesUpdate) {
    TDBusLauncherSender sender("example.tarnbell.Tarnbell.desktop", Connect());
    sender.Send({0.25, true, 2, true, true});
    // The signal arrives through the event loop, which qWaitFor keeps running. This has to be an
    // ASSERT, as front() on an empty vector is undefined.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !listener_->updates.empty(); }));

    const QDBusMessage& update = listener_->updates.front();
    EXPECT_EQ(update.path().toStdString(), kLauncherEntryPath);
    EXPECT_EQ(update.signature().toStdString(), "sa{sv}");
    ASSERT_EQ(update.arguments().size(), 2);
    EXPECT_EQ(update.arguments()[0].toString().toStdString(),
              "application://example.tarnbell.Tarnbell.desktop");
    // Qt hands over the a{sv} argument still packed as a QDBusArgument, so it needs qdbus_cast to
    // become a map.
    const QVariantMap properties = qdbus_cast<QVariantMap>(update.arguments()[1]);
    // The types the docks read: a double, booleans and a 64-bit count.
    EXPECT_EQ(properties.value("progress").metaType(), QMetaType::fromType<double>());
    EXPECT_EQ(properties.value("progress").toDouble(), 0.25);
    EXPECT_EQ(properties.value("progress-visible"), QVariant(true));
    // The type is checked apart from the value because toLongLong() would convert a 32-bit count
    // too.
    EXPECT_EQ(properties.value("count").metaType(), QMetaType::fromType<qlonglong>());
    EXPECT_EQ(properties.value("count").toLongLong(), 2);
    EXPECT_EQ(properties.value("count-visible"), QVariant(true));
    EXPECT_EQ(properties.value("urgent"), QVariant(true));
}

TEST_F(DBusLauncherSenderTest, ConnectsAtTheFirstSendOnly) {
    int connects = 0;
    TDBusLauncherSender sender("example.tarnbell.Tarnbell.desktop", [&] {
        ++connects;
        return Connect()();
    });
    EXPECT_EQ(connects, 0);
    sender.Send({});
    sender.Send({0.5, true, 1, true, false});
    EXPECT_EQ(connects, 1);
    // Both sends arrive, the empty one included: leaving out unchanged states is the work of
    // ShowLauncherProgress, not of this sender.
    EXPECT_TRUE(QTest::qWaitFor([&] { return listener_->updates.size() == 2; }));
}

// No session bus: nothing is sent and nothing goes wrong.
TEST(DBusLauncherSenderWithoutBus, SendsNothing) {
    const QString name = "no-bus";
    TDBusLauncherSender sender("example.tarnbell.Tarnbell.desktop", [&] {
        // connectToBus reports failure through the object it returns, whose isConnected() is
        // false, so the sender does receive a connection here, but a dead one.
        return QDBusConnection::connectToBus("unix:path=/nonexistent/bus", name);
    });
    sender.Send({0.5, true, 1, true, false});
    sender.Send({});
    QDBusConnection::disconnectFromBus(name);
}

} // namespace

#include "launcherentry_test.moc"
