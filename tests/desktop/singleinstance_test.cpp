#include "desktop/singleinstance.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>

namespace {

class SingleInstanceTest : public ::testing::Test {
  protected:
    QString Path(const char* name) const { return dir.path() + "/" + name; }
    // The files guarded, in a directory of their own.
    std::string Files(const char* name = "files") const {
        const QString path = Path(name);
        QDir().mkpath(path);
        return path.toStdString();
    }
    QTemporaryDir dir;
};

TEST_F(SingleInstanceTest, ASecondStartSummonsTheFirstAndGivesWay) {
    TSingleInstance first(Files(), Path("copy"));
    QSignalSpy summoned(&first, &TSingleInstance::Summoned);
    ASSERT_TRUE(first.Claim());
    TSingleInstance second(Files(), Path("copy"));
    EXPECT_FALSE(second.Claim());
    EXPECT_TRUE(summoned.wait(5000)); // the event loop delivers the connection
    EXPECT_EQ(summoned.count(), 1);
}

TEST_F(SingleInstanceTest, EachLaterStartSummonsAgain) {
    TSingleInstance first(Files(), Path("copy"));
    QSignalSpy summoned(&first, &TSingleInstance::Summoned);
    ASSERT_TRUE(first.Claim());
    for (int n = 1; n <= 3; ++n) {
        TSingleInstance later(Files(), Path("copy"));
        EXPECT_FALSE(later.Claim()) << n;
        EXPECT_TRUE(summoned.count() >= n || summoned.wait(5000)) << n;
    }
    EXPECT_EQ(summoned.count(), 3);
}

TEST_F(SingleInstanceTest, OnceTheFirstHasGoneTheNextStartIsFirst) {
    auto first = std::make_unique<TSingleInstance>(Files(), Path("copy"));
    ASSERT_TRUE(first->Claim());
    first.reset();
    TSingleInstance next(Files(), Path("copy"));
    EXPECT_TRUE(next.Claim());
}

// A copy killed without a chance to clean up leaves its socket behind; it must not keep
// the next start from running.
TEST_F(SingleInstanceTest, ASocketLeftBehindDoesNotBlockTheNextStart) {
    QFile leftover(Path("copy"));
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    leftover.close();
    TSingleInstance next(Files(), Path("copy"));
    EXPECT_TRUE(next.Claim());
    TSingleInstance later(Files(), Path("copy"));
    EXPECT_FALSE(later.Claim()); // and the new one listens
}

TEST_F(SingleInstanceTest, CopiesOfDifferentDirectoriesRunSideBySide) {
    TSingleInstance one(Files("one"), Path("one"));
    TSingleInstance other(Files("other"), Path("other"));
    EXPECT_TRUE(one.Claim());
    EXPECT_TRUE(other.Claim());
}

// Without a usable runtime directory the program still starts.
TEST_F(SingleInstanceTest, WithoutAPlaceForTheLockTheProgramStillRuns) {
    TSingleInstance alone(Files(), Path("missing/copy"));
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(alone.Claim());
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("missing/copy.lock"),
              std::string::npos);
}

// Nobody else may summon this user's copy; the socket goes with the copy.
TEST_F(SingleInstanceTest, OnlyTheUserMayConnectAndTheSocketGoesWithTheCopy) {
    auto first = std::make_unique<TSingleInstance>(Files(), Path("copy"));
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
    TSingleInstance alone(Files(), path);
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(alone.Claim());
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("cannot listen on"), std::string::npos);
}

// Another user's copy has its socket and its lock in that user's private directory (here:
// another directory for the socket); the lock beside the files still keeps it out.
TEST_F(SingleInstanceTest, ACopyWithTheSameFilesButAnotherSocketDoesNotRun) {
    TSingleInstance first(Files(), Path("mine"));
    ASSERT_TRUE(first.Claim());
    EXPECT_TRUE(first.GuardsTheFiles());
    TSingleInstance other(Files(), Path("another-users"));
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(other.Claim());
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("perhaps another user's"),
              std::string::npos);
    EXPECT_FALSE(other.GuardsTheFiles());
}

// The lock beside the files stays between runs and is taken again; a killed copy's
// lock is free (the kernel drops it with the copy).
TEST_F(SingleInstanceTest, TheLockBesideTheFilesIsTakenAgainByTheNextCopy) {
    for (int run = 1; run <= 2; ++run) {
        TSingleInstance copy(Files(), Path("copy"));
        EXPECT_TRUE(copy.Claim()) << run;
        EXPECT_TRUE(copy.GuardsTheFiles()) << run;
        EXPECT_TRUE(QFileInfo(Path("files/tarnbell.lock")).isFile()) << run;
    }
}

// A directory that may not be written gets no lock: the copy says so and is kept apart
// from this user's other copies only. Permissions do not bind root; tests/as_nobody.sh
// runs this.
TEST_F(SingleInstanceTest, InADirectoryThatMayNotBeWrittenOnlyTheUsersCopiesAreKeptApart) {
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind root; tests/as_nobody.sh runs this";
    const std::string files = Files();
    ASSERT_EQ(chmod(files.c_str(), 0500), 0);
    TSingleInstance first(files, Path("copy"));
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(first.Claim());
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("tarnbell.lock"), std::string::npos);
    EXPECT_FALSE(first.GuardsTheFiles());
    TSingleInstance second(files, Path("copy"));
    EXPECT_FALSE(second.Claim());
    chmod(files.c_str(), 0700);
}

class PrivateDirectoryTest : public ::testing::Test {
  protected:
    QString Path(const QString& name) const { return dir.path() + "/" + name; }
    QString Own(int n = 1) const {
        const QString base = Path("tarnbell-" + QString::number(geteuid()));
        return n == 1 ? base : base + "." + QString::number(n);
    }
    static mode_t Mode(const QString& path) {
        struct stat info {};
        lstat(QFile::encodeName(path).constData(), &info);
        return info.st_mode & 07777;
    }
    QTemporaryDir dir;
};

TEST_F(PrivateDirectoryTest, APrivateRuntimeDirectoryIsUsed) {
    ASSERT_EQ(mkdir(QFile::encodeName(Path("run")).constData(), 0700), 0);
    EXPECT_EQ(PrivateDirectory(Path("run"), dir.path()), Path("run"));
}

// Without a runtime directory of the user's own (none, or one others may enter, as Qt
// leaves when another user made the usual one first), a private one is made, and the next
// start finds the same one.
TEST_F(PrivateDirectoryTest, WithoutAPrivateRuntimeDirectoryOneIsMadeAndFoundAgain) {
    ASSERT_EQ(mkdir(QFile::encodeName(Path("open")).constData(), 0777), 0);
    chmod(QFile::encodeName(Path("open")).constData(), 0777);
    for (const QString& runtime : {QString(), Path("open"), Path("missing")}) {
        EXPECT_EQ(PrivateDirectory(runtime, dir.path()), Own()) << runtime.toStdString();
        EXPECT_EQ(Mode(Own()), 0700u);
    }
}

// What another user (or anyone) has put at the user's name is passed over.
TEST_F(PrivateDirectoryTest, ANameTakenByAnythingButThePrivateDirectoryIsPassedOver) {
    ASSERT_EQ(mkdir(QFile::encodeName(Own(1)).constData(), 0777), 0);
    chmod(QFile::encodeName(Own(1)).constData(), 0777); // open to others
    QFile(Own(2)).open(QIODevice::WriteOnly);           // a file
    ASSERT_EQ(mkdir(QFile::encodeName(Path("elsewhere")).constData(), 0700), 0);
    QFile::link(Path("elsewhere"), Own(3)); // a link to a private directory
    ASSERT_EQ(mkdir(QFile::encodeName(Own(4)).constData(), 0700), 0);
    if (geteuid() == 0) {
        ASSERT_EQ(chown(QFile::encodeName(Own(4)).constData(), 65534, 65534), 0); // nobody's
    } else {
        chmod(QFile::encodeName(Own(4)).constData(), 0750);
    }
    EXPECT_EQ(PrivateDirectory({}, dir.path()), Own(5));
    EXPECT_EQ(Mode(Own(5)), 0700u);
}

TEST_F(PrivateDirectoryTest, WhenEveryNameIsTakenAFreshOneIsMade) {
    for (int n = 1; n <= 20; ++n)
        QFile(Own(n)).open(QIODevice::WriteOnly);
    const QString fresh = PrivateDirectory({}, dir.path());
    EXPECT_TRUE(fresh.startsWith(Own() + "-")) << fresh.toStdString();
    EXPECT_EQ(Mode(fresh), 0700u);
}

TEST(InstanceSocketPath, OnePerDirectoryInThePrivateDirectory) {
    const QString runtime =
        PrivateDirectory(qEnvironmentVariable("XDG_RUNTIME_DIR"), QDir::tempPath());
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
