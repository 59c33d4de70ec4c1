#!/usr/bin/env bash
# End-to-end: starts the real program under Xvfb with a settings file that fixes the
# size, adds a timer with Ctrl+A, checks that the window grew by one timer's width
# (172 + 15 + 1 pixels at the smallest size), then closes it through the menu.
#   add_timer.sh PATH_TO_TARNBELL
# The program runs from a copy in a temporary directory: settings.dat lies beside the
# executable, and nothing may land in the build or source tree.
set -euo pipefail

if [ -z "${TARNBELL_E2E_IN_XVFB:-}" ]; then
  export TARNBELL_E2E_IN_XVFB=1
  exec timeout 100 xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$@"
fi

program=$1
here=$(cd "$(dirname "$0")" && pwd)
# A sanitizer build reports leaks at exit; those of system libraries are not ours.
export LSAN_OPTIONS="suppressions=$here/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
work=$(mktemp -d)
pid=""
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
    kill "$pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

cp "$program" "$work/tarnbell"
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
printf 'SizeIndex=0\r\n' >"$work/settings.dat"

fail() {
  echo "e2e: $*" >&2
  exit 1
}

# Waits up to 10 s for a command to succeed.
wait_for() {
  for _ in $(seq 100); do
    if "$@" >/dev/null 2>&1; then
      return 0
    fi
    sleep 0.1
  done
  return 1
}

window_width() {
  xdotool getwindowgeometry --shell "$window" | sed -n 's/^WIDTH=//p'
}

"$work/tarnbell" &
pid=$!

wait_for xdotool search --onlyvisible --pid "$pid" --name '^Tarnbell$' || fail "no window appeared"
window=$(xdotool search --onlyvisible --pid "$pid" --name '^Tarnbell$' | head -n 1)
before=$(window_width)
[ "$before" = 202 ] || fail "the window is $before pixels wide at the smallest size, not 202"

xdotool windowfocus --sync "$window"
xdotool key --window "$window" ctrl+a
grown() { [ "$(window_width)" != "$before" ]; }
wait_for grown || fail "Ctrl+A did not widen the window"
after=$(window_width)
[ "$after" = $((before + 188)) ] || fail "the window grew from $before to $after, not by 188"

# Timer > Exit: open the menu at its title, go up to its last item and press it.
xdotool mousemove --window "$window" 12 8 click 1
sleep 0.5
xdotool key Up Return
gone() { ! kill -0 "$pid" 2>/dev/null; }
wait_for gone || fail "the window did not close through Timer > Exit"
wait "$pid" || fail "the program ended with an error"
pid=""
echo "e2e: the window grew from $before to $after pixels and closed"
