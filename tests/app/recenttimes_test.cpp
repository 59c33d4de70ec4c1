#include "app/recenttimes.h"

#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "app/commandanswer.h"
#include "app/programfiles.h"
#include "app/slotactions.h"
#include "app/timeentry.h"
#include "app/timerkeeper.h"
#include "support/oddfiles.h"
#include "window_fixture.h"

namespace fs = std::filesystem;

// "1500 s Tea" in a failure, found beside the record as GoogleTest looks for it.
static void PrintTo(const TRecentTime& time, std::ostream* out) {
    *out << time.Seconds << " s" << (time.Note.empty() ? "" : " ") << time.Note;
}

namespace {

using TTimes = std::vector<TRecentTime>;

// The window with its files in a temporary directory, kept as the program keeps them.
class RecentTimesTest : public WindowTest {
  public:
    using WindowTest::ClickRun;
    using WindowTest::MakeRing;
    using WindowTest::SetTime;

  protected:
    void SetUp() override {
        WindowTest::SetUp();
        dir = temp.path().toStdString();
        path = (dir / "recent.dat").string();
    }

    void TearDown() override {
        KeepRecentTimes(false);
        KeepTimers(false);
        WindowTest::TearDown();
    }

    // Start-up with the program's files in dir.
    void Start() {
        MakeWindow();
        AppDir = dir.string() + "/";
        TurnSoundOn();
        KeepTimers(true);
        KeepRecentTimes(true);
        RestoreTimers();
        RestoreRecentTimes();
    }

    void Restart() {
        form.reset();
        KeepRecentTimes(false);
        KeepTimers(false);
        Start();
    }

    // Gives slot 0 the note, sets it as a drag would and runs it with the Run button.
    void Run(int32_t minutes, const std::string& note = "???") {
        SetTimerNote(0, note);
        SetTime(0, 0, minutes, 0);
        ClickRun(0);
        ResetTimer(0);
    }

    void Put(const fs::path& file, const std::string& text) const {
        std::ofstream(file, std::ios::binary) << text;
    }

    std::string Content(const fs::path& file) const {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // The texts of the menu's times: the items after "Note…".
    std::vector<std::string> MenuTimes(int32_t slot = 0) {
        const std::unique_ptr<QMenu> menu = MakeSlotMenu(*form, slot);
        std::vector<std::string> texts;
        bool times = false;
        for (const QAction* action : menu->actions()) {
            if (times && !action->isSeparator())
                texts.push_back(action->text().toStdString());
            times = times || action->text() == "&Note…";
        }
        return texts;
    }

    // Triggers the menu item of slot that reads text.
    void Choose(const std::string& text, int32_t slot = 0) {
        const std::unique_ptr<QMenu> menu = MakeSlotMenu(*form, slot);
        for (QAction* action : menu->actions()) {
            if (action->text().toStdString() == text) {
                ASSERT_TRUE(action->isEnabled()) << text;
                action->trigger();
                return;
            }
        }
        ADD_FAILURE() << "no item " << text;
    }

    QTemporaryDir temp;
    fs::path dir;
    std::string path;
};

const std::vector<std::string> kPresetTexts = {"1 min",  "2 min",  "3 min",  "5 min",  "10 min",
                                               "15 min", "25 min", "30 min", "45 min", "1 hr"};

std::vector<std::string> Texts(std::vector<std::string> recent,
                               const std::vector<std::string>& presets) {
    recent.insert(recent.end(), presets.begin(), presets.end());
    return recent;
}

// ---- What counts as a time used ----

struct WayCase {
    const char* name;
    std::function<void(RecentTimesTest&)> act; // on a window whose slot 0 is stopped at 0:00
    TTimes recent;
};

// A time enters the list when a timer starts a run with it, whichever way the run came;
// setting a time, each step of the keys and a resume are not runs of a new time.
class WayTest : public RecentTimesTest, public ::testing::WithParamInterface<WayCase> {};

TEST_P(WayTest, ARunFromAnyWayInIsATimeUsed) {
    Start();
    GetParam().act(*this);
    EXPECT_EQ(RecentTimes(), GetParam().recent);
    // Nothing run, nothing written.
    EXPECT_EQ(ReadRecentFile(path).value_or(TTimes{}), GetParam().recent);
    EXPECT_EQ(fs::exists(path), !GetParam().recent.empty());
}

const WayCase kWays[] = {
    {"the Run button",
     [](RecentTimesTest& t) {
         t.SetTime(0, 0, 25, 0);
         t.ClickRun(0);
     },
     {{1500, ""}}},
    {"the Space key on the face",
     [](RecentTimesTest&) {
         SetTimer(0, 1, 30, 0);
         QTest::keyClick(Slots[0].ClockImage, Qt::Key_Space);
     },
     {{5400, ""}}},
    {"a restart with the R key, with its note then",
     [](RecentTimesTest& t) {
         t.MakeRing(0, 4);
         SetTimerNote(0, "Tea");
         QTest::keyClick(Slots[0].ClockImage, Qt::Key_R);
     },
     {{4, "Tea"}}},
    {"the command line",
     [](RecentTimesTest&) {
         AnswerWords({"--start", "10"});
     },
     {{600, ""}}},
    {"D-Bus, with a note",
     [](RecentTimesTest&) {
         int32_t number = 0;
         TAppTimerService().Start("1:00:05", "Egg", number, false);
     },
     {{3605, "Egg"}}},
    {"the new timer's ??? is no note",
     [](RecentTimesTest& t) {
         SetTimerNote(0, "???");
         t.SetTime(0, 0, 3, 0);
         t.ClickRun(0);
     },
     {{180, ""}}},
    {"a time only set", [](RecentTimesTest& t) { t.SetTime(0, 0, 25, 0); }, {}},
    {"the time keys' steps",
     [](RecentTimesTest&) {
         for (int i = 0; i < 3; ++i)
             QTest::keyClick(Slots[0].ClockImage, Qt::Key_Up);
     },
     {}},
    {"a pause and a resume are one run",
     [](RecentTimesTest& t) {
         t.SetTime(0, 0, 5, 0);
         t.ClickRun(0);
         AppendTimer();
         t.SetTime(1, 0, 7, 0);
         t.ClickRun(1);
         t.ClickRun(0); // pause
         t.ClickRun(0); // resume
     },
     {{420, ""}, {300, ""}}},
};

INSTANTIATE_TEST_SUITE_P(Ways, WayTest, ::testing::ValuesIn(kWays), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
});

// ---- The context menu ----

TEST_F(RecentTimesTest, MenuOffersRecentTimesNewestFirstThenThePresetsNotListed) {
    Start();
    EXPECT_EQ(MenuTimes(), kPresetTexts);
    Run(25, "Tea & cake");
    Run(7);
    Run(90);
    EXPECT_EQ(MenuTimes(), Texts({"01:30:00", "7 min", "25 min – Tea && cake"},
                                 {"1 min", "2 min", "3 min", "5 min", "10 min", "15 min", "30 min",
                                  "45 min", "1 hr"}));
    const std::unique_ptr<QMenu> menu = MakeSlotMenu(*form, 0);
    std::vector<bool> separators;
    for (const QAction* action : menu->actions())
        separators.push_back(action->isSeparator());
    // Run, Restart, +1 min, Repeat | Set Time…, Clear | Note… | three recent | nine presets
    std::vector<bool> expected = {false, false, false, false, true,
                                  false, false, true,  false, true};
    expected.insert(expected.end(), 3, false);
    expected.push_back(true);
    expected.insert(expected.end(), 9, false);
    EXPECT_EQ(separators, expected);
}

TEST_F(RecentTimesTest, TimesAreOfferedToRunUnlessTheTimerCountsDownARun) {
    Start();
    const struct {
        const char* name;
        std::function<void()> make;
        bool enabled;
    } cases[] = {
        {"stopped", [this] { SetTime(0, 0, 5, 0); }, true},
        {"running", [this] { ClickRun(0); }, false},
        {"paused", [this] { ClickRun(0); }, true},
        {"ringing", [this] { MakeRing(0); }, true},
    };
    for (const auto& c : cases) {
        c.make();
        const std::unique_ptr<QMenu> menu = MakeSlotMenu(*form, 0);
        const QList<QAction*> actions = menu->actions();
        EXPECT_EQ(actions.back()->text(), "1 hr") << c.name;
        EXPECT_EQ(actions.back()->isEnabled(), c.enabled) << c.name;
        EXPECT_EQ(actions.back()->isEnabled(), CanChooseTime(Slots[0])) << c.name;
    }
}

// A choice sets the timer as a drag to that time would - digits, set line, face - then
// runs it: the same as dragging it there and pressing Run.
TEST_F(RecentTimesTest, AChoiceFromTheMenuSetsTheTimeAsADragWouldAndRunsIt) {
    Start();
    AppendTimer();
    Run(25, "Tea");
    SetTimerNote(0, "???");
    SetTime(0, 0, 0, 0);
    Choose("25 min – Tea");
    SetTimerNote(1, "Tea");
    SetTime(1, 0, 25, 0);
    ClickRun(1);
    for (int32_t i : {0, 1}) {
        EXPECT_EQ(Digits(i), "00:25:00");
        EXPECT_EQ(Slots[i].SetLabel->Caption(), "25 min was set for");
        EXPECT_EQ(Slots[i].CommentLabel->Caption(), "Tea");
        EXPECT_TRUE(Slots[i].Counting);
        EXPECT_EQ(Slots[i].RunButton->Caption(), "Pause");
    }
    ASSERT_EQ(Slots[0].Face.ImageSize, Slots[1].Face.ImageSize);
    EXPECT_EQ(std::memcmp(Slots[0].Face.Bits, Slots[1].Face.Bits, size_t(Slots[0].Face.ImageSize)),
              0);
    EXPECT_EQ(ReadTimersFile(TimersPath())->at(0).State, TKeptState::Running);
}

TEST_F(RecentTimesTest, AChoiceWithoutANoteKeepsTheTimersNote) {
    Start();
    SetTimerNote(0, "Pasta");
    Choose("10 min");
    EXPECT_EQ(Slots[0].CommentLabel->Caption(), "Pasta");
    EXPECT_EQ(Digits(0), "00:10:00");
    EXPECT_TRUE(Slots[0].Counting);
    EXPECT_EQ(RecentTimes(), TTimes({{600, "Pasta"}}));
}

// The alarm is over once the user picks the next time: it is silenced and the new run
// starts, as Reset, a drag and Run would.
TEST_F(RecentTimesTest, AChoiceOnARingingTimerSilencesItAndRunsTheNewTime) {
    Start();
    MakeRing(0);
    sound.requests.clear();
    Choose("3 min");
    EXPECT_EQ(sound.requests, std::vector<TSoundRequest>({{"", 0, true}}));
    EXPECT_TRUE(notifier.showing.empty());
    EXPECT_EQ(Digits(0), "00:03:00");
    EXPECT_EQ(Slots[0].SetLabel->Caption(), "3 min was set for");
    EXPECT_TRUE(Slots[0].Counting);
    EXPECT_FALSE(SlotRings(Slots[0]));
}

TEST_F(RecentTimesTest, AChoiceOnARunningTimerIsRefusedAndChangesNothing) {
    Start();
    SetTime(0, 0, 5, 0);
    ClickRun(0);
    Tick(0);
    EXPECT_EQ(ChooseTime(0, {600, "Egg"}, true), TCommandAnswer::Counting);
    EXPECT_EQ(Digits(0), "00:04:59");
    EXPECT_EQ(Slots[0].CommentLabel->Caption(), "???");
    EXPECT_EQ(RecentTimes(), TTimes({{300, ""}}));
}

// ---- The time entry ----

TEST_F(RecentTimesTest, ATimeChosenInTheEntrySetsTimeAndNoteWithoutRunning) {
    Start();
    ReplaceTimeEntry([](const std::string&, const std::string&) {
        return std::optional<TEnteredTime>(TEnteredTime({0, 45, 0}, "Bread"));
    });
    form->MI_TimerSetTime->trigger();
    ReplaceTimeEntry({});
    EXPECT_EQ(Digits(0), "00:45:00");
    EXPECT_EQ(Slots[0].SetLabel->Caption(), "45 min was set for");
    EXPECT_EQ(Slots[0].CommentLabel->Caption(), "Bread");
    EXPECT_FALSE(Slots[0].Counting);
    EXPECT_TRUE(RecentTimes().empty()); // set, not yet run
}

// Ctrl+T opens the entry with the program's recent times and presets in its list; a
// double-click on one sets it.
TEST_F(RecentTimesTest, TheEntryListsTheRecentTimesAndAnActivatedOneIsSet) {
    Start();
    Run(25, "Tea");
    Run(90);
    SetTimerNote(0, "???");
    SetTime(0, 0, 0, 0);
    std::vector<std::string> listed;
    QTimer::singleShot(0, form.get(), [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* entry = qobject_cast<TF_TimeEntry*>(widget);
            if (!entry || !entry->isVisible())
                continue;
            for (int row = 0; row < entry->LB_Times->count(); ++row)
                listed.push_back(entry->LB_Times->item(row)->text().toStdString());
            QListWidgetItem* tea = entry->LB_Times->item(1);
            emit entry->LB_Times->itemActivated(tea);
        }
        for (QWidget* widget : QApplication::topLevelWidgets()) // one not closed is closed
            if (auto* entry = qobject_cast<TF_TimeEntry*>(widget); entry && entry->isVisible())
                entry->reject();
    });
    AskSlotTime(0, "");
    EXPECT_EQ(listed,
              Texts({"01:30:00", "25 min – Tea"}, {"1 min", "2 min", "3 min", "5 min", "10 min",
                                                   "15 min", "30 min", "45 min", "1 hr"}));
    EXPECT_EQ(Digits(0), "00:25:00");
    EXPECT_EQ(Slots[0].CommentLabel->Caption(), "Tea");
    EXPECT_FALSE(Slots[0].Counting);
}

// ---- Kept across a restart ----

TEST_F(RecentTimesTest, RecentTimesComeBackAfterARestart) {
    Start();
    Run(25, "Tea");
    Run(5);
    Run(25, "Pomodoro");
    EXPECT_EQ(Content(path), "TarnbellRecent=1\nTime=0:25:00 Pomodoro\nTime=0:05:00\n");
    Restart();
    EXPECT_EQ(RecentTimes(), TTimes({{1500, "Pomodoro"}, {300, ""}}));
    EXPECT_EQ(MenuTimes(),
              Texts({"25 min – Pomodoro", "5 min"},
                    {"1 min", "2 min", "3 min", "10 min", "15 min", "30 min", "45 min", "1 hr"}));
    EXPECT_TRUE(messages.empty());
}

TEST_F(RecentTimesTest, WindowsWithoutKeepingLeaveTheDiskAloneAndStartEmpty) {
    Start();
    Run(25);
    form.reset();
    KeepRecentTimes(false);
    MakeWindow();
    AppDir = dir.string() + "/";
    RestoreRecentTimes();
    EXPECT_TRUE(RecentTimes().empty());
    SetTime(0, 0, 5, 0);
    ClickRun(0);
    EXPECT_EQ(Content(path), "TarnbellRecent=1\nTime=0:25:00\n");
}

// ---- A file that cannot be used ----

// A broken recent.dat costs the recent times only: one message, the file set aside, and
// the timers and settings as they were.
TEST_F(RecentTimesTest, ABrokenFileIsSetAsideWithOneMessageAndNothingElseIsLost) {
    const std::string timers = FormatTimers({{TKeptState::Stopped, 0, 25, 0, 0, {}, "Tea"}});
    Put(dir / "timers.dat", timers);
    Put(dir / "settings.dat", "SoundTurn=1\n");
    const std::string broken = "TarnbellRecent=1\nTime=0:61:00\n";
    Put(path, broken);
    Start();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].Text, "The recent times kept in " + path +
                                    " could not be read: its line 2 makes no sense. Tarnbell "
                                    "starts without them; the file is kept as " +
                                    path + ".bad.");
    EXPECT_EQ(Content(path + ".bad"), broken);
    EXPECT_EQ(Slots[0].CommentLabel->Caption(), "Tea");
    EXPECT_EQ(Digits(0), "00:25:00");
    EXPECT_EQ(Content(dir / "settings.dat"), "SoundTurn=1\n");
    EXPECT_TRUE(RecentTimes().empty());
    ClickRun(0);
    EXPECT_EQ(Content(path), "TarnbellRecent=1\nTime=0:25:00 Tea\n");
    Restart();
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(RecentTimes(), TTimes({{1500, "Tea"}}));
}

// A FIFO in the file's place would hold the start up: it is reported and left as it is,
// and nothing is saved over it while it stays.
TEST_F(RecentTimesTest, WhatIsNotAFileIsLeftAsItIs) {
    const TTestFifo fifo(path);
    ASSERT_TRUE(fifo.Made());
    Start();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].Text,
              "The recent times kept in " + path +
                  " could not be read: it is a FIFO, not a file. Tarnbell leaves it as it is; "
                  "recent times are not kept while it is there.");
    SetTime(0, 0, 5, 0);
    ClickRun(0);
    EXPECT_TRUE(fifo.Stands());
    EXPECT_EQ(RecentTimes(), TTimes({{300, ""}}));
    EXPECT_FALSE(fs::exists(path + ".bad"));
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(RecentTimesTest, AFailedWriteIsReportedOnce) {
    Start();
    const fs::path blocker = dir / "blocker"; // a file where the directory should be
    Put(blocker, "");
    AppDir = blocker.string() + "/";
    Run(5);
    Run(6);
    const auto recentMessages = std::count_if(messages.begin(), messages.end(), [](const auto& m) {
        return m.Text.find("The recent times could not be kept in") == 0;
    });
    EXPECT_EQ(recentMessages, 1);
}

// A file that may not be read loses the recent times only. Permissions do not bind root, so
// tests/as_nobody.sh runs this as an unprivileged user.
TEST_F(RecentTimesTest, AnUnreadableFileIsSetAsideWithOneMessage) {
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind root; tests/as_nobody.sh runs this";
    Put(dir / "timers.dat", FormatTimers({{TKeptState::Stopped, 0, 25, 0, 0, {}, "Tea"}}));
    Put(path, "TarnbellRecent=1\nTime=0:05:00\n");
    fs::permissions(path, fs::perms::none);
    Start();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].Text, "The recent times kept in " + path +
                                    " could not be read: it cannot be read: Permission denied. "
                                    "Tarnbell starts without them; the file is kept as " +
                                    path + ".bad.");
    EXPECT_TRUE(fs::exists(path + ".bad"));
    EXPECT_EQ(Slots[0].CommentLabel->Caption(), "Tea");
}

// A refused file that cannot be moved aside is the only copy of the user's times: the
// program says so and keeps none in this run rather than overwrite it. Run as nobody.
TEST_F(RecentTimesTest, ARefusedFileThatCannotBeSetAsideIsNeverOverwritten) {
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind root; tests/as_nobody.sh runs this";
    Put(path, "TarnbellRecent=2\n");
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    Start();
    Run(5);
    fs::permissions(dir, fs::perms::owner_all);
    std::vector<std::string> recentMessages;
    for (const TMessageRequest& message : messages)
        if (message.Text.starts_with("The recent times"))
            recentMessages.push_back(message.Text);
    ASSERT_EQ(recentMessages.size(), 1u);
    EXPECT_NE(recentMessages[0].find("not kept in this run"), std::string::npos)
        << recentMessages[0];
    EXPECT_EQ(Content(path), "TarnbellRecent=2\n");
    EXPECT_FALSE(fs::exists(path + ".bad"));
}

} // namespace
