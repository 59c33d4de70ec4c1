#!/usr/bin/env bash
# CPU load of the real program at rest: starts it under Xvfb on a 1920 x 1080 screen at the
# largest size, with one timer and nothing counting, and reads its CPU time (user + system
# ticks from /proc/PID/stat) over 20 seconds.
#   bench/window_idle.sh PATH_TO_TARNBELL [SECONDS]
set -euo pipefail

if [ -z "${TARNBELL_BENCH_IN_XVFB:-}" ]; then
  export TARNBELL_BENCH_IN_XVFB=1
  exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$@"
fi

program=$1
seconds=${2:-20}
work=$(mktemp -d)
pid=""
cleanup() {
  if [ -n "$pid" ]; then
    kill "$pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# A copy beside its own settings file: the largest size, and nothing written elsewhere.
cp "$program" "$work/tarnbell"
printf 'SizeIndex=5\r\n' >"$work/settings.dat"
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"

"$work/tarnbell" &
pid=$!
sleep 3 # start-up done, window shown

ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
start=$(ticks)
t0=$(date +%s.%N)
sleep "$seconds"
end=$(ticks)
t1=$(date +%s.%N)
awk -v d="$((end - start))" -v hz="$hz" -v t0="$t0" -v t1="$t1" \
  'BEGIN { printf "idle: %.3f s CPU in %.1f s = %.2f %% of one core\n", d / hz, t1 - t0, 100 * d / hz / (t1 - t0) }'
