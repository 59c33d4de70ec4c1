// settings.dat: three text lines "SoundTurn=", "AlarmWav=" and "SizeIndex=" in the
// program directory, read at start-up and written at every change of a setting and every
// close attempt.
//
// Reading: a line belongs to a key when it begins with the key exactly (same case, no
// blank before it); its value is the rest without leading and trailing blanks and
// control characters. Lines end in CR LF or a lone LF; lines of no key are skipped. A file
// that cannot be read at all (empty, binary, far too large, not a file) is refused whole.
// Writing goes to a temporary file that replaces settings.dat only once complete, so
// a failed write leaves the old file whole; only where the directory is read-only and
// settings.dat writable is the file written in place.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

enum class TSettingsKey { SoundTurn, AlarmWav, SizeIndex };

struct TSettingsLine {
    TSettingsKey Key;
    std::string Value;
};

// A read or write that failed; the message names the file and the system's reason.
class TSettingsError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A settings.dat that is there but cannot be read (layout/settingstext.h): a file, to be set
// aside, or something else in its place, to be left as it is.
class TSettingsReadError : public TSettingsError {
  public:
    TSettingsReadError(const std::string& message, bool notAFile)
        : TSettingsError(message), notAFile_(notAFile) {}
    bool NotAFile() const { return notAFile_; }

  private:
    bool notAFile_;
};

// The lines that belong to a key, in file order.
std::vector<TSettingsLine> ParseSettings(std::istream& in);

// The file's lines, or nothing when there is no such file; throws TSettingsReadError when
// it cannot be read.
std::optional<std::vector<TSettingsLine>> ReadSettingsFile(const std::string& path);

struct TSettingsValues {
    bool Muted = true;
    std::string AlarmWav;
    int32_t SizeIndex = 0;
};

void WriteSettingsFile(const std::string& path, const TSettingsValues& values);

// Whether a stored sound name can be taken: a base name, no directory and no way out
// of the program directory.
bool IsBareSoundName(const std::string& name);
