/*
 * Builds small directory trees under the system's temporary directory and checks how the program
 * places its files for a program directory inside each. SetUp makes the tree of one table row. The
 * test then asks IsInstalledProgram about the directory and compares the paths from
 * ProgramFilesFor with the layout expected for that answer.
 */
#include "app/programfiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A tree made in the test: each row makes some of it and names the program directory.
struct TLayoutCase {
    // Becomes both the GoogleTest name and the directory name, so it must be unique and hold only
    // letters, digits and underscores.
    const char* name;
    std::vector<const char*> directories; // made below the tree's root
    const char* file;                     // made below the root too; may be empty
    const char* appDir;                   // below the root, ending in "/"
    bool installed;
};

class ProgramFilesTest : public ::testing::TestWithParam<TLayoutCase> {
  protected:
    void SetUp() override {
        root = fs::temp_directory_path() / (std::string("tarnbell_files_") + GetParam().name);
        // The directory name is the same in every run, so a tree left by an interrupted one could
        // still hold a share/tarnbell that changes the answer.
        fs::remove_all(root);
        for (const char* d : GetParam().directories)
            fs::create_directories(root / d);
        // The file comes after the directories because ofstream creates no parents: usr/share must
        // exist before usr/share/tarnbell can be written.
        if (*GetParam().file)
            std::ofstream(root / GetParam().file) << "x";
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path root;
};

TEST_P(ProgramFilesTest, InstalledOnlyInBinBesideShareTarnbell) {
    const std::string appDir = root.string() + "/" + GetParam().appDir;
    EXPECT_EQ(IsInstalledProgram(appDir), GetParam().installed);
    const TProgramFiles files = ProgramFilesFor(appDir, "/home/u/.config", "/home/u/.local/share");
    if (GetParam().installed) {
        // Fits rows whose program directory is usr/bin/; an installed row under another prefix
        // needs this derived from appDir.
        const std::string prefix = root.string() + "/usr/";
        EXPECT_EQ(files.SettingsDirectory, "/home/u/.config/tarnbell/");
        // Vector equality also fixes the search order: the user's sounds, then those beside the
        // executable, then the shared ones.
        EXPECT_EQ(files.SoundDirectories,
                  (std::vector<std::string>{"/home/u/.local/share/tarnbell/sounds/", appDir,
                                            prefix + "share/tarnbell/sounds/"}));
    } else {
        // Portable: everything beside the executable, exactly as before.
        EXPECT_EQ(files.SettingsDirectory, appDir);
        EXPECT_EQ(files.SoundDirectories, std::vector<std::string>{appDir});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, ProgramFilesTest,
    ::testing::Values(
        TLayoutCase{"build_tree", {"build/src/app"}, "", "build/src/app/", false},
        TLayoutCase{"unpacked_folder", {"tarnbell"}, "", "tarnbell/", false},
        TLayoutCase{"bin_without_share", {"usr/bin"}, "", "usr/bin/", false},
        TLayoutCase{
            "share_of_another_program", {"usr/bin", "usr/share/other"}, "", "usr/bin/", false},
        TLayoutCase{"share_tarnbell_is_a_file",
                    {"usr/bin", "usr/share"},
                    "usr/share/tarnbell",
                    "usr/bin/",
                    false},
        TLayoutCase{"installed", {"usr/bin", "usr/share/tarnbell/sounds"}, "", "usr/bin/", true},
        TLayoutCase{"folder_named_bin_beside_its_share",
                    {"usr/share/tarnbell", "usr/bins"},
                    "",
                    "usr/bins/",
                    false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
