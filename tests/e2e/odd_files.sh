#!/usr/bin/env bash
# End-to-end: what stands in the place of a kept file never holds the start up nor is
# lost. A FIFO as timers.dat or settings.dat once kept the window from ever appearing, and a
# zero device as settings.dat was read without end: each is now reported in one message,
# the window opens, and the thing is left as it is after the close. An empty settings.dat, as a crash
# leaves one, is kept as settings.dat.bad with one message, and the close writes a new one.
#   odd_files.sh PATH_TO_TARNBELL
set -euo pipefail
export E2E_TIME_LIMIT=${E2E_TIME_LIMIT:-140}
source "$(dirname "$0")/common.sh" "$0" "$@"

cp "$1" "$work/tarnbell"

visible() { xdotool search --all --onlyvisible --pid "$pid" --name '^Tarnbell$'; }
height_of() { xdotool getwindowgeometry --shell "$1" | sed -n 's/^HEIGHT=//p'; }
main_window() { [ "$(height_of "$(visible | head -n 1)")" -ge 380 ]; }

# Starts the program, answers the one message it must show, and leaves window set to the
# main window.
start_past_one_message() {
  "$work/tarnbell" &
  pid=$!
  if ! wait_up_to 30 visible; then
    kill -KILL "$pid" # a program held in its start-up takes no other signal
    pid=""
    fail "$1: nothing appeared"
  fi
  local box
  box=$(visible | head -n 1)
  [ "$(height_of "$box")" -lt 300 ] || fail "$1: the window came without a message"
  xdotool windowfocus --sync "$box" key Return
  wait_up_to 30 main_window || fail "$1: the window did not open after the message"
  sleep 1
  [ "$(visible | wc -l)" = 1 ] || fail "$1: a second message followed the first"
  window=$(visible | head -n 1)
}

# A FIFO stays a FIFO; a link stays the same link.
# SIGTERM, which the program held in its start-up never took, ends it well, and the save
# at the end leaves the FIFO alone too.
mkfifo "$work/timers.dat"
start_past_one_message "a FIFO as timers.dat"
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
pid=""
[ "$status" = 0 ] || fail "SIGTERM ended the program with status $status"
[ -p "$work/timers.dat" ] || fail "timers.dat is no longer the FIFO"
[ ! -e "$work/timers.dat.bad" ] || fail "the FIFO was set aside"
rm "$work/timers.dat" "$work/settings.dat"

mkfifo "$work/settings.dat"
start_past_one_message "a FIFO as settings.dat"
exit_through_menu
[ -p "$work/settings.dat" ] || fail "settings.dat is no longer the FIFO"
rm "$work/settings.dat" "$work/timers.dat"

# Root makes a zero device of its own: a program that wrongly wrote over it would replace
# that one, never the system's /dev/zero. Anyone else links to /dev/zero, which they cannot
# replace.
if [ "$(id -u)" = 0 ]; then
  mknod -m 666 "$work/settings.dat" c 1 5
else
  ln -s /dev/zero "$work/settings.dat"
fi
start_past_one_message "a zero device as settings.dat"
exit_through_menu
[ -c "$work/settings.dat" ] || fail "the zero device was replaced"
rm "$work/settings.dat" "$work/timers.dat"

: >"$work/settings.dat"
start_past_one_message "an empty settings.dat"
[ -f "$work/settings.dat.bad" ] && [ ! -s "$work/settings.dat.bad" ] ||
  fail "the empty settings.dat was not kept as settings.dat.bad"
exit_through_menu
grep -q '^SizeIndex=' "$work/settings.dat" || fail "no new settings.dat was written on closing"
echo "e2e: a FIFO, a device and an empty file in the place of kept files: one message each"
