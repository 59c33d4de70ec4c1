// The taskbar entry as the window's commands and ticks move it: the progress of the timer
// with the least time left, the count of running timers, urgent while one rings.
#include "app/apptitle.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/slotlist.h"
#include "window_fixture.h"

namespace {

using namespace std::chrono;
using TSent = std::vector<TLauncherProgress>;

constexpr TLauncherProgress kCleared{};

TLauncherProgress Running(double progress, int64_t count = 1, bool urgent = false) {
    return {progress, true, count, true, urgent};
}

class TaskbarTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        MakeWindow();
    }
};

// Setting a time and building the window change nothing the taskbar shows: nothing is sent.
TEST_F(TaskbarTest, AStillWindowSendsNothing) {
    SetTime(0, 0, 0, 4);
    EXPECT_EQ(taskbar.sent, TSent{});
}

TEST_F(TaskbarTest, ATimerFillsTheBarRingsAndIsClearedByReset) {
    SetTime(0, 0, 0, 4);
    ClickRun(0);
    Tick(0);
    Tick(0);
    Tick(0);
    Tick(0);     // rings
    Tick(0);     // rings on, a second over: nothing new to show
    ClickRun(0); // Reset
    EXPECT_EQ(taskbar.sent, (TSent{Running(0),
                                   Running(0.25),
                                   Running(0.5),
                                   Running(0.75),
                                   {0, false, 0, false, true},
                                   kCleared}));
}

TEST_F(TaskbarTest, PauseClearsTheBarAndResumeShowsItAgain) {
    SetTime(0, 0, 0, 10);
    ClickRun(0);
    Tick(0);
    ClickRun(0); // Pause
    ClickRun(0); // Resume
    EXPECT_EQ(taskbar.sent, (TSent{Running(0), Running(0.1), kCleared, Running(0.1)}));
}

// The second timer's ticks move nothing while the first has less time left.
TEST_F(TaskbarTest, TheBarFollowsTheTimerWithTheLeastTimeLeft) {
    AddTimer();
    SetTime(0, 0, 0, 10);
    SetTime(1, 0, 1, 0);
    ClickRun(1);
    ClickRun(0);
    taskbar.sent.clear();
    Tick(1);
    Tick(0); // two seconds gone
    EXPECT_EQ(taskbar.sent, (TSent{Running(0.2, 2)}));
}

TEST_F(TaskbarTest, ARingingTimerBesideARunningOneIsUrgent) {
    AddTimer();
    SetTime(1, 0, 0, 10);
    ClickRun(1);
    MakeRing(0, 2);
    EXPECT_EQ(taskbar.sent.back(), Running(0, 1, true));
    ClickRun(0); // Reset
    EXPECT_EQ(taskbar.sent.back(), Running(0));
}

} // namespace
