#!/usr/bin/env bash
# End-to-end: starts the real program under Xvfb at the smallest size, drags the first
# timer's hand to one minute, clicks Run, reads the title (the time left), pauses, closes
# the window through the menu and checks that settings.dat holds the three lines.
#   set_and_run.sh PATH_TO_TARNBELL
set -euo pipefail

source "$(dirname "$0")/common.sh" "$0" "$@"

cp "$1" "$work/tarnbell"
cp "$(dirname "$1")"/*.wav "$work/"
printf 'SizeIndex=0\r\n' >"$work/settings.dat"

start_program

# The client area lies below the menu bar and is 382 high, or 439 with the banner.
height=$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^HEIGHT=//p')
menu=$((height - 382))
[ "$menu" -gt 45 ] && menu=$((height - 439))
[ "$menu" -ge 10 ] && [ "$menu" -le 45 ] || fail "cannot place the menu bar in a window $height high"

# At the smallest size the first clock's centre is at (15 + 86, 15 + 86) of the client
# area; one minute is 6 degrees clockwise from twelve, here 50 pixels out.
x=$((15 + 86 + 5))
y=$((menu + 15 + 86 - 50))
xdotool mousemove --window "$window" "$x" $((y + 3))
xdotool mousemove --window "$window" "$x" "$y"
xdotool mousedown 1
xdotool mousemove --window "$window" $((x + 1)) "$y"
xdotool mouseup 1

# The Run button: the text panel starts 15 below the clock; the button is 80 x 32 at
# (46, 64) inside it.
xdotool mousemove --window "$window" $((15 + 46 + 40)) $((menu + 15 + 172 + 15 + 64 + 16)) click 1
counting() { xdotool getwindowname "$window" | grep -Eq '^00:00:5[0-9]$'; }
wait_for counting || fail "the title shows '$(xdotool getwindowname "$window")', not the minute running down"
title=$(xdotool getwindowname "$window")

# Pause, so that closing asks nothing; then Timer > Exit.
xdotool mousemove --window "$window" $((15 + 46 + 40)) $((menu + 15 + 172 + 15 + 64 + 16)) click 1
exit_through_menu

expected=$(printf 'SoundTurn=1\r\nAlarmWav=alarm01\r\nSizeIndex=0\r\n')
[ "$(cat "$work/settings.dat")" = "$expected" ] || fail "settings.dat holds: $(od -c "$work/settings.dat" | head)"
echo "e2e: the hand set one minute, the title read $title, and settings.dat was written"
