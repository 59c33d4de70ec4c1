/*
 * Sends the test process real SIGTERM, SIGINT and SIGHUP while a TSystemEnd exists, and checks
 * that each comes out once as Ended with its number. A last test checks the dispositions after the
 * object is destroyed.
 */
#include "desktop/systemend.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <csignal>

namespace {

struct EndSignalCase {
    const char* name;
    int signal;
};

class SystemEndTest : public ::testing::TestWithParam<EndSignalCase> {};

// The signal reaches the event loop as Ended, and the process lives on to act on it.
TEST_P(SystemEndTest, ArrivesOnTheEventLoop) {
    TSystemEnd systemEnd;
    QSignalSpy ended(&systemEnd, &TSystemEnd::Ended);
    // Must come after systemEnd is built: by default each of these signals would kill the test
    // process.
    ASSERT_EQ(std::raise(GetParam().signal), 0);
    // wait() counts only emissions made after it starts, so an Ended sent from within raise()
    // would time out here.
    ASSERT_TRUE(ended.wait(5000));
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(ended.at(0).at(0).toInt(), GetParam().signal);
}

INSTANTIATE_TEST_SUITE_P(Signals, SystemEndTest,
                         ::testing::Values(EndSignalCase{"SIGTERM", SIGTERM},
                                           EndSignalCase{"SIGINT", SIGINT},
                                           EndSignalCase{"SIGHUP", SIGHUP}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SystemEndGone, GivesTheSignalsBackToTheirDefault) {
    { TSystemEnd systemEnd; }
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction action {};
        // With a null new action, sigaction only reads the current one.
        ASSERT_EQ(sigaction(signal, nullptr, &action), 0);
        EXPECT_EQ(action.sa_handler, SIG_DFL) << signal;
    }
}

} // namespace
