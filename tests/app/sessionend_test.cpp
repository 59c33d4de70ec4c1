#include "app/sessionend.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/timerkeeper.h"
#include "window_fixture.h"

namespace fs = std::filesystem;

namespace {

class SessionEndTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        dir = temp.path().toStdString();
        MakeWindow();
        AppDir = dir.string() + "/";
        KeepTimers(true);
        RestoreTimers();
        settings.calls.clear();
    }

    void TearDown() override {
        KeepTimers(false);
        WindowTest::TearDown();
        // The system's end asks the application to quit, and until a main loop has run
        // every later loop would end at once (a dialog's among them): one runs and ends.
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }

    QTemporaryDir temp;
    fs::path dir;
};

// The close question is for the user's own close: the system's end writes both files and
// asks nothing, even while a timer counts down.
TEST_F(SessionEndTest, TheSystemsEndKeepsBothFilesAndAsksNothing) {
    SetTime(0, 0, 5, 0);
    ClickRun(0);
    fs::remove(dir / "timers.dat");
    EndForTheSystem();
    EXPECT_EQ(settings.calls, (std::vector<std::pair<std::string, int32_t>>{{"write", 1}}));
    EXPECT_TRUE(messages.empty());
    const std::optional<std::vector<TKeptSlot>> kept =
        ReadTimersFile((dir / "timers.dat").string());
    ASSERT_TRUE(kept);
    EXPECT_EQ((*kept)[0].State, TKeptState::Running);
    EXPECT_TRUE(Slots[0].Counting); // the window is left as it was: it is not closed
    EXPECT_TRUE(EndedBySystem());
}

// An end during start-up comes in the loop of a message box, and start-up goes on after
// it: any later box must not wait for an answer that never comes.
TEST_F(SessionEndTest, AfterTheSystemsEndNoBoxWaitsForAnAnswer) {
    EndForTheSystem();
    ::testing::internal::CaptureStderr();
    ShowError("Cannot read the settings file");
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("Cannot read the settings file"),
              std::string::npos);
    EXPECT_TRUE(messages.empty());
}

// Nobody may be there to answer a box at the end of a session: a file that cannot be
// written is reported on the standard error, and the program's own boxes come back after.
TEST_F(SessionEndTest, AFailedWriteAtTheEndGoesToTheStandardError) {
    const fs::path blocker = dir / "blocker"; // a file where the directory should be
    std::ofstream(blocker.string()) << "";
    AppDir = blocker.string() + "/";
    ::testing::internal::CaptureStderr();
    KeepEverything();
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(messages.empty());
    EXPECT_NE(said.find("blocker/timers.dat"), std::string::npos) << said;
    SetTime(0, 0, 5, 0);
    EXPECT_TRUE(messages.empty()); // reported once already
}

} // namespace
