// Opens the main window arranged for a screenshot, for a given time, and then closes it:
//   show-window SIZE_INDEX TIMERS RINGING SECONDS
// SIZE_INDEX 0..5 picks the ladder step, TIMERS 1..5 how many timers show, RINGING how many
// of the last ones ring; the others are set to a few everyday times, every second one
// running. tools/window_shots.sh takes the pictures under Xvfb.
#include <QApplication>
#include <QScreen>
#include <QTimer>

#include <charconv>
#include <cstdio>
#include <string_view>

#include "app/apptitle.h"
#include "app/mainwindow.h"
#include "app/slotlist.h"
#include "app/timerslot.h"
#include "app/windowlayout.h"
#include "layout/metrics.h"
#include "platform/application.h"

namespace {

struct TPreset {
    int32_t hours, minutes, seconds;
    const char* note;
};

constexpr TPreset kPresets[] = {
    {0, 25, 0, "tea"},    {1, 30, 0, "bread"}, {0, 7, 30, "eggs"},
    {2, 0, 0, "laundry"}, {0, 45, 0, "pasta"},
};

bool ParseArgument(const char* text, int32_t low, int32_t high, int32_t& value) {
    const std::string_view view(text);
    const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
    return error == std::errc() && end == view.data() + view.size() && value >= low &&
           value <= high;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int32_t sizeIndex = 0, timers = 1, ringing = 0, seconds = 0;
    if (argc != 5 || !ParseArgument(argv[1], 0, kSizeSteps - 1, sizeIndex) ||
        !ParseArgument(argv[2], 1, kSlotCapacity, timers) ||
        !ParseArgument(argv[3], 0, timers, ringing) || !ParseArgument(argv[4], 1, 3600, seconds)) {
        std::fprintf(stderr, "usage: show-window SIZE_INDEX(0-5) TIMERS(1-5) RINGING(0-TIMERS) "
                             "SECONDS(1-3600)\n");
        return 2;
    }

    Application.SetTitle(kAppTitle);
    TF_Main form;
    form.P_Banner->hide();
    SetClockSize(SizeLadder[sizeIndex], true, true);
    while (SlotCount < timers)
        AddTimer();
    for (int32_t k = 0; k < timers; ++k) {
        TTimerSlot& slot = Slots[k];
        const bool rings = k >= timers - ringing;
        const TPreset& preset = kPresets[k];
        if (rings)
            SetSlotDigits(slot, 0, 0, 1);
        else
            SetSlotDigits(slot, preset.hours, preset.minutes, preset.seconds);
        ApplySlotCommand(slot, scSet);
        slot.CommentLabel->SetCaption(preset.note);
        if (rings || k % 2 == 1)
            ApplySlotCommand(slot, scStart);
    }
    // Started centred for one timer, the window grew to the right: centre it again.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    form.move(screen.center() - form.rect().center());
    form.show();
    // Leave the loop without the close query: running timers would ask whether to close.
    QTimer::singleShot(seconds * 1000, &app, [] { QCoreApplication::exit(0); });
    return app.exec();
}
