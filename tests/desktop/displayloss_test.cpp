// The watch for the display lost, on Qt's own reports of it.
#include "desktop/displayloss.h"

#include <QCoreApplication>
#include <QThread>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <thread>

namespace {

struct ReportCase {
    const char* name;
    const char* message;
    bool lost;
};

class DisplayLossReportTest : public ::testing::TestWithParam<ReportCase> {};

TEST_P(DisplayLossReportTest, TellsTheDisplayLostFromOtherWarnings) {
    EXPECT_EQ(ReportsDisplayLost(GetParam().message), GetParam().lost);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, DisplayLossReportTest,
    ::testing::Values(
        ReportCase{"XcbFindsItBroken",
                   "The X11 connection broke (error 1). Did the X11 server die?", true},
        ReportCase{"XlibFindsItBroken", "The X11 connection broke: I/O error (code 1)", true},
        ReportCase{"WaylandHungUp", "The Wayland connection broke. Did the Wayland compositor die?",
                   true},
        ReportCase{"WaylandProtocolError",
                   "The Wayland connection experienced a fatal error: Protocol error", false},
        ReportCase{"OtherWarning", "QFont::setPointSizeF: Point size <= 0 (0.000000)", false},
        ReportCase{"QuotedLater", "tarnbell: The X11 connection broke", false},
        ReportCase{"Empty", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

// Qt ends the process with status 1 right after its report; the watch must have the last
// word written and the process gone with status 0 before that.
TEST(DisplayLossDeathTest, ReportRunsTheLastWordAndEndsWithStatusZero) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            LeaveWhenTheDisplayIsLost([] { std::fputs("files kept\n", stderr); });
            qWarning("The X11 connection broke (error 1). Did the X11 server die?");
            std::_Exit(1); // as Qt does next
        },
        ::testing::ExitedWithCode(0), "files kept");
}

// Qt's Wayland plugin reports from a thread of its own: the last word is still had on the
// user-interface thread, which may touch the window, before the process ends.
TEST(DisplayLossDeathTest, ReportOnAnotherThreadHasTheLastWordOnTheUserInterfaceThread) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            LeaveWhenTheDisplayIsLost([] {
                const bool mainThread = QThread::currentThread() == qApp->thread();
                std::fputs(mainThread ? "kept on the main thread\n" : "kept elsewhere\n", stderr);
            });
            std::thread reader([] {
                qWarning("The Wayland connection broke. Did the Wayland compositor die?");
                std::_Exit(1); // as Qt does next
            });
            reader.detach();
            QCoreApplication::exec();
        },
        ::testing::ExitedWithCode(0), "kept on the main thread");
}

// Every other message goes on to the handler that was there before, and the program lives.
TEST(DisplayLossDeathTest, OtherWarningsPassThrough) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            LeaveWhenTheDisplayIsLost([] { std::fputs("files kept\n", stderr); });
            qWarning("an ordinary warning");
            std::fputs("still running\n", stderr);
            std::_Exit(3);
        },
        ::testing::ExitedWithCode(3), "an ordinary warning\nstill running");
}

} // namespace
