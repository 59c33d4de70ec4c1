#include "platform/singleinstance.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <memory>

namespace {

class SingleInstanceTest : public ::testing::Test {
  protected:
    QString Path(const char* name) const { return dir.path() + "/" + name; }
    QTemporaryDir dir;
};

TEST_F(SingleInstanceTest, ASecondStartSummonsTheFirstAndGivesWay) {
    TSingleInstance first(Path("copy"));
    QSignalSpy summoned(&first, &TSingleInstance::Summoned);
    ASSERT_TRUE(first.Claim());
    TSingleInstance second(Path("copy"));
    EXPECT_FALSE(second.Claim());
    EXPECT_TRUE(summoned.wait(5000)); // the event loop delivers the connection
    EXPECT_EQ(summoned.count(), 1);
}

TEST_F(SingleInstanceTest, EachLaterStartSummonsAgain) {
    TSingleInstance first(Path("copy"));
    QSignalSpy summoned(&first, &TSingleInstance::Summoned);
    ASSERT_TRUE(first.Claim());
    for (int n = 1; n <= 3; ++n) {
        TSingleInstance later(Path("copy"));
        EXPECT_FALSE(later.Claim()) << n;
        EXPECT_TRUE(summoned.count() >= n || summoned.wait(5000)) << n;
    }
    EXPECT_EQ(summoned.count(), 3);
}

TEST_F(SingleInstanceTest, OnceTheFirstHasGoneTheNextStartIsFirst) {
    auto first = std::make_unique<TSingleInstance>(Path("copy"));
    ASSERT_TRUE(first->Claim());
    first.reset();
    TSingleInstance next(Path("copy"));
    EXPECT_TRUE(next.Claim());
}

// A copy killed without a chance to clean up leaves its socket behind; it must not keep
// the next start from running.
TEST_F(SingleInstanceTest, ASocketLeftBehindDoesNotBlockTheNextStart) {
    QFile leftover(Path("copy"));
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    leftover.close();
    TSingleInstance next(Path("copy"));
    EXPECT_TRUE(next.Claim());
    TSingleInstance later(Path("copy"));
    EXPECT_FALSE(later.Claim()); // and the new one listens
}

TEST_F(SingleInstanceTest, CopiesOfDifferentDirectoriesRunSideBySide) {
    TSingleInstance one(Path("one"));
    TSingleInstance other(Path("other"));
    EXPECT_TRUE(one.Claim());
    EXPECT_TRUE(other.Claim());
}

// Without a usable runtime directory the program still starts.
TEST_F(SingleInstanceTest, WithoutAPlaceForTheLockTheProgramStillRuns) {
    TSingleInstance alone(Path("missing/copy"));
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(alone.Claim());
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("missing/copy.lock"),
              std::string::npos);
}

// Nobody else may summon this user's copy; the socket goes with the copy.
TEST_F(SingleInstanceTest, OnlyTheUserMayConnectAndTheSocketGoesWithTheCopy) {
    auto first = std::make_unique<TSingleInstance>(Path("copy"));
    ASSERT_TRUE(first->Claim());
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(Path("copy")).constData(), &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    first.reset();
    EXPECT_FALSE(QFile::exists(Path("copy")));
}

// A path too long for a socket address: the program runs alone and says why.
TEST_F(SingleInstanceTest, APathTooLongForASocketIsReportedAndTheProgramRuns) {
    const QString path = Path(QByteArray(120, 'x').constData());
    TSingleInstance alone(path);
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(alone.Claim());
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("cannot listen on"), std::string::npos);
}

TEST(InstanceSocketPath, OnePerDirectoryInTheRuntimeDirectory) {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QString a = InstanceSocketPath("/opt/tarnbell");
    EXPECT_TRUE(a.startsWith(runtime + "/tarnbell-")) << a.toStdString();
    EXPECT_EQ(InstanceSocketPath("/opt/tarnbell/"), a);
    EXPECT_EQ(InstanceSocketPath("/opt/./tarnbell"), a);
    EXPECT_NE(InstanceSocketPath("/opt/tarnbell2"), a);
    EXPECT_NE(InstanceSocketPath("/home/ann/Tarnbell"), a);
    // A socket's path has to fit in 108 bytes.
    EXPECT_LT(a.size() - runtime.size(), 40);
}

} // namespace
