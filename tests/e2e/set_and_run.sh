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

set_one_minute 0
click_run 0
counting() { xdotool getwindowname "$window" | grep -Eq '^00:00:[0-5][0-9]$'; }
wait_for counting || fail "the title shows '$(xdotool getwindowname "$window")', not the minute running down"
title=$(xdotool getwindowname "$window")

# Pause, so that closing asks nothing; then Timer > Exit.
click_run 0
exit_through_menu

expected=$(printf 'SoundTurn=1\r\nAlarmWav=alarm01\r\nSizeIndex=0\r\n')
[ "$(cat "$work/settings.dat")" = "$expected" ] || fail "settings.dat holds: $(od -c "$work/settings.dat" | head)"
echo "e2e: the hand set one minute, the title read $title, and settings.dat was written"
