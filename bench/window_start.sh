#!/usr/bin/env bash
# Start-up to a window on screen under Xvfb: the real program (a copy, beside its sounds)
# against the minimal Qt window with a menu bar, twice: as a fresh install starts it (no
# settings.dat: the size the screen suggests) and with a settings.dat of the largest size.
#   bench/window_start.sh BUILD_DIR [RUNS]
set -euo pipefail

if [ -z "${TARNBELL_BENCH_IN_XVFB:-}" ]; then
  export TARNBELL_BENCH_IN_XVFB=1
  exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$@"
fi

build=$1
runs=${2:-15}
work=$(mktemp -d)
# The runtime directory on tmpfs, as a desktop session's /run/user/UID is: the lock that
# keeps one copy running is synced to its disk, which on a real disk costs milliseconds.
runtime=$(mktemp -d -p /dev/shm)
trap 'rm -rf "$work" "$runtime"' EXIT

cp "$build"/src/app/* "$work/"
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"

echo "fresh start, the size the screen suggests:"
"$build/bench/window_start_bench" "$work/tarnbell" "$build/bench/minimal_window" "$runs"
printf 'SizeIndex=5\r\n' >"$work/settings.dat"
echo "largest size:"
"$build/bench/window_start_bench" "$work/tarnbell" "$build/bench/minimal_window" "$runs"
