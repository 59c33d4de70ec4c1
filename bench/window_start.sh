#!/usr/bin/env bash
# Start-up to a window on screen under Xvfb: the real program (a copy, beside its sounds
# and a settings.dat of the largest size) against the minimal Qt window with a menu bar.
#   bench/window_start.sh BUILD_DIR [RUNS]
set -euo pipefail

if [ -z "${TARNBELL_BENCH_IN_XVFB:-}" ]; then
  export TARNBELL_BENCH_IN_XVFB=1
  exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$@"
fi

build=$1
runs=${2:-15}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp "$build"/src/app/* "$work/"
printf 'SizeIndex=5\r\n' >"$work/settings.dat"
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"

"$build/bench/window_start_bench" "$work/tarnbell" "$build/bench/minimal_window" "$runs"
