#!/usr/bin/env bash
# End-to-end: deadlines in timers.dat centuries ahead or decades behind, as a wall clock set
# wrong leaves them. A one-hour timer running until the end of 9999 and a ten-minute one
# running until 2300 come back with their whole set times; a five-minute one ringing since
# 1970 rings on. The program keeps running (the sanitizer build too), SIGTERM writes
# deadlines within reach, and the next start takes the file with no message.
#   far_deadlines.sh PATH_TO_TARNBELL
set -euo pipefail
source "$(dirname "$0")/common.sh" "$0" "$@"

cp "$1" "$work/tarnbell"
printf 'SizeIndex=0\r\n' >"$work/settings.dat"
printf '%s\n' 'TarnbellTimers=1' 'SlotCount=3' \
  'Slot=running 1:00:00 9999-12-31T23:59:59.999Z Tea' \
  'Slot=running 0:10:00 2300-01-01T00:00:00.000Z Eggs' \
  'Slot=ringing 0:05:00 1970-01-01T00:00:00.000Z Bread' >"$work/timers.dat"
start_window_manager
started=$(date +%s%3N)
start_program
sleep 2
kill -0 "$pid" 2>/dev/null || fail "the program ended at start"
windows() { xdotool search --all --onlyvisible --pid "$pid" --name '^Tarnbell$' | wc -l; }
[ "$(windows)" = 1 ] || fail "the start showed a message"

kill -TERM "$pid"
status=0
wait "$pid" || status=$?
pid=""
[ "$status" = 0 ] || fail "SIGTERM ended the program with status $status"
stopped=$(date +%s%3N)
[ ! -e "$work/timers.dat.bad" ] || fail "timers.dat was set aside"

# A running timer's deadline lies its set time after the start, within the run's length.
deadline_of() { # note
  date -d "$(sed -n "s/^Slot=running [^ ]* \([^ ]*Z\) $1\$/\1/p" "$work/timers.dat")" +%s%3N
}
check_deadline() { # note, set seconds
  local deadline
  deadline=$(deadline_of "$1") || fail "no running timer '$1' in: $(cat "$work/timers.dat")"
  [ "$deadline" -ge $((started + $2 * 1000)) ] && [ "$deadline" -le $((stopped + $2 * 1000)) ] ||
    fail "the deadline of '$1' is $deadline, not $2 s after the start at $started: $(cat "$work/timers.dat")"
}
check_deadline Tea 3600
check_deadline Eggs 600
grep -qx 'Slot=ringing 0:05:00 1970-01-01T00:00:00.000Z Bread' "$work/timers.dat" ||
  fail "the ringing timer was not kept: $(cat "$work/timers.dat")"

start_program
sleep 2
[ "$(windows)" = 1 ] || fail "the next start showed a message"
[ ! -e "$work/timers.dat.bad" ] || fail "the next start set timers.dat aside"
kill -TERM "$pid"
wait "$pid" || fail "the second SIGTERM ended the program with an error"
pid=""
grep -qx 'Slot=ringing 0:05:00 1970-01-01T00:00:00.000Z Bread' "$work/timers.dat" &&
  grep -q '^Slot=running 1:00:00 .* Tea$' "$work/timers.dat" &&
  grep -q '^Slot=running 0:10:00 .* Eggs$' "$work/timers.dat" ||
  fail "the timers were not kept: $(cat "$work/timers.dat")"
echo "e2e: deadlines in 9999, 2300 and 1970 came back within reach and were kept"
