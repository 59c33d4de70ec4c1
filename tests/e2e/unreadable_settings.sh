#!/usr/bin/env bash
# End-to-end: a settings.dat that cannot be read (here a directory of that name) is
# reported in one message box, centred on the screen like the program's other boxes;
# after it the window opens and nothing more is said.
#   unreadable_settings.sh PATH_TO_TARNBELL
set -euo pipefail
source "$(dirname "$0")/common.sh" "$0" "$@"

cp "$1" "$work/tarnbell"
mkdir "$work/settings.dat"

visible() { xdotool search --all --onlyvisible --pid "$pid" --name '^Tarnbell$'; }
geometry() { xdotool getwindowgeometry --shell "$1" | sed -n "s/^$2=//p"; }

"$work/tarnbell" &
pid=$!
wait_for visible || fail "nothing appeared"
box=$(visible | head -n 1)
[ "$(visible | wc -l)" = 1 ] || fail "more than one window at start-up"
[ "$(geometry "$box" HEIGHT)" -lt 300 ] || fail "the window came before the message"
# Xvfb's screen is 1920 x 1080. Qt centres a box on the window it belongs to, and lifts
# it by what it takes for a title bar; a box at the corner would be hundreds of pixels off.
centre_x=$(($(geometry "$box" X) + $(geometry "$box" WIDTH) / 2))
centre_y=$(($(geometry "$box" Y) + $(geometry "$box" HEIGHT) / 2))
[ $((centre_x - 960)) -le 60 ] && [ $((960 - centre_x)) -le 60 ] &&
  [ $((centre_y - 540)) -le 100 ] && [ $((540 - centre_y)) -le 100 ] ||
  fail "the message box is centred on ($centre_x, $centre_y), not on the screen"

xdotool windowfocus --sync "$box" key Return
main_window() { [ "$(geometry "$(visible | head -n 1)" HEIGHT)" -ge 380 ]; }
wait_for main_window || fail "the window did not open after the message"
sleep 1
[ "$(visible | wc -l)" = 1 ] || fail "a second message followed the first"
window=$(visible | head -n 1)

rmdir "$work/settings.dat" # so that closing can write it
exit_through_menu
[ -f "$work/settings.dat" ] || fail "settings.dat was not written on closing"
echo "e2e: one centred message for an unreadable settings file, then the window"
