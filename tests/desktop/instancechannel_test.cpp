// The command channel of the one-instance socket, with fake peers: the words of a command
// reach the handler and its reply comes back; bytes that are not words, a request too
// long, and an empty call (a summons) get what they should, and none reaches the handler.
#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "desktop/singleinstance.h"

namespace {

using TWords = std::vector<std::string>;

class InstanceChannelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        QDir().mkpath(dir.path() + "/files");
        instance =
            std::make_unique<TSingleInstance>((dir.path() + "/files").toStdString(), Socket());
        ASSERT_TRUE(instance->Claim());
        instance->SetCommandHandler([this](const TWords& words) {
            heard.push_back(words);
            return TInstanceReply{words.size() == 1 ? 0 : 1, "out:" + words[0], "err"};
        });
    }

    QString Socket() const { return dir.path() + "/copy"; }

    // Runs work on a thread of its own, the fake peer, while this one serves the socket.
    template <typename Work> void WhileServing(Work work) {
        std::atomic<bool> done = false;
        std::thread peer([&] {
            work();
            done = true;
        });
        while (!done)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        peer.join();
    }

    // Sends bytes as they are and answers all the copy wrote back before it closed.
    std::string SendRaw(const std::string& bytes) {
        std::string reply;
        WhileServing([&] {
            const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            const QByteArray path = QFile::encodeName(Socket());
            std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
            if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) {
                // The copy may answer and close before all of an oversized request is sent.
                send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
                shutdown(fd, SHUT_WR);
                char chunk[256];
                ssize_t got;
                while ((got = read(fd, chunk, sizeof(chunk))) > 0)
                    reply.append(chunk, size_t(got));
            }
            close(fd);
        });
        return reply;
    }

    QTemporaryDir dir;
    std::unique_ptr<TSingleInstance> instance;
    std::vector<TWords> heard;
};

TEST_F(InstanceChannelTest, ACommandReachesTheHandlerAndItsReplyComesBack) {
    struct Case {
        TWords words;
        TInstanceReply reply;
    };
    const Case cases[] = {
        {{"--list"}, {0, "out:--list", "err"}},
        {{"2m", "Tea with milk"}, {1, "out:2m", "err"}},
        {{""}, {0, "out:", "err"}},
        {{"\xff\x01 -- \n"}, {0, "out:\xff\x01 -- \n", "err"}},
    };
    for (const Case& c : cases) {
        std::optional<TInstanceReply> reply;
        WhileServing([&] { reply = AskRunningCopy(Socket(), c.words); });
        ASSERT_TRUE(reply) << c.words[0];
        EXPECT_EQ(*reply, c.reply) << c.words[0];
        ASSERT_FALSE(heard.empty()) << c.words[0];
        EXPECT_EQ(heard.back(), c.words);
    }
    EXPECT_EQ(heard.size(), std::size(cases));
}

TEST_F(InstanceChannelTest, BytesThatAreNotACommandAreRefusedAndNeverHandled) {
    struct Case {
        const char* name;
        std::string bytes;
        TInstanceReply reply;
    };
    const Case cases[] = {
        {"no NUL at the end", "--list", {2, "", "tarnbell: the command cannot be read\n"}},
        {"binary",
         std::string("\x00\x01\xfe", 3),
         {2, "", "tarnbell: the command cannot be read\n"}},
        {"one byte too long",
         std::string(kLongestRequest, 'a') + '\0',
         {2, "", "tarnbell: the command is too long\n"}},
        {"a megabyte", std::string(1 << 20, '\0'), {2, "", "tarnbell: the command is too long\n"}},
    };
    for (const Case& c : cases) {
        const std::optional<TInstanceReply> reply = DecodeReply(SendRaw(c.bytes));
        ASSERT_TRUE(reply) << c.name;
        EXPECT_EQ(*reply, c.reply) << c.name;
    }
    EXPECT_TRUE(heard.empty());
}

TEST_F(InstanceChannelTest, AnEmptyCallSummonsAndGetsNoReply) {
    QSignalSpy summoned(instance.get(), &TSingleInstance::Summoned);
    EXPECT_EQ(SendRaw(""), "");
    EXPECT_TRUE(summoned.count() == 1 || summoned.wait(5000));
    std::optional<TInstanceReply> reply;
    WhileServing([&] { reply = AskRunningCopy(Socket(), {}); });
    EXPECT_EQ(reply, TInstanceReply{});
    EXPECT_TRUE(summoned.count() == 2 || summoned.wait(5000));
    EXPECT_TRUE(heard.empty());
}

TEST_F(InstanceChannelTest, NoCopyListeningIsNoReply) {
    EXPECT_EQ(AskRunningCopy(dir.path() + "/nobody-here", {"--list"}), std::nullopt);
}

// Another user's program that reaches the socket (here opened up on purpose, as a private
// directory never is) is shut out before a byte is read: no reply, no command handled.
TEST_F(InstanceChannelTest, AnotherUsersCallIsClosedUnheard) {
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can call as another user";
    const QByteArray path = QFile::encodeName(Socket());
    ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    ASSERT_EQ(chmod(path.constData(), 0666), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Only system calls here: the child of a threaded program.
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(3);
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
            _exit(2);
        send(fd, "--list", 7, MSG_NOSIGNAL);
        shutdown(fd, SHUT_WR);
        char byte;
        _exit(read(fd, &byte, 1) > 0 ? 1 : 0);
    }
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: it was answered, 2: it could not connect";
    EXPECT_TRUE(heard.empty());
}

TEST(InstanceChannelWords, TravelAsNulEndedWords) {
    EXPECT_EQ(EncodeRequest({"1:30", "Tea"}), std::string("1:30\0Tea\0", 9));
    EXPECT_EQ(DecodeRequest(std::string("1:30\0Tea\0", 9)), (TWords{"1:30", "Tea"}));
    EXPECT_EQ(DecodeRequest(std::string("\0", 1)), TWords{""});
    EXPECT_EQ(DecodeRequest(""), TWords{});
    EXPECT_EQ(DecodeRequest("Tea"), std::nullopt);
    EXPECT_EQ(DecodeRequest(std::string(kLongestRequest + 1, '\0')), std::nullopt);
    const TInstanceReply reply{1, "a\tb\n", "c\n"};
    EXPECT_EQ(DecodeReply(EncodeReply(reply)), reply);
    const std::string notReplies[] = {"",
                                      "1",
                                      std::string("\0\0", 2),
                                      std::string("x\0\0", 3),
                                      std::string("1234\0\0", 6),
                                      std::string("1\0out", 5)};
    for (const std::string& bytes : notReplies)
        EXPECT_EQ(DecodeReply(bytes), std::nullopt) << bytes;
}

} // namespace
