#include "app/settingsfile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string_view>

#include "layout/ladder.h"
#include "platform/savefile.h"

namespace {

struct TKeyName {
    TSettingsKey key;
    std::string_view text;
};

// Tried in this order.
constexpr TKeyName kKeys[] = {
    {TSettingsKey::SoundTurn, "SoundTurn="},
    {TSettingsKey::AlarmWav, "AlarmWav="},
    {TSettingsKey::SizeIndex, "SizeIndex="},
};

std::string Reason() {
    return errno != 0 ? std::strerror(errno) : "unknown error";
}

} // namespace

std::vector<TSettingsLine> ParseSettings(std::istream& in) {
    std::vector<TSettingsLine> lines;
    std::string line;
    while (std::getline(in, line)) {
        for (const TKeyName& k : kKeys) {
            if (line.starts_with(k.text)) {
                const std::string_view value =
                    TrimSettingsValue(std::string_view(line).substr(k.text.size()));
                lines.push_back({k.key, std::string(value)});
                break;
            }
        }
    }
    return lines;
}

std::optional<std::vector<TSettingsLine>> ReadSettingsFile(const std::string& path) {
    errno = 0;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        if (errno == ENOENT)
            return std::nullopt;
        throw TSettingsError("Cannot read the settings file " + path + ": " + Reason());
    }
    std::vector<TSettingsLine> lines = ParseSettings(file);
    if (file.bad())
        throw TSettingsError("Cannot read the settings file " + path + ": " + Reason());
    return lines;
}

void WriteSettingsFile(const std::string& path, const TSettingsValues& values) {
    const std::string text = std::string("SoundTurn=") + (values.Muted ? "0" : "1") + "\r\n" +
                             "AlarmWav=" + values.AlarmWav + "\r\n" +
                             "SizeIndex=" + std::to_string(values.SizeIndex) + "\r\n";
    if (const auto reason = SaveWholeFile(path, text))
        throw TSettingsError("Cannot write the settings file " + path + ": " + *reason);
}

bool IsBareSoundName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find("..") == std::string::npos;
}
