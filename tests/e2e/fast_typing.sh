#!/usr/bin/env bash
# End-to-end: a time typed fast on a focused face is typed whole. Under Xvfb and openbox,
# Tab to the first face, then five times over: Home, then "45" typed 10 ms apart and Enter
# at once, to the focused window (the first digit opens the time entry, the rest come
# while it opens), and Space: the title counts down from 00:44:59; Space again pauses it.
#   fast_typing.sh PATH_TO_TARNBELL
set -euo pipefail
source "$(dirname "$0")/common.sh" "$0" "$@"

cp "$1" "$work/tarnbell"
printf 'SizeIndex=0\r\n' >"$work/settings.dat"
start_window_manager
start_program
# Keys go where the real keyboard goes: wait until the window manager made it active.
xdotool windowactivate "$window"
# Active as the window manager says, and holding the X input focus, which may follow a
# moment later: a key sent in between goes to the window that had it.
active() { [ "$(xdotool getactivewindow)" = "$window" ] && [ "$(xdotool getwindowfocus)" = "$window" ]; }
wait_for active || fail "the window did not become active"
title() { xdotool getwindowname "$window"; }
entry_closed() { ! xdotool search --all --onlyvisible --pid "$pid" --name '^Set Time$'; }
counting() { title | grep -Eq '^00:44:5[0-9]$'; }
paused() { [ "$(title)" = Tarnbell ]; }
listed() { timeout 60 "$work/tarnbell" --list 2>&1 || true; }
set_to_45() { listed | grep -Pq '^1\t\w+\t0:45:00\t0:45:00\t'; }

xdotool key Tab
for try in 1 2 3 4 5; do
  xdotool key Home
  xdotool type --delay 10 45
  xdotool key Return
  wait_for entry_closed || fail "try $try: the time entry is still open: the Enter typed after \"45\" was lost"
  wait_for active || fail "try $try: the window did not get the keyboard back from the time entry"
  wait_for set_to_45 || fail "try $try: \"45\" typed 10 ms apart and Enter set: $(listed)"
  xdotool key space
  wait_for counting ||
    fail "try $try: \"45\" typed 10 ms apart, Enter and Space, show '$(title)', not 00:45:00 running down"
  xdotool key space
  wait_for paused || fail "try $try: the second Space did not pause: the title shows '$(title)'"
done

exit_through_menu
echo "e2e: \"45\" typed 10 ms apart and Enter at once set 0:45:00 five times out of five"
