/*
 * Reads a file whole into a string, splits text into lines and renames a file that was refused.
 * Reading goes from a check by path to an open, a second check on the descriptor and a bounded
 * loop, and reports trouble as a status. SetAsideFile throws instead. The functions share no
 * state.
 */
#include "platform/readfile.h"

#include <QCoreApplication>

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace {

// With .bad and .bad.2 to .bad.100 all taken, SetAsideFile gives up and throws.
constexpr int kMaxSetAside = 100;

TFileRead Failure(TReadStatus status, std::string reason) {
    return {status, {}, std::move(reason)};
}

// To be called straight after the call that failed, before anything else can change errno.
TFileRead SystemFailure() {
    if (errno == ENOENT)
        return Failure(TReadStatus::Missing, {});
    return Failure(TReadStatus::Failed, std::strerror(errno));
}

// Closes the descriptor on every way out of ReadSmallFile; it cannot be copied, since two owners
// would close it twice.
class TDescriptor {
  public:
    explicit TDescriptor(int fd) : fd_(fd) {}
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;
    ~TDescriptor() {
        if (fd_ >= 0)
            close(fd_);
    }
    int Get() const { return fd_; }

  private:
    int fd_;
};

// Translates at run time; QT_TRANSLATE_NOOP at the callers marks the literals for extraction.
std::string Kind(const char* kind) {
    return QCoreApplication::translate("ReadFile", kind).toStdString();
}

} // namespace

std::string FileKindName(mode_t mode) {
    if (S_ISDIR(mode))
        return Kind(QT_TRANSLATE_NOOP("ReadFile", "a directory"));
    if (S_ISFIFO(mode))
        return Kind(QT_TRANSLATE_NOOP("ReadFile", "a FIFO"));
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return Kind(QT_TRANSLATE_NOOP("ReadFile", "a device"));
    if (S_ISSOCK(mode))
        return Kind(QT_TRANSLATE_NOOP("ReadFile", "a socket"));
    return Kind(QT_TRANSLATE_NOOP("ReadFile", "not a regular file"));
}

TFileRead ReadSmallFile(const std::string& path, size_t maxBytes) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0)
        return SystemFailure();
    if (!S_ISREG(info.st_mode))
        return Failure(TReadStatus::NotAFile, FileKindName(info.st_mode));
    // Without waiting: what stands there may have been swapped for a FIFO since.
    const TDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Get() < 0)
        return SystemFailure();
    if (fstat(file.Get(), &info) != 0)
        return SystemFailure();
    if (!S_ISREG(info.st_mode))
        return Failure(TReadStatus::NotAFile, FileKindName(info.st_mode));
    if (info.st_size < 0 || size_t(info.st_size) > maxBytes)
        return Failure(TReadStatus::TooLarge, {});

    // One byte past the limit tells a file that grew since from one that fits.
    TFileRead result{TReadStatus::Read, std::string(maxBytes + 1, '\0'), {}};
    size_t length = 0;
    // With maxBytes 10 the loop may fetch 11 bytes: an eleventh means TooLarge, while an end of
    // file after 10 or fewer leaves text to be cut to its length.
    while (length <= maxBytes) {
        const ssize_t got = read(file.Get(), result.Text.data() + length, maxBytes + 1 - length);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return Failure(TReadStatus::Failed, std::strerror(errno));
        if (got == 0)
            break;
        length += size_t(got);
    }
    if (length > maxBytes)
        return Failure(TReadStatus::TooLarge, {});
    result.Text.resize(length);
    return result;
}

// A path that stat cannot examine, such as a missing one, answers false.
bool IsNonRegularFile(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode);
}

// The views point into the caller's characters, which must outlive them. An "a", CR, LF, LF, "b"
// gives "a", an empty line and "b"; without a last LF, both min calls keep the end within the
// text.
std::vector<std::string_view> TextLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

std::string SetAsideFile(const std::string& path) {
    const QString from = QString::fromStdString(path);
    for (int n = 1; n <= kMaxSetAside; ++n) {
        std::string aside = path + ".bad";
        if (n > 1)
            aside.append(".").append(std::to_string(n));
        const QString to = QString::fromStdString(aside);
        if (QFile::exists(to))
            continue;
        // Only a taken name leads on to the next number; a rename that fails ends the search with
        // its reason.
        QFile file(from);
        if (file.rename(to))
            return aside;
        throw std::runtime_error(file.errorString().toStdString());
    }
    throw std::runtime_error(
        QCoreApplication::translate("ReadFile", "too many refused files of that name lie beside it")
            .toStdString());
}
