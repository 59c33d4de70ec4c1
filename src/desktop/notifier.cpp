/*
 * Turns notices into D-Bus calls and matches what the service sends back to the program's own
 * keys. Show sends a Notify call and returns; the answer arrives later through a watcher in
 * takeAnswer, which records the service's id under the key or closes a notification that is no
 * longer wanted. Signals travel the other way: an id is looked up in the same map, and a pressed
 * action goes on to the one process-wide handler.
 */
#include "desktop/notifier.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

#include <utility>

namespace {

constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
constexpr const char* kInterface = "org.freedesktop.Notifications";
constexpr uchar kCriticalUrgency = 2;
constexpr int32_t kNeverExpires = 0;
constexpr int32_t kServersTimeout = -1;

TNotifier* current = nullptr;

TNoticeActionHandler& Handler() {
    static TNoticeActionHandler handler;
    return handler;
}

// The "image-data" hint: width, height, row stride, alpha, bits per sample, channels and
// the RGBA bytes.
QVariant ImageData(const QImage& icon) {
    // Fixes the layout that the constants below describe: alpha, 8 bits, 4 channels. An image 48
    // pixels wide has a stride of 192 bytes.
    const QImage image = icon.convertToFormat(QImage::Format_RGBA8888);
    QDBusArgument data;
    data.beginStructure();
    data << image.width() << image.height() << int32_t(image.bytesPerLine()) << true << 8 << 4
         << QByteArray(reinterpret_cast<const char*>(image.constBits()),
                       qsizetype(image.sizeInBytes()));
    data.endStructure();
    return QVariant::fromValue(data);
}

} // namespace

void SetNoticeActionHandler(TNoticeActionHandler handler) {
    Handler() = std::move(handler);
}

void NoticeActionInvoked(int32_t key, const std::string& action) {
    // Calling an empty std::function would throw std::bad_function_call.
    if (Handler())
        Handler()(key, action);
}

TDBusNotifier::TDBusNotifier(std::string appName, TConnect connect)
    : appName_(std::move(appName)), connect_(std::move(connect)) {}

QDBusConnection& TDBusNotifier::bus() {
    // Connected once and kept; both signals are subscribed to before the first Notify goes out.
    if (!bus_) {
        bus_ = std::make_unique<QDBusConnection>(connect_());
        bus_->connect(kService, kPath, kInterface, "ActionInvoked", this,
                      SLOT(ActionInvoked(uint, QString)));
        bus_->connect(kService, kPath, kInterface, "NotificationClosed", this,
                      SLOT(NotificationClosed(uint, uint)));
    }
    return *bus_;
}

void TDBusNotifier::Show(int32_t key, const TNotice& notice) {
    QDBusConnection& connection = bus();
    if (!connection.isConnected())
        return;
    // A new key starts with Id 0, which asks the service for a new notification; a known key keeps
    // its Id, so the call below replaces that one.
    TShown& shown = shown_[key];
    shown.Request = ++requests_;

    QStringList actions;
    for (const TNoticeAction& action : notice.Actions)
        actions << QString::fromStdString(action.Key) << QString::fromStdString(action.Label);
    QVariantMap hints;
    // The hint must travel as a byte, hence the uchar constant; an int would have another D-Bus
    // type.
    if (notice.Critical)
        hints.insert("urgency", QVariant::fromValue(kCriticalUrgency));
    if (!notice.Icon.isNull())
        hints.insert("image-data", ImageData(notice.Icon));
    if (!notice.DesktopEntry.empty())
        hints.insert("desktop-entry", QString::fromStdString(notice.DesktopEntry));

    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, "Notify");
    call << QString::fromStdString(appName_) << uint(shown.Id)
         << QString::fromStdString(notice.IconName) << QString::fromStdString(notice.Summary)
         << QString::fromStdString(notice.Body) << actions << hints
         << (notice.Critical ? kNeverExpires : kServersTimeout);
    // An error answer, a missing service among them, leaves the notice unshown.
    auto* watcher = new QDBusPendingCallWatcher(connection.asyncCall(call), this);
    // The request number is captured by value, since the map entry may be gone when the answer
    // comes.
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, key, request = shown.Request](QDBusPendingCallWatcher* finished) {
                const QDBusPendingReply<uint> reply = *finished;
                finished->deleteLater();
                if (!reply.isError())
                    takeAnswer(key, request, reply.value());
            });
}

void TDBusNotifier::takeAnswer(int32_t key, uint64_t request, uint32_t id) {
    const auto it = shown_.find(key);
    // Two quick Shows of key 3 may send requests 1 and 2, both with Id 0. If the answers are 11
    // and 12, 11 belongs to request 1, differs from the stored 0 and is closed; 12 is stored.
    if (it != shown_.end() && it->second.Request == request) {
        it->second.Id = id;
        return;
    }
    // Withdrawn meanwhile, or shown again as a new notice: this one must go. A newer
    // request that replaced this very notice keeps it.
    if (it == shown_.end() || it->second.Id != id)
        closeOnService(id);
}

void TDBusNotifier::Withdraw(int32_t key) {
    const auto it = shown_.find(key);
    if (it == shown_.end())
        return;
    if (it->second.Id != 0)
        closeOnService(it->second.Id);
    shown_.erase(it); // an answer still to come finds no notice and closes its own
}

void TDBusNotifier::closeOnService(uint32_t id) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, "CloseNotification");
    call << uint(id);
    bus().asyncCall(call);
}

void TDBusNotifier::ActionInvoked(uint id, const QString& action) {
    for (const auto& [key, shown] : shown_) {
        if (shown.Id == id) {
            const int32_t found = key; // the handler may withdraw it
            NoticeActionInvoked(found, action.toStdString());
            // The loop must not go on: the handler may have erased the entry it stands on.
            return;
        }
    }
}

void TDBusNotifier::NotificationClosed(uint id, uint) {
    // Forgetting the id makes the next Show of that key start afresh from 0.
    std::erase_if(shown_, [id](const auto& entry) { return entry.second.Id == id; });
}

TNotifier* Notifier() {
    return current;
}

TNotifier* ReplaceNotifier(TNotifier* notifier) {
    // Nothing is deleted here; the caller gets the old pointer back and can restore it later.
    return std::exchange(current, notifier);
}
