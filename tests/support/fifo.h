// A FIFO made for a test, at a path of its own. Should the code under test wait on it for
// a reader's partner, the FIFO's other end is opened after a long while, which lets the
// read end: the test then fails on what it read instead of hanging.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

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
