// The panel icon: Tarnbell's item in the desktop's panel (a StatusNotifierItem on Linux
// desktops, through QSystemTrayIcon), with a picture, a tooltip and a menu of the timers.
//
// The window's code decides what the icon shows and passes it down as plain records and
// callbacks; the icon only shows them and calls back. Callers send only what changed, so a
// still program makes no traffic on the bus. Tests put an icon of their own in place.
#pragma once

#include <QImage>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// One timer's entry in the icon's menu: a submenu titled Title with Run, Pause and Reset.
struct TPanelMenuTimer {
    std::string Title;
    bool CanRun = false;
    bool CanPause = false;
    bool CanReset = false;
    bool operator==(const TPanelMenuTimer&) const = default;
};

// What the icon's menu calls; the index is the timer's, as in TPanelMenuTimer's order.
struct TPanelHandlers {
    std::function<void(int32_t)> Run;
    std::function<void(int32_t)> Pause;
    std::function<void(int32_t)> Reset;
    std::function<void()> ShowWindow;
    std::function<void()> Exit;
};

class TPanelIcon {
  public:
    virtual ~TPanelIcon() = default;
    // Whether a panel on the desktop shows the icon now; the window hides itself to the
    // panel only while it does.
    virtual bool Available() const = 0;
    virtual void Show(const TPanelHandlers& handlers) = 0;
    virtual void Hide() = 0;
    virtual void SetPicture(const QImage& picture) = 0;
    virtual void SetToolTip(const std::string& text) = 0;
    virtual void SetMenu(const std::vector<TPanelMenuTimer>& timers) = 0;
};

// The icon through QSystemTrayIcon; the tray icon is made at the first Show, so a program
// whose icon is off never touches the bus for it.
class TQtPanelIcon : public TPanelIcon {
  public:
    TQtPanelIcon();
    ~TQtPanelIcon() override;

    bool Available() const override;
    void Show(const TPanelHandlers& handlers) override;
    void Hide() override;
    void SetPicture(const QImage& picture) override;
    void SetToolTip(const std::string& text) override;
    void SetMenu(const std::vector<TPanelMenuTimer>& timers) override;

  private:
    struct TParts;
    std::unique_ptr<TParts> parts_;
};

// Puts icon in place (nullptr for none) and answers the one it replaced.
TPanelIcon* ReplacePanelIcon(TPanelIcon* icon);
// The icon in place, or nullptr.
TPanelIcon* PanelIcon();
