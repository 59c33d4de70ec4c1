// Desktop notifications: notices the desktop shows outside the program's window, each with
// actions the user may press. The program keys its notices by numbers of its own (a
// timer's index); showing a notice under a key replaces the one shown under it.
//
// Nothing here waits for the desktop: without a notification service nothing is shown,
// nothing is reported and the program goes on. Tests put a notifier of their own in place.
#pragma once

#include <QDBusConnection>
#include <QImage>
#include <QObject>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The action a click on the notice itself invokes.
inline constexpr const char* kDefaultNoticeAction = "default";

struct TNoticeAction {
    std::string Key;
    std::string Label;
};

struct TNotice {
    std::string Summary;  // plain text
    std::string Body;     // plain text
    std::string IconName; // a name of the icon theme; empty for none
    QImage Icon;          // pixels shown where the theme has no such icon; null for none
    // Critical notices stay until the user dismisses them.
    bool Critical = false;
    // The sender's desktop entry without ".desktop" (the application id), by which desktops
    // file and filter its notices; empty for none.
    std::string DesktopEntry;
    std::vector<TNoticeAction> Actions;
};

class TNotifier {
  public:
    virtual ~TNotifier() = default;
    virtual void Show(int32_t key, const TNotice& notice) = 0;
    // Takes the notice of key away; nothing happens when none is shown.
    virtual void Withdraw(int32_t key) = 0;
};

// Who hears the actions the user presses, on the user-interface thread; an empty handler
// ignores them.
using TNoticeActionHandler = std::function<void(int32_t key, const std::string& action)>;
void SetNoticeActionHandler(TNoticeActionHandler handler);
// Notifiers report a pressed action through here.
void NoticeActionInvoked(int32_t key, const std::string& action);

// The freedesktop notification service (org.freedesktop.Notifications) on a D-Bus
// connection. The connection is made at the first notice, so a program that never
// notifies never touches the bus. Every call is asynchronous; a notice withdrawn before
// the service has answered is closed as soon as its answer comes.
class TDBusNotifier : public QObject, public TNotifier {
    Q_OBJECT

  public:
    using TConnect = std::function<QDBusConnection()>;
    // The application's name as the service shows it, and how to reach the bus.
    TDBusNotifier(std::string appName, TConnect connect);

    void Show(int32_t key, const TNotice& notice) override;
    void Withdraw(int32_t key) override;

  private slots:
    // Names and argument types as the service's signals have them.
    void ActionInvoked(uint id, const QString& action);
    void NotificationClosed(uint id, uint reason);

  private:
    // What is known of the notice under one key: the service's id once it has answered,
    // and which Show the answer belongs to.
    struct TShown {
        uint32_t Id = 0;
        uint64_t Request = 0;
    };

    QDBusConnection& bus();
    void closeOnService(uint32_t id);
    void takeAnswer(int32_t key, uint64_t request, uint32_t id);

    std::string appName_;
    TConnect connect_;
    std::unique_ptr<QDBusConnection> bus_;
    std::map<int32_t, TShown> shown_;
    uint64_t requests_ = 0;
};

// The notifier in use, or nullptr while there is none: the program installs the session
// bus's at start, and tests a notifier of their own.
TNotifier* Notifier();

// Puts notifier in place and answers the one it replaced.
TNotifier* ReplaceNotifier(TNotifier* notifier);
