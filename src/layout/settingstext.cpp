#include "layout/settingstext.h"

#include "platform/readfile.h"
#include "platform/savefile.h"

namespace {

// A save in place that was cut short leaves the old text and the new one apart by NULs,
// each within the limit.
constexpr size_t kMaxContentSize = 2 * kMaxSettingsSize + 1;
// Every text the program writes begins and ends with these keys' lines.
constexpr std::string_view kFirstKey = "SoundTurn=";
constexpr std::string_view kLastKey = "SizeIndex=";

// Whether text is whole as the program writes it: a copy cut short after a line end is not.
bool IsWholeSavedText(std::string_view text) {
    if (text.size() > kMaxSettingsSize || !text.starts_with(kFirstKey) || !text.ends_with('\n'))
        return false;
    const size_t lastLine = text.rfind('\n', text.size() - 2);
    return text.substr(lastLine == std::string_view::npos ? 0 : lastLine + 1).starts_with(kLastKey);
}

TSettingsText Refused(TSettingsState state, std::string problem) {
    return {state, {}, std::move(problem)};
}

} // namespace

TSettingsText ReadSettingsText(const std::string& path) {
    TFileRead file = ReadSmallFile(path, kMaxContentSize);
    switch (file.Status) {
    case TReadStatus::Read:
        break;
    case TReadStatus::Missing:
        return {};
    case TReadStatus::NotAFile:
        return Refused(TSettingsState::NotAFile, "it is " + file.Reason + ", not a file");
    case TReadStatus::TooLarge:
        return Refused(TSettingsState::Unreadable, "it is far too large for a settings file");
    case TReadStatus::Failed:
        return Refused(TSettingsState::Unreadable, file.Reason);
    }
    return SettingsTextOf(std::move(file.Text));
}

TSettingsText SettingsTextOf(std::string content) {
    if (content.empty())
        return Refused(TSettingsState::Unreadable, "it is empty");
    if (content.size() > kMaxContentSize)
        return Refused(TSettingsState::Unreadable, "it is far too large for a settings file");
    if (content.find('\0') == std::string::npos) {
        if (content.size() > kMaxSettingsSize)
            return Refused(TSettingsState::Unreadable, "it is far too large for a settings file");
        return {TSettingsState::Read, std::move(content), {}};
    }
    // NULs: the newest whole text a save in place cut short left, when there is one.
    for (const std::string_view text : SavedTexts(content))
        if (IsWholeSavedText(text))
            return {TSettingsState::Read, std::string(text), {}};
    return Refused(TSettingsState::Unreadable, "it holds binary data, not text");
}

std::string SettingsReadMessage(const std::string& path, const TSettingsText& text) {
    return "Cannot read the settings file " + path + ": " + text.Problem + ".";
}
