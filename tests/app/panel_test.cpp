/*
 * Checks the panel icon in three layers: the pure functions that turn timer records into a
 * tooltip, picture and menu, the small file that keeps the on or off choice, and the window
 * working with an icon. For the last, a fake icon takes the real one's place and records what it
 * is sent, and tests call the handlers it received as a panel would. The fake must be in place
 * before the window is made and stay until the window's teardown is done.
 */
#include "app/panel.h"

#include <QAction>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/mainwindow.h"
#include "face/panelspiral.h"
#include "window_fixture.h"

namespace fs = std::filesystem;

namespace {

using enum TTimerState;

// Builds a record from a set time in minutes, split into hours and minutes with zero seconds: 150
// becomes 2 and 30. remaining is in seconds and independent of the set time, and is negative for a
// timer that has been ringing for a while.
TTimerRecord Timer(int32_t index, TTimerState state, int32_t remaining, int32_t setMinutes,
                   const std::string& note) {
    return {index, state, remaining, setMinutes / 60, setMinutes % 60, 0, note};
}

// The same timer repeating, on that round.
TTimerRecord Repeating(TTimerRecord timer, int32_t round) {
    timer.Repeats = true;
    timer.Round = round;
    return timer;
}

// The expected text is the whole tooltip: a title line, then one line for each timer, numbered
// from 1 although the records count from 0.
struct ToolTipCase {
    const char* name;
    std::vector<TTimerRecord> timers;
    std::string text;
};

// Time left is rounded up to the minute: 1499 seconds is 24:59 and reads 0:25, as does exactly
// 1500, and 7261 seconds reads 2:02. Rounding down would show 0:00 during the last minute. A
// stopped timer shows seconds as well, and a ringing one shows no time.
const ToolTipCase kToolTips[] = {
    {"one_stopped_at_zero",
     {Timer(0, Stopped, 0, 0, "???")},
     "Tarnbell\n1: stopped at 0:00:00 - ???"},
    {"running_rounds_the_minutes_up",
     {Timer(0, Running, 1499, 25, "Tea")},
     "Tarnbell\n1: 0:25 left - Tea"},
    {"a_whole_minute_stays", {Timer(0, Running, 1500, 25, "Tea")}, "Tarnbell\n1: 0:25 left - Tea"},
    {"hours",
     {Timer(0, Paused, 2 * 3600 + 61, 150, "Bread")},
     "Tarnbell\n1: 2:02 left, paused - Bread"},
    {"every_state",
     {Timer(0, Ringing, -5, 1, "Eggs"), Timer(1, Running, 59, 2, "Tea"),
      Timer(2, Stopped, 5400, 90, "Pasta")},
     "Tarnbell\n1: ringing - Eggs\n2: 0:01 left - Tea\n3: stopped at 1:30:00 - Pasta"},
    // A repeating timer's line once told nothing of its round.
    {"repeating_in_every_state",
     {Repeating(Timer(0, Running, 1499, 25, "Work"), 3),
      Repeating(Timer(1, Paused, 240, 5, "Break"), 2),
      Repeating(Timer(2, Stopped, 60, 1, "Stretch"), 1), Timer(3, Running, 59, 2, "Tea")},
     "Tarnbell\n1: 0:25 left, round 3 - Work\n2: 0:04 left, paused, round 2 - Break\n3: "
     "stopped at 0:01:00, round 1 - Stretch\n4: 0:01 left - Tea"},
};

class PanelToolTipTest : public ::testing::TestWithParam<ToolTipCase> {};

TEST_P(PanelToolTipTest, SaysEveryTimerToTheMinute) {
    EXPECT_EQ(PanelToolTip(GetParam().timers), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Timers, PanelToolTipTest, ::testing::ValuesIn(kToolTips),
                         [](const auto& info) { return std::string(info.param.name); });

// Expected results of three functions for one set of timers. shown is a position in the list,
// empty when nothing runs, is paused or rings.
struct ShownCase {
    const char* name;
    std::vector<TTimerRecord> timers;
    std::optional<size_t> shown;
    TPanelPicture picture;
    bool attention;
};

// Ringing beats running, and running beats paused whatever the times: 3000 seconds running wins
// over 60 paused. Among running timers the least time left wins. The picture holds that time
// rounded up to the minute, so 301 becomes 360 and 125 becomes 180, and it changes at most once a
// minute while counting.
const ShownCase kShown[] = {
    {"none_counts", {Timer(0, Stopped, 600, 10, "a")}, std::nullopt, {0, false}, false},
    {"least_time_left_of_the_running",
     {Timer(0, Running, 900, 20, "a"), Timer(1, Running, 301, 10, "b"),
      Timer(2, Running, 600, 10, "c")},
     1,
     {360, false},
     false},
    {"running_before_paused",
     {Timer(0, Paused, 60, 20, "a"), Timer(1, Running, 3000, 60, "b")},
     1,
     {3000, false},
     false},
    {"paused_when_none_runs",
     {Timer(0, Stopped, 60, 1, "a"), Timer(1, Paused, 125, 60, "b")},
     1,
     {180, false},
     false},
    {"ringing_before_all",
     {Timer(0, Running, 5, 1, "a"), Timer(1, Ringing, -3, 10, "b")},
     1,
     {0, true},
     true},
};

class PanelShownTest : public ::testing::TestWithParam<ShownCase> {};

TEST_P(PanelShownTest, PicksTheTimerAndCallsWhileOneRings) {
    const ShownCase& c = GetParam();
    EXPECT_EQ(PanelTimer(c.timers), c.shown);
    EXPECT_EQ(PanelPictureOf(c.timers), c.picture);
    EXPECT_EQ(PanelAttention(c.timers), c.attention);
}

INSTANTIATE_TEST_SUITE_P(Timers, PanelShownTest, ::testing::ValuesIn(kShown),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PanelMenuTest, OffersWhatTheCommandsTake) {
    const std::vector<TTimerRecord> timers = {
        Timer(0, Stopped, 0, 0, "zero"), Timer(1, Stopped, 60, 1, "set"),
        Timer(2, Running, 30, 1, "running"), Timer(3, Paused, 30, 1, "paused"),
        Timer(4, Ringing, -1, 1, "ringing")};
    // The first two flags offer run and pause. A timer stopped at zero has nothing to count and
    // gets no command, while a ringing one can be neither run nor paused and has just the third
    // flag.
    const std::vector<TPanelMenuTimer> expected = {{"1: zero", false, false, false},
                                                   {"2: set", true, false, false},
                                                   {"3: running", false, true, true},
                                                   {"4: paused", true, false, true},
                                                   {"5: ringing", false, false, true}};
    EXPECT_EQ(PanelMenu(timers), expected);
}

TEST(PanelPictureTest, SpiralOnTheFaceAndRedWhileRinging) {
    const QImage still = DrawPanelPicture({0, false}, 22);
    const QImage running = DrawPanelPicture({30 * 60, false}, 22);
    const QImage ringing = DrawPanelPicture({0, true}, 22);
    ASSERT_EQ(still.size(), QSize(22, 22));
    EXPECT_EQ(qAlpha(still.pixel(0, 0)), 0) << "the corners are clear";
    EXPECT_EQ(still.pixel(11, 11), qRgb(255, 255, 255));
    EXPECT_EQ(ringing.pixel(11, 11), qRgb(228, 48, 40));
    // Half an hour: the spiral runs down the right half of the rim, not the left.
    EXPECT_EQ(running.pixel(19, 11), qRgb(46, 114, 234));
    EXPECT_EQ(running.pixel(2, 11), qRgb(255, 255, 255));
}

// Gives each test a directory of its own. The process id and test name in the path keep tests that
// run at the same time from touching each other's files.
class PanelFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("tarnbell-panel-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
        path = (dir / "panel.dat").string();
    }
    void TearDown() override { fs::remove_all(dir); }
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the test reads it. Earlier content is replaced.
    void Write(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    fs::path dir;
    std::string path;
};

TEST_F(PanelFileTest, MissingIsOff) {
    std::optional<std::string> error;
    EXPECT_FALSE(ReadPanelChoice(path, error));
    // A missing file is the normal state before a choice is made, so it gives off without an
    // error.
    EXPECT_FALSE(error);
}

TEST_F(PanelFileTest, WrittenChoiceReadsBack) {
    // Switching both ways shows that a write replaces the earlier choice. WritePanelChoice gives a
    // false value on success.
    for (bool on : {true, false, true}) {
        ASSERT_FALSE(WritePanelChoice(path, on));
        std::optional<std::string> error;
        EXPECT_EQ(ReadPanelChoice(path, error), on);
        EXPECT_FALSE(error);
    }
}

TEST_F(PanelFileTest, BrokenFileIsOffWithOneMessage) {
    // A word, an empty file, a valid digit with one too many after it, and a text far too long.
    // Each has to read as off and report an error that names the file.
    for (const std::string& text :
         std::vector<std::string>{"yes\n", "", "11\n", std::string(100, '1')}) {
        Write(text);
        std::optional<std::string> error;
        EXPECT_FALSE(ReadPanelChoice(path, error)) << text;
        ASSERT_TRUE(error) << text;
        EXPECT_NE(error->find(path), std::string::npos);
    }
}

TEST_F(PanelFileTest, DirectoryInItsPlaceIsOff) {
    fs::create_directory(path);
    std::optional<std::string> error;
    EXPECT_FALSE(ReadPanelChoice(path, error));
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("a directory"), std::string::npos);
}

// Records what the window sends to the icon; a panel shows it while available is set.
class TFakePanelIcon : public TPanelIcon {
  public:
    // Needs both flags: an icon that was never shown is not available, and neither is one that no
    // panel displays.
    bool Available() const override { return shown && available; }
    void Show(const TPanelHandlers& given) override {
        shown = true;
        handlers = given;
    }
    void Hide() override { shown = false; }
    void SetPicture(const QImage&) override { ++pictures; }
    // Texts are kept as a list and pictures as a count, so tests can tell when nothing new was
    // sent. For the menu only the latest state is kept.
    void SetToolTip(const std::string& text) override { toolTips.push_back(text); }
    void SetMenu(const std::vector<TPanelMenuTimer>& timers) override { menu = timers; }
    bool available = true;
    bool shown = false;
    TPanelHandlers handlers;
    int32_t pictures = 0;
    std::vector<std::string> toolTips;
    std::vector<TPanelMenuTimer> menu;
};

class PanelWindowTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Comes before MakeWindow and TurnOn, so that everything sent from the start reaches the
        // fake.
        ReplacePanelIcon(&icon);
        MakeWindow();
        TurnOn(true);
    }
    void TearDown() override {
        // The base goes first, so anything sent during its teardown still reaches the fake. The
        // pointer is then withdrawn, because icon is a member and dies with this fixture.
        WindowTest::TearDown();
        ReplacePanelIcon(nullptr);
    }
    // Passes the window's own two handlers, which look up form when they are called. Run, Pause
    // and Reset, which the menu test uses, are not given here.
    void TurnOn(bool on) {
        ShowPanelIcon(on, {[this] { form->ShowFromPanel(); }, [this] { form->PanelExit(); }});
    }
    // Only asks whether closing is allowed and does not close the form. False can mean a No or a
    // move to the panel, so tests look at messages to tell which.
    bool Close() {
        bool canClose = false;
        form->FormCloseQuery(canClose);
        return canClose;
    }
    TFakePanelIcon icon;
};

TEST_F(PanelWindowTest, ShowsTheTimersAtOnceAndOnlyWhatChanged) {
    EXPECT_TRUE(icon.shown);
    ASSERT_EQ(icon.toolTips.size(), 1u);
    EXPECT_EQ(icon.toolTips.back(), "Tarnbell\n1: stopped at 0:00:00 - ???");
    EXPECT_EQ(icon.pictures, 1);
    SetTime(0, 0, 2, 0);
    ClickRun(0);
    EXPECT_EQ(icon.toolTips.back(), "Tarnbell\n1: 0:02 left - ???");
    // Taken after the start has sent its updates, so the tick alone is measured.
    const size_t sent = icon.toolTips.size();
    const int32_t drawn = icon.pictures;
    Tick(0); // 1:59 left: still two minutes to the minute
    EXPECT_EQ(icon.toolTips.size(), sent);
    EXPECT_EQ(icon.pictures, drawn);
}

TEST_F(PanelWindowTest, MenuRunsPausesAndResetsThroughTheCommands) {
    SetTime(0, 0, 5, 0);
    ASSERT_EQ(icon.menu.size(), 1u);
    EXPECT_TRUE(icon.menu[0].CanRun);
    // Handlers take the position counted from 0, while the menu text counts from 1. The menu must
    // be sent again after each command, as the next check reads the new flags.
    icon.handlers.Run(0);
    EXPECT_EQ(ListTimers().at(0).State, TTimerState::Running);
    EXPECT_TRUE(icon.menu[0].CanPause);
    icon.handlers.Pause(0);
    EXPECT_EQ(ListTimers().at(0).State, TTimerState::Paused);
    icon.handlers.Reset(0);
    EXPECT_EQ(ListTimers().at(0).State, TTimerState::Stopped);
    EXPECT_EQ(Digits(0), "00:05:00");
}

TEST_F(PanelWindowTest, RingingCallsWithTheAlarmPicture) {
    // One second, so that a single tick brings the timer to its alarm.
    SetTime(0, 0, 0, 1);
    ClickRun(0);
    const int32_t drawn = icon.pictures;
    Tick(0);
    EXPECT_EQ(icon.pictures, drawn + 1) << "the red face replaces the spiral";
    EXPECT_EQ(icon.toolTips.back(), "Tarnbell\n1: ringing - ???");
}

// The close question would end an alarm the user still waits for; with the icon the
// window goes to the panel instead.
TEST_F(PanelWindowTest, CloseWhileCountingHidesToThePanel) {
    // Shown first, so that being hidden afterwards is the work of the close.
    form->show();
    SetTime(0, 0, 5, 0);
    ClickRun(0);
    EXPECT_FALSE(Close());
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(form->isHidden());
    EXPECT_EQ(settings.calls.back().first, "write");
}

TEST_F(PanelWindowTest, CloseAsksWhenTheIconIsOffOrNoPanelShowsIt) {
    SetTime(0, 0, 5, 0);
    ClickRun(0);
    // No keeps the timer counting, so the same window can be tried again with the icon on but no
    // panel to show it.
    answer = kIdNo;
    TurnOn(false);
    EXPECT_FALSE(icon.shown);
    EXPECT_FALSE(Close());
    EXPECT_EQ(messages.size(), 1u);
    TurnOn(true);
    icon.available = false;
    EXPECT_FALSE(Close());
    EXPECT_EQ(messages.size(), 2u);
}

TEST_F(PanelWindowTest, CloseWithNothingCountingEnds) {
    EXPECT_TRUE(Close());
    EXPECT_TRUE(messages.empty());
}

TEST_F(PanelWindowTest, AlarmBringsTheWindowBackFromThePanel) {
    form->show();
    SetTime(0, 0, 0, 1);
    ClickRun(0);
    ASSERT_FALSE(Close());
    ASSERT_TRUE(form->isHidden());
    Tick(0);
    // Calls the timer's handler directly instead of waiting for its interval to pass.
    form->T_RestoreAppTimer();
    EXPECT_FALSE(form->isHidden());
}

TEST_F(PanelWindowTest, ShowWindowBringsItBack) {
    form->show();
    SetTime(0, 0, 5, 0);
    ClickRun(0);
    ASSERT_FALSE(Close());
    icon.handlers.ShowWindow();
    EXPECT_FALSE(form->isHidden());
}

TEST_F(PanelWindowTest, ExitEndsWithoutTheQuestion) {
    form->show();
    SetTime(0, 0, 5, 0);
    ClickRun(0);
    // Cleared so that the write found below belongs to the exit and not to an earlier step.
    settings.calls.clear();
    icon.handlers.Exit();
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(settings.calls.back().first, "write");
}

TEST_F(PanelWindowTest, SettingsItemTurnsTheIconOnAndKeepsTheChoice) {
    const std::string path = PanelFilePath();
    // SetUp turned the icon on, so it is turned off here to make the first trigger switch it on.
    // Each trigger has to change both the icon and the stored choice.
    TurnOn(false);
    EXPECT_FALSE(form->MI_SetPanel->isChecked());
    form->MI_SetPanel->trigger();
    EXPECT_TRUE(icon.shown);
    std::optional<std::string> error;
    EXPECT_TRUE(ReadPanelChoice(path, error));
    form->MI_SetPanel->trigger();
    EXPECT_FALSE(icon.shown);
    EXPECT_FALSE(ReadPanelChoice(path, error));
    // This file lies at the path the program itself uses, so it is deleted to keep the choice from
    // reaching later tests.
    std::remove(path.c_str());
}

} // namespace
