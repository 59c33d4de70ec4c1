#include "platform/singleinstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <cstdio>

namespace {

constexpr int kAnswerWaitMs = 1500;
constexpr int kRetryMs = 50;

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
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &TSingleInstance::answer);
}

bool TSingleInstance::Claim() {
    if (!lock_.tryLock(0) && lock_.error() != QLockFile::LockFailedError) {
        // Without a place for the lock nobody can tell copies apart: better two copies
        // than none.
        std::fprintf(stderr, "tarnbell: cannot take the lock %s\n", qPrintable(lock_.fileName()));
        return true;
    }
    if (lock_.isLocked()) {
        QLocalServer::removeServer(socketPath_); // a socket left by a copy that was killed
        if (!server_.listen(socketPath_))
            std::fprintf(stderr, "tarnbell: cannot listen on %s: %s\n", qPrintable(socketPath_),
                         qPrintable(server_.errorString()));
        return true;
    }
    // The running copy may be a moment away from listening: it takes the lock first.
    QElapsedTimer waited;
    waited.start();
    QLocalSocket socket;
    while (true) {
        socket.connectToServer(socketPath_);
        if (socket.waitForConnected(kRetryMs)) {
            socket.disconnectFromServer(); // the connection itself is the summons
            return false;
        }
        if (waited.elapsed() > kAnswerWaitMs)
            break;
        QThread::msleep(kRetryMs);
    }
    std::fprintf(stderr, "tarnbell: another copy runs but does not answer\n");
    return false;
}

void TSingleInstance::answer() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        socket->disconnectFromServer();
        emit Summoned();
    }
}
