/*
 * Brings a signal out of its handler and into the event loop: the handler writes one byte to a
 * socket pair, the notifier wakes on the other end, and receive emits the number as Ended. Handler
 * and watcher share the pair, so it is made before the handlers are set.
 */
#include "desktop/systemend.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>

namespace {

constexpr int kEndSignals[] = {SIGTERM, SIGINT, SIGHUP};

// [0] is written by the handler, [1] read by the event loop.
int ends[2] = {-1, -1};

void OnEndSignal(int signal) {
    const int saved = errno; // the interrupted code may be about to read errno
    const unsigned char number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(ends[0], &number, 1);
    errno = saved;
}

void SetHandler(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kEndSignals)
        sigaction(signal, &action, nullptr);
}

} // namespace

TSystemEnd::TSystemEnd(QObject* parent) : QObject(parent) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        std::perror("tarnbell: cannot watch for the end of the session");
        return;
    }
    notifier_ = std::make_unique<QSocketNotifier>(ends[1], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &TSystemEnd::receive);
    SetHandler(OnEndSignal);
}

TSystemEnd::~TSystemEnd() {
    // Without a notifier the pair was not made and no handler set.
    if (!notifier_)
        return;
    // Default actions come back first, or a late signal would write to a closed descriptor.
    SetHandler(SIG_DFL);
    notifier_.reset();
    ::close(ends[0]);
    ::close(ends[1]);
    ends[0] = ends[1] = -1;
}

// Takes one byte per wake-up; the notifier fires again while more wait.
void TSystemEnd::receive() {
    unsigned char number = 0;
    if (::read(ends[1], &number, 1) == 1)
        emit Ended(number);
}
