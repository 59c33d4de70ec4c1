#!/usr/bin/env bash
# End-to-end: at the default size on a 1920 x 1080 screen, with openbox framing the
# window, five timers (Ctrl+A four times from the centred start) leave the whole window
# on the screen: it moves left as it grows past the right edge. Ctrl+L (Larger Size) then
# never makes the five wider than the screen. A start with the largest size stored and
# five timers kept from the last run opens on the screen too, as does a fifth timer added
# at the largest size.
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
on_screen() { # what the window shows
  sleep 0.5 # the window manager has moved the frame
  x=$(geometry X) y=$(geometry Y) width=$(geometry WIDTH) height=$(geometry HEIGHT)
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + width)) -le 1920 ] && [ $((y + height)) -le 1080 ] ||
    fail "$1 stand at $x,$y, $width x $height: off the 1920 x 1080 screen"
}
on_screen "five timers"
first="$width x $height at $x,$y"

# Larger Size as often as the ladder has steps: the window grows while the five fit.
# Ctrl+R then Ctrl+A come after them, so once both have shown, every Ctrl+L has been taken.
xdotool key --window "$window" ctrl+l ctrl+l ctrl+l ctrl+l ctrl+l
before=$(geometry WIDTH)
xdotool key --window "$window" ctrl+r
shrunk() { [ "$(geometry WIDTH)" -lt "$before" ]; }
wait_for shrunk || fail "Ctrl+R did not remove the fifth timer"
before=$(geometry WIDTH)
xdotool key --window "$window" ctrl+a
wait_for grown || fail "Ctrl+A did not add the fifth timer again"
on_screen "five timers after Ctrl+L"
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
on_screen "five kept timers at the stored largest size"
exit_through_menu

# Four timers at the largest size, then a fifth.
printf 'SizeIndex=5\r\n' >"$work/settings.dat"
printf 'TarnbellTimers=1\nSlotCount=4\n' >"$work/timers.dat"
for k in 1 2 3 4; do printf 'Slot=stopped 0:0%d:00 - Timer %d\n' "$k" "$k" >>"$work/timers.dat"; done
start_program
before=$(geometry WIDTH)
xdotool key --window "$window" ctrl+a
wait_for grown || fail "Ctrl+A did not add the fifth timer"
on_screen "a fifth timer added at the largest size"
exit_through_menu
echo "e2e: five timers, $first, stay on the screen, also after Ctrl+L, at the start and when added ($width wide)"
