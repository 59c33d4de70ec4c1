/*
 * Turns the timers that ListTimers reports into a picture, a tooltip and a menu, and passes the
 * icon each of these when it differs from the one last sent. The functions that build them work on
 * the list they are given alone; what was last sent, the on flag and the window's two callbacks
 * live in one shared record. ShowPanelIcon sets that record up, so until it has turned the icon
 * on, ShowTimersInPanel returns without doing anything. Reading and writing the stored choice
 * stands apart and does not touch the record.
 */
#include "app/panel.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include <QCoreApplication>

#include "app/programfiles.h"
#include "face/panelspiral.h"
#include "myimage/pixelbuffer.h"
#include "platform/readfile.h"
#include "platform/savefile.h"

namespace {

constexpr int32_t kPictureSize = 48; // panels scale it down to 22 or 24
constexpr size_t kPanelFileLimit = 64;

// An empty optional means nothing was sent since ShowPanelIcon last ran. It compares unequal to
// every value, so the next ShowTimersInPanel sends that part whatever it holds.
struct TPanelShown {
    bool on = false;
    TPanelWindow window;
    std::optional<TPanelPicture> picture;
    std::optional<std::string> toolTip;
    std::optional<std::vector<TPanelMenuTimer>> menu;
};

TPanelShown Shown;

bool Counts(const TTimerRecord& timer) {
    return timer.State == TTimerState::Running || timer.State == TTimerState::Paused;
}

int32_t SetTime(const TTimerRecord& timer) {
    return timer.SetHours * 3600 + timer.SetMinutes * 60 + timer.SetSeconds;
}

// Rounds up, so a timer with a second left still reads one minute: 1 and 60 give 1, 61 gives (61 +
// 59) / 60 = 2. Zero and negative times give 0.
int32_t MinutesUp(int32_t seconds) {
    return (std::max(seconds, 0) + 59) / 60;
}

// 125 minutes give "2:05". The minutes must not be negative, which MinutesUp ensures.
std::string HoursMinutes(int32_t minutes) {
    char text[24];
    std::snprintf(text, sizeof text, "%d:%.2d", minutes / 60, minutes % 60);
    return text;
}

// words, translated, with time in place of their %1.
std::string Words(const char* words, const std::string& time) {
    return QCoreApplication::translate("Panel", words)
        .arg(QString::fromStdString(time))
        .toStdString();
}

// A repeating timer's line tells its round: %2 is the round's number.
std::string RoundWords(const char* words, const std::string& time, int32_t round) {
    // The first arg fills %1 and the second %2. This holds because time is only digits and colons;
    // a place marker inside it would be taken by the second call.
    return QCoreApplication::translate("Panel", words)
        .arg(QString::fromStdString(time))
        .arg(round)
        .toStdString();
}

std::string TimerLine(const TTimerRecord& timer) {
    std::string line = std::to_string(timer.Index + 1) + ": ";
    const std::string left = HoursMinutes(MinutesUp(timer.Remaining));
    switch (timer.State) {
    case TTimerState::Running:
        line += timer.Repeats
                    ? RoundWords(QT_TRANSLATE_NOOP("Panel", "%1 left, round %2"), left, timer.Round)
                    : Words(QT_TRANSLATE_NOOP("Panel", "%1 left"), left);
        break;
    case TTimerState::Paused:
        line += timer.Repeats ? RoundWords(QT_TRANSLATE_NOOP("Panel", "%1 left, paused, round %2"),
                                           left, timer.Round)
                              : Words(QT_TRANSLATE_NOOP("Panel", "%1 left, paused"), left);
        break;
    case TTimerState::Ringing:
        line += QCoreApplication::translate("Panel", "ringing").toStdString();
        break;
    case TTimerState::Stopped: {
        char set[24];
        std::snprintf(set, sizeof set, "%d:%.2d:%.2d", timer.SetHours, timer.SetMinutes,
                      timer.SetSeconds);
        line += timer.Repeats ? RoundWords(QT_TRANSLATE_NOOP("Panel", "stopped at %1, round %2"),
                                           set, timer.Round)
                              : Words(QT_TRANSLATE_NOOP("Panel", "stopped at %1"), set);
        break;
    }
    }
    // The note is joined on after the translated words are filled in, so a "%1" typed in a note
    // stays as it is.
    return line + " - " + timer.Note;
}

// The last two look in Shown when they are clicked, not when they are made, so they follow the
// window given last. Calling an empty std::function throws, hence the tests.
TPanelHandlers Handlers() {
    return {[](int32_t index) { RunTimer(index); }, [](int32_t index) { PauseTimer(index); },
            [](int32_t index) { ResetTimer(index); },
            [] {
                if (Shown.window.ShowWindow)
                    Shown.window.ShowWindow();
            },
            [] {
                if (Shown.window.Exit)
                    Shown.window.Exit();
            }};
}

} // namespace

// With a running timer at 300 s, a paused one at 20 s and a running one at 120 s the answer is 2:
// the paused one loses on rank despite its shorter time, then 120 beats 300. Both comparisons are
// strict, so on a tie the earlier timer stays.
std::optional<size_t> PanelTimer(const std::vector<TTimerRecord>& timers) {
    std::optional<size_t> shown;
    // Ringing first, then running, then paused; the least time left within each.
    auto rank = [](const TTimerRecord& timer) {
        switch (timer.State) {
        case TTimerState::Ringing:
            return 0;
        case TTimerState::Running:
            return 1;
        case TTimerState::Paused:
            return 2;
        case TTimerState::Stopped:
            break;
        }
        return 3;
    };
    for (size_t i = 0; i < timers.size(); ++i) {
        if (rank(timers[i]) == 3)
            continue;
        if (!shown || rank(timers[i]) < rank(timers[*shown]) ||
            (rank(timers[i]) == rank(timers[*shown]) &&
             timers[i].Remaining < timers[*shown].Remaining))
            shown = i;
    }
    return shown;
}

TPanelPicture PanelPictureOf(const std::vector<TTimerRecord>& timers) {
    const std::optional<size_t> shown = PanelTimer(timers);
    if (!shown)
        return {};
    const TTimerRecord& timer = timers[*shown];
    // The time is fixed at 0 here, so the picture stays equal, and is not drawn again, for as long
    // as the ringing lasts.
    if (timer.State == TTimerState::Ringing)
        return {0, true};
    // 125 s become 3 minutes, so 180; every second from 121 to 180 gives this same picture.
    return {MinutesUp(timer.Remaining) * 60, false};
}

bool PanelAttention(const std::vector<TTimerRecord>& timers) {
    return std::any_of(timers.begin(), timers.end(), [](const TTimerRecord& timer) {
        return timer.State == TTimerState::Ringing;
    });
}

std::string PanelToolTip(const std::vector<TTimerRecord>& timers) {
    std::string text = "Tarnbell";
    for (const TTimerRecord& timer : timers)
        text += "\n" + TimerLine(timer);
    return text;
}

// A stopped timer set to 0:00:00 gets three false flags. A paused one may run whatever its set
// time, as it goes by what is left.
std::vector<TPanelMenuTimer> PanelMenu(const std::vector<TTimerRecord>& timers) {
    std::vector<TPanelMenuTimer> menu;
    for (const TTimerRecord& timer : timers) {
        const bool set = SetTime(timer) > 0;
        menu.push_back(
            {std::to_string(timer.Index + 1) + ": " + timer.Note,
             (timer.State == TTimerState::Stopped && set) || timer.State == TTimerState::Paused,
             timer.State == TTimerState::Running,
             Counts(timer) || timer.State == TTimerState::Ringing});
    }
    return menu;
}

// The pixel buffer has no alpha, so the colour kPanelClear marks what is to be transparent. The
// other colours hold red in the low byte and blue in the third, the reverse of QRgb, so 0x0000FF
// comes out as pure red. The image has its own pixels and outlives the freed buffer.
QImage DrawPanelPicture(const TPanelPicture& picture, int32_t size) {
    myimage::TPixelBuffer buffer;
    myimage::CreatePixelBuffer24(buffer, size, size);
    DrawPanelSpiral(buffer, picture.Remaining, picture.Ringing);
    QImage image(size, size, QImage::Format_ARGB32);
    for (int32_t y = 0; y < size; ++y)
        for (int32_t x = 0; x < size; ++x) {
            const myimage::TColor colour = myimage::ReadPixel(buffer, x, y);
            const QRgb argb = colour == kPanelClear ? qRgba(0, 0, 0, 0)
                                                    : qRgb(colour & 0xFF, (colour >> 8) & 0xFF,
                                                           (colour >> 16) & 0xFF);
            image.setPixel(x, y, argb);
        }
    myimage::FreePixelBuffer(buffer);
    return image;
}

std::string PanelFilePath() {
    return SettingsDirectory() + "panel.dat";
}

// error is written only on failure and never cleared, so the caller should pass it empty. An empty
// file counts as a failure, a missing one does not.
bool ReadPanelChoice(const std::string& path, std::optional<std::string>& error) {
    const TFileRead read = ReadSmallFile(path, kPanelFileLimit);
    if (read.Status == TReadStatus::Missing)
        return false;
    if (read.Status == TReadStatus::Read) {
        if (read.Text == "1\n" || read.Text == "1")
            return true;
        if (read.Text == "0\n" || read.Text == "0")
            return false;
    }
    // This reason stands when the file was read but held something else; the other states replace
    // it below.
    QString why = QCoreApplication::translate("Panel", "it does not hold 0 or 1");
    if (read.Status == TReadStatus::NotAFile)
        why = QCoreApplication::translate("Panel", "it is %1")
                  .arg(QString::fromStdString(read.Reason));
    else if (read.Status == TReadStatus::TooLarge)
        why = QCoreApplication::translate("Panel", "it is too large");
    else if (read.Status == TReadStatus::Failed)
        why = QString::fromStdString(read.Reason);
    // Both texts go in through one arg call, so a "%2" within the path is not mistaken for a
    // marker.
    error =
        QCoreApplication::translate("Panel", "The panel setting in %1 could not be read (%2); the "
                                             "panel icon is off.")
            .arg(QString::fromStdString(path), why)
            .toStdString();
    return false;
}

std::optional<std::string> WritePanelChoice(const std::string& path, bool on) {
    return SaveWholeFile(path, on ? "1\n" : "0\n");
}

// The record is filled before the icon is looked up, so the choice is kept even where there is
// none. Clearing the three sent parts makes the call below send them all again, and the on flag
// must be set by then or that call returns at once.
void ShowPanelIcon(bool on, const TPanelWindow& window) {
    Shown.window = window;
    Shown.picture.reset();
    Shown.toolTip.reset();
    Shown.menu.reset();
    Shown.on = on;
    TPanelIcon* icon = PanelIcon();
    if (!icon)
        return;
    if (!on) {
        icon->Hide();
        return;
    }
    ShowTimersInPanel(); // the picture, tooltip and menu first, so the icon never shows blank
    icon->Show(Handlers());
}

// The on flag alone is not enough: it can be set with no icon in place.
bool InPanel() {
    return Shown.on && PanelIcon() && PanelIcon()->Available();
}

void ShowTimersInPanel() {
    TPanelIcon* icon = PanelIcon();
    if (!Shown.on || !icon)
        return;
    // One list serves all three parts, so they agree with each other.
    const std::vector<TTimerRecord> timers = ListTimers();
    const TPanelPicture picture = PanelPictureOf(timers);
    if (Shown.picture != picture) {
        Shown.picture = picture;
        icon->SetPicture(DrawPanelPicture(picture, kPictureSize));
    }
    std::string toolTip = PanelToolTip(timers);
    // The text is sent before it is moved into the record, as a moved-from string no longer has a
    // known value; the menu below keeps the same order.
    if (Shown.toolTip != toolTip) {
        icon->SetToolTip(toolTip);
        Shown.toolTip = std::move(toolTip);
    }
    std::vector<TPanelMenuTimer> menu = PanelMenu(timers);
    // The entries hold no times, so a tick that only counts down leaves the menu equal and unsent.
    if (Shown.menu != menu) {
        icon->SetMenu(menu);
        Shown.menu = std::move(menu);
    }
}
