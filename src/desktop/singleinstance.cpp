#include "desktop/singleinstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

namespace {

constexpr int kAnswerWaitMs = 1500;
constexpr int kRetryMs = 50;
constexpr int kMaxNameTries = 20;
constexpr const char* kFilesLockName = "/tarnbell.lock";

enum class TLock { Taken, Held, Unavailable };

bool IsPrivateDirectory(const QByteArray& path) {
    struct stat info {};
    return lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == geteuid() && (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

// The lock file at path, made when it is missing and the directory may be written, taken
// in fd. Unavailable leaves the reason in errno.
TLock TakeLock(const QString& path, mode_t mode, int& fd) {
    const QByteArray name = QFile::encodeName(path);
    fd = open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, mode);
    const int createError = errno;
    if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS))
        fd = open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        errno = errno == ENOENT ? createError : errno; // the first reason says more
        return TLock::Unavailable;
    }
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = S_ISREG(info.st_mode) ? errno : EINVAL;
        close(fd);
        fd = -1;
        errno = error;
        return error == EWOULDBLOCK ? TLock::Held : TLock::Unavailable;
    }
    // Another user must be able to open it to find it taken, whatever the umask.
    if (info.st_uid == geteuid())
        fchmod(fd, mode);
    return TLock::Taken;
}

// The address of the socket at path; none when the path does not fit in one.
std::optional<sockaddr_un> AddressOf(const QString& path) {
    const QByteArray bytes = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (bytes.isEmpty() || size_t(bytes.size()) >= sizeof(address.sun_path))
        return std::nullopt;
    std::memcpy(address.sun_path, bytes.constData(), size_t(bytes.size()));
    return address;
}

// True when a copy listens at address; the connection itself is the summons.
bool Summon(const sockaddr_un& address) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool connected =
        connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    close(fd);
    return connected;
}

} // namespace

QString PrivateDirectory(const QString& runtime, const QString& temp) {
    if (!runtime.isEmpty() && IsPrivateDirectory(QFile::encodeName(runtime)))
        return runtime;
    // A name of its own for each user, so that the next start finds the same one.
    const QString base = temp + "/tarnbell-" + QString::number(geteuid());
    for (int n = 1; n <= kMaxNameTries; ++n) {
        const QString name = n == 1 ? base : base + "." + QString::number(n);
        const QByteArray path = QFile::encodeName(name);
        if ((mkdir(path.constData(), S_IRWXU) == 0 || errno == EEXIST) && IsPrivateDirectory(path))
            return name;
    }
    QByteArray fresh = QFile::encodeName(base + "-XXXXXX");
    return mkdtemp(fresh.data()) ? QFile::decodeName(fresh) : QString();
}

QString InstanceSocketPath(const std::string& dir) {
    const QString folder =
        PrivateDirectory(qEnvironmentVariable("XDG_RUNTIME_DIR"), QDir::tempPath());
    if (folder.isEmpty())
        return {};
    const QByteArray where = QDir::cleanPath(QString::fromStdString(dir)).toUtf8();
    const QByteArray hash = QCryptographicHash::hash(where, QCryptographicHash::Sha256).toHex();
    return folder + "/tarnbell-" + QString::fromLatin1(hash.left(16));
}

TSingleInstance::TSingleInstance(const std::string& filesDir, const QString& socketPath,
                                 QObject* parent)
    : QObject(parent),
      filesLockPath_(QDir::cleanPath(QString::fromStdString(filesDir)) + kFilesLockName),
      socketPath_(socketPath) {}

TSingleInstance::~TSingleInstance() {
    if (listening_ >= 0) {
        calls_.reset();
        close(listening_);
        // Gone before the locks are, so that the next copy finds the place free.
        QFile::remove(socketPath_);
    }
    for (const int fd : {userLock_, filesLock_})
        if (fd >= 0)
            close(fd);
}

bool TSingleInstance::Claim() {
    const TLock files = TakeLock(filesLockPath_, 0644, filesLock_);
    if (files == TLock::Unavailable && errno != ENOENT) // no directory: no files to guard yet
        std::fprintf(stderr,
                     "tarnbell: cannot take the lock %s: %s; copies of other users are not kept "
                     "from these files\n",
                     qPrintable(filesLockPath_), std::strerror(errno));
    TLock user = TLock::Held; // a copy holds the files: this one leaves
    if (files != TLock::Held) {
        user = socketPath_.isEmpty() ? TLock::Unavailable
                                     : TakeLock(socketPath_ + ".lock", 0600, userLock_);
    }
    if (user == TLock::Unavailable) {
        // Without a place for the lock this user's copies cannot be told apart: better two
        // copies than none.
        std::fprintf(stderr, "tarnbell: cannot take the lock %s\n",
                     socketPath_.isEmpty() ? "of this user: no private directory for it"
                                           : qPrintable(socketPath_ + ".lock"));
        return true;
    }
    if (user == TLock::Taken) {
        if (!listen())
            std::fprintf(stderr, "tarnbell: cannot listen on %s: %s\n", qPrintable(socketPath_),
                         std::strerror(errno));
        return true;
    }
    // The running copy may be a moment away from listening: it takes the lock first.
    const std::optional<sockaddr_un> address = AddressOf(socketPath_);
    QElapsedTimer waited;
    waited.start();
    while (address) {
        if (Summon(*address))
            return false;
        if (waited.elapsed() > kAnswerWaitMs)
            break;
        QThread::msleep(kRetryMs);
    }
    // Another user's copy cannot be reached: its socket is in that user's private directory.
    std::fprintf(stderr,
                 "tarnbell: another copy, perhaps another user's, runs with the files in "
                 "%s but does not answer\n",
                 qPrintable(QFileInfo(filesLockPath_).path()));
    return false;
}

// Listens at the socket's path, in place of a socket left by a copy that was killed (the
// lock says none runs). Only this user may connect: the socket is made private before it
// listens, in a directory that is private already.
bool TSingleInstance::listen() {
    const std::optional<sockaddr_un> address = AddressOf(socketPath_);
    if (!address) {
        errno = ENAMETOOLONG;
        return false;
    }
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    unlink(address->sun_path);
    if (bind(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) != 0 ||
        chmod(address->sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(fd, SOMAXCONN) != 0) {
        const int error = errno;
        close(fd);
        errno = error;
        return false;
    }
    listening_ = fd;
    calls_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    connect(calls_.get(), &QSocketNotifier::activated, this, &TSingleInstance::answer);
    return true;
}

void TSingleInstance::answer() {
    int fd;
    while ((fd = accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0) {
        close(fd);
        emit Summoned();
    }
}
