#!/usr/bin/env bash
# End-to-end: starts the real program under Xvfb with a settings file that fixes the
# size, adds a timer with Ctrl+A, checks that the window grew by one timer's width
# (172 + 15 + 1 pixels at the smallest size), then closes it through the menu.
#   add_timer.sh PATH_TO_TARNBELL
set -euo pipefail
source "$(dirname "$0")/common.sh" "$0" "$@"

cp "$1" "$work/tarnbell"
printf 'SizeIndex=0\r\n' >"$work/settings.dat"

window_width() {
  xdotool getwindowgeometry --shell "$window" | sed -n 's/^WIDTH=//p'
}

start_program
before=$(window_width)
[ "$before" = 202 ] || fail "the window is $before pixels wide at the smallest size, not 202"

xdotool key --window "$window" ctrl+a
grown() { [ "$(window_width)" != "$before" ]; }
wait_for grown || fail "Ctrl+A did not widen the window"
after=$(window_width)
[ "$after" = $((before + 188)) ] || fail "the window grew from $before to $after, not by 188"

exit_through_menu
echo "e2e: the window grew from $before to $after pixels and closed"
