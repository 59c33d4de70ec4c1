// The text of settings.dat as both of its readers take it: the size step early in start-up
// (ReadStoredSizeIndex) and every line at the end of it (app/settingsfile).
//
// A file that can be read is taken by the reading rules alone, whatever lines it holds. One
// that cannot is refused whole, so that it can be kept rather than written over:
// - something other than a regular file (a FIFO, a device, a directory), never read from;
// - a file larger than kMaxSettingsSize: the program writes three short lines;
// - an empty file, or one that holds a NUL byte: what a crash leaves of a file being
//   written (nothing, or a run of zero bytes), or a binary file, but never a text - except
//   where a save in place was cut short, which leaves whole texts apart by NULs: the newest
//   of them is read;
// - a file the system will not let us read.
#pragma once

#include <cstddef>
#include <string>

constexpr size_t kMaxSettingsSize = 64 * 1024;

enum class TSettingsState {
    Read,       // Text holds the whole file
    Missing,    // no settings yet: the defaults stand
    NotAFile,   // something other than a regular file, to be left as it is
    Unreadable, // a file that cannot be read
};

struct TSettingsText {
    TSettingsState State = TSettingsState::Missing;
    std::string Text;
    std::string Problem; // why it cannot be read, as the end of a sentence: "it is empty"
};

TSettingsText ReadSettingsText(const std::string& path);
// The same rules for content already read whole from a regular file: Read, or Unreadable.
TSettingsText SettingsTextOf(std::string content);

// "Cannot read the settings file PATH: PROBLEM."
std::string SettingsReadMessage(const std::string& path, const TSettingsText& text);
