#include "desktop/singleinstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QTimer>

#include <fcntl.h>
#include <poll.h>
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
constexpr int32_t kUnreadableStatus = 2; // as for a command line that cannot be taken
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

constexpr int kReplyWaitMs = 5000;

// Writes all of bytes to fd, a socket; false when it cannot.
bool SendAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        bytes.remove_prefix(size_t(sent));
    }
    return true;
}

// Reads fd to its end, giving up after waitMs or beyond limit bytes.
std::optional<std::string> ReadToEnd(int fd, int waitMs, size_t limit) {
    std::string bytes;
    QElapsedTimer waited;
    waited.start();
    char chunk[1024];
    for (;;) {
        const int left = waitMs - int(waited.elapsed());
        pollfd wait{fd, POLLIN, 0};
        if (left <= 0 || poll(&wait, 1, left) <= 0)
            return std::nullopt;
        const ssize_t got = read(fd, chunk, sizeof(chunk));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            return bytes;
        bytes.append(chunk, size_t(got));
        if (bytes.size() > limit)
            return std::nullopt;
    }
}

// The copy's reply when one listens at address; the connection itself is the summons.
std::optional<TInstanceReply> Ask(const sockaddr_un& address,
                                  const std::vector<std::string>& words) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return std::nullopt;
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        close(fd);
        return std::nullopt;
    }
    TInstanceReply reply;
    if (!words.empty()) {
        const std::string request = EncodeRequest(words);
        std::optional<TInstanceReply> answered;
        if (request.size() <= kLongestRequest && SendAll(fd, request) &&
            shutdown(fd, SHUT_WR) == 0) {
            const std::optional<std::string> bytes = ReadToEnd(fd, kReplyWaitMs, 1 << 20);
            answered = bytes ? DecodeReply(*bytes) : std::nullopt;
        }
        reply = answered.value_or(
            TInstanceReply{1, "",
                           request.size() > kLongestRequest
                               ? "tarnbell: the command is too long to send\n"
                               : "tarnbell: the running copy did not answer the command\n"});
    }
    close(fd);
    return reply;
}

// Whether the peer at the other end of the socket fd runs as this user.
bool FromThisUser(int fd) {
    ucred peer{};
    socklen_t size = sizeof(peer);
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == geteuid();
}

// One caller's connection while its request arrives: read as it comes, on the event loop,
// and dropped when it takes too long.
class TCall : public QObject {
  public:
    TCall(int fd, QObject* parent)
        : QObject(parent), fd_(fd), readable_(fd, QSocketNotifier::Read) {
        deadline_.setSingleShot(true);
        deadline_.start(kRequestWaitMs);
        connect(&deadline_, &QTimer::timeout, this, &TCall::End);
    }
    ~TCall() override {
        if (fd_ >= 0)
            close(fd_);
    }

    QSocketNotifier& Readable() { return readable_; }

    // Reads what has arrived: the request while it comes, whole at its end; nothing else.
    enum class TRead { More, Whole, TooLong, Broken };
    TRead Read() {
        char chunk[1024];
        for (;;) {
            const ssize_t got = read(fd_, chunk, sizeof(chunk));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                return errno == EAGAIN || errno == EWOULDBLOCK ? TRead::More : TRead::Broken;
            if (got == 0)
                return TRead::Whole;
            bytes_.append(chunk, size_t(got));
            if (bytes_.size() > kLongestRequest)
                return TRead::TooLong;
        }
    }

    const std::string& Bytes() const { return bytes_; }

    // Replies and ends the call; the reply is small, and a caller that does not read it
    // loses it rather than holding the window.
    void Answer(const TInstanceReply& reply) {
        SendAll(fd_, EncodeReply(reply));
        End();
    }

    void End() {
        readable_.setEnabled(false);
        deadline_.stop();
        deleteLater();
    }

  private:
    int fd_;
    QSocketNotifier readable_;
    QTimer deadline_;
    std::string bytes_;
};

} // namespace

std::string EncodeRequest(const std::vector<std::string>& words) {
    std::string bytes;
    for (const std::string& word : words)
        bytes += word + '\0';
    return bytes;
}

std::optional<std::vector<std::string>> DecodeRequest(std::string_view bytes) {
    if (bytes.size() > kLongestRequest || (!bytes.empty() && bytes.back() != '\0'))
        return std::nullopt;
    std::vector<std::string> words;
    while (!bytes.empty()) {
        const size_t end = bytes.find('\0');
        words.emplace_back(bytes.substr(0, end));
        bytes.remove_prefix(end + 1);
    }
    return words;
}

std::string EncodeReply(const TInstanceReply& reply) {
    return std::to_string(reply.Status) + '\0' + reply.Out + '\0' + reply.Err;
}

std::optional<TInstanceReply> DecodeReply(std::string_view bytes) {
    const size_t first = bytes.find('\0');
    const size_t second = first == std::string_view::npos ? first : bytes.find('\0', first + 1);
    if (second == std::string_view::npos || first == 0 || first > 3)
        return std::nullopt;
    TInstanceReply reply;
    for (const char digit : bytes.substr(0, first)) {
        if (digit < '0' || digit > '9')
            return std::nullopt;
        reply.Status = reply.Status * 10 + (digit - '0');
    }
    reply.Out = bytes.substr(first + 1, second - first - 1);
    reply.Err = bytes.substr(second + 1);
    return reply;
}

std::optional<TInstanceReply> AskRunningCopy(const QString& socketPath,
                                             const std::vector<std::string>& words) {
    const std::optional<sockaddr_un> address = AddressOf(socketPath);
    return address ? Ask(*address, words) : std::nullopt;
}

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

bool TSingleInstance::Claim(const std::vector<std::string>& request) {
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
        if (const std::optional<TInstanceReply> reply = Ask(*address, request)) {
            reply_ = *reply;
            return false;
        }
        if (waited.elapsed() > kAnswerWaitMs)
            break;
        QThread::msleep(kRetryMs);
    }
    // Another user's copy cannot be reached: its socket is in that user's private directory.
    std::fprintf(stderr,
                 "tarnbell: another copy, perhaps another user's, runs with the files in "
                 "%s but does not answer\n",
                 qPrintable(QFileInfo(filesLockPath_).path()));
    if (!request.empty())
        reply_ = {1, "", "tarnbell: the running copy cannot be reached\n"};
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
    while ((fd = accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)) >= 0) {
        if (FromThisUser(fd))
            take(fd);
        else
            close(fd);
    }
}

// Reads the call's request as it arrives, then summons or carries it out.
void TSingleInstance::take(int fd) {
    auto* call = new TCall(fd, this);
    connect(&call->Readable(), &QSocketNotifier::activated, call, [this, call] {
        switch (call->Read()) {
        case TCall::TRead::More:
            return;
        case TCall::TRead::Broken:
            call->End();
            return;
        case TCall::TRead::TooLong:
            call->Answer({kUnreadableStatus, "", "tarnbell: the command is too long\n"});
            return;
        case TCall::TRead::Whole:
            break;
        }
        const std::optional<std::vector<std::string>> words = DecodeRequest(call->Bytes());
        if (words && words->empty()) {
            call->End();
            emit Summoned();
        } else if (!words) {
            call->Answer({kUnreadableStatus, "", "tarnbell: the command cannot be read\n"});
        } else if (!handler_) {
            call->Answer({1, "", "tarnbell: the running copy takes no commands yet\n"});
        } else {
            call->Answer(handler_(*words));
        }
    });
}
