/*
 * Tests reading small files, telling regular files from other kinds, setting refused files aside
 * and splitting text into lines. The fixture gives each file test a path in its own temporary
 * directory, where nothing exists until the test creates it. Outcomes of a read are checked
 * through the status, text and reason it returns, while SetAsideFile reports failure by throwing.
 * The line splitter needs no file and is tested on plain strings.
 */
#include "platform/readfile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "support/oddfiles.h"

namespace fs = std::filesystem;

namespace {

// Small enough to test both sides of the edge: 16 bytes are read, 17 are too large.
constexpr size_t kLimit = 16;

class ReadFileTest : public ::testing::Test {
  protected:
    void SetUp() override { path = (fs::path(temp.path().toStdString()) / "file").string(); }
    // Binary mode keeps CR LF as written. The stream is a temporary, so the file is flushed and
    // closed by the end of the statement, before a test reads it.
    void Put(const std::string& text) const { std::ofstream(path, std::ios::binary) << text; }
    QTemporaryDir temp;
    std::string path;
};

struct ReadCase {
    const char* name;
    // Builds whatever should stand at the path; it may leave helper files beside it under longer
    // names.
    std::function<void(const std::string& path)> make;
    TReadStatus status;
    const char* text;
    const char* reason;
};

// Only a regular file within the limit is read; nothing else is waited on or read from.
TEST_F(ReadFileTest, ReadsOnlyARegularFileWithinTheLimit) {
    // The text is captured by value because the returned function runs later, when this parameter
    // is gone.
    const auto put = [](std::string text) {
        return [text](const std::string& p) { std::ofstream(p, std::ios::binary) << text; };
    };
    const ReadCase cases[] = {
        {"text", put("a\r\nb\n"), TReadStatus::Read, "a\r\nb\n", ""},
        {"empty file", put(""), TReadStatus::Read, "", ""},
        {"exactly the limit", put(std::string(kLimit, 'x')), TReadStatus::Read, "xxxxxxxxxxxxxxxx",
         ""},
        {"one byte more", put(std::string(kLimit + 1, 'x')), TReadStatus::TooLarge, "", ""},
        {"nothing there", [](const std::string&) {}, TReadStatus::Missing, "", ""},
        {"dangling link", [](const std::string& p) { fs::create_symlink(p + ".gone", p); },
         TReadStatus::Missing, "", ""},
        {"link to a file",
         [](const std::string& p) {
             std::ofstream(p + ".target") << "linked";
             fs::create_symlink(p + ".target", p);
         },
         TReadStatus::Read, "linked", ""},
        {"directory", [](const std::string& p) { fs::create_directory(p); }, TReadStatus::NotAFile,
         "", "a directory"},
        {"zero device", [](const std::string& p) { ASSERT_TRUE(MakeZeroDevice(p)); },
         TReadStatus::NotAFile, "", "a device"},
        {"link to a zero device",
         [](const std::string& p) {
             // A failed ASSERT here leaves only this lambda, not the test, so the loop goes on and
             // the checks for this case fail as well.
             ASSERT_TRUE(MakeZeroDevice(p + ".device"));
             fs::create_symlink(p + ".device", p);
         },
         TReadStatus::NotAFile, "", "a device"},
    };
    for (const ReadCase& c : cases) {
        // Clears what the previous case left, directory or link. A link is removed without its
        // target, which does no harm as the targets have names of their own.
        fs::remove_all(path);
        c.make(path);
        const TFileRead read = ReadSmallFile(path, kLimit);
        EXPECT_EQ(read.Status, c.status) << c.name;
        EXPECT_EQ(read.Text, c.text) << c.name;
        EXPECT_EQ(read.Reason, c.reason) << c.name;
    }
}

// A FIFO would hold the reader until someone writes to it.
TEST_F(ReadFileTest, AFifoIsNotWaitedOn) {
    const TTestFifo fifo(path);
    ASSERT_TRUE(fifo.Made());
    // If the read did wait, the test would hang here instead of failing a check.
    const TFileRead read = ReadSmallFile(path, kLimit);
    EXPECT_EQ(read.Status, TReadStatus::NotAFile);
    EXPECT_EQ(read.Reason, "a FIFO");
    EXPECT_TRUE(fifo.Stands());
}

TEST_F(ReadFileTest, AFileThatMayNotBeReadFailsWithTheSystemsReason) {
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind root";
    Put("secret");
    // Permissions go last, since Put could no longer open the file afterwards. The directory can
    // still be cleaned up, as deleting a file depends on the directory's permissions.
    fs::permissions(path, fs::perms::none);
    const TFileRead read = ReadSmallFile(path, kLimit);
    EXPECT_EQ(read.Status, TReadStatus::Failed);
    EXPECT_EQ(read.Reason, "Permission denied");
}

TEST_F(ReadFileTest, TellsWhatIsNotARegularFile) {
    // False doesn't promise a readable file: a path with nothing there gives the same answer as a
    // regular file.
    EXPECT_FALSE(IsNonRegularFile(path)) << "nothing there";
    Put("text");
    EXPECT_FALSE(IsNonRegularFile(path)) << "a file";
    fs::remove(path);
    fs::create_directory(path);
    EXPECT_TRUE(IsNonRegularFile(path)) << "a directory";
    fs::remove(path);
    ASSERT_TRUE(MakeZeroDevice(path + ".device"));
    // The link is followed, so the answer describes the device it points to.
    fs::create_symlink(path + ".device", path);
    EXPECT_TRUE(IsNonRegularFile(path)) << "a link to a device";
}

// Each refused file is kept; an earlier one is never overwritten by a later one.
TEST_F(ReadFileTest, SetsRefusedFilesAsideUnderFreshNames) {
    for (int n = 0; n < 3; ++n) {
        Put("refused " + std::to_string(n));
        // The first name has no number and the next starts at 2: ".bad", ".bad.2", ".bad.3".
        const std::string expected = path + ".bad" + (n > 0 ? "." + std::to_string(n + 1) : "");
        EXPECT_EQ(SetAsideFile(path), expected);
        // The file is moved, not copied, which frees the path for the next round's Put.
        EXPECT_FALSE(fs::exists(path));
        std::ifstream in(expected, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
                  "refused " + std::to_string(n));
    }
    EXPECT_THROW(SetAsideFile(path), std::runtime_error) << "nothing left to set aside";
}

// Files edited by hand on other systems end their lines in CR LF, or lack the last line end.
TEST(TextLines, SplitsAtEachLineEnd) {
    using TLines = std::vector<std::string_view>;
    // A line end closes a line and opens no empty one after it, so "one\n" is one line and "\n" is
    // one empty line. Only a single CR right before the LF belongs to the line end: "one\r\r\n"
    // keeps its first CR, and a CR in mid-line stays in the text.
    const struct {
        std::string_view Text;
        TLines Lines;
    } cases[] = {
        {"", {}},
        {"one", {"one"}},
        {"one\n", {"one"}},
        {"one\ntwo", {"one", "two"}},
        {"one\r\ntwo\r\n", {"one", "two"}},
        {"one\n\ntwo\n", {"one", "", "two"}},
        {"\n", {""}},
        {"one\rtwo\n", {"one\rtwo"}},
        {"one\r\r\n", {"one\r"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextLines(c.Text), c.Lines) << testing::PrintToString(std::string(c.Text));
}

} // namespace
