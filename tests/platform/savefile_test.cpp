/*
 * Runs the file saver against real files in a fresh temporary directory, and its two pure helpers
 * against strings held in memory. The file tests set up what lies at the path, make one call, then
 * look at the directory again for content, links, owners and stray files. The in-memory tests
 * belong together: the plan test plays out each write of a save in place and reads every torn
 * state back with the same SavedTexts that the test before it checks. Cases that need another
 * user's files or a device run only as root and are skipped otherwise.
 */
#include "platform/savefile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Serves as both uid and gid. Giving a file away needs root, so each use sits in a rootOnly case
// or behind a geteuid() check.
constexpr uid_t kNobody = 65534;

// GoogleTest builds a new fixture for each test, so each gets its own directory, which
// QTemporaryDir deletes with it.
class SaveFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::path(temp.path().toStdString());
        fs::create_directories(dir / "repo");
        // Only the name is set here; each test decides what lies at path, if anything.
        path = (dir / "settings.dat").string();
    }
    static void Put(const fs::path& file, const std::string& text) {
        // The unnamed stream closes at the end of the statement, so the text is on file before the
        // next line reads it.
        std::ofstream(file, std::ios::binary) << text;
    }
    static std::string Content(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        // A file that cannot be opened reads as an empty string, not as an error.
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static size_t Entries(const fs::path& folder) {
        // Counts direct entries only, with links as entries of their own; "." and ".." are not
        // among them.
        return size_t(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }
    QTemporaryDir temp;
    fs::path dir;
    std::string path;
};

// A link kept in a dotfile repository: the file it ends at gets the text, saved in its own
// directory, and the link stays a link.
TEST_F(SaveFileTest, ALinkToTheUsersFileIsWrittenThroughAndKept) {
    // The target lies in another directory than the link, so a temporary file left beside it shows
    // up in the count of repo.
    const fs::path target = dir / "repo" / "tarnbell.dat";
    Put(target, "old");
    fs::create_symlink(target, dir / "middle");
    fs::create_symlink(dir / "middle", path); // a link to a link
    EXPECT_EQ(SaveWholeFile(path, "new text"), std::nullopt);
    EXPECT_EQ(Content(target), "new text");
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_TRUE(fs::is_symlink(dir / "middle"));
    EXPECT_EQ(Entries(dir / "repo"), 1u) << "no temporary file is left beside the target";
}

struct RefusedCase {
    const char* name;
    void (*make)(const fs::path& dir, const std::string& path); // what lies at path
    // Searched for as a substring, so one wording can serve a case and its link variant.
    const char* reason;                                         // part of the message
    bool rootOnly;
};

// Opening a FIFO for writing blocks until a reader comes, so a saver that simply opened the target
// would hang here.
void MakeFifoLink(const fs::path& dir, const std::string& path) {
    mkfifo((dir / "repo" / "fifo").c_str(), 0600);
    fs::create_symlink(dir / "repo" / "fifo", path);
}
void MakeDeviceLink(const fs::path& dir, const std::string& path) {
    mknod((dir / "repo" / "null").c_str(), S_IFCHR | 0666, makedev(1, 3));
    fs::create_symlink(dir / "repo" / "null", path);
}
void MakeDirectoryLink(const fs::path& dir, const std::string& path) {
    fs::create_symlink(dir / "repo", path);
}
void MakeDanglingLink(const fs::path& dir, const std::string& path) {
    // create_symlink does not look at its target, so the link can be made although missing.dat
    // never exists.
    fs::create_symlink(dir / "repo" / "missing.dat", path);
}
void MakeOtherUsersTargetLink(const fs::path& dir, const std::string& path) {
    std::ofstream(dir / "repo" / "theirs", std::ios::binary) << "theirs";
    EXPECT_EQ(chown((dir / "repo" / "theirs").c_str(), kNobody, kNobody), 0);
    fs::create_symlink(dir / "repo" / "theirs", path);
}
void MakeOtherUsersLink(const fs::path& dir, const std::string& path) {
    std::ofstream(dir / "repo" / "mine", std::ios::binary) << "mine";
    fs::create_symlink(dir / "repo" / "mine", path);
    // lchown changes the link itself, where chown would follow it. The target stays the user's
    // own, so only the link's owner can cause the refusal.
    EXPECT_EQ(lchown(path.c_str(), kNobody, kNobody), 0); // planted by another user
}
void MakeDirectory(const fs::path&, const std::string& path) {
    fs::create_directories(path);
}
void MakeFifo(const fs::path&, const std::string& path) {
    mkfifo(path.c_str(), 0600);
}
void MakeOtherUsersFile(const fs::path&, const std::string& path) {
    std::ofstream(path, std::ios::binary) << "theirs";
    EXPECT_EQ(chown(path.c_str(), kNobody, kNobody), 0);
}

// Nothing but the user's own regular file is ever replaced, and a link to nothing gets no
// target: each is refused with a reason and left exactly as it was.
TEST_F(SaveFileTest, WhatIsNotTheUsersRegularFileIsLeftAsItIs) {
    const RefusedCase cases[] = {
        {"a link to a FIFO", MakeFifoLink, "a FIFO", false},
        {"a link to a device", MakeDeviceLink, "a device", true},
        {"a link to a directory", MakeDirectoryLink, "a directory", false},
        {"a link to nothing", MakeDanglingLink, "does not exist", false},
        {"a link to another user's file", MakeOtherUsersTargetLink, "another user's", true},
        {"another user's link", MakeOtherUsersLink, "another user's symbolic link", true},
        {"a FIFO", MakeFifo, "a FIFO", false},
        {"a directory", MakeDirectory, "a directory", false},
        {"another user's file", MakeOtherUsersFile, "another user's", true},
    };
    for (const RefusedCase& c : cases) {
        if (c.rootOnly && geteuid() != 0)
            continue; // only root makes devices and other users' files
        // Clears the case before. fs::remove takes away a link without touching its target, and
        // also an empty directory, which is what MakeDirectory leaves at path.
        fs::remove_all(dir / "repo");
        fs::remove(path);
        fs::create_directories(dir / "repo");
        c.make(dir, path);
        struct stat before {};
        // lstat describes the link and not its target, so the comparison below notices a link
        // replaced by a file.
        ASSERT_EQ(lstat(path.c_str(), &before), 0) << c.name;
        // Counted after make, since the cases differ: the link to nothing leaves repo empty, the
        // link to a FIFO leaves one entry.
        const auto repoBefore = Entries(dir / "repo");
        const std::optional<std::string> refusal = SaveWholeFile(path, "SizeIndex=1\r\n");
        ASSERT_TRUE(refusal.has_value()) << c.name;
        EXPECT_NE(refusal->find(c.reason), std::string::npos) << c.name << ": " << *refusal;
        struct stat after {};
        ASSERT_EQ(lstat(path.c_str(), &after), 0) << c.name;
        // A new file renamed over path would bring another inode number, even with the same mode.
        EXPECT_EQ(after.st_ino, before.st_ino) << c.name;
        EXPECT_EQ(after.st_mode, before.st_mode) << c.name;
        EXPECT_EQ(Entries(dir / "repo"), repoBefore) << c.name << ": nothing made or removed";
        // The two are repo and whatever make put at path.
        EXPECT_EQ(Entries(dir), 2u) << c.name << ": no temporary file is left";
        // Both files were written with their own name as content, so the name is also the expected
        // text.
        for (const char* name : {"theirs", "mine"}) {
            if (fs::exists(dir / "repo" / name)) {
                EXPECT_EQ(Content(dir / "repo" / name), name) << c.name;
            }
        }
    }
}

TEST(SavedTexts, TheNewestTextFirst) {
    using Texts = std::vector<std::string_view>;
    // Zero bytes part the texts, and the newest lies last in the file. After a separator, a last
    // text without its newline counts as cut short and is dropped: "ne" goes and "old\n" stays.
    // Content without any text still gives one empty text. The strings with zero bytes need an
    // explicit length, as a plain literal would end at the first one.
    const std::pair<std::string, Texts> cases[] = {
        {"plain", {"plain"}},
        {"", {""}},
        {std::string("old\n\0\0new\n", 10), {"new\n", "old\n"}},
        {std::string("old\n\0\0ne", 8), {"old\n"}}, // the copy cut short
        {std::string("old\0", 4), {"old"}},
        {std::string("\0\0new\n", 6), {"new\n"}},
        {std::string("a\0b\n\0\0c\n", 9), {"c\n", "b\n", "a"}},
        {std::string("\0\0", 2), {""}},
    };
    for (const auto& [content, texts] : cases)
        EXPECT_EQ(SavedTexts(content), texts) << '"' << content << '"';
}

// Each write of a save in place leaves one whole text readable, wherever it is cut: the
// first writes only past the old text, the second only before the copy it made.
TEST(InPlacePlan, EachWriteLeavesAWholeText) {
    const std::pair<std::string, std::string> cases[] = {
        {"old text\n", "new\n"},      // shorter
        {"old\n", "a longer text\n"}, // longer
        {"same\n", "SAME\n"},
        {"", "new\n"}, // nothing before
    };
    for (const auto& [old, text] : cases) {
        const TInPlacePlan plan = InPlacePlan(old.size(), text);
        // Fatal on failure, because the check below takes step 1 to be the last write.
        ASSERT_EQ(plan.Writes.size(), 2u);
        std::string file = old;
        for (size_t step = 0; step < plan.Writes.size(); ++step) {
            const TFilePatch& write = plan.Writes[step];
            // Tries every length a write can be cut to, from nothing to all its bytes; file holds
            // the result of the writes completed before it.
            for (size_t cut = 0; cut <= write.Bytes.size(); ++cut) {
                std::string torn = file;
                // Writing past the end of a file fills the gap with zeros, and max keeps it from
                // shrinking. A 4-byte file with 2 bytes written at offset 6 becomes 8 bytes long,
                // with bytes 4 and 5 zero.
                torn.resize(std::max(torn.size(), size_t(write.Offset) + cut), '\0');
                torn.replace(size_t(write.Offset), cut, write.Bytes.substr(0, cut));
                // During the first write the old text must still be there, and as the oldest it
                // comes at the back. During the second the full copy of the new text already
                // exists, so that must come at the front.
                const std::vector<std::string_view> texts = SavedTexts(torn);
                // An empty old text has nothing to keep: only a part of the new one shows.
                const bool whole = step == 1     ? texts.front() == text
                                   : old.empty() ? texts.front().empty() || texts.front() == text
                                                 : texts.back() == old;
                EXPECT_TRUE(whole)
                    << old << " -> " << text << ", write " << step << " cut at " << cut;
            }
            file.resize(std::max(file.size(), size_t(write.Offset + write.Bytes.size())), '\0');
            file.replace(size_t(write.Offset), write.Bytes.size(), write.Bytes);
        }
        // Cutting to the final size drops the copy behind the text; only then does the file equal
        // the new text.
        file.resize(size_t(plan.FinalSize));
        EXPECT_EQ(file, text);
    }
}

// Saves killed between making their temporary file and renaming it leave it behind; the
// next start removes those, and nothing else.
TEST_F(SaveFileTest, OnlyTheSaversOwnLeftoversAreRemoved) {
    Put(path, "settings");
    const char* removed[] = {"settings.dat.saving-AbC123", "settings.dat.saving-zzzzzz"};
    // Each name misses the pattern in one way: five or seven characters after the hyphen instead
    // of six, another suffix, another file's name, or a hyphen among the six.
    const char* kept[] = {"settings.dat.saving-AbC12", "settings.dat.saving-AbC1234",
                          "settings.dat.backup",       "settings.dat.bad",
                          "timers.dat.saving-AbC123",  "settings.dat.saving-Ab-123"};
    for (const char* name : removed)
        Put(dir / name, "half");
    for (const char* name : kept)
        Put(dir / name, "mine");
    // From here on the names do fit the pattern, so only the kind of entry, or its owner, can save
    // them.
    fs::create_directories(dir / "settings.dat.saving-Dir123");
    fs::create_symlink(dir / "settings.dat.backup", dir / "settings.dat.saving-Lnk123");
    if (geteuid() == 0) {
        Put(dir / "settings.dat.saving-Not123", "theirs");
        EXPECT_EQ(chown((dir / "settings.dat.saving-Not123").c_str(), kNobody, kNobody), 0);
    }
    RemoveSaveLeftovers(path);
    for (const char* name : removed)
        EXPECT_FALSE(fs::exists(dir / name)) << name;
    for (const char* name : kept)
        EXPECT_EQ(Content(dir / name), "mine") << name;
    EXPECT_TRUE(fs::is_directory(dir / "settings.dat.saving-Dir123"));
    EXPECT_TRUE(fs::is_symlink(dir / "settings.dat.saving-Lnk123"));
    // Without root the file was never made, so both sides are false.
    EXPECT_EQ(fs::exists(dir / "settings.dat.saving-Not123"), geteuid() == 0);
    EXPECT_EQ(Content(path), "settings");
}

// Through a link, the leftovers lie beside the file the link ends at.
TEST_F(SaveFileTest, ALinksLeftoversAreRemovedBesideItsTarget) {
    Put(dir / "repo" / "tarnbell.dat", "settings");
    fs::create_symlink(dir / "repo" / "tarnbell.dat", path);
    // The leftover carries the name of the target, not of the link.
    Put(dir / "repo" / "tarnbell.dat.saving-XyZ789", "half");
    RemoveSaveLeftovers(path);
    EXPECT_EQ(Entries(dir / "repo"), 1u);
}

} // namespace
