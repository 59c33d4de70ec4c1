/*
 * Checks how settings are parsed from text, written to a file and read back, and which sound names
 * are accepted. The file tests work in a directory of their own and compare raw bytes, parsed
 * lines and error texts. Much of it is about saves that go wrong: whether the file is replaced by
 * a renamed one or written over in place, a failed or interrupted save has to leave readable
 * settings, and a reported failure has to name the path. The cut saves are not real kills: the
 * test builds each state the file could be left in and reads it.
 */
#include "app/settingsfile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cutsave.h"
#include "filesizelimit.h"

namespace fs = std::filesystem;

namespace {

// Puts the parsed lines into one string, such as S[1]A[alarm02]Z[3], so that one comparison covers
// keys, values, order and repeats. Z stands for whatever key is neither of the first two.
std::string Describe(const std::vector<TSettingsLine>& lines) {
    std::string text;
    for (const TSettingsLine& l : lines) {
        const char* key = l.Key == TSettingsKey::SoundTurn  ? "S"
                          : l.Key == TSettingsKey::AlarmWav ? "A"
                                                            : "Z";
        text += std::string(key) + "[" + l.Value + "]";
    }
    return text;
}

struct ParseCase {
    const char* name;
    // A std::string and not a char pointer, because some contents hold NUL bytes, which would end
    // a C string early.
    std::string content;
    const char* lines; // key letter and value of each line taken, in order
};

TEST(ParseSettings, TakesExactKeysInFileOrder) {
    // The binary contents give their length, or they would stop at the leading NUL. In the first
    // of them the key shares its line with the bytes before it and is not taken; in the second a
    // line feed parts them and it is. The literal before alarm03 is split because its first letter
    // is a hex digit and would join the escape.
    const ParseCase cases[] = {
        {"written file", "SoundTurn=1\r\nAlarmWav=alarm02\r\nSizeIndex=3\r\n",
         "S[1]A[alarm02]Z[3]"},
        {"lone LF", "SoundTurn=0\nAlarmWav=\nSizeIndex=3\n", "S[0]A[]Z[3]"},
        {"no final line end", "SizeIndex=2", "Z[2]"},
        {"other letter case", "soundturn=0\r\nSIZEINDEX=1\r\n", ""},
        {"blank before the key", " SoundTurn=0\r\n\tSizeIndex=1\r\n", ""},
        {"blanks around values", "SoundTurn=  0 \t\r\nAlarmWav= bell \r\n", "S[0]A[bell]"},
        {"repeated keys all count", "SizeIndex=1\nSizeIndex=4\nSoundTurn=0\nSoundTurn=1\n",
         "Z[1]Z[4]S[0]S[1]"},
        {"other lines skipped", "[Tarnbell]\nVolume=3\nSizeIndex=2\n", "Z[2]"},
        {"empty file", "", ""},
        {"binary", std::string("\0\x01\xff\xfeSoundTurn=0\n\x7f", 18), ""},
        {"binary then a key", std::string("\0\x01\xff\n", 4) + "SoundTurn=0\n", "S[0]"},
        {"megabyte line", std::string(1 << 20, 'x') + "\nAlarmWav=alarm01\n", "A[alarm01]"},
        {"control characters trimmed",
         "AlarmWav=\x01\x02"
         "alarm03\x1f\r\n",
         "A[alarm03]"},
    };
    for (const ParseCase& c : cases) {
        std::istringstream in(c.content);
        EXPECT_EQ(Describe(ParseSettings(in)), c.lines) << c.name;
    }
}

class SettingsFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("tarnbell_settings_" +
               std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a run that was broken off may have left under the same name.
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "settings.dat").string();
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string Content() const {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    fs::path dir;
    std::string path;
};

// A missing file comes back as nullopt, while a path that exists but cannot be read throws, so the
// caller can tell the two apart.
TEST_F(SettingsFileTest, MissingFileIsNoError) {
    EXPECT_EQ(ReadSettingsFile(path), std::nullopt);
}

TEST_F(SettingsFileTest, WritesTheThreeLinesAndReadsThemBack) {
    // The first value is written inverted: false gives SoundTurn=1 and true gives SoundTurn=0. An
    // empty sound name still gets its line, so the file has three lines either way.
    WriteSettingsFile(path, {false, "alarm02", 4});
    EXPECT_EQ(Content(), "SoundTurn=1\r\nAlarmWav=alarm02\r\nSizeIndex=4\r\n");
    EXPECT_EQ(Describe(*ReadSettingsFile(path)), "S[1]A[alarm02]Z[4]");

    WriteSettingsFile(path, {true, "", 0});
    EXPECT_EQ(Content(), "SoundTurn=0\r\nAlarmWav=\r\nSizeIndex=0\r\n");
}

// A write that cannot finish (here: the file size limit, which binds root too, standing
// in for a full disk) must leave the old settings whole and say why.
TEST_F(SettingsFileTest, FailedWriteKeepsTheOldFile) {
    WriteSettingsFile(path, {false, "alarm01", 2});
    const std::string before = Content();
    bool failed = false;
    std::string message;
    {
        // The limit is below the length of the first line alone, so no complete settings text
        // fits. The object lives only in this block: the outcome is noted inside and checked after
        // it has gone, when the old file is read again.
        const TFileSizeLimit limit(8);
        ASSERT_TRUE(limit.IsSet());
        try {
            WriteSettingsFile(path, {true, "a-much-longer-sound-name", 5});
        } catch (const TSettingsError& e) {
            failed = true;
            message = e.what();
        }
    }
    EXPECT_TRUE(failed);
    EXPECT_NE(message.find(path), std::string::npos) << message;
    EXPECT_EQ(Content(), before);
}

TEST_F(SettingsFileTest, WriteIntoAMissingDirectoryFailsWithThePath) {
    const std::string nowhere = (dir / "gone" / "settings.dat").string();
    try {
        WriteSettingsFile(nowhere, {false, "alarm01", 1});
        FAIL() << "the write should fail";
    } catch (const TSettingsError& e) {
        EXPECT_NE(std::string(e.what()).find(nowhere), std::string::npos) << e.what();
    }
}

TEST_F(SettingsFileTest, UnreadableFileIsAnErrorNamingIt) {
    // Unlike permission bits, this stops root too. On Linux a directory can be opened for reading
    // and only the read fails, so a check of the open alone would not notice it.
    fs::create_directories(path); // a directory where the file should be
    try {
        ReadSettingsFile(path);
        FAIL() << "reading a directory should fail";
    } catch (const TSettingsError& e) {
        EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
}

struct PermissionCase {
    const char* name;
    bool directoryWritable;
    const char* oldFile; // nullptr: no settings.dat yet
    // Has no effect where oldFile is nullptr.
    bool fileWritable;
    bool written;
    // Compared only where there was an old file to begin with.
    bool sameFile; // written over in place, not replaced by a renamed temporary file
};

// Where the program directory is read-only but settings.dat may be written, the file is
// written in place; everywhere else a temporary file replaces it once complete.
// Permissions do not bind root, so tests/as_nobody.sh runs this as an unprivileged user.
TEST_F(SettingsFileTest, WritesWhereverTheFileMayBeWritten) {
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind root; tests/as_nobody.sh runs this";
    // The last row is the subtle one: a rename needs write permission on the directory only, so it
    // would replace a read-only file without complaint. The save has to refuse instead and leave
    // that file as it was.
    const PermissionCase cases[] = {
        {"writable directory and file", true, "SizeIndex=1\r\n", true, true, false},
        {"writable directory, no file", true, nullptr, false, true, false},
        {"read-only directory, writable file", false, "SizeIndex=1\r\n", true, true, true},
        {"read-only directory, read-only file", false, "SizeIndex=1\r\n", false, false, true},
        {"read-only directory, no file", false, nullptr, false, false, false},
        {"writable directory, read-only file", true, "SizeIndex=1\r\n", false, false, true},
    };
    const std::string expected = "SoundTurn=1\r\nAlarmWav=alarm03\r\nSizeIndex=2\r\n";
    for (const PermissionCase& c : cases) {
        fs::permissions(dir, fs::perms::owner_all);
        // A read-only file from the row before could not be opened for writing, but removing it
        // needs only the directory's permission.
        fs::remove(path);
        ino_t before = 0;
        if (c.oldFile) {
            std::ofstream(path, std::ios::binary) << c.oldFile;
            fs::permissions(path, c.fileWritable ? fs::perms::owner_read | fs::perms::owner_write
                                                 : fs::perms::owner_read);
            struct stat st {};
            ASSERT_EQ(stat(path.c_str(), &st), 0);
            before = st.st_ino;
        }
        // Without write permission on the directory no file can be created, renamed or removed in
        // it, while a file already there can still be opened.
        if (!c.directoryWritable)
            fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);

        std::string error;
        try {
            WriteSettingsFile(path, {false, "alarm03", 2});
        } catch (const TSettingsError& e) {
            error = e.what();
        }
        // Comes before the checks, since an ASSERT below may leave the test early and TearDown
        // cannot empty a read-only directory.
        fs::permissions(dir, fs::perms::owner_all);
        EXPECT_EQ(error.empty(), c.written) << c.name << ": " << error;
        if (!c.written) {
            EXPECT_NE(error.find(path), std::string::npos) << c.name << ": " << error;
        }
        // With neither a write nor an old file there is nothing to read, and a null oldFile must
        // not be turned into a string.
        if (c.written || c.oldFile) {
            EXPECT_EQ(Content(), c.written ? expected : c.oldFile) << c.name;
        }
        if (c.oldFile) {
            struct stat st {};
            ASSERT_EQ(stat(path.c_str(), &st), 0);
            // A temporary file exists beside the old one before it takes its place, so the two
            // cannot share an inode number: an equal number means the file was written over.
            EXPECT_EQ(st.st_ino == before, c.sameFile) << c.name;
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()),
                  c.written || c.oldFile ? 1 : 0)
            << c.name << ": no temporary file is left behind";
    }
}

// A kill at any byte of a save in place (a read-only directory) leaves the old settings or
// the new ones to read, never a file that is refused or half of each.
TEST_F(SettingsFileTest, ASaveInPlaceCutAnywhereLeavesTheOldOrTheNewSettings) {
    struct Case {
        const char* name;
        TSettingsValues old, now;
    };
    // The first goes from 44 bytes to 37, so the end of the old text has to be dealt with; the
    // second grows from 37 to 54. All three values differ in each pair, so a mixture of old and
    // new would match neither.
    const Case cases[] = {
        {"to a shorter text", {false, "alarm01", 2}, {true, "", 5}},
        {"to a longer text", {true, "", 0}, {false, "alarm02-long-name", 3}},
    };
    for (const Case& c : cases) {
        WriteSettingsFile(path, c.old);
        const std::string oldText = Content();
        const std::string oldLines = Describe(*ReadSettingsFile(path));
        WriteSettingsFile(path, c.now);
        const std::string newText = Content();
        const std::string newLines = Describe(*ReadSettingsFile(path));
        // The plan is a list of writes to be made in order, worked out from the old size and the
        // new text. From here on, file holds the content after the writes that were completed.
        const TInPlacePlan plan = InPlacePlan(oldText.size(), newText);
        std::string file = oldText;
        for (size_t step = 0; step < plan.Writes.size(); ++step) {
            // The range takes in both ends: a cut at 0 is a kill before the write's first byte, a
            // cut at the full size one just after its last.
            for (size_t cut = 0; cut <= plan.Writes[step].Bytes.size(); ++cut) {
                std::ofstream(path, std::ios::binary | std::ios::trunc)
                    << Patched(file, plan.Writes[step], cut);
                std::string lines;
                try {
                    lines = Describe(*ReadSettingsFile(path));
                } catch (const TSettingsError& error) {
                    // A refused file leaves its error text here, which matches neither the old nor
                    // the new lines and so fails the check with the reason shown.
                    lines = error.what();
                }
                // The end of the first write is the turning point. Until then the old settings may
                // still be read; once it is complete, and throughout the later writes, only the
                // new ones will do.
                const bool partOfTheFirst = step == 0 && cut < plan.Writes[step].Bytes.size();
                EXPECT_TRUE(lines == newLines || (partOfTheFirst && lines == oldLines))
                    << c.name << ", write " << step << " cut at " << cut << ": " << lines;
            }
            // No write is as long as SIZE_MAX, so this applies the whole of it before the next one
            // is cut.
            file = Patched(file, plan.Writes[step], SIZE_MAX);
        }
    }
}

// A name may hold a blank but no slash or backslash, and must not be empty. Two dots in a row are
// refused anywhere, so alarm..x fails although it names no other directory.
TEST(SoundName, OnlyBareNamesAreTaken) {
    const std::pair<const char*, bool> cases[] = {
        {"alarm01", true},     {"Alarm 2", true},     {"", false},
        {"../alarm01", false}, {"/tmp/alarm", false}, {"sub/alarm01", false},
        {"..", false},         {"a\\b", false},       {"alarm..x", false},
    };
    for (auto [name, bare] : cases)
        EXPECT_EQ(IsBareSoundName(name), bare) << '"' << name << '"';
}

} // namespace
