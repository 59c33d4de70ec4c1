/*
 * Answers desktop notification calls over D-Bus and keeps their arguments in public vectors for a
 * test to read.
 */
#include "fake_notifications.h"

namespace {

constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
constexpr uint kClosedByCall = 3;

} // namespace

TFakeNotifications::TFakeNotifications(QDBusConnection connection)
    : connection_(std::move(connection)) {
    // The object goes up before the name is claimed, so a client that sees the name finds the
    // object there. If the object cannot be registered, the name is not requested.
    registered_ =
        connection_.registerObject(
            kPath, this, QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals) &&
        connection_.registerService(kService);
}

TFakeNotifications::~TFakeNotifications() {
    connection_.unregisterService(kService);
    connection_.unregisterObject(kPath);
}

void TFakeNotifications::PressAction(uint id, const QString& action) {
    emit ActionInvoked(id, action);
}

uint TFakeNotifications::Notify(const QString& appName, uint replacesId, const QString& appIcon,
                                const QString& summary, const QString& body,
                                const QStringList& actions, const QVariantMap& hints, int timeout) {
    notifies.push_back({appName, replacesId, appIcon, summary, body, actions, hints, timeout});
    // A replacement keeps its id and uses up no new one: a first notice gets 41, replacing it
    // answers 41 again, and the next new one gets 42.
    return replacesId != 0 ? replacesId : nextId++;
}

void TFakeNotifications::CloseNotification(uint id) {
    closes.push_back(id);
    emit NotificationClosed(id, kClosedByCall);
}

QStringList TFakeNotifications::GetCapabilities() {
    return {"actions", "body"};
}
