// Things other than regular files, made by tests in their own directories: a FIFO and a
// zero device.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

// A FIFO at path. Should the code under test wait on it for a writer, its other end is
// opened after a long while, which lets the read end: the test then fails on what it read
// instead of hanging.
class TTestFifo {
  public:
    explicit TTestFifo(std::string path) : path_(std::move(path)) {
        made_ = mkfifo(path_.c_str(), 0600) == 0;
        rescue_ = std::thread([this] {
            std::unique_lock lock(mutex_);
            while (!done_) {
                if (doneChanged_.wait_for(lock, std::chrono::seconds(20)) ==
                    std::cv_status::timeout) {
                    const int fd = open(path_.c_str(), O_WRONLY | O_NONBLOCK);
                    if (fd >= 0)
                        close(fd);
                }
            }
        });
    }
    TTestFifo(const TTestFifo&) = delete;
    TTestFifo& operator=(const TTestFifo&) = delete;
    ~TTestFifo() {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        doneChanged_.notify_all();
        rescue_.join();
    }

    bool Made() const { return made_; }
    // Whether a FIFO still stands at the path.
    bool Stands() const {
        struct stat info {};
        return lstat(path_.c_str(), &info) == 0 && S_ISFIFO(info.st_mode);
    }

  private:
    std::string path_;
    bool made_ = false;
    std::mutex mutex_;
    std::condition_variable doneChanged_;
    bool done_ = false;
    std::thread rescue_;
};

// A zero device at path, as /dev/zero is, for as long as the test needs it. Root makes a
// device node of its own there: code that wrongly writes over it replaces that node, never
// the system's /dev/zero. Anyone else links to /dev/zero, which they cannot replace. False
// when neither could be made.
inline bool MakeZeroDevice(const std::string& path) {
    if (geteuid() == 0)
        return mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 5)) == 0;
    return symlink("/dev/zero", path.c_str()) == 0;
}

// Whether a zero device stands at path, through any link.
inline bool IsZeroDevice(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISCHR(info.st_mode) && info.st_rdev == makedev(1, 5);
}
