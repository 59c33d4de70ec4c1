/*
 * Checks what a caller of the command line gets back: the tab-separated line for a timer, and the
 * status, output and error text for a list of words. The line format is tested on plain records,
 * without a window. The other tests send words to AnswerWords, which acts on the window's timers,
 * so a command's effect is seen in the replies to later ones.
 */
#include "app/commandanswer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/slotlist.h"
#include "window_fixture.h"

namespace {

using enum TTimerState;

// Fields are number, state, time left, time set, note and round. Slots count from 0 but are listed
// from 1, and the round is "-" unless the timer repeats.
TEST(CommandAnswerTest, ListsATimerAsTabSeparatedFields) {
    struct Case {
        TTimerRecord timer;
        const char* line;
    };
    // Time left is in seconds and may be negative once a timer rings: -75 is listed as -0:01:15.
    // 36000 + 61 gives 10:01:01, and 359999 is 99:59:59.
    const Case cases[] = {
        {{0, Running, 119, 0, 2, 0, "Tea"}, "1\trunning\t0:01:59\t0:02:00\tTea\t-\n"},
        {{4, Paused, 36000 + 61, 10, 1, 1, "a b"}, "5\tpaused\t10:01:01\t10:01:01\ta b\t-\n"},
        {{1, Ringing, -75, 0, 0, 30, ""}, "2\tringing\t-0:01:15\t0:00:30\t\t-\n"},
        {{2, Stopped, 0, 0, 0, 0, "???"}, "3\tstopped\t0:00:00\t0:00:00\t???\t-\n"},
        {{3, Stopped, 359999, 99, 59, 59, "x"}, "4\tstopped\t99:59:59\t99:59:59\tx\t-\n"},
        {{0, Running, 119, 0, 2, 0, "Work", true, 3}, "1\trunning\t0:01:59\t0:02:00\tWork\t3\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ListLine(c.timer), c.line);
}

// Makes a window for each test, so every test starts with timers untouched by the others.
class CommandAnswerWindowTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        MakeWindow();
    }
};

// The words a later start sends, carried out on the window's timers, with what the
// caller prints and its status.
TEST_F(CommandAnswerWindowTest, CarriesOutTheWordsAndSaysTheOutcome) {
    struct Case {
        std::vector<std::string> words;
        TInstanceReply reply;
    };
    // Order matters, as the rows share one window and build on each other. Adding a minute to
    // timer 1 moves its time left to 0:03:00 while the set time stays 0:02:00. After its reset it
    // keeps those two minutes, so "--start 0:00:30" takes timer 2, and "90s" later takes timer 3.
    // Status 0 means done, 1 that the timers refused, 2 that the words could not be read.
    const Case cases[] = {
        {{"2m", "Tea"}, {0, "", ""}},
        {{"--list"}, {0, "1\trunning\t0:02:00\t0:02:00\tTea\t-\n", ""}},
        {{"--restart", "1"}, {1, "", "tarnbell: timer 1: The timer has not finished!\n"}},
        {{"--add-minute", "1"}, {0, "", ""}},
        {{"--list"}, {0, "1\trunning\t0:03:00\t0:02:00\tTea\t-\n", ""}},
        {{"--add-minute", "2"}, {1, "", "tarnbell: timer 2: there is no such timer in use\n"}},
        {{"--pause", "1"}, {0, "", ""}},
        {{"--pause", "1"}, {1, "", "tarnbell: timer 1: The timer is not running!\n"}},
        {{"--resume", "2"}, {1, "", "tarnbell: timer 2: there is no such timer in use\n"}},
        {{"--reset", "1"}, {0, "", ""}},
        {{"--reset", "1"}, {1, "", "tarnbell: timer 1: The timer has not been started!\n"}},
        {{"--add-minute", "1"}, {1, "", "tarnbell: timer 1: The timer has not been started!\n"}},
        {{"--restart", "1"}, {0, "", ""}},
        {{"--list"}, {0, "1\trunning\t0:02:00\t0:02:00\tTea\t-\n", ""}},
        {{"--reset", "1"}, {0, "", ""}},
        {{"--start", "0:00:30"}, {0, "", ""}},
        {{"--list"},
         {0, "1\tstopped\t0:02:00\t0:02:00\tTea\t-\n2\trunning\t0:00:30\t0:00:30\t???\t-\n", ""}},
        {{"abc"}, {2, "", "tarnbell: Cannot read the time 'abc': "}},
        {{"--reset", "2"}, {0, "", ""}},
        {{"--start", "90s", "Work", "--repeat"}, {0, "", ""}},
        {{"--list"},
         {0,
          "1\tstopped\t0:02:00\t0:02:00\tTea\t-\n2\tstopped\t0:00:30\t0:00:30\t???\t-\n"
          "3\trunning\t0:01:30\t0:01:30\tWork\t1\n",
          ""}},
        {{"--bogus"}, {2, "", "tarnbell: Unknown option 'bogus'.\n"}},
        {{"--version"}, {0, "Tarnbell ", ""}},
    };
    for (const Case& c : cases) {
        const TInstanceReply reply = AnswerWords(c.words);
        EXPECT_EQ(reply.Status, c.reply.Status) << c.words[0];
        // Compares only as much as the row gives, so "Tarnbell " matches whatever version follows
        // it.
        EXPECT_EQ(reply.Out.substr(0, c.reply.Out.size()), c.reply.Out) << c.words[0];
        EXPECT_EQ(reply.Err.substr(0, c.reply.Err.size()), c.reply.Err) << c.words[0];
        // An expected empty text would match anything as a beginning, so emptiness is compared
        // separately.
        EXPECT_EQ(reply.Out.empty(), c.reply.Out.empty()) << c.words[0];
        EXPECT_EQ(reply.Err.empty(), c.reply.Err.empty()) << c.words[0];
    }
    EXPECT_TRUE(messages.empty()); // nothing shown in the window
}

TEST_F(CommandAnswerWindowTest, NoFreeTimerIsSaidOnStandardErrorWithStatusOne) {
    // Each "1m" must find a timer of its own, since those started before it are still running.
    for (int32_t i = 0; i < kSlotCapacity; ++i)
        ASSERT_EQ(AnswerWords({"1m"}).Status, 0) << i;
    EXPECT_EQ(AnswerWords({"1m", "Tea"}),
              (TInstanceReply{1, "",
                              "tarnbell: no timer is free: all five are in use and none is "
                              "stopped at 0:00\n"}));
    // The refused command must not have added a timer beyond the capacity.
    EXPECT_EQ(SlotCount, kSlotCapacity);
}

} // namespace
