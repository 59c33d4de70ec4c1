// Preloaded into the test programs when they run under qemu-user (arm64 cross builds), for
// two things qemu-user 7.2 does not do as a kernel does:
// - Qt 6.4's QProcess starts a child with clone(CLONE_VM | CLONE_VFORK | CLONE_PIDFD),
//   which qemu refuses: every test that starts a private D-Bus daemon would fail. Such a
//   clone becomes a plain fork here: the child runs the same function and exits with its
//   answer, and the parent gets a process descriptor for it as CLONE_PIDFD would give.
// - A program that starts an arm64 program (GoogleTest's death tests start their own
//   program again) needs the kernel to hand it to qemu, which it does only where binfmt_misc
//   says so, and build machines seldom say it. Such an exec starts qemu here, with this
//   shim again; the processor chosen (QEMU_CPU) goes with the environment.
// Every other clone and exec goes to the C library untouched.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <sched.h>
#include <stdarg.h>
#include <stdint.h>
#include <string.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

typedef int (*clone_function)(int (*)(void*), void*, int, void*, ...);
typedef int (*execve_function)(const char*, char* const[], char* const[]);

extern char** environ;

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

// An ELF file for the 64-bit Arm processor (e_machine EM_AARCH64, little-endian).
static int is_arm64_program(const char* path) {
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    unsigned char header[20];
    const ssize_t got = read(fd, header, sizeof header);
    close(fd);
    return got == (ssize_t)sizeof header && memcmp(header, "\177ELF", 4) == 0 &&
           header[18] == 183 && header[19] == 0;
}

int execve(const char* path, char* const argv[], char* const envp[]) {
    const execve_function next = (execve_function)dlsym(RTLD_NEXT, "execve");
    if (!is_arm64_program(path))
        return next(path, argv, envp);
    size_t count = 0;
    while (argv[count])
        ++count;
    // qemu -E LD_PRELOAD=shim -0 ARGV0 PATH ARGV1...; argv[0] stands for itself.
    const char* qemu_argv[count + 7];
    size_t n = 0;
    qemu_argv[n++] = TARNBELL_QEMU;
    qemu_argv[n++] = "-E";
    qemu_argv[n++] = "LD_PRELOAD=" TARNBELL_QEMU_SHIM;
    qemu_argv[n++] = "-0";
    qemu_argv[n++] = count > 0 ? argv[0] : path;
    qemu_argv[n++] = path;
    for (size_t i = 1; i < count; ++i)
        qemu_argv[n++] = argv[i];
    qemu_argv[n] = NULL;
    return next(TARNBELL_QEMU, (char* const*)qemu_argv, envp);
}

// The C library's execv does not go through execve's symbol.
int execv(const char* path, char* const argv[]) {
    return execve(path, argv, environ);
}
