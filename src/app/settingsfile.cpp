/*
 * Converts settings.dat between its text and key-value pairs. Reading first has ReadSettingsText
 * load and classify the file, then ParseSettings splits the text by key. Values stay unchecked
 * strings, so numbers and ranges are for the caller to judge. An absent file is a normal result,
 * while an unreadable or unwritable one is thrown.
 */
#include "app/settingsfile.h"

#include <QCoreApplication>

#include <sstream>
#include <string_view>

#include "layout/ladder.h"
#include "layout/settingstext.h"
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

} // namespace

// A repeated key gives an entry for each of its lines, and a key with nothing after it gives an
// empty value.
std::vector<TSettingsLine> ParseSettings(std::istream& in) {
    std::vector<TSettingsLine> lines;
    std::string line;
    while (std::getline(in, line)) {
        for (const TKeyName& k : kKeys) {
            if (line.starts_with(k.text)) {
                // getline leaves the CR of a CR LF ending in the line; the trim removes it, so
                // "SizeIndex= 2" followed by CR gives "2".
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
    const TSettingsText settings = ReadSettingsText(path);
    switch (settings.State) {
    case TSettingsState::Read:
        break;
    case TSettingsState::Missing:
        return std::nullopt;
    case TSettingsState::NotAFile:
    case TSettingsState::Unreadable:
        throw TSettingsReadError(SettingsReadMessage(path, settings),
                                 settings.State == TSettingsState::NotAFile);
    }
    std::istringstream lines(settings.Text);
    return ParseSettings(lines);
}

void WriteSettingsFile(const std::string& path, const TSettingsValues& values) {
    // Muted is stored inverted: true writes SoundTurn=0.
    const std::string text = std::string("SoundTurn=") + (values.Muted ? "0" : "1") + "\r\n" +
                             "AlarmWav=" + values.AlarmWav + "\r\n" +
                             "SizeIndex=" + std::to_string(values.SizeIndex) + "\r\n";
    if (const auto reason = SaveWholeFile(path, text))
        throw TSettingsError(
            QCoreApplication::translate("SettingsFile", "Cannot write the settings file %1: %2")
                .arg(QString::fromStdString(path), QString::fromStdString(*reason))
                .toStdString());
}

bool IsBareSoundName(const std::string& name) {
    // ".." is refused anywhere in the name, so "a..wav" fails too, while "alarm03.wav" passes.
    return !name.empty() && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find("..") == std::string::npos;
}
