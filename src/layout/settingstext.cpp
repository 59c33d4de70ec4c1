#include "layout/settingstext.h"

#include "platform/readfile.h"

namespace {

TSettingsText Refused(TSettingsState state, std::string problem) {
    return {state, {}, std::move(problem)};
}

} // namespace

TSettingsText ReadSettingsText(const std::string& path) {
    TFileRead file = ReadSmallFile(path, kMaxSettingsSize);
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
    if (file.Text.empty())
        return Refused(TSettingsState::Unreadable, "it is empty");
    if (file.Text.find('\0') != std::string::npos)
        return Refused(TSettingsState::Unreadable, "it holds binary data, not text");
    return {TSettingsState::Read, std::move(file.Text), {}};
}

std::string SettingsReadMessage(const std::string& path, const TSettingsText& text) {
    return "Cannot read the settings file " + path + ": " + text.Problem + ".";
}
