// A notification service for tests: it takes the name org.freedesktop.Notifications on
// the connection it is given, records every call with its arguments, answers ids of its
// own, and emits the service's signals when the test asks, as a user's click would.
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <vector>

class TFakeNotifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

  public:
    struct TNotify {
        QString AppName;
        uint ReplacesId = 0;
        QString AppIcon;
        QString Summary;
        QString Body;
        QStringList Actions;
        QVariantMap Hints;
        int Timeout = 0;
    };

    // Registers the service; Registered() says whether the name was free.
    explicit TFakeNotifications(QDBusConnection connection);
    ~TFakeNotifications() override;
    bool Registered() const { return registered_; }

    // As the service does when the user presses an action.
    void PressAction(uint id, const QString& action);

    std::vector<TNotify> notifies;
    std::vector<uint> closes;
    // The id the next new notice gets.
    uint nextId = 41;

  public slots:
    uint Notify(const QString& appName, uint replacesId, const QString& appIcon,
                const QString& summary, const QString& body, const QStringList& actions,
                const QVariantMap& hints, int timeout);
    void CloseNotification(uint id);
    QStringList GetCapabilities();

  signals:
    void ActionInvoked(uint id, const QString& action);
    void NotificationClosed(uint id, uint reason);

  private:
    QDBusConnection connection_;
    bool registered_ = false;
};
