// The D-Bus notifier against a fake notification service on a private session bus.
#include "desktop/notifier.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "support/fake_notifications.h"
#include "support/private_bus_suite.h"

namespace {

TNotice TeaNotice() {
    TNotice notice;
    notice.Summary = "Tea: time is up";
    notice.Body = "Set for 4 min, rang at 16:20";
    notice.IconName = "tarnbell";
    notice.Critical = true;
    notice.Actions = {{kDefaultNoticeAction, "Show"}, {"reset", "Reset"}};
    return notice;
}

class DBusNotifierTest : public TPrivateBusSuite {
  protected:
    void SetUp() override {
        ASSERT_FALSE(bus_->Address().isEmpty()) << "dbus-daemon did not start";
        serviceBus_ = bus_->Connect();
        ASSERT_TRUE(serviceBus_.isConnected());
        notifier_ = std::make_unique<TDBusNotifier>("Tarnbell", [this] {
            clientBus_ = bus_->Connect();
            return clientBus_;
        });
        SetNoticeActionHandler([this](int32_t key, const std::string& action) {
            actions_.push_back({key, action});
        });
    }

    void TearDown() override {
        SetNoticeActionHandler({});
        notifier_.reset();
        service_.reset();
        TPrivateBus::Disconnect(serviceBus_);
        if (clientBus_.isConnected())
            TPrivateBus::Disconnect(clientBus_);
    }

    void StartService() {
        service_ = std::make_unique<TFakeNotifications>(serviceBus_);
        ASSERT_TRUE(service_->Registered());
    }

    // Lets both ends run until the service has seen that many calls of the kind.
    bool WaitForNotifies(size_t count) {
        return QTest::qWaitFor([&] { return service_->notifies.size() >= count; });
    }
    bool WaitForCloses(size_t count) {
        return QTest::qWaitFor([&] { return service_->closes.size() >= count; });
    }

    // Waits until the notifier has taken the service's answer of id: the service's messages
    // arrive in order, so once an action pressed after it arrives, so has the answer.
    bool WaitForAnswer(uint id) {
        const size_t before = actions_.size();
        service_->PressAction(id, "probe");
        const bool arrived = QTest::qWaitFor([&] { return actions_.size() > before; });
        if (arrived)
            actions_.pop_back();
        return arrived;
    }

    QDBusConnection serviceBus_{""};
    QDBusConnection clientBus_{""};
    std::unique_ptr<TFakeNotifications> service_;
    std::unique_ptr<TDBusNotifier> notifier_;
    std::vector<std::pair<int32_t, std::string>> actions_;
};

TEST_F(DBusNotifierTest, ShowSendsTheNoticeAsOneNotifyCall) {
    StartService();
    notifier_->Show(2, TeaNotice());
    // Asynchronous: the call has gone out, but nothing waited for the service.
    EXPECT_TRUE(service_->notifies.empty());
    ASSERT_TRUE(WaitForNotifies(1));
    const TFakeNotifications::TNotify& call = service_->notifies[0];
    EXPECT_EQ(call.AppName, "Tarnbell");
    EXPECT_EQ(call.ReplacesId, 0u);
    EXPECT_EQ(call.AppIcon, "tarnbell");
    EXPECT_EQ(call.Summary, "Tea: time is up");
    EXPECT_EQ(call.Body, "Set for 4 min, rang at 16:20");
    EXPECT_EQ(call.Actions, QStringList({"default", "Show", "reset", "Reset"}));
    ASSERT_TRUE(call.Hints.contains("urgency"));
    EXPECT_EQ(call.Hints["urgency"].metaType(), QMetaType::fromType<uchar>());
    EXPECT_EQ(call.Hints["urgency"].value<uchar>(), 2); // critical
    EXPECT_EQ(call.Timeout, 0);                         // stays until dismissed
    EXPECT_FALSE(call.Hints.contains("image-data"));
}

TEST_F(DBusNotifierTest, OrdinaryNoticeLeavesUrgencyAndTimeoutToTheService) {
    StartService();
    TNotice notice = TeaNotice();
    notice.Critical = false;
    notifier_->Show(0, notice);
    ASSERT_TRUE(WaitForNotifies(1));
    EXPECT_FALSE(service_->notifies[0].Hints.contains("urgency"));
    EXPECT_EQ(service_->notifies[0].Timeout, -1);
}

// Desktops file and filter notices by the desktop entry of the program that sent them.
TEST_F(DBusNotifierTest, DesktopEntryGoesAsItsHintOnlyWhenNamed) {
    StartService();
    TNotice notice = TeaNotice();
    notifier_->Show(0, notice);
    notice.DesktopEntry = "example.tarnbell.Tarnbell";
    notifier_->Show(1, notice);
    ASSERT_TRUE(WaitForNotifies(2));
    EXPECT_FALSE(service_->notifies[0].Hints.contains("desktop-entry"));
    const QVariant hint = service_->notifies[1].Hints["desktop-entry"];
    EXPECT_EQ(hint.metaType(), QMetaType::fromType<QString>());
    EXPECT_EQ(hint.toString(), "example.tarnbell.Tarnbell");
}

// Guards the byte order and the row stride of the icon's pixels.
TEST_F(DBusNotifierTest, IconPixelsGoAsImageDataInRgbaOrder) {
    StartService();
    TNotice notice = TeaNotice();
    notice.Icon = QImage(3, 2, QImage::Format_ARGB32);
    notice.Icon.fill(QColor(10, 20, 30, 255));
    notice.Icon.setPixelColor(0, 0, QColor(255, 0, 0, 128));
    notifier_->Show(0, notice);
    ASSERT_TRUE(WaitForNotifies(1));
    const QVariant hint = service_->notifies[0].Hints["image-data"];
    ASSERT_TRUE(hint.canConvert<QDBusArgument>());
    const QDBusArgument data = hint.value<QDBusArgument>();
    EXPECT_EQ(data.currentSignature(), "(iiibiiay)");
    int width = 0, height = 0, stride = 0, bits = 0, channels = 0;
    bool alpha = false;
    QByteArray bytes;
    data.beginStructure();
    data >> width >> height >> stride >> alpha >> bits >> channels >> bytes;
    data.endStructure();
    EXPECT_EQ(width, 3);
    EXPECT_EQ(height, 2);
    EXPECT_EQ(stride, 12);
    EXPECT_TRUE(alpha);
    EXPECT_EQ(bits, 8);
    EXPECT_EQ(channels, 4);
    ASSERT_EQ(bytes.size(), 24);
    EXPECT_EQ(uchar(bytes[0]), 255); // the top-left pixel, red at half alpha
    EXPECT_EQ(uchar(bytes[1]), 0);
    EXPECT_EQ(uchar(bytes[3]), 128);
    EXPECT_EQ(uchar(bytes[12]), 10); // the second row
    EXPECT_EQ(uchar(bytes[13]), 20);
    EXPECT_EQ(uchar(bytes[14]), 30);
}

TEST_F(DBusNotifierTest, ShowingTheSameKeyAgainReplacesItsNotice) {
    StartService();
    notifier_->Show(1, TeaNotice());
    ASSERT_TRUE(WaitForNotifies(1));
    ASSERT_TRUE(WaitForAnswer(41));
    notifier_->Show(1, TeaNotice());
    ASSERT_TRUE(WaitForNotifies(2));
    EXPECT_EQ(service_->notifies[1].ReplacesId, 41u);
    notifier_->Show(3, TeaNotice());
    ASSERT_TRUE(WaitForNotifies(3));
    EXPECT_EQ(service_->notifies[2].ReplacesId, 0u); // another key, another notice
}

TEST_F(DBusNotifierTest, WithdrawClosesTheNoticeOfThatKeyOnly) {
    StartService();
    notifier_->Show(0, TeaNotice());
    notifier_->Show(4, TeaNotice());
    ASSERT_TRUE(WaitForNotifies(2));
    ASSERT_TRUE(WaitForAnswer(42));
    notifier_->Withdraw(4);
    ASSERT_TRUE(WaitForCloses(1));
    EXPECT_EQ(service_->closes, std::vector<uint>({42}));
    notifier_->Withdraw(4); // gone already: nothing more to close
    notifier_->Withdraw(2); // never shown
    notifier_->Withdraw(0);
    ASSERT_TRUE(WaitForCloses(2));
    EXPECT_EQ(service_->closes, std::vector<uint>({42, 41}));
}

// A timer reset at once after it rang: the notice must not stay behind.
TEST_F(DBusNotifierTest, WithdrawBeforeTheServiceAnsweredClosesTheNoticeWhenItDoes) {
    StartService();
    notifier_->Show(0, TeaNotice());
    notifier_->Withdraw(0);
    ASSERT_TRUE(WaitForCloses(1));
    EXPECT_EQ(service_->closes, std::vector<uint>({41}));
}

TEST_F(DBusNotifierTest, PressedActionReachesTheHandlerWithItsKey) {
    StartService();
    notifier_->Show(0, TeaNotice());
    notifier_->Show(3, TeaNotice());
    ASSERT_TRUE(WaitForNotifies(2));
    service_->PressAction(42, "reset");
    service_->PressAction(99, "reset"); // another program's notice
    service_->PressAction(41, "default");
    ASSERT_TRUE(QTest::qWaitFor([&] { return actions_.size() >= 2; }));
    const std::vector<std::pair<int32_t, std::string>> expected = {{3, "reset"}, {0, "default"}};
    EXPECT_EQ(actions_, expected);
}

// The user dismissed the notice: its id is forgotten, so a later withdraw closes nothing
// and a stray action for it is not taken for the timer's.
TEST_F(DBusNotifierTest, NoticeClosedByTheServiceIsForgotten) {
    StartService();
    notifier_->Show(0, TeaNotice());
    ASSERT_TRUE(WaitForNotifies(1));
    emit service_->NotificationClosed(41, 2);
    service_->PressAction(41, "reset");
    notifier_->Show(1, TeaNotice());
    ASSERT_TRUE(WaitForNotifies(2));
    ASSERT_TRUE(WaitForAnswer(42)); // and so the two signals before it
    notifier_->Withdraw(0);
    notifier_->Withdraw(1);
    ASSERT_TRUE(WaitForCloses(1));
    EXPECT_EQ(service_->closes, std::vector<uint>({42}));
    EXPECT_TRUE(actions_.empty());
}

TEST_F(DBusNotifierTest, WithoutAServiceNothingIsShownAndNothingBreaks) {
    notifier_->Show(0, TeaNotice()); // nobody owns the name: an error answer, ignored
    notifier_->Show(1, TeaNotice());
    notifier_->Withdraw(1);
    // The bus takes a connection's messages in order: once it answers this, it has
    // answered the calls above, before anyone took the name.
    ASSERT_FALSE(clientBus_.interface()->isServiceRegistered("org.freedesktop.Notifications"));
    StartService();
    notifier_->Show(2, TeaNotice());
    ASSERT_TRUE(WaitForNotifies(1));
    EXPECT_EQ(service_->notifies[0].ReplacesId, 0u);
    notifier_->Withdraw(0); // was never shown: nothing to close
    notifier_->Withdraw(2);
    ASSERT_TRUE(WaitForCloses(1));
    EXPECT_EQ(service_->closes, std::vector<uint>({41}));
}

TEST(DBusNotifierWithoutBusTest, NoBusMeansNoNoticeAndNoError) {
    QTemporaryDir dir;
    TDBusNotifier notifier("Tarnbell", [&dir] {
        return QDBusConnection::connectToBus("unix:path=" + dir.filePath("none"), "no-bus");
    });
    notifier.Show(0, TeaNotice());
    notifier.Withdraw(0);
    QDBusConnection::disconnectFromBus("no-bus");
}

TEST(NoticeActionHandlerTest, EmptyHandlerIgnoresActions) {
    std::vector<int32_t> keys;
    SetNoticeActionHandler([&keys](int32_t key, const std::string&) { keys.push_back(key); });
    NoticeActionInvoked(3, "reset");
    SetNoticeActionHandler({});
    NoticeActionInvoked(4, "reset");
    EXPECT_EQ(keys, std::vector<int32_t>({3}));
}

} // namespace
