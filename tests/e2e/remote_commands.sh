#!/usr/bin/env bash
# End-to-end: the command line reaches the running copy. Under Xvfb with openbox, with the
# program running, "tarnbell 2m Tea" starts its first timer (the title counts from
# 00:01:59), --list prints it tab-separated, --pause, --resume and --reset change it, a
# command the timer refuses ends with status 1 and a bad time with status 2, and --help
# opens no window. Then, with no copy running, "tarnbell 1m" starts the program and runs it.
#   remote_commands.sh PATH_TO_TARNBELL
set -euo pipefail
source "$(dirname "$0")/common.sh" "$0" "$@"

cp "$1" "$work/tarnbell"
printf 'SizeIndex=0\r\n' >"$work/settings.dat"
start_window_manager
start_program

# Runs the program with the arguments; its status, standard output and error land in
# $work/status, $work/out and $work/err.
command() {
  local status=0
  timeout 60 "$work/tarnbell" "$@" >"$work/out" 2>"$work/err" || status=$?
  echo "$status" >"$work/status"
}

# expect STATUS OUTPUT_PATTERN ARGUMENTS...: the command ends so and prints that; an empty
# pattern asks for nothing printed.
expect() {
  local status=$1 pattern=$2
  shift 2
  command "$@"
  [ "$(cat "$work/status")" = "$status" ] ||
    fail "tarnbell $* ended with status $(cat "$work/status"), not $status: $(cat "$work/out" "$work/err")"
  if [ -z "$pattern" ]; then
    [ ! -s "$work/out" ] && [ ! -s "$work/err" ]
  else
    grep -Pq -- "$pattern" "$work/out" "$work/err"
  fi || fail "tarnbell $* printed: $(cat "$work/out" "$work/err")"
}

expect 0 '' 2m Tea
counting() { xdotool getwindowname "$window" | grep -Eq '^00:01:5[0-9]$'; }
wait_for counting || fail "the title shows '$(xdotool getwindowname "$window")', not two minutes running down"
first_title=$(xdotool getwindowname "$window")

expect 0 '^1\trunning\t0:01:[0-5][0-9]\t0:02:00\tTea\t-$' --list
[ "$(wc -l <"$work/out")" = 1 ] || fail "--list printed more than the one timer: $(cat "$work/out")"
expect 0 '' --pause 1
expect 0 '^1\tpaused\t0:01:[0-5][0-9]\t0:02:00\tTea\t-$' --list
expect 1 '^tarnbell: timer 1: The timer is not running!$' --pause 1
expect 1 '^tarnbell: timer 2: there is no such timer in use$' --reset 2
expect 0 '' --resume 1
expect 0 '^1\trunning\t' --list
expect 0 '' --reset 1
expect 0 '^1\tstopped\t0:02:00\t0:02:00\tTea\t-$' --list
# The first timer is set, so no longer free: a second one comes.
expect 0 '' --start 90s 'Pasta al dente'
expect 0 '^2\trunning\t0:01:[0-9]{2}\t0:01:30\tPasta al dente\t-$' --list
expect 2 "^tarnbell: Cannot read the time '99:99:99'" 99:99:99
expect 2 "^tarnbell: Unknown option 'stop'" --stop 1
windows_before=$(xdotool search --all --onlyvisible --name '^Tarnbell|^[0-9]{2}:' | wc -l)
expect 0 '^Usage: tarnbell' --help
windows_after=$(xdotool search --all --onlyvisible --name '^Tarnbell|^[0-9]{2}:' | wc -l)
[ "$windows_before" = "$windows_after" ] || fail "--help opened a window"
[ "$(pgrep -c -x -f "$work/tarnbell")" = 1 ] || fail "not exactly one copy runs: $(pgrep -a -f "$work/tarnbell")"
echo "e2e: the running copy started, listed, paused, resumed and reset timers; first title $first_title"

kill -TERM "$pid"
wait "$pid" || true
pid=""

# No copy runs in a directory of its own: the command starts one and runs it there.
mkdir "$work/other"
cp "$1" "$work/other/tarnbell"
printf 'SizeIndex=0\r\n' >"$work/other/settings.dat"
"$work/other/tarnbell" 1m Eggs >"$work/other.log" 2>&1 &
pid=$!
started() { xdotool search --all --onlyvisible --pid "$pid" --name '^00:00:[0-5][0-9]$'; }
wait_for started || fail "tarnbell 1m started no program counting a minute: $(cat "$work/other.log")"
other_list() {
  "$work/other/tarnbell" --list >"$work/out" 2>"$work/err" &&
    grep -Pq '^1\trunning\t0:00:[0-5][0-9]\t0:01:00\tEggs\t-$' "$work/out"
}
wait_for other_list || fail "the started copy lists: $(cat "$work/out" "$work/err")"
echo "e2e: with no copy running, tarnbell 1m Eggs started one counting its minute"
