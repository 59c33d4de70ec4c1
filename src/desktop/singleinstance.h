// One running copy of the program per directory of kept files: the first start claims it
// and listens on a local socket; a later start finds it taken, asks the running copy to come
// forward, and leaves. Two copies would overwrite each other's files and ring twice.
//
// Two locks decide between starts (flock: a copy that was killed holds none). The lock
// "tarnbell.lock" beside the files keeps every copy from them, whichever user runs it;
// it stays there between runs. Where it cannot be made (a directory the user may not
// write, where saves can only go in place into files that are there already), the copy
// says so and runs kept apart only from the same user's copies, by the second lock, beside
// the socket. The socket lives in a directory only the user may enter (PrivateDirectory),
// so that users cannot summon each other's copies; its name comes from the directory of
// the files, so that each portable copy in a folder of its own runs once.
//
// A later start may also bring a command: its words, each ended by a NUL, at most
// kLongestRequest bytes in all, then the end of its writing. The running copy takes it only
// from a peer of its own user (SO_PEERCRED), reads it without waiting for it (a caller
// that sends nothing for kRequestWaitMs is dropped), hands the words to its command handler
// and writes the handler's reply back on the same connection: the status in decimal, a NUL,
// the text for standard output, a NUL, the text for standard error. A connection that
// sends nothing is a summons, as it always was.
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the running copy answers a command.
struct TInstanceReply {
    int32_t Status = 0; // the exit status for the caller
    std::string Out;    // for its standard output
    std::string Err;    // for its standard error
    bool operator==(const TInstanceReply&) const = default;
};

constexpr size_t kLongestRequest = 4096;
constexpr int kRequestWaitMs = 2000;

// The words as they travel, each ended by a NUL; a word's own NUL would split it.
std::string EncodeRequest(const std::vector<std::string>& words);
// Nothing when the bytes do not end in a NUL or are longer than kLongestRequest.
std::optional<std::vector<std::string>> DecodeRequest(std::string_view bytes);
std::string EncodeReply(const TInstanceReply& reply);
// Nothing when the bytes are not a reply.
std::optional<TInstanceReply> DecodeReply(std::string_view bytes);

// Sends words to the copy listening at socketPath and answers its reply, waiting a few
// seconds at most; nothing when no copy listens there. Empty words only summon it.
std::optional<TInstanceReply> AskRunningCopy(const QString& socketPath,
                                             const std::vector<std::string>& words);

// A directory only this user may enter: runtime (the user's runtime directory) when it is
// one, else temp/tarnbell-UID, made when missing, or temp/tarnbell-UID.2 .. .20 when another
// user has taken that name, else a fresh one under temp. Empty when none can be had.
QString PrivateDirectory(const QString& runtime, const QString& temp);

// The socket's path for the files in directory dir: in this user's private directory (from
// XDG_RUNTIME_DIR and the temporary directory), named after a hash of dir; empty when there
// is no such directory.
QString InstanceSocketPath(const std::string& dir);

class TSingleInstance : public QObject {
    Q_OBJECT

  public:
    // filesDir: the directory of the files the copies must not both write.
    TSingleInstance(const std::string& filesDir, const QString& socketPath,
                    QObject* parent = nullptr);
    ~TSingleInstance() override;

    // True for the first copy, which now listens for later starts. False when another
    // copy runs: it has been asked to come forward, or to carry out request when that is
    // not empty (when it answers within a second or two), and this one should leave.
    bool Claim(const std::vector<std::string>& request = {});

    // After Claim answered false for a request: the running copy's reply to it.
    const TInstanceReply& Reply() const { return reply_; }

    // What carries out the commands later starts send; without one they are refused.
    using TCommandHandler = std::function<TInstanceReply(const std::vector<std::string>&)>;
    void SetCommandHandler(TCommandHandler handler) { handler_ = std::move(handler); }

    // Whether this copy holds the lock beside the files, so that no other copy of any user
    // writes them while it runs.
    bool GuardsTheFiles() const { return filesLock_ >= 0; }

  signals:
    // A later start asked this copy to come forward.
    void Summoned();

  private:
    bool listen();
    void answer();
    void take(int fd);

    QString filesLockPath_;
    QString socketPath_;
    int filesLock_ = -1; // descriptors of the locks this copy holds
    int userLock_ = -1;
    int listening_ = -1; // the socket's descriptor while this copy listens
    std::unique_ptr<QSocketNotifier> calls_;
    TCommandHandler handler_;
    TInstanceReply reply_;
};
