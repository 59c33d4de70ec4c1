// A stand-in for a full disk in tests: while a TFileSizeLimit lives, no file this process
// writes may grow past the limit, and the write that would fails (EFBIG) rather than
// ending the process. Unlike permissions, the limit binds root too.
#pragma once

#include <sys/resource.h>

#include <csignal>

class TFileSizeLimit {
  public:
    explicit TFileSizeLimit(rlim_t bytes) {
        restore_ = getrlimit(RLIMIT_FSIZE, &saved_) == 0;
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit tiny = saved_;
        tiny.rlim_cur = bytes;
        set_ = restore_ && setrlimit(RLIMIT_FSIZE, &tiny) == 0;
    }
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;
    ~TFileSizeLimit() {
        if (restore_)
            setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }

    // Whether the limit took hold.
    bool IsSet() const { return set_; }

  private:
    struct rlimit saved_ {};
    void (*oldHandler_)(int) = SIG_DFL;
    bool restore_ = false;
    bool set_ = false;
};
