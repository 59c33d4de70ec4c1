// Preloaded into the test programs when they run under qemu-user (arm64 cross builds).
// Qt 6.4's QProcess starts a child with clone(CLONE_VM | CLONE_VFORK | CLONE_PIDFD), which
// qemu-user 7.2 refuses; every test that starts a private D-Bus daemon would fail. Such a
// clone becomes a plain fork here: the child runs the same function and exits with its
// answer, and the parent gets a process descriptor for it as CLONE_PIDFD would give.
// Every other clone goes to the C library untouched.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <sched.h>
#include <stdarg.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

typedef int (*clone_function)(int (*)(void*), void*, int, void*, ...);

int clone(int (*fn)(void*), void* stack, int flags, void* arg, ...) {
    va_list rest;
    va_start(rest, arg);
    pid_t* parent_tid = va_arg(rest, pid_t*);
    void* tls = va_arg(rest, void*);
    pid_t* child_tid = va_arg(rest, pid_t*);
    va_end(rest);

    const int vfork_like = CLONE_VM | CLONE_VFORK;
    if ((flags & vfork_like) != vfork_like) {
        const clone_function next = (clone_function)dlsym(RTLD_NEXT, "clone");
        return next(fn, stack, flags, arg, parent_tid, tls, child_tid);
    }
    const pid_t pid = fork();
    if (pid == 0)
        _exit(fn(arg));
    if (pid > 0 && (flags & CLONE_PIDFD))
        *parent_tid = (pid_t)syscall(SYS_pidfd_open, pid, 0);
    return pid;
}
