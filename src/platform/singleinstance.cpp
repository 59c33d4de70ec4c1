#include "platform/singleinstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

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

QString InstanceSocketPath(const std::string& dir) {
    const QByteArray where = QDir::cleanPath(QString::fromStdString(dir)).toUtf8();
    const QByteArray hash = QCryptographicHash::hash(where, QCryptographicHash::Sha256).toHex();
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/tarnbell-" +
           QString::fromLatin1(hash.left(16));
}

TSingleInstance::TSingleInstance(const QString& socketPath, QObject* parent)
    : QObject(parent), socketPath_(socketPath), lock_(socketPath + ".lock") {
    lock_.setStaleLockTime(0); // stale only when its owner is gone, however long it ran
}

TSingleInstance::~TSingleInstance() {
    if (listening_ < 0)
        return;
    calls_.reset();
    close(listening_);
    // Gone before the lock is, so that the next copy finds the place free.
    QFile::remove(socketPath_);
}

bool TSingleInstance::Claim() {
    if (!lock_.tryLock(0) && lock_.error() != QLockFile::LockFailedError) {
        // Without a place for the lock nobody can tell copies apart: better two copies
        // than none.
        std::fprintf(stderr, "tarnbell: cannot take the lock %s\n", qPrintable(lock_.fileName()));
        return true;
    }
    if (lock_.isLocked()) {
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
    std::fprintf(stderr, "tarnbell: another copy runs but does not answer\n");
    return false;
}

// Listens at the socket's path, in place of a socket left by a copy that was killed (the
// lock says none runs). Only this user may connect: the socket is made private before it
// listens, in a runtime directory that is private already.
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
