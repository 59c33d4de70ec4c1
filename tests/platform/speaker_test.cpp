// The threaded speaker over an engine that blocks at its start: the program's thread goes on
// (its own timer ticks) while the engine starts, the words wait for it in order, and every
// answer comes on the program's thread.
#include "platform/speaker.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <thread>

#include "support/blocking_engine.h"

namespace {

// Runs this thread's event loop until done, or for a minute at most.
bool RunUntil(const std::function<bool()>& done) {
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    check.start(1);
    QTimer::singleShot(std::chrono::minutes(1), &loop, &QEventLoop::quit);
    loop.exec();
    return done();
}

TEST(ThreadedSpeaker, StartsOnAThreadOfItsOwnWhileTheProgramsTimerTicks) {
    TEngineGate gate;
    std::unique_ptr<TSpeaker> speaker = MakeThreadedSpeaker(MakeBlockingEngine(gate));
    bool started = false;
    speaker->Start([&] { started = true; });
    bool said = false;
    std::thread::id saidOn;
    speaker->Say("Tea: time is up.", [&] {
        said = true;
        saidOn = std::this_thread::get_id();
    });
    EXPECT_FALSE(speaker->Started());
    EXPECT_EQ(speaker->Problem(), "");

    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    tick.start(1);
    EXPECT_TRUE(RunUntil([&] { return ticks >= 3; }));
    EXPECT_FALSE(started) << "the engine is still held";

    gate.Open();
    EXPECT_TRUE(RunUntil([&] { return said; }));
    EXPECT_FALSE(gate.GaveUp()) << "the program's thread waited on the engine";
    EXPECT_TRUE(started);
    EXPECT_TRUE(speaker->Started());
    EXPECT_EQ(saidOn, std::this_thread::get_id());
    speaker.reset();
    EXPECT_EQ(gate.Texts(), (std::vector<std::string>{"(start)", "Tea: time is up.", "(end)"}));
    for (std::thread::id thread : gate.threads)
        EXPECT_NE(thread, std::this_thread::get_id()) << "the engine is asked on its thread alone";
}

TEST(ThreadedSpeaker, StoppedWordsAreNotReportedOver) {
    TEngineGate gate;
    gate.Open();
    std::unique_ptr<TSpeaker> speaker = MakeThreadedSpeaker(MakeBlockingEngine(gate));
    bool said = false;
    speaker->Say("Tea: time is up.", [&] { said = true; });
    speaker->Stop();
    EXPECT_TRUE(RunUntil([&] { return gate.Texts().size() >= 3; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(gate.Texts(), (std::vector<std::string>{"(start)", "Tea: time is up.", "(stop)"}));
    EXPECT_FALSE(said);
}

} // namespace
