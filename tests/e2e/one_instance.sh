#!/usr/bin/env bash
# End-to-end: one running copy per program directory. Under Xvfb with openbox, starts the
# program, minimises its window and starts it again: the second start ends by itself with
# status 0, the first copy is the only one left, and its window comes back. A copy in
# another directory runs beside it.
#   one_instance.sh PATH_TO_TARNBELL
set -euo pipefail
source "$(dirname "$0")/common.sh" "$0" "$@"

cp "$1" "$work/tarnbell"
printf 'SizeIndex=0\r\n' >"$work/settings.dat"
start_window_manager
start_program
first=$pid

xdotool windowminimize --sync "$window"
shown() { xdotool search --all --onlyvisible --pid "$first" --name '^Tarnbell$'; }
! shown >/dev/null || fail "the window did not minimise"

started=$(date +%s%3N)
status=0
timeout 60 "$work/tarnbell" || status=$?
took=$(($(date +%s%3N) - started))
[ "$status" = 0 ] || fail "the second start ended with status $status after $took ms"
kill -0 "$first" 2>/dev/null || fail "the first copy is gone"
[ "$(pgrep -c -x -f "$work/tarnbell")" = 1 ] || fail "not exactly one copy runs: $(pgrep -a -f "$work/tarnbell")"
wait_for shown || fail "the first copy's window did not come back"
echo "e2e: the second start ended in $took ms and the first window came back"

# A copy of its own directory is another program.
mkdir "$work/other"
cp "$1" "$work/other/tarnbell"
"$work/other/tarnbell" 2>"$work/other.log" &
other=$!
other_shown() { xdotool search --all --onlyvisible --pid "$other" --name '^Tarnbell$'; }
wait_for other_shown || { kill "$other"; fail "the copy in another directory did not start"; }
kill -TERM "$other"
status=0
wait "$other" || status=$?
[ "$status" = 0 ] || fail "the other copy ended with status $status on SIGTERM: $(cat "$work/other.log")"

exit_through_menu
echo "e2e: a copy in another directory ran beside it"
