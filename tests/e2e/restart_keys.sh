#!/usr/bin/env bash
# End-to-end: Restart and one more minute from the real keyboard, under Xvfb and openbox.
# A five-second timer is typed and run; when it rings (the title goes back to "Tarnbell")
# R runs it again for its five seconds, and when it rings again "+" (a shifted key on the
# display's US keymap) makes it count down a minute, and keypad + on the running timer a
# minute more.
#   restart_keys.sh PATH_TO_TARNBELL
set -euo pipefail

source "$(dirname "$0")/common.sh" "$0" "$@"

cp "$1" "$work/tarnbell"
printf 'SizeIndex=0\r\n' >"$work/settings.dat"

start_window_manager
start_program
xdotool windowactivate "$window"
active() { [ "$(xdotool getactivewindow)" = "$window" ]; }
wait_for active || fail "the window did not become active"
title() { xdotool getwindowname "$window"; }

xdotool key Tab
xdotool type 5s
entry_active() { [ "$(xdotool getactivewindow getwindowname)" = "Set Time" ]; }
wait_for entry_active || fail "typing on the face opened no time entry"
xdotool key Return
wait_for active || fail "the window did not take the focus back from the time entry"

# The title counts the seconds down and goes back to "Tarnbell" when the alarm rings.
counting_down() { title | grep -Eq '^00:00:0[0-4]$'; }
rang() { [ "$(title)" = Tarnbell ]; }
ring() {
    wait_for counting_down || fail "$1: the title shows '$(title)', not the seconds running down"
    wait_for rang || fail "$1: the timer did not ring, the title shows '$(title)'"
}

xdotool key space
ring "run"
xdotool key r
ring "after R"

xdotool key plus
one_minute() { title | grep -Eq '^00:00:5[0-9]$'; }
wait_for one_minute || fail "after + the title shows '$(title)', not a minute running down"
xdotool key KP_Add
two_minutes() { title | grep -Eq '^00:01:5[0-9]$'; }
wait_for two_minutes || fail "after keypad + the title shows '$(title)', not a minute more"
echo "e2e: R restarted the rung timer, + gave the ringing one a minute and keypad + one more"
