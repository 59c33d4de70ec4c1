// The panel icon as the window uses it: whether it is on (kept in panel.dat beside
// settings.dat), and what it shows of the timers.
//
// The icon shows the timer that rings, else the running one with the least time left,
// else the paused one with the least; its spiral to the minute, so the picture changes at
// most once a minute. While a timer rings the picture is the alarm's red face: the panel
// protocol's attention state is beyond QSystemTrayIcon, so the picture itself calls. The
// tooltip has a line for every timer, its time to the minute while it counts and the round
// of one that repeats, so it too changes at most once a minute or a round. Only what changed is
// sent to the icon; the window sends after every command and tick, so the icon needs no wake-ups of
// its own.
//
// panel.dat holds "1" or "0" and a line end; a missing file is "off".
#pragma once

#include <QImage>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/timercommands.h"
#include "desktop/panelicon.h"

// What the icon's picture shows: a spiral of Remaining seconds, on the red face if Ringing.
struct TPanelPicture {
    int32_t Remaining = 0;
    bool Ringing = false;
    bool operator==(const TPanelPicture&) const = default;
};

// The timer the icon shows, by its place in timers; nothing when none counts or rings.
std::optional<size_t> PanelTimer(const std::vector<TTimerRecord>& timers);
// The picture: the shown timer's time left rounded up to the minute.
TPanelPicture PanelPictureOf(const std::vector<TTimerRecord>& timers);
// Whether the icon calls for attention: a timer rings.
bool PanelAttention(const std::vector<TTimerRecord>& timers);
// "Tarnbell" and a line for each timer.
std::string PanelToolTip(const std::vector<TTimerRecord>& timers);
// The menu's entries: what the Run, Pause and Reset commands would take.
std::vector<TPanelMenuTimer> PanelMenu(const std::vector<TTimerRecord>& timers);
// The picture drawn by the face code at size x size pixels, transparent around the face.
QImage DrawPanelPicture(const TPanelPicture& picture, int32_t size);

// panel.dat's path, beside settings.dat.
std::string PanelFilePath();
// The choice kept at path: off when missing; a file that is not "0" or "1" is off and
// error says so.
bool ReadPanelChoice(const std::string& path, std::optional<std::string>& error);
// Answers the reason a write failed, nothing on success.
std::optional<std::string> WritePanelChoice(const std::string& path, bool on);

// What the icon's Show window and Exit do; the timers' entries call the timer commands.
struct TPanelWindow {
    std::function<void()> ShowWindow;
    std::function<void()> Exit;
};

// Turns the icon in place on or off; on, it shows the timers at once.
void ShowPanelIcon(bool on, const TPanelWindow& window);
// Whether the icon is on and a panel shows it, so the window may hide itself there.
bool InPanel();
// Sends the icon what changed in the timers; nothing while it is off.
void ShowTimersInPanel();
