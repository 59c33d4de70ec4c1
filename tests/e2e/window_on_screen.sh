#!/usr/bin/env bash
# End-to-end: at the default size on a 1920 x 1080 screen, with openbox framing the
# window, five timers (Ctrl+A four times from the centred start) leave the whole window
# on the screen: it moves left as it grows past the right edge.
#   window_on_screen.sh PATH_TO_TARNBELL
set -euo pipefail
source "$(dirname "$0")/common.sh" "$0" "$@"

cp "$1" "$work/tarnbell"

openbox --sm-disable >"$work/openbox.log" 2>&1 &
window_manager=$!
trap 'kill "$window_manager" 2>/dev/null; wait "$window_manager" 2>/dev/null; cleanup' EXIT
managed() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
wait_for managed || fail "openbox did not start"

start_program
geometry() { xdotool getwindowgeometry --shell "$window" | sed -n "s/^$1=//p"; }
for timers in 2 3 4 5; do
  before=$(geometry WIDTH)
  xdotool key --window "$window" ctrl+a
  grown() { [ "$(geometry WIDTH)" != "$before" ]; }
  wait_for grown || fail "Ctrl+A did not add timer $timers"
done
on_screen() {
  x=$(geometry X) y=$(geometry Y) width=$(geometry WIDTH) height=$(geometry HEIGHT)
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + width)) -le 1920 ] && [ $((y + height)) -le 1080 ]
}
# The window manager moves the frame a moment after the window grew.
wait_for on_screen || fail "five timers stand at $x,$y, $width x $height: off the 1920 x 1080 screen"
exit_through_menu
echo "e2e: five timers, $width x $height at $x,$y, stay on the screen"
