#!/usr/bin/env bash
# End-to-end: at the default size on a 1920 x 1080 screen, with openbox framing the
# window, five timers (Ctrl+A four times from the centred start) leave the whole window
# on the screen: it moves left as it grows past the right edge. Ctrl+L (Larger Size) then
# never makes the five wider than the screen. A start with the largest size stored and
# five timers kept from the last run is no wider than the screen either, nor is the row
# after a fifth timer is added at the largest size.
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
first="$width x $height at $x,$y"

# From here on the sizes differ in width: the whole width must lie on the screen.
in_width() {
  x=$(geometry X) width=$(geometry WIDTH)
  [ "$x" -ge 0 ] && [ $((x + width)) -le 1920 ]
}
within_width() {
  wait_for in_width || fail "$1 stand at $x, $width wide: off the 1920 pixels of the screen"
}

# Larger Size as often as the ladder has steps: the window grows while the five fit. Alt+T
# comes after them, so once its menu shows, every Ctrl+L has been taken.
xdotool windowactivate "$window"
active() { [ "$(xdotool getactivewindow)" = "$window" ]; }
wait_for active || fail "the window did not become active"
windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l; }
before=$(windows)
xdotool key ctrl+l ctrl+l ctrl+l ctrl+l ctrl+l alt+t
menu_open() { [ "$(windows)" -gt "$before" ]; }
wait_for menu_open || fail "Alt+T opened no menu after Ctrl+L"
xdotool key Escape Escape
menu_closed() { [ "$(windows)" = "$before" ]; }
wait_for menu_closed || fail "Escape did not close the Timer menu"
within_width "five timers after Ctrl+L"
largest=$width
exit_through_menu

# The largest size stored and five timers kept: the start takes the largest that fits.
printf 'SizeIndex=5\r\n' >"$work/settings.dat"
{
  printf 'TarnbellTimers=1\nSlotCount=5\n'
  for k in 1 2 3 4 5; do printf 'Slot=stopped 0:0%d:00 - Timer %d\n' "$k" "$k"; done
} >"$work/timers.dat"
start_program
five() { [ "$(geometry WIDTH)" = "$largest" ]; }
wait_for five || fail "five kept timers at the stored largest size are $(geometry WIDTH) wide, not $largest"
within_width "five kept timers at the stored largest size"
exit_through_menu

# Four timers at the largest size, then a fifth.
printf 'SizeIndex=5\r\n' >"$work/settings.dat"
printf 'TarnbellTimers=1\nSlotCount=4\n' >"$work/timers.dat"
for k in 1 2 3 4; do printf 'Slot=stopped 0:0%d:00 - Timer %d\n' "$k" "$k" >>"$work/timers.dat"; done
start_program
before=$(geometry WIDTH)
xdotool key --window "$window" ctrl+a
wait_for grown || fail "Ctrl+A did not add the fifth timer"
within_width "a fifth timer added at the largest size"
exit_through_menu
echo "e2e: five timers, $first, stay on the screen, and within its width after Ctrl+L, at the start and when added ($width wide)"
