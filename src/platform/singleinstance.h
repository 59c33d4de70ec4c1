// One running copy of the program: the first start claims a local socket and listens on
// it; a later start finds the socket taken, asks the running copy to come forward, and
// leaves. Two copies would overwrite each other's files and ring twice.
//
// The socket lives in the user's runtime directory, so that users do not see each
// other's, and its name comes from a directory (the one the program keeps its files in),
// so that each portable copy in a folder of its own runs once. A lock file beside it
// decides between starts that race; a lock left by a copy that was killed counts as free.
#pragma once

#include <QLockFile>
#include <QObject>
#include <QSocketNotifier>
#include <QString>

#include <memory>
#include <string>

// The socket's path for the files in directory dir: in the runtime directory, named after
// a hash of dir.
QString InstanceSocketPath(const std::string& dir);

class TSingleInstance : public QObject {
    Q_OBJECT

  public:
    explicit TSingleInstance(const QString& socketPath, QObject* parent = nullptr);
    ~TSingleInstance() override;

    // True for the first copy, which now listens for later starts. False when another
    // copy runs: it has been asked to come forward (when it answers within a second or
    // two), and this one should leave.
    bool Claim();

  signals:
    // A later start asked this copy to come forward.
    void Summoned();

  private:
    bool listen();
    void answer();

    QString socketPath_;
    QLockFile lock_;
    int listening_ = -1; // the socket's descriptor while this copy listens
    std::unique_ptr<QSocketNotifier> calls_;
};
