#include "app/recenttimes.h"

#include <QCoreApplication>
#include <QDir>
#include <QString>

#include "app/programfiles.h"
#include "platform/application.h"
#include "platform/readfile.h"
#include "platform/savefile.h"

namespace {

enum class TKeeping {
    Off,
    Waiting, // on, but the file has not been read yet
    On,
};

TKeeping keeping = TKeeping::Off;
bool lastSaveFailed = false;
// The file's place held something other than a regular file at start-up; it is left alone
// for as long as it stays.
bool leftAlone = false;

constexpr const char* kRecentName = "recent.dat";
// A save in place cut short leaves two texts, each far below this.
constexpr size_t kMaxContentSize = 64 * 1024;

std::vector<TRecentTime>& List() {
    static std::vector<TRecentTime> recent;
    return recent;
}

// A translated text with %1, %2 ... filled in at once, so that a value holding "%2" stays.
template <typename... Values> std::string Filled(const QString& text, const Values&... values) {
    return text.arg(QString::fromStdString(values)...).toStdString();
}

// Something other than a regular file: reported, and left as it is while it stays.
class TNotAFile : public TRecentFileError {
  public:
    using TRecentFileError::TRecentFileError;
};

void ReportUnusableFile(const std::string& reason) {
    const std::string path = RecentPath();
    try {
        const std::string aside = SetAsideFile(path);
        ShowError(Filled(QCoreApplication::translate(
                             "recenttimes",
                             "The recent times kept in %1 could not be read: %2. Tarnbell starts "
                             "without them; the file is kept as %3."),
                         path, reason, aside));
    } catch (const std::runtime_error& error) {
        // Saving now would overwrite the only copy of the user's times.
        keeping = TKeeping::Off;
        ShowError(
            Filled(QCoreApplication::translate(
                       "recenttimes",
                       "The recent times kept in %1 could not be read: %2. The file could not "
                       "be set aside (%3), so recent times are not kept in this run."),
                   path, reason, error.what()));
    }
}

void SaveRecentTimes() {
    if (keeping != TKeeping::On || (leftAlone && IsNonRegularFile(RecentPath())))
        return;
    try {
        QDir().mkpath(QString::fromStdString(SettingsDirectory())); // an installed program's
        WriteRecentFile(RecentPath(), List());
        lastSaveFailed = false;
    } catch (const TRecentFileError& error) {
        if (!lastSaveFailed)
            ShowError(Filled(QCoreApplication::translate(
                                 "recenttimes", "The recent times could not be kept in %1: %2"),
                             RecentPath(), error.what()));
        lastSaveFailed = true;
    }
}

} // namespace

void KeepRecentTimes(bool on) {
    keeping = on ? TKeeping::Waiting : TKeeping::Off;
    lastSaveFailed = false;
    leftAlone = false;
}

std::string RecentPath() {
    return SettingsDirectory() + kRecentName;
}

std::optional<std::vector<TRecentTime>> ReadRecentFile(const std::string& path) {
    const TFileRead file = ReadSmallFile(path, kMaxContentSize);
    switch (file.Status) {
    case TReadStatus::Read:
        break;
    case TReadStatus::Missing:
        return std::nullopt;
    case TReadStatus::NotAFile:
        throw TNotAFile(Filled(QCoreApplication::translate("recenttimes", "it is %1, not a file"),
                               file.Reason));
    case TReadStatus::TooLarge:
        throw TRecentFileError(QCoreApplication::translate(
                                   "recenttimes", "it is far too large for a file of recent times")
                                   .toStdString());
    case TReadStatus::Failed:
        throw TRecentFileError(Filled(
            QCoreApplication::translate("recenttimes", "it cannot be read: %1"), file.Reason));
    }
    return ParseSavedRecentTimes(file.Text);
}

void WriteRecentFile(const std::string& path, const std::vector<TRecentTime>& recent) {
    if (const auto reason = SaveWholeFile(path, FormatRecentTimes(recent)))
        throw TRecentFileError(*reason);
}

void RestoreRecentTimes() {
    List().clear();
    if (keeping != TKeeping::Waiting)
        return;
    try {
        if (std::optional<std::vector<TRecentTime>> kept = ReadRecentFile(RecentPath()))
            List() = std::move(*kept);
    } catch (const TNotAFile& error) {
        leftAlone = true;
        ShowError(
            Filled(QCoreApplication::translate(
                       "recenttimes",
                       "The recent times kept in %1 could not be read: %2. Tarnbell leaves it "
                       "as it is; recent times are not kept while it is there."),
                   RecentPath(), error.what()));
    } catch (const TRecentFileError& error) {
        ReportUnusableFile(error.what());
    }
    if (keeping == TKeeping::Waiting)
        keeping = TKeeping::On;
}

void NoteTimeRun(int32_t seconds, const std::string& note) {
    if (seconds <= 0)
        return; // a file holding 0:00 would be refused at the next start
    std::vector<TRecentTime> recent = WithTimeRun(List(), {seconds, RecentNote(note)});
    if (recent == List())
        return; // the same time run again: nothing to write
    List() = std::move(recent);
    SaveRecentTimes();
}

const std::vector<TRecentTime>& RecentTimes() {
    return List();
}
