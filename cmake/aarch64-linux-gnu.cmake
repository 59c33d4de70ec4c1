# Cross-building for arm64 with Debian's cross compiler and its multiarch arm64 packages
# (scripts/install-deps arm64); scripts/cross-test arm64 uses it. Debian's arm64 Qt files
# name the amd64 moc and uic, so no host Qt is needed. The programs built run under
# qemu-user; QEMU_CPU chooses the processor (NEON only, or SVE at a vector length).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
# pkg-config reads the arm64 packages' files only.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)

# Without QEMU_LD_PREFIX qemu loads /lib/ld-linux-aarch64.so.1 of libc6:arm64; pointing it
# at the cross tool chain's copy mixes two C libraries, and the first thread never starts.
find_program(TARNBELL_QEMU_AARCH64 qemu-aarch64-static REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${TARNBELL_QEMU_AARCH64})
