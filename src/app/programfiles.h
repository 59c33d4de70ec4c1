// Where the program keeps its files.
//
// Run from a folder of its own (its build tree, an unpacked folder), the program is
// portable: settings.dat and the sounds lie in its own directory, which its user owns.
// Installed - its executable in PREFIX/bin with PREFIX/share/tarnbell beside that bin - it
// cannot write beside its executable, so settings.dat lives in the user's configuration
// directory (~/.config/tarnbell), made on the first write. The sounds then come from the
// user's data directory (~/.local/share/tarnbell/sounds, where a user adds alarm*.wav), the
// program directory and the shipped PREFIX/share/tarnbell/sounds; a user's file shadows a
// shipped one of the same name.
#pragma once

#include <string>
#include <vector>

// The program's directory, ending in "/"; set at start-up.
extern std::string AppDir;

struct TProgramFiles {
    std::string SettingsDirectory; // ends in "/"
    // Each ends in "/"; where several hold a sound of the same name, the first wins.
    std::vector<std::string> SoundDirectories;
};

// Whether the program directory appDir (ending in "/") is PREFIX/bin of an installation.
bool IsInstalledProgram(const std::string& appDir);

// The places for a program in appDir, given the user's configuration and data directories
// (~/.config and ~/.local/share, without the program's folder).
TProgramFiles ProgramFilesFor(const std::string& appDir, const std::string& configHome,
                              const std::string& dataHome);

// The places for this run: from AppDir and the user's directories.
TProgramFiles ProgramFiles();

// The directory of settings.dat for this run, ending in "/": the one place that decides it,
// for every file the program keeps between runs.
std::string SettingsDirectory();
