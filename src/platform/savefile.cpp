#include "platform/savefile.h"

#include <QCoreApplication>

#include <QRandomGenerator>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/readfile.h"

namespace {

constexpr std::string_view kTemporaryMark = ".saving-";
constexpr size_t kRandomLength = 6;
constexpr std::string_view kRandomLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// The file a save writes, once it is known to be one the program may replace.
struct TTarget {
    std::string Path;
    bool Exists = false;
    struct stat Info {};
};

// words, translated, with first and second in place of their %1 and %2.
std::string Words(const char* words, const std::string& first = {},
                  const std::string& second = {}) {
    QString text = QCoreApplication::translate("SaveFile", words);
    if (text.contains(u"%1"))
        text = text.arg(QString::fromStdString(first));
    if (text.contains(u"%2"))
        text = text.arg(QString::fromStdString(second));
    return text.toStdString();
}

std::string Reason(int error) {
    return error != 0 ? std::strerror(error)
                      : QCoreApplication::translate("SaveFile", "unknown error").toStdString();
}

// Why a file found at a save's place may not be replaced; nothing when it may.
std::optional<std::string> Refusal(const struct stat& info) {
    if (!S_ISREG(info.st_mode))
        return Words(QT_TRANSLATE_NOOP("SaveFile", "%1, not a file, and is left as it is"),
                     FileKindName(info.st_mode));
    if (info.st_uid != geteuid())
        return Words(QT_TRANSLATE_NOOP("SaveFile", "another user's file, and is left as it is"));
    return std::nullopt;
}

std::string LinkText(const std::string& path) {
    char text[PATH_MAX];
    const ssize_t size = readlink(path.c_str(), text, sizeof text - 1);
    return size < 0 ? std::string("?") : std::string(text, size_t(size));
}

// Finds where a save of path writes: path itself, or the end of the user's link.
std::optional<std::string> FindTarget(const std::string& path, TTarget& target) {
    target.Path = path;
    if (lstat(path.c_str(), &target.Info) != 0) {
        if (errno == ENOENT)
            return std::nullopt; // a new file
        return Reason(errno);
    }
    target.Exists = true;
    if (!S_ISLNK(target.Info.st_mode)) {
        if (const auto refusal = Refusal(target.Info))
            return Words(QT_TRANSLATE_NOOP("SaveFile", "it is %1"), *refusal);
        return std::nullopt;
    }
    if (target.Info.st_uid != geteuid())
        return Words(QT_TRANSLATE_NOOP("SaveFile",
                                       "it is another user's symbolic link, and is left as it is"));
    char* resolved = realpath(path.c_str(), nullptr);
    if (!resolved)
        return errno == ENOENT
                   ? Words(QT_TRANSLATE_NOOP("SaveFile", "it is a symbolic link to %1, which does "
                                                         "not exist; no file is made for it"),
                           LinkText(path))
                   : Words(QT_TRANSLATE_NOOP("SaveFile", "it is a symbolic link to %1, which "
                                                         "cannot be followed: %2"),
                           LinkText(path), Reason(errno));
    target.Path = resolved;
    std::free(resolved);
    if (lstat(target.Path.c_str(), &target.Info) != 0)
        return Words(QT_TRANSLATE_NOOP("SaveFile", "it is a symbolic link to %1: %2"), target.Path,
                     Reason(errno));
    if (const auto refusal = Refusal(target.Info))
        return Words(QT_TRANSLATE_NOOP("SaveFile", "it is a symbolic link to %1, %2"), target.Path,
                     *refusal);
    return std::nullopt;
}

std::string RandomSuffix() {
    std::string suffix;
    for (size_t i = 0; i < kRandomLength; ++i)
        suffix += kRandomLetters[QRandomGenerator::global()->bounded(int(kRandomLetters.size()))];
    return suffix;
}

bool IsLeftoverName(std::string_view name, std::string_view base) {
    if (!name.starts_with(base) || !name.substr(base.size()).starts_with(kTemporaryMark))
        return false;
    const std::string_view suffix = name.substr(base.size() + kTemporaryMark.size());
    return suffix.size() == kRandomLength &&
           suffix.find_first_not_of(kRandomLetters) == std::string_view::npos;
}

// A fresh temporary file beside target, its name in name; -1 with errno on a failure.
int CreateTemporary(const std::string& target, std::string& name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = target + std::string(kTemporaryMark) + RandomSuffix();
        const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                            S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// Writes all of bytes at offset; false with errno on a failure. A write that makes no
// progress is a full disk even where the system gives no reason.
bool WriteAll(int fd, std::string_view bytes, uint64_t offset) {
    while (!bytes.empty()) {
        const ssize_t written = pwrite(fd, bytes.data(), bytes.size(), off_t(offset));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = ENOSPC;
            return false;
        }
        bytes.remove_prefix(size_t(written));
        offset += uint64_t(written);
    }
    return true;
}

std::optional<std::string> SaveThroughTemporary(int fd, const std::string& name,
                                                const TTarget& target, std::string_view text) {
    // The new file keeps the permissions the old one had.
    bool done = (!target.Exists || fchmod(fd, target.Info.st_mode & 07777) == 0) &&
                WriteAll(fd, text, 0) && fdatasync(fd) == 0;
    int error = errno;
    if (close(fd) != 0 && done) {
        done = false;
        error = errno;
    }
    // rename() replaces the name itself and never follows a link put there meanwhile.
    if (done && rename(name.c_str(), target.Path.c_str()) == 0)
        return std::nullopt;
    if (done)
        error = errno;
    unlink(name.c_str());
    return Reason(error);
}

std::optional<std::string> SaveInPlace(const TTarget& target, std::string_view text) {
    const int fd = open(target.Path.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return Reason(errno);
    struct stat info {};
    // The file opened must be the one checked: nothing may have been put in its place.
    if (fstat(fd, &info) != 0 || info.st_dev != target.Info.st_dev ||
        info.st_ino != target.Info.st_ino || Refusal(info)) {
        close(fd);
        return Words(QT_TRANSLATE_NOOP("SaveFile", "it was replaced while it was being saved"));
    }
    const TInPlacePlan plan = InPlacePlan(uint64_t(info.st_size), text);
    for (size_t step = 0; step < plan.Writes.size(); ++step) {
        const TFilePatch& write = plan.Writes[step];
        if (!WriteAll(fd, write.Bytes, write.Offset) || fdatasync(fd) != 0) {
            const int error = errno;
            if (step == 0 && ftruncate(fd, info.st_size) == 0) // drop the half-written copy
                fdatasync(fd);
            close(fd);
            return Reason(error);
        }
    }
    const bool done = ftruncate(fd, off_t(plan.FinalSize)) == 0 && fdatasync(fd) == 0;
    const int error = errno;
    if (close(fd) != 0 || !done)
        return Reason(done ? errno : error);
    return std::nullopt;
}

} // namespace

std::optional<std::string> SaveWholeFile(const std::string& path, std::string_view text) {
    TTarget target;
    if (const auto refusal = FindTarget(path, target))
        return refusal;
    // A file that may not be written is not replaced either.
    if (target.Exists && faccessat(AT_FDCWD, target.Path.c_str(), W_OK, AT_EACCESS) != 0)
        return Reason(errno);
    std::string name;
    const int fd = CreateTemporary(target.Path, name);
    if (fd >= 0)
        return SaveThroughTemporary(fd, name, target, text);
    // Only the file itself may be written, not its directory.
    if (target.Exists && (errno == EACCES || errno == EPERM))
        return SaveInPlace(target, text);
    return Reason(errno);
}

std::vector<std::string_view> SavedTexts(std::string_view content) {
    std::vector<std::string_view> texts;
    for (bool first = true; !content.empty(); first = false) {
        const size_t end = std::min(content.find('\0'), content.size());
        const std::string_view text = content.substr(0, end);
        // A copy written after a NUL may have been cut short; whole, it ends in a line end.
        if (!text.empty() && (first || text.ends_with('\n')))
            texts.push_back(text);
        content.remove_prefix(std::min(end + 1, content.size()));
    }
    if (texts.empty())
        texts.push_back(content);
    std::reverse(texts.begin(), texts.end());
    return texts;
}

TInPlacePlan InPlacePlan(uint64_t oldSize, std::string_view text) {
    // The copy lies past both the old text and the new one with a NUL before it, so that
    // neither of the two writes touches what the other leaves whole.
    const uint64_t copyAt = std::max<uint64_t>(oldSize, text.size()) + 1;
    TInPlacePlan plan;
    plan.Writes.push_back({oldSize, std::string(size_t(copyAt - oldSize), '\0').append(text)});
    plan.Writes.push_back({0, std::string(text).append(size_t(copyAt - text.size()), '\0')});
    plan.FinalSize = text.size();
    return plan;
}

void RemoveSaveLeftovers(const std::string& path) {
    TTarget target;
    if (FindTarget(path, target))
        return; // nothing is saved there
    const std::filesystem::path file(target.Path);
    const std::string base = file.filename().string();
    DIR* dir = opendir(file.has_parent_path() ? file.parent_path().c_str() : ".");
    if (!dir)
        return;
    while (const dirent* entry = readdir(dir)) {
        struct stat info {};
        if (IsLeftoverName(entry->d_name, base) &&
            fstatat(dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode) && info.st_uid == geteuid())
            unlinkat(dirfd(dir), entry->d_name, 0);
    }
    closedir(dir);
}
