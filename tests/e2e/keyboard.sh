#!/usr/bin/env bash
# End-to-end with the keyboard only, under Xvfb and openbox: Tab to the first face, type
# "2" and Enter (two minutes set), Space (runs: the title counts down from 00:01:59),
# Space (paused), Home (cleared to 0:00, so Space runs nothing), then Alt+T opens the
# Timer menu, whose last item, Exit, closes the window.
#   keyboard.sh PATH_TO_TARNBELL
set -euo pipefail

source "$(dirname "$0")/common.sh" "$0" "$@"

cp "$1" "$work/tarnbell"
printf 'SizeIndex=0\r\n' >"$work/settings.dat"

openbox --sm-disable >"$work/openbox.log" 2>&1 &
window_manager=$!
trap 'kill "$window_manager" 2>/dev/null; wait "$window_manager" 2>/dev/null; cleanup' EXIT
managed() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
wait_for managed || fail "openbox did not start"

start_program
# Keys go where the real keyboard goes: wait until the window manager made it active.
xdotool windowactivate "$window"
active() { [ "$(xdotool getactivewindow)" = "$window" ]; }
wait_for active || fail "the window did not become active"
title() { xdotool getwindowname "$window"; }
windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l; }

xdotool key Tab
xdotool type 2
entry_active() { [ "$(xdotool getactivewindow getwindowname)" = "Set Time" ]; }
wait_for entry_active || fail "typing a digit on the face opened no time entry"
xdotool key Return
entry_closed() { ! xdotool search --all --onlyvisible --pid "$pid" --name '^Set Time$'; }
wait_for entry_closed || fail "Enter did not close the time entry"
wait_for active || fail "the window did not take the focus back from the time entry"

xdotool key space
counting() { title | grep -Eq '^00:01:[0-5][0-9]$'; }
wait_for counting || fail "after Space the title shows '$(title)', not two minutes running down"
first=$(title)

xdotool key space
paused() { [ "$(title)" = Tarnbell ]; }
wait_for paused || fail "the second Space did not pause: the title shows '$(title)'"

# Cleared, the timer has nothing to run: Space must leave it stopped.
xdotool key Home
xdotool key space
sleep 1.5
[ "$(title)" = Tarnbell ] || fail "after Home, Space ran the timer: the title shows '$(title)'"

before=$(windows)
xdotool key alt+t
menu_open() { [ "$(windows)" -gt "$before" ]; }
wait_for menu_open || fail "Alt+T opened no menu"
xdotool key Up Return
gone() { ! kill -0 "$pid" 2>/dev/null; }
wait_for gone || fail "Exit, the Timer menu's last item, did not close the window"
wait "$pid" || fail "the program ended with an error"
pid=""
echo "e2e: by keyboard alone two minutes were typed, run from $first, paused, cleared, and Alt+T opened the Timer menu"
