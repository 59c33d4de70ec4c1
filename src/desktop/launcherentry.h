// The taskbar's progress: what the program's entry in a task manager or dock shows through
// the com.canonical.Unity.LauncherEntry signal Update, which KDE's task manager, the Ubuntu
// dock and Dash-to-Dock listen for from any object path.
//
// The bar shows the fraction done of the running timer with the least time left, rising
// from 0 at its start to 1 at its deadline; the count is the number of running timers;
// urgent holds while a timer rings. With nothing running or ringing everything is hidden.
//
// Only changes are sent, so a still program makes no traffic; the window sends from its
// commands and the timers' ticks, so it needs no wake-ups of its own and sends at most
// about once a second: only the tick of the timer with the least time left moves the bar.
// Without a session bus nothing is sent and nothing is reported. Tests put a sender of
// their own in place.
#pragma once

#include <QDBusConnection>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

// One timer as the taskbar sees it.
struct TTimerProgress {
    int32_t SetSeconds = 0; // the set time
    int32_t Remaining = 0;  // seconds left; at or below 0 a counting timer rings
    bool Counting = false;
};

// The properties of one Update.
struct TLauncherProgress {
    double Progress = 0; // 0..1, in steps of a thousandth
    bool ProgressVisible = false;
    int64_t Count = 0;
    bool CountVisible = false;
    bool Urgent = false;
    bool operator==(const TLauncherProgress&) const = default;
};

// The progress the timers show; the default record when none runs or rings.
TLauncherProgress LauncherProgressOf(std::span<const TTimerProgress> timers);

class TLauncherSender {
  public:
    virtual ~TLauncherSender() = default;
    virtual void Send(const TLauncherProgress& progress) = 0;
};

// The object path the program sends its Update from.
inline constexpr const char* kLauncherEntryPath = "/example/tarnbell/Tarnbell/LauncherEntry";

// Update on a D-Bus connection for the desktop entry desktopId ("NAME.desktop"). The
// connection is made at the first send, so a program whose timers never run never touches
// the bus.
class TDBusLauncherSender : public TLauncherSender {
  public:
    using TConnect = std::function<QDBusConnection()>;
    TDBusLauncherSender(const std::string& desktopId, TConnect connect);

    void Send(const TLauncherProgress& progress) override;

  private:
    std::string appUri_;
    TConnect connect_;
    std::unique_ptr<QDBusConnection> bus_;
};

// Shows progress on the taskbar through the sender in place, unless it is what was last
// shown.
void ShowLauncherProgress(const TLauncherProgress& progress);

// Puts sender in place (nullptr for none) and answers the one it replaced; the taskbar is
// taken to show nothing yet.
TLauncherSender* ReplaceLauncherSender(TLauncherSender* sender);
